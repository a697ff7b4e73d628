#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace Assets::Scripts::UI {

// One icon per running trap effect of the dive, in a column at the top left of the screen,
// rebuilt whenever the dive's active effects change.
class EffectDisplayManager : public Behaviour {
public:
    // Scene settings.
    Template effectPanelPrefab;
    // The parent of the icons (a handle to its object: transforms live in it).
    Ref<GameObject> effectsContainer;
    std::string effectsBasePath = "Images/effectsImages/";

    // The icons shown, in column order; this component made them and destroys them.
    std::vector<Ref<GameObject>> activeEffectPanels;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateEffectDisplay();
};

}  // namespace Assets::Scripts::UI
