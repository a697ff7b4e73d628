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
        // Index 1 to 7: the step's guidance (hidden until its step comes), and under it what it
        // draws, which stands aside while what it explains is not on the screen.
        std::array<GameObject*, 8> steps{};
        std::array<GameObject*, 8> contents{};
        GameObject* skipControl = nullptr;
        // The skip control's button where the menu is, and where a dive is.
        Button* skipButton = nullptr;
        Button* skipButtonInDive = nullptr;
        Button* lastStepOk = nullptr;
        Button* lastStepDonate = nullptr;
        GameObject* comic = nullptr;
        ComicPages* comicPages = nullptr;
        Button* comicContinue = nullptr;
    };
    static Parts Build(GameObject& canvas);
};
