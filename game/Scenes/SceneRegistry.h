#pragma once

// Registers every scene of the game by build index; the first one is where the game starts.
class SceneRegistry {
public:
    static constexpr int kMainScene = 0;
    static void RegisterAll();
};
