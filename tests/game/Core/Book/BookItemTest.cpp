/*
 * Checks how a book row fills itself from its template and what a tap on it does. Each test builds
 * a row from a template function, adds a BookItem to its root, calls Initialize and then reads the
 * children by path. The popup made in SetUp drives one bare panel, so the panel's active state
 * tells whether a press got through to PopupManager. The captured log is the second witness: empty
 * after normal rows, one warning once the popup is gone.
 */
#include "Core/Book/BookItem.h"
#include "Core/Book/PopupManager.h"
#include "DAL/Models/Fish.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedLabel.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>

using Assets::Scripts::Core::Book::BookItem;
namespace Models = Assets::Scripts::DAL::Models;

namespace {
// Rows made from hand-built templates, with a popup whose panel shows whether a tap reached it.
// Without a localisation service a label shows its key.
class BookItemTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The panel is created apart from the popup's object, so a test can destroy the popup and
        // still read the panel.
        panel = &GameObject::Create("PopupPanel");
        Instantiate([this](GameObject& root) {
            auto& manager = root.AddComponent<PopupManager>();
            manager.popupPanel = panel;
            popup = &manager;
        });
    }

    // The defaults describe a full row without a button of its own, and a case names only what
    // differs. For example {.title = false, .ownButton = true} leaves the image and the
    // description and puts a Button on the root.
    struct Parts {
        bool title = true;
        bool titleLabel = true;
        bool description = true;
        bool ownButton = false;
    };
    // The parts are captured by value because the template runs later, when this call's argument
    // no longer exists.
    static Template RowTemplate(Parts parts) {
        return [parts](GameObject& root) {
            if (parts.ownButton) root.AddComponent<Button>();
            GameObject& row = root.AddChild("Row");
            row.AddChild("Image").AddComponent<Image>();
            if (parts.title) {
                GameObject& title = row.AddChild("Title");
                // The comma keeps both AddComponent calls under the one condition: without
                // titleLabel the Title object exists but has neither component.
                if (parts.titleLabel) title.AddComponent<Text>(), title.AddComponent<LocalizedLabel>();
            }
            if (parts.description) {
                GameObject& description = row.AddChild("Description");
                description.AddComponent<Text>();
                description.AddComponent<LocalizedLabel>();
            }
        };
    }
    static std::string TextAt(GameObject& row, const std::string& path) {
        Transform* found = row.transform().Find(path);
        Text* text = found ? found->gameObject().GetComponent<Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    GameObject* panel = nullptr;
    Ref<PopupManager> popup;
};
}  // namespace

TEST_F(BookItemTest, EachTemplateShapeGetsItsPictureItsTextsAndOneButtonThatOpensThePopupOnlyWhenCaught) {
    struct Case {
        const char* name;
        Parts parts;
        bool caught;
        const char* title;
        const char* description;
    };
    const Case cases[] = {
        {"a full caught row", {}, true, "AngelFishName", "AngelFishDescription"},
        {"a full uncaught row", {}, false, "NoCaughtFishName", "NoCaughtFishDescription"},
        {"no description", {.description = false}, true, "AngelFishName", "<none>"},
        {"a title without a label", {.titleLabel = false}, true, "<none>", "AngelFishDescription"},
        {"no title, its own button", {.title = false, .ownButton = true}, true, "<none>", "AngelFishDescription"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the panel. It is hidden first, or the panel opened by a caught row would
        // still be active when the uncaught row is checked.
        panel->SetActive(false);
        const Template prefab = RowTemplate(c.parts);
        GameObject& row = Instantiate(prefab);
        auto& item = row.AddComponent<BookItem>();
        auto fish = std::make_shared<Models::Fish>();
        item.Initialize(c.caught ? fish : nullptr, "Images/fishImages/AngelFish.png",
                        c.caught ? "AngelFishName" : "NoCaughtFishName",
                        c.caught ? "AngelFishDescription" : "NoCaughtFishDescription", prefab, "Fishes", c.caught);

        Image* picture = row.transform().Find("Row/Image")->gameObject().GetComponent<Image>();
        ASSERT_NE(picture->sprite, nullptr);
        // The sprite's name has lost its extension, while imageRoute below must keep the path
        // exactly as it was passed in.
        EXPECT_EQ(picture->sprite->name(), "Images/fishImages/AngelFish");
        // Caught and uncaught rows load the same sprite, and only the tint tells them apart: black
        // at 0.8 alpha when uncaught.
        EXPECT_EQ(picture->color, c.caught ? Color::white : (Color{0.0f, 0.0f, 0.0f, 0.8f}));
        EXPECT_EQ(TextAt(row, "Row/Title"), c.title);
        EXPECT_EQ(TextAt(row, "Row/Description"), c.description);
        EXPECT_EQ(item.bookData, c.caught ? fish : nullptr);
        EXPECT_EQ(item.imageRoute, "Images/fishImages/AngelFish.png");

        const auto buttons = row.GetComponents<Button>();
        // One button is right both for templates that bring their own and for those that don't, so
        // Initialize has to reuse an existing one. The ASSERT also stops the test before
        // buttons[0] is read from an empty list.
        ASSERT_EQ(buttons.size(), 1u);
        buttons[0]->Press();
        EXPECT_EQ(panel->activeSelf(), c.caught);
        Destroy(row);
        Frames(1);
    }
    EXPECT_TRUE(log.Texts(LogCapture::Level::Warning).empty());
    EXPECT_TRUE(log.Texts(LogCapture::Level::Error).empty()) << "a missing text is no fault of the row";
}

TEST_F(BookItemTest, ACaughtRowTappedAfterItsPopupIsGoneOnlyWarns) {
    GameObject& row = Instantiate(RowTemplate({}));
    auto& item = row.AddComponent<BookItem>();
    item.Initialize(std::make_shared<Models::Fish>(), "Images/fishImages/AngelFish.png", "AngelFishName",
                    "AngelFishDescription", nullptr, "Fishes", true);
    Destroy(popup->gameObject());
    // The frame lets the destruction go through before Instance is checked and the row is pressed.
    Frames(1);
    EXPECT_FALSE(PopupManager::Instance);
    row.GetComponent<Button>()->Press();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(log.Texts(LogCapture::Level::Warning).size(), 1u);
}
