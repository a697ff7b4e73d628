/*
 * Opens the book scene on saves with chosen catches and reads its two pages, fish and treasures,
 * and the popup as a player would see them. Catches are put into the save before Open(), because
 * the book takes them in when it is built. The tests cover row order, silhouettes and
 * placeholders, the popup, scrolling, switching pages and changing the language while the book is
 * open.
 */
#include "Core/Book/BookItem.h"
#include "DAL/DatabaseManager.h"
#include "game/Core/Book/BookSceneFixture.h"
#include "localization/LocalizedLabel.h"

#include <string>
#include <vector>

using Assets::Scripts::Core::Book::BookItem;

namespace {
class BookControllerTest : public BookSceneFixture {
protected:
    // The binding sits on the same object as the text it fills. Null means that either the label
    // or its binding was not found.
    static LocalizedLabel* Binding(const GameObject& row, const std::string& label) {
        Text* text = BookPages::Label(row, label);
        return text ? text->gameObject().GetComponent<LocalizedLabel>() : nullptr;
    }
    // How far a page is scrolled from its first row; pages move only up and down.
    static float Scrolled(const std::string& page) {
        // Checked here so that every reading of the scroll position also proves the page has not
        // slid sideways.
        EXPECT_EQ(Page(page)->anchoredPosition.x, 0.0f);
        return Page(page)->anchoredPosition.y;
    }
    // The pictures are listed in row order, so an index here is a place on the page.
    static std::vector<std::string> Pictures(const std::string& page) {
        std::vector<std::string> pictures;
        for (const auto& row : BookPages::Rows(page)) pictures.push_back(BookPages::PictureOf(*row));
        return pictures;
    }
};
}  // namespace

TEST_F(BookControllerTest, RowsFollowTheDepthOrderAndWhatWasNeverCaughtIsASilhouetteWithPlaceholders) {
    // The oyster has the last Id of all creatures but one of the shallowest bands.
    CatchFish("Oyster.png");
    FindTreasure("TitanicDoor.png");
    Open();

    const std::vector<std::string> fishes = Pictures("FishContainer");
    // The exact size also guards the iterator arithmetic below, which needs at least five rows.
    ASSERT_EQ(fishes.size(), 53u);
    // The oyster comes fourth despite its late Id, which rules out an order by Id.
    EXPECT_EQ(std::vector<std::string>(fishes.begin(), fishes.begin() + 5),
              (std::vector<std::string>{"Images/fishImages/AngelFish", "Images/fishImages/Guppy",
                                        "Images/fishImages/GoldFish", "Images/fishImages/Oyster",
                                        "Images/fishImages/SeaHorse"}));
    EXPECT_EQ(fishes.back(), "Images/fishImages/OgreFish");
    // The door (Id 10, from 200 m) before the trident (Id 6, from 300 m); the final treasure last.
    const std::vector<std::string> treasures = Pictures("TreasureContainer");
    // As above, the size must hold before the last three entries are taken.
    ASSERT_EQ(treasures.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(treasures.end() - 3, treasures.end()),
              (std::vector<std::string>{"Images/treasureImages/TitanicDoor", "Images/treasureImages/PoseidonsTrident",
                                        "Images/treasureImages/Chest"}));

    struct Case {
        const char* page;
        const char* picture;
        bool caught;
        const char* table;
        const char* titleKey;
        const char* title;
        const char* descriptionKey;
        const char* description;
    };
    const Case cases[] = {
        {"FishContainer", "Oyster", true, "Fishes", "OysterName", "Oyster", "OysterDescription",
         "A rough shell that hides a smooth, shining pearl inside."},
        {"FishContainer", "AngelFish", false, "Fishes", "NoCaughtFishName", "???", "NoCaughtFishDescription",
         "Not caught yet. Keep fishing to discover it!"},
        {"TreasureContainer", "TitanicDoor", true, "Treasures", "TitanicDoorName", "Floating Door",
         "TitanicDoorDescription", "A carved wooden door that has kept someone afloat. There was room for two."},
        {"TreasureContainer", "Compass", false, "Treasures", "NoCaughtTreasureName", "???",
         "NoCaughtTreasureDescription", "Not found yet. Who knows what lies in the deep?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Ref<GameObject> row = RowOf(c.page, c.picture);
        ASSERT_TRUE(row);
        EXPECT_EQ(BookPages::Revealed(*row), c.caught);
        EXPECT_EQ(BookPages::Dark(*row), !c.caught);
        EXPECT_EQ(BookPages::TextOf(*row, "Title"), c.title);
        EXPECT_EQ(BookPages::TextOf(*row, "Description"), c.description);
        ASSERT_NE(Binding(*row, "Title"), nullptr);
        EXPECT_EQ(Binding(*row, "Title")->table(), c.table);
        EXPECT_EQ(Binding(*row, "Title")->entry(), c.titleKey);
        EXPECT_EQ(Binding(*row, "Description")->entry(), c.descriptionKey);
        // An uncaught row carries no book data at all, in step with its silhouette and placeholder
        // texts.
        EXPECT_EQ(row->GetComponent<BookItem>()->bookData != nullptr, c.caught);
    }
    // A lookup can fail with no more trace than a logged error, so the log must hold none after
    // all the rows were built and read.
    EXPECT_TRUE(log.Texts(LogCapture::Level::Error).empty());
}

TEST_F(BookControllerTest, OnlyACaughtRowOpensThePopupAndItsCloseButtonPutsItAway) {
    // Caught twice so that the popup's count of 2 cannot be mistaken for a plain "caught" mark.
    CatchFish("Guppy.png", 2);
    Open();
    EXPECT_FALSE(Shown("PopupPanel")) << "closed until a row is tapped";

    // The uncaught row is tapped first, while the popup is still closed, so that an opening popup
    // could only come from this tap.
    Tap(*RowOf("FishContainer", "AngelFish"));
    EXPECT_FALSE(Shown("PopupPanel")) << "a creature never caught tells nothing";

    Tap(*RowOf("FishContainer", "Guppy"));
    ASSERT_TRUE(Shown("PopupPanel"));
    EXPECT_EQ(Popup("Title"), "Guppy");
    EXPECT_EQ(Popup("Caught"), "2");
    EXPECT_EQ(Popup("Price"), "10 $");
    EXPECT_EQ(PopupPicture(), "Images/fishImages/Guppy");

    // The popup covers the book: a tap where a row lies beneath lands on the popup.
    Tap(*RowOf("FishContainer", "AngelFish"));
    EXPECT_TRUE(Shown("PopupPanel"));
    Tap("CloseButton");
    EXPECT_FALSE(Shown("PopupPanel"));
}

TEST_F(BookControllerTest, ATreasureFoundThreeTimesShowsItsPriceCountAndDepthsInThePopup) {
    FindTreasure("VikingHelmet.png", 3);
    Open();
    // The book opens on the fish page, and the treasure page is inactive until this button is
    // tapped.
    Tap("TreasureButton");
    Ref<GameObject> row = RowOf("TreasureContainer", "VikingHelmet");
    ASSERT_TRUE(row);
    EXPECT_TRUE(BookPages::Revealed(*row));
    EXPECT_EQ(BookPages::TextOf(*row, "Title"), "Viking Helmet");

    // A tap lands at the row's place on the screen, so a row further down has to be scrolled into
    // view first.
    ScrollTo(*row);
    Tap(*row);
    ASSERT_TRUE(Shown("PopupPanel"));
    EXPECT_EQ(Popup("Title"), "Viking Helmet");
    EXPECT_EQ(Popup("Description"), "A horned helmet from the days of longships and brave explorers.");
    EXPECT_EQ(Popup("Price"), "250 $");
    EXPECT_EQ(Popup("Caught"), "3");
    // The two depths are separate labels, here 15 m and 800 m; the final treasure in the next test
    // has the same value in both.
    EXPECT_EQ(Popup("MinDepth"), "15 m");
    EXPECT_EQ(Popup("MaxDepth"), "800 m");
    EXPECT_EQ(PopupPicture(), "Images/treasureImages/VikingHelmet");
}

TEST_F(BookControllerTest, TheFinalTreasureHasItsOwnRowASilhouetteUntilItIsFoundOnADiveBeforeTheBookOpens) {
    Open();
    Ref<GameObject> chest = RowOf("TreasureContainer", "Chest");
    ASSERT_TRUE(chest);
    EXPECT_TRUE(BookPages::Dark(*chest));
    EXPECT_EQ(BookPages::TextOf(*chest, "Title"), "???");

    // Found after this book was built: it shows when the book is opened again.
    FindTreasure("Chest.png");
    // Gives the open book a frame in which it could react; the row must stay dark, as catches are
    // not followed while the book is open.
    Step();
    EXPECT_TRUE(BookPages::Dark(*chest));
    Open();
    // Opening again builds new rows, so the row is looked up afresh instead of using the one from
    // the earlier book.
    chest = RowOf("TreasureContainer", "Chest");
    ASSERT_TRUE(chest);
    EXPECT_TRUE(BookPages::Revealed(*chest));
    EXPECT_EQ(BookPages::TextOf(*chest, "Title"), "Legendary Chest");
    Tap("TreasureButton");
    ScrollTo(*chest);
    Tap(*chest);
    EXPECT_EQ(Popup("Price"), "120000 $");
    EXPECT_EQ(Popup("MinDepth"), "10000 m");
    EXPECT_EQ(Popup("MaxDepth"), "10000 m");
}

TEST_F(BookControllerTest, APageScrollsByDragAndWheelAndSwitchingPagesBringsTheOtherBackToItsStart) {
    // The angelfish must be caught: a tap on an uncaught row opens nothing anyway, and the drag
    // below would then prove nothing about the popup. It is also the first row, in view without
    // scrolling.
    CatchFish("AngelFish.png");
    Open();
    ASSERT_EQ(Scroll()->content(), Page("FishContainer"));
    EXPECT_FALSE(Shown("TreasureContainer"));

    // A drag that starts on a caught row scrolls the page and opens nothing.
    const glm::vec2 from = BookPages::Middle(*RowOf("FishContainer", "AngelFish"));
    input->TouchDown(1, from);
    Step();
    // Ten moves of 40 make a drag of 400, with a frame after each so that it arrives as movement
    // and not as one jump.
    for (int i = 1; i <= 10; ++i) {
        input->TouchMove(1, from + glm::vec2(0.0f, 40.0f * i));
        Step();
    }
    input->TouchUp(1, from + glm::vec2(0.0f, 400.0f));
    // The page may go on moving after the finger is lifted, so it gets 60 frames before it is
    // measured. The test asks for more than 300 out of the 400 dragged and does not pin the exact
    // distance.
    Step(60);
    EXPECT_FALSE(Shown("PopupPanel"));
    const float dragged = Scrolled("FishContainer");
    EXPECT_GT(dragged, 300.0f);

    Tap("TreasureButton");
    EXPECT_TRUE(Shown("TreasureContainer"));
    EXPECT_FALSE(Shown("FishContainer"));
    EXPECT_EQ(Scroll()->content(), Page("TreasureContainer"));
    // The page left behind goes back to its start while hidden, not only when it is shown again.
    EXPECT_EQ(Scrolled("FishContainer"), 0.0f);
    const glm::vec2 middle = BookPages::Middle(*BookPages::Named("ScrollView"));
    // The wheel acts at a point, so the middle of the scroll view is given. A negative y moves
    // towards later rows, which raises the position Scrolled returns.
    UiSystem::TryInstance()->Scroll(middle, {0.0f, -3.0f});
    Step();
    EXPECT_GT(Scrolled("TreasureContainer"), 100.0f) << "the wheel scrolls the page shown";

    Tap("FishButton");
    EXPECT_TRUE(Shown("FishContainer"));
    EXPECT_FALSE(Shown("TreasureContainer"));
    EXPECT_EQ(Scroll()->content(), Page("FishContainer"));
    EXPECT_EQ(Scrolled("FishContainer"), 0.0f) << "back at its first row";
    EXPECT_EQ(Scrolled("TreasureContainer"), 0.0f);
    // Speed left over from the drag would show only some frames later, so the position is checked
    // again after 30 more.
    Step(30);
    EXPECT_EQ(Scrolled("FishContainer"), 0.0f) << "and it stays there";
}

TEST_F(BookControllerTest, AKeyWithoutTranslationShowsTheKeyInRowAndPopupAndKeepsItAfterALanguageChange) {
    // Changed before the book opens, so the row is built with a key that has no translation. The
    // image stays the same, which is why the row can still be found as "Guppy".
    DatabaseManager::Instance()->ExecuteQuery("UPDATE Fish SET Name = 'GhostFishName' WHERE Image = 'Guppy.png'");
    CatchFish("Guppy.png");
    CatchFish("AngelFish.png");
    Open();
    // These rows are kept through both languages below: the texts must change in place, without
    // opening the book again.
    Ref<GameObject> ghost = RowOf("FishContainer", "Guppy");
    Ref<GameObject> angel = RowOf("FishContainer", "AngelFish");
    Ref<GameObject> uncaught = RowOf("FishContainer", "GoldFish");
    ASSERT_TRUE(ghost && angel && uncaught);
    // The popup stays open during the loop, so its texts have to follow the language together with
    // the rows.
    Tap(*ghost);
    ASSERT_TRUE(Shown("PopupPanel"));

    // Only the name's key was replaced, so the ghost's title stays "GhostFishName" in both
    // languages while its description is still translated. The other two rows show that ordinary
    // names and placeholders change as well.
    struct Case {
        int locale;
        const char* ghostDescription;
        const char* angel;
        const char* uncaught;
    };
    const Case cases[] = {
        {0, "A tiny fish with a huge, colourful fan of a tail. Small, but impossible to miss.", "Angelfish",
         "Not caught yet. Keep fishing to discover it!"},
        {1,
         "Un pez diminuto con una cola enorme y colorida en forma de abanico. Pequeño, pero imposible de pasar "
         "por alto.",
         "Pez ángel", "Todavía no lo has pescado. ¡Sigue pescando para descubrirlo!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        LocalizationService::Instance().SetSelectedLocale(c.locale);
        // The labels are read one frame after the language is selected.
        Step();
        EXPECT_EQ(BookPages::TextOf(*ghost, "Title"), "GhostFishName");
        EXPECT_EQ(Popup("Title"), "GhostFishName");
        EXPECT_EQ(BookPages::TextOf(*ghost, "Description"), c.ghostDescription);
        EXPECT_EQ(Popup("Description"), c.ghostDescription);
        EXPECT_EQ(BookPages::TextOf(*angel, "Title"), c.angel);
        EXPECT_EQ(BookPages::TextOf(*uncaught, "Description"), c.uncaught);
    }
}
