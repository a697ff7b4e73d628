/*
 * Copies a ship's values into the component in one call, replacing whatever it held.
 */
#include "DAL/Models/ShipInfo.h"

void ShipInfo::setShipInfo(std::int32_t id, const std::string& name, const std::string& description, float price,
                           const std::string& image, const std::string& keyImage, bool isBought) {
    this->id = id;
    // The name goes to name1, so no this-> is needed.
    name1 = name;
    this->description = description;
    this->price = price;
    this->image = image;
    this->keyImage = keyImage;
    this->isBought = isBought;
}
