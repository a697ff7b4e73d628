#pragma once
#include <array>

class Button;
class ComicPages;
class GameObject;

// The tutorial's guidance, one object per step, each a speech bubble with the pointing hand at
// what to do next, its skip control, and the intro comic over everything.
class TutorialUi {
public:
    struct Parts {
        // Index 1 to 7: the step's guidance (hidden until its step comes).
        std::array<GameObject*, 8> steps{};
        GameObject* skipControl = nullptr;
        Button* skipButton = nullptr;
        Button* lastStepOk = nullptr;
        GameObject* comic = nullptr;
        ComicPages* comicPages = nullptr;
        Button* comicContinue = nullptr;
    };
    static Parts Build(GameObject& canvas);
};
