/*
 * Builds a UI root that outlives scene changes and hangs boxes, labels and buttons under it as the
 * caller asks. The constructor makes the root with a dark image on it, each builder method adds
 * one named child around a given centre, and Close() or the destructor destroys the root. The
 * builders dereference root_, so call them only while the overlay is open.
 */
#include "engine/ui/ModalOverlay.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"

namespace {
UiRect& Place(GameObject& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
    auto& rect = parent.AddChild(name).AddComponent<UiRect>();
    rect.Place({0.5f, 0.5f}, centre, size);
    // With the pivot in the middle, centre names the middle of the rect and not one of its
    // corners.
    rect.pivot = {0.5f, 0.5f};
    return rect;
}
}  // namespace

ModalOverlay::ModalOverlay(const std::string& name) {
    GameObject& root = GameObject::Create(name);
    KeepAcrossScenes(root);
    root.AddComponent<UiRoot>().sortingOrder = kSortingOrder;
    // Takes the presses meant for whatever lies under it.
    root.AddComponent<Image>().color = Color{0.0f, 0.0f, 0.0f, 0.85f};
    root_ = &root;
}

ModalOverlay::~ModalOverlay() { Close(); }

void ModalOverlay::Close() {
    if (GameObject* root = root_.Get()) Destroy(*root);
    // Once this is reset, a later Close(), such as the destructor's, finds nothing to destroy.
    root_.Reset();
}

Image& ModalOverlay::Box(const std::string& name, glm::vec2 centre, glm::vec2 size, const Color& color) {
    auto& image = Place(*root_, name, centre, size).gameObject().AddComponent<Image>();
    image.color = color;
    // Presses pass through a box, so one drawn over a button does not block it.
    image.raycastTarget = false;
    return image;
}

Text& ModalOverlay::Label(const std::string& name, glm::vec2 centre, glm::vec2 size, const std::string& text,
                          float fontSize, const Color& color) {
    auto& label = Place(*root_, name, centre, size).gameObject().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    // Texts come in any language: they shrink to their box rather than run out of it.
    label.SetMinFontSize(fontSize * 0.5f);
    label.SetAlignment(Text::Alignment::MiddleCenter);
    label.color = color;
    return label;
}

Button& ModalOverlay::TextButton(const std::string& name, glm::vec2 centre, glm::vec2 size, const std::string& caption,
                                 const Color& color, std::function<void()> onClick) {
    GameObject& object = Place(*root_, name, centre, size).gameObject();
    Image& face = object.AddComponent<Image>();
    face.color = color;
    face.hitPadding = glm::vec4(12.0f);
    auto& button = object.AddComponent<Button>();
    if (onClick) button.onClick.AddListener(std::move(onClick));
    auto& label = object.AddChild("Caption").AddComponent<Text>();
    object.transform().Find("Caption")->gameObject().AddComponent<UiRect>().Stretch();
    label.SetText(caption);
    // A button 100 high gets a caption of size 42 that may shrink to 21; as it does not wrap, only
    // its width can make it shrink.
    label.SetFontSize(size.y * 0.42f);
    label.SetMinFontSize(size.y * 0.21f);
    label.SetAlignment(Text::Alignment::MiddleCenter);
    label.SetWrap(false);
    label.color = Color::white;
    return button;
}
