#include "GeneralScripts/TextEffectManager.h"

#include "engine/base/Time.h"

#include <cmath>

void TextEffectManager::Update() {
    Text* text = textComponent.Get();
    if (!text) return;
    // From the label's own layout every frame, so the wave never builds up.
    text->ForceMeshUpdate();
    auto& vertices = text->mesh().vertices;
    const float t = Time::time;
    for (const auto& character : text->characters()) {
        if (!character.isVisible) continue;
        for (int corner = 0; corner < 4; ++corner) {
            glm::vec3& vertex = vertices[static_cast<std::size_t>(character.vertexIndex + corner)];
            vertex.y += 10.0f * std::sin(2.0f * t + 0.01f * vertex.x);
        }
    }
    // The label draws its moved vertices as they are until it is laid out again.
}
