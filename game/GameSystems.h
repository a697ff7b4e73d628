#pragma once
class Application;

// Every frame system the game runs on, in the order their steps must run: input, clip loads and
// physics, then the renderer (with a window), the localisation service and the UI over the world.
class GameSystems {
public:
    static void Install(Application& app);
};
