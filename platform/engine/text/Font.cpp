#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/text/TtfLibrary.h"

#include <SDL_render.h>
#include <algorithm>

namespace {
// Not powers of two, like the game's pictures: the software GL driver compiles each textured draw
// apart for power-of-two textures and for others, and one kind costs one compile fewer at start.
constexpr int kAtlasWidth = 510;
constexpr int kAtlasMaxHeight = 4096;
// Empty pixels around each glyph, so filtering never bleeds a neighbour in.
constexpr int kPadding = 1;

// SDL_ttf, loaded and started; null (said in the log) when it cannot be.
const TtfLibrary* EnsureTtf() {
    const TtfLibrary* ttf = TtfLibrary::Get();
    if (!ttf) {
        Log::Error("Fonts are unavailable: " + TtfLibrary::Problem());
        return nullptr;
    }
    if (ttf->WasInit() > 0 || ttf->Init() == 0) return ttf;
    Log::Error(std::string("Fonts are unavailable: ") + SDL_GetError());
    return nullptr;
}

SurfacePtr NewAtlas(int w, int h) {
    SurfacePtr atlas(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (atlas) SDL_FillRect(atlas.get(), nullptr, SDL_MapRGBA(atlas->format, 255, 255, 255, 0));
    return atlas;
}
}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& file, int pixelSize) {
    const TtfLibrary* ttf = EnsureTtf();
    if (!ttf) return nullptr;
    TTF_Font* font = ttf->OpenFont(file.c_str(), std::max(1, pixelSize));
    if (!font) {
        Log::Error("Font " + file + " could not be opened: " + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(*ttf, font, std::max(1, pixelSize)));
}

Font::Font(const TtfLibrary& ttf, TTF_Font* font, int pixelSize) : ttf_(ttf), font_(font), pixelSize_(pixelSize) {
    // The font's own hinting: as crisp as the light kind for this face, and it spares the automatic
    // hinter's analysis of the face at every size, which showed in the start-up.
    ttf_.SetFontHinting(font_, TTF_HINTING_NORMAL);
    ttf_.SetFontKerning(font_, 1);
    ascent_ = ttf_.FontAscent(font_);
    descent_ = ttf_.FontDescent(font_);
    lineSkip_ = ttf_.FontLineSkip(font_);
    // Room for about two rows of glyphs: most sizes draw a few words, and the atlas doubles when
    // more are needed, so no size pays upfront for glyphs it never draws.
    int rows = std::clamp(pixelSize * 2 + 8, 64, 1024) | 1;
    atlas_ = NewAtlas(kAtlasWidth, rows);
}

Font::~Font() {
    ReleaseTexture();
    ttf_.CloseFont(font_);
}

int Font::Kerning(char32_t previous, char32_t next) const {
    return ttf_.GetFontKerningSizeGlyphs32(font_, previous, next);
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint) {
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    Glyph glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (ttf_.GlyphMetrics32(font_, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) glyph.advance = advance;

    SurfacePtr rendered(ttf_.RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255}));
    if (rendered) rendered.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (rendered && atlas_) {
        // The glyph's own box inside the rendered surface: the origin sits at x = max(0, -minx),
        // the baseline at the ascent. Only the inked pixels go into the atlas.
        SDL_LockSurface(rendered.get());
        int left = rendered->w, right = -1, top = rendered->h, bottom = -1;
        const auto* pixels = static_cast<const Uint8*>(rendered->pixels);
        for (int y = 0; y < rendered->h; ++y)
            for (int x = 0; x < rendered->w; ++x)
                if (pixels[y * rendered->pitch + x * 4 + 3] != 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        SDL_UnlockSurface(rendered.get());
        if (right >= left && bottom >= top) {
            int w = right - left + 1, h = bottom - top + 1;
            SDL_Rect slot;
            if (Place(w, h, slot)) {
                SDL_Rect from{left, top, w, h};
                SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_NONE);
                SDL_BlitSurface(rendered.get(), &from, atlas_.get(), &slot);
                glyph.atlas = slot;
                glyph.offsetX = left - std::max(0, -minx);
                glyph.offsetY = top - ascent_;
                textureStale_ = true;
            }
        }
    }
    return glyphs_.emplace(codepoint, glyph).first->second;
}

bool Font::Place(int w, int h, SDL_Rect& out) {
    if (w + 2 * kPadding > atlas_->w) return false;
    for (;;) {
        if (shelfX_ + w + 2 * kPadding > atlas_->w) {
            shelfY_ += shelfHeight_;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h + 2 * kPadding <= atlas_->h) break;
        if (atlas_->h >= kAtlasMaxHeight) {
            if (!atlasFullReported_) Log::Error("A font atlas is full; further glyphs are not drawn");
            atlasFullReported_ = true;
            return false;
        }
        Grow();
    }
    out = {shelfX_ + kPadding, shelfY_ + kPadding, w, h};
    shelfX_ += w + 2 * kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + 2 * kPadding);
    return true;
}

void Font::Grow() {
    SurfacePtr bigger = NewAtlas(atlas_->w, std::min(atlas_->h * 2, kAtlasMaxHeight));
    SDL_SetSurfaceBlendMode(atlas_.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(atlas_.get(), nullptr, bigger.get(), nullptr);
    atlas_ = std::move(bigger);
    // A texture of the old size cannot take the new pixels.
    ReleaseTexture();
}

SDL_Texture* Font::Texture(SDL_Renderer* renderer) {
    if (!renderer || !atlas_) return nullptr;
    if (texture_ && textureOwner_ != renderer) ReleaseTexture();
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlas_->w, atlas_->h);
        if (!texture_) return nullptr;
        textureOwner_ = renderer;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        textureStale_ = true;
    }
    if (textureStale_) {
        SDL_UpdateTexture(texture_, nullptr, atlas_->pixels, atlas_->pitch);
        textureStale_ = false;
    }
    return texture_;
}

void Font::ReleaseTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureOwner_ = nullptr;
    textureStale_ = true;
}
