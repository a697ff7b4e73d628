#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

// Scenery: a coral wall at a screen edge, or one at each, some way below the hook, so it rises
// into view as the hook sinks. One wall (or pair) at a time, and only deep enough down.
class CoralSpawner : public Behaviour {
public:
    // A template with the name its copies get: the name says where the wall goes ("left",
    // "right", or "full" for a wall at both edges).
    struct CoralPrefab {
        std::string name;
        Template build;
    };

    // Scene settings. Every template's copies carry the tag kWallTag and leave the scene on their
    // own; for "full", index 1 is a left wall and index 2 a right one.
    std::vector<CoralPrefab> coralPrefabs;
    float spawnInterval = 4.0f;
    // Depth of a new wall below the hook, before a further kExtraDepth.
    float verticalOffset = 10.0f;
    // Inset of a wall's centre from the screen edge.
    float horizontalOffset = 0.5f;
    // The hook: the handle is to its object, through which its transform is reached.
    Ref<GameObject> hookTransform;
    // Taken on the first frame.
    Ref<Camera> mainCamera;

    void Start() override;
    // One attempt; run by the repeating call of the same name.
    void SpawnCoral();
    // A copy at that world position, unturned, at the root of the scene.
    GameObject& InstantiateGameObject(const CoralPrefab& prefab, const glm::vec3& position);

    static constexpr const char* kWallTag = "CoralWall";
    // Nothing appears while the hook is above this world y.
    static constexpr float kHighestHookY = -7.0f;
    static constexpr float kExtraDepth = 6.0f;
    static constexpr float kFirstSpawnDelay = 2.0f;
};
