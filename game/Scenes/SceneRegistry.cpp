#include "SceneRegistry.h"

#include "engine/scene/Scenes.h"
#include "Scenes/MainScene.h"

void SceneRegistry::RegisterAll() {
    Scenes::Register(kMainScene, "MainScene", [] { MainScene::Build(); });
}
