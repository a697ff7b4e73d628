#include "Core/ObjectsScripts/InGame/AnimalMover.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

void AnimalMover::Initialize(bool fromLeft, float moveSpeed) {
    moveRight = fromLeft;
    speed = moveSpeed;
    if (!fromLeft) {
        // Mirrored back: with the spawner's turn it shows the picture as drawn.
        glm::vec3 scale = transform().localScale();
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
    }
}

void AnimalMover::Update() {
    // The spawner turned it about y, so its own x points the other way in the world.
    const float direction = moveRight ? -1.0f : 1.0f;
    transform().Translate({direction * speed * Time::deltaTime, 0.0f, 0.0f});

    const Camera* camera = Camera::main();
    if (!camera) return;
    const float x = camera->WorldToViewportPoint(transform().position()).x;
    if (x < -kViewportLimit || x > kViewportLimit) Destroy(gameObject());
}
