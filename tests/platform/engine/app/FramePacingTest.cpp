// Application::Run on a fixed clock: how long it waits between frames at the frame cap, and the
// time step each frame is given.
#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "support/FixedFrameClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {
// Stands for a frame's work: each frame takes the time WorkOf gives it, and the frame notes when
// it started and the step it was given.
class FrameWork : public EngineSystem {
public:
    FrameWork(FixedFrameClock& clock, std::function<double(int)> workOf) : clock_(clock), workOf_(std::move(workOf)) {}
    void PollInput() override {
        starts.push_back(clock_.Milliseconds());
        steps.push_back(Time::deltaTime);
    }
    void Render() override { clock_.Advance(workOf_(static_cast<int>(starts.size()) - 1)); }

    std::vector<double> starts;
    std::vector<float> steps;

private:
    FixedFrameClock& clock_;
    std::function<double(int)> workOf_;
};

class FramePacingTest : public ::testing::Test {
protected:
    FrameWork& Start(std::function<double(int)> workOf) {
        Application::Config config;
        config.clock = clock;
        app = std::make_unique<Application>(config);
        return app->AddSystem<FrameWork>(*clock, std::move(workOf));
    }

    std::shared_ptr<FixedFrameClock> clock = std::make_shared<FixedFrameClock>();
    std::unique_ptr<Application> app;
};

constexpr double kPeriod = 1000.0 / 60.0;
}  // namespace

// The waits are whole milliseconds, cut short, but the deadlines add up: each frame starts at most
// a millisecond before its deadline and never after it, so the rounding never drifts.
TEST_F(FramePacingTest, QuickFramesStartOnePeriodApartAtTheCap) {
    FrameWork& frames = Start([](int) { return 5.0; });
    ASSERT_EQ(app->FrameCapHz(), 60);
    app->Run(120);
    ASSERT_EQ(frames.starts.size(), 120u);
    for (size_t i = 0; i < frames.starts.size(); ++i) {
        EXPECT_LE(frames.starts[i], i * kPeriod + 0.01) << "frame " << i;
        EXPECT_GE(frames.starts[i], i * kPeriod - 1.01) << "frame " << i;
    }
    for (size_t i = 1; i < frames.steps.size(); ++i) EXPECT_NEAR(frames.steps[i], kPeriod / 1000.0, 0.001) << i;
    EXPECT_FLOAT_EQ(frames.steps[0], 1.0f / 60.0f);
    // The last frame is not waited after: the run ends with its work.
    EXPECT_EQ(clock->waits.size(), 119u);
    EXPECT_NEAR(clock->Milliseconds(), 119 * kPeriod + 5.0, 1.0);
}

TEST_F(FramePacingTest, AOneFrameRunNeverWaits) {
    Start([](int) { return 1.0; });
    app->Run(1);
    EXPECT_TRUE(clock->waits.empty());
}

// A stall (a dragged window, a debugger) is neither caught up by rushing the next frames nor
// handed on as one huge step.
TEST_F(FramePacingTest, AfterAStallFramesArePacedAfreshAndItsStepIsBounded) {
    FrameWork& frames = Start([](int frame) { return frame == 3 ? 500.0 : 4.0; });
    app->Run(8);
    ASSERT_EQ(frames.starts.size(), 8u);
    EXPECT_FLOAT_EQ(frames.steps[4], 0.1f);
    const double stallEnd = frames.starts[3] + 500.0;
    EXPECT_NEAR(frames.starts[4], stallEnd, 0.001) << "a late frame is not waited after";
    for (int i = 5; i < 8; ++i) {
        EXPECT_NEAR(frames.starts[i], stallEnd + (i - 4) * kPeriod, 1.0) << "frame " << i;
        EXPECT_NEAR(frames.steps[i], kPeriod / 1000.0, 0.001) << "frame " << i;
    }
}

// Frames slower than the cap run back to back, each given the time it took.
TEST_F(FramePacingTest, SlowFramesAreNotWaitedAfter) {
    FrameWork& frames = Start([](int) { return 30.0; });
    app->Run(10);
    EXPECT_TRUE(clock->waits.empty());
    for (size_t i = 1; i < frames.steps.size(); ++i) EXPECT_NEAR(frames.steps[i], 0.030, 0.0005) << i;
}
