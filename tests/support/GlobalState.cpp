#include "engine/physics/Physics2D.h"
#include "support/GlobalState.h"
#include "support/TestDataFolder.h"

void GlobalState::ResetPlatform() {
    Physics2D::ResetSettings();
    // A test may have pointed the save folder elsewhere.
    TestDataFolder::Use();
}
