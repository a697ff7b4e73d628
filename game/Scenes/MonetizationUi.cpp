/*
 * Builds the widgets for rewards and purchases under three parents: two icon buttons on the menu
 * panel, one button in the result panel's box and five overlays on the canvas. Only the Ok buttons
 * of the message panels get a handler here; the others are created without one and returned in
 * Parts, so the caller has to connect them. The overlays start hidden and are shown by activating
 * the object that Parts points to. MessagePanel makes four of them, and the donations panel is
 * laid out in Build from the product list.
 */
#include "Scenes/MonetizationUi.h"

#include "Scenes/UiBuilder.h"
#include "engine/scene/GameObject.h"

namespace {
using Align = Text::Alignment;

// A panel with a title and a text, shown over everything until its button closes it.
GameObject& MessagePanel(GameObject& canvas, const std::string& name, const std::string& titleEntry,
                         const std::string& textEntry, float height) {
    UiRect& shade = UiBuilder::Shade(canvas, name);
    UiRect& box = UiBuilder::Rect(shade.gameObject(), "Box", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, height});
    UiBuilder::Skin(box.gameObject(), "Popup", glm::vec4(30.0f));
    UiRect& title = UiBuilder::Rect(box.gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -70.0f}, {540.0f, 70.0f});
    UiBuilder::LocalizedLabel(title.gameObject(), "UI", titleEntry, 42.0f).SetWrap(false);
    // With an empty textEntry no Text child is made, which leaves the middle of the box free for
    // the caller's own content.
    if (!textEntry.empty()) {
        UiRect& text = UiBuilder::Rect(box.gameObject(), "Text", {0.5f, 1.0f}, {0.0f, -170.0f}, {520.0f, 120.0f});
        UiBuilder::LocalizedLabel(text.gameObject(), "UI", textEntry, 30.0f);
    }
    GameObject* panel = &shade.gameObject();
    // Ok hides the whole shade, not just the box, so the dimming goes away with the message. The
    // panel is only deactivated, never destroyed, and can be shown again.
    UiBuilder::TextButton(box.gameObject(), "Ok", {0.5f, 0.0f}, {0.0f, 75.0f}, {240.0f, 96.0f}, "ButtonGreen",
                          "ButtonOk", [panel = Ref<GameObject>(panel)] {
                              if (panel) panel->SetActive(false);
                          });
    // Hidden once its children are in place; the caller may still add more to the returned object,
    // as Build does for the success panel.
    shade.gameObject().SetActive(false);
    return shade.gameObject();
}
}  // namespace

// For the menu's side column.
Button& MonetizationUi::IconButton(GameObject& parent, const std::string& name, float x, float y,
                                   const std::string& icon, const std::string& captionEntry) {
    UiRect& rect = UiBuilder::Rect(parent, name, {1.0f, 0.0f}, {x, y}, {96.0f, 96.0f});
    UiBuilder::Skin(rect.gameObject(), "ButtonRound").hitPadding = glm::vec4(14.0f, 40.0f, 14.0f, 14.0f);
    UiRect& picture = UiBuilder::Fill(rect.gameObject(), "Icon", {20.0f, 20.0f, 20.0f, 20.0f});
    UiBuilder::Skin(picture.gameObject(), icon).raycastTarget = false;
    // The column stands at the right edge: the name keeps to the screen, shrinking if it must.
    UiRect& caption = UiBuilder::Rect(rect.gameObject(), "Caption", {0.5f, 0.0f}, {-12.0f, -22.0f}, {160.0f, 40.0f});
    // With x at kDonateX the button's centre is 70 from the parent's right edge, and the caption's
    // centre 12 further left, at 82. Half the caption's width is 80, so it ends 2 units inside the
    // edge. Moving the column right or widening the caption needs a new offset here.
    UiBuilder::LocalizedLabel(caption.gameObject(), "UI", captionEntry, 24.0f, Align::MiddleCenter, UiBuilder::kNavy)
        .SetWrap(false);
    return rect.gameObject().AddComponent<Button>();
}

MonetizationUi::Parts MonetizationUi::Build(GameObject& menuPanel, GameObject& resultPanel, GameObject& canvas,
                                            const std::vector<Product>& products) {
    Parts parts;
    // Shares kDonateX with the donate button and stands 140 above it (890 against 750), which
    // leaves room for the caption under this icon.
    parts.freeCoinsButton = &IconButton(menuPanel, "FreeCoinsButton", kDonateX, 890.0f, "IconVideo", "MenuFreeCoins");
    parts.donateButton = &IconButton(menuPanel, "DonateButton", kDonateX, kDonateY, "IconHeart", "MenuDonate");

    // Under the total: watch a video for this dive's money once more.
    GameObject& box = resultPanel.transform().Find("Panel")->gameObject();
    parts.doubleMoneyButton = &UiBuilder::TextButton(box, "DoubleMoneyButton", {0.5f, 0.0f}, {0.0f, 200.0f},
                                                     {540.0f, 96.0f}, "ButtonOrange", "ResultDoubleMoney", nullptr);

    UiRect& shade = UiBuilder::Shade(canvas, "DonationsPanel");
    UiRect& panel = UiBuilder::Rect(shade.gameObject(), "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 860.0f});
    UiBuilder::Panel(panel.gameObject());
    UiRect& title = UiBuilder::Rect(panel.gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -80.0f}, {560.0f, 80.0f});
    UiBuilder::LocalizedLabel(title.gameObject(), "UI", "DonationsTitle", 44.0f).SetWrap(false);
    UiRect& text = UiBuilder::Rect(panel.gameObject(), "Text", {0.5f, 1.0f}, {0.0f, -190.0f}, {540.0f, 120.0f});
    UiBuilder::LocalizedLabel(text.gameObject(), "UI", "DonationsText", 30.0f);
    // Offsets run down from the panel's top: rows are 110 high and 140 apart, so three products
    // sit at -330, -470 and -610 with gaps of 30. The third ends 665 below the top and the Close
    // button starts at 732, so a fourth row would run into it. A longer list needs a taller panel
    // or tighter rows.
    float y = -330.0f;
    for (const Product& product : products) {
        Button& buy = UiBuilder::TextButton(panel.gameObject(), product.id, {0.5f, 1.0f}, {0.0f, y}, {560.0f, 110.0f},
                                            "ButtonBlue", product.captionEntry, nullptr);
        // Its name at the left, the money it gives at the right, apart: names run long in Spanish.
        Transform* caption = buy.gameObject().transform().Find("Caption");
        // The right inset of 156 keeps clear of the amount, whose centre is 74 from the right edge
        // and whose width is 124, so it starts at 136. That leaves 20 units between the name and
        // the amount.
        caption->gameObject().GetComponent<UiRect>()->Stretch({30.0f, 8.0f, 156.0f, 12.0f});
        caption->gameObject().GetComponent<Text>()->SetAlignment(Align::MiddleLeft);
        caption->gameObject().GetComponent<Text>()->SetFontSize(34.0f);
        UiRect& amount = UiBuilder::Rect(buy.gameObject(), "Amount", {1.0f, 0.5f}, {-74.0f, 0.0f}, {124.0f, 60.0f});
        // Starts from a one-character string and appends to it: a product with money 500 reads
        // "+500$".
        std::string gives(1, '+');
        gives.append(std::to_string(product.money)).append("$");
        UiBuilder::Label(amount.gameObject(), gives, 30.0f, Align::MiddleCenter, Color::white).SetWrap(false);
        // Kept in the order of products, so the button at an index belongs to the product at the
        // same index.
        parts.productButtons.push_back(&buy);
        y -= 140.0f;
    }
    parts.donationsClose = &UiBuilder::TextButton(panel.gameObject(), "Close", {0.5f, 0.0f}, {0.0f, 80.0f},
                                                  {280.0f, 96.0f}, "ButtonGreen", "ButtonClose", nullptr);
    parts.donationsPanel = &shade.gameObject();
    shade.gameObject().SetActive(false);

    parts.successPanel = &MessagePanel(canvas, "SuccessDonationPanel", "AdSuccessTitle", "", 380.0f);
    // A direct child of the panel, where the rewards look for it.
    UiRect& money = UiBuilder::Rect(*parts.successPanel, "moneyText", {0.5f, 0.5f}, {0.0f, 10.0f}, {500.0f, 90.0f});
    // Hangs on the shade and not on the box, so it hides with the panel, but it must be moved by
    // hand if the box is moved.
    parts.successMoney = &UiBuilder::Label(money.gameObject(), "", 60.0f, Align::MiddleCenter, Color{0.1f, 0.55f, 0.2f, 1.0f});
    parts.successMoney->SetWrap(false);
    parts.failedPanel = &MessagePanel(canvas, "FailedDonationPanel", "AdFailedTitle", "AdFailedText", 440.0f);
    parts.videoNotReadyPanel = &MessagePanel(canvas, "VideoNotReadyPanel", "AdNotReadyTitle", "AdNotReadyText", 440.0f);
    parts.purchaseFailedPanel =
        &MessagePanel(canvas, "PurchaseFailedPanel", "PurchaseErrorTitle", "PurchaseErrorText", 440.0f);
    return parts;
}
