#pragma once
#include <glm/glm.hpp>

class GameObject;

// Builds the main scene: the sky and the sea, the boat, the hook on its line, the camera that
// carries the spawn points down, and the factory and spawners that fill the sea by depth.
class MainScene {
public:
    static void Build();

    // Tuning for a phone-sized portrait screen (720 x 1280 logical pixels).
    // Half the view's height in metres. The view is then 7.9 m wide: objects are dropped when
    // their centre reaches |x| = 5, and a creature up to 2 m long (nearly all of them) is out of
    // sight by then, so nothing vanishes on screen; a narrower view would hide the newcomers
    // until the sinking hook has left them behind.
    static constexpr float kCameraSize = 7.0f;
    // Spawn points sit just inside the drop line, where a creature up to 2 m long starts unseen
    // and swims into view at once; they span from 7.5 m below the camera's centre (just under
    // the view, so newcomers also rise into it while the hook sinks) to 1.5 m above it, around
    // the hook, which the camera keeps 3 m above its centre while it follows the dive.
    static constexpr float kSpawnEdgeX = 4.95f;
    static constexpr float kSpawnBottom = -7.5f;
    static constexpr float kSpawnTop = 1.5f;
    // While the hook sinks, objects rise past it in a couple of seconds; an attempt every 0.4 s
    // keeps a few in sight then, and the cap of five keeps the sea from crowding at the bottom.
    static constexpr float kSpawnTime = 0.4f;
    // Every haul-up leaves the hook here, so it rests here from the start too: in the air below
    // the rod's tip, and every dive starts from the same place.
    static constexpr float kHookRestY = 3.0f;
    // The rod's tip, high enough above the hook that the slanting rod clears it.
    static constexpr float kRodTipX = 1.3f;
    static constexpr float kRodTipY = 5.0f;
    // The boat floats with its hull in the waves.
    static constexpr float kBoatY = 0.62f;
    static constexpr float kBoatScale = 1.1f;
    // The thought bubble above the angler's head; far enough left that the bigger boats, which
    // move it 1.6 m to the right, leave it clear of the resting hook.
    static constexpr float kThoughtsX = -1.6f;
    static constexpr float kThoughtsY = 2.3f;
    // What a rewarded video pays in the menu.
    static constexpr int kVideoGift = 100;
    // The effect icons, one metre apart down the left edge.
    static constexpr float kEffectIconSize = 0.9f;
    // Layer of everything the factory makes; such objects never touch one another.
    static constexpr int kObjectsLayer = 8;
    // The sea drawn as a gradient down to this depth (metres); darker water goes on below.
    static constexpr float kLitSeaDepth = 120.0f;
    // Where the final treasure rests: at the end of the longest line the shop sells.
    static constexpr float kFinalTreasureY = -1500.0f;

    // Drawing order of the world, back to front.
    static constexpr int kSkyOrder = -30;
    static constexpr int kDeepSeaCopyOrder = -23;
    static constexpr int kDeepSeaOrder = -22;
    // The dark copy lies behind the sea, so the sea masked around the hook shows over it.
    static constexpr int kSeaCopyOrder = -21;
    static constexpr int kSeaOrder = -20;
    static constexpr int kLineOrder = -2;
    // Above the swimming creatures, treasures and traps (0); the hung catch goes behind it (-1).
    static constexpr int kHookOrder = 1;
    static constexpr int kBoatOrder = 1;
    static constexpr int kRodOrder = 2;
    static constexpr int kThoughtsOrder = 2;
    static constexpr int kWavesOrder = 3;
    static constexpr int kEffectIconOrder = 50;
};
