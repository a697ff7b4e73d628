#pragma once
#include "engine/base/Bounds.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/TextureRegion.h"

#include <SDL_rect.h>
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
class SpriteAtlas;

// An image with a pixels-per-unit value and a centred pivot. The pixels stay in memory so the
// size is known without a renderer (windowless runs) and the texture can be made on first draw.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // Takes the surface; it is converted to RGBA32. Null when the surface is null.
    static std::shared_ptr<Sprite> FromSurface(SurfacePtr surface, float pixelsPerUnit = kDefaultPixelsPerUnit,
                                               std::string name = "");
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& name() const { return name_; }
    // The image's pixel rectangle within its texture.
    const SDL_Rect& rect() const { return rect_; }
    int textureWidth() const { return surface_->w; }
    int textureHeight() const { return surface_->h; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Local extent in world units around the centred pivot.
    Bounds bounds() const;
    const SDL_Surface& pixels() const { return *surface_; }

    // A texture of its own for this renderer, made on first use.
    SDL_Texture* Texture(SDL_Renderer* renderer);
    // Where to draw it from: a place in the atlas when it fits there, else its own texture.
    const TextureRegion& Region(SDL_Renderer* renderer, SpriteAtlas* atlas);

    // Called when a renderer goes away: its textures died with it, so none may be reused.
    static void ForgetTextures();

private:
    Sprite(SurfacePtr surface, float pixelsPerUnit, std::string name);

    static std::uint64_t& TextureEpoch();

    SurfacePtr surface_;
    SDL_Rect rect_{0, 0, 0, 0};
    float pixelsPerUnit_;
    std::string name_;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureOwner_ = nullptr;
    std::uint64_t textureEpoch_ = 0;
    TextureRegion region_;
    SDL_Renderer* regionOwner_ = nullptr;
    std::uint64_t regionEpoch_ = 0;
};
