/*
 * Builds the gear button on the menu panel and, on the canvas, the settings panel with a
 * confirmation question nested inside it. Row lays out a label line and Switch puts a toggle on
 * it; the dropdown is assembled by hand on a third row. No handlers, saved values or language
 * options are set here: the caller takes the controls from Parts and connects them. Both the panel
 * and the question start hidden, and each has to be activated separately.
 */
#include "Scenes/SettingsUi.h"

#include "Scenes/UiBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

namespace {
using Align = Text::Alignment;

// A row of the panel: its label at the left, the control at the right.
UiRect& Row(GameObject& panel, const std::string& name, float fromTop, const std::string& labelEntry) {
    // fromTop is a positive distance down from the panel's top, negated for the anchor. Rows are
    // 90 high and Build places them 100 apart, at 190, 290 and 390, which leaves gaps of 10.
    UiRect& row = UiBuilder::Rect(panel, name, {0.5f, 1.0f}, {0.0f, -fromTop}, {540.0f, 90.0f});
    UiRect& label = UiBuilder::Fill(row.gameObject(), "Label", {0.0f, 0.0f, 200.0f, 0.0f});
    UiBuilder::LocalizedLabel(label.gameObject(), "UI", labelEntry, 36.0f, Align::MiddleLeft).SetWrap(false);
    return row;
}

Toggle& Switch(GameObject& row) {
    auto& rect = row.AddChild("Switch").AddComponent<UiRect>();
    rect.Place({1.0f, 0.5f}, {0.0f, 0.0f}, {124.0f, 68.0f});
    // With the pivot at the middle of its right edge and no offset, the switch ends exactly at the
    // row's right edge. A centred pivot would push half of its 124 units out of the row.
    rect.pivot = {1.0f, 0.5f};
    UiBuilder::Skin(rect.gameObject(), "ToggleOff");
    UiRect& on = UiBuilder::Fill(rect.gameObject(), "On");
    Image& onImage = UiBuilder::Skin(on.gameObject(), "ToggleOn");
    // The On picture covers the whole switch, so it must not take the press meant for the object
    // below it, which carries the Toggle.
    onImage.raycastTarget = false;
    auto& toggle = rect.gameObject().AddComponent<Toggle>();
    // Only the On picture is the toggle's graphic; the off picture belongs to the switch itself
    // and stays as the base underneath.
    toggle.graphic = Ref<Graphic>(&onImage);
    return toggle;
}
}  // namespace

SettingsUi::Parts SettingsUi::Build(GameObject& menuPanel, GameObject& canvas) {
    Parts parts;
    UiRect& gear = UiBuilder::Rect(menuPanel, "SettingsButton", {0.0f, 1.0f}, {70.0f, -250.0f}, {96.0f, 96.0f});
    Image& round = UiBuilder::Skin(gear.gameObject(), "ButtonRound");
    // Extra hit area around the round picture; the icon on top takes no presses, so they land on
    // the object with the Button.
    round.hitPadding = glm::vec4(12.0f);
    UiRect& icon = UiBuilder::Fill(gear.gameObject(), "Icon", {18.0f, 18.0f, 18.0f, 18.0f});
    UiBuilder::Skin(icon.gameObject(), "IconSettings").raycastTarget = false;
    parts.openButton = &gear.gameObject().AddComponent<Button>();

    // The shade is the object Parts returns as the panel, so showing or hiding it takes the
    // dimming, the controls and the nested question along.
    UiRect& shade = UiBuilder::Shade(canvas, "SettingsPanel");
    UiRect& panel = UiBuilder::Rect(shade.gameObject(), "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 800.0f});
    UiBuilder::Panel(panel.gameObject());
    UiRect& title = UiBuilder::Rect(panel.gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -80.0f}, {560.0f, 80.0f});
    UiBuilder::LocalizedLabel(title.gameObject(), "UI", "SettingsTitle", 46.0f).SetWrap(false);

    parts.musicToggle = &Switch(Row(panel.gameObject(), "Music", 190.0f, "SettingsMusic").gameObject());
    parts.soundEffectsToggle = &Switch(Row(panel.gameObject(), "SoundEffects", 290.0f, "SettingsSoundEffects").gameObject());

    UiRect& language = Row(panel.gameObject(), "Language", 390.0f, "SettingsLanguage");
    auto& list = language.gameObject().AddChild("Dropdown").AddComponent<UiRect>();
    list.Place({1.0f, 0.5f}, {0.0f, 0.0f}, {260.0f, 80.0f});
    // Same right-edge pivot as in Switch, so the list box lines up with the toggles above although
    // it is 260 wide and they are 124.
    list.pivot = {1.0f, 0.5f};
    UiBuilder::Skin(list.gameObject(), "Dropdown", glm::vec4(26.0f));
    auto& dropdown = list.gameObject().AddComponent<Dropdown>();
    // The right inset of 64 keeps the chosen language off the arrow, which is centred 34 from the
    // right edge and 40 wide, so it starts at 54.
    UiRect& caption = UiBuilder::Fill(list.gameObject(), "Caption", {24.0f, 0.0f, 64.0f, 0.0f});
    Text& captionText = UiBuilder::Label(caption.gameObject(), "", 32.0f, Align::MiddleLeft);
    captionText.SetWrap(false);
    dropdown.captionText = Ref<Text>(&captionText);
    UiRect& arrow = UiBuilder::Rect(list.gameObject(), "Arrow", {1.0f, 0.5f}, {-34.0f, 0.0f}, {40.0f, 40.0f});
    UiBuilder::Skin(arrow.gameObject(), "DropdownArrow").raycastTarget = false;
    dropdown.listSprite = Resources::LoadSprite("Images/UI/Dropdown");
    // The same border of 26 as the closed box, so the corners of the open list are sliced alike.
    dropdown.listSliceBorder = glm::vec4(26.0f);
    parts.languageDropdown = &dropdown;

    // Pressing this must only show resetQuestion; the reset itself belongs to the Yes button.
    parts.resetButton = &UiBuilder::TextButton(panel.gameObject(), "ResetButton", {0.5f, 1.0f}, {0.0f, -520.0f},
                                               {420.0f, 96.0f}, "ButtonRed", "SettingsReset", nullptr);
    parts.closeButton = &UiBuilder::TextButton(panel.gameObject(), "CloseButton", {0.5f, 0.0f}, {0.0f, 90.0f},
                                               {300.0f, 100.0f}, "ButtonGreen", "ButtonClose", nullptr);

    // Nothing is lost on one tap: the reset asks first.
    UiRect& question = UiBuilder::Shade(shade.gameObject(), "ResetQuestion");
    UiRect& box = UiBuilder::Rect(question.gameObject(), "Box", {0.5f, 0.5f}, {0.0f, 0.0f}, {580.0f, 420.0f});
    UiBuilder::Skin(box.gameObject(), "Popup", glm::vec4(30.0f));
    UiRect& ask = UiBuilder::Rect(box.gameObject(), "Text", {0.5f, 1.0f}, {0.0f, -130.0f}, {500.0f, 180.0f});
    UiBuilder::LocalizedLabel(ask.gameObject(), "UI", "SettingsResetConfirm", 34.0f);
    // Yes and No are 220 wide and centred 130 to either side, so they span 20 to 240 from the
    // middle: 40 units lie between them, and both stay inside the box's half width of 290.
    parts.resetYes = &UiBuilder::TextButton(box.gameObject(), "Yes", {0.5f, 0.0f}, {-130.0f, 80.0f}, {220.0f, 96.0f},
                                            "ButtonRed", "ButtonYes", nullptr);
    parts.resetNo = &UiBuilder::TextButton(box.gameObject(), "No", {0.5f, 0.0f}, {130.0f, 80.0f}, {220.0f, 96.0f},
                                           "ButtonGreen", "ButtonNo", nullptr);
    parts.resetQuestion = &question.gameObject();
    // The question has an active state of its own, so opening the settings does not bring it up.
    // Whoever handles Yes and No has to hide it again.
    question.gameObject().SetActive(false);

    parts.panel = &shade.gameObject();
    shade.gameObject().SetActive(false);
    return parts;
}
