// Placeholder body until the effects land.
#include "GeneralScripts/TextEffectManager.h"
void TextEffectManager::Update() {}
