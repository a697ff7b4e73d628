#include "Core/ObjectsScripts/InGame/DestroyOffScreen.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

void DestroyOffScreen::Update() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const glm::vec3 at = camera->WorldToViewportPoint(transform().position());
    if (at.y > kTopLimit || at.x > kRightLimit || at.x < kLeftLimit) Destroy(gameObject());
}
