/*
 * Builds the scene's whole user interface in code and hands its movable parts back to the caller.
 * Build makes one canvas, then helpers hang a panel each under it and record in a shared Parts the
 * labels, buttons and objects that change during play. Buttons made with nullptr have no action
 * yet; just the end-game panel wires its own. The dive counters, both result panels and the save
 * notice start hidden, so the main menu is what shows first. ResultRow and TreasurePanel return
 * recipes instead, run later on a fresh object for each row or popup.
 */
#include "Scenes/MainSceneUi.h"

#include "GeneralScripts/TextEffectManager.h"
#include "Scenes/UiBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
using Align = Text::Alignment;

// The game's title, the money and the one thing to do first: Play, big enough for a thumb, low on
// the screen where the thumb rests, clear of the boat and the rod.
GameObject& BuildMainMenuPanel(GameObject& canvas, MainSceneUi::Parts& parts) {
    UiRect& panel = UiBuilder::Fill(canvas, "MainMenuPanel");
    UiRect& title = UiBuilder::Rect(panel.gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -105.0f}, {600.0f, 145.0f});
    UiBuilder::Skin(title.gameObject(), "TitleBanner").raycastTarget = false;
    UiRect& titleText = UiBuilder::Fill(title.gameObject(), "Text", {40.0f, 30.0f, 40.0f, 24.0f});
    UiBuilder::LocalizedLabel(titleText.gameObject(), "UI", "GameTitle", 46.0f, Align::MiddleCenter, Color::white)
        .SetWrap(false);

    // This and the buttons below hang from the bottom edge, so they keep their distance from it on
    // a taller screen. Their offsets are 100, 310 and 520, one row every 210 units; measured
    // between centres, Play (150 high) and the buttons under it (110 high) leave 210 - 75 - 55 =
    // 80 free.
    UiRect& money = UiBuilder::Rect(panel.gameObject(), "Money", {0.5f, 0.0f}, {0.0f, 520.0f}, {320.0f, 96.0f});
    UiBuilder::Skin(money.gameObject(), "PanelDark", glm::vec4(36.0f)).raycastTarget = false;
    UiRect& coin = UiBuilder::Rect(money.gameObject(), "Coin", {0.0f, 0.5f}, {56.0f, 0.0f}, {64.0f, 64.0f});
    UiBuilder::Skin(coin.gameObject(), "Coin").raycastTarget = false;
    // The left inset of 100 starts the text to the right of the coin, which sits in the same
    // plate; change the coin's place or size and this inset together.
    UiRect& amount = UiBuilder::Fill(money.gameObject(), "userMoney", {100.0f, 0.0f, 24.0f, 0.0f});
    parts.userMoney = &UiBuilder::Label(amount.gameObject(), "0 $", 44.0f, Align::MiddleLeft, Color::white);
    parts.userMoney->SetWrap(false);

    parts.playButton = &UiBuilder::TextButton(panel.gameObject(), "PlayButton", {0.5f, 0.0f}, {0.0f, 310.0f},
                                              {400.0f, 150.0f}, "ButtonGreen", "MenuPlay", nullptr);
    // TextButton gives back the button, not its label, so the label is looked up by name. This
    // relies on a child called "Caption" that carries a Text; renaming it in the builder breaks
    // this line and the one for the dive's end button.
    parts.playButton->gameObject().transform().Find("Caption")->gameObject().GetComponent<Text>()->SetFontSize(60.0f);
    // Between dives: spend the money, look at the catch so far.
    parts.shopButton = &UiBuilder::TextButton(panel.gameObject(), "ShopButton", {0.5f, 0.0f}, {-150.0f, 100.0f},
                                              {270.0f, 110.0f}, "ButtonOrange", "MenuShop", nullptr);
    // Shop and Book are 300 apart and 270 wide, which leaves a gap of 30 between them.
    parts.bookButton = &UiBuilder::TextButton(panel.gameObject(), "BookButton", {0.5f, 0.0f}, {150.0f, 100.0f},
                                              {270.0f, 110.0f}, "ButtonBlue", "MenuBook", nullptr);
    return panel.gameObject();
}

// A counter of the dive: an icon and a large number on a dark plate, readable at a glance, wide
// enough for the longest it shows.
Text& Counter(GameObject& parent, const std::string& name, glm::vec2 offset, float width, const std::string& icon) {
    // Plates are placed from the middle of the top edge, so a negative x lies left of centre and a
    // negative y lies below the edge.
    UiRect& plate = UiBuilder::Rect(parent, name, {0.5f, 1.0f}, offset, {width, 90.0f});
    UiBuilder::Skin(plate.gameObject(), "PanelDark", glm::vec4(36.0f)).raycastTarget = false;
    UiRect& picture = UiBuilder::Rect(plate.gameObject(), "Icon", {0.0f, 0.5f}, {48.0f, 0.0f}, {60.0f, 60.0f});
    UiBuilder::Skin(picture.gameObject(), icon).raycastTarget = false;
    UiRect& value = UiBuilder::Fill(plate.gameObject(), "Value", {88.0f, 0.0f, 14.0f, 0.0f});
    Text& text = UiBuilder::Label(value.gameObject(), "0", 46.0f, Align::MiddleLeft, Color::white);
    // Without wrapping, a number that outgrows its plate stays on one line instead of breaking in
    // two.
    text.SetWrap(false);
    return text;
}

// Shown during a dive: the catch against the hook's capacity, the depth, and the button that ends
// the dive, along the top and clear of the effect icons down the left edge.
GameObject& BuildStatisticsPanel(GameObject& canvas, MainSceneUi::Parts& parts) {
    UiRect& panel = UiBuilder::Fill(canvas, "StatisticsPanel");
    // Up to "21/21" and "1500m", the full hook and the end of the longest line.
    parts.fishesCount = &Counter(panel.gameObject(), "FishesCount", {-232.0f, -64.0f}, 224.0f, "IconFish");
    Button& end = UiBuilder::TextButton(panel.gameObject(), "EndGameButton", {1.0f, 1.0f}, {-92.0f, -64.0f},
                                        {164.0f, 90.0f}, "ButtonRed", "DiveEnd", nullptr);
    end.gameObject().transform().Find("Caption")->gameObject().GetComponent<Text>()->SetFontSize(28.0f);
    // Parts gets the object here, not the Button as for the menu's buttons, so the whole button
    // can be shown or hidden; a click handler has to be set through its Button component.
    parts.endButton = &end.gameObject();
    panel.gameObject().SetActive(false);

    // Its own object: the menu shows and hides it apart from the panel.
    UiRect& depth = UiBuilder::Fill(canvas, "DepthCount");
    // The text isn't kept in Parts, which holds just the outer object: code that updates the depth
    // must reach it through the children "Depth" and "Value".
    Counter(depth.gameObject(), "Depth", {12.0f, -64.0f}, 244.0f, "IconDepth").SetText("0m");
    parts.depthCount = &depth.gameObject();
    depth.gameObject().SetActive(false);
    return panel.gameObject();
}

// Returns the shade, not the inner panel, so switching the result off also removes the darkened
// background.
GameObject& BuildGameOverPanel(GameObject& canvas, MainSceneUi::Parts& parts) {
    UiRect& shade = UiBuilder::Shade(canvas, "GameOverPanel");
    UiRect& panel = UiBuilder::Rect(shade.gameObject(), "Panel", {0.5f, 0.5f}, {0.0f, 40.0f}, {640.0f, 940.0f});
    UiBuilder::Panel(panel.gameObject());

    UiRect& title = UiBuilder::Rect(panel.gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -80.0f}, {560.0f, 80.0f});
    Text& titleText = UiBuilder::LocalizedLabel(title.gameObject(), "UI", "ResultTitle", 46.0f);
    titleText.SetWrap(false);
    // The title ripples while the catch is counted.
    title.gameObject().AddComponent<TextEffectManager>().textComponent = &titleText;

    // The catch, one row per kind, scrolled when it is longer than the panel.
    UiRect& view = UiBuilder::Rect(panel.gameObject(), "List", {0.5f, 0.5f}, {0.0f, 130.0f}, {560.0f, 420.0f});
    view.gameObject().AddComponent<Image>().color = Color{0.12f, 0.31f, 0.48f, 0.08f};
    view.gameObject().AddComponent<RectMask>();
    auto& scroll = view.gameObject().AddComponent<ScrollView>();
    auto& content = view.gameObject().AddChild("Content").AddComponent<UiRect>();
    // Anchored along the top edge with its pivot there, the content takes the view's width and
    // grows downwards, so the first row starts at the top.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.pivot = {0.5f, 1.0f};
    content.sizeDelta = {0.0f, 0.0f};
    auto& rows = content.gameObject().AddComponent<VerticalLayoutGroup>();
    rows.spacing = 10.0f;
    rows.padding = {12.0f, 12.0f, 12.0f, 12.0f};
    // The height follows the rows. With rows of 96, as ResultRow makes them, three need 24 + 288 +
    // 20 = 332 and fit the view's 420; four need 24 + 384 + 30 = 438 and have to scroll.
    rows.fitContentHeight = true;
    scroll.SetContent(Ref<UiRect>(&content));

    UiRect& total = UiBuilder::Rect(panel.gameObject(), "CoinText", {0.5f, 0.0f}, {0.0f, 300.0f}, {560.0f, 80.0f});
    parts.coinText = &UiBuilder::Label(total.gameObject(), "Total: 0", 48.0f);
    parts.coinText->SetWrap(false);
    // The notice shares the total's anchor and offset, so showing both at once draws one over the
    // other.
    UiRect& notice =
        UiBuilder::Rect(panel.gameObject(), "SaveFailedNotice", {0.5f, 0.0f}, {0.0f, 300.0f}, {560.0f, 96.0f});
    UiBuilder::LocalizedLabel(notice.gameObject(), "UI", "ResultNotSaved", 30.0f, Align::MiddleCenter,
                              Color{0.72f, 0.16f, 0.1f, 1.0f});
    parts.saveFailedNotice = &notice.gameObject();
    notice.gameObject().SetActive(false);

    // As wide as the panel lets them: "Jugar de nuevo" is long.
    parts.playAgainButton =
        &UiBuilder::TextButton(panel.gameObject(), "PlayAgainButton", {0.5f, 0.0f}, {-148.0f, 90.0f}, {280.0f, 110.0f},
                               "ButtonGreen", "ResultPlayAgain", nullptr);
    parts.menuButton = &UiBuilder::TextButton(panel.gameObject(), "MenuButton", {0.5f, 0.0f}, {148.0f, 90.0f},
                                              {280.0f, 110.0f}, "ButtonBlue", "ResultMenu", nullptr);
    shade.gameObject().SetActive(false);
    return shade.gameObject();
}

// Takes no Parts, since nothing inside needs changing later: the texts are fixed and the button
// closes the panel itself.
GameObject& BuildEndGamePanel(GameObject& canvas) {
    UiRect& shade = UiBuilder::Shade(canvas, "EndGamePanel");
    UiRect& panel = UiBuilder::Rect(shade.gameObject(), "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 560.0f});
    UiBuilder::Panel(panel.gameObject());
    UiRect& title = UiBuilder::Rect(panel.gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -110.0f}, {540.0f, 140.0f});
    UiBuilder::LocalizedLabel(title.gameObject(), "UI", "EndGameTitle", 44.0f);
    UiRect& text = UiBuilder::Rect(panel.gameObject(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 140.0f});
    UiBuilder::LocalizedLabel(text.gameObject(), "UI", "EndGameText", 32.0f);
    GameObject* panelObject = &shade.gameObject();
    UiBuilder::TextButton(panel.gameObject(), "Close", {0.5f, 0.0f}, {0.0f, 100.0f}, {300.0f, 100.0f}, "ButtonGreen",
                          "ButtonOk", [panel = Ref<GameObject>(panelObject)] {
                              // The click comes long after this function has returned, so the
                              // lambda holds a Ref to the shade and tests it first; if the panel
                              // is gone, the click does nothing.
                              if (panel) panel->SetActive(false);
                          });
    shade.gameObject().SetActive(false);
    return shade.gameObject();
}
}  // namespace

// The canvas needs its UiRoot before the panels are added. The helpers fill Parts by reference
// while they build, and what it points to lives in the canvas tree, so it is of use just as long
// as those objects exist.
MainSceneUi::Parts MainSceneUi::Build() {
    Parts parts;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<UiRoot>();
    parts.canvas = &canvas;
    parts.mainMenuPanel = &BuildMainMenuPanel(canvas, parts);
    parts.statisticsPanel = &BuildStatisticsPanel(canvas, parts);
    // An empty holder that fills the canvas and stays active, since it has nothing to show by
    // itself.
    parts.treasurePanels = &UiBuilder::Fill(canvas, "TreasurePanels").gameObject();
    parts.gameOverPanel = &BuildGameOverPanel(canvas, parts);
    parts.endGamePanel = &BuildEndGamePanel(canvas);
    return parts;
}

Template MainSceneUi::ResultRow() {
    // The lambda captures nothing, so one template can build any number of rows. Code that fills a
    // row finds its parts by the names "Icon" and "Text".
    return [](GameObject& row) {
        row.SetName("ResultRow");
        auto& rect = row.AddComponent<UiRect>();
        // This height is what the result list adds up to find its length.
        rect.sizeDelta = {0.0f, 96.0f};
        UiBuilder::Skin(row, "Row", glm::vec4(24.0f)).raycastTarget = false;
        UiRect& icon = UiBuilder::Rect(row, "Icon", {0.0f, 0.5f}, {60.0f, 0.0f}, {84.0f, 84.0f});
        Image& picture = icon.gameObject().AddComponent<Image>();
        // The picture is set later and may not be square; this fits it into the 84 by 84 box
        // without stretching it.
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        UiRect& text = UiBuilder::Fill(row, "Text", {120.0f, 0.0f, 20.0f, 0.0f});
        UiBuilder::Label(text.gameObject(), "", 34.0f, Align::MiddleLeft).SetWrap(false);
    };
}

Template MainSceneUi::TreasurePanel() {
    return [](GameObject& panel) {
        panel.SetName("TreasurePanel");
        auto& rect = panel.AddComponent<UiRect>();
        // Placed from the centre of its parent, so the parent should cover the screen for
        // kTreasurePanelY to mean a height on it.
        rect.Place({0.5f, 0.5f}, {0.0f, kTreasurePanelY}, {420.0f, 130.0f});
        rect.pivot = {0.5f, 0.5f};
        UiBuilder::Skin(panel, "Popup", glm::vec4(30.0f)).raycastTarget = false;
        UiRect& money = UiBuilder::Fill(panel, "TreasureMoney", {16.0f, 8.0f, 16.0f, 8.0f});
        UiBuilder::Label(money.gameObject(), "", 32.0f).SetWrap(false);
    };
}
