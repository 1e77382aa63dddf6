/*
 * Checks the parts that decide whether and how a frame is drawn. A fingerprint boils a frame's
 * contents down to one number, the gate compares such a number with the one last drawn, and a
 * driver's name tells whether OpenGL draws on the CPU. Each test builds its own objects, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/frame_fingerprint.h"
#include "platform/redraw_gate.h"
#include "platform/render_driver.h"

namespace platform {
namespace {

TEST(RedrawGate, DrawsAFrameOnlyWhenItDiffersFromTheScreenOrTheScreenWasLost) {
    // The checks share this gate and depend on their order: a call that answers true also records
    // the number as shown, which is why the second 7 is refused.
    RedrawGate gate;
    EXPECT_TRUE(gate.should_draw(7));  // nothing shown yet
    EXPECT_FALSE(gate.should_draw(7));
    EXPECT_TRUE(gate.should_draw(8));
    EXPECT_TRUE(gate.should_draw(7));  // back to an earlier picture: the screen shows 8
    gate.invalidate();
    EXPECT_TRUE(gate.should_draw(7));
    EXPECT_FALSE(gate.should_draw(7));
}

std::uint64_t fingerprint_of_points(const std::vector<float>& coordinates) {
    FrameFingerprint fingerprint;
    // Takes the numbers in x, y pairs; testing i + 1 leaves out an odd last number and copes with
    // an empty list.
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2)
        fingerprint.add_point(coordinates[i], coordinates[i + 1]);
    return fingerprint.value();
}

TEST(FrameFingerprint, PointsMatchWithinAStepAndDifferBeyondIt) {
    const std::uint64_t base = fingerprint_of_points({10.0f, 20.0f, 30.0f, 40.0f});
    EXPECT_EQ(fingerprint_of_points({10.0f, 20.0f, 30.0f, 40.0f}), base);
    EXPECT_EQ(fingerprint_of_points({10.01f, 20.0f, 30.0f, 39.99f}), base);  // crept, not moved
    EXPECT_NE(fingerprint_of_points({10.25f, 20.0f, 30.0f, 40.0f}), base);
    EXPECT_NE(fingerprint_of_points({10.0f, 20.0f, 30.0f, 41.0f}), base);
    EXPECT_NE(fingerprint_of_points({30.0f, 40.0f, 10.0f, 20.0f}), base);  // order counts
    EXPECT_NE(fingerprint_of_points({10.0f, 20.0f}), base);
}

TEST(FrameFingerprint, BytesCutIntoDifferentRunsDiffer) {
    const auto of = [](std::vector<std::string_view> runs) {
        FrameFingerprint fingerprint;
        for (std::string_view run : runs) fingerprint.add_bytes(std::as_bytes(std::span(run)));
        return fingerprint.value();
    };
    // The same eleven bytes cut as 10 + 1 and as 9 + 2 must differ, so the run lengths count as
    // well as the bytes.
    EXPECT_EQ(of({"abcdefghij", "k"}), of({"abcdefghij", "k"}));
    EXPECT_NE(of({"abcdefghij", "k"}), of({"abcdefghi", "jk"}));
    EXPECT_NE(of({"abcdefghij"}), of({"abcdefghik"}));
    EXPECT_NE(of({""}), of({}));
}

TEST(RenderDriver, OpenGlDriversThatDrawOnTheCpuAreKnown) {
    struct Case {
        std::string_view name;
        bool cpu;
    };
    // "LLVM" also occurs in the name of a hardware driver below, so that word alone cannot mark a
    // CPU one.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI Software Rasterizer", true},
        {"swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_software_rasteriser(c.name), c.cpu) << c.name;
}

}  // namespace
}  // namespace platform
