#pragma once
#include "engine/base/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <functional>
#include <string>

class GameObject;

// Builds the scenes' UI from the generated skin, so every panel, label and button looks alike.
// Positions are canvas units of the 720 x 1280 screen, y up.
class UiBuilder {
public:
    static inline const Color kNavy{0.12f, 0.31f, 0.48f, 1.0f};
    static inline const Color kCream{1.0f, 0.97f, 0.91f, 1.0f};
    static inline const Color kShade{0.0f, 0.05f, 0.12f, 0.6f};
    // How far a label may shrink to fit its box, against its own size.
    static constexpr float kLeastFontScale = 0.5f;

    // A child with a rect anchored at one point of its parent, pivot at its centre.
    static UiRect& Rect(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                        glm::vec2 size);
    // A child filling its parent, inset by left, bottom, right and top.
    static UiRect& Fill(GameObject& parent, const std::string& name, const glm::vec4& inset = glm::vec4(0.0f));
    // A darkened layer over the whole screen that takes every press: the back of a panel shown over
    // the rest.
    static UiRect& Shade(GameObject& parent, const std::string& name);
    // An image of the skin ("Images/UI/<sprite>"), sliced when a border is given.
    static Image& Skin(GameObject& object, const std::string& sprite, const glm::vec4& border = glm::vec4(0.0f));
    // An image of any packaged picture ("Images/Comic/Page1"), unsliced.
    static Image& Picture(GameObject& object, const std::string& path);
    static Image& Panel(GameObject& object) { return Skin(object, "Panel", glm::vec4(44.0f)); }
    // A label filling the object's rect.
    static Text& Label(GameObject& object, const std::string& text, float size,
                       Text::Alignment alignment = Text::Alignment::MiddleCenter, const Color& color = kNavy);
    // A label that follows the language: the entry of a string table.
    static Text& LocalizedLabel(GameObject& object, const std::string& table, const std::string& entry, float size,
                                Text::Alignment alignment = Text::Alignment::MiddleCenter,
                                const Color& color = kNavy);
    // A skinned button with a localised caption; hit area a little larger than drawn, for thumbs.
    static Button& TextButton(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                              glm::vec2 size, const std::string& sprite, const std::string& captionEntry,
                              std::function<void()> onClick);
};
