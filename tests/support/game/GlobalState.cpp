/*
 * Returns process-wide state to its starting values: ResetPlatform first, then the game's static
 * state, then DatabaseManager's test hooks, busy timeout and own statics.
 */
#include "Core/CurrentGameState.h"
#include "DAL/DatabaseManager.h"
#include "StateNameController.h"
#include "support/GlobalState.h"

void GlobalState::Reset() {
    ResetPlatform();
    StateNameController::ResetToProgramStart();
    Assets::Scripts::Core::CurrentGameState::ResetToProgramStart();
    DatabaseManager::afterRebuildStatementForTests = nullptr;
    DatabaseManager::afterStatementForTests = nullptr;
    DatabaseManager::busyTimeoutMs = DatabaseManager::kBusyTimeoutMs;
    DatabaseManager::ResetStaticStateForTests();
}
