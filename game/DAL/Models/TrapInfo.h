#pragma once
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

// A trap's row held on a scene object, of the same kind as the shop's cards.
class TrapInfo : public Component {
public:
    std::int32_t trapId = 0;
    std::string trapName;
    std::string image;
    float minDepth = 0.0f;
    float maxDepth = 0.0f;
    std::int32_t effectId = 0;

    void setTrapInfo(std::int32_t trapId, const std::string& trapName, const std::string& image, float minDepth,
                     float maxDepth, std::int32_t effectId);
};
