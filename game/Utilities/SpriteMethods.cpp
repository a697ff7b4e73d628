/*
 * Loads sprites by resource name and puts them on scene objects. A failed load is logged and comes
 * back as null, which the apply methods ignore, so the two can be chained without a check between
 * them.
 */
#include "Utilities/SpriteMethods.h"

#include "Core/ObjectsScripts/BasicObject.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::Utilities {

namespace {
// Resumes after each match, so "a.png/b.png" becomes "a/b", but text joined by a removal is not
// searched again: ".p.pngng" leaves ".png". The match is case-sensitive, so ".PNG" stays.
std::string WithoutPngExtensions(const std::string& path) {
    static const std::string extension = ".png";
    std::string out;
    out.reserve(path.size());
    std::size_t start = 0;
    for (std::size_t found; (found = path.find(extension, start)) != std::string::npos; start = found + extension.size())
        out.append(path, start, found - start);
    out.append(path, start, std::string::npos);
    return out;
}
}  // namespace

std::shared_ptr<Sprite> SpriteMethods::LoadSprite(const std::string& filePath) {
    const std::string name = WithoutPngExtensions(filePath);
    auto sprite = Resources::LoadSprite(name);
    if (!sprite) Log::Error("No se pudo encontrar el recurso: " + name);
    return sprite;
}

void SpriteMethods::ApplySpriteToGameObject(GameObject& obj, const std::shared_ptr<Sprite>& sprite) {
    auto* renderer = obj.GetComponent<SpriteRenderer>();
    if (renderer && sprite) renderer->sprite = sprite;
}

void SpriteMethods::ApplySpriteToBasicObject(BasicObject& obj, const std::shared_ptr<Sprite>& sprite) {
    ApplySpriteToGameObject(obj.gameObject(), sprite);
}

}  // namespace Assets::Scripts::Utilities
