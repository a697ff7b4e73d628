#include "Core/Effects/EffectDisplayManager.h"

#include "Core/CurrentGameState.h"
#include "Utilities/SpriteMethods.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::UI {

using Assets::Scripts::Core::CurrentGameState;
using Assets::Scripts::Utilities::SpriteMethods;

void EffectDisplayManager::OnEnable() {
    effectsChangedListener_ = CurrentGameState::OnEffectsChanged.AddListener([self = Ref<EffectDisplayManager>(this)] {
        if (self) self->UpdateEffectDisplay();
    });
    UpdateEffectDisplay();
}

void EffectDisplayManager::OnDisable() {
    // The icons stay as they are until the next rebuild.
    CurrentGameState::OnEffectsChanged.RemoveListener(effectsChangedListener_);
    effectsChangedListener_ = 0;
}

void EffectDisplayManager::UpdateEffectDisplay() {
    for (auto& panel : activeEffectPanels)
        if (panel) Destroy(*panel);
    activeEffectPanels.clear();

    // Without a camera there is no screen corner to place them by.
    const Camera* camera = Camera::main();
    if (!camera) return;
    const glm::vec3 corner = camera->ScreenToWorldPoint({0.0f, static_cast<float>(Screen::height()), 0.0f});

    const auto& effects = CurrentGameState::activeEffectsType;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        GameObject& panel =
            Instantiate(effectPanelPrefab, effectsContainer ? &effectsContainer->transform() : nullptr);
        panel.transform().SetPosition({corner.x + 0.5f, corner.y - static_cast<float>(i) - 0.5f, 0.0f});
        // The template may come inactive; its renderer still takes the icon.
        if (auto* renderer = panel.GetComponentInChildren<SpriteRenderer>(true))
            renderer->sprite = SpriteMethods::LoadSprite(effectsBasePath + effects[i]->Image);
        panel.SetActive(true);
        activeEffectPanels.emplace_back(&panel);
    }
}

}  // namespace Assets::Scripts::UI
