/*
 * Checks when routines and timed calls resume, and what ends them. Runner's coroutines note the
 * frame or time at each step, and the tests compare those notes with a clock that starts at 0 and
 * moves 0.5 s per frame. StartRoutine runs a routine up to its first wait at once, and later steps
 * need Frames to advance the clock. Frames(n) therefore covers n clock values, the first call
 * beginning with time 0.
 */
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/base/Time.h"
#include "support/EngineFixture.h"

#include <vector>

namespace {
class Runner : public Behaviour {
public:
    std::vector<std::int64_t> frames;
    std::vector<float> times;

    Routine WaitTwoSeconds() {
        frames.push_back(Time::frameCount);
        co_await WaitSeconds{2.0f};
        frames.push_back(Time::frameCount);
    }
    Routine Inner() {
        times.push_back(Time::time);
        co_await WaitSeconds{1.0f};
        times.push_back(Time::time);
    }
    // Notes the time straight after Inner ends, which shows whether the outer routine goes on in
    // that same frame or a later one.
    Routine Outer() {
        co_await Inner();
        times.push_back(Time::time);
        co_await NextFrame{};
        times.push_back(Time::time);
    }
    Routine Forever() {
        for (;;) {
            frames.push_back(Time::frameCount);
            co_await NextFrame{};
        }
    }
    // Waits a frame before throwing, so the exception comes out of a resumed step and not out of
    // StartRoutine.
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        runnerRef = &GameObject::Create("runner").AddComponent<Runner>();
    }
    // Not owned: the component belongs to its object, so the pointer must not be used once that
    // object is destroyed.
    Runner* runnerRef = nullptr;
    Runner& runner() { return *runnerRef; }
};
}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartAndTwoSecondWaitResumesOnTheRightFrame) {
    runner().StartRoutine(runner().WaitTwoSeconds());
    ASSERT_EQ(runner().frames, (std::vector<std::int64_t>{0}));
    Frames(4);  // times 0, 0.5, 1.0, 1.5
    EXPECT_EQ(runner().frames.size(), 1u);
    Frames(1);  // time 2.0
    EXPECT_EQ(runner().frames, (std::vector<std::int64_t>{0, 4}));
}

TEST_F(RoutineTest, NestedRoutineIsAwaitedToItsEnd) {
    runner().StartRoutine(runner().Outer());
    Frames(6);
    // Inner notes 0 and 1.0, Outer goes on at 1.0 in the same frame, and NextFrame brings it to
    // 1.5.
    EXPECT_EQ(runner().times, (std::vector<float>{0.0f, 1.0f, 1.0f, 1.5f}));
}

TEST_F(RoutineTest, StopAllRoutinesLeavesNoStepRunning) {
    runner().StartRoutine(runner().Forever());
    runner().StartRoutine(runner().Outer());
    Frames(2);
    runner().StopAllRoutines();
    auto seen = runner().frames;
    // Runs times 1.0 to 2.5, past the moment the stopped Inner would have woken and added a second
    // time.
    Frames(4);
    EXPECT_EQ(runner().frames, seen);
    EXPECT_EQ(runner().times.size(), 1u);
    EXPECT_EQ(app->world().RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesStopWhenTheObjectIsDeactivatedOrDestroyed) {
    runner().StartRoutine(runner().Forever());
    Frames(1);
    runner().gameObject().SetActive(false);
    // Switching the object back on does not revive the routine: the one entry is from the first
    // step, inside StartRoutine.
    runner().gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(runner().frames.size(), 1u);

    runner().StartRoutine(runner().Forever());
    Destroy(runner().gameObject());
    Frames(3);
    EXPECT_EQ(app->world().RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, AnExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    runner().StartRoutine(runner().Throws());
    runner().StartRoutine(runner().Forever());
    Frames(3);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "boom"));
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "\"runner\""));
    EXPECT_EQ(runner().frames.size(), 3u) << "the other routine ran on frames 0, 1 and 2";
}

TEST_F(RoutineTest, RepeatingCallFiresAtFirstThenEveryInterval) {
    std::vector<float> fired;
    runner().CallRepeating("Spawn", 1.0f, 3.0f, [&] { fired.push_back(Time::time); });
    // The delay of 1 and the interval of 3 give 1, 4 and 7. Half-second steps are exact in a
    // float, so comparing with == works.
    Frames(16);  // up to 7.5 s
    EXPECT_EQ(fired, (std::vector<float>{1.0f, 4.0f, 7.0f}));
    runner().CancelCalls("Spawn");
    // Runs on to 11.5 s, so a call still alive would have fired at 10.
    Frames(8);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(RoutineTest, CallByRegisteredNameAndUnknownNameIsAnError) {
    int calls = 0;
    runner().RegisterCall("Tick", [&] { ++calls; });
    runner().CallLater("Tick", 1.0f);
    // Scheduling an unregistered name does not throw; it ends as a logged error and leaves the
    // "Tick" call unharmed.
    runner().CallLater("Nope", 1.0f);
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "\"Nope\""));
}
