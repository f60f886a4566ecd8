// Modal coordinates as dot products: a history built from known modal
// coordinates of orthonormal shapes gives them back; the free vibration
// factors against the library functions; and the step-loading loop's
// protocol (open, steps, cancel, end, close) on a reader that records it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "presenter/shell/modal_projection.h"
#include "presenter/shell/step_loading.h"

namespace {

// Two orthonormal shapes over two nodes.
const std::vector<float> SHAPES{0.6f, 0.0f, 0.8f, 0.0f, 0.0f, 0.0f,    // mode a
                                0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f};   // mode b

// Step k: 2k·(mode a) − (k − 3)·(mode b).
std::vector<float> history(int steps)
{
    std::vector<float> d;
    for (int k = 0; k < steps; ++k)
        for (int i = 0; i < 6; ++i) d.push_back(2.0f * k * SHAPES[std::size_t(i)] - (k - 3.0f) * SHAPES[std::size_t(6 + i)]);
    return d;
}

TEST(ModalProjection, DecompositionGivesBackTheModalCoordinates)
{
    const int steps = 5;
    const auto d = history(steps);
    std::vector<float> q(2 * steps + 2, -1.0f);
    dynview::MODAL_DECOMPOSITION(2, steps, d, SHAPES, q, 2);
    for (int k = 0; k < steps; ++k) {
        EXPECT_NEAR(q[std::size_t(2 * k)], 2.0 * k, 1e-6);
        EXPECT_NEAR(q[std::size_t(2 * k + 1)], -(k - 3.0), 1e-6);
    }
    EXPECT_EQ(q[2 * steps], -1.0f);   // past the steps asked for
}

TEST(ModalProjection, CoordinateHistoryScaledToItsLargest)
{
    const int steps = 5;
    const auto d = history(steps);
    std::vector<float> h(steps, -1.0f);
    float largest = -1.0f;
    const std::vector<float> b(SHAPES.begin() + 6, SHAPES.end());
    dynview::MODAL_COORDINATE_HISTORY(steps, d, h, b, 2, largest, 1);   // keep the scale
    EXPECT_NEAR(largest, 3.0, 1e-6);   // −(0 − 3)
    for (int k = 0; k < steps; ++k) EXPECT_NEAR(h[std::size_t(k)], -(k - 3.0), 1e-6);
    dynview::MODAL_COORDINATE_HISTORY(steps, d, h, b, 2, largest, 0);
    for (int k = 0; k < steps; ++k) EXPECT_NEAR(h[std::size_t(k)], -(k - 3.0) / 3.0, 1e-6);
    const std::vector<float> zero(6 * steps, 0.0f);
    dynview::MODAL_COORDINATE_HISTORY(steps, zero, h, b, 2, largest, 0);
    EXPECT_EQ(largest, 0.0f);
    for (float v : h) EXPECT_EQ(v, 0.0f);
}

TEST(ModalProjection, FreeVibrationFactors)
{
    float s = 0, c = 0, e = 0;
    dynview::MODE_SIN(2.5f, s, 0.3f);
    dynview::MODE_COS(2.5f, c, 0.3f);
    dynview::MODE_DECAY(2.5f, e, 0.3f, 0.05f);
    EXPECT_FLOAT_EQ(s, std::sin(0.75f));
    EXPECT_FLOAT_EQ(c, std::cos(0.75f));
    EXPECT_FLOAT_EQ(e, std::exp(-0.0375f));
}

// A reader over `available` stored steps that records its calls.
struct Recorder {
    int available = 0, open_status = 0;
    std::string calls;
    dynview::StepReader reader()
    {
        return [this](int& status, int step) {
            if (status == 0) {
                calls += "o";
                status = open_status;
            } else if (status == -1) {
                calls += "c";
            } else if (step >= available) {
                calls += "e";
                status = -1;
            } else {
                calls += std::to_string(step);
            }
        };
    }
};

TEST(StepLoading, ProtocolCancelEndAndRefusedOpen)
{
    struct Case { int available, steps, cancel_at, open; const char* calls; int loaded; bool ended, cancelled; };
    const Case cases[] = {
        {5, 5, -1, 0, "o01234c", 5, false, false},
        {5, 5, 3, 0, "o012c", 3, false, true},    // a cancel at step 3 leaves three
        {3, 5, -1, 0, "o012ec", 3, true, false},  // the file ends after three
        {5, 5, 0, 0, "oc", 0, false, true},
        {5, 5, -1, 1, "o", 0, false, false},      // not available: no step, no close
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.calls);
        Recorder r;
        r.available = k.available;
        r.open_status = k.open;
        const auto out = dynview::drive_step_reader(r.reader(), k.steps, [&](int step) { return step == k.cancel_at; });
        EXPECT_EQ(r.calls, k.calls);
        EXPECT_EQ(out.loaded, k.loaded);
        EXPECT_EQ(out.ended, k.ended);
        EXPECT_EQ(out.cancelled, k.cancelled);
        EXPECT_EQ(out.opened, k.open);
    }
}

}  // namespace
