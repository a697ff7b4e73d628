#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Draws its object's sprite the way another renderer meets the masks: the deep water below the
// lit sea follows the sea, so reduced vision darkens every depth, not only the lit top.
class MaskInteractionFollower : public Behaviour {
public:
    Ref<SpriteRenderer> leader;

    void Update() override {
        auto* renderer = gameObject().GetComponent<SpriteRenderer>();
        if (renderer && leader) renderer->maskInteraction = leader->maskInteraction;
    }
};
