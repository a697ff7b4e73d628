#pragma once
#include <string>

class GameObject;

// What the shop and the book share: a camera over the sea, a canvas with a panel under a title,
// and a Back button that loads the main scene again.
class MenuSceneFrame {
public:
    struct Parts {
        GameObject* canvas = nullptr;
        // The panel below the title, for the scene's own content.
        GameObject* panel = nullptr;
        GameObject* sceneManager = nullptr;
    };
    static Parts Build(const std::string& titleEntry);
};
