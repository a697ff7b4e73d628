#pragma once
#include "engine/animation/ClipLoad.h"

#include <memory>
#include <string>

// Loads animation clips by address: "Fish/Swim" is "<Resources>/Animations/Fish/Swim.json".
// Needs a ClipLoaderSystem in the running Application, which completes the loads.
class ClipLoader {
public:
    // Never completes in the calling frame. A missing, malformed or unsafe address fails the load
    // with a message (also logged as a warning); it never throws for bad content.
    static std::shared_ptr<ClipLoad> Load(const std::string& address);

    // The clip file an address names, or an empty text when the address is not a plain relative
    // path inside the animations folder (empty, absolute, "..", a backslash).
    static std::string FileOf(const std::string& address);
};
