#include "engine/render/QuadBatch.h"

namespace {
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}

void QuadBatch::Add(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    if (texture != texture_ && !vertices_.empty()) Flush(renderer);
    texture_ = texture;
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    for (int i : kQuadIndices) indices_.push_back(base + i);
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

void QuadBatch::DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    SDL_RenderGeometry(renderer, texture, corners, 4, kQuadIndices, 6);
}
