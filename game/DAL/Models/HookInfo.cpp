/*
 * Copies a hook's values into the component in one call.
 */
#include "DAL/Models/HookInfo.h"

void HookInfo::setHookInfo(std::int32_t id, const std::string& name, const std::string& description, float price,
                           const std::string& image, bool isBought) {
    // The parameters hide the fields of the same name, hence this->.
    this->id = id;
    this->name = name;
    this->description = description;
    this->price = price;
    this->image = image;
    this->isBought = isBought;
}
