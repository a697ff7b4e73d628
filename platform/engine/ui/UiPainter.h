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
    // What is drawn next lies under an opaque rect of screen pixels that is drawn later (null:
    // none), so a plain colour leaves that rect out and what lies wholly inside it is not drawn.
    void SetHiddenUnder(const SDL_Rect* hidden) { hidden_ = hidden; }
    // The graphic drawn next is the one that paints the hidden rect: its opaque middle goes out
    // unblended. Only this one: a run of its own under every panel would split the batches.
    void SetPaintsHidden(bool paints) { paintsHidden_ = paints; }
    bool paintsHidden() const { return paintsHidden_; }
    // A canvas area wholly inside the hidden rect.
    bool Hidden(const UiArea& canvas) const {
        if (!hidden_ || canvas.empty()) return false;
        SDL_FPoint bl = ToScreen(canvas.min), tr = ToScreen(canvas.max);
        return bl.x >= hidden_->x && tr.x <= hidden_->x + hidden_->w && tr.y >= hidden_->y &&
               bl.y <= hidden_->y + hidden_->h;
    }

    // A canvas rectangle, textured by a part of a texture (uv0 top-left, uv1 bottom-right).
    void Rect(SDL_Texture* texture, const UiArea& canvas, glm::vec2 uv0, glm::vec2 uv1, SDL_Color color,
              bool opaque = false) {
        SDL_FPoint bl = ToScreen(canvas.min), tr = ToScreen(canvas.max);
        if (!texture && hidden_ && Around(bl, tr, color, opaque)) return;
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
    // A plain colour from bl to tr (screen points) drawn as the parts of it around the hidden
    // rect; false when the rect does not cut into it, and it is to be drawn whole.
    bool Around(SDL_FPoint bl, SDL_FPoint tr, SDL_Color color, bool opaque) {
        const float x0 = bl.x, x1 = tr.x, y0 = tr.y, y1 = bl.y;
        const float hx0 = std::max(x0, static_cast<float>(hidden_->x)),
                    hx1 = std::min(x1, static_cast<float>(hidden_->x + hidden_->w)),
                    hy0 = std::max(y0, static_cast<float>(hidden_->y)),
                    hy1 = std::min(y1, static_cast<float>(hidden_->y + hidden_->h));
        if (hx1 <= hx0 || hy1 <= hy0) return false;
        // Above, below, left and right of the hidden part, in screen points (y down).
        const SDL_FRect parts[4] = {{x0, y0, x1 - x0, hy0 - y0},
                                    {x0, hy1, x1 - x0, y1 - hy1},
                                    {x0, hy0, hx0 - x0, hy1 - hy0},
                                    {hx1, hy0, x1 - hx1, hy1 - hy0}};
        const SDL_FPoint uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
        const SDL_Color colors[4] = {color, color, color, color};
        for (const SDL_FRect& p : parts) {
            if (p.w <= 0.0f || p.h <= 0.0f) continue;
            const SDL_FPoint corners[4] = {{p.x, p.y + p.h}, {p.x, p.y}, {p.x + p.w, p.y}, {p.x + p.w, p.y + p.h}};
            Quad(nullptr, corners, uv, colors, opaque);
        }
        return true;
    }

    SDL_Renderer* renderer_;
    const SDL_Rect* hidden_ = nullptr;
    bool paintsHidden_ = false;
    QuadBatch& batch_;
    SpriteAtlas* atlas_;
    float canvasToScreen_;
    float screenHeight_;
    float outputScale_;
};
