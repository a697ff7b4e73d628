#include "SceneRegistry.h"

#include "Scenes.h"

void SceneRegistry::RegisterAll() {
    Scenes::Register(kMainScene, "MainScene", [] {});
}
