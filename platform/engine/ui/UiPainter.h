#pragma once
#include "engine/base/Color.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiArea.h"

#include <SDL_render.h>
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <vector>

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
        batch_.Add(texture, v, opaque);
    }
    // What is drawn next lies under these opaque rects of screen pixels, drawn later (null or
    // empty: none), so a rectangle leaves them out and what lies wholly inside one is not drawn.
    void SetHiddenUnder(const std::vector<SDL_Rect>* hidden) {
        hidden_ = hidden && !hidden->empty() ? hidden : nullptr;
    }
    // The graphic drawn next is the one that paints the largest hidden rect: its opaque middle
    // goes out unblended. Only this one: a run of its own under every panel would split batches.
    void SetPaintsHidden(bool paints) { paintsHidden_ = paints; }
    bool paintsHidden() const { return paintsHidden_; }
    // A canvas area wholly inside one of the hidden rects.
    bool Hidden(const UiArea& canvas) const {
        if (!hidden_ || canvas.empty()) return false;
        SDL_FPoint bl = ToScreen(canvas.min), tr = ToScreen(canvas.max);
        for (const SDL_Rect& h : *hidden_)
            if (bl.x >= h.x && tr.x <= h.x + h.w && tr.y >= h.y && bl.y <= h.y + h.h) return true;
        return false;
    }

    // A canvas rectangle, textured by a part of a texture (uv0 top-left, uv1 bottom-right).
    void Rect(SDL_Texture* texture, const UiArea& canvas, glm::vec2 uv0, glm::vec2 uv1, SDL_Color color,
              bool opaque = false) {
        SDL_FPoint bl = ToScreen(canvas.min), tr = ToScreen(canvas.max);
        if (hidden_ && Around(texture, bl, tr, uv0, uv1, color, opaque)) return;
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
    struct Piece {
        float x0, y0, x1, y1;
    };
    // The rectangle from bl to tr (screen points) drawn as its parts outside the hidden rects, each
    // textured by its own part of the texture; false when no hidden rect cuts into it, and it is
    // to be drawn whole.
    bool Around(SDL_Texture* texture, SDL_FPoint bl, SDL_FPoint tr, glm::vec2 uv0, glm::vec2 uv1, SDL_Color color,
                bool opaque) {
        // Few pieces: past that, the rest is drawn as it is.
        constexpr std::size_t kMostPieces = 16;
        pieces_.assign(1, Piece{bl.x, tr.y, tr.x, bl.y});
        bool cut = false;
        for (const SDL_Rect& h : *hidden_) {
            const float hx0 = static_cast<float>(h.x), hx1 = static_cast<float>(h.x + h.w);
            const float hy0 = static_cast<float>(h.y), hy1 = static_cast<float>(h.y + h.h);
            for (std::size_t k = pieces_.size(); k-- > 0 && pieces_.size() < kMostPieces;) {
                const Piece p = pieces_[k];
                const float cx0 = std::max(p.x0, hx0), cx1 = std::min(p.x1, hx1);
                const float cy0 = std::max(p.y0, hy0), cy1 = std::min(p.y1, hy1);
                if (cx1 <= cx0 || cy1 <= cy0) continue;
                cut = true;
                pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(k));
                // Above, below, left and right of the hidden part (y down).
                for (const Piece& q : {Piece{p.x0, p.y0, p.x1, cy0}, Piece{p.x0, cy1, p.x1, p.y1},
                                       Piece{p.x0, cy0, cx0, cy1}, Piece{cx1, cy0, p.x1, cy1}})
                    if (q.x1 > q.x0 && q.y1 > q.y0) pieces_.push_back(q);
            }
        }
        if (!cut) return false;
        // Texture coordinates run with the screen: u from left to right, v from top to bottom.
        const float du = tr.x > bl.x ? (uv1.x - uv0.x) / (tr.x - bl.x) : 0.0f;
        const float dv = bl.y > tr.y ? (uv1.y - uv0.y) / (bl.y - tr.y) : 0.0f;
        const SDL_Color colors[4] = {color, color, color, color};
        for (const Piece& p : pieces_) {
            const float u0 = uv0.x + (p.x0 - bl.x) * du, u1 = uv0.x + (p.x1 - bl.x) * du;
            const float v0 = uv0.y + (p.y0 - tr.y) * dv, v1 = uv0.y + (p.y1 - tr.y) * dv;
            const SDL_FPoint corners[4] = {{p.x0, p.y1}, {p.x0, p.y0}, {p.x1, p.y0}, {p.x1, p.y1}};
            const SDL_FPoint uv[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
            Quad(texture, corners, uv, colors, opaque);
        }
        return true;
    }

    SDL_Renderer* renderer_;
    const std::vector<SDL_Rect>* hidden_ = nullptr;
    std::vector<Piece> pieces_;
    bool paintsHidden_ = false;
    QuadBatch& batch_;
    SpriteAtlas* atlas_;
    float canvasToScreen_;
    float screenHeight_;
    float outputScale_;
};
