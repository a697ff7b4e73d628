#pragma once
#include "engine/scene/Behaviour.h"
#include "Core/ObjectsScripts/BasicObject.h"
#include "Core/ObjectsScripts/ObjectType.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/TrapRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

// Builds the creature, treasure or trap a spawner asks for: one database row of that kind for the
// hook's depth, picked at random, on a copy of the kind's object template turned to face the
// middle of the screen.
class ObjectFactory : public Behaviour {
public:
    // Object templates, set by the scene: each builds an object that carries a Fish, a Trap or a
    // Treasure, a sprite renderer, a rigid body, an animator and an AnimationLoader.
    Template _fishObject;
    Template _trapObject;
    Template _treasureObject;

    const std::string fishBasePath = "Images/fishImages/";
    const std::string trapBasePath = "Images/trapImages/";
    const std::string treasureBasePath = "Images/treasureImages/";

    // Scene setting: its world y gives the depth.
    Ref<GameObject> _hook;

    // Taken on creation.
    Assets::Scripts::DAL::Repositories::FishRepository* _fishRepository = nullptr;
    Assets::Scripts::DAL::Repositories::TrapRepository* _trapRepository = nullptr;
    Assets::Scripts::DAL::Repositories::TreasureRepository* _treasureRepository = nullptr;

    void OnCreate() override;

    // The new object as the asked-for component type (Fish, Treasure or Trap), or null when no
    // row fits the depth, the kind is unknown, or the template is unfit (logged).
    template <typename T = BasicObject>
    T* Create(ObjectType id, glm::vec2 position, bool isInMax) {
        return dynamic_cast<T*>(CreateOfKind(id, position, isInMax));
    }
    BasicObject* CreateFish(glm::vec2 position, bool isInMax);
    BasicObject* CreateTreasure(glm::vec2 position, bool isInMax);
    BasicObject* CreateTrap(glm::vec2 position, bool isInMax);

    // Fits the box to the sprite: the whole sprite above 90 pixels per unit, else a band of a fifth
    // of its height over `percentage` of its width from its left edge.
    void AdjustCollider(BasicObject& objectToAdjust, float percentage);

private:
    BasicObject* CreateOfKind(ObjectType id, glm::vec2 position, bool isInMax);
    // The hook's depth in whole metres; negative when there is no hook.
    int HookDepth() const;
    // The template's copy at the place and facing, or null (logged, nothing left behind) when the
    // template is missing or builds no T.
    template <typename T>
    T* Copy(const Template& prefab, const char* templateName, glm::vec2 position, bool isInMax);
    // The row's clip on the copy's loader; no speed keeps the template's.
    static void SetClip(BasicObject& copy, const std::string& address, std::optional<float> speed);
    template <typename R>
    static R& Repository(R*& taken);
    template <typename Row>
    static const Row& PickRow(const std::vector<Row>& rows);
    static void MaskWhileVisionIsReduced(BasicObject& copy);
};
