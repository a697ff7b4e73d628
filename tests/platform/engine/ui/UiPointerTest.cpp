/*
 * Sends touches, mouse buttons and wheel turns through the input and checks which control answers.
 * Buttons made by the fixture append their name to a shared list when clicked, so a test reads the
 * list to see who took a press, and clears it between steps. The scroll fixture adds a masked list
 * of cards to tell a drag from a tap and to check gliding, springing back and the limits. Input
 * takes effect when a frame runs, so events are followed by Frames before anything is checked.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

#include <SDL.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Buttons that record their clicks by name.
class UiPointerTest : public UiFixture {
protected:
    // With anchors at (0, 0) the centre is measured from the parent's lower left corner, which
    // matters when the parent is a panel and not the root. The listener keeps its own copy of the
    // name but points to the fixture for the list.
    Button& MakeButton(GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size) {
        UiRect& rect = Child(parent, name, {0, 0}, center, size);
        rect.pivot = {0.5f, 0.5f};
        rect.gameObject().AddComponent<Image>();
        auto& button = rect.gameObject().AddComponent<Button>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> clicks;
};
}  // namespace

TEST_F(UiPointerTest, TheTopmostTargetTakesThePressAndPaddingWidensIt) {
    GameObject& root = MakeRoot().gameObject();
    MakeButton(root, "Under", {200, 200}, {200, 200});
    MakeButton(root, "Over", {250, 250}, {200, 200});                         // later sibling: drawn on top
    Button& small = MakeButton(root, "Small", {600, 600}, {40, 40});
    // 30 on each side of a 40-wide image makes 100, so presses count from 550 to 650 while the
    // image itself covers 580 to 620.
    small.gameObject().GetComponent<Image>()->hitPadding = glm::vec4(30.0f);                  // 100 x 100 for a finger
    Child(root, "Label", {0, 0}, {250, 250}, {100, 40}).gameObject().AddComponent<Text>();  // labels never block
    UiRect& panel = Child(root, "Panel", {0, 0}, {600, 200}, {150, 150});
    panel.pivot = {0.5f, 0.5f};
    auto& cover = panel.gameObject().AddComponent<Image>();
    // The panel's lower left corner is at (525, 125), so this button's centre is at (555, 155) on
    // the canvas.
    MakeButton(cover.gameObject(), "On panel", {30, 30}, {40, 40});  // a child of the panel is over it
    MakeButton(root, "Under panel", {600, 200}, {100, 100});
    // "Under panel" was added after the panel and would lie over it. Moving the panel to the end
    // puts it on top, so that it blocks the press at (600, 200).
    cover.gameObject().transform().SetAsLastSibling();

    struct Case {
        glm::vec2 at;
        const char* clicked;  // nullptr: nothing
    };
    // "Under" covers 100 to 300 and "Over" 150 to 350 both ways: (250, 250) is on both, (120, 120)
    // and (340, 340) on one. For "Small", (628, 572) is 8 outside the image but within the
    // padding, and 655 is 5 past the padding's end.
    for (const Case& c : std::vector<Case>{{{250, 250}, "Over"},
                                           {{120, 120}, "Under"},
                                           {{340, 340}, "Over"},
                                           {{600, 600}, "Small"},
                                           {{628, 572}, "Small"},     // inside the padding only
                                           {{655, 600}, nullptr},     // beyond it
                                           {{600, 200}, nullptr},     // the panel blocks what is under it
                                           {{555, 155}, "On panel"},
                                           {{900, 900}, nullptr}}) {
        clicks.clear();
        Tap(c.at);
        std::vector<std::string> expected;
        if (c.clicked) expected.push_back(c.clicked);
        EXPECT_EQ(clicks, expected) << c.at.x << "," << c.at.y;
    }
}

TEST_F(UiPointerTest, AClickNeedsTheReleaseOnTheSameButtonAndAnInteractableOne) {
    GameObject& root = MakeRoot().gameObject();
    Button& ok = MakeButton(root, "Ok", {200, 200}, {200, 100});
    MakeButton(root, "Other", {500, 200}, {200, 100});

    // Press, move and release get a frame apiece, so the button can be seen in its pressed state
    // before the finger leaves it.
    input->TouchDown(1, {200, 200});
    Frames(1);
    EXPECT_TRUE(ok.isPressed());
    EXPECT_LT(ok.gameObject().GetComponent<Image>()->stateTint.r, 1.0f) << "a press shows at once";
    input->TouchMove(1, {500, 200});
    Frames(1);
    input->TouchUp(1, {500, 200});
    Frames(1);
    EXPECT_TRUE(clicks.empty()) << "released over another button";
    EXPECT_FALSE(ok.isPressed());
    // White is the tint at rest, so a press that ends elsewhere must not leave the button
    // darkened.
    EXPECT_EQ(ok.gameObject().GetComponent<Image>()->stateTint, Color::white);

    ok.SetInteractable(false);
    Tap({200, 200});
    EXPECT_TRUE(clicks.empty());
    ok.SetInteractable(true);
    input->MouseDown({200, 200});
    Frames(1);
    // The release is 10 and 5 away from the press but still on the button, which covers (100, 150)
    // to (300, 250), so it counts as a click.
    input->MouseUp({210, 205});
    Frames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"}) << "the mouse clicks as a finger does";
}

TEST_F(UiPointerTest, ListenersAreAddedAndRemovedAndAThrowingOneStopsNothing) {
    GameObject& root = MakeRoot().gameObject();
    Button& button = MakeButton(root, "Play", {200, 200}, {200, 100});
    // This listener stands between the one MakeButton added and the counting one. The count still
    // reaching 1 shows that the exception is caught for the one listener and the rest are called.
    auto failing = button.onClick.AddListener([] { throw std::runtime_error("no scene"); });
    int later = 0;
    auto counting = button.onClick.AddListener([&] { ++later; });
    Tap({200, 200});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "no scene"));
    // The log entry names the button as well as the exception's text, so a failure can be traced
    // to its control.
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "\"Play\""));

    EXPECT_TRUE(button.onClick.RemoveListener(failing));
    EXPECT_TRUE(button.onClick.RemoveListener(counting));
    // The listener is already gone, so removing it again reports false and does no more.
    EXPECT_FALSE(button.onClick.RemoveListener(counting));
    Tap({200, 200});
    // The removed counter stays at 1, while the click list grows to 2 through the listener that
    // was left in place.
    EXPECT_EQ(later, 1);
    EXPECT_EQ(clicks.size(), 2u);
}

namespace {
// A scroll view over ten 100-high card buttons, in a 300-high viewport.
class ScrollTest : public UiPointerTest {
protected:
    void SetUp() override {
        UiPointerTest::SetUp();
        GameObject& root = MakeRoot().gameObject();
        // The view covers x 160 to 560 and y 450 to 750, the numbers that the presses in the tests
        // below rely on.
        UiRect& view = Child(root, "Scroll", {0, 0}, {360, 600}, {400, 300});
        view.pivot = {0.5f, 0.5f};
        view.gameObject().AddComponent<Image>();
        view.gameObject().AddComponent<RectMask>();
        scroll = &view.gameObject().AddComponent<ScrollView>();
        auto& content = view.gameObject().AddChild("Content").AddComponent<UiRect>();
        // The content hangs from the view's top edge by its own top edge, as wide as the view. Its
        // anchoredPosition.y is therefore the distance scrolled: 0 shows the first card, and ten
        // cards of 100 in a 300-high view allow up to 700.
        content.SetAnchors({0, 1}, {1, 1});
        content.pivot = {0.5f, 1};
        content.sizeDelta = {0, 0};
        // The content's height stays 0 until the group has been laid out, so the scroll range is
        // not known before that.
        content.gameObject().AddComponent<VerticalLayoutGroup>().fitContentHeight = true;
        for (int i = 0; i < 10; ++i) {
            auto& card = content.gameObject().AddChild("Card " + std::to_string(i)).AddComponent<UiRect>();
            card.sizeDelta = {0, 100};
            card.gameObject().AddComponent<Image>();
            std::string name = card.gameObject().name();
            card.gameObject().AddComponent<Button>().onClick.AddListener([this, name] { clicks.push_back(name); });
        }
        scroll->SetContent(Ref<UiRect>(&content));
        this->content = &content;
    }
    // The view's top edge is at y 750; card i spans 650 - 100 i .. 750 - 100 i before scrolling.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        // The finger moves in equal steps, one a frame, so the step count sets the speed: 300
        // units in 6 steps is 50 a frame. The last step already reaches the end point, and the
        // release there adds no movement.
        input->TouchDown(1, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            input->TouchMove(1, from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        input->TouchUp(1, to);
        Frames(1);
    }
    ScrollView* scroll = nullptr;
    UiRect* content = nullptr;
};
}  // namespace

TEST_F(ScrollTest, ADragScrollsAndDoesNotClickWhileATapClicks) {
    Tap({360, 700});
    EXPECT_EQ(clicks, std::vector<std::string>{"Card 0"});
    clicks.clear();

    input->TouchDown(1, {360, 700});
    Frames(1);
    input->TouchMove(1, {360, 710});  // within the threshold: still a press
    Frames(1);
    EXPECT_FALSE(scroll->isDragging());
    // The steps are 750, 800, 850 and 900. The first one crosses the threshold and starts the
    // drag, so only the 150 after it move the content, not the full 200 from the press.
    for (float y = 750; y <= 900; y += 50) {
        input->TouchMove(1, {360, y});
        Frames(1);
    }
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_FALSE(content->gameObject().children()[0]->GetComponent<Button>()->isPressed()) << "the press ended";
    // The drag began where the press crossed the threshold (750) and went to 900.
    EXPECT_NEAR(content->anchoredPosition.y, 150.0f, 0.5f);
    input->TouchUp(1, {360, 900});
    Frames(1);
    // The release ends the drag, and the card that was pressed first gets no click.
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollTest, AFlickGlidesToAStopAndThePastEndSpringsBack) {
    Drag({360, 500}, {360, 800}, 6);  // 50 per frame: a flick upwards
    float released = content->anchoredPosition.y;
    EXPECT_GT(scroll->velocity().y, 1000.0f);
    // No finger is down during these frames, so what movement there is comes from the speed at
    // release.
    Frames(30);
    EXPECT_GT(content->anchoredPosition.y, released + 50.0f) << "it keeps moving after the finger left";
    // Long enough for the glide to end, so the velocity can be compared with exactly zero.
    Frames(600);
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    float rest = content->anchoredPosition.y;
    EXPECT_GE(rest, 0.0f);
    EXPECT_LE(rest, 700.0f + 0.5f) << "1000 of cards in a 300 view go up to 700";

    // Pulled down past the top, it stretches less than the finger moved, then springs back to 0.
    content->anchoredPosition.y = 0;
    Frames(1);
    input->TouchDown(1, {360, 700});
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 20 bring the finger from 700 to 500. Pulling down at the top makes the
        // offset negative, which opens a gap above the first card.
        input->TouchMove(1, {360, 700.0f - 20.0f * i});
        Frames(1);
    }
    float stretched = content->anchoredPosition.y;
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -180.0f) << "rubber band: less than the 200 dragged (less the threshold)";
    input->TouchUp(1, {360, 500});
    // With the finger gone, the content has to come back to the top by itself within these frames.
    Frames(120);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
}

TEST_F(ScrollTest, TheWheelScrollsWithinTheEndsAndRowsOutsideTheViewTakeNoPress) {
    // The wheel goes in as an SDL event through the application and not through the input object.
    // The whole and the precise amount are both filled in and agree as long as the notches are
    // whole numbers.
    auto wheel = [&](float notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.preciseY = notches;
        app->HandleEvent(e);
        Frames(1);
    };
    // The pointer is put over the view first, because the wheel event itself is given no position.
    input->MouseMove({360, 600});
    Frames(1);
    wheel(-2);  // towards the player: later rows come up
    // Two notches give 120, so one is worth 60. A negative turn raises the offset.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 120.0f);
    // 100 notches would be 6000, far past the limit of 1000 - 300 = 700.
    wheel(-100);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 700.0f) << "stops at the last row";
    wheel(3);
    // Three notches back from the limit: 700 - 3 * 60 = 520.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 520.0f);

    // Card 0 now lies above the view (y 1170 - 1270): a tap there reaches nothing.
    content->anchoredPosition.y = 500;
    // The point is on card 0 but above the view's top edge at 750, so the mask has to keep the
    // press from the card.
    Tap({360, 1200});
    EXPECT_TRUE(clicks.empty());
    Tap({360, 700});  // 500 scrolled: card 5 sits at 650 - 750
    EXPECT_EQ(clicks, std::vector<std::string>{"Card 5"});
}

TEST_F(ScrollTest, ContentPlacedByCodeStaysPutUntilThePlayerMovesIt) {
    // Scrolled before the view was ever laid out, as a scene sets it up.
    content->anchoredPosition.y = 120;
    // The first of these frames lays the content out. If the offset were limited while the height
    // was still 0, the 120 would be pulled back to 0.
    Frames(30);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 120.0f);
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));

    // A page that was hidden while it grew, shown in place of the first at its start (a book's tabs).
    auto& page = scroll->gameObject().AddChild("Second page").AddComponent<UiRect>();
    page.SetAnchors({0, 1}, {1, 1});
    page.pivot = {0.5f, 1};
    page.sizeDelta = {0, 0};
    page.gameObject().AddComponent<VerticalLayoutGroup>().fitContentHeight = true;
    page.gameObject().SetActive(false);
    // A frame passes while the page is hidden, before it has rows, so its size has to be worked
    // out anew when it is shown.
    Frames(1);
    for (int i = 0; i < 6; ++i) page.gameObject().AddChild("Row").AddComponent<UiRect>().sizeDelta = {0, 100};
    content->gameObject().SetActive(false);
    page.gameObject().SetActive(true);
    page.anchoredPosition.y = 250;
    // The view changes to a page whose offset is already set. 250 is only valid once the six rows
    // are measured: a limit taken from the old height, or from the first page, would be the wrong
    // one.
    scroll->SetContent(Ref<UiRect>(&page));
    Frames(30);
    EXPECT_FLOAT_EQ(page.anchoredPosition.y, 250.0f) << "600 of rows in a 300 view scroll up to 300";
}

// Follows one pointer through press, move and release, and asks at each stage whether the press is
// the UI's. The answer is settled by what lay under the pointer when it went down.
TEST_F(UiPointerTest, APressBelongsToTheUiFromItsStartOnAControlOrPanelUntilItEnds) {
    GameObject& root = MakeRoot().gameObject();
    MakeButton(root, "Button", {200, 200}, {100, 100});
    UiRect& panel = Child(root, "Panel", {0, 0}, {600, 600}, {150, 150});
    panel.pivot = {0.5f, 0.5f};
    panel.gameObject().AddComponent<Image>();
    struct Case {
        const char* what;
        glm::vec2 at;
        bool belongs;
    };
    for (const Case& c :
         {Case{"a button", {200, 200}, true}, Case{"a panel", {600, 600}, true}, Case{"nothing", {900, 900}, false}}) {
        SCOPED_TRACE(c.what);
        input->TouchDown(4, c.at);
        Frames(1);
        EXPECT_EQ(ui->PressBelongsToUi(4), c.belongs);
        // Wherever it goes afterwards, it stays whose it was at its start.
        input->TouchMove(4, c.belongs ? glm::vec2(900, 900) : glm::vec2(200, 200));
        Frames(1);
        // A press begun on a control has moved to an empty place, and one begun on nothing has
        // moved onto the button. Neither move changes the answer.
        EXPECT_EQ(ui->PressBelongsToUi(4), c.belongs);
        EXPECT_FALSE(ui->PressBelongsToUi(PointerEventData::kMouse)) << "another pointer's press is its own";
        input->TouchUp(4, {900, 900});
        Frames(1);
        // Ownership ends with the release, so the same pointer id starts the next case with
        // nothing left over.
        EXPECT_FALSE(ui->PressBelongsToUi(4)) << "ended";
    }
    input->MouseDown({200, 200});
    Frames(1);
    // The mouse has a pointer id of its own, and a press with it on the button belongs to the UI
    // just as a touch does.
    EXPECT_TRUE(ui->PressBelongsToUi(PointerEventData::kMouse));
    input->MouseUp({200, 200});
    Frames(1);
}
