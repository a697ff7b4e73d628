/*
 * Turns a database row into a configured scene object. The three Create methods follow the same
 * path: read the hook's depth, fetch the rows for it, pick one, copy the template, then apply the
 * row's sprite and clip and the vision mask. Each step that can fail returns null before a copy is
 * made, or Copy removes the unfit one, so callers must expect null.
 */
#include "Core/ObjectsScripts/ObjectFactory.h"

#include "engine/physics/BoxCollider.h"
#include "Core/ObjectsScripts/AnimationLoader.h"
#include "Core/ObjectsScripts/Fish.h"
#include "Core/ObjectsScripts/Trap.h"
#include "Core/ObjectsScripts/Treasure.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "StateNameController.h"
#include "engine/scene/Transform.h"
#include "engine/base/TypeName.h"
#include "Utilities/SpriteMethods.h"

#include <cmath>
#include <typeinfo>

using Assets::Scripts::DAL::Repositories::FishRepository;
using Assets::Scripts::DAL::Repositories::TrapRepository;
using Assets::Scripts::DAL::Repositories::TreasureRepository;
using Assets::Scripts::Utilities::SpriteMethods;

void ObjectFactory::OnCreate() {
    _fishRepository = &FishRepository::Instance();
    _trapRepository = &TrapRepository::Instance();
    _treasureRepository = &TreasureRepository::Instance();
}

BasicObject* ObjectFactory::CreateOfKind(ObjectType id, glm::vec2 position, bool isInMax) {
    switch (id) {
        case ObjectType::Trap: return CreateTrap(position, isInMax);
        case ObjectType::Treasure: return CreateTreasure(position, isInMax);
        case ObjectType::Fish: return CreateFish(position, isInMax);
    }
    // Reached only by a value outside the three kinds.
    return nullptr;
}

template <typename R>
R& ObjectFactory::Repository(R*& taken) {
    // Taken on creation; should that have failed, asking again fails loudly instead of reading null.
    if (!taken) taken = &R::Instance();
    return *taken;
}

// Every row equally likely, from the shared generator.
template <typename Row>
const Row& ObjectFactory::PickRow(const std::vector<Row>& rows) {
    // The list must not be empty, as there would be no valid index; callers check that first. The
    // result refers into the list, so the list must outlive it.
    return rows[static_cast<std::size_t>(Random::Range(0, static_cast<int>(rows.size())))];
}

int ObjectFactory::HookDepth() const {
    if (!_hook) {
        Log::Error("\"" + name() + "\" has no hook to take the depth from: nothing is built");
        return -1;
    }
    // The sign is dropped before rounding down, so y = -12.7 gives 12. A real depth is therefore
    // never negative, which leaves -1 free to mean that there is no hook.
    return static_cast<int>(std::floor(std::abs(_hook->transform().position().y)));
}

template <typename T>
T* ObjectFactory::Copy(const Template& prefab, const char* templateName, glm::vec2 position, bool isInMax) {
    if (!prefab) {
        Log::Error("\"" + name() + "\" has no " + templateName + " template: nothing is built");
        return nullptr;
    }
    // A copy at the right edge is turned half round from the factory's own yaw, while one at the
    // left edge gets no turn at all. MovingObject moves along the object's right axis, so this
    // turn also sets the swimming direction.
    const glm::vec3 facing = isInMax ? glm::vec3(0.0f, transform().eulerAngles().y + 180.0f, 0.0f) : glm::vec3(0.0f);
    GameObject& copy = Instantiate(prefab, glm::vec3(position, 0.0f), Transform::FromEuler(facing));
    T* made = copy.GetComponent<T>();
    if (!made) {
        Log::Error(std::string("The ") + templateName + " template builds no " + DemangledTypeName(typeid(T)) +
                   ": nothing is built");
        // The copy already exists in the scene by now, so it has to be removed; the null result
        // then tells the caller to stop.
        Destroy(copy);
    }
    return made;
}

void ObjectFactory::SetClip(BasicObject& copy, const std::string& address, std::optional<float> speed) {
    auto* loader = copy.gameObject().GetComponent<AnimationLoader>();
    if (!loader) {
        Log::Error("\"" + copy.name() + "\" has no AnimationLoader: it keeps its template's animation");
        return;
    }
    // Only stores the settings; no load is started here, so this has to happen before the loader
    // uses the address.
    loader->animationClipAddress = address;
    // Fish pass a speed from their row; treasures and traps pass none.
    if (speed) loader->animationClipSpeed = *speed;
}

void ObjectFactory::MaskWhileVisionIsReduced(BasicObject& copy) {
    // The flag is read once, when the object is built; changing it later does not alter this
    // object's mask setting here.
    if (!StateNameController::isVisionReduced) return;
    if (auto* renderer = copy.gameObject().GetComponent<SpriteRenderer>())
        renderer->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
}

BasicObject* ObjectFactory::CreateFish(glm::vec2 position, bool isInMax) {
    const int depth = HookDepth();
    if (depth < 0) return nullptr;
    // Held in a local because the row picked below is a reference into this list.
    auto rows = Repository(_fishRepository).GetFishByDepth(static_cast<float>(depth));
    if (rows.empty()) return nullptr;
    const auto& row = PickRow(rows);

    Fish* fish = Copy<Fish>(_fishObject, "creature", position, isInMax);
    if (!fish) return nullptr;
    // The object shares the row's record instead of copying its fields.
    fish->fishInformation = row;
    SpriteMethods::ApplySpriteToBasicObject(*fish, SpriteMethods::LoadSprite(fishBasePath + row->Image));
    SetClip(*fish, row->Animation, row->AnimationSpeed);
    // Must come after the sprite is applied, because the box is measured from it. The 0.3 narrows
    // the box to 30% of the width, unless the sprite's density selects the full size.
    AdjustCollider(*fish, 0.3f);
    MaskWhileVisionIsReduced(*fish);
    return fish;
}

BasicObject* ObjectFactory::CreateTreasure(glm::vec2 position, bool isInMax) {
    const int depth = HookDepth();
    if (depth < 0) return nullptr;
    auto rows = Repository(_treasureRepository).GetTreasureByDepth(static_cast<float>(depth));
    if (rows.empty()) return nullptr;
    const auto& row = PickRow(rows);

    Treasure* treasure = Copy<Treasure>(_treasureObject, "treasure", position, isInMax);
    if (!treasure) return nullptr;
    treasure->treasureInformation = row;
    SpriteMethods::ApplySpriteToBasicObject(*treasure, SpriteMethods::LoadSprite(treasureBasePath + row->Image));
    SetClip(*treasure, row->Animation, std::nullopt);
    // At 1.0 the box keeps the full width either way; a sprite of 90 pixels per unit or less still
    // gets only a fifth of the height.
    AdjustCollider(*treasure, 1.0f);
    MaskWhileVisionIsReduced(*treasure);
    return treasure;
}

BasicObject* ObjectFactory::CreateTrap(glm::vec2 position, bool isInMax) {
    const int depth = HookDepth();
    if (depth < 0) return nullptr;
    auto rows = Repository(_trapRepository).GetTrapsByDepth(static_cast<float>(depth));
    if (rows.empty()) return nullptr;
    const auto& row = PickRow(rows);

    Trap* trap = Copy<Trap>(_trapObject, "trap", position, isInMax);
    if (!trap) return nullptr;
    trap->trapInformation = row;
    SpriteMethods::ApplySpriteToBasicObject(*trap, SpriteMethods::LoadSprite(trapBasePath + row->Image));
    SetClip(*trap, row->Animation, std::nullopt);
    // A trap's box stays as its template made it.
    MaskWhileVisionIsReduced(*trap);
    return trap;
}

void ObjectFactory::AdjustCollider(BasicObject& objectToAdjust, float percentage) {
    GameObject& object = objectToAdjust.gameObject();
    auto* renderer = object.GetComponent<SpriteRenderer>();
    if (!renderer) {
        Log::Error("\"" + object.name() + "\" has no SpriteRenderer: its collider is left as it is");
        return;
    }
    auto* collider = object.GetComponent<BoxCollider>();
    // Without a sprite there is nothing to measure, so an existing box stays unchanged and no new
    // one is added.
    if (!renderer->sprite) return;
    const glm::vec3 extent = renderer->sprite->bounds().size;
    const float w = extent.x, h = extent.y;
    if (!collider) collider = &object.AddComponent<BoxCollider>();
    const float ppu = renderer->sprite->pixelsPerUnit();
    const glm::vec2 size = ppu > 90.0f ? glm::vec2(w, h) : glm::vec2(w * percentage, h * 0.2f);
    collider->size = size;
    // Shifts the box so that its left side meets the sprite's, taking the sprite as centred on its
    // origin. For w = 2 and a box 0.6 wide, the offset is 0.3 - 1 = -0.7, so it spans -1.0 to
    // -0.4. A full-width box gets 0.
    collider->offset = {size.x / 2.0f - w / 2.0f, 0.0f};
}
