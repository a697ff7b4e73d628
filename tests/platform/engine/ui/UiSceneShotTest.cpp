/*
 * Builds a settings-like screen from UI components, renders it in a window, writes the picture as
 * a PNG and checks pixels and text boxes in it. SetUp prepares the skin files and starts the app;
 * each test then calls BuildScene, runs a frame so that there is something laid out and drawn, and
 * captures it. BuildScene leaves pointers in the fixture to parts whose canvas areas the tests
 * measure. Those areas have y growing upwards while frame rows run downwards, so pixel reads go
 * through At, and Ink builds on it to find where text was really drawn.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/UiFixture.h"

#include "engine/render/PngFile.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {
const std::string kPhrase = "¡Pingüino, año, café!";
const Color kSea{0.12f, 0.42f, 0.66f, 1};
const Color kCream{1.0f, 0.97f, 0.91f, 1};
const Color kNavy{0.12f, 0.31f, 0.48f, 1};
const Color kGreen{0.30f, 0.76f, 0.35f, 1};
const Color kCardBlue{0.91f, 0.96f, 1.0f, 1};

// A settings-like panel on a 720 x 1280 window, drawn with the generated UI skin when this build
// has one (plain colours otherwise), and kept as PNGs beside the tests for people to look at.
class UiSceneShotTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The skin comes from the resources this build generated, when it generated them.
        std::filesystem::path skin = std::filesystem::path(FISHING_TEST_RESOURCES) / "Images" / "UI";
        std::error_code error;
        // create_directories returns true only when it made a new folder, so an Images folder that
        // is already there skips the copy. The error_code overloads turn a failed copy into
        // hasSkin being false instead of an exception.
        if (std::filesystem::is_directory(skin, error) &&
            std::filesystem::create_directories(resources.path() / "Images", error))
            std::filesystem::copy(skin, resources.path() / "Images" / "UI", std::filesystem::copy_options::recursive,
                                  error);
        hasSkin = !error && std::filesystem::exists(resources.path() / "Images" / "UI" / "Panel.png");

        Application::Config windowed;
        windowed.window = true;
        windowed.windowWidth = 720;
        windowed.windowHeight = 1280;
        Start(windowed);
        app->AddSystem<RenderSystem>();
    }

    // Where the pictures go: FISHING_SHOT_DIR when set, else the build's tests folder.
    static std::filesystem::path ShotFile(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(FISHING_TEST_RESOURCES).parent_path() / "tests";
        // An empty variable counts as unset. The folder is made on demand, and this overload of
        // create_directories throws if that fails.
        if (const char* env = std::getenv("FISHING_SHOT_DIR"); env && *env) dir = env;
        std::filesystem::create_directories(dir);
        return dir / name;
    }

    // An image of the skin, sliced with the given border, or a plain colour without the skin.
    Image& Skin(GameObject& object, const std::string& sprite, glm::vec4 border, Color fallback) {
        auto& image = object.AddComponent<Image>();
        if (hasSkin) image.sprite = Resources::LoadSprite("Images/UI/" + sprite);
        // Tests the sprite, not hasSkin, so a single picture that did not load also gets its
        // fallback colour. A zero border leaves nothing to slice, so the sprite is drawn Simple.
        if (image.sprite) {
            image.type = border == glm::vec4(0.0f) ? Image::Type::Simple : Image::Type::Sliced;
            image.sliceBorder = border;
        } else {
            image.color = fallback;
        }
        return image;
    }
    static Text& Label(GameObject& parent, const std::string& name, const std::string& content, float size,
                       Text::Alignment alignment, Color color) {
        auto& rect = parent.AddChild(name).AddComponent<UiRect>();
        // The text fills its parent, so the alignment is relative to the parent's rect. With
        // wrapping off a phrase stays on one line, which the height comparison in the first test
        // relies on.
        rect.Stretch();
        auto& text = rect.gameObject().AddComponent<Text>();
        text.SetText(content);
        text.SetFontSize(size);
        text.SetAlignment(alignment);
        text.SetWrap(false);
        text.color = color;
        return text;
    }
    // A child of the panel placed from the panel's top-left corner (x right, y down) by its centre.
    static UiRect& AtTop(GameObject& panel, const std::string& name, glm::vec2 center, glm::vec2 size) {
        auto& rect = panel.AddChild(name).AddComponent<UiRect>();
        // The anchor is the parent's top-left corner and canvas y grows upwards, hence the minus
        // sign. A title centred at {320, 90} and sized {600, 80} covers x 20 to 620, and 50 to 130
        // below the panel's top.
        rect.Place({0, 1}, {center.x, -center.y}, size);
        rect.pivot = {0.5f, 0.5f};
        return rect;
    }

    Toggle& MakeToggle(GameObject& panel, const std::string& name, float y, bool on) {
        UiRect& row = AtTop(panel, name, {320, y}, {560, 80});
        Label(row.gameObject(), "Label", name, 34, Text::Alignment::MiddleLeft, kNavy);
        auto& switchRect = row.gameObject().AddChild("Switch").AddComponent<UiRect>();
        // Anchor and pivot both sit at the middle of the right side, so the switch's right edge
        // meets the row's.
        switchRect.Place({1, 0.5f}, {0, 0}, {124, 68});
        switchRect.pivot = {1, 0.5f};
        Skin(switchRect.gameObject(), "ToggleOff", glm::vec4(0.0f), Color{0.66f, 0.69f, 0.72f, 1});
        auto& check = switchRect.gameObject().AddChild("On").AddComponent<UiRect>();
        check.Stretch();
        Image& onImage = Skin(check.gameObject(), "ToggleOn", glm::vec4(0.0f), kGreen);
        // The "On" picture lies over the whole switch; kept out of raycasts, it leaves the
        // switch's own image to receive the tap.
        onImage.raycastTarget = false;
        auto& toggle = switchRect.gameObject().AddComponent<Toggle>();
        toggle.graphic = Ref<Graphic>(&onImage);
        toggle.SetIsOnWithoutNotify(on);
        return toggle;
    }

    // Positions are distances from the top-left corner of a 640 x 1160 panel, the window less 40
    // at each side and 60 above and below. The pixel offsets in the tests depend on them: the
    // dropdown ends 600 below the panel's top and the cards start at 640, which leaves a strip of
    // bare panel between the two.
    void BuildScene() {
        UiRoot& root = MakeRoot();
        root.gameObject().AddComponent<Image>().color = kSea;

        auto& panelRect = root.gameObject().AddChild("Panel").AddComponent<UiRect>();
        panelRect.Stretch({40, 60, 40, 60});
        Skin(panelRect.gameObject(), "Panel", glm::vec4(44), kCream);
        panel = &panelRect.gameObject();

        UiRect& title = AtTop(*panel, "Title", {320, 90}, {600, 80});
        large = &Label(title.gameObject(), "Text", kPhrase, 48, Text::Alignment::MiddleCenter, kNavy);
        UiRect& subtitle = AtTop(*panel, "Subtitle", {320, 160}, {560, 40});
        small = &Label(subtitle.gameObject(), "Text", kPhrase, 20, Text::Alignment::MiddleLeft, kNavy);

        button = &AtTop(*panel, "Play", {320, 250}, {320, 100});
        Image& face = Skin(button->gameObject(), "ButtonGreen", {36, 42, 36, 36}, kGreen);
        face.hitPadding = glm::vec4(12.0f);
        button->gameObject().AddComponent<Button>();
        Label(button->gameObject(), "Label", "Jugar", 40, Text::Alignment::MiddleCenter, Color::white);

        MakeToggle(*panel, "Música", 370, true);
        MakeToggle(*panel, "Efectos", 460, false);

        UiRect& dropdownRect = AtTop(*panel, "Language", {320, 560}, {560, 80});
        Skin(dropdownRect.gameObject(), "Dropdown", glm::vec4(26), Color::white);
        dropdown = &dropdownRect.gameObject().AddComponent<Dropdown>();
        auto& caption = dropdownRect.gameObject().AddChild("Caption").AddComponent<UiRect>();
        caption.Stretch({28, 0, 80, 0});
        auto& captionText = caption.gameObject().AddComponent<Text>();
        captionText.SetFontSize(34);
        captionText.SetWrap(false);
        captionText.SetAlignment(Text::Alignment::MiddleLeft);
        captionText.color = kNavy;
        dropdown->captionText = Ref<Text>(&captionText);
        auto& arrow = dropdownRect.gameObject().AddChild("Arrow").AddComponent<UiRect>();
        arrow.Place({1, 0.5f}, {-40, 0}, {44, 44});
        Skin(arrow.gameObject(), "DropdownArrow", glm::vec4(0.0f), kNavy).raycastTarget = false;
        if (hasSkin) {
            dropdown->listSprite = Resources::LoadSprite("Images/UI/Dropdown");
            dropdown->listSliceBorder = glm::vec4(26);
        }
        dropdown->AddOptions({"English", "Español"});
        // Index 1 is "Español", so the options have to be added first. The dropdown test expects
        // the tint on the second row because of this choice.
        dropdown->SetValueWithoutNotify(1);

        // Nine cards in three columns, scrolled so the first row is cut by the view's top edge.
        viewport = &AtTop(*panel, "Cards", {320, 880}, {600, 480});
        viewport->gameObject().AddComponent<Image>().color = Color{0.12f, 0.31f, 0.48f, 0.12f};
        viewport->gameObject().AddComponent<RectMask>();
        auto& scroll = viewport->gameObject().AddComponent<ScrollView>();
        auto& content = viewport->gameObject().AddChild("Content").AddComponent<UiRect>();
        // Anchored along the viewport's top edge with a top pivot, the content takes the
        // viewport's width and grows downwards; its height is left to the grid's fitContentHeight.
        content.SetAnchors({0, 1}, {1, 1});
        content.pivot = {0.5f, 1};
        content.sizeDelta = {0, 0};
        auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
        // Three columns take 3 * 180 + 2 * 12 + 2 * 12 = 588 of the 600 units, and a fourth would
        // need 780. Three rows take 768, more than the view's 480, so there is something to
        // scroll.
        grid.cellSize = {180, 240};
        grid.spacing = {12, 12};
        grid.padding = {12, 12, 12, 12};
        grid.fitContentHeight = true;
        for (int i = 1; i <= 9; ++i) {
            auto& card = content.gameObject().AddChild("Card " + std::to_string(i)).AddComponent<UiRect>();
            Skin(card.gameObject(), "Card", glm::vec4(32), kCardBlue);
            card.gameObject().AddComponent<Button>();
            auto& icon = card.gameObject().AddChild("Icon").AddComponent<UiRect>();
            icon.Place({0.5f, 1}, {0, -24}, {120, 120});
            icon.pivot = {0.5f, 1};
            Image& picture = Skin(icon.gameObject(), i % 2 ? "Star" : "Coin", glm::vec4(0.0f), Color{0.96f, 0.77f, 0.26f, 1});
            picture.preserveAspect = true;
            picture.raycastTarget = false;
            auto& caption = card.gameObject().AddChild("Name").AddComponent<UiRect>();
            caption.Place({0.5f, 0}, {0, 30}, {170, 50});
            caption.pivot = {0.5f, 0};
            Label(caption.gameObject(), "Text", "Carta " + std::to_string(i), 26, Text::Alignment::MiddleCenter, kNavy);
        }
        scroll.SetContent(Ref<UiRect>(&content));
        // Moves the content up. The first row, 12 to 252 below the view's top before, now reaches
        // from 108 above that edge to 132 below it, so RectMask has something to cut.
        content.anchoredPosition.y = 120;
    }

    // The pixel under a canvas point (canvas y up, one canvas unit per pixel here).
    static SDL_Color At(const SDL_Surface& frame, glm::vec2 canvas) {
        // Rows are stored top first: in a frame 1280 high, canvas y 0.5 reads row 1279 and y
        // 1279.5 reads row 0. The pitch is a row's length in bytes and may exceed four times the
        // width. The point must lie inside the frame, whose pixels are read as red, green, blue,
        // alpha bytes.
        int x = static_cast<int>(canvas.x), y = frame.h - 1 - static_cast<int>(canvas.y);
        auto* p = static_cast<const Uint8*>(frame.pixels) + y * frame.pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // The box of the dark text pixels within an area of the frame (empty when there are none).
    static UiArea Ink(const SDL_Surface& frame, const UiArea& area) {
        // Starts inside out, so the first dark pixel sets both corners, and an area without one
        // keeps min above max.
        UiArea ink{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y)
            for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
                SDL_Color c = At(frame, {x + 0.5f, y + 0.5f});
                // Dark means a channel sum below 450: kNavy gives about 232 and kCream about 734.
                // kSea, at about 306, counts too, so a searched area has to stay within the panel.
                if (c.r + c.g + c.b < 3 * 150) {
                    ink.min = glm::min(ink.min, glm::vec2(x, y));
                    // The far corner is one past the pixel: a single dark pixel at (10, 20) gives
                    // a box one unit wide and high, not zero.
                    ink.max = glm::max(ink.max, glm::vec2(x + 1, y + 1));
                }
            }
        return ink;
    }

    bool hasSkin = false;
    GameObject* panel = nullptr;
    Text* large = nullptr;
    Text* small = nullptr;
    UiRect* button = nullptr;
    Dropdown* dropdown = nullptr;
    UiRect* viewport = nullptr;
};
}  // namespace

TEST_F(UiSceneShotTest, APanelWithControlsCardsAndAccentedTextInTwoSizes) {
    BuildScene();
    Frames(1);
    auto frame = Screenshot::Capture();
    ASSERT_TRUE(frame);
    std::string error;
    EXPECT_TRUE(PngFile::Write(*frame, ShotFile("UiScene.png").c_str(), error)) << error;
    if (!hasSkin) std::cout << "No UI skin in this build: the picture uses plain colours\n";

    // Both phrases lie within their rects, the small one starting at its left edge, the large one
    // centred; the large one is drawn about 48/20 times as tall.
    const UiArea largeRect = large->placement().CanvasArea(), smallRect = small->placement().CanvasArea();
    // Looked for a little beyond the rects, with the other phrase out of reach.
    const glm::vec4 margin(12.0f, 8.0f, 12.0f, 8.0f);
    UiArea largeInk = Ink(*frame, largeRect.Expanded(margin)), smallInk = Ink(*frame, smallRect.Expanded(margin));
    // Asserted before measuring, since the size and centre of an empty box mean nothing and the
    // ratios below divide by the small one.
    ASSERT_FALSE(largeInk.empty());
    ASSERT_FALSE(smallInk.empty());
    EXPECT_TRUE(largeRect.Contains(largeInk.min) && largeRect.Contains(largeInk.max));
    EXPECT_TRUE(smallRect.Expanded(glm::vec4(0, 4, 0, 4)).Contains(smallInk.min));
    // With the check above, whose rect grows only vertically, this puts the first ink 0 to 4 units
    // right of the rect's left edge.
    EXPECT_NEAR(smallInk.min.x, smallRect.min.x, 4.0f) << "left-aligned";
    EXPECT_NEAR(largeInk.center().x, largeRect.center().x, 4.0f) << "centred";
    // One pixel matters at the small size: 48 over 20 is 2.4, but 48 over 19 is already 2.53. The
    // longer widths are less sensitive and get the tighter tolerance.
    EXPECT_NEAR(largeInk.height() / smallInk.height(), 48.0f / 20.0f, 0.35f);
    EXPECT_NEAR(largeInk.width() / smallInk.width(), 48.0f / 20.0f, 0.25f);

    // The button's face beside its label is green.
    UiArea face = button->canvasArea();
    // 40 units in from the left is clear of the centred label. Plain kGreen is about (77, 194,
    // 89), so green leads by more than 100.
    SDL_Color green = At(*frame, {face.min.x + 40, face.center().y});
    EXPECT_GT(green.g, green.r + 40);
    EXPECT_GT(green.g, green.b + 40);
    // The first row of cards is cut at the view's top: above it lies the panel, not a card.
    UiArea view = viewport->canvasArea();
    // 24 units across is beyond the grid's padding of 12, so the lower point meets the first card.
    // Red tells the two apart, 255 for kCream against about 232 for kCardBlue; their greens are
    // nearly equal.
    SDL_Color above = At(*frame, {view.min.x + 24, view.max.y + 6});
    SDL_Color inside = At(*frame, {view.min.x + 24, view.max.y - 6});
    EXPECT_GT(above.r, 240) << "the panel's cream";
    EXPECT_LT(inside.r, 240) << "a card's blue";
}

TEST_F(UiSceneShotTest, TheOpenDropdownListsItsOptionsOverThePanel) {
    BuildScene();
    Frames(1);
    // The tap needs the area laid out by the frame before it, and the list it opens needs another
    // frame to be drawn.
    Tap(dropdown->gameObject().GetComponent<UiRect>()->canvasArea().center());
    ASSERT_TRUE(dropdown->IsExpanded());
    Frames(1);
    auto frame = Screenshot::Capture();
    ASSERT_TRUE(frame);
    std::string error;
    EXPECT_TRUE(PngFile::Write(*frame, ShotFile("UiSceneDropdownOpen.png").c_str(), error)) << error;

    // The list hangs under the control and is drawn over the cards, the chosen row marked.
    UiArea list = dropdown->List()->GetComponent<UiRect>()->canvasArea();
    UiArea control = dropdown->gameObject().GetComponent<UiRect>()->canvasArea();
    // With y upwards, the list's top edge is its max and the control's bottom edge its min.
    EXPECT_FLOAT_EQ(list.max.y, control.min.y);
    // The rows are taken as 80 high after 8 units of space: 8 to 88 below the list's top, then 88
    // to 168.
    UiArea firstRow = Ink(*frame, {{list.min.x, list.max.y - 88}, {list.max.x, list.max.y - 8}});
    UiArea secondRow = Ink(*frame, {{list.min.x, list.max.y - 168}, {list.max.x, list.max.y - 88}});
    EXPECT_FALSE(firstRow.empty()) << "English";
    EXPECT_FALSE(secondRow.empty()) << "Español";
    // 128 below the top is the middle of the second row, and 30 in from the right keeps away from
    // the left part where the text starts.
    SDL_Color chosen = At(*frame, {list.max.x - 30, list.max.y - 128});
    EXPECT_GT(chosen.b, chosen.r + 20) << "the chosen row is tinted blue";
}
