#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <string>

// Dresses a shop card from the row its ShipInfo or HookInfo holds, which the shop sets once it has
// made the card: the name in the player's language and, for a boat, the boat itself beside its
// key. The coin before the price shows only while the card is for sale, and the button's label
// then makes room for it.
class ShopCard : public Behaviour {
public:
    // Scene settings.
    Ref<Text> nameLabel;
    // Left empty on hook cards: their picture is the hook, which the shop puts on.
    Ref<Image> boatPicture;
    std::string boatImageFolder = "Images/Boats/";
    Ref<GameObject> coin;
    // Stretched over its button with these insets (left, bottom, right, top), the left one wider
    // while the coin shows.
    Ref<UiRect> buttonCaption;
    glm::vec4 captionInset{0.0f};
    float captionLeftWithCoin = 0.0f;

    void Start() override;
    void Update() override;

private:
    // The Shop table's entry for a row's name: the name without its blanks, then "Name".
    static std::string NameEntry(const std::string& name);
    bool ForSale() const;
    // What the card last showed, so the layout changes only when the card is bought.
    int shownForSale_ = -1;
};
