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

    void Run(RuleProblems& out) {
        Jumps(out[gen::LevelRule::JumpMargin]);
        Movers(out[gen::LevelRule::MoversCarry]);
        TextBox(out[gen::LevelRule::TextInBox]);
        RoomFrames(out[gen::LevelRule::UsableDrawn]);
    }

private:
    // Puts him standing there in the room, hands off the keys, and lets him
    // settle; false when he cannot stand there.
    bool StandAt(int room, int x, int y) {
        for (int key : {kLeft, kRight, kUp, kDown, kJump}) h_.ReleaseKey(key);
        game_.currentRoom = room - 1;
        PlaceHero(*game_.hero, static_cast<float>(x), static_cast<float>(y));
        game_.hero->SetState(HeroFalling);
        game_.hero->SetEnergy(100.0f);
        if (!StepUntil(h_, 60, [&] { return h_.State() == StatePlay && OnFeet(h_); })) return false;
        h_.Step(2);
        const RECT b = HeroBox(h_);
        return std::abs(b.left - x) <= 1 && b.top == y;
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

RuleProblems RunRulesOnGame(const std::function<gen::LevelDesign()>& build) {
    RuleProblems problems;
    const gen::LevelDesign level = build();
    std::vector<std::string>& start = problems[gen::LevelRule::JumpMargin];
    harness::Harness h;
    if (!gen::WriteLevelFile(build(), h.Dir() + gen::LevelFileName(level.number))) {
        start.push_back("the level cannot be written");
        return problems;
    }
    if (h.Start() != harness::kRunning || !StartAtLevel(h, level.number)) {
        start.push_back("the level does not start");
        return problems;
    }
    GameRules(h, level).Run(problems);
    return problems;
}

RuleProblems AllRuleProblems(const std::function<gen::LevelDesign()>& build) {
    RuleProblems problems = RunRulesOnGame(build);
    const gen::LevelDesign level = build();
    for (gen::LevelRule rule : gen::kLevelRules)
        for (const std::string& p : gen::CheckLevelRule(level, GameCatalogue(), rule)) problems[rule].push_back(p);
    return problems;
}

}  // namespace e2e
