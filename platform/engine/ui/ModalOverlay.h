#pragma once
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

class Button;
class Image;
class Text;

// A full-screen layer over every scene's UI that takes every press: what the platform's own
// services show (a rewarded clip, a store's question). It lives across scene loads until closed.
class ModalOverlay {
public:
    // Above any canvas a scene builds.
    static constexpr int kSortingOrder = 10000;

    explicit ModalOverlay(const std::string& name);
    ~ModalOverlay();
    ModalOverlay(const ModalOverlay&) = delete;
    ModalOverlay& operator=(const ModalOverlay&) = delete;

    GameObject* root() const { return root_.Get(); }
    bool IsOpen() const { return static_cast<bool>(root_); }
    void Close();

    // A plain-coloured box or picture filling a rect given from the screen's centre, in canvas units.
    Image& Box(const std::string& name, glm::vec2 centre, glm::vec2 size, const Color& color);
    Text& Label(const std::string& name, glm::vec2 centre, glm::vec2 size, const std::string& text, float fontSize,
                const Color& color);
    Button& TextButton(const std::string& name, glm::vec2 centre, glm::vec2 size, const std::string& caption,
                       const Color& color, std::function<void()> onClick);

private:
    Ref<GameObject> root_;
};
