#pragma once
class Application;

// The platform's frame systems besides rendering, in the order their steps must run:
// input, clip loads, physics. The renderer is added after these by whoever opens the window.
class StandardSystems {
public:
    static void Install(Application& app);
};
