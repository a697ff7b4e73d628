/*
 * Drives a toggle and a dropdown both by code and by taps, and checks that value, visuals and
 * listeners agree. Listeners write the values they receive into a vector, so a missing, extra or
 * repeated notification shows up as a different list. The dropdown tests also work out where the
 * list opens, in canvas units with y upwards.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/UiFixture.h"

#include <string>
#include <vector>

namespace {
class UiControlsTest : public UiFixture {
protected:
    // A control with its own image, centred at a point.
    template <typename T>
    T& Make(const std::string& name, glm::vec2 center, glm::vec2 size) {
        // The root is made on first use and shared by later controls of the same test. Anchors at
        // (0, 0) and a centred pivot make the given centre a plain canvas position.
        if (!root) root = &MakeRoot().gameObject();
        UiRect& rect = Child(*root, name, {0, 0}, center, size);
        rect.pivot = {0.5f, 0.5f};
        rect.gameObject().AddComponent<Image>();
        return rect.gameObject().AddComponent<T>();
    }
    GameObject* root = nullptr;
};
}  // namespace

TEST_F(UiControlsTest, TheQuietSetterFiresNothingAndTheOthersFireOncePerChange) {
    auto& toggle = Make<Toggle>("Music", {200, 200}, {120, 120});
    auto& check = toggle.gameObject().AddChild("Check").AddComponent<Image>();
    toggle.graphic = Ref<Graphic>(&check);
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.enabled()) << "the check shows the value even when nobody is told";
    EXPECT_TRUE(heard.empty());
    toggle.SetIsOn(true);
    // Setting the value it already has is not a change, so the listener hears true once.
    toggle.SetIsOn(true);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(check.enabled());
    Tap({200, 200});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(UiControlsTest, DropdownValueChangesByCodeAndByChoosingFromItsList) {
    auto& dropdown = Make<Dropdown>("Language", {360, 900}, {400, 80});
    auto& caption = dropdown.gameObject().AddChild("Label").AddComponent<Text>();
    dropdown.captionText = Ref<Text>(&caption);
    std::vector<int> heard;
    dropdown.ClearOptions();
    dropdown.AddOptions({"English", "Español", "Deutsch"});
    dropdown.SetValue(1);  // nobody listens yet: what the settings screen does before it subscribes
    dropdown.onValueChanged.AddListener([&](int v) { heard.push_back(v); });
    EXPECT_EQ(caption.text(), "Español");

    // The value is already 1, so nothing fires, and the quiet setter after it changes the caption
    // without telling anyone.
    dropdown.SetValue(1);
    dropdown.SetValueWithoutNotify(0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(caption.text(), "English");
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.value(), 2) << "kept within the options";
    EXPECT_EQ(heard, std::vector<int>{2});

    // A tap opens the list below the control; rows are 80 high after an 8 margin.
    Tap({360, 900});
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_NE(dropdown.List(), nullptr);
    UiLayout::RefreshAll();
    // The control is 400 x 80 about (360, 900), so its lower edge is at 860 and its left edge at
    // 160.
    UiArea list = dropdown.List()->GetComponent<UiRect>()->canvasArea();
    EXPECT_FLOAT_EQ(list.max.y, 860.0f);
    EXPECT_FLOAT_EQ(list.min.x, 160.0f);
    // The first row runs from 852 down to 772 and the second from 772 to 692, so this is the
    // second row's middle, at 732.
    Tap({360, 860 - 8 - 80 - 40});  // the second row
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
    EXPECT_EQ(caption.text(), "Español");

    // A tap beside the open list closes it and changes nothing.
    Tap({360, 900});
    ASSERT_TRUE(dropdown.IsExpanded());
    // The control and its list start at x 160 and the control ends at 560, so 650 is outside both.
    Tap({650, 200});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(heard.size(), 2u);

    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(caption.text(), "");
    Tap({360, 900});
    EXPECT_FALSE(dropdown.IsExpanded()) << "nothing to choose from";
}

TEST_F(UiControlsTest, ADropdownNearTheBottomOpensUpwards) {
    auto& dropdown = Make<Dropdown>("Low", {360, 100}, {400, 80});
    dropdown.AddOptions({"A", "B"});
    Tap({360, 100});
    ASSERT_TRUE(dropdown.IsExpanded());
    UiLayout::RefreshAll();
    // The control covers y 60 to 140. Two rows of 80 do not fit in the 60 below it, so the list
    // stands on the upper edge instead.
    EXPECT_FLOAT_EQ(dropdown.List()->GetComponent<UiRect>()->canvasArea().min.y, 140.0f);
}
