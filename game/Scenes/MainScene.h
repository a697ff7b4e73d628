#pragma once

class GameObject;

// Builds the main scene: the sky and the sea, the boat, the hook on its line, the camera that
// carries the spawn points down, and the factory and spawners that fill the sea by depth.
class MainScene {
public:
    static void Build();

    // Tuning for a phone-sized portrait screen (720 x 1280 logical pixels).
    // Half the view's height in metres: the view is 9 m wide, so objects cross it in a few
    // seconds and leave it just before they are dropped at |x| = 5.
    static constexpr float kCameraSize = 8.0f;
    // Spawn points sit just outside the view's sides, from 7.5 m below the camera's centre to
    // 1 m above it: objects enter below and beside the hook, which the camera keeps 3 m above
    // its centre while it follows the dive.
    static constexpr float kSpawnEdgeX = 4.8f;
    static constexpr float kSpawnBottom = -7.5f;
    static constexpr float kSpawnTop = 1.0f;
    // One spawn attempt a second keeps the sea busy without crowding the five live objects.
    static constexpr float kSpawnTime = 1.0f;
    // The hook waits just under the boat.
    static constexpr float kHookStartY = -1.6f;
    // Layer of everything the factory makes; such objects never touch one another.
    static constexpr int kObjectsLayer = 8;
    // The sea drawn as a gradient down to this depth (metres); darker water goes on below.
    static constexpr float kLitSeaDepth = 120.0f;
    // Where the final treasure rests: at the end of the longest line the shop sells.
    static constexpr float kFinalTreasureY = -1500.0f;

    // Drawing order of the world, back to front.
    static constexpr int kSkyOrder = -30;
    static constexpr int kDeepSeaOrder = -22;
    // The dark copy lies behind the sea, so the sea masked around the hook shows over it.
    static constexpr int kSeaCopyOrder = -21;
    static constexpr int kSeaOrder = -20;
    static constexpr int kLineOrder = -2;
    static constexpr int kHookOrder = 0;
    static constexpr int kBoatOrder = 1;
    static constexpr int kWavesOrder = 3;
};
