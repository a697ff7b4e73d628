#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineSystem.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

class BoxCollider;
class Component;
class GameObject;
class RigidBody;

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
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    // A box taking part in this step; its pointers live only until the step ends.
    struct Box {
        std::size_t entry;  // into colliders_
        BoxCollider* collider;
        GameObject* object;
        std::array<glm::vec2, 4> corners;
        glm::vec2 min, max;
        int layer;
        bool trigger;
    };

    // A box's bounds as the sweep reads them, kept together so the sweep walks memory in order.
    struct SweepEntry {
        float low, high;              // on the sweep axis
        float acrossLow, acrossHigh;  // on the other axis
        std::uint32_t box;            // into boxes_
        int layer;
        bool trigger;
    };

    struct NewContact {
        std::size_t first, second;  // into boxes_, which keeps creation order
    };

    void MoveBodies(float dt);
    void ReportContacts();
    void GatherBoxes();
    void SortSweep(int axis);
    void Sweep();
    void Deliver(GameObject& object, BoxCollider& other);

    // The registries in creation order, re-sorted only when someone joins or leaves.
    std::vector<ComponentRegistry<RigidBody>::Entry> bodies_;
    std::vector<ComponentRegistry<BoxCollider>::Entry> colliders_;
    std::uint64_t bodiesVersion_ = ~std::uint64_t{0};
    std::uint64_t collidersVersion_ = ~std::uint64_t{0};

    // Scratch reused every step, so a steady step allocates nothing.
    std::vector<Box> boxes_;
    // Last step's order is kept: boxes move little between steps, so re-sorting it is cheap.
    std::vector<SweepEntry> sweep_;
    std::vector<std::size_t> sweptEntries_;  // colliders_ entries of the boxes sweep_ was built on
    int sweptAxis_ = -1;
    std::vector<NewContact> began_;
    std::vector<std::shared_ptr<Component>> receivers_;

    // Contact ids of the pairs touching at the last step, smaller id first, sorted; the next
    // step fills touching_ and the two swap.
    std::vector<PairKey> contacts_;
    std::vector<PairKey> touching_;
};
