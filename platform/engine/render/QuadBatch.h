#pragma once
#include <SDL_render.h>
#include <vector>

// Gathers textured quads that share a texture into one SDL_RenderGeometry call.
class QuadBatch {
public:
    // Corners in order around the quad (any winding). A new texture flushes what was gathered.
    void Add(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    void Flush(SDL_Renderer* renderer);

    // Geometry calls made since the last reset, for the frame's statistics.
    int drawCalls() const { return drawCalls_; }
    void ResetStatistics() { drawCalls_ = 0; }

    // One quad at once, for callers that do not batch.
    static void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4]);

private:
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};
