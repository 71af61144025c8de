#include "HumanPlayer.h"

// Level 2's road at a person's pace: not written yet.
namespace e2e {

bool HumanRoad2(HumanPlayer& p, std::string* why) { return RoadFailed(p, why, "no road for level 2 yet"); }

}  // namespace e2e
