/*
 * Drives a HookController with scripted touches and mouse events, one fixed-length frame at a
 * time, and checks where the hook and the camera end up. The database of a new save is started
 * before the controller lives through its first frame, because its dive limits come from there.
 * Input is queued first and takes effect in the frames run after it. The static flag gameStarted
 * decides whether a held hook also sinks, so the tests about descending set it before they press.
 */
#include "engine/render/Camera.h"
#include "Core/CurrentGameState.h"
#include "Core/Player/HookController.h"
#include "engine/scene/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/app/StandardSystems.h"
#include "StateNameController.h"
#include "support/DatabaseFixture.h"

#include <memory>

using Assets::Scripts::Core::CurrentGameState;

namespace {
// A camera above a hook near the surface, and the controller that moves them, on a new save.
class HookControllerTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        StartDatabase();
        StandardSystems::Install(*app);
        input = std::make_unique<ScriptedInput>(*app->GetSystem<InputSystem>());

        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographicSize = 8;
        hook = &GameObject::Create("Hook");
        hook->transform().SetPosition({0, -1, 0});
        controller = &GameObject::Create("HookController").AddComponent<HookController>();
        controller->hook = hook;
        controller->mainCamera = camera;
        // In this first frame the controller reads the save and publishes its speed; the hook and
        // the camera are assigned before it, so it never runs a frame without them.
        Frames(1, dt);
    }
    void TearDown() override {
        // The scripted input is built on the app's input system, so it goes before the fixture
        // takes down what it set up.
        input.reset();
        DatabaseFixture::TearDown();
    }

    float HookX() const { return hook->transform().position().x; }
    float HookY() const { return hook->transform().position().y; }
    float CameraY() const { return camera->transform().position().y; }
    // Converts through the camera as it stands at the moment of the call, so it is called after
    // the frames whose result it is compared with.
    float WorldX(float screenX) const { return camera->ScreenToWorldPoint({screenX, 640, 0}).x; }

    const float dt = 0.1f;
    std::unique_ptr<ScriptedInput> input;
    Camera* camera = nullptr;
    GameObject* hook = nullptr;
    HookController* controller = nullptr;
};
}  // namespace

TEST_F(HookControllerTest, PublishesItsSpeedAndReadsTheDiveLimitsOfTheSave) {
    EXPECT_FLOAT_EQ(StateNameController::originalMovementSpeed, 5.0f);
    EXPECT_FLOAT_EQ(StateNameController::currentHookSpeed, 5.0f);
    EXPECT_FLOAT_EQ(controller->maxDepth, -75.0f);
    EXPECT_EQ(CurrentGameState::maxFishCount, 1);
}

TEST_F(HookControllerTest, TouchPhasesSteerOnlyWhileHeldAndOnlyTheFirstFingerCounts) {
    input->TouchDown(1, {360, 640});
    Frames(1, dt);
    EXPECT_TRUE(controller->isTouching);
    EXPECT_FLOAT_EQ(HookX(), 0.0f) << "a touch that begins does not move the hook";

    input->TouchDown(2, {700, 640});
    input->TouchMove(2, {710, 640});
    input->MouseDown({100, 640});
    Frames(1, dt);
    EXPECT_FLOAT_EQ(HookX(), 0.0f) << "a second finger and the mouse are ignored";

    input->TouchMove(1, {540, 640});
    Frames(1, dt);
    EXPECT_FLOAT_EQ(HookX(), WorldX(540));

    input->TouchCancel(2, {710, 640});
    Frames(1, dt);
    EXPECT_TRUE(controller->isTouching) << "a cancelled touch does not end the hold";

    input->TouchUp(1, {540, 640});
    Frames(1, dt);
    EXPECT_FALSE(controller->isTouching);
}

TEST_F(HookControllerTest, ACancelledOnlyFingerKeepsTheHoldUntilAMouseRelease) {
    StateNameController::gameStarted = true;
    input->TouchDown(1, {360, 640});
    Frames(1, dt);
    input->TouchCancel(1, {360, 640});
    Frames(1, dt);
    // Taken after the cancel, so the drop measured below comes only from frames with no finger
    // down: three frames of 5 * 0.1 = 0.5 each.
    const float y = HookY();
    Frames(3, dt);
    EXPECT_TRUE(controller->isTouching);
    EXPECT_LT(HookY(), y) << "the hold goes on, and so does the descent";

    // No finger is left on the screen, so the mouse is heard again, and its release ends a hold
    // that a touch began.
    input->MouseDown({360, 640});
    input->MouseUp({360, 640});
    Frames(2, dt);
    EXPECT_FALSE(controller->isTouching);
}

TEST_F(HookControllerTest, MouseHoldSteersWhenNoFingerIsDown) {
    input->MouseDown({360, 640});
    Frames(1, dt);
    EXPECT_TRUE(controller->isTouching);
    input->MouseMove({180, 640});
    Frames(1, dt);
    EXPECT_FLOAT_EQ(HookX(), WorldX(180));
    // Steering changes x alone: the hook keeps its own z although the camera it is converted
    // through stands at z -10.
    EXPECT_FLOAT_EQ(hook->transform().position().z, 0.0f);
    input->MouseUp({180, 640});
    Frames(1, dt);
    EXPECT_FALSE(controller->isTouching);
}

TEST_F(HookControllerTest, HoldingWithoutADiveSteersButDoesNotSink) {
    input->MouseDown({360, 640});
    input->MouseMove({500, 640});
    Frames(5, dt);
    EXPECT_FLOAT_EQ(HookY(), -1.0f);
    EXPECT_FLOAT_EQ(HookX(), WorldX(500));
}

TEST_F(HookControllerTest, SinksAtTheHookSpeedToTheLineLengthAndTheCameraStopsAtTheBound) {
    StateNameController::gameStarted = true;
    StateNameController::playing = true;
    input->TouchDown(1, {360, 640});
    Frames(1, dt);
    EXPECT_NEAR(HookY(), -1.5f, 1e-4f) << "the hold starts sinking in its first frame: 5 m/s for 0.1 s";

    // From -1 to -75 takes 74 / 0.5 = 148 steps; the remaining frames let the easing camera
    // settle. The bound is tested before a step, not cut to afterwards, so rounding in the summed
    // steps may leave the hook up to 0.5 lower.
    Frames(400, dt);
    EXPECT_LE(HookY(), -75.0f);
    EXPECT_GT(HookY(), -75.0f - 5.0f * dt - 1e-3f) << "at most one step below the bound";
    EXPECT_GE(CameraY(), -75.0f) << "the camera never goes below the line's bound";
    EXPECT_NEAR(CameraY(), -75.0f, 0.01f);
    const float stoppedAt = HookY();
    Frames(10, dt);
    EXPECT_FLOAT_EQ(HookY(), stoppedAt);
}

TEST_F(HookControllerTest, CameraEasesAndAFrameLongEnoughLandsOnTheTarget) {
    StateNameController::gameStarted = true;
    hook->transform().SetPosition({0, -20, 0});
    StateNameController::currentHookSpeed = 0.0f;  // a stopped hook: only the camera moves
    input->TouchDown(1, {360, 640});
    Frames(1, dt);
    // target -23, eased by 5 * 0.1 = half the way from 0
    EXPECT_NEAR(CameraY(), -11.5f, 1e-4f);
    // The factor is now 5 * 0.5 = 2.5 and has to be capped at 1. Uncapped, the camera would go
    // from -11.5 by 2.5 * -11.5 to about -40 instead of stopping at -23.
    Frames(1, 0.5f);
    EXPECT_NEAR(CameraY(), -23.0f, 1e-4f);

    // After the dive the camera eases back towards the surface while the hook is above it.
    StateNameController::gameStarted = false;
    StateNameController::playing = true;
    // During a dive the camera aims 3 below the hook, which would be -5 here; with gameStarted off
    // it aims at 0 instead.
    hook->transform().SetPosition({0, -2, 0});
    Frames(1, 0.5f);
    EXPECT_NEAR(CameraY(), 0.0f, 1e-4f);
}

TEST_F(HookControllerTest, FirstDescentSoundWaitsUntilSoundEffectsAreOn) {
    StateNameController::gameStarted = true;
    StateNameController::isSoundEffectsMuted = true;
    input->TouchDown(1, {360, 640});
    // Three descending frames while muted must leave the flag down, or the sound would be lost for
    // this dive; the same hold then raises it in the first unmuted frame.
    Frames(3, dt);
    EXPECT_FALSE(controller->AlreadyPlayedTheSound);
    StateNameController::isSoundEffectsMuted = false;
    Frames(1, dt);
    EXPECT_TRUE(controller->AlreadyPlayedTheSound);
}
