#pragma once
#include "purchasing/ProductType.h"

#include <string>

// One product of the store's catalogue, as purchases report it.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
};
