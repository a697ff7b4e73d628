#include "Scenes/TutorialUi.h"

#include "Scenes/ComicPages.h"
#include "Scenes/MonetizationUi.h"
#include "Scenes/UiBuilder.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace {
using Align = Text::Alignment;

// The hand's pictures by the way the finger points, and where the fingertip sits from the middle
// of the picture as drawn (canvas units, y up).
enum class Point { Up, Down, Left };
struct HandPicture {
    const char* path;
    glm::vec2 size;
    glm::vec2 fingertip;
};
HandPicture PictureFor(Point way) {
    switch (way) {
        case Point::Down: return {"Images/Tutorial/PointingHandDown", {110.0f, 140.0f}, {4.0f, -62.0f}};
        case Point::Left: return {"Images/Tutorial/PointingHandLeft", {140.0f, 110.0f}, {-62.0f, -4.0f}};
        case Point::Up: break;
    }
    return {"Images/Tutorial/PointingHand", {110.0f, 140.0f}, {-4.0f, 62.0f}};
}

struct Guidance {
    int step;
    glm::vec2 bubbleAt;
    glm::vec2 bubbleSize;
    // Where the fingertip touches (none: no hand).
    bool hand;
    Point way;
    glm::vec2 pointAt;
};

// Each bubble stands clear of what the player needs while it shows: in the menu between the
// title, the gear and the side buttons; in a dive below the counters and right of the effect
// icons; over the result panel in the strip above it. The hands touch the edge of what they
// point at from where nothing else is.
constexpr glm::vec2 kMenuBubbleAt{360.0f, 1005.0f};
constexpr glm::vec2 kMenuBubbleSize{450.0f, 170.0f};
constexpr glm::vec2 kDiveBubbleAt{400.0f, 1088.0f};
constexpr glm::vec2 kDiveBubbleSize{580.0f, 150.0f};
constexpr Guidance kGuidance[] = {
    // Play, from its right.
    {1, kMenuBubbleAt, kMenuBubbleSize, true, Point::Left, {556.0f, 310.0f}},
    {2, kDiveBubbleAt, kDiveBubbleSize, true, Point::Up, {360.0f, 560.0f}},
    {3, kDiveBubbleAt, kDiveBubbleSize, false, Point::Up, {}},
    {4, {360.0f, 1215.0f}, {660.0f, 120.0f}, false, Point::Up, {}},
    // Shop and Book, from above their outer corners, clear of Play.
    {5, kMenuBubbleAt, kMenuBubbleSize, true, Point::Down, {105.0f, 150.0f}},
    {6, kMenuBubbleAt, kMenuBubbleSize, true, Point::Down, {620.0f, 150.0f}},
    // Support us, from below its name.
    {7, kMenuBubbleAt, kMenuBubbleSize, true, Point::Up, {650.0f, 655.0f}},
};

GameObject& BuildStep(GameObject& canvas, const Guidance& g, TutorialUi::Parts& parts) {
    UiRect& root = UiBuilder::Fill(canvas, "TutorialStep" + std::to_string(g.step));
    // Not "Content": that name is the result panel's list, which the dive finds by name.
    UiRect& content = UiBuilder::Fill(root.gameObject(), "Guidance");
    parts.contents[static_cast<std::size_t>(g.step)] = &content.gameObject();
    GameObject& parent = content.gameObject();
    UiRect& bubble = UiBuilder::Rect(parent, "Bubble", {0.0f, 0.0f}, g.bubbleAt, g.bubbleSize);
    UiBuilder::Skin(bubble.gameObject(), "Popup", glm::vec4(30.0f)).raycastTarget = false;
    UiRect& text = UiBuilder::Fill(bubble.gameObject(), "Text", {24.0f, 12.0f, 24.0f, 12.0f});
    UiBuilder::LocalizedLabel(text.gameObject(), "UI", "TutorialStep" + std::to_string(g.step), 30.0f);
    if (g.hand) {
        if (g.step == 2) {
            UiRect& ring = UiBuilder::Rect(parent, "TapRing", {0.0f, 0.0f}, g.pointAt, {140.0f, 140.0f});
            UiBuilder::Picture(ring.gameObject(), "Images/Tutorial/TapRing").raycastTarget = false;
        }
        const HandPicture picture = PictureFor(g.way);
        UiRect& hand = UiBuilder::Rect(parent, "Hand", {0.0f, 0.0f}, g.pointAt - picture.fingertip, picture.size);
        UiBuilder::Picture(hand.gameObject(), picture.path).raycastTarget = false;
    }
    root.gameObject().SetActive(false);
    return root.gameObject();
}

GameObject& BuildComic(GameObject& canvas, TutorialUi::Parts& parts) {
    UiRect& comic = UiBuilder::Fill(canvas, "ComicCanvas");
    comic.gameObject().AddComponent<Image>().color = Color{0.0f, 0.0f, 0.0f, 1.0f};
    auto& pages = comic.gameObject().AddComponent<ComicPages>();
    Ref<ComicPages> turner(&pages);
    for (int i = 1; i <= 4; ++i) {
        UiRect& page = UiBuilder::Fill(comic.gameObject(), "Page" + std::to_string(i));
        Image& picture = UiBuilder::Picture(page.gameObject(), "Images/Comic/Page" + std::to_string(i));
        picture.preserveAspect = true;
        page.gameObject().AddComponent<Button>().onClick.AddListener([turner] {
            if (turner) turner->Next();
        });
        pages.pages.emplace_back(&page.gameObject());
    }
    UiRect& hint = UiBuilder::Rect(comic.gameObject(), "TapHint", {0.5f, 0.0f}, {0.0f, 60.0f}, {520.0f, 70.0f});
    UiBuilder::Skin(hint.gameObject(), "PanelDark", glm::vec4(36.0f)).raycastTarget = false;
    UiRect& hintText = UiBuilder::Fill(hint.gameObject(), "Text");
    UiBuilder::LocalizedLabel(hintText.gameObject(), "UI", "ComicTapToContinue", 32.0f, Align::MiddleCenter,
                              Color::white)
        .SetWrap(false);
    pages.tapHint = &hint.gameObject();
    parts.comicContinue = &UiBuilder::TextButton(comic.gameObject(), "ComicContinue", {0.5f, 0.0f}, {0.0f, 100.0f},
                                                 {360.0f, 120.0f}, "ButtonGreen", "ComicContinue", nullptr);
    pages.continueButton = &parts.comicContinue->gameObject();
    parts.comicPages = &pages;
    comic.gameObject().SetActive(false);
    return comic.gameObject();
}
}  // namespace

TutorialUi::Parts TutorialUi::Build(GameObject& canvas) {
    Parts parts;
    for (const Guidance& g : kGuidance) parts.steps[static_cast<std::size_t>(g.step)] = &BuildStep(canvas, g, parts);
    // The last step shows the donate button, which it keeps hidden until read, where it will be:
    // a tap on it or on OK ends the step.
    GameObject& last = *parts.contents[7];
    parts.lastStepDonate = &MonetizationUi::IconButton(last, "DonatePreview", MonetizationUi::kDonateX,
                                                       MonetizationUi::kDonateY, "IconHeart", "MenuDonate");
    parts.lastStepOk = &UiBuilder::TextButton(last, "Ok", {0.0f, 0.0f}, {420.0f, 850.0f}, {220.0f, 90.0f},
                                              "ButtonGreen", "ButtonOk", nullptr);

    UiRect& skip = UiBuilder::Fill(canvas, "SkipTutorialCanvas");
    // In the menu on the left, below the bubble and the gear, above the boat; in a dive in the
    // bottom corner, away from the hook's height and the counters and effect icons at the top.
    auto skipAt = [&](const char* name, glm::vec2 at) {
        Button& button = UiBuilder::TextButton(skip.gameObject(), name, {0.0f, 0.0f}, at, {250.0f, 76.0f},
                                               "ButtonGrey", "TutorialSkip", nullptr);
        button.gameObject().transform().Find("Caption")->gameObject().GetComponent<Text>()->SetFontSize(28.0f);
        return &button;
    };
    parts.skipButton = skipAt("SkipButton", {150.0f, 850.0f});
    parts.skipButtonInDive = skipAt("SkipButtonInDive", {150.0f, 60.0f});
    parts.skipControl = &skip.gameObject();
    skip.gameObject().SetActive(false);

    parts.comic = &BuildComic(canvas, parts);
    return parts;
}
