#pragma once
#include "engine/scene/Behaviour.h"

#include <string>

class GameObject;
class Transform;

// The UI actions that buttons are bound to, and the scene operations other components call:
// the clean-up after a dive and a search by name that also finds hidden objects.
class GameSceneManager : public Behaviour {
public:
    // Bound to buttons.
    void openPanel(GameObject* panel);
    void closeGameObjectNonStatic(GameObject* panel);
    // Loads the scene of that build index in place of this one.
    void changeScene(int targetScene);
    // Play again from the result panel: a new dive without the menu.
    void restartGame(GameObject* gameOverPanel);
    static void closePanel(GameObject* panel);
    // Asks the ads manager for a rewarded video.
    void ShowAd();

    // The clean-up after a dive that every exit from the result panel runs.
    static void ManageRestart(GameObject* gameOverPanel);
    static void RemoveFishesFromHook();
    // Depth-first through the active scene's roots in order, inactive objects included.
    static GameObject* SearchInactiveGameObject(const std::string& name);
    static Transform* SearchInChildren(Transform& parent, const std::string& name);
};
