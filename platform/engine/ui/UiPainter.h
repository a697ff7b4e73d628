#pragma once
#include "engine/base/Color.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiArea.h"

#include <SDL_render.h>
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

// Draws canvas-space quads through the renderer for one UI root: maps canvas units (y up) to the
// renderer's logical pixels (y down), batches by texture and applies clip rects. Pictures come
// from the shared atlas when one is given, so a screen of UI is a few batches.
class UiPainter {
public:
    UiPainter(SDL_Renderer* renderer, QuadBatch& batch, float canvasToScreen, float screenHeight, float outputScale,
              SpriteAtlas* atlas = nullptr)
        : renderer_(renderer), batch_(batch), atlas_(atlas), canvasToScreen_(canvasToScreen),
          screenHeight_(screenHeight), outputScale_(outputScale) {}

    SDL_Renderer* renderer() const { return renderer_; }
    SpriteAtlas* atlas() const { return atlas_; }
    // Where to draw a sprite from: its place in the atlas, or its own texture.
    const TextureRegion& RegionOf(Sprite& sprite) const { return sprite.Region(renderer_, atlas_); }
    SDL_FPoint ToScreen(glm::vec2 canvas) const {
        return {canvas.x * canvasToScreen_, screenHeight_ - canvas.y * canvasToScreen_};
    }
    // Rounds a screen point to the output's pixel grid, where 1:1 glyphs look sharp.
    SDL_FPoint SnapToPixel(SDL_FPoint p) const {
        return {std::round(p.x * outputScale_) / outputScale_, std::round(p.y * outputScale_) / outputScale_};
    }

    // Corners bottom-left, top-left, top-right, bottom-right, already in screen points.
    // Opaque: every pixel it covers ends fully opaque, so it is drawn without blending.
    void Quad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4],
              const SDL_Color (&colors)[4], bool opaque = false) {
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {corners[i], colors[i], uv[i]};
        batch_.Add(renderer_, texture, v, opaque);
    }
    // A canvas rectangle, textured by a part of a texture (uv0 top-left, uv1 bottom-right).
    void Rect(SDL_Texture* texture, const UiArea& canvas, glm::vec2 uv0, glm::vec2 uv1, SDL_Color color,
              bool opaque = false) {
        SDL_FPoint bl = ToScreen(canvas.min), tr = ToScreen(canvas.max);
        const SDL_FPoint corners[4] = {bl, {bl.x, tr.y}, tr, {tr.x, bl.y}};
        const SDL_FPoint uv[4] = {{uv0.x, uv1.y}, {uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}};
        const SDL_Color colors[4] = {color, color, color, color};
        Quad(texture, corners, uv, colors, opaque);
    }

    // Everything after this is cut to the canvas area (null: no clip).
    void SetClip(const UiArea* canvas) {
        if (!canvas) {
            batch_.SetClip(renderer_, nullptr);
            return;
        }
        SDL_FPoint bl = ToScreen(canvas->min), tr = ToScreen(canvas->max);
        int x0 = static_cast<int>(std::floor(bl.x)), x1 = static_cast<int>(std::ceil(tr.x));
        int y0 = static_cast<int>(std::floor(tr.y)), y1 = static_cast<int>(std::ceil(bl.y));
        SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        batch_.SetClip(renderer_, &rect);
    }
    void Flush() { batch_.Flush(renderer_); }

private:
    SDL_Renderer* renderer_;
    QuadBatch& batch_;
    SpriteAtlas* atlas_;
    float canvasToScreen_;
    float screenHeight_;
    float outputScale_;
};
