#pragma once
#include <SDL_render.h>
#include <vector>

// Gathers textured quads that share a texture into one SDL_RenderGeometry call.
class QuadBatch {
public:
    // Corners in order around the quad (any winding). A new texture flushes what was gathered.
    void Add(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    void Flush(SDL_Renderer* renderer);
    // Flushes, then cuts what follows to the rect (null: no cut).
    void SetClip(SDL_Renderer* renderer, const SDL_Rect* clip);

    // Geometry calls made since the last reset, for the frame's statistics.
    int drawCalls() const { return drawCalls_; }
    // Logical pixels the quads since the last reset covered, clip and screen edges applied (a
    // rotated quad counts its whole area): divided by the screen's, the frame's overdraw.
    double pixelsCovered() const { return pixelsCovered_; }
    void ResetStatistics() {
        drawCalls_ = 0;
        pixelsCovered_ = 0.0;
    }
    // The logical screen the coverage is cut to.
    void SetScreen(float width, float height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    // One quad at once, for callers that do not batch.
    static void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4]);

private:
    double CoveredBy(const SDL_Vertex (&corners)[4]) const;

    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    double pixelsCovered_ = 0.0;
    float screenWidth_ = 0.0f;
    float screenHeight_ = 0.0f;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
};
