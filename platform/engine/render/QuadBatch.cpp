#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}

double QuadBatch::CoveredBy(const SDL_Vertex (&corners)[4]) const {
    const SDL_FPoint& a = corners[0].position;
    const SDL_FPoint& c = corners[2].position;
    const bool axisAligned = (corners[1].position.x == a.x && corners[3].position.x == c.x) ||
                             (corners[1].position.y == a.y && corners[3].position.y == c.y);
    if (!axisAligned) {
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
        x1 = std::min(x1, static_cast<float>(clip_.x + clip_.w)), y1 = std::min(y1, static_cast<float>(clip_.y + clip_.h));
    }
    return x1 > x0 && y1 > y0 ? static_cast<double>(x1 - x0) * (y1 - y0) : 0.0;
}

void QuadBatch::Add(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    if (texture != texture_ && !vertices_.empty()) Flush(renderer);
    texture_ = texture;
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    for (int i : kQuadIndices) indices_.push_back(base + i);
    pixelsCovered_ += CoveredBy(corners);
}

void QuadBatch::Flush(SDL_Renderer* renderer) {
    if (!vertices_.empty()) {
        SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
}

void QuadBatch::SetClip(SDL_Renderer* renderer, const SDL_Rect* clip) {
    Flush(renderer);
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
    SDL_RenderSetClipRect(renderer, clip);
}

void QuadBatch::DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    SDL_RenderGeometry(renderer, texture, corners, 4, kQuadIndices, 6);
}
