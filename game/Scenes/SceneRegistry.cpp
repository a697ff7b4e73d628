/*
 * Ties each build index to a scene name and to a callable that runs that scene's Build.
 */
#include "SceneRegistry.h"

#include "Scenes/BookScene.h"
#include "Scenes/MainScene.h"
#include "Scenes/ShopScene.h"
#include "engine/scene/Scenes.h"

void SceneRegistry::RegisterAll() {
    Scenes::Register(kMainScene, "MainScene", [] { MainScene::Build(); });
    Scenes::Register(kShopScene, "ShopScene", [] { ShopScene::Build(); });
    Scenes::Register(kBookScene, "BookScene", [] { BookScene::Build(); });
}
