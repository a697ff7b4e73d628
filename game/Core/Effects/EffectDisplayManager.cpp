// Placeholder bodies until the effects land.
#include "Core/Effects/EffectDisplayManager.h"
namespace Assets::Scripts::UI {
void EffectDisplayManager::OnEnable() {}
void EffectDisplayManager::OnDisable() {}
void EffectDisplayManager::UpdateEffectDisplay() {}
}  // namespace Assets::Scripts::UI
