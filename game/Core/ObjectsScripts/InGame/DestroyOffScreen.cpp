#include "Core/ObjectsScripts/InGame/DestroyOffScreen.h"

#include "Core/CurrentGameState.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "StateNameController.h"

#include <algorithm>

void DestroyOffScreen::Update() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const glm::vec3 at = camera->WorldToViewportPoint(transform().position());
    if (at.y > kTopLimit || at.x > kRightLimit || at.x < kLeftLimit || OutOfReach(*camera)) Destroy(gameObject());
}

bool DestroyOffScreen::OutOfReach(const Camera& camera) const {
    float top = transform().position().y;
    if (const auto* renderer = gameObject().GetComponent<SpriteRenderer>(); renderer && renderer->sprite)
        top = renderer->bounds().max().y;
    const float cameraY = camera.transform().position().y;
    // Scenery that never leaves by the top keeps the next wall from coming: it goes once it lies
    // wholly under the view and the view will not come down to it again in this dive, either
    // because the camera never follows the hook below the end of the line, or because no dive
    // runs and the view only rises.
    const float deepestViewBottom =
        std::min(cameraY, Assets::Scripts::Core::CurrentGameState::maxLineLength) - camera.orthographicSize;
    const float viewBottom = cameraY - camera.orthographicSize;
    return top < deepestViewBottom || (!StateNameController::gameStarted && top < viewBottom);
}
