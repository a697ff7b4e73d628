#pragma once
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

class BasicObject;
class GameObject;

namespace Assets::Scripts::Utilities {

// Sprites named by the database's image columns, and putting a sprite on a scene object.
class SpriteMethods {
public:
    // Every ".png" in the path goes (a key path carries one in the middle); null, with an error
    // in the log, when the resources hold no such sprite.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& filePath);
    // Only when the object has a sprite renderer and there is a sprite: otherwise it keeps its own.
    static void ApplySpriteToGameObject(GameObject& obj, const std::shared_ptr<Sprite>& sprite);
    static void ApplySpriteToBasicObject(BasicObject& obj, const std::shared_ptr<Sprite>& sprite);
};

}  // namespace Assets::Scripts::Utilities
