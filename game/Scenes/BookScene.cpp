/*
 * Puts the book scene's objects together in code and wires them to the BookController and
 * PopupManager that run it. Build takes its frame from MenuSceneFrame, lays two pages in one
 * scroll view, and gives the controller the pages, the row template and the scroll view before it
 * connects the tab buttons. The popup is added last, with a manager of its own. Click handlers
 * carry Refs and test them before use, because they run long after the building is done.
 */
#include "Scenes/BookScene.h"

#include "Core/Book/BookController.h"
#include "Core/Book/PopupManager.h"
#include "Scenes/MenuSceneFrame.h"
#include "Scenes/UiBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

namespace {
using Align = Text::Alignment;

// Tall enough for four lines of the longest description under the name.
constexpr float kRowHeight = 200.0f;

const char* const kOpenTab = "ButtonBlue";
const char* const kOtherTab = "ButtonGrey";

// Repaints both tabs in one call, so the old mark never stays behind; the two click handlers pass
// the same images in opposite order.
void MarkOpenTab(const Ref<Image>& open, const Ref<Image>& other) {
    if (open) open->sprite = Resources::LoadSprite(std::string("Images/UI/") + kOpenTab);
    if (other) other->sprite = Resources::LoadSprite(std::string("Images/UI/") + kOtherTab);
}

// A page of rows: the scroll view's content, from the top of the view down as far as its rows go.
GameObject& BuildPage(GameObject& view, const std::string& name) {
    auto& page = view.AddChild(name).AddComponent<UiRect>();
    // Stretched across the view's width and pinned to its top edge; with the pivot at the top as
    // well, added height grows downward.
    page.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    page.pivot = {0.5f, 1.0f};
    // Adds nothing to the anchored width, so the page is as wide as the view. The height starts at
    // zero and comes from fitContentHeight below.
    page.sizeDelta = {0.0f, 0.0f};
    auto& rows = page.gameObject().AddComponent<VerticalLayoutGroup>();
    rows.spacing = 12.0f;
    rows.padding = {12.0f, 12.0f, 12.0f, 12.0f};
    rows.fitContentHeight = true;
    return page.gameObject();
}

// A caption on the left and its value on the right, on one line of the popup.
Text& Fact(GameObject& parent, const std::string& name, float y, const std::string& captionEntry) {
    UiRect& line = UiBuilder::Rect(parent, name, {0.5f, 1.0f}, {0.0f, y}, {520.0f, 64.0f});
    UiBuilder::Skin(line.gameObject(), "Row", glm::vec4(24.0f)).raycastTarget = false;
    UiRect& caption = UiBuilder::Fill(line.gameObject(), "Caption", {24.0f, 0.0f, 260.0f, 0.0f});
    UiBuilder::LocalizedLabel(caption.gameObject(), "UI", captionEntry, 30.0f, Align::MiddleLeft).SetWrap(false);
    // Caption and value share the line without overlapping: of its 520 width the caption takes 24
    // to 260 and the value 260 to 496.
    UiRect& value = UiBuilder::Fill(line.gameObject(), "Value", {260.0f, 0.0f, 24.0f, 0.0f});
    Text& text = UiBuilder::Label(value.gameObject(), "", 32.0f, Align::MiddleRight);
    text.SetWrap(false);
    return text;
}

// Over the whole screen, so the book beneath takes no press while it is open.
PopupManager& BuildPopup(GameObject& canvas) {
    UiRect& shade = UiBuilder::Shade(canvas, "PopupPanel");
    UiRect& panel = UiBuilder::Rect(shade.gameObject(), "Panel", {0.5f, 0.5f}, {0.0f, -30.0f}, {640.0f, 960.0f});
    UiBuilder::Skin(panel.gameObject(), "Popup", glm::vec4(30.0f));
    GameObject& box = panel.gameObject();

    UiRect& picture = UiBuilder::Rect(box, "Image", {0.5f, 1.0f}, {0.0f, -150.0f}, {420.0f, 220.0f});
    Image& image = picture.gameObject().AddComponent<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;

    // Bound to the entry shown when the popup opens.
    UiRect& title = UiBuilder::Rect(box, "Title", {0.5f, 1.0f}, {0.0f, -305.0f}, {560.0f, 70.0f});
    Text& titleText = UiBuilder::LocalizedLabel(title.gameObject(), "", "", 44.0f);
    titleText.SetWrap(false);
    UiRect& description = UiBuilder::Rect(box, "Description", {0.5f, 1.0f}, {0.0f, -420.0f}, {540.0f, 150.0f});
    Text& descriptionText = UiBuilder::LocalizedLabel(description.gameObject(), "", "", 28.0f, Align::UpperCenter);

    // The manager sits on an object of its own, outside the panel it controls, so it stays active
    // while that panel is hidden.
    auto& popup = GameObject::Create("PopupManager").AddComponent<PopupManager>();
    popup.popupPanel = &shade.gameObject();
    popup.popupImage = &image;
    popup.popupTitle = &titleText;
    popup.popupDescription = &descriptionText;
    popup.popupPrice = &Fact(box, "Price", -545.0f, "BookPrice");
    popup.popupCaught = &Fact(box, "Caught", -617.0f, "BookCaught");
    popup.popupMinDepth = &Fact(box, "MinDepth", -689.0f, "BookMinDepth");
    popup.popupMaxDepth = &Fact(box, "MaxDepth", -761.0f, "BookMaxDepth");

    Ref<PopupManager> popupRef(&popup);
    UiBuilder::TextButton(box, "CloseButton", {0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 110.0f}, "ButtonGreen",
                          "ButtonClose", [popupRef] {
                              if (popupRef) popupRef->ClosePopup();
                          });
    return popup;
}
}  // namespace

// Returns a recipe, not an object: the lambda captures nothing and fills whatever root it is
// given, so it can be run for any number of rows.
Template BookScene::Row() {
    return [](GameObject& root) {
        root.SetName("BookRow");
        auto& rect = root.AddComponent<UiRect>();
        rect.sizeDelta = {0.0f, kRowHeight};
        // The face takes the tap for the whole row.
        UiBuilder::Skin(root, "Row", glm::vec4(24.0f));
        // The header lists the names of this child and of the three inside it as the row's layout;
        // keep both in step.
        GameObject& row = UiBuilder::Fill(root, "Row").gameObject();
        UiRect& picture = UiBuilder::Rect(row, "Image", {0.0f, 0.5f}, {86.0f, 0.0f}, {140.0f, 140.0f});
        Image& image = picture.gameObject().AddComponent<Image>();
        image.preserveAspect = true;
        // The picture lies over the face and must not catch the tap meant for it.
        image.raycastTarget = false;
        // Labels with an empty binding: the row's item binds them to its entries.
        UiRect& title = UiBuilder::Fill(row, "Title", {172.0f, kRowHeight - 62.0f, 20.0f, 12.0f});
        UiBuilder::LocalizedLabel(title.gameObject(), "", "", 34.0f, Align::MiddleLeft).SetWrap(false);
        // Both texts start at 172, clear of the picture, which is centred on 86, is 140 wide and
        // so ends at 156. In a row 200 high the title spans 138 to 188 from the bottom and the
        // description 10 to 136, so they do not overlap.
        UiRect& description = UiBuilder::Fill(row, "Description", {172.0f, 10.0f, 20.0f, 64.0f});
        UiBuilder::LocalizedLabel(description.gameObject(), "", "", 23.0f, Align::UpperLeft);
    };
}

void BookScene::Build() {
    MenuSceneFrame::Parts frame = MenuSceneFrame::Build("BookTitle");
    GameObject& panel = *frame.panel;

    // The insets keep the rows clear of their neighbours: the tabs, centred 70 below the top and
    // 100 high, end at 120, and the view begins at 136. The 76 at the bottom leaves room for the
    // hint.
    UiRect& view = UiBuilder::Fill(panel, "ScrollView", {20.0f, 76.0f, 20.0f, 136.0f});
    view.gameObject().AddComponent<Image>().color = Color{0.12f, 0.31f, 0.48f, 0.08f};
    // Clips rows scrolled past the view's edges, which would otherwise be drawn over the tabs and
    // the hint.
    view.gameObject().AddComponent<RectMask>();
    auto& scroll = view.gameObject().AddComponent<ScrollView>();
    GameObject& fishes = BuildPage(view.gameObject(), "FishContainer");
    GameObject& treasures = BuildPage(view.gameObject(), "TreasureContainer");
    // The book opens on the creatures.
    treasures.SetActive(false);

    auto& book = GameObject::Create("BookController").AddComponent<BookController>();
    book.fishContainer = &fishes;
    book.treasureContainer = &treasures;
    book.bookObject = Row();
    book.scrollRect = &scroll;
    Ref<BookController> bookRef(&book);
    // The skins given here and to the treasure button already mark the first page as open, since
    // MarkOpenTab runs only on a click.
    Button& fishButton = UiBuilder::TextButton(panel, "FishButton", {0.5f, 1.0f}, {-162.0f, -70.0f}, {300.0f, 100.0f},
                                               kOpenTab, "BookFishes", [bookRef] {
                                                   if (bookRef) bookRef->ShowFishContainer();
                                               });
    Button& treasureButton = UiBuilder::TextButton(panel, "TreasureButton", {0.5f, 1.0f}, {162.0f, -70.0f},
                                                   {300.0f, 100.0f}, kOtherTab, "BookTreasures", [bookRef] {
                                                       if (bookRef) bookRef->ShowTreasureContainer();
                                                   });
    book.fishButton = &fishButton.gameObject();
    book.treasureButton = &treasureButton.gameObject();
    // The button of the page shown stands out, so the player sees which page this is.
    Ref<Image> fishFace(fishButton.gameObject().GetComponent<Image>());
    Ref<Image> treasureFace(treasureButton.gameObject().GetComponent<Image>());
    // A second listener beside the one given to TextButton: one click both changes the page and
    // repaints the tabs.
    fishButton.onClick.AddListener([fishFace, treasureFace] { MarkOpenTab(fishFace, treasureFace); });
    treasureButton.onClick.AddListener([fishFace, treasureFace] { MarkOpenTab(treasureFace, fishFace); });

    // Rows that were caught open their details; nothing else says so.
    UiRect& hint = UiBuilder::Rect(panel, "Hint", {0.5f, 0.0f}, {0.0f, 44.0f}, {620.0f, 52.0f});
    UiBuilder::LocalizedLabel(hint.gameObject(), "UI", "BookHint", 26.0f).SetWrap(false);

    // Parented to the canvas and not to the panel, so the shade is not confined to the panel's
    // area.
    BuildPopup(*frame.canvas);
}
