#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bench/Rounds.h"

// Our blits and a composed frame, each beside the fastest way SDL (or a
// plain memcpy) does the same work on the same pixels: SDL's RLE blit for
// keyed sprites, its unkeyed nearest stretch for stretched ones, memcpy of
// the same bytes for opaque pictures, and one memcpy of a 640 x 480 x 2
// frame for the composed frame.
namespace bench {

class GraphicsCases {
public:
    GraphicsCases();
    ~GraphicsCases();
    GraphicsCases(const GraphicsCases&) = delete;
    GraphicsCases& operator=(const GraphicsCases&) = delete;

    // False when something could not be made (the reason in Error()).
    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }

    std::vector<Case> Cases();
    // The ratios with the goals the blits are held to.
    static std::vector<Ratio> Goals();
    // Runs each of our cases and its anchor once from the same starting
    // screen and compares the screens: empty when every pair drew the same
    // pixels, else what differed.
    std::string CheckSameOutput();

private:
    struct Data;
    std::unique_ptr<Data> data;
    std::string error;
};

}  // namespace bench
