#pragma once
#include "engine/scene/GameObject.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// A template (prefab) is a function that builds an object tree on the root it is given and sets
// its fields; the components' creation calls run after it returns, so its fields win over defaults.
using Template = std::function<void(GameObject& root)>;

GameObject& Instantiate(const Template& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
GameObject& Instantiate(const Template& prefab, Transform* parent = nullptr);

// Takes effect at the end of the frame: OnDisable, then OnDestroy, children first; routines stop.
void Destroy(GameObject& object);
void Destroy(Component& component);
// The object's root survives scene loads.
void KeepAcrossScenes(GameObject& object);
