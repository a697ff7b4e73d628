#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Assets::Scripts::UI {

// One icon per running trap effect of the dive, in a column at the top left of the screen,
// rebuilt whenever the dive's active effects change.
class EffectDisplayManager : public Behaviour {
public:
    // Scene settings.
    Template effectPanelPrefab;
    // The icons' parent: a transform is reached through its object, so the handle is to the object.
    Ref<GameObject> effectsContainer;
    std::string effectsBasePath = "Images/effectsImages/";

    // The icons shown, in column order; this component made them and destroys them.
    std::vector<Ref<GameObject>> activeEffectPanels;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateEffectDisplay();

private:
    // The registration with the dive's effects-changed event while enabled; 0 when none.
    Event<>::ListenerId effectsChangedListener_ = 0;
};

}  // namespace Assets::Scripts::UI
