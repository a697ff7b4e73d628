/*
 * Collects quads into runs sharing a texture and opacity, and draws each run with one geometry
 * call, or one per rect in FlushInside. Add puts a quad into a recent matching run when no later
 * run's bounds overlap it, else opens a new one. Flushing sends the runs out in order and marks
 * them unused, keeping their buffers. Gathered quads carry no clip of their own, so the clip is
 * changed through SetClip, which flushes first.
 */
#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace {
// Two triangles sharing the diagonal from corner 0 to corner 2, which is why corners must go
// around the quad in order.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}

double QuadBatch::CoveredBy(const SDL_Vertex (&corners)[4]) const {
    const SDL_FPoint& a = corners[0].position;
    const SDL_FPoint& c = corners[2].position;
    const bool axisAligned = (corners[1].position.x == a.x && corners[3].position.x == c.x) ||
                             (corners[1].position.y == a.y && corners[3].position.y == c.y);
    if (!axisAligned) {
        // Sums cross products around the edges to get twice the signed area; the sign depends on
        // the winding and is dropped. The diamond (1,0), (2,1), (1,2), (0,1) gives 1 + 3 + 1 - 1 =
        // 4, so an area of 2.
        double twice = 0.0;
        for (int i = 0; i < 4; ++i) {
            const SDL_FPoint& p = corners[i].position;
            const SDL_FPoint& q = corners[(i + 1) % 4].position;
            twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
        }
        return std::abs(twice) / 2.0;
    }
    float x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x), y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
    if (screenWidth_ > 0.0f) {
        x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, screenWidth_), y1 = std::min(y1, screenHeight_);
    }
    if (clipped_) {
        x0 = std::max(x0, static_cast<float>(clip_.x)), y0 = std::max(y0, static_cast<float>(clip_.y));
        x1 = std::min(x1, static_cast<float>(clip_.x + clip_.w)),
        y1 = std::min(y1, static_cast<float>(clip_.y + clip_.h));
    }
    // A quad cut away entirely has its edges crossed over; without the test two negative sides
    // would multiply to a positive area.
    return x1 > x0 && y1 > y0 ? static_cast<double>(x1 - x0) * (y1 - y0) : 0.0;
}

void QuadBatch::Add(SDL_Texture* texture, const SDL_Vertex (&corners)[4], bool opaque) {
    // A rotated quad's box is larger than the quad, so the overlap test can only err towards
    // keeping the order.
    Box box{corners[0].position.x, corners[0].position.y, corners[0].position.x, corners[0].position.y};
    for (const SDL_Vertex& v : corners) {
        box.x0 = std::min(box.x0, v.position.x), box.y0 = std::min(box.y0, v.position.y);
        box.x1 = std::max(box.x1, v.position.x), box.y1 = std::max(box.y1, v.position.y);
    }
    // The latest run of this texture that nothing drawn after it overlaps the quad.
    std::size_t target = used_;
    for (std::size_t k = used_, looked = 0; k-- > 0 && looked < kLookBack; ++looked) {
        const Run& run = runs_[k];
        // Tested before the overlap: a quad may cover its own run, since it is appended and drawn
        // after the quads already there.
        if (run.texture == texture && run.opaque == opaque) {
            target = k;
            break;
        }
        // Joining any earlier run would draw the quad underneath this one.
        if (run.bounds.Overlaps(box)) break;
    }
    if (target == used_) {
        if (used_ == runs_.size()) runs_.emplace_back();
        Run& fresh = runs_[used_++];
        fresh.texture = texture;
        fresh.opaque = opaque;
        fresh.vertices.clear();
        fresh.indices.clear();
        fresh.bounds = box;
    }
    Run& run = runs_[target];
    // Indices count from the start of the run: its third quad has base 8 and adds 8, 9, 10, 8, 10,
    // 11.
    const int base = static_cast<int>(run.vertices.size());
    run.vertices.insert(run.vertices.end(), corners, corners + 4);
    for (int i : kQuadIndices) run.indices.push_back(base + i);
    run.bounds = {std::min(run.bounds.x0, box.x0), std::min(run.bounds.y0, box.y0), std::max(run.bounds.x1, box.x1),
                  std::max(run.bounds.y1, box.y1)};
}

void QuadBatch::Draw(SDL_Renderer* renderer, const Run& run) {
    // The blend mode goes with the call: a texture's for a textured quad, the renderer's for a
    // plain colour. Set for the call and put back, so pictures shared by both kinds stay blended.
    SDL_BlendMode before = SDL_BLENDMODE_BLEND;
    if (run.opaque) {
        if (run.texture) {
            SDL_GetTextureBlendMode(run.texture, &before);
            SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_NONE);
        } else {
            SDL_GetRenderDrawBlendMode(renderer, &before);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        }
    }
    SDL_RenderGeometry(renderer, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                       run.indices.data(), static_cast<int>(run.indices.size()));
    if (measureCoverage_)
        for (std::size_t q = 0; q + 4 <= run.vertices.size(); q += 4)
            pixelsCovered_ += CoveredBy(*reinterpret_cast<const SDL_Vertex(*)[4]>(&run.vertices[q]));
    if (run.opaque) {
        if (run.texture) SDL_SetTextureBlendMode(run.texture, before);
        else SDL_SetRenderDrawBlendMode(renderer, before);
    }
    ++drawCalls_;
}

void QuadBatch::Flush(SDL_Renderer* renderer) {
    for (std::size_t k = 0; k < used_; ++k) Draw(renderer, runs_[k]);
    used_ = 0;
}

// An empty list draws nothing and still drops the gathered quads, so a caller with no rects to cut
// to uses Flush. The rects should not overlap, or translucent quads are blended twice where they
// do.
void QuadBatch::FlushInside(SDL_Renderer* renderer, const std::vector<SDL_Rect>& clips) {
    const bool wasClipped = clipped_;
    const SDL_Rect was = clip_;
    for (const SDL_Rect& clip : clips) {
        clipped_ = true;
        clip_ = clip;
        SDL_RenderSetClipRect(renderer, &clip);
        for (std::size_t k = 0; k < used_; ++k) Draw(renderer, runs_[k]);
    }
    used_ = 0;
    clipped_ = wasClipped;
    clip_ = was;
    SDL_RenderSetClipRect(renderer, wasClipped ? &was : nullptr);
}

void QuadBatch::SetClip(SDL_Renderer* renderer, const SDL_Rect* clip) {
    Flush(renderer);
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
    SDL_RenderSetClipRect(renderer, clip);
}

// Goes out immediately and uncounted, ahead of any quads still gathered in a batch; flush first
// where the order matters.
void QuadBatch::DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    SDL_RenderGeometry(renderer, texture, corners, 4, kQuadIndices, 6);
}
