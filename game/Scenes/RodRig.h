#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <string>

// On the boat: puts the rod in the angler's hands on whichever boat picture is shown, and its tip
// (where the line starts) at the far end, so line and rod follow a change of boat.
class RodRig : public Behaviour {
public:
    Ref<GameObject> rod;
    Ref<GameObject> tip;
    // From the hands to the tip, in the boat's own units.
    glm::vec2 reach{1.0f, 3.5f};

    void Update() override;
    // Lays the rod out for the picture the boat shows now.
    void Place();

    // Where the angler holds the rod on a boat picture, in the picture's metres from its centre.
    static glm::vec2 HandsOn(const std::string& pictureName);

private:
    const Sprite* placedFor_ = nullptr;
};
