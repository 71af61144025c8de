// The bench's cases as a check: the same pixels as SDL's fast paths and
// memcpy, always; and, in optimised builds without sanitizers, bounds loose
// enough that a busy machine cannot break them while a several-fold
// slowdown (an allocation or a file access in every blit or frame) does.
#include <gtest/gtest.h>

#include <string>

#include "bench/GraphicsCases.h"

namespace {

bool TimingMeaningful(std::string* why) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    *why = "timings are not meaningful under sanitizers";
    return false;
#elif !defined(__OPTIMIZE__)
    *why = "timings are not meaningful in an unoptimised build";
    return false;
#else
    (void)why;
    return true;
#endif
}

TEST(BlitSpeed, OursDrawTheSamePixelsAsTheAnchors) {
    bench::GraphicsCases cases;
    ASSERT_TRUE(cases.Ok()) << cases.Error();
    EXPECT_EQ(cases.CheckSameOutput(), "");
}

TEST(BlitSpeed, NoSeveralFoldSlowdown) {
    std::string why;
    if (!TimingMeaningful(&why)) GTEST_SKIP() << why;
    bench::GraphicsCases cases;
    ASSERT_TRUE(cases.Ok()) << cases.Error();
    const std::vector<bench::Ratio> bounds = {
        // The goals are 1.05, 1.05, 0.8, 0.8 and 2.5.
        {"opaque, whole rows", "opaque rows, ours", "opaque rows, memcpy", 1.5},
        {"opaque, part", "opaque part, ours", "opaque part, memcpy", 1.5},
        {"keyed", "keyed, ours", "keyed, SDL RLE", 1.5},
        {"stretched", "stretched, ours", "stretched, SDL", 1.5},
        {"composed frame", "composed frame", "frame memcpy", 3.0},
    };
    bench::RoundsOptions options;
    options.rounds = 60;
    options.warmup = 10;
    options.sampleSeconds = 2e-4;
    const bench::RoundsResult result = bench::RunRounds(cases.Cases(), bounds, options);
    ASSERT_EQ(result.ratios.size(), bounds.size());
    for (const auto& [ratio, spread] : result.ratios)
        EXPECT_LE(spread.median, ratio.goal) << ratio.what << "\n" << bench::FormatRatios(result, options.rounds);
}

}  // namespace
