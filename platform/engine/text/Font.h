#pragma once
#include "engine/render/SdlSurface.h"

#include <SDL_rect.h>
#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;
class TtfLibrary;

// One typeface at one pixel size, with its glyphs packed into an atlas as they are first needed.
// Metrics and the atlas pixels need no renderer; the texture is made when the text is drawn.
class Font {
public:
    struct Glyph {
        // Where the glyph's pixels lie in the atlas (empty for a blank such as a space).
        SDL_Rect atlas{0, 0, 0, 0};
        // Offset of the pixels' top-left corner from the pen on the baseline, y down.
        int offsetX = 0;
        int offsetY = 0;
        int advance = 0;
    };

    // Null (after an error in the log) when the file cannot be opened as a font.
    static std::unique_ptr<Font> Open(const std::string& file, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const { return pixelSize_; }
    int ascent() const { return ascent_; }
    // Below the baseline, negative.
    int descent() const { return descent_; }
    int lineSkip() const { return lineSkip_; }
    int Kerning(char32_t previous, char32_t next) const;
    const Glyph& GetGlyph(char32_t codepoint);

    int atlasWidth() const { return atlas_->w; }
    int atlasHeight() const { return atlas_->h; }
    // Uploads glyphs added since the last call; null without a renderer.
    SDL_Texture* Texture(SDL_Renderer* renderer);
    // The renderer is going away; its texture goes with it.
    void ReleaseTexture();

private:
    Font(const TtfLibrary& ttf, TTF_Font* font, int pixelSize);
    bool Place(int w, int h, SDL_Rect& out);
    void Grow();

    const TtfLibrary& ttf_;
    TTF_Font* font_;
    int pixelSize_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineSkip_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    SurfacePtr atlas_;
    // Shelf packing: the current row's top, height and next free x.
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    int shelfX_ = 0;
    bool atlasFullReported_ = false;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureOwner_ = nullptr;
    bool textureStale_ = true;
};
