/*
 * Places coral walls below the hook from a repeating call that Start schedules. Each attempt first
 * checks for a standing wall, then for the hook and camera, the depth and the templates, and gives
 * up at the first that fails. The picked template's name then decides which edge or edges get a
 * copy.
 */
#include "Core/ObjectsScripts/InGame/CoralSpawner.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, so each character passes through unsigned
    // char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void CoralSpawner::Start() {
    mainCamera = Camera::main();
    CallRepeating("SpawnCoral", kFirstSpawnDelay, spawnInterval, [self = Ref<CoralSpawner>(this)] {
        if (self) self->SpawnCoral();
    });
}

void CoralSpawner::SpawnCoral() {
    // Walls are found by tag in the scene, so a wall that still exists anywhere blocks the next
    // one.
    if (Scenes::FindWithTag(kWallTag)) return;
    if (!hookTransform || !mainCamera) {
        Log::Error("\"" + name() + "\" has no hook or no camera: no coral wall is spawned");
        return;
    }
    const glm::vec3 hook = hookTransform->transform().position();
    if (hook.y > kHighestHookY) return;
    if (coralPrefabs.empty()) {
        Log::Error("\"" + name() + "\" has no coral templates");
        return;
    }
    const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(coralPrefabs.size())));
    const std::string kind = Lower(coralPrefabs[index].name);

    // With the default offset and the hook at y = -10, the wall is placed at -10 - 10 - 6 = -26.
    const float y = hook.y - verticalOffset - kExtraDepth;
    const float nearClip = mainCamera->nearClipPlane;
    const float leftX = mainCamera->ViewportToWorldPoint({0.0f, 0.0f, nearClip}).x + horizontalOffset;
    const float rightX = mainCamera->ViewportToWorldPoint({1.0f, 0.0f, nearClip}).x - horizontalOffset;

    // The tests run in order, so a name holding both "left" and "full" counts as left. A name with
    // none of the three words spawns nothing and logs nothing.
    if (kind.find("left") != std::string::npos) {
        InstantiateGameObject(coralPrefabs[index], {leftX, y, 0.0f});
    } else if (kind.find("right") != std::string::npos) {
        InstantiateGameObject(coralPrefabs[index], {rightX, y, 0.0f});
    } else if (kind.find("full") != std::string::npos) {
        // The picked template only stands for the pair.
        if (coralPrefabs.size() < 3) {
            Log::Error("\"" + name() + "\" needs a left and a right wall at indexes 1 and 2 for \"" +
                       coralPrefabs[index].name + "\"");
            return;
        }
        InstantiateGameObject(coralPrefabs[1], {leftX, y, 0.0f});
        InstantiateGameObject(coralPrefabs[2], {rightX, y, 0.0f});
    }
}

GameObject& CoralSpawner::InstantiateGameObject(const CoralPrefab& prefab, const glm::vec3& position) {
    GameObject& wall = Instantiate(prefab.build, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    wall.SetName(prefab.name);
    return wall;
}
