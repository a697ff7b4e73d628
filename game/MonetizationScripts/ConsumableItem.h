#pragma once
#include <string>

// One product of the donations catalogue.
struct ConsumableItem {
    std::string Name;
    std::string id;
    std::string desc;
    float price = 0.0f;
    int moneyToGift = 0;
};
