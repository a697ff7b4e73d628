#pragma once

// What outlives a test in a test program: process-wide flags and values, the database manager's
// statics and test hooks, the shared physics settings, the save folder's variable. TestMain puts
// it back before and after every test, so no fixture resets it by hand and no test sees what an
// earlier one left. Each test program links one definition, for what it holds: the platform's
// (support/platform/) or the game's (support/game/); the platform's part is support/GlobalState.cpp.
class GlobalState {
public:
    static void Reset();
    // The platform's part, which the game's includes.
    static void ResetPlatform();
};
