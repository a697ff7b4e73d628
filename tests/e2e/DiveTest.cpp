#include "e2e/DiveFixture.h"

#include "Screenshot.h"

#include <cmath>

namespace {
constexpr float kHookSpeed = 5.0f;
constexpr float kNewSaveLine = -75.0f;

class DiveTest : public DiveFixture {};
}  // namespace

TEST_F(DiveTest, HeldFingerSinksTheHookToTheLineAndTheCameraStopsAtTheBound) {
    StartDive();
    Step();
    const float startY = HookY();

    input->TouchDown(1, {360.0f, 900.0f});
    Step();
    // The press itself moves nothing; the first drag jumps the hook under the finger.
    EXPECT_FLOAT_EQ(HookX(), 0.0f);
    input->TouchMove(1, {540.0f, 900.0f});
    Step();
    EXPECT_NEAR(HookX(), WorldX(540.0f), 1e-4f);

    // Two seconds of holding: the hook sinks at its speed, one step per frame.
    const float before = HookY();
    Step(60);
    EXPECT_NEAR(before - HookY(), kHookSpeed * 60 * kDt, 1e-3f);
    EXPECT_LT(HookY(), startY);
    EXPECT_LT(CameraY(), 0.0f);

    // On to the line's end: the hook stops within one step below it, the camera settles on it.
    Step(30 * 20);
    EXPECT_LE(HookY(), kNewSaveLine);
    EXPECT_GT(HookY(), kNewSaveLine - kHookSpeed * kDt - 1e-3f);
    EXPECT_GE(CameraY(), kNewSaveLine);
    EXPECT_NEAR(CameraY(), kNewSaveLine, 0.05f);
    const float settled = HookY();
    Step(30);
    EXPECT_FLOAT_EQ(HookY(), settled);

    // Dragging still steers it at the bottom.
    input->TouchMove(1, {180.0f, 900.0f});
    Step();
    EXPECT_NEAR(HookX(), WorldX(180.0f), 1e-4f);

    // Letting go ends the hold.
    input->TouchUp(1, {180.0f, 900.0f});
    Step();
    input->TouchMove(1, {600.0f, 900.0f});
    Step();
    EXPECT_NEAR(HookX(), WorldX(180.0f), 1e-4f);
}
