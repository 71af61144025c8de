#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Types.h"

// What the road through a level does, as the level's design declares it. The
// rules that need the game running (jumps, movers) are run against these on
// the headless game; the others read them with the level's data. Rooms and
// actors are 1-based, places are the hero's top-left corner on the screen.
namespace gen {

struct ActorRef {
    int room = 0;
    int actor = 0;
};

// A jump the road makes: from standing at the take-off, the direction key
// and the jump key together, the direction held until he lands. It is
// cleared when he lands on his feet, unhurt, with his left edge within
// [landLeft, landRight] and his top at landTop.
struct RoadJump {
    int room = 0;
    int takeOffX = 0;
    int heroY = 0;
    int direction = 1;  // 1 right, -1 left
    int landLeft = 0;
    int landRight = 0;
    int landTop = 0;
    std::string what;   // what is jumped, for the problem line
};

// A mover that carries the hero on the road (a lift, a sliding platform, a
// shuttle): boarded at one end of its range, where its top is flush with the
// floor he walks on or a step he walks up; wherever the road has him stand
// and wait for it, it comes on to its end and turns back only there.
struct RoadMover {
    ActorRef mover;
    bool boardAtMax = false;     // boarded at moveMax (else at moveMin)
    int boardFloorTop = 0;       // the top of the floor he boards from
    std::vector<POINT> waits;    // where he stands waiting for it; none: where he comes in
};

struct LevelRoad {
    std::vector<RoadJump> jumps;
    std::vector<RoadMover> movers;
};

// A text painted into a room's background inside its box, on as many lines
// as it needs: the room's picture paints it from here.
struct RoomText {
    RECT box{};  // screen pixels
    std::string text;
    uint32_t color = 0xFFFFFFFF;
    uint32_t outline = 0;  // 0: none
};

}  // namespace gen
