#include "Scenes/TutorialUi.h"

#include "Scenes/ComicPages.h"
#include "Scenes/UiBuilder.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace {
using Align = Text::Alignment;

struct Guidance {
    int step;
    // The bubble's centre; the menu's steps cover the title, the dive's sit below its counters.
    float bubbleY;
    // Where the hand's fingertip points (none: no hand).
    bool hand;
    glm::vec2 pointAt;
};

constexpr float kMenuBubbleY = 1150.0f;
constexpr float kDiveBubbleY = 1060.0f;
// Above the result panel, which it explains.
constexpr float kResultBubbleY = 1205.0f;
// Play, Shop and Book as the menu places them.
constexpr Guidance kGuidance[] = {
    {1, kMenuBubbleY, true, {430.0f, 260.0f}},  {2, kDiveBubbleY, true, {360.0f, 560.0f}},
    {3, kDiveBubbleY, false, {}},               {4, kResultBubbleY, false, {}},
    {5, kMenuBubbleY, true, {230.0f, 90.0f}},   {6, kMenuBubbleY, true, {530.0f, 90.0f}},
    {7, kMenuBubbleY, false, {}},
};

GameObject& BuildStep(GameObject& canvas, const Guidance& g) {
    UiRect& root = UiBuilder::Fill(canvas, "TutorialStep" + std::to_string(g.step));
    UiRect& bubble = UiBuilder::Rect(root.gameObject(), "Bubble", {0.5f, 0.0f}, {0.0f, g.bubbleY}, {660.0f, 150.0f});
    UiBuilder::Skin(bubble.gameObject(), "Popup", glm::vec4(30.0f)).raycastTarget = false;
    UiRect& text = UiBuilder::Fill(bubble.gameObject(), "Text", {28.0f, 14.0f, 28.0f, 14.0f});
    UiBuilder::LocalizedLabel(text.gameObject(), "UI", "TutorialStep" + std::to_string(g.step), 32.0f);
    if (g.hand) {
        if (g.step == 2) {
            UiRect& ring = UiBuilder::Rect(root.gameObject(), "TapRing", {0.0f, 0.0f}, g.pointAt, {140.0f, 140.0f});
            UiBuilder::Picture(ring.gameObject(), "Images/Tutorial/TapRing").raycastTarget = false;
        }
        // The hand points up: its fingertip is near the top of its picture.
        UiRect& hand = UiBuilder::Rect(root.gameObject(), "Hand", {0.0f, 0.0f}, g.pointAt + glm::vec2(10.0f, -62.0f),
                                       {110.0f, 140.0f});
        UiBuilder::Picture(hand.gameObject(), "Images/Tutorial/PointingHand").raycastTarget = false;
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
    for (const Guidance& g : kGuidance) parts.steps[static_cast<std::size_t>(g.step)] = &BuildStep(canvas, g);
    // The last step waits for the player to read it.
    parts.lastStepOk = &UiBuilder::TextButton(*parts.steps[7], "Ok", {0.5f, 0.0f}, {0.0f, 1000.0f}, {220.0f, 90.0f},
                                              "ButtonGreen", "ButtonOk", nullptr);

    UiRect& skip = UiBuilder::Fill(canvas, "SkipTutorialCanvas");
    // Low on the left, clear of the bubbles and of what they point at.
    parts.skipButton = &UiBuilder::TextButton(skip.gameObject(), "SkipButton", {0.0f, 0.0f}, {150.0f, 950.0f},
                                              {250.0f, 76.0f}, "ButtonGrey", "TutorialSkip", nullptr);
    parts.skipButton->gameObject().transform().Find("Caption")->gameObject().GetComponent<Text>()->SetFontSize(28.0f);
    parts.skipControl = &skip.gameObject();
    skip.gameObject().SetActive(false);

    parts.comic = &BuildComic(canvas, parts);
    return parts;
}
