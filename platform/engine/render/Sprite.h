#pragma once
#include "engine/base/Bounds.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/TextureRegion.h"

#include <SDL_rect.h>
#include <cstdint>
#include <memory>
#include <string>
#include <future>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
class SpriteAtlas;

// An image with a pixels-per-unit value and a centred pivot. Its size is known from the start;
// the pixels of an image file are decoded only when it is first drawn, and dropped once they are
// on the GPU, so images that are never shown cost nothing but their header.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // Takes the surface; it is converted to RGBA32 and kept. Null when the surface is null.
    static std::shared_ptr<Sprite> FromSurface(SurfacePtr surface, float pixelsPerUnit = kDefaultPixelsPerUnit,
                                               std::string name = "");
    // An image file of the given size (read from its header), decoded when first needed. Opaque:
    // the header says every pixel is.
    static std::shared_ptr<Sprite> FromFile(std::string file, int width, int height,
                                            float pixelsPerUnit = kDefaultPixelsPerUnit, std::string name = "",
                                            bool opaque = false);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& name() const { return name_; }
    // The image's pixel rectangle within its texture.
    const SDL_Rect& rect() const { return rect_; }
    int textureWidth() const { return width_; }
    int textureHeight() const { return height_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Every pixel is known to be opaque without decoding (the file has no transparency).
    bool opaque() const { return opaque_; }
    // How far in from every edge (pixels) each pixel is fully opaque, once its pixels have been
    // seen (0 for a file without transparency); -1 while unknown. A panel's rounded, shadowed
    // edge is thin: inside it, nothing under the panel can show.
    int opaqueInset() const { return pending_.valid() ? -1 : (opaque_ ? 0 : opaqueInset_); }
    // Its file was found not to decode: it draws nothing. Not asked of a decode under way.
    bool knownBroken() const { return !pending_.valid() && decodeFailed_; }
    // Local extent in world units around the centred pivot.
    Bounds bounds() const;
    // The RGBA32 pixels, decoded again if they were dropped; null when the file cannot be decoded
    // (said once in the log).
    const SDL_Surface* Pixels();

    // True when drawing it with this renderer would first decode its file: nothing is uploaded
    // for that renderer yet and the pixels are not in memory. Region is the world's way of
    // drawing it, Texture the UI's.
    bool WantsDecodeForRegion(const SDL_Renderer* renderer) const {
        return WantsDecode() && !(region_.texture && regionEpoch_ == TextureEpoch() && regionOwner_ == renderer);
    }
    bool WantsDecodeForTexture(const SDL_Renderer* renderer) const {
        return WantsDecode() && !(texture_ && textureEpoch_ == TextureEpoch() && textureOwner_ == renderer);
    }
    // Starts decoding these sprites' files in the background, each on a thread of its own, so a
    // frame that first shows many pictures waits for the largest rather than for them all, and
    // what it draws late decodes while it draws the rest. Drawing a sprite (or Pixels) waits for
    // its own decode; a failure is logged then, once. Repeats and sprites already in memory or
    // under way are skipped.
    static void DecodeAhead(std::vector<Sprite*> sprites);

    // A texture of its own for this renderer, made on first use.
    SDL_Texture* Texture(SDL_Renderer* renderer);
    // Where to draw it from: a place in the atlas when it fits there, else its own texture.
    const TextureRegion& Region(SDL_Renderer* renderer, SpriteAtlas* atlas);

    // Called when a renderer goes away: its textures died with it, so none may be reused.
    static void ForgetTextures();

private:
    Sprite(SurfacePtr surface, std::string file, int width, int height, float pixelsPerUnit, std::string name);

    static std::uint64_t& TextureEpoch();
    // The decode under way is asked first: while it runs, nothing else here may be read.
    bool WantsDecode() const { return !pending_.valid() && !surface_ && !file_.empty() && !decodeFailed_; }
    // Takes the result of a background decode, if one was started.
    void AwaitDecode();
    // Reads the file into surface_; the reason when it cannot, which the caller logs.
    std::string Decode();
    void ReportDecodeFailure(const std::string& error) const;
    // The pixels' opaqueInset, measured when they are first had.
    void MeasureOpaqueInset();
    // Pixels from a file can be had again, so they do not stay once uploaded.
    void DropPixelsIfReloadable();

    SurfacePtr surface_;
    std::string file_;
    int width_;
    int height_;
    bool decodeFailed_ = false;
    bool opaque_ = false;
    int opaqueInset_ = -1;
    SDL_Rect rect_{0, 0, 0, 0};
    float pixelsPerUnit_;
    std::string name_;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureOwner_ = nullptr;
    std::uint64_t textureEpoch_ = 0;
    TextureRegion region_;
    SDL_Renderer* regionOwner_ = nullptr;
    std::uint64_t regionEpoch_ = 0;
    // A background decode of this sprite (its reason for failing, if it did); empty when none.
    std::shared_future<std::string> pending_;
};
