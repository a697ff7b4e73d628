#pragma once
#include <SDL_render.h>
#include <cstddef>
#include <vector>

// Gathers textured quads into few SDL_RenderGeometry calls. Quads go out in the order they came
// wherever they overlap; a quad that overlaps nothing gathered after the last run of its texture
// joins that run, so a screen of cards alternating between a few textures (the card's face, its
// label's glyphs) is drawn a texture at a time, and looks the same.
class QuadBatch {
public:
    // Corners in order around the quad (any winding). Opaque: every pixel it covers is drawn
    // fully opaque (a picture without transparency, untinted), so it is drawn without blending,
    // which gives the same pixels for less work.
    void Add(SDL_Texture* texture, const SDL_Vertex (&corners)[4], bool opaque = false);
    // Draws everything gathered, in order.
    void Flush(SDL_Renderer* renderer);
    // Draws everything gathered once inside each rect (logical pixels), in order: what lies
    // outside them all is not drawn.
    void FlushInside(SDL_Renderer* renderer, const std::vector<SDL_Rect>& clips);
    // Flushes, then cuts what follows to the rect (null: no cut).
    void SetClip(SDL_Renderer* renderer, const SDL_Rect* clip);

    // Geometry calls made since the last reset, for the frame's statistics.
    int drawCalls() const { return drawCalls_; }
    // Logical pixels the quads since the last reset covered, clip and screen edges applied (a
    // rotated quad counts its whole area): divided by the screen's, the frame's overdraw.
    // Counted only while measured: it costs a pass over every quad drawn, which a player's frame
    // need not pay.
    double pixelsCovered() const { return pixelsCovered_; }
    void MeasureCoverage(bool on) { measureCoverage_ = on; }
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
    struct Box {
        float x0, y0, x1, y1;
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    struct Run {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        // Around every quad of the run.
        Box bounds{0, 0, 0, 0};
    };
    // How many runs back a quad looks for its own: enough for a screen of cards, few enough that
    // a frame of many quads stays cheap.
    static constexpr std::size_t kLookBack = 24;

    double CoveredBy(const SDL_Vertex (&corners)[4]) const;
    void Draw(SDL_Renderer* renderer, const Run& run);

    // Runs in drawing order; the first used_ hold this frame's quads, the rest keep their memory.
    std::vector<Run> runs_;
    std::size_t used_ = 0;
    int drawCalls_ = 0;
    double pixelsCovered_ = 0.0;
    bool measureCoverage_ = false;
    float screenWidth_ = 0.0f;
    float screenHeight_ = 0.0f;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
};
