/*
 * Turns a few building steps into finished widgets, each method resting on simpler ones. Rect and
 * Fill make a placed child, Picture and Skin put an image on an object, and Label and
 * LocalizedLabel put text on it; TextButton combines all three. The methods keep no state and
 * return references to what they made, so callers can adjust a widget afterwards.
 */
#include "Scenes/UiBuilder.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "localization/LocalizedLabel.h"

UiRect& UiBuilder::Rect(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                        glm::vec2 size) {
    auto& rect = parent.AddChild(name).AddComponent<UiRect>();
    rect.Place(anchor, offset, size);
    // Callers that need another pivot, such as a top edge, set it after this call.
    rect.pivot = {0.5f, 0.5f};
    return rect;
}

UiRect& UiBuilder::Fill(GameObject& parent, const std::string& name, const glm::vec4& inset) {
    auto& rect = parent.AddChild(name).AddComponent<UiRect>();
    rect.Stretch(inset);
    return rect;
}

UiRect& UiBuilder::Shade(GameObject& parent, const std::string& name) {
    UiRect& shade = Fill(parent, name);
    shade.gameObject().AddComponent<Image>().color = kShade;
    return shade;
}

Image& UiBuilder::Picture(GameObject& object, const std::string& path) {
    auto& image = object.AddComponent<Image>();
    image.sprite = Resources::LoadSprite(path);
    // A missing picture is only logged: the image component is still returned, so the rest of the
    // scene gets built.
    if (!image.sprite) Log::Error("Missing UI sprite: " + path);
    return image;
}

Image& UiBuilder::Skin(GameObject& object, const std::string& sprite, const glm::vec4& border) {
    Image& image = Picture(object, "Images/UI/" + sprite);
    // A zero border, the default, draws the sprite whole; any other keeps the corners unstretched
    // at larger sizes.
    image.type = border == glm::vec4(0.0f) ? Image::Type::Simple : Image::Type::Sliced;
    image.sliceBorder = border;
    return image;
}

Text& UiBuilder::Label(GameObject& object, const std::string& text, float size, Text::Alignment alignment,
                       const Color& color) {
    auto& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    // Another language or a longer value may need more room than the box has: the text shrinks
    // to fit rather than run out of it.
    label.SetMinFontSize(size * kLeastFontScale);
    label.SetAlignment(alignment);
    label.color = color;
    return label;
}

Text& UiBuilder::LocalizedLabel(GameObject& object, const std::string& table, const std::string& entry, float size,
                                Text::Alignment alignment, const Color& color) {
    // The entry's own name is the text until the binding supplies the translation.
    Text& label = Label(object, entry, size, alignment, color);
    // The leading :: is needed because inside this class the plain name means the method, not the
    // component.
    auto& binding = object.AddComponent<::LocalizedLabel>();
    binding.SetTable(table);
    binding.SetEntry(entry);
    return label;
}

Button& UiBuilder::TextButton(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                              glm::vec2 size, const std::string& sprite, const std::string& captionEntry,
                              std::function<void()> onClick) {
    UiRect& rect = Rect(parent, name, anchor, offset, size);
    Image& face = Skin(rect.gameObject(), sprite, {36.0f, 42.0f, 36.0f, 36.0f});
    face.hitPadding = glm::vec4(14.0f);
    auto& button = rect.gameObject().AddComponent<Button>();
    // A null action adds no listener, which lets callers pass nullptr and attach their own later.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    UiRect& caption = Fill(rect.gameObject(), "Caption", {16.0f, 8.0f, 16.0f, 12.0f});
    Text& text = LocalizedLabel(caption.gameObject(), "UI", captionEntry, 38.0f, Text::Alignment::MiddleCenter,
                                Color::white);
    text.SetWrap(false);
    return button;
}
