#include "Scenes/ShopScene.h"

#include "Scenes/MenuSceneFrame.h"

void ShopScene::Build() { MenuSceneFrame::Build("ShopTitle"); }
