/*
 * Moves the rigid bodies, then finds which boxes touch and calls OnTriggerEnter for pairs that did
 * not touch at the last step. Boxes are gathered with their world corners, sorted along one axis
 * and swept, so that only near neighbours get the exact test. The sorted pairs in contacts_ carry
 * over from step to step and tell new contacts from lasting ones. Handlers run only after the
 * sweep is finished, since they may change the scene.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ExceptionBoundary.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace {
bool Takes(const Component& c) { return !c.IsDestroyed() && c.IsActiveAndEnabled(); }

// Copies the registry in creation order when its membership changed since the last copy.
template <typename T, typename Order>
void Refresh(std::vector<typename ComponentRegistry<T>::Entry>& out, std::uint64_t& version, Order order) {
    const auto& live = ComponentRegistry<T>::Live();
    // The version spares the copy and the sort in steps where nothing joined or left.
    if (version == ComponentRegistry<T>::Version()) return;
    version = ComponentRegistry<T>::Version();
    out.assign(live.begin(), live.end());
    std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return order(*a.component) < order(*b.component); });
}
}  // namespace

PhysicsSystem::PhysicsSystem() { Physics2D::ResetSettings(); }
PhysicsSystem::~PhysicsSystem() { Physics2D::ResetSettings(); }

// Bodies move first, so contacts are judged at this step's positions.
void PhysicsSystem::Physics(float dt) {
    MoveBodies(dt);
    ReportContacts();
}

void PhysicsSystem::MoveBodies(float dt) {
    Refresh<RigidBody>(bodies_, bodiesVersion_, [](const RigidBody& b) { return b.creationOrder(); });
    const glm::vec2 gravity = Physics2D::gravity();
    for (const auto& entry : bodies_) {
        RigidBody& body = *entry.component;
        if (!Takes(body)) continue;
        // Velocity changes before position: from rest with gravity -9.81, scale 1 and dt 0.02 it
        // becomes -0.1962, and the body drops 0.003924 in this same step.
        if (!body.isKinematic) body.velocity += gravity * body.gravityScale * dt;
        // A body at rest leaves its transform untouched.
        if (body.velocity == glm::vec2(0.0f)) continue;
        Transform& t = body.transform();
        t.SetPosition(t.position() + glm::vec3(body.velocity * dt, 0.0f));
    }
}

void PhysicsSystem::ReportContacts() {
    Refresh<BoxCollider>(colliders_, collidersVersion_, [](const BoxCollider& b) { return b.contactId(); });
    GatherBoxes();
    Sweep();
    // Sorted for the binary search of the next sweep. A pair that has parted is not in the new
    // list, so it counts as new when it touches again.
    std::sort(touching_.begin(), touching_.end());
    contacts_.swap(touching_);

    // Box indices follow collider creation order, so handlers run in that order whichever axis was
    // swept.
    std::sort(began_.begin(), began_.end(), [](const NewContact& x, const NewContact& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    for (const NewContact& contact : began_) {
        // Owned for the call: a handler may do anything to the scene.
        auto a = colliders_[boxes_[contact.first].entry].handle.lock();
        auto b = colliders_[boxes_[contact.second].entry].handle.lock();
        // An earlier handler may have destroyed either box; its remaining contacts are then
        // dropped.
        if (!a || !b || a->IsDestroyed() || b->IsDestroyed()) continue;
        Deliver(a->gameObject(), *b);
        if (a->IsDestroyed()) continue;
        Deliver(b->gameObject(), *a);
    }
    // Boxes hold raw pointers that a handler may have made stale, so none are kept past the step.
    boxes_.clear();
}

void PhysicsSystem::GatherBoxes() {
    boxes_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        BoxCollider& collider = *colliders_[i].component;
        if (!Takes(collider)) continue;
        GameObject& object = collider.gameObject();
        Box box{i, &collider, &object, collider.WorldCorners(), {}, {}, object.layer(), collider.isTrigger};
        // Starts from a real corner and grows over all four, which also bounds a rotated or
        // mirrored box.
        box.min = box.max = box.corners[0];
        for (const auto& p : box.corners) {
            box.min = glm::min(box.min, p);
            box.max = glm::max(box.max, p);
        }
        boxes_.push_back(box);
    }
}

void PhysicsSystem::Sweep() {
    touching_.clear();
    began_.clear();
    if (boxes_.empty()) return;

    // Sweep along the axis the boxes spread over most, so the open ranges stay short however
    // the world is shaped (the dive is tall and narrow).
    glm::vec2 low = boxes_[0].min, high = boxes_[0].max;
    for (const Box& box : boxes_) {
        low = glm::min(low, box.min);
        high = glm::max(high, box.max);
    }
    const int axis = high.y - low.y > high.x - low.x ? 1 : 0;
    SortSweep(axis);

    for (std::size_t k = 0; k < sweep_.size(); ++k) {
        const SweepEntry& first = sweep_[k];
        // Entries are sorted by low, so the first one that starts past first.high ends the search:
        // no later one can reach back. Equal values stay in, as touching edges count.
        for (std::size_t m = k + 1; m < sweep_.size() && sweep_[m].low <= first.high; ++m) {
            const SweepEntry& second = sweep_[m];
            // The cheap rejections come first; the exact corner test runs only for pairs that pass
            // them all.
            if (second.acrossHigh < first.acrossLow || first.acrossHigh < second.acrossLow) continue;
            if (!first.trigger && !second.trigger) continue;
            const std::size_t i = first.box, j = second.box;
            const Box& box = boxes_[i];
            const Box& other = boxes_[j];
            if (box.object == other.object) continue;
            if (Physics2D::GetIgnoreLayerCollision(first.layer, second.layer)) continue;
            if (!BoxCollider::CornersOverlap(box.corners, other.corners)) continue;
            const std::uint64_t idA = box.collider->contactId(), idB = other.collider->contactId();
            // The smaller id goes first, so a pair has the same key whichever box the sweep meets
            // first: ids 7 and 3 give (3, 7).
            const PairKey key{std::min(idA, idB), std::max(idA, idB)};
            touching_.push_back(key);
            // contacts_ still holds the previous step's pairs here; ReportContacts swaps in the
            // new ones after the sweep.
            if (!std::binary_search(contacts_.begin(), contacts_.end(), key))
                began_.push_back({std::min(i, j), std::max(i, j)});
        }
    }
}

void PhysicsSystem::SortSweep(int axis) {
    const int across = 1 - axis;
    const auto fill = [&](SweepEntry& e) {
        const Box& box = boxes_[e.box];
        e = {box.min[axis], box.max[axis], box.min[across], box.max[across], e.box, box.layer, box.trigger};
    };
    // With the same boxes on the same axis, last step's order is a good start and the box indices
    // in sweep_ still hold. The bounds are read afresh in either case.
    const bool sameBoxes = axis == sweptAxis_ && sweptEntries_.size() == boxes_.size() &&
                           std::equal(boxes_.begin(), boxes_.end(), sweptEntries_.begin(),
                                      [](const Box& box, std::size_t entry) { return box.entry == entry; });
    const auto byLow = [](const SweepEntry& x, const SweepEntry& y) { return x.low < y.low; };
    if (sameBoxes) {
        for (SweepEntry& e : sweep_) fill(e);
        // Insertion sort is linear on an order that barely changed; a big upheaval sorts afresh.
        std::size_t budget = 4 * sweep_.size() + 64;
        // The budget counts single shifts: 100 boxes allow 464 before the full sort takes over.
        for (std::size_t k = 1; k < sweep_.size() && budget > 0; ++k) {
            const SweepEntry e = sweep_[k];
            std::size_t m = k;
            for (; m > 0 && byLow(e, sweep_[m - 1]) && budget > 0; --m, --budget) sweep_[m] = sweep_[m - 1];
            // Also runs when the budget ends in mid-shift, so the entry lifted out is put back and
            // none is lost.
            sweep_[m] = e;
        }
        if (budget == 0) std::sort(sweep_.begin(), sweep_.end(), byLow);
        return;
    }
    sweep_.resize(boxes_.size());
    sweptEntries_.resize(boxes_.size());
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        sweep_[i].box = static_cast<std::uint32_t>(i);
        fill(sweep_[i]);
        // Remembers which boxes this order was built for, to compare at the next step.
        sweptEntries_[i] = boxes_[i].entry;
    }
    sweptAxis_ = axis;
    std::sort(sweep_.begin(), sweep_.end(), byLow);
}

// Offers the contact to every component of the object that is active at its turn, so one handler
// can switch off a later one.
void PhysicsSystem::Deliver(GameObject& object, BoxCollider& other) {
    // A copy: a contact may add or remove components.
    receivers_.assign(object.components().begin(), object.components().end());
    for (auto& c : receivers_) {
        // Tested before each call, since the previous handler may have destroyed the other box.
        if (other.IsDestroyed()) break;
        if (!Takes(*c)) continue;
        ExceptionBoundary::Run(c.get(), "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
    }
    receivers_.clear();
}
