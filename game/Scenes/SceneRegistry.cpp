#include "SceneRegistry.h"

#include "Scenes.h"
#include "Scenes/MainScene.h"

void SceneRegistry::RegisterAll() {
    Scenes::Register(kMainScene, "MainScene", [] { MainScene::Build(); });
}
