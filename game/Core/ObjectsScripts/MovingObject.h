#pragma once
#include "Core/ObjectsScripts/BasicObject.h"
#include "Core/ObjectsScripts/RarityType.h"
#include "engine/scene/Ref.h"
#include "engine/physics/RigidBody.h"

// What creatures, treasures and traps have in common: they swim along their facing at a set
// speed until something stops them for good.
class MovingObject : public BasicObject {
public:
    // Taken on the first frame.
    Ref<RigidBody> rb2D;
    // Template settings.
    RarityType rarityType = RarityType::Common;
    float speed = 1.0f;
    bool isMoving = true;

    void Start() override;
    void Update() override;
    // For good: physics no longer moves it either.
    void StopMovement();
};
