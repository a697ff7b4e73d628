#include "Core/ObjectsScripts/MovingObject.h"

#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"

void MovingObject::Start() {
    BasicObject::Start();
    rb2D = gameObject().GetComponent<RigidBody>();
    if (!rb2D) {
        Log::Error("\"" + name() + "\" has no RigidBody: it cannot move");
        return;
    }
    rb2D->gravityScale = 0.0f;
    rb2D->freezeRotation = true;
}

void MovingObject::Update() {
    BasicObject::Update();
    if (!isMoving || !rb2D) return;
    // Written every frame, so a push from outside lasts one frame at most in x.
    rb2D->velocity = {speed * transform().right().x, rb2D->velocity.y};
}

void MovingObject::StopMovement() {
    isMoving = false;
    if (!rb2D) return;
    rb2D->velocity = {0.0f, 0.0f};
    rb2D->isKinematic = true;
}
