/*
 * Moves the hook by pointer and lets the camera follow. Each frame the input is read first, since
 * isTouching decides whether the hook sinks. Speed and dive flags live in StateNameController,
 * where the hook's speed is read anew at each step. Once the dive is over, the camera follows the
 * rising hook back up.
 */
#include "Core/Player/HookController.h"

#include "Core/CurrentGameState.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "StateNameController.h"
#include "engine/base/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

using Assets::Scripts::Core::CurrentGameState;

void HookController::OnCreate() {
    StateNameController::originalMovementSpeed = hookSpeed;
    StateNameController::currentHookSpeed = hookSpeed;
}

void HookController::Start() {
    if (GameObject* hookObject = Scenes::Find("Hook")) audioSource = hookObject->GetComponent<AudioSource>();
    // Reads the saved equipment: the database's start-up check has run before the scene was built.
    CurrentGameState::SetMaxInfo();
    // Has to follow SetMaxInfo, and replaces whatever depth the scene had set.
    maxDepth = CurrentGameState::maxLineLength;
}

void HookController::Update() {
    HandleInput();
    if (!hook || !mainCamera) return;
    const float cameraY = mainCamera->transform().position().y;
    if (StateNameController::gameStarted && isTouching && cameraY > maxDepth) {
        if (!AlreadyPlayedTheSound && !StateNameController::isSoundEffectsMuted) {
            if (audioSource) audioSource->Play();
            AlreadyPlayedTheSound = true;
        }
        MoveHookDownwards();
        MoveCamera();
        return;
    }
    // Covers the frames without sinking, such as the haul-up, when the hook rises past the camera.
    if (StateNameController::playing && hook->transform().position().y > cameraY) MoveCamera();
}

glm::vec2 HookController::ScreenToWorld(const glm::vec2& screen) const {
    if (!mainCamera) return screen;
    glm::vec3 world = mainCamera->ScreenToWorldPoint(glm::vec3(screen, 0.0f));
    return {world.x, world.y};
}

bool HookController::BeginsOnOpenSea(std::int64_t pointerId) {
    const UiSystem* ui = UiSystem::TryInstance();
    return !ui || !ui->PressBelongsToUi(pointerId);
}

void HookController::HandleInput() {
    // Touch takes precedence: while a finger is down the mouse is not read. The start of a press
    // decides for the whole hold, so one begun on a control never moves the hook, even after
    // sliding off it. A still finger keeps isTouching set, and the hook goes on sinking.
    if (Input::touchCount() > 0) {
        Touch touch = Input::GetTouch(0);
        switch (touch.phase) {
            // A press on a button, a list or a panel is for that control, not a hold of the hook.
            case TouchPhase::Began: isTouching = BeginsOnOpenSea(touch.fingerId); break;
            case TouchPhase::Moved:
                if (isTouching) MoveHookHorizontally(ScreenToWorld(touch.position));
                break;
            case TouchPhase::Ended: isTouching = false; break;
            case TouchPhase::Stationary:
            case TouchPhase::Canceled: break;
        }
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        isTouching = BeginsOnOpenSea(PointerEventData::kMouse);
    } else if (Input::GetMouseButton(0)) {
        if (isTouching) {
            glm::vec3 mouse = Input::mousePosition();
            MoveHookHorizontally(ScreenToWorld({mouse.x, mouse.y}));
        }
    } else if (Input::GetMouseButtonUp(0)) {
        isTouching = false;
    }
}

void HookController::MoveHookHorizontally(const glm::vec2& point) {
    if (!hook) return;
    Transform& t = hook->transform();
    t.SetPosition({point.x, t.position().y, 0.0f});
}

// Relies on Update having checked the hook. At speed 5 and a frame of 0.02 seconds the step is
// 0.1.
void HookController::MoveHookDownwards() {
    Transform& t = hook->transform();
    glm::vec3 p = t.position();
    // Not clamped: the hook may end up to one step below the bound, and then stops.
    if (p.y > maxDepth) t.SetPosition({p.x, p.y - StateNameController::currentHookSpeed * Time::deltaTime, p.z});
}

void HookController::MoveCamera() {
    Transform& cam = mainCamera->transform();
    const glm::vec3 c = cam.position();
    const float hookY = hook->transform().position().y;
    float targetY;
    if (hookY < c.y + hookTopOffset && StateNameController::gameStarted) {
        targetY = hookY - hookTopOffset;
        if (targetY < maxDepth) targetY = maxDepth;
        // The target can lie above the camera only after the clamp to maxDepth; the camera then
        // holds still instead of rising during a dive.
        if (targetY > c.y) targetY = c.y;
    } else if (hookY > c.y) {
        targetY = 0.0f;
    } else {
        return;
    }
    // With follow speed 5 and a frame of 0.02 seconds, the camera covers a tenth of the remaining
    // way. The clamp keeps a long frame from overshooting the target.
    const float t = std::clamp(cameraFollowSpeed * Time::deltaTime, 0.0f, 1.0f);
    cam.SetPosition({c.x, c.y + (targetY - c.y) * t, c.z});
}
