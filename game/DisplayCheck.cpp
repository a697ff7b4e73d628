/*
 * Stops an unbounded run on a headless video driver unless that driver was asked for by name.
 */
#include "DisplayCheck.h"

#include "engine/app/Application.h"

#include <SDL.h>
#include <sstream>

std::string DisplayCheck::Problem(const std::string& driver, const std::optional<std::string>& requested,
                                  bool boundedRun) {
    if (boundedRun || !Application::IsHeadlessDriver(driver)) return "";
    // SDL_VIDEODRIVER may list several drivers, separated by commas.
    if (requested) {
        // One match anywhere in the list is enough, whatever its case: with "x11,offscreen"
        // requested and offscreen in use, the second name matches and the run goes on.
        std::istringstream names(*requested);
        for (std::string name; std::getline(names, name, ',');)
            if (SDL_strcasecmp(name.c_str(), driver.c_str()) == 0) return "";
    }
    return "No display was found (DISPLAY and WAYLAND_DISPLAY lead to none), so the game would run unseen "
           "for ever. Start it on a display, or ask for the " + driver + " driver with SDL_VIDEODRIVER=" + driver +
           ", or bound the run with --frames N.";
}
