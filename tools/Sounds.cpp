// Every sound the game plays by a fixed name, synthesised: clicks, tones,
// noise bursts, sweeps, and the levels' ambient loops.
#include <string>

#include "tools/Catalogue.h"

namespace gen {
namespace {

// Stores the function that makes the samples rather than the samples themselves.
void Add(Catalogue& cat, const std::string& name, Synthesiser make) {
    SoundEntry e;
    e.name = name;
    e.make = std::move(make);
    cat.Add(std::move(e));
}

// Noise gives the snap and a square tone the pitch. The decay follows the mix so that both die
// away together.
Samples Click(double frequency, double seconds, uint32_t seed) {
    Samples s = Noise(seconds, 0.6, 0.3, seed);
    MixInto(s, Tone(frequency, seconds, 0.4, Wave::Square), 0.0);
    DecayExp(s, 60.0);
    return s;
}

// Each note decays before the notes are joined, so every one starts with a fresh attack. The
// length is the number of notes times each: four notes of 0.12 last 0.48 seconds.
Samples Notes(const std::vector<double>& freqs, double each, double amp, Wave wave) {
    std::vector<Samples> parts;
    for (double f : freqs) {
        Samples n = Tone(f, each, amp, wave);
        DecayExp(n, 4.0);
        parts.push_back(std::move(n));
    }
    return Concat(parts);
}

// The falling tone gets 0.8 of the noise level, so amp scales the whole sound: 0.6 for the noise
// means 0.48 for the tone.
Samples Thud(double seconds, double amp, uint32_t seed) {
    Samples s = Noise(seconds, amp, 0.92, seed);
    MixInto(s, Sweep(120, 50, seconds, amp * 0.8), 0.0);
    DecayExp(s, 18.0);
    return s;
}

// A short voiced syllable: a buzzy tone gliding between two pitches.
Samples Voice(double f0, double f1, double seconds, double amp) {
    // Doubling both ends keeps the quieter overtone an octave above the voice through the whole
    // glide: 600 to 350 is joined by 1200 to 700. The edges are faded last so that the syllable
    // starts and ends softly.
    Samples s = Sweep(f0, f1, seconds, amp, Wave::Triangle);
    MixInto(s, Sweep(f0 * 2.0, f1 * 2.0, seconds, amp * 0.3, Wave::Saw), 0.0);
    Tremolo(s, 28.0, 0.3);
    FadeEdges(s, 0.02, 0.05);
    return s;
}

// Both explosions in the catalogue share this recipe and differ in length and seed. The picture
// painter of the same name does not clash, since each sits in its own unnamed namespace.
Samples Explosion(double seconds, uint32_t seed) {
    Samples s = Noise(seconds, 0.9, 0.85, seed);
    MixInto(s, Sweep(90, 30, seconds, 0.6), 0.0);
    DecayExp(s, 4.0);
    return s;
}

}  // namespace

// The recipes capture nothing, so they can run in any order and at any time after this function
// returns.
void AddSounds(Catalogue& cat) {
    // Interface.
    Add(cat, "s_bang.wav", [] { return Click(900, 0.05, 1); });
    Add(cat, "click.wav", [] { return Click(1500, 0.04, 2); });
    Add(cat, "select.wav", [] { return Notes({880, 1320}, 0.06, 0.4, Wave::Square); });
    Add(cat, "pickitem.wav", [] { return Notes({660, 880, 1100, 1320}, 0.07, 0.4, Wave::Triangle); });
    Add(cat, "startlevel.wav", [] { return Notes({523, 659, 784, 1047}, 0.12, 0.45, Wave::Square); });
    Add(cat, "mainmenu.wav", [] { return Notes({392, 523, 659, 523, 784}, 0.14, 0.4, Wave::Triangle); });
    Add(cat, "teleport.wav", [] {
        Samples s = Sweep(200, 1600, 0.8, 0.45, Wave::Sine);
        Tremolo(s, 18.0, 0.6);
        return s;
    });
    Add(cat, "congratulations.wav", [] {
        return Notes({523, 659, 784, 659, 784, 1047, 1047}, 0.15, 0.45, Wave::Square);
    });
    Add(cat, "gameover.wav", [] { return Notes({392, 370, 349, 262}, 0.3, 0.45, Wave::Triangle); });

    // The hero.
    Add(cat, "m_move1.wav", [] { return Thud(0.06, 0.35, 11); });
    // Another seed and a slightly lower level keep the two footsteps from sounding identical.
    Add(cat, "m_move2.wav", [] { return Thud(0.06, 0.3, 12); });
    Add(cat, "m_pushing.wav", [] {
        // No decay is applied, so the scraping holds its strength to the end apart from the
        // tremolo.
        Samples s = Noise(0.5, 0.35, 0.8, 13);
        Tremolo(s, 9.0, 0.5);
        return s;
    });
    Add(cat, "m_climbrope.wav", [] {
        Samples s = Noise(0.3, 0.3, 0.5, 14);
        Tremolo(s, 12.0, 0.7);
        return s;
    });
    Add(cat, "m_climbladder1.wav", [] { return Click(700, 0.07, 15); });
    Add(cat, "m_climbladder2.wav", [] { return Click(620, 0.07, 16); });
    Add(cat, "m_jump.wav", [] { return Sweep(300, 900, 0.18, 0.4, Wave::Square); });
    Add(cat, "m_afterfall.wav", [] { return Thud(0.2, 0.6, 17); });
    Add(cat, "m_damage1.wav", [] { return Voice(600, 350, 0.25, 0.5); });
    Add(cat, "m_damage2.wav", [] { return Voice(500, 250, 0.3, 0.5); });
    Add(cat, "m_damage3.wav", [] { return Voice(700, 400, 0.2, 0.5); });
    Add(cat, "m_teehee.wav", [] {
        // The pause separates the syllables; the whole sound lasts 0.1 + 0.05 + 0.1 = 0.25
        // seconds.
        return Concat({Voice(900, 1100, 0.1, 0.4), Silence(0.05), Voice(950, 1150, 0.1, 0.4)});
    });
    Add(cat, "m_ohno.wav", [] { return Concat({Voice(500, 480, 0.2, 0.45), Voice(420, 300, 0.35, 0.45)}); });
    Add(cat, "m_nyel.wav", [] { return Voice(700, 500, 0.4, 0.45); });
    Add(cat, "m_ouch.wav", [] { return Concat({Voice(800, 700, 0.08, 0.5), Voice(650, 400, 0.2, 0.5)}); });
    Add(cat, "m_hello.wav", [] { return Concat({Voice(400, 450, 0.15, 0.45), Voice(500, 650, 0.25, 0.45)}); });
    Add(cat, "m_laugh.wav", [] {
        std::vector<Samples> parts;
        // Four syllables, each starting 40 lower than the one before: 700, 660, 620, 580. With
        // their pauses they take 4 x 0.13 = 0.52 seconds, the last pause included.
        for (int i = 0; i < 4; ++i) {
            parts.push_back(Voice(700 - 40 * i, 600 - 40 * i, 0.09, 0.4));
            parts.push_back(Silence(0.04));
        }
        return Concat(parts);
    });
    Add(cat, "m_uhoh.wav", [] { return Concat({Voice(500, 520, 0.15, 0.45), Voice(380, 360, 0.25, 0.45)}); });
    Add(cat, "m_wobble.wav", [] {
        Samples s = Tone(220, 0.6, 0.45, Wave::Triangle);
        Tremolo(s, 7.0, 0.8);
        // The decay comes after the tremolo, so the wobbles grow weaker one by one.
        DecayExp(s, 3.0);
        return s;
    });

    // Objects and hazards.
    Add(cat, "door_move.wav", [] {
        return AmbientLoop(1.0, {{70, 0.3, 0.3, 4}, {140, 0.1, 0.5, 8}}, 0.2, 0.9, 21);
    });
    Add(cat, "door_stop.wav", [] { return Thud(0.3, 0.7, 22); });
    Add(cat, "gravelfall.wav", [] {
        Samples s = Noise(0.9, 0.6, 0.6, 23);
        DecayExp(s, 3.0);
        return s;
    });
    Add(cat, "explosion1.wav", [] { return Explosion(1.2, 24); });
    Add(cat, "explode.wav", [] { return Explosion(0.35, 25); });
    // Two clicks of equal pitch with a gap of 0.06 seconds; separate seeds vary their noise.
    Add(cat, "dblclick2.wav", [] { return Concat({Click(1200, 0.04, 26), Silence(0.06), Click(1200, 0.04, 27)}); });
    Add(cat, "afterfire.wav", [] {
        Samples s = Noise(1.0, 0.45, 0.1, 28);
        DecayExp(s, 2.5);
        return s;
    });
    Add(cat, "fire.wav", [] { return AmbientLoop(2.0, {{50, 0.08, 0.8, 6}}, 0.3, 0.55, 29); });
    Add(cat, "waterfall.wav", [] { return AmbientLoop(2.0, {{90, 0.05, 0.5, 3}}, 0.35, 0.75, 30); });
    Add(cat, "water.wav", [] { return AmbientLoop(2.0, {{300, 0.08, 0.9, 10}, {410, 0.05, 0.9, 7}}, 0.12, 0.9, 31); });

    // Ambient loops of the five levels.
    Add(cat, "l1_snd.wav", [] {  // birds over a meadow: played once every 25 seconds
        // Starts as 0.2 seconds of silence, and the first chirp is placed right at its end, so
        // this recipe relies on MixInto lengthening its target.
        Samples s = Silence(0.2);
        for (int i = 0; i < 5; ++i) {
            // The chirps start at 0.2, 0.55, 0.9, 1.25 and 1.6 seconds. Each begins 150 higher
            // than the last but climbs to the same 3200.
            Samples chirp = Sweep(2200 + 150 * i, 3200, 0.09, 0.3);
            MixInto(s, chirp, 0.2 + 0.35 * i);
        }
        // Silence adds nothing audible; it is mixed in for its length and carries the clip to 2.3
        // seconds.
        MixInto(s, Silence(0.3), 2.0);
        return s;
    });
    // This and the next three loops share the length of 4.0 and differ in their tones, noise
    // settings and seeds.
    Add(cat, "l2_snd.wav", [] { return AmbientLoop(4.0, {{110, 0.12, 0.6, 2}, {165, 0.08, 0.6, 3}}, 0.08, 0.95, 41); });
    Add(cat, "l3_snd.wav", [] { return AmbientLoop(4.0, {{55, 0.18, 0.4, 1}, {220, 0.04, 0.9, 8}}, 0.1, 0.97, 42); });
    Add(cat, "l4_snd.wav", [] { return AmbientLoop(4.0, {{98, 0.1, 0.7, 2}, {147, 0.1, 0.7, 3}, {196, 0.05, 0.7, 5}}, 0.06, 0.9, 43); });
    Add(cat, "l5_snd.wav", [] { return AmbientLoop(4.0, {{73, 0.14, 0.5, 2}, {110, 0.08, 0.5, 4}}, 0.12, 0.93, 44); });
}

}  // namespace gen
