#pragma once

// Registers every scene of the game by build index; the first one is where the game starts.
// The shop and the book are scenes of their own: they read the save on their first frame, and
// going back loads the main scene afresh, whose menu and hook controller then read what was
// bought on theirs, so a purchase applies to the next dive and the book shows every finished dive.
class SceneRegistry {
public:
    static constexpr int kMainScene = 0;
    static constexpr int kShopScene = 1;
    static constexpr int kBookScene = 2;
    static void RegisterAll();
};
