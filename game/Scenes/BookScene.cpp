#include "Scenes/BookScene.h"

#include "Scenes/MenuSceneFrame.h"

void BookScene::Build() { MenuSceneFrame::Build("BookTitle"); }
