#pragma once
#include "GeneralScripts/GameSceneManager.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <string>
#include <vector>

// The book scene as a player reads it: the rows of a page, what each row shows, where to tap.
class BookPages {
public:
    static inline const Color kSilhouette{0.0f, 0.0f, 0.0f, 0.8f};

    // Any object of the book by name, hidden ones too.
    static GameObject* Named(const std::string& name) { return GameSceneManager::SearchInactiveGameObject(name); }
    // "FishContainer" or "TreasureContainer", in page order.
    static std::vector<Ref<GameObject>> Rows(const std::string& page) {
        std::vector<Ref<GameObject>> rows;
        if (GameObject* container = Named(page))
            for (auto& child : container->children())
                if (!child->IsDestroyed()) rows.emplace_back(child.get());
        return rows;
    }
    static Text* Label(const GameObject& row, const std::string& name) {
        Transform* found = row.transform().Find("Row/" + name);
        return found ? found->gameObject().GetComponent<Text>() : nullptr;
    }
    static std::string TextOf(const GameObject& row, const std::string& name) {
        Text* label = Label(row, name);
        return label ? label->text() : "<no " + name + ">";
    }
    static Image* Picture(const GameObject& row) {
        Transform* found = row.transform().Find("Row/Image");
        return found ? found->gameObject().GetComponent<Image>() : nullptr;
    }
    // The resource name of the row's picture.
    static std::string PictureOf(const GameObject& row) {
        Image* image = Picture(row);
        return image && image->sprite ? image->sprite->name() : "";
    }
    static bool Revealed(const GameObject& row) { return Picture(row) && Picture(row)->color == Color::white; }
    static bool Dark(const GameObject& row) { return Picture(row) && Picture(row)->color == kSilhouette; }
    // The middle of a UI object on the canvas, which is the screen at the logical size.
    static glm::vec2 Middle(const GameObject& object) {
        const UiRect* rect = object.GetComponent<UiRect>();
        return rect ? rect->canvasArea().center() : glm::vec2(-1.0f);
    }
};
