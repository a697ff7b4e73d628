/*
 * Copies small RGBA images into page textures and reports where each one landed. Place checks the
 * image, finds a spot on the last page, opening a new shelf or page when needed, uploads a framed
 * copy and fills in the region. The shelf fields describe the last page alone. Regions point at
 * textures the atlas owns, so they hold only while it lives, and it must go before its renderer,
 * which frees its own textures.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/SdlSurface.h"

#include <SDL_render.h>
#include <algorithm>
#include <cstring>

namespace {
// Each image is framed by copies of its edge pixels, so filtering at its border reads the image
// itself and never the neighbour, just as with a texture of its own.
constexpr int kPadding = 2;

SurfacePtr Framed(const SDL_Surface& image) {
    const int w = image.w, h = image.h;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w + 2 * kPadding, h + 2 * kPadding, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    for (int y = 0; y < out->h; ++y) {
        // Clamping repeats the edge: for a height of 10, rows 0 to 2 read source row 0 and rows 11
        // to 13 read row 9.
        int sy = std::clamp(y - kPadding, 0, h - 1);
        auto* src = static_cast<const Uint32*>(image.pixels) + sy * (image.pitch / 4);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < out->w; ++x) dst[x] = src[std::clamp(x - kPadding, 0, w - 1)];
    }
    return out;
}
}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        maxPageSide_ = std::min({maxPageSide_, info.max_texture_width, info.max_texture_height});
    pageSide_ = std::min(pageSide_, maxPageSide_);
}

SpriteAtlas::~SpriteAtlas() {
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
}

int SpriteAtlas::PageSideFor(int side, int w, int h) const {
    while (side < maxPageSide_ && (side < w || side < h)) side *= 2;
    // The cap also catches a start that is too big: after a full page of 2080, Place asks for 4160
    // and gets 2080 again.
    return std::min(side, maxPageSide_);
}

bool SpriteAtlas::NewPage(int side) {
    SDL_Texture* page =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
    // No field has changed yet, so a failure here leaves the previous page in use.
    if (!page) return false;
    pageSide_ = side;
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    pages_.push_back(page);
    shelfY_ = shelfHeight_ = cursorX_ = 0;
    return true;
}

bool SpriteAtlas::Place(const SDL_Surface& image, TextureRegion& region) {
    if (image.format->format != SDL_PIXELFORMAT_RGBA32 || image.w <= 0 || image.h <= 0) return false;
    if (image.w > kMaxImageSide || image.h > kMaxImageSide) return false;
    const int w = image.w + 2 * kPadding, h = image.h + 2 * kPadding;
    if (w > maxPageSide_ || h > maxPageSide_) return false;
    if (pages_.empty() && !NewPage(PageSideFor(pageSide_, w, h))) return false;
    if (cursorX_ + w > pageSide_) {
        shelfY_ += shelfHeight_;
        shelfHeight_ = cursorX_ = 0;
    }
    if ((shelfY_ + h > pageSide_ || w > pageSide_) && !NewPage(PageSideFor(pageSide_ * 2, w, h))) return false;

    SurfacePtr framed = Framed(image);
    if (!framed) return false;
    SDL_Rect at{cursorX_, shelfY_, w, h};
    if (SDL_UpdateTexture(pages_.back(), &at, framed->pixels, framed->pitch) != 0) return false;
    // The spot is taken only once the upload has succeeded.
    cursorX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);

    const float side = static_cast<float>(pageSide_);
    region.texture = pages_.back();
    // The region leaves the frame out: a 100 pixel wide image at the page's origin spans 2/520 to
    // 102/520.
    region.u0 = (at.x + kPadding) / side;
    region.v0 = (at.y + kPadding) / side;
    region.u1 = (at.x + kPadding + image.w) / side;
    region.v1 = (at.y + kPadding + image.h) / side;
    return true;
}
