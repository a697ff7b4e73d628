#pragma once
#include <optional>
#include <string>

// Without a display SDL quietly opens an offscreen window, and the game would run unseen for ever.
// That is right only when it was asked for, or when the run is bounded.
class DisplayCheck {
public:
    // driver: the one in use; requested: SDL_VIDEODRIVER as set. Empty when the run may go on.
    static std::string Problem(const std::string& driver, const std::optional<std::string>& requested,
                               bool boundedRun);
};
