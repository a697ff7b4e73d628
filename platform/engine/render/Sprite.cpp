/*
 * Turns a surface or an image file into something drawable, decoding files late and uploading the
 * pixels either into a shared atlas or into a texture of the sprite's own. Pixels is the gate to
 * the surface: it first collects a background decode, then decodes on the spot if still needed.
 * Texture and Region cache their uploads per renderer and per epoch, a counter shared by all
 * sprites, so raising it makes every cached upload stale at once.
 */
#include "engine/render/Sprite.h"

#include "engine/base/BackgroundTask.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/PngFile.h"

#include <SDL_render.h>
#include <algorithm>

std::shared_ptr<Sprite> Sprite::FromSurface(SurfacePtr surface, float pixelsPerUnit, std::string name) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return nullptr;
        surface = std::move(converted);
    }
    if (pixelsPerUnit <= 0.0f) pixelsPerUnit = kDefaultPixelsPerUnit;
    // Read before the call below, where the surface is moved away in the same argument list.
    const int w = surface->w, h = surface->h;
    return std::shared_ptr<Sprite>(new Sprite(std::move(surface), "", w, h, pixelsPerUnit, std::move(name)));
}

std::shared_ptr<Sprite> Sprite::FromFile(std::string file, int width, int height, float pixelsPerUnit, std::string name,
                                         bool opaque) {
    if (file.empty() || width <= 0 || height <= 0) return nullptr;
    if (pixelsPerUnit <= 0.0f) pixelsPerUnit = kDefaultPixelsPerUnit;
    std::shared_ptr<Sprite> sprite(new Sprite(nullptr, std::move(file), width, height, pixelsPerUnit, std::move(name)));
    sprite->opaque_ = opaque;
    return sprite;
}

Sprite::Sprite(SurfacePtr surface, std::string file, int width, int height, float pixelsPerUnit, std::string name)
    : surface_(std::move(surface)),
      file_(std::move(file)),
      width_(width),
      height_(height),
      pixelsPerUnit_(pixelsPerUnit),
      name_(std::move(name)) {
    rect_ = {0, 0, width_, height_};
    if (surface_) MeasureOpaqueInset();
}

// Finds the smallest border that holds every pixel not fully opaque. In a 10 x 10 image, such a
// pixel at x = 2, y = 5 gives min(3, 8, 5) = 3, so the inset is at least 3. The result outlives
// the pixels, and a later decode does not measure again.
void Sprite::MeasureOpaqueInset() {
    if (opaqueInset_ >= 0 || !surface_) return;
    // A pixel that is not fully opaque needs the inset past its distance to the nearest edge.
    int inset = 0;
    const int w = surface_->w, h = surface_->h;
    for (int y = 0; y < h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const int fromTopOrBottom = std::min(y + 1, h - y);
        if (fromTopOrBottom <= inset) {
            // Every pixel of this row is already outside the inset; only the alpha matters elsewhere.
            continue;
        }
        for (int x = 0; x < w; ++x)
            if (row[x * 4 + 3] != 255) inset = std::max(inset, std::min({x + 1, w - x, fromTopOrBottom}));
    }
    opaqueInset_ = inset;
}

Sprite::~Sprite() {
    // A decode still running writes into this sprite: it must end first.
    if (pending_.valid()) pending_.wait();
    // With an older epoch the texture already died with its renderer, and destroying it again
    // would touch freed memory.
    if (texture_ && textureEpoch_ == TextureEpoch()) SDL_DestroyTexture(texture_);
}

Bounds Sprite::bounds() const {
    return {glm::vec3(0.0f), glm::vec3(rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_, 0.0f)};
}

// May run on a background thread, so it returns the reason instead of logging it. A failure sets
// decodeFailed_, which is never cleared, so the file is not tried again.
std::string Sprite::Decode() {
    std::string error;
    surface_ = PngFile::Decode(file_, error);
    if (!surface_) {
        decodeFailed_ = true;
        return error;
    }
    // A file changed under a running game must not stretch the pictures made from its header.
    if (surface_->w != width_ || surface_->h != height_) {
        decodeFailed_ = true;
        surface_.reset();
        return file_ + " changed its size while the game ran";
    }
    MeasureOpaqueInset();
    return {};
}

void Sprite::ReportDecodeFailure(const std::string& error) const {
    Log::Error("Image " + name_ + " is not drawn: " + error);
}

const SDL_Surface* Sprite::Pixels() {
    // Must come first: WantsDecode is false while a decode is pending, and surface_ may still be
    // being written.
    AwaitDecode();
    if (!WantsDecode()) return surface_.get();
    if (std::string error = Decode(); !error.empty()) ReportDecodeFailure(error);
    return surface_.get();
}

void Sprite::DecodeAhead(std::vector<Sprite*> sprites) {
    std::erase_if(sprites, [](const Sprite* s) { return !s || !s->WantsDecode(); });
    // Sorting puts repeats side by side for unique; a sprite listed twice would otherwise get two
    // threads writing the same surface.
    std::sort(sprites.begin(), sprites.end());
    sprites.erase(std::unique(sprites.begin(), sprites.end()), sprites.end());
    // The thread writes only this sprite's pixels; the main thread reads them after the wait.
    for (Sprite* sprite : sprites)
        sprite->pending_ = BackgroundTask::Start([sprite] { return sprite->Decode(); }).share();
}

void Sprite::AwaitDecode() {
    if (!pending_.valid()) return;
    // A copy, because clearing pending_ can release the stored string. Clearing it also makes the
    // sprite's state readable again and keeps the failure from being logged twice.
    const std::string error = pending_.get();
    pending_ = {};
    if (!error.empty()) ReportDecodeFailure(error);
}

void Sprite::DropPixelsIfReloadable() {
    // A sprite made from a surface has no file and must keep its only copy.
    if (!file_.empty()) surface_.reset();
}

SDL_Texture* Sprite::Texture(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (texture_ && textureEpoch_ == TextureEpoch() && textureOwner_ == renderer) return texture_;
    // Same epoch but another renderer: the old texture is still alive and is freed here before
    // being replaced.
    if (texture_ && textureEpoch_ == TextureEpoch()) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureOwner_ = renderer;
    textureEpoch_ = TextureEpoch();
    const SDL_Surface* pixels = Pixels();
    if (!pixels) return nullptr;
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (texture_) {
        SDL_UpdateTexture(texture_, nullptr, pixels->pixels, pixels->pitch);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    DropPixelsIfReloadable();
    return texture_;
}

const TextureRegion& Sprite::Region(SDL_Renderer* renderer, SpriteAtlas* atlas) {
    if (region_.texture && regionEpoch_ == TextureEpoch() && regionOwner_ == renderer) return region_;
    region_ = {};
    const SDL_Surface* pixels = Pixels();
    if (!pixels) return region_;
    // Once placed in the atlas, the sprite needs no texture of its own, so the pixels can go.
    if (atlas && atlas->Place(*pixels, region_)) {
        DropPixelsIfReloadable();
    } else {
        region_.texture = Texture(renderer);
        const float w = static_cast<float>(width_), h = static_cast<float>(height_);
        // Texture coordinates are fractions of the texture: a rect covering all of it gives 0 to 1
        // on both axes.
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
    // Starts above the 0 that new sprites hold, so an upload never made cannot look current.
    static std::uint64_t epoch = 1;
    return epoch;
}
