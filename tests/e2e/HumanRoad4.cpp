#include "HumanPlayer.h"

// Level 4's road at a person's pace: not written yet.
namespace e2e {

bool HumanRoad4(HumanPlayer& p, std::string* why) { return RoadFailed(p, why, "no road for level 4 yet"); }

}  // namespace e2e
