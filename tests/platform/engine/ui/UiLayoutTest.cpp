/*
 * Checks where rects end up on the canvas: anchored to a screen of varying size, kept through a
 * window resize, and placed by list and grid groups. The tests build a small tree, run
 * UiLayout::RefreshAll and only then read areas, since placements are worked out by that pass.
 * Canvas coordinates start at the bottom left with y upwards, so offsets from the top edge are
 * negative.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

#include <SDL.h>
#include <vector>

namespace {
void ExpectArea(const UiArea& actual, glm::vec2 min, glm::vec2 max, const std::string& what) {
    EXPECT_NEAR(actual.min.x, min.x, 1e-3) << what;
    EXPECT_NEAR(actual.min.y, min.y, 1e-3) << what;
    EXPECT_NEAR(actual.max.x, max.x, 1e-3) << what;
    EXPECT_NEAR(actual.max.y, max.y, 1e-3) << what;
}
}  // namespace

using UiLayoutTest = UiFixture;

TEST_F(UiLayoutTest, AnchoredRectsFollowTheScreenTheyAreLaidOutOn) {
    // Every case: canvas, an icon pinned top-left, a panel inset from every edge, a button pinned
    // to the bottom centre, and a child of the panel scaled by its transform.
    struct Layout {
        int width, height;
        float scale;
        glm::vec2 canvas;
    };
    // The scale in these cases is the smaller of width / 720 and height / 1280, and the canvas is
    // the screen divided by it. For 1440 x 2000 that is min(2, 1.5625) = 1.5625, giving 921.6 x
    // 1280; the canvas grows along the axis with room to spare.
    for (const Layout& c : std::vector<Layout>{{720, 1280, 1.0f, {720, 1280}},
                                               {1080, 1920, 1.5f, {720, 1280}},
                                               {720, 1560, 1.0f, {720, 1560}},
                                               {1440, 2000, 1.5625f, {921.6f, 1280}}}) {
        Application::Config screen;
        screen.logicalWidth = c.width;
        screen.logicalHeight = c.height;
        // The screen size is part of the application's configuration, so a case starts the
        // application with its own before building the tree.
        Start(screen);
        std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        UiRoot& root = MakeRoot();
        UiRect& icon = Child(root.gameObject(), "Icon", {0, 1}, {20, -20}, {100, 80});
        icon.pivot = {0, 1};
        auto& panel = root.gameObject().AddChild("Panel").AddComponent<UiRect>();
        // The second margin is the bottom and the fourth the top: on a 1280-high canvas the panel
        // runs from 100 to 1080.
        panel.Stretch({40, 100, 40, 200});
        UiRect& button = Child(root.gameObject(), "Button", {0.5f, 0}, {0, 60}, {300, 120});
        button.pivot = {0.5f, 0};
        UiRect& badge = Child(panel.gameObject(), "Badge", {1, 1}, {-10, -10}, {50, 50});
        badge.pivot = {1, 1};
        badge.transform().SetLocalScale({2, 2, 1});
        UiLayout::RefreshAll();

        EXPECT_NEAR(root.scaleFactor(), c.scale, 1e-4) << what;
        EXPECT_NEAR(root.canvasSize().x, c.canvas.x, 1e-2) << what;
        EXPECT_NEAR(root.canvasSize().y, c.canvas.y, 1e-2) << what;
        glm::vec2 top(0, c.canvas.y);
        // The pivot is the icon's top-left corner, placed 20 in and 20 down, so an 80-high icon
        // reaches from 100 below the top edge to 20 below it.
        ExpectArea(icon.canvasArea(), top + glm::vec2(20, -100), top + glm::vec2(120, -20), what + " icon");
        ExpectArea(panel.canvasArea(), {40, 100}, c.canvas - glm::vec2(40, 200), what + " panel");
        ExpectArea(button.canvasArea(), {c.canvas.x / 2 - 150, 60}, {c.canvas.x / 2 + 150, 180}, what + " button");
        // Scaled about its pivot, the panel's top-right corner less the offset.
        glm::vec2 corner = c.canvas - glm::vec2(40, 200) - glm::vec2(10, 10);
        // The 50-unit badge doubles to 100 and grows left and down from its top-right pivot. On
        // 720 x 1280 the corner is (670, 1070) and the area starts at (570, 970).
        ExpectArea(badge.canvasArea(), corner - glm::vec2(100, 100), corner, what + " badge");
        EXPECT_NEAR(badge.width(), 50, 1e-4) << "the rect keeps its own size; the scale is the transform's";
    }
}

TEST_F(UiLayoutTest, AResizedWindowKeepsTheLayoutAndSharpensTheText) {
    Application::Config windowed;
    windowed.window = true;
    windowed.windowWidth = 720;
    windowed.windowHeight = 1280;
    Start(windowed);
    UiRoot& root = MakeRoot();
    UiRect& button = Child(root.gameObject(), "Button", {0.5f, 0.5f}, {0, 0}, {300, 120});
    UiLayout::RefreshAll();
    UiArea before = button.canvasArea();
    EXPECT_FLOAT_EQ(button.placement().pixelsPerUnit, 1.0f);

    // Both sides are doubled, so the proportions stay the same and only the pixels per unit go
    // from 1 to 2.
    SDL_SetWindowSize(app->Window(), 1440, 2560);
    Frames(2);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(app->Renderer(), &w, &h);
    // Whether the resize took effect can only be seen by asking the renderer afterwards, so the
    // test decides here whether to go on.
    if (w != 1440) GTEST_SKIP() << "this video driver does not resize windows";
    UiLayout::RefreshAll();
    EXPECT_EQ(button.canvasArea(), before) << "the canvas is the logical screen, letterboxed like the world";
    EXPECT_FLOAT_EQ(button.placement().pixelsPerUnit, 2.0f) << "glyphs are rasterised at the output's size";
}

TEST_F(UiLayoutTest, ListsAndGridsPlaceTheirChildrenAndFitTheirHeight) {
    UiRoot& root = MakeRoot();
    auto& list = root.gameObject().AddChild("List").AddComponent<UiRect>();
    list.SetAnchors({0, 1}, {0, 1});
    list.pivot = {0, 1};
    // The height starts at 0 and is filled in by the group, because fitContentHeight is set below.
    list.sizeDelta = {400, 0};
    auto& rows = list.gameObject().AddComponent<VerticalLayoutGroup>();
    rows.padding = {10, 20, 10, 30};
    rows.spacing = 5;
    rows.fitContentHeight = true;
    // The width of 1 is replaced by the group: the rows come out 400 - 10 - 10 = 380 wide and keep
    // only their heights.
    for (float h : {50.0f, 70.0f, 90.0f}) list.gameObject().AddChild("Row").AddComponent<UiRect>().sizeDelta = {1, h};
    list.gameObject().AddChild("Hidden").AddComponent<UiRect>();
    // This picks the last child, so it must follow directly after the hidden row is added.
    list.gameObject().children().back()->SetActive(false);

    auto& grid = root.gameObject().AddChild("Grid").AddComponent<UiRect>();
    grid.SetAnchors({0, 0}, {0, 0});
    grid.pivot = {0, 0};
    grid.sizeDelta = {700, 0};
    auto& cells = grid.gameObject().AddComponent<GridLayoutGroup>();
    cells.cellSize = {200, 100};
    cells.spacing = {20, 10};
    cells.fitContentHeight = true;
    for (int i = 0; i < 5; ++i) grid.gameObject().AddChild("Card").AddComponent<UiRect>();
    UiLayout::RefreshAll();

    // The sum is 270: top padding 30, three rows with two gaps of 5, and bottom padding 20. The
    // hidden row adds no third gap either.
    EXPECT_FLOAT_EQ(list.height(), 30 + 50 + 5 + 70 + 5 + 90 + 20) << "the hidden row takes no room";
    // The list hangs from the top of the canvas at 1280. The first row starts 30 below it and ends
    // at 80, the next starts 5 further down at 85.
    std::vector<UiArea> expected{{{10, 1280 - 80}, {390, 1280 - 30}},
                                 {{10, 1280 - 155}, {390, 1280 - 85}},
                                 {{10, 1280 - 250}, {390, 1280 - 160}}};
    for (int i = 0; i < 3; ++i)
        ExpectArea(list.gameObject().children()[i]->GetComponent<UiRect>()->canvasArea(), expected[i].min,
                   expected[i].max, "row " + std::to_string(i));

    // Three 200-wide cells with 20 between fit in 700, centred: 640 wide, starting at 30.
    EXPECT_EQ(cells.ColumnsFor(700), 3);
    EXPECT_FLOAT_EQ(grid.height(), 100 + 10 + 100);
    auto cell = [&](int i) { return grid.gameObject().children()[i]->GetComponent<UiRect>()->canvasArea(); };
    ExpectArea(cell(0), {30, 110}, {230, 210}, "cell 0");
    ExpectArea(cell(2), {470, 110}, {670, 210}, "cell 2");
    // The fourth and fifth cells form a second row that is not centred by itself. It starts at 30
    // like the full row, so the fifth cell is at 30 + 200 + 20 = 250.
    ExpectArea(cell(4), {250, 0}, {450, 100}, "cell 4");
}
