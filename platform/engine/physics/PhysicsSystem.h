#pragma once
#include "engine/scene/EngineSystem.h"

#include <cstdint>
#include <set>
#include <utility>

// Step 3 of the frame: moves the bodies by their velocities, then reports the trigger contacts
// that began this frame with OnTriggerEnter on every component of both objects.
class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void Physics(float dt) override;

    // Pairs of boxes that touched at the last step (for tests and debugging).
    std::size_t ContactCount() const { return contacts_.size(); }

private:
    void MoveBodies(float dt);
    void ReportContacts();

    // Contact ids of the pairs touching at the last step, smaller id first.
    std::set<std::pair<std::uint64_t, std::uint64_t>> contacts_;
};
