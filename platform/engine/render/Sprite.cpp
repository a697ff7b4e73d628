#include "engine/render/Sprite.h"

#include "engine/render/SpriteAtlas.h"

#include <SDL_render.h>

std::shared_ptr<Sprite> Sprite::FromSurface(SurfacePtr surface, float pixelsPerUnit, std::string name) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return nullptr;
        surface = std::move(converted);
    }
    if (pixelsPerUnit <= 0.0f) pixelsPerUnit = kDefaultPixelsPerUnit;
    return std::shared_ptr<Sprite>(new Sprite(std::move(surface), pixelsPerUnit, std::move(name)));
}

Sprite::Sprite(SurfacePtr surface, float pixelsPerUnit, std::string name)
    : surface_(std::move(surface)), pixelsPerUnit_(pixelsPerUnit), name_(std::move(name)) {
    rect_ = {0, 0, surface_->w, surface_->h};
}

Sprite::~Sprite() {
    if (texture_ && textureEpoch_ == TextureEpoch()) SDL_DestroyTexture(texture_);
}

Bounds Sprite::bounds() const {
    return {glm::vec3(0.0f), glm::vec3(rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_, 0.0f)};
}

SDL_Texture* Sprite::Texture(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (texture_ && textureEpoch_ == TextureEpoch() && textureOwner_ == renderer) return texture_;
    if (texture_ && textureEpoch_ == TextureEpoch()) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_.get());
    textureOwner_ = renderer;
    textureEpoch_ = TextureEpoch();
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    return texture_;
}

const TextureRegion& Sprite::Region(SDL_Renderer* renderer, SpriteAtlas* atlas) {
    if (region_.texture && regionEpoch_ == TextureEpoch() && regionOwner_ == renderer) return region_;
    region_ = {};
    if (!atlas || !atlas->Place(*surface_, region_)) {
        region_.texture = Texture(renderer);
        const float w = static_cast<float>(surface_->w), h = static_cast<float>(surface_->h);
        region_.u0 = rect_.x / w;
        region_.v0 = rect_.y / h;
        region_.u1 = (rect_.x + rect_.w) / w;
        region_.v1 = (rect_.y + rect_.h) / h;
    }
    regionOwner_ = renderer;
    regionEpoch_ = TextureEpoch();
    return region_;
}

void Sprite::ForgetTextures() { ++TextureEpoch(); }

std::uint64_t& Sprite::TextureEpoch() {
    static std::uint64_t epoch = 1;
    return epoch;
}
