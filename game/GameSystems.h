#pragma once
class Application;

// Every frame system the game runs on, in the order their steps must run: input, clip loads and
// physics, then the renderer (with a window), the localisation service, the UI over the world, and
// the local rewarded-video and purchase services.
class GameSystems {
public:
    static void Install(Application& app);
};
