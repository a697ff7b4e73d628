/*
 * Runs the behaviour that spawned objects share: a per-frame test of the distance from x = 0, and
 * notices to a single observer, which may be empty.
 */
#include "Core/ObjectsScripts/BasicObject.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/physics/Physics2D.h"

#include <cmath>

void BasicObject::Start() {
    // Spawned objects never touch one another; only the hook (on another layer) touches them.
    if (gameObject().GetComponent<BoxCollider>()) {
        const int layer = gameObject().layer();
        Physics2D::IgnoreLayerCollision(layer, layer, true);
    }
}

void BasicObject::Update() {
    if (std::abs(transform().position().x) >= kEdgeX) OnLeftView();
}

void BasicObject::OnLeftView() {
    if (IObjectObserver* watcher = observer.Get()) watcher->OnObjectInvisible(*this);
    // The observer is told first, before the object's removal is requested; an object tagged as
    // caught is left in place.
    if (!CompareTag("CaughtFish")) Destroy(gameObject());
}

void BasicObject::OnObjectCaugth() {
    if (IObjectObserver* watcher = observer.Get()) watcher->OnObjectCaught(*this);
}

void BasicObject::RegisterObserver(IObjectObserver* newObserver) { observer = Ref<IObjectObserver>(newObserver); }
