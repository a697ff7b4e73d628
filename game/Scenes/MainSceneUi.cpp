#include "Scenes/MainSceneUi.h"

#include "Scenes/UiBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
using Align = Text::Alignment;

// Shown during a dive: the button that ends it, in the top-right corner where a thumb finds it and
// clear of the effect icons down the left edge.
GameObject& BuildStatisticsPanel(GameObject& canvas, MainSceneUi::Parts& parts) {
    UiRect& panel = UiBuilder::Fill(canvas, "StatisticsPanel");
    Button& end = UiBuilder::TextButton(panel.gameObject(), "EndGameButton", {1.0f, 1.0f}, {-130.0f, -70.0f},
                                        {220.0f, 96.0f}, "ButtonRed", "DiveEnd", nullptr);
    parts.endButton = &end.gameObject();
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

GameObject& BuildGameOverPanel(GameObject& canvas, MainSceneUi::Parts& parts) {
    UiRect& shade = UiBuilder::Fill(canvas, "GameOverPanel");
    shade.gameObject().AddComponent<Image>().color = UiBuilder::kShade;
    UiRect& panel = UiBuilder::Rect(shade.gameObject(), "Panel", {0.5f, 0.5f}, {0.0f, 40.0f}, {640.0f, 940.0f});
    UiBuilder::Panel(panel.gameObject());

    UiRect& title = UiBuilder::Rect(panel.gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -80.0f}, {560.0f, 80.0f});
    UiBuilder::LocalizedLabel(title.gameObject(), "UI", "ResultTitle", 46.0f).SetWrap(false);

    // The catch, one row per kind, scrolled when it is longer than the panel.
    UiRect& view = UiBuilder::Rect(panel.gameObject(), "List", {0.5f, 0.5f}, {0.0f, 10.0f}, {560.0f, 600.0f});
    view.gameObject().AddComponent<Image>().color = Color{0.12f, 0.31f, 0.48f, 0.08f};
    view.gameObject().AddComponent<RectMask>();
    auto& scroll = view.gameObject().AddComponent<ScrollView>();
    auto& content = view.gameObject().AddChild("Content").AddComponent<UiRect>();
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.pivot = {0.5f, 1.0f};
    content.sizeDelta = {0.0f, 0.0f};
    auto& rows = content.gameObject().AddComponent<VerticalLayoutGroup>();
    rows.spacing = 10.0f;
    rows.padding = {12.0f, 12.0f, 12.0f, 12.0f};
    rows.fitContentHeight = true;
    scroll.SetContent(Ref<UiRect>(&content));

    UiRect& total = UiBuilder::Rect(panel.gameObject(), "CoinText", {0.5f, 0.0f}, {0.0f, 120.0f}, {560.0f, 80.0f});
    parts.coinText = &UiBuilder::Label(total.gameObject(), "Total: 0", 48.0f);
    parts.coinText->SetWrap(false);

    shade.gameObject().SetActive(false);
    return shade.gameObject();
}

GameObject& BuildEndGamePanel(GameObject& canvas) {
    UiRect& shade = UiBuilder::Fill(canvas, "EndGamePanel");
    shade.gameObject().AddComponent<Image>().color = UiBuilder::kShade;
    UiRect& panel = UiBuilder::Rect(shade.gameObject(), "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 560.0f});
    UiBuilder::Panel(panel.gameObject());
    UiRect& title = UiBuilder::Rect(panel.gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -110.0f}, {540.0f, 140.0f});
    UiBuilder::LocalizedLabel(title.gameObject(), "UI", "EndGameTitle", 44.0f);
    UiRect& text = UiBuilder::Rect(panel.gameObject(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 140.0f});
    UiBuilder::LocalizedLabel(text.gameObject(), "UI", "EndGameText", 32.0f);
    GameObject* panelObject = &shade.gameObject();
    UiBuilder::TextButton(panel.gameObject(), "Close", {0.5f, 0.0f}, {0.0f, 100.0f}, {300.0f, 100.0f}, "ButtonGreen",
                          "ButtonOk", [panel = Ref<GameObject>(panelObject)] {
                              if (panel) panel->SetActive(false);
                          });
    shade.gameObject().SetActive(false);
    return shade.gameObject();
}
}  // namespace

MainSceneUi::Parts MainSceneUi::Build() {
    Parts parts;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<UiRoot>();
    parts.canvas = &canvas;
    parts.statisticsPanel = &BuildStatisticsPanel(canvas, parts);
    parts.treasurePanels = &UiBuilder::Fill(canvas, "TreasurePanels").gameObject();
    parts.gameOverPanel = &BuildGameOverPanel(canvas, parts);
    parts.endGamePanel = &BuildEndGamePanel(canvas);
    return parts;
}

Template MainSceneUi::ResultRow() {
    return [](GameObject& row) {
        row.SetName("ResultRow");
        auto& rect = row.AddComponent<UiRect>();
        rect.sizeDelta = {0.0f, 96.0f};
        UiBuilder::Skin(row, "Row", glm::vec4(24.0f)).raycastTarget = false;
        UiRect& icon = UiBuilder::Rect(row, "Icon", {0.0f, 0.5f}, {60.0f, 0.0f}, {84.0f, 84.0f});
        Image& picture = icon.gameObject().AddComponent<Image>();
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
        rect.Place({0.5f, 0.5f}, {0.0f, kTreasurePanelY}, {420.0f, 130.0f});
        rect.pivot = {0.5f, 0.5f};
        UiBuilder::Skin(panel, "Popup", glm::vec4(30.0f)).raycastTarget = false;
        UiRect& money = UiBuilder::Fill(panel, "TreasureMoney", {16.0f, 8.0f, 16.0f, 8.0f});
        UiBuilder::Label(money.gameObject(), "", 32.0f).SetWrap(false);
    };
}
