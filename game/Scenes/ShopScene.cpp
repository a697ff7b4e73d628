/*
 * Puts the shop scene together in code: widgets go to fixed positions in the frame's panel and are
 * then handed to the ShopManager through its fields. Build is the entry point: it takes the panel,
 * the canvas and the scene manager from the menu frame, lays the sections out from the top down
 * and wires the two upgrade buttons. The cards are passed on as templates, functions that dress a
 * bare object when a card is made. Both templates add their picture first and leave the rest to
 * FinishCard, which keeps the picture the first child.
 */
#include "Scenes/ShopScene.h"

#include "DAL/Models/HookInfo.h"
#include "DAL/ProgressRowCheck.h"
#include "DAL/Models/ShipInfo.h"
#include "GeneralScripts/GameSceneManager.h"
#include "MenuScripts/ShopScripts/ShopManager.h"
#include "Scenes/MenuSceneFrame.h"
#include "Scenes/ShopCard.h"
#include "Scenes/UiBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "localization/LocalizedLabel.h"

#include <string>

// The start-up check takes anything beyond what the shop sells for damage.
static_assert(ShopScene::kMaxLineLength == ProgressRowCheck::kDeepestLine);
// Raising kMaxHookCapacity past 21 has to go with the same change to kLargestHook, or the build
// stops here.
static_assert(ShopScene::kMaxHookCapacity == ProgressRowCheck::kLargestHook);

namespace {
using Align = Text::Alignment;

// The frame's panel: the canvas less its margins.
constexpr float kPanelWidth = 672.0f;
// 616 units. What is centred at this width keeps 28 units free on either side of the panel.
constexpr float kInnerWidth = kPanelWidth - 56.0f;
// Three cards and two gaps of 10 take 584 of the 616 units, which leaves 32 for the grid's side
// padding; a wider card has to fit that sum.
constexpr glm::vec2 kCardSize{188.0f, 220.0f};
constexpr const char* kBold = "DejaVuSans-Bold";

// A rect anchored at the top of its parent: y is the distance of its top edge below the parent's.
UiRect& Below(GameObject& parent, const std::string& name, float x, float y, glm::vec2 size) {
    // UI units grow upwards, so the distance down from the parent's top edge is negated.
    UiRect& rect = UiBuilder::Rect(parent, name, {0.5f, 1.0f}, {x, -y}, size);
    // Rect has just set a centred pivot. Without this line a row 92 high would stand 46 units too
    // high, its middle on y instead of its top edge.
    rect.pivot = {0.5f, 1.0f};
    return rect;
}

// Leaves the sprite unset, as the picture depends on the row the card is for. Presses ignore it,
// so it never blocks what lies behind.
Image& Picture(GameObject& object) {
    Image& image = object.AddComponent<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// x shifts the header from the middle until its left edge meets that of the rows: 300 wide gives
// -(616 - 300) / 2 = -158, so it runs from -308. At the full inner width the shift is 0.
void Header(GameObject& panel, const std::string& name, const std::string& entry, float y, float width) {
    UiRect& rect = Below(panel, name, -(kInnerWidth - width) / 2.0f, y, {width, 36.0f});
    UiBuilder::LocalizedLabel(rect.gameObject(), "UI", entry, 32.0f, Align::MiddleLeft).SetFont(kBold);
}

// What one purchase adds, as "+95 m".
std::string StepText(int step, const char* unit) {
    // The plus sign is put on whatever the number is, so callers pass a positive step.
    std::string text = "+";
    text += std::to_string(step);
    text += unit;
    return text;
}

// Points at the parts of one upgrade row that the shop needs after the build. It owns none of them
// and serves only to carry them from BuildUpgrade to Build.
struct Upgrade {
    Text* value = nullptr;
    Text* price = nullptr;
    GameObject* step = nullptr;
    Button* buy = nullptr;
};

// One upgrade on a row: what it is, what the player has, what the next step adds and costs, and
// the Buy button at the right, where the thumb reaches it.
Upgrade BuildUpgrade(GameObject& panel, const std::string& name, float y, const std::string& icon,
                     const std::string& titleEntry, const std::string& stepText) {
    Upgrade upgrade;
    UiRect& row = Below(panel, name, 0.0f, y, {kInnerWidth, 92.0f});
    UiBuilder::Skin(row.gameObject(), "Row", glm::vec4(24.0f)).raycastTarget = false;
    UiRect& iconRect = UiBuilder::Rect(row.gameObject(), "Icon", {0.0f, 0.5f}, {50.0f, 0.0f}, {60.0f, 60.0f});
    UiBuilder::Skin(iconRect.gameObject(), icon).color = UiBuilder::kNavy;

    // Across the 616 units of a row: icon 20 to 80, title and value 90 to 290, price and step 296
    // to 436, button 451 to 601. Only 6 units part the title from the price, so widening one
    // column means moving another.
    UiRect& title = UiBuilder::Rect(row.gameObject(), "Title", {0.0f, 0.5f}, {190.0f, 22.0f}, {200.0f, 36.0f});
    UiBuilder::LocalizedLabel(title.gameObject(), "UI", titleEntry, 26.0f, Align::MiddleLeft).SetWrap(false);
    UiRect& value = UiBuilder::Rect(row.gameObject(), "Value", {0.0f, 0.5f}, {190.0f, -20.0f}, {200.0f, 44.0f});
    // Starts empty, like the price below: Build hands both labels to the shop, which knows the
    // player's figures.
    upgrade.value = &UiBuilder::Label(value.gameObject(), "", 38.0f, Align::MiddleLeft);
    upgrade.value->SetFont(kBold);
    upgrade.value->SetWrap(false);

    UiRect& price = UiBuilder::Rect(row.gameObject(), "Price", {1.0f, 0.5f}, {-250.0f, 16.0f}, {140.0f, 40.0f});
    upgrade.price = &UiBuilder::Label(price.gameObject(), "", 32.0f, Align::MiddleCenter);
    upgrade.price->SetFont(kBold);
    upgrade.price->SetWrap(false);
    UiRect& step = UiBuilder::Rect(row.gameObject(), "Step", {1.0f, 0.5f}, {-250.0f, -22.0f}, {140.0f, 32.0f});
    UiBuilder::Label(step.gameObject(), stepText, 24.0f, Align::MiddleCenter).SetWrap(false);
    upgrade.step = &step.gameObject();

    // No action is given here because this function does not know which upgrade it builds; Build
    // adds the listener to the returned button.
    upgrade.buy = &UiBuilder::TextButton(row.gameObject(), "BuyButton", {1.0f, 0.5f}, {-90.0f, 0.0f},
                                         {150.0f, 80.0f}, "ButtonGreen", "ShopBuy", nullptr);
    return upgrade;
}

// A list of cards that scrolls by drag and wheel: a masked view with a content rect whose grid
// grows with the cards. The view itself takes presses, so a drag between cards scrolls too.
void BuildCardList(GameObject& panel, const std::string& name, const std::string& contentName, float y,
                   float height) {
    UiRect& view = Below(panel, name, 0.0f, y, {kInnerWidth, height});
    view.gameObject().AddComponent<Image>().color = Color{0.12f, 0.31f, 0.48f, 0.1f};
    view.gameObject().AddComponent<RectMask>();
    auto& scroll = view.gameObject().AddComponent<ScrollView>();
    // Nothing is returned to the caller, so the content rect can be reached later only through the
    // object tree, where this name tells the two lists apart.
    auto& content = view.gameObject().AddChild(contentName).AddComponent<UiRect>();
    // Stretched along the view's top edge with its pivot there, the content grows downwards only.
    // A centred pivot would push the first row up out of the mask as cards are added.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.pivot = {0.5f, 1.0f};
    // With stretched anchors a zero width means the view's own width; the height stays zero until
    // the grid fits it to the cards.
    content.sizeDelta = {0.0f, 0.0f};
    auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = kCardSize;
    grid.spacing = {10.0f, 12.0f};
    // Four cards make two rows, so the content becomes 2 * 220 + 12 = 452 units high plus padding,
    // more than either view shows, and the list scrolls.
    grid.columns = 3;
    grid.padding = {8.0f, 10.0f, 8.0f, 10.0f};
    grid.fitContentHeight = true;
    scroll.SetContent(Ref<UiRect>(&content));
}

// Shown over everything, the Back button included, until the player closes it.
GameObject& BuildNoMoneyPopUp(GameObject& canvas, GameSceneManager& scenes) {
    // Hangs from the canvas rather than the panel, so the shade covers the panel's margins as
    // well.
    UiRect& shade = UiBuilder::Shade(canvas, "NoMoneyPopUp");
    UiRect& popup = UiBuilder::Rect(shade.gameObject(), "Popup", {0.5f, 0.5f}, {0.0f, 0.0f}, {580.0f, 460.0f});
    UiBuilder::Skin(popup.gameObject(), "Popup", glm::vec4(30.0f));
    UiRect& coin = UiBuilder::Rect(popup.gameObject(), "Coin", {0.5f, 1.0f}, {0.0f, -70.0f}, {80.0f, 80.0f});
    UiBuilder::Skin(coin.gameObject(), "Coin").raycastTarget = false;
    UiRect& title = UiBuilder::Rect(popup.gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -150.0f}, {520.0f, 60.0f});
    UiBuilder::LocalizedLabel(title.gameObject(), "UI", "NoMoneyTitle", 40.0f).SetFont(kBold);
    UiRect& text = UiBuilder::Rect(popup.gameObject(), "Text", {0.5f, 0.5f}, {0.0f, -20.0f}, {500.0f, 100.0f});
    UiBuilder::LocalizedLabel(text.gameObject(), "UI", "NoMoneyText", 30.0f);
    // The lambda outlives this function, so it keeps Refs by value and tests the manager when the
    // press comes.
    Ref<GameSceneManager> scenesRef(&scenes);
    Ref<GameObject> shadeRef(&shade.gameObject());
    UiBuilder::TextButton(popup.gameObject(), "CloseButton", {0.5f, 0.0f}, {0.0f, 80.0f}, {280.0f, 100.0f},
                          "ButtonBlue", "ButtonClose", [scenesRef, shadeRef] {
                              if (scenesRef) scenesRef->closeGameObjectNonStatic(shadeRef.Get());
                          });
    // Hidden once it is complete; the caller gets the shade, so switching that one object shows or
    // hides the whole popup.
    shade.gameObject().SetActive(false);
    return shade.gameObject();
}

// What both cards share, after the picture the caller put first: the card face, the name and the
// button at the bottom, with a coin before the price while the card is for sale.
ShopCard& FinishCard(GameObject& card) {
    // The rect gets no size here. The grid uses kCardSize for its cells and the children below are
    // measured by the same constant, so both follow one change.
    card.AddComponent<UiRect>();
    // Presses pass through the card's face to the list's view, so a drag that starts on a card can
    // scroll too.
    UiBuilder::Skin(card, "Card", glm::vec4(32.0f)).raycastTarget = false;
    auto& face = card.AddComponent<ShopCard>();

    // From 80 to 136 below the card's top. The pictures end at 78 (boat) and 80 (hook), and the
    // button starts at 150, so a taller name has 14 units to grow into.
    UiRect& name = Below(card, "Name", 0.0f, 80.0f, {kCardSize.x - 14.0f, 56.0f});
    Text& nameText = UiBuilder::Label(name.gameObject(), "", 22.0f, Align::MiddleCenter);
    nameText.SetFont(kBold);
    nameText.SetLineSpacing(0.9f);
    // Bound to no entry yet: the entry comes from the row's name, which a template cannot know.
    name.gameObject().AddComponent<LocalizedLabel>();
    face.nameLabel = &nameText;

    UiRect& buttonRect = UiBuilder::Rect(card, "Button", {0.5f, 0.0f}, {0.0f, 41.0f}, {kCardSize.x - 20.0f, 58.0f});
    // Buttons of neighbouring cards stand 30 units apart, 10 of margin on each side and 10 of grid
    // spacing. A padding of 6 leaves 18 between their hit areas, where TextButton's 14 would leave
    // 2.
    UiBuilder::Skin(buttonRect.gameObject(), "ButtonOrange", {36.0f, 42.0f, 36.0f, 36.0f}).hitPadding =
        glm::vec4(6.0f);
    buttonRect.gameObject().AddComponent<Button>();
    UiRect& coin = UiBuilder::Rect(buttonRect.gameObject(), "Coin", {0.0f, 0.5f}, {30.0f, 2.0f}, {34.0f, 34.0f});
    UiBuilder::Skin(coin.gameObject(), "Coin").raycastTarget = false;
    face.coin = &coin.gameObject();
    // The button's only Text, and so the first label found under it. Another label added before it
    // would receive the price in its place.
    UiRect& caption = UiBuilder::Fill(buttonRect.gameObject(), "Caption");
    Text& captionText = UiBuilder::Label(caption.gameObject(), "", 28.0f, Align::MiddleCenter, Color::white);
    captionText.SetFont(kBold);
    captionText.SetWrap(false);
    face.buttonCaption = &caption;
    face.captionInset = {10.0f, 6.0f, 10.0f, 10.0f};
    // The coin is centred at 30 and 34 wide, so it ends at 47 and the caption starts just past it.
    // Moving or resizing the coin means changing this number too.
    face.captionLeftWithCoin = 48.0f;
    return face;
}
}  // namespace

Template ShopScene::ShipCard() {
    return [](GameObject& card) {
        card.SetName("ShipCard");
        // First: the key, locked until the boat is bought.
        UiRect& key = UiBuilder::Rect(card, "Image", {0.0f, 1.0f}, {42.0f, -24.0f}, {64.0f, 32.0f});
        Picture(key.gameObject());
        UiRect& boat = Below(card, "Boat", 0.0f, 16.0f, {kCardSize.x - 24.0f, 62.0f});
        Image& boatImage = Picture(boat.gameObject());
        card.AddComponent<ShipInfo>();
        ShopCard& face = FinishCard(card);
        face.boatPicture = &boatImage;
    };
}

Template ShopScene::HookCard() {
    return [](GameObject& card) {
        card.SetName("HookCard");
        // Has to be made before FinishCard adds the name and the button, because the shop takes
        // the card's first child for the picture.
        UiRect& hook = Below(card, "Image", 0.0f, 10.0f, {kCardSize.x - 40.0f, 70.0f});
        Picture(hook.gameObject());
        card.AddComponent<HookInfo>();
        FinishCard(card);
    };
}

void ShopScene::Build() {
    MenuSceneFrame::Parts frame = MenuSceneFrame::Build("ShopTitle");
    GameObject& panel = *frame.panel;
    auto& shop = panel.AddComponent<ShopManager>();

    Header(panel, "UpgradesTitle", "ShopUpgrades", 33.0f, 300.0f);
    UiRect& money = Below(panel, "Money", (kInnerWidth - 250.0f) / 2.0f, 18.0f, {250.0f, 66.0f});
    UiBuilder::Skin(money.gameObject(), "PanelDark", glm::vec4(30.0f)).raycastTarget = false;
    UiRect& coin = UiBuilder::Rect(money.gameObject(), "Coin", {0.0f, 0.5f}, {42.0f, 0.0f}, {50.0f, 50.0f});
    UiBuilder::Skin(coin.gameObject(), "Coin").raycastTarget = false;
    // The coin ends at 42 + 25 = 67, so an inset of 78 leaves 11 units before the amount.
    UiRect& amount = UiBuilder::Fill(money.gameObject(), "MoneyText", {78.0f, 0.0f, 18.0f, 0.0f});
    Text& moneyText = UiBuilder::Label(amount.gameObject(), "0 $", 36.0f, Align::MiddleLeft, Color::white);
    moneyText.SetFont(kBold);
    moneyText.SetWrap(false);
    shop.moneyText = &moneyText;

    // kLineStep is negative, so it is turned round for the label: -(-95) reads "+95 m".
    const Upgrade line = BuildUpgrade(panel, "LineLength", 92.0f, "IconLine", "ShopLineLength",
                                      StepText(-kLineStep, " m"));
    const Upgrade capacity = BuildUpgrade(panel, "HookCapacity", 192.0f, "IconCapacity", "ShopHookCapacity",
                                          StepText(kHookCapacityStep, ""));
    shop.lineLengthValueText = line.value;
    shop.lineLengthMoneyText = line.price;
    shop.lineLengthStep = line.step;
    shop.hookCapacityStep = capacity.step;
    // This is the face TextButton put on the button's own object, not a child's image.
    shop.buyLineImage = line.buy->gameObject().GetComponent<Image>();
    shop.hookCapacityValueText = capacity.value;
    shop.hookCapacityMoneyText = capacity.price;
    shop.buyHookImage = capacity.buy->gameObject().GetComponent<Image>();
    Ref<ShopManager> shopRef(&shop);
    // Passes the step with its minus sign, unlike the label above, while the capacity step is
    // positive in both places.
    line.buy->onClick.AddListener([shopRef] {
        if (shopRef) shopRef->buyLineLength(kLineStep);
    });
    capacity.buy->onClick.AddListener([shopRef] {
        if (shopRef) shopRef->buyHookCapacity(kHookCapacityStep);
    });

    // Each list shows a row and the top of the next, so it is plain that there are more.
    Header(panel, "BoatsTitle", "ShopBoats", 292.0f, kInnerWidth);
    BuildCardList(panel, "Boats", "BoatContent", 330.0f, 270.0f);
    Header(panel, "HooksTitle", "ShopHooks", 608.0f, kInnerWidth);
    BuildCardList(panel, "Hooks", "HookContent", 646.0f, 280.0f);
    shop.boatPrefab = ShipCard();
    shop.hookPrefab = HookCard();

    shop.NoMoneyPopUp = &BuildNoMoneyPopUp(*frame.canvas, *frame.sceneManager->GetComponent<GameSceneManager>());
    shop.lineLengthFormula = kLineLengthFormula;
    shop.maxLineLength = kMaxLineLength;
    shop.hookCapacityFormula = kHookCapacityFormula;
    shop.maxhookCapacity = kMaxHookCapacity;
}
