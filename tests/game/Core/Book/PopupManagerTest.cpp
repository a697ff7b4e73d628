/*
 * Checks which popup is in use, when its panel is visible and how a record becomes the popup's
 * texts and picture. MakePopup wires a PopupManager to plain child labels, and Texts reads all six
 * back in one fixed order, so a single comparison covers them. In the record test one popup serves
 * all the cases in turn and keeps its contents between them, so the order of the cases is part of
 * the test.
 */
#include "Core/Book/PopupManager.h"
#include "DAL/Models/Fish.h"
#include "DAL/Models/Trap.h"
#include "DAL/Models/Treasure.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Models = Assets::Scripts::DAL::Models;

namespace {
// A popup of plain labels; without a localisation service its title and description show keys.
class PopupManagerTest : public EngineFixture {
protected:
    // The handle is filled from inside the template callback, where the popup's fields are set
    // too. The panel is left active here, so a test that finds it hidden afterwards knows the
    // popup did that itself.
    Ref<PopupManager> MakePopup(const std::string& name) {
        Ref<PopupManager> made;
        Instantiate([&](GameObject& root) {
            root.SetName(name);
            GameObject& panel = root.AddChild("Panel");
            auto& popup = root.AddComponent<PopupManager>();
            popup.popupPanel = &panel;
            popup.popupTitle = &panel.AddChild("Title").AddComponent<Text>();
            popup.popupDescription = &panel.AddChild("Description").AddComponent<Text>();
            popup.popupPrice = &panel.AddChild("Price").AddComponent<Text>();
            popup.popupCaught = &panel.AddChild("Caught").AddComponent<Text>();
            popup.popupMinDepth = &panel.AddChild("MinDepth").AddComponent<Text>();
            popup.popupMaxDepth = &panel.AddChild("MaxDepth").AddComponent<Text>();
            popup.popupImage = &panel.AddChild("Image").AddComponent<Image>();
            made = &popup;
        });
        return made;
    }
    // The order is title, description, price, caught count, minimum depth, maximum depth. The
    // expected lists must follow it.
    static std::vector<std::string> Texts(const PopupManager& popup) {
        return {popup.popupTitle->text(),  popup.popupDescription->text(), popup.popupPrice->text(),
                popup.popupCaught->text(), popup.popupMinDepth->text(),    popup.popupMaxDepth->text()};
    }
};
}  // namespace

TEST_F(PopupManagerTest, TheLatestPopupIsTheOneInUseAndStartsHidden) {
    Ref<PopupManager> first = MakePopup("First");
    Ref<PopupManager> second = MakePopup("Second");
    // Making a second popup moves Instance to it, although the first still exists.
    EXPECT_EQ(PopupManager::Instance, second);
    EXPECT_FALSE(first->popupPanel->activeSelf());
    EXPECT_FALSE(second->popupPanel->activeSelf());
    Destroy(second->gameObject());
    Frames(1);
    // Instance ends up empty and does not fall back to the first popup, which is still there.
    EXPECT_FALSE(PopupManager::Instance) << "a destroyed popup is not kept";
}

TEST_F(PopupManagerTest, ARecordFillsThePopupInPlainNumbersAndAnythingElseShowsItAsItWas) {
    Ref<PopupManager> popup = MakePopup("Popup");
    auto fish = std::make_shared<Models::Fish>();
    fish->Name = "GuppyName";
    fish->Description = "GuppyDescription";
    fish->Image = "Guppy.png";
    fish->Price = 12.5f;
    // Zeros are used on purpose in the count and the minimum depth: they must appear as "0" and "0
    // m", not as blanks.
    fish->FishCount = 0;
    fish->MinDepth = 0.0f;
    fish->MaxDepth = 7.25f;
    auto treasure = std::make_shared<Models::Treasure>();
    treasure->Name = "CompassName";
    treasure->Description = "CompassDescription";
    treasure->Image = "Compass.png";
    treasure->Price = 50.0f;
    treasure->TreasureCount = 12;
    treasure->MinDepth = 15.0f;
    treasure->MaxDepth = 700.0f;

    // Numbers are written without trailing zeros: 12.5f gives "12.5 $", 50.0f gives "50 $" and
    // 7.25f gives "7.25 m".
    const std::vector<std::string> fishTexts{"GuppyName", "GuppyDescription", "12.5 $", "0", "0 m", "7.25 m"};
    const std::vector<std::string> treasureTexts{"CompassName", "CompassDescription", "50 $", "12", "15 m", "700 m"};
    struct Case {
        const char* name;
        std::shared_ptr<Models::IMapable> data;
        std::vector<std::string> texts;
        const char* picture;
    };
    // A trap and a null fill in nothing, so each expects what the case before it left: the guppy
    // for the trap, the compass for the null. Moving a case means changing these expectations.
    const std::vector<Case> cases{
        {"a creature", fish, fishTexts, "Images/fishImages/Guppy"},
        {"a trap", std::make_shared<Models::Trap>(), fishTexts, "Images/fishImages/Guppy"},
        {"a treasure", treasure, treasureTexts, "Images/treasureImages/Compass"},
        {"nothing", nullptr, treasureTexts, "Images/treasureImages/Compass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing first makes the check after ShowPopup mean something in each case. It must hide
        // the panel without clearing the texts, which the trap and null cases read again.
        popup->ClosePopup();
        EXPECT_FALSE(popup->popupPanel->activeSelf());
        popup->ShowPopup(c.data);
        EXPECT_TRUE(popup->popupPanel->activeSelf());
        EXPECT_EQ(Texts(*popup), c.texts);
        ASSERT_NE(popup->popupImage->sprite, nullptr);
        EXPECT_EQ(popup->popupImage->sprite->name(), c.picture);
    }
}
