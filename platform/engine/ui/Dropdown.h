#pragma once
#include "engine/base/Color.h"
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

class GameObject;
class Text;

// A control that shows the chosen one of several texts; a tap opens the list of them over
// everything else, a tap on one chooses it, a tap elsewhere closes the list.
class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
    };

    // Shows the chosen option's text.
    Ref<Text> captionText;
    // Runs when the chosen option changes through a tap or SetValue, with its position.
    Event<int> onValueChanged;

    // The open list's look. Rows are tall enough for a finger.
    float itemHeight = 80.0f;
    float itemFontSize = 34.0f;
    int maxVisibleItems = 6;
    std::string font;
    Color listColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color itemTextColor{0.15f, 0.15f, 0.15f, 1.0f};
    Color selectedItemColor{0.80f, 0.90f, 1.0f, 1.0f};
    std::shared_ptr<Sprite> listSprite;
    glm::vec4 listSliceBorder{0.0f};

    const std::vector<OptionData>& options() const { return options_; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);

    int value() const { return value_; }
    // Kept within the options; telling the listeners only when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const;
    // The open list (null when closed), for tests and for styling its rows.
    GameObject* List() const;

    void OnPointerClick(const PointerEventData& event) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Clamped(int value) const;
    void Choose(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};
