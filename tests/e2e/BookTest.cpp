/*
 * Opens the book from the menu and checks its rows as drawn and as text. The first test compares
 * the first frame of the book with a later one, pixel by pixel. The second makes a real dive, then
 * uses the repository's caught fish to decide which rows must be revealed and which dark, and goes
 * on to the popup and the treasure tab.
 */
#include "DAL/Repositories/FishRepository.h"
#include "e2e/DiveFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiSystem.h"
#include "support/BookPages.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>

using Assets::Scripts::DAL::Repositories::FishRepository;

namespace {
// A dive in the real main scene, then the book opened from the menu.
class BookTest : public DiveFixture {
protected:
    // False both for an object that is not found and for one hidden by itself or by a parent.
    bool Shown(const std::string& name) const {
        GameObject* object = BookPages::Named(name);
        return object && object->activeInHierarchy();
    }
};
}  // namespace

TEST_F(BookTest, TheFirstFrameOfTheBookShowsItsRowsWhole) {
    // Null when the button is missing or the book is not the active scene within ten frames of the
    // tap.
    const SurfacePtr first = FirstFrameOf("BookButton", SceneRegistry::kBookScene);
    ASSERT_TRUE(first);
    // Not an empty list: every creature's row, with its picture and its title.
    const auto rows = BookPages::Rows("FishContainer");
    ASSERT_EQ(rows.size(), 53u);
    for (const auto& row : rows) {
        EXPECT_NE(BookPages::PictureOf(*row), "");
        EXPECT_NE(BookPages::TextOf(*row, "Title"), "");
    }
    // Three more frames give late layout or loading a chance to show up as a changed pixel.
    Step(3);
    EXPECT_TRUE(SamePixels(first, Screenshot::Capture())) << "the book changed after its first frame";
}

TEST_F(BookTest, AfterADiveTheMenusBookShowsTheCaughtCreaturesAndTheRestAsSilhouettes) {
    Tap("PlayButton");
    ASSERT_TRUE(StateNameController::gameStarted);
    DiveUntilTheResult();
    ASSERT_TRUE(Shown("GameOverPanel")) << "the dive did not end";
    Tap("MenuButton");
    // Loading the book destroys the hook the fixture points at.
    hook = nullptr;
    contacts = nullptr;
    Tap("BookButton");
    Step(2);
    ASSERT_EQ(Scenes::ActiveIndex(), SceneRegistry::kBookScene);

    std::set<std::string> caught;
    for (auto& fish : FishRepository::Instance().GetFishCaught()) {
        std::string picture = "Images/fishImages/" + fish->Image;
        // Rows name their picture without the extension, so "a.png" becomes "Images/fishImages/a".
        // An Image lacking ".png" would make erase throw.
        caught.insert(picture.erase(picture.rfind(".png")));
    }
    // Without a catch no row would set firstCaught, which the scrolling below dereferences.
    ASSERT_FALSE(caught.empty()) << "the dive caught nothing";
    const auto rows = BookPages::Rows("FishContainer");
    ASSERT_EQ(rows.size(), 53u);
    Ref<GameObject> firstCaught;
    for (const auto& row : rows) {
        const std::string picture = BookPages::PictureOf(*row);
        SCOPED_TRACE(picture);
        if (caught.count(picture)) {
            EXPECT_TRUE(BookPages::Revealed(*row));
            EXPECT_NE(BookPages::TextOf(*row, "Title"), "???");
            if (!firstCaught) firstCaught = row;
        } else {
            EXPECT_TRUE(BookPages::Dark(*row));
            EXPECT_EQ(BookPages::TextOf(*row, "Title"), "???");
        }
    }
    ASSERT_TRUE(Screenshot::Save("book.png"));

    // Scrolled with the wheel until the first caught creature is in view, then tapped.
    GameObject* view = BookPages::Named("ScrollView");
    const UiArea viewArea = view->GetComponent<UiRect>()->canvasArea();
    // Scrolls one notch a frame until the row's middle is at least 100 above the view's lower
    // edge: with that edge at 200, it stops at 300 or more. The limit of 100 notches keeps a list
    // that does not move from looping forever.
    for (int notches = 0; BookPages::Middle(*firstCaught).y < viewArea.min.y + 100.0f && notches < 100; ++notches) {
        UiSystem::TryInstance()->Scroll(viewArea.center(), {0.0f, -1.0f});
        Step();
    }
    Step(10);
    // The title is read before the tap, to compare with the popup's. The row's middle is worked
    // out again for the tap, because scrolling moved it.
    const std::string name = BookPages::TextOf(*firstCaught, "Title");
    Tap(BookPages::Middle(*firstCaught));
    ASSERT_TRUE(Shown("PopupPanel"));
    EXPECT_EQ(
        BookPages::Named("PopupPanel")->transform().Find("Panel/Title")->gameObject().GetComponent<Text>()->text(),
        name);
    ASSERT_TRUE(Screenshot::Save("book_popup.png"));
    Tap("CloseButton");
    EXPECT_FALSE(Shown("PopupPanel"));

    Tap("TreasureButton");
    ASSERT_TRUE(Shown("TreasureContainer"));
    Step(5);
    ASSERT_TRUE(Screenshot::Save("book_treasures.png"));
}
