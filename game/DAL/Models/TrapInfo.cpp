/*
 * Copies a trap's values into the component's public fields in one call.
 */
#include "DAL/Models/TrapInfo.h"

void TrapInfo::setTrapInfo(std::int32_t trapId, const std::string& trapName, const std::string& image,
                           float minDepth, float maxDepth, std::int32_t effectId) {
    // Without this-> the parameter would be assigned to itself.
    this->trapId = trapId;
    this->trapName = trapName;
    this->image = image;
    this->minDepth = minDepth;
    this->maxDepth = maxDepth;
    this->effectId = effectId;
}
