#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <glm/glm.hpp>

// Turns the finger (or the mouse) into the hook's movement: it sinks while a dive runs and the
// screen is held, follows the pointer sideways, and the main camera eases after it.
class HookController : public Behaviour {
public:
    // Scene settings.
    Ref<GameObject> hook;
    float hookSpeed = 5.0f;
    float cameraFollowSpeed = 5.0f;
    Ref<Camera> mainCamera;
    float maxDepth = 0.0f;
    float hookTopOffset = 3.0f;

    bool isTouching = false;
    Ref<AudioSource> audioSource;
    bool AlreadyPlayedTheSound = false;

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void HandleInput();
    void MoveHookDownwards();
    void MoveHookHorizontally(const glm::vec2& point);
    void MoveCamera();
    glm::vec2 ScreenToWorld(const glm::vec2& screen) const;
    // A press that the UI did not take: only such a press starts a hold.
    static bool BeginsOnOpenSea(std::int64_t pointerId);
};
