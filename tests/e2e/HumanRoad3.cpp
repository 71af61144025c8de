#include "HumanPlayer.h"

// Level 3's road at a person's pace: not written yet.
namespace e2e {

bool HumanRoad3(HumanPlayer& p, std::string* why) { return RoadFailed(p, why, "no road for level 3 yet"); }

}  // namespace e2e
