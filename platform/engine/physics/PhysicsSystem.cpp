#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/ExceptionBoundary.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {
struct Box {
    std::shared_ptr<BoxCollider> collider;
    std::array<glm::vec2, 4> corners;
    glm::vec2 min, max;
    std::size_t order;  // creation order, so contacts are reported in a stable order
};

struct NewContact {
    std::size_t first, second;  // indices into the boxes, by creation order
};

bool Takes(const Component& c) { return !c.IsDestroyed() && c.IsActiveAndEnabled(); }

void Deliver(GameObject& object, BoxCollider& other) {
    // A copy: a contact may add or remove components.
    auto components = object.components();
    for (auto& c : components) {
        if (other.IsDestroyed()) return;
        if (!Takes(*c)) continue;
        ExceptionBoundary::Run(c.get(), "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
    }
}
}  // namespace

PhysicsSystem::PhysicsSystem() { Physics2D::ResetSettings(); }
PhysicsSystem::~PhysicsSystem() { Physics2D::ResetSettings(); }

void PhysicsSystem::Physics(float dt) {
    MoveBodies(dt);
    ReportContacts();
}

void PhysicsSystem::MoveBodies(float dt) {
    const glm::vec2 gravity = Physics2D::gravity();
    for (auto& c : World::Current().AllComponents()) {
        auto* body = dynamic_cast<RigidBody*>(c.get());
        if (!body || !Takes(*body)) continue;
        if (!body->isKinematic) body->velocity += gravity * body->gravityScale * dt;
        if (body->velocity == glm::vec2(0.0f)) continue;
        Transform& t = body->transform();
        t.SetPosition(t.position() + glm::vec3(body->velocity * dt, 0.0f));
    }
}

void PhysicsSystem::ReportContacts() {
    std::vector<Box> boxes;
    for (auto& c : World::Current().AllComponents()) {
        auto* collider = dynamic_cast<BoxCollider*>(c.get());
        if (!collider || !Takes(*collider)) continue;
        Box box{std::static_pointer_cast<BoxCollider>(c), collider->WorldCorners(), {}, {}, boxes.size()};
        box.min = box.max = box.corners[0];
        for (const auto& p : box.corners) {
            box.min = glm::min(box.min, p);
            box.max = glm::max(box.max, p);
        }
        boxes.push_back(std::move(box));
    }

    // Sort and sweep on x: only boxes whose x ranges meet are tested further.
    std::vector<std::size_t> byX(boxes.size());
    for (std::size_t i = 0; i < byX.size(); ++i) byX[i] = i;
    std::sort(byX.begin(), byX.end(), [&](std::size_t a, std::size_t b) { return boxes[a].min.x < boxes[b].min.x; });

    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
    std::vector<NewContact> began;
    std::vector<std::size_t> open;
    for (std::size_t i : byX) {
        const Box& box = boxes[i];
        std::erase_if(open, [&](std::size_t j) { return boxes[j].max.x < box.min.x; });
        for (std::size_t j : open) {
            const Box& other = boxes[j];
            if (other.max.y < box.min.y || box.max.y < other.min.y) continue;
            BoxCollider& a = *box.collider;
            BoxCollider& b = *other.collider;
            if (!a.isTrigger && !b.isTrigger) continue;
            if (&a.gameObject() == &b.gameObject()) continue;
            if (Physics2D::GetIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer())) continue;
            if (!BoxCollider::CornersOverlap(box.corners, other.corners)) continue;
            const std::uint64_t idA = a.contactId(), idB = b.contactId();
            const std::pair<std::uint64_t, std::uint64_t> key{std::min(idA, idB), std::max(idA, idB)};
            touching.insert(key);
            if (!contacts_.contains(key)) began.push_back({std::min(i, j), std::max(i, j)});
        }
        open.push_back(i);
    }
    contacts_ = std::move(touching);

    std::sort(began.begin(), began.end(), [](const NewContact& x, const NewContact& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    for (const NewContact& contact : began) {
        BoxCollider& a = *boxes[contact.first].collider;
        BoxCollider& b = *boxes[contact.second].collider;
        if (a.IsDestroyed() || b.IsDestroyed()) continue;
        Deliver(a.gameObject(), b);
        if (a.IsDestroyed()) continue;
        Deliver(b.gameObject(), a);
    }
}
