#include "LevelRulesOnGame.h"

#include <algorithm>
#include <memory>

#include "E2eSupport.h"
#include "LevelPlay.h"
#include "actors/UsableActor.h"
#include "tools/levels/LevelArt.h"
#include "tools/levels/LevelFiles.h"
#include "world/HeroBox.h"

namespace e2e {
namespace {

std::string At(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

class GameRules {
public:
    GameRules(harness::Harness& h, const gen::LevelDesign& level) : h_(h), game_(h.Game()), level_(level) {}

    void Run(const Rules& rules, RuleProblems& out) {
        if (rules.count(gen::LevelRule::JumpMargin) != 0) Jumps(out[gen::LevelRule::JumpMargin]);
        if (rules.count(gen::LevelRule::MoversCarry) != 0) Movers(out[gen::LevelRule::MoversCarry]);
        if (rules.count(gen::LevelRule::TextInBox) != 0) TextBox(out[gen::LevelRule::TextInBox]);
        if (rules.count(gen::LevelRule::UsableDrawn) != 0) RoomFrames(out[gen::LevelRule::UsableDrawn]);
    }

    // Every ladder and rope of every room, the set-up's ladder too. What
    // hurts him and the pads that send him off are put away meanwhile: the
    // climb is the walls' and the ladder's.
    void Ladders(std::vector<std::string>& problems) {
        for (int r = 1; r <= static_cast<int>(level_.rooms.size()); ++r) {
            std::vector<CActor*> away;
            for (CActor* a : game_.roomActors[r - 1])
                if (!a->IsHidden() && a->GetType() != TypePit && (a->IsHazard() || a->GetType() == TypeTeleporter)) {
                    a->SetHidden(1);
                    away.push_back(a);
                }
            for (int i = 0; i < game_.roomActors[r - 1].GetCount(); ++i) {
                CActor* a = game_.GetActor(r - 1, i);
                if (a == nullptr || a->IsHidden()) continue;
                const int type = a->GetType();
                if (type != TypeLadderZone && type != TypeRope && type != TypeLadderSpot) continue;
                auto* spot = dynamic_cast<CUsableActor*>(a);
                const int wasActive = spot != nullptr ? spot->IsActive() : 0;
                if (type == TypeLadderSpot && spot != nullptr) spot->SetActive(0);  // set up: a ladder
                Ladder(r, i + 1, *a, problems);
                if (type == TypeLadderSpot && spot != nullptr) spot->SetActive(wasActive);
                if (game_.level != level_.number || h_.State() != StatePlay) {
                    problems.push_back("ladders climbed: climbing room " + std::to_string(r) + " actor " +
                                       std::to_string(i + 1) + " ends the play of the level");
                    break;
                }
            }
            for (CActor* a : away) a->SetHidden(0);
            if (game_.level != level_.number || h_.State() != StatePlay) return;
        }
    }

private:
    // Puts him there in the room, hands off the keys, and lets him settle:
    // dropped, for at most two seconds, or set down standing, for a moment
    // (a ladder's top holds a hero who stands on it, not one who falls onto
    // it). False when he does not stand there.
    bool StandAt(int room, int x, int y, bool setDown = false) {
        for (int key : {kLeft, kRight, kUp, kDown, kJump}) h_.ReleaseKey(key);
        game_.currentRoom = room - 1;
        PlaceHero(*game_.hero, static_cast<float>(x), static_cast<float>(y));
        game_.hero->SetState(setDown ? HeroStanding : HeroFalling);
        const double seconds = setDown ? 0.1 : 2.0;
        game_.hero->SetEnergy(100.0f);
        game_.fallDistance = 0.0f;
        const int limit = static_cast<int>(seconds / h_.GetOptions().frameSeconds);
        if (!StepUntil(h_, limit, [&] { return h_.State() == StatePlay && OnFeet(h_); })) return false;
        h_.Step(2);
        const RECT b = HeroBox(h_);
        return std::abs(b.left - x) <= 1 && b.top == y;
    }

    int Frames(double seconds) const { return static_cast<int>(seconds / h_.GetOptions().frameSeconds); }

    bool Climbing() const {
        const int s = game_.hero->GetState();
        return s == HeroOnLadder || s == HeroOnRope;
    }

    // Nothing but the ladder or rope he is on comes within a few pixels of
    // his box there, and its ends are farther off.
    bool OpenAround(RECT box, const CActor& zone) const {
        constexpr int kReach = 3;
        box = RECT{box.left - kReach, box.top - kReach, box.right + kReach, box.bottom + kReach};
        const RECT z = zone.GetRect();
        if (box.top < z.top || box.bottom > z.bottom) return false;
        auto meets = [&](const RECT& r) {
            return r.left <= box.right && r.right >= box.left && r.top <= box.bottom && r.bottom >= box.top;
        };
        for (const RECT& w : level_.rooms[game_.currentRoom].walls)
            if (meets(w)) return false;
        for (CActor* a : game_.roomActors[game_.currentRoom])
            if (a != &zone && !a->IsHidden() && meets(a->GetRect())) return false;
        return true;
    }

    // Holds the key from where he stands until he has not moved for a
    // fifth of a second; false when it does not take him onto the ladder or
    // rope. Where the ladder is open round him, every frame only moves him
    // on: such stretches are passed in one step.
    bool Climb(int key, const CActor& zone) {
        const int start = HeroBox(h_).top;
        const int dir = key == kUp ? -1 : 1;
        h_.PressKey(key);
        const bool taken = StepUntil(h_, 12, [&] { return Climbing() && (HeroBox(h_).top - start) * dir > 0; });
        if (taken) {
            const int limit = Frames((zone.GetRect().bottom - zone.GetRect().top) / 41.0 * 1.5 + 1.0);
            int last = HeroBox(h_).top, unchanged = 0;
            int outOn = 0;  // frames off it on his feet
            for (int f = 0; f < limit && unchanged < Frames(0.2) && outOn < 3 && h_.State() == StatePlay; ++f) {
                int open = 0;
                while (Climbing() && OpenAround(ShiftedRect(HeroBox(h_), 0, dir * (open + 1)), zone)) ++open;
                if (open > 0) PlaceHero(*game_.hero, game_.hero->GetX(), game_.hero->GetY() + static_cast<float>(dir * open));
                h_.Step();
                unchanged = HeroBox(h_).top == last ? unchanged + 1 : 0;
                outOn = !Climbing() && OnFeet(h_) ? outOn + 1 : 0;
                last = HeroBox(h_).top;
            }
        }
        h_.ReleaseKey(key);
        h_.Step(2);
        return taken;
    }

    // From where the climb ended, the key walks him off the ladder onto
    // something he stands on at that height without a drop. Answers whether
    // he did; held is set when something kept him from moving on.
    bool StepsOff(int key, const RECT& zone, const RECT& end, bool* held) {
        h_.PressKey(key);
        int steady = 0, still = 0, last = HeroBox(h_).left;
        *held = false;
        for (int f = 0; f < Frames(1.5) && steady < Frames(0.1) && h_.State() == StatePlay; ++f) {
            h_.Step();
            const RECT b = HeroBox(h_);
            if (b.bottom > end.bottom + 2) break;
            still = b.left == last ? still + 1 : 0;
            last = b.left;
            if (still >= Frames(0.2)) {
                *held = true;
                break;
            }
            const int over = std::min(b.right, zone.right) - std::max(b.left, zone.left);
            steady = OnFeet(h_) && 2 * over < kHeroWidth ? steady + 1 : 0;
        }
        h_.ReleaseKey(key);
        return steady >= Frames(0.1);
    }

    // The side a ladder's top is left to first: the one with a floor at his
    // feet beside it.
    int FirstSide(int room, const RECT& zone, const RECT& end) const {
        for (const RECT& w : level_.rooms[room - 1].walls)
            if (std::abs(w.top - (end.bottom + 1)) <= 2 && w.right >= zone.left - kHeroWidth && w.left < zone.left)
                return kLeft;
        return kRight;
    }

    // Climbed from each place he stands on at its foot or its top where Up
    // or Down takes it, it brings him all the way to its far end, and there
    // he steps off onto something he stands on: a ladder's top sideways, a
    // rope back down at its foot.
    void Ladder(int room, int actor, const CActor& a, std::vector<std::string>& problems) {
        const RECT zone = a.GetRect();
        const bool rope = a.GetType() == TypeRope;
        const std::string what = "ladders climbed: room " + std::to_string(room) + " actor " + std::to_string(actor) +
                                 (rope ? " (a rope)" : " (a ladder)");
        const int footTop = zone.bottom - kHeroHeight;
        constexpr bool kSetDown = true;
        int taken = 0;
        for (int x = zone.left - kHeroWidth + 1; x < zone.right; ++x) {
            if (!StandAt(room, x, footTop, kSetDown) || !Climb(kUp, a)) continue;
            ++taken;
            const RECT end = HeroBox(h_);
            const std::string from = what + ": up from " + At(x, footTop);
            if (end.top > zone.top + 1 && !(OnFeet(h_) && end.bottom == zone.top - 1)) {
                problems.push_back(from + " he ends at " + At(end.left, end.top) + ", " +
                                   std::to_string(end.top - zone.top) + " px below its top");
                continue;
            }
            if (rope) {
                Climb(kDown, a);
                const RECT foot = HeroBox(h_);
                if (!OnFeet(h_) || foot.bottom != zone.bottom)
                    problems.push_back(from + " and down again he is left at " + At(foot.left, foot.top));
                continue;
            }
            const int first = FirstSide(room, zone, end);
            bool held = false;
            bool off = StepsOff(first, zone, end, &held);
            // Fallen off the first side, he climbs again for the other.
            if (!off && (held || (StandAt(room, x, footTop, kSetDown) && Climb(kUp, a))))
                off = StepsOff(first == kLeft ? kRight : kLeft, zone, end, &held);
            if (!off)
                problems.push_back(from + " he comes to " + At(end.left, end.top) +
                                   " and steps off onto nothing he stands on there");
        }
        if (!rope) {
            // Down from its top: standing on it, or under a ceiling at its
            // top on the ledge beside it.
            for (const int top : {zone.top - kHeroHeight - 1, static_cast<int>(zone.top)})
                for (int x = zone.left - kHeroWidth + 1; x < zone.right; ++x) {
                    if (!StandAt(room, x, top, kSetDown) || !Climb(kDown, a)) continue;
                    ++taken;
                    const RECT end = HeroBox(h_);
                    if (!OnFeet(h_) || end.bottom < zone.bottom - 2 || end.bottom > zone.bottom + 2)
                        problems.push_back(what + ": down from " + At(x, top) + " he is left at " + At(end.left, end.top) +
                                           (OnFeet(h_) ? "" : ", not on his feet"));
                }
        }
        if (taken == 0) problems.push_back(what + ": he cannot take it from anywhere he stands at its ends");
    }

    void Jumps(std::vector<std::string>& problems) {
        constexpr int kMargin = 12;
        for (const gen::RoadJump& j : level_.road.jumps) {
            int tried = 0;
            for (int d = -kMargin; d <= kMargin; ++d) {
                if (!StandAt(j.room, j.takeOffX + d, j.heroY)) continue;
                ++tried;
                const float energy = game_.hero->GetEnergy();
                const int key = j.direction > 0 ? kRight : kLeft;
                h_.PressKey(key);
                h_.PressKey(kJump);
                h_.Step();
                h_.ReleaseKey(kJump);
                const bool landed = StepUntil(h_, 150, [&] { return h_.State() != StatePlay || OnFeet(h_); });
                h_.ReleaseKey(key);
                const RECT b = HeroBox(h_);
                const bool cleared = landed && h_.State() == StatePlay && game_.currentRoom == j.room - 1 &&
                                     b.left >= j.landLeft && b.left <= j.landRight &&
                                     (j.landTop == 0 || b.top == j.landTop) && game_.hero->GetEnergy() >= energy;
                if (!cleared)
                    problems.push_back("jump margin: the jump over " + j.what + " from " + At(j.takeOffX + d, j.heroY) +
                                       " comes down at " + At(b.left, b.top) + " with energy " +
                                       std::to_string(static_cast<int>(game_.hero->GetEnergy())));
            }
            if (tried == 0)
                problems.push_back("jump margin: he cannot stand anywhere near the take-off " + At(j.takeOffX, j.heroY) +
                                   " for " + j.what);
        }
    }

    // Where he comes into a room: the level's start in the first, else its
    // last teleport arrival.
    POINT Arrival(int room) const {
        POINT at{level_.heroX, level_.heroY};
        for (const auto& a : level_.rooms[room - 1].actors)
            if (room > 1 && a->GetType() == TypeTeleportDestination) at = POINT{a->GetRect().left, a->GetRect().top};
        return at;
    }

    // Where the road has no one wait for a mover, it still comes and goes
    // with him standing where he comes into the room.
    void Movers(std::vector<std::string>& problems) {
        for (const gen::RoadMover& m : level_.road.movers) {
            if (m.waits.empty()) Mover(m, Arrival(m.mover.room), problems);
            for (const POINT& wait : m.waits) Mover(m, wait, problems);
        }
    }

    // With him waiting there, the mover reaches both ends, pauses at each and
    // turns back only there.
    void Mover(const gen::RoadMover& m, const POINT& wait, std::vector<std::string>& problems) {
        const std::string where = "movers carry: room " + std::to_string(m.mover.room) + " actor " +
                                  std::to_string(m.mover.actor) + " with him waiting at " + At(wait.x, wait.y);
        CActor* a = game_.GetActor(m.mover.room - 1, m.mover.actor - 1);
        if (a == nullptr || !gen::Carries(*a) || a->GetType() != TypeMovingBlock) return;
        if (!StandAt(m.mover.room, wait.x, wait.y)) {
            problems.push_back(where + ": he cannot stand there");
            return;
        }
        const bool across = a->GetMoveAxis() == AxisHorizontal;
        auto place = [&] { return across ? a->GetRect().left : a->GetRect().top; };
        const int size = across ? a->GetRect().right - a->GetRect().left : a->GetRect().bottom - a->GetRect().top;
        const int low = a->GetMoveMin(), high = a->GetMoveMax() - size;
        const double fps = 1.0 / h_.GetOptions().frameSeconds;
        const int frames = static_cast<int>(fps * (2.0 * (high - low) / 30.0 + 12.0)) + 60;
        std::vector<int> seen;
        for (int f = 0; f < frames && h_.State() == StatePlay; ++f) {
            seen.push_back(place());
            h_.Step();
        }
        const bool toLow = std::find(seen.begin(), seen.end(), low) != seen.end();
        const bool toHigh = std::find(seen.begin(), seen.end(), high) != seen.end();
        if (!toLow || !toHigh) problems.push_back(where + ": it does not reach " + (toLow ? "the far end" : "the near end"));
        for (int end : {low, high}) {
            int longest = 0, run = 0;
            for (int p : seen) {
                run = p == end ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            if ((end == low ? toLow : toHigh) && longest < static_cast<int>(4.5 * fps) &&
                longest != static_cast<int>(seen.size()))
                problems.push_back(where + ": it pauses only " + std::to_string(longest) + " frames at " + std::to_string(end));
        }
        int heading = 0;
        for (std::size_t i = 1; i < seen.size(); ++i) {
            const int step = seen[i] - seen[i - 1];
            if (step == 0) continue;
            const int now = step > 0 ? 1 : -1;
            if (heading != 0 && now != heading && seen[i - 1] != low && seen[i - 1] != high) {
                problems.push_back(where + ": it turns back at " + std::to_string(seen[i - 1]));
                break;
            }
            heading = now;
        }
    }

    // The text box drawn with each text the level's objects show: no pixel
    // of it outside the panel.
    void TextBox(std::vector<std::string>& problems) {
        constexpr RECT kPanel{50, 190, 590, 290};
        std::vector<std::string> texts;
        for (int r = 0; r < static_cast<int>(level_.rooms.size()); ++r)
            for (int i = 0; i < game_.roomActors[r].GetCount(); ++i)
                if (auto* u = dynamic_cast<CUsableActor*>(game_.GetActor(r, i)))
                    if (u->HasText() && !u->GetText().empty()) texts.push_back(u->GetText());
        if (texts.empty() || !StandAt(1, level_.heroX, level_.heroY)) return;
        auto frame = [&](const std::string& text) {
            game_.textBoxText = text;
            game_.state = StateTextBox;
            h_.Step();
            std::vector<uint16_t> pixels;
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) pixels.push_back(h_.RawPixel(x, y));
            return pixels;
        };
        const std::vector<uint16_t> empty = frame("");
        for (const std::string& text : texts) {
            const std::vector<uint16_t> shown = frame(text);
            bool outside = false;
            for (int y = 0; y < 480 && !outside; ++y)
                for (int x = 0; x < 640 && !outside; ++x) {
                    const bool inside = x >= kPanel.left && x < kPanel.right && y >= kPanel.top && y < kPanel.bottom;
                    outside = !inside && shown[y * 640 + x] != empty[y * 640 + x];
                }
            if (outside) problems.push_back("text in box: the text box draws \"" + text + "\" past its panel");
        }
        game_.state = StatePlay;
        h_.Step();
    }

    // Each room's drawn frame: every object to be used, the set-up's too,
    // shows pixels that the bare room (sky, hills, beam and walls) does not.
    void RoomFrames(std::vector<std::string>& problems) {
        for (int r = 1; r <= static_cast<int>(level_.rooms.size()); ++r) {
            const POINT stand = Arrival(r);
            StandAt(r, stand.x, stand.y);
            if (game_.currentRoom != r - 1 || h_.State() != StatePlay) continue;
            gen::LevelRoom bare;
            bare.background = level_.rooms[r - 1].background;
            bare.theme = level_.rooms[r - 1].theme;
            bare.walls = level_.rooms[r - 1].walls;
            const gen::Canvas backdrop = gen::RenderPicture(gen::RoomBackground(bare));
            const RECT hero = HeroBox(h_);
            for (int i = 0; i < game_.roomActors[r - 1].GetCount(); ++i) {
                CActor* a = game_.GetActor(r - 1, i);
                if (a == nullptr || !gen::MustBeSeen(*a)) continue;
                const RECT b = a->GetRect();
                int shown = 0, area = 0;
                for (int y = std::max<int>(b.top, 38); y < std::min<int>(b.bottom, 480); ++y)
                    for (int x = std::max<int>(b.left, 0); x < std::min<int>(b.right, 640); ++x) {
                        if (x >= hero.left && x < hero.right && y >= hero.top && y < hero.bottom) continue;
                        ++area;
                        shown += h_.RawPixel(x, y) != plat::Rgb565FromArgb(backdrop.Get(x, y - gen::kBackgroundTop));
                    }
                if (area > 0 && shown * 10 < area)
                    problems.push_back("usable drawn: room " + std::to_string(r) + " actor " + std::to_string(i + 1) +
                                       " (type " + std::to_string(a->GetType()) + ") shows its own drawing on " +
                                       std::to_string(shown) + " of its " + std::to_string(area) + " pixels");
            }
        }
    }

    harness::Harness& h_;
    CGame& game_;
    const gen::LevelDesign& level_;
};

}  // namespace

namespace {

// The level as built, started on a fresh game; false when it cannot be.
bool StartBuilt(harness::Harness& h, const std::function<gen::LevelDesign()>& build, int number) {
    return gen::WriteLevelFile(build(), h.Dir() + gen::LevelFileName(number)) && h.Start() == harness::kRunning &&
           StartAtLevel(h, number);
}

}  // namespace

RuleProblems RunRulesOnGame(const std::function<gen::LevelDesign()>& build, const Rules& rules) {
    RuleProblems problems;
    const gen::LevelDesign level = build();
    using R = gen::LevelRule;
    if (std::any_of(rules.begin(), rules.end(), [](R r) {
            return r == R::JumpMargin || r == R::MoversCarry || r == R::TextInBox || r == R::UsableDrawn;
        })) {
        harness::Harness h;
        if (!StartBuilt(h, build, level.number)) {
            problems[gen::LevelRule::JumpMargin].push_back("the level does not start");
            return problems;
        }
        GameRules(h, level).Run(rules, problems);
    }
    if (rules.count(gen::LevelRule::LaddersClimbed) == 0) return problems;
    // The climbs at a display's frame rate, in steps as fine as a player's.
    harness::Harness fine(harness::Options{.frameSeconds = 1.0 / 60.0});
    if (!StartBuilt(fine, build, level.number)) {
        problems[gen::LevelRule::LaddersClimbed].push_back("ladders climbed: the level does not start");
        return problems;
    }
    GameRules(fine, level).Ladders(problems[gen::LevelRule::LaddersClimbed]);
    return problems;
}

RuleProblems AllRuleProblems(const std::function<gen::LevelDesign()>& build, const Rules& rules) {
    RuleProblems problems = RunRulesOnGame(build, rules);
    const gen::LevelDesign level = build();
    for (gen::LevelRule rule : rules)
        for (const std::string& p : gen::CheckLevelRule(level, GameCatalogue(), rule)) problems[rule].push_back(p);
    return problems;
}

}  // namespace e2e
