/*
 * Keeps a chosen position among the options and builds the open list anew on each Show, as
 * children of the UI root rather than of the control. A tap on a row goes through Choose, which
 * closes the list and then sets the value, telling listeners if it changed. The references to the
 * list and to the blocker behind it are the open state, and Hide destroys both objects and resets
 * both references.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

void Dropdown::ClearOptions() {
    options_.clear();
    // Back to the first position without telling the listeners.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t});
    RefreshShownValue();
}

int Dropdown::Clamped(int value) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options_.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
    int before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and the last chosen, SetValue(9) stays at 2 and
    // tells nobody.
    if (value_ != before) onValueChanged.InvokeAs(this, "onValueChanged", value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamped(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // value_ is 0 even without options, so the empty case must be caught before indexing.
    if (auto* caption = captionText.Get())
        caption->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
}

bool Dropdown::IsExpanded() const { return static_cast<bool>(list_); }
GameObject* Dropdown::List() const { return list_.Get(); }

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!interactable() || !IsActiveAndEnabled()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::Choose(int index) {
    // Closed first, so listeners run with the list already gone and may change the options or open
    // it again.
    Hide();
    SetValue(index);
}

void Dropdown::Show() {
    if (IsExpanded() || options_.empty()) return;
    UiRoot* root = gameObject().GetComponentInParent<UiRoot>();
    UiRect* own = gameObject().GetComponent<UiRect>();
    if (!root || !own) return;
    // The list is placed from the control's canvas area, so the layout is refreshed before that is
    // read.
    UiLayout::Refresh(*root);
    UiArea area = own->canvasArea();
    // The rows and the blocker live outside this control, so their listeners hold a reference they
    // can test instead of a bare pointer.
    Ref<Dropdown> self(this);

    // Under everything else: a tap beside the list closes it.
    GameObject& blocker = root->gameObject().AddChild("Blocker");
    blocker.AddComponent<UiRect>().Stretch();
    // Nothing visible is painted, but raycastTarget is on by default, so the image still takes the
    // taps.
    blocker.AddComponent<Image>().color = Color::clear;
    blocker.AddComponent<Button>().onClick.AddListener([self] {
        if (self) self->Hide();
    });
    blocker_ = Ref<GameObject>(&blocker);

    // Ten options with the default sizes show 6 rows: 6 * 80 + 16 = 496, the 16 being the rows'
    // top and bottom padding of 8. At least one row shows even if maxVisibleItems is 0.
    int shown = std::min(static_cast<int>(options_.size()), std::max(1, maxVisibleItems));
    float height = shown * itemHeight + 16.0f;
    GameObject& list = root->gameObject().AddChild("Dropdown List");
    auto& listRect = list.AddComponent<UiRect>();
    // Below the control when there is room, else above it.
    bool below = area.min.y - height >= 0.0f;
    listRect.SetAnchors({0, 0}, {0, 0});
    listRect.pivot = below ? glm::vec2(0, 1) : glm::vec2(0, 0);
    listRect.anchoredPosition = below ? glm::vec2(area.min.x, area.min.y) : glm::vec2(area.min.x, area.max.y);
    listRect.sizeDelta = {area.width(), height};
    auto& background = list.AddComponent<Image>();
    background.color = listColor;
    background.sprite = listSprite;
    if (listSprite && listSliceBorder != glm::vec4(0.0f)) {
        background.type = Image::Type::Sliced;
        background.sliceBorder = listSliceBorder;
    }
    list.AddComponent<RectMask>();
    auto& scroll = list.AddComponent<ScrollView>();

    GameObject& content = list.AddChild("Content");
    auto& contentRect = content.AddComponent<UiRect>();
    // Pinned to the top edge and as wide as the list; the height comes from the rows through
    // fitContentHeight.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.sizeDelta = {0, 0};
    auto& rows = content.AddComponent<VerticalLayoutGroup>();
    rows.padding = {8, 8, 8, 8};
    rows.fitContentHeight = true;
    scroll.SetContent(Ref<UiRect>(&contentRect));

    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject& item = content.AddChild("Item " + std::to_string(i));
        item.AddComponent<UiRect>().sizeDelta = {0, itemHeight};
        auto& fill = item.AddComponent<Image>();
        fill.color = static_cast<int>(i) == value_ ? selectedItemColor : listColor;
        int index = static_cast<int>(i);
        item.AddComponent<Button>().onClick.AddListener([self, index] {
            if (self) self->Choose(index);
        });
        GameObject& label = item.AddChild("Label");
        label.AddComponent<UiRect>().Stretch({24, 0, 24, 0});
        auto& text = label.AddComponent<Text>();
        text.SetText(options_[i].text);
        text.SetFontSize(itemFontSize);
        text.SetFont(font);
        text.SetWrap(false);
        text.SetAlignment(Text::Alignment::MiddleLeft);
        text.color = itemTextColor;
    }
    list_ = Ref<GameObject>(&list);
}

void Dropdown::Hide() {
    if (auto* list = list_.Get()) Destroy(*list);
    if (auto* blocker = blocker_.Get()) Destroy(*blocker);
    // Reset at once, so IsExpanded is false on return and a second Hide does nothing.
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the UI root, so disabling this control would not take it away.
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }
