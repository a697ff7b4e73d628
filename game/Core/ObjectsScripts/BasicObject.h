#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "Utilities/IObjectObserver.h"

// What every spawned creature, treasure and trap shares: it tells its spawner when it leaves the
// view or is caught, and an object that leaves the view goes unless it hangs on the hook.
class BasicObject : public Behaviour {
public:
    // The spawner that made it; empty for an object placed in the scene, or once the spawner is gone.
    Ref<IObjectObserver> observer;

    void Start() override;
    void Update() override;
    // Also run every frame while the object is at |x| >= 5, so a hooked creature out there is
    // reported again each frame.
    void OnLeftView() override;

    void OnObjectCaugth();
    void RegisterObserver(IObjectObserver* newObserver);

    // Beyond this world x on either side an object counts as gone.
    static constexpr float kEdgeX = 5.0f;
};
