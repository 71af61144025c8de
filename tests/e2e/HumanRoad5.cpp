#include "HumanPlayer.h"

// Level 5's road at a person's pace: not written yet.
namespace e2e {

bool HumanRoad5(HumanPlayer& p, std::string* why) { return RoadFailed(p, why, "no road for level 5 yet"); }

}  // namespace e2e
