#pragma once
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

// The row of a hook that a shop card stands for: the shop reads the id, price and ownership when
// the card's button is pressed, and marks the card owned once it is bought.
class HookInfo : public Component {
public:
    std::int32_t Id() const { return id; }
    void SetId(std::int32_t value) { id = value; }
    const std::string& Name() const { return name; }
    void SetName(const std::string& value) { name = value; }
    const std::string& Description() const { return description; }
    void SetDescription(const std::string& value) { description = value; }
    float Price() const { return price; }
    void SetPrice(float value) { price = value; }
    const std::string& Image() const { return image; }
    void SetImage(const std::string& value) { image = value; }
    bool IsBought() const { return isBought; }
    void SetIsBought(bool value) { isBought = value; }

    void setHookInfo(std::int32_t id, const std::string& name, const std::string& description, float price,
                     const std::string& image, bool isBought);

private:
    std::int32_t id = 0;
    std::string name;
    std::string description;
    float price = 0.0f;
    std::string image;
    bool isBought = false;
};
