#pragma once
#include "engine/scene/Behaviour.h"

class GameObject;
class Transform;

// The UI actions that buttons are bound to, and the scene operations other components call:
// the clean-up after a dive and a search by name that also finds hidden objects.
class GameSceneManager : public Behaviour {
public:
    // The clean-up after a dive that every exit from the result panel runs.
    static void ManageRestart(GameObject* gameOverPanel);
    static void RemoveFishesFromHook();
    // Depth-first through the active scene's roots in order, inactive objects included.
    static GameObject* SearchInactiveGameObject(const std::string& name);
    static Transform* SearchInChildren(Transform& parent, const std::string& name);
};
