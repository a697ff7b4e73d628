#pragma once
#include "engine/scene/Instantiate.h"

// Builds the shop scene: the two upgrades, the boat and hook cards, the money, the popup for
// when it is not enough, and the way back to the main scene.
class ShopScene {
public:
    static void Build();
    // The cards the shop fills from the database: the first child is the picture, the ship
    // card's is named "Image" (the key), and the button's first label is the price or the choice.
    static Template ShipCard();
    static Template HookCard();

    // What the upgrades cost and how far they go. A new save holds a 75 m line and a hook for
    // one creature, and a dive then earns 10 to 25: the first capacity step costs 10, so the
    // tutorial's first visit to the shop buys it whatever was caught, and every step of capacity
    // pays for the next within a dive or two; the first line step costs 75, a few dives away.
    // Beyond 500 m and 1000 m the line costs 8 and 12 per metre whatever these say, where the
    // creatures are worth 55 to 80.
    static constexpr float kLineLengthFormula = 1.0f;
    static constexpr int kHookCapacityFormula = 10;
    // The final chest rests at 1500 m, so the longest line ends there.
    static constexpr float kMaxLineLength = 1500.0f;
    // The shop shows "Max!" once the line is within 75 m of its end, and the capacity from one
    // below its maximum, whether or not a step is left. These steps never stop there: 75 m plus
    // fifteen steps of 95 m lands on 1500 m, the last step before it at 1405 m; a capacity of 1
    // grows by 2 to 21 without ever being 20. So "Max!" means nothing more is for sale.
    static constexpr int kLineStep = -95;
    static constexpr int kHookCapacityStep = 2;
    static constexpr int kMaxHookCapacity = 21;
};
