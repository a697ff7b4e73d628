#pragma once
#include <functional>

struct SDL_Renderer;
struct SDL_Texture;

// Draws masked sprites through two render targets: the union of the active masks, and a layer
// holding a run of masked sprites, which is multiplied by the masks' alpha and then laid over
// the frame. Both are logical-size textures made on first use.
class MaskCompositor {
public:
    explicit MaskCompositor(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~MaskCompositor();
    MaskCompositor(const MaskCompositor&) = delete;
    MaskCompositor& operator=(const MaskCompositor&) = delete;

    // A new frame going to frameTarget (null: the window); the masks are drawn again when needed.
    void BeginFrame(SDL_Texture* frameTarget);
    // Switches drawing to a cleared layer. drawMasks fills the mask target the first time in a
    // frame. False when the renderer cannot mask; the run is then to be skipped.
    bool BeginMasked(const std::function<void()>& drawMasks);
    // Cuts the layer to the masks and lays it over the frame.
    void EndMasked();

    bool Supported();

    // Full-screen passes (clears and copies) since the frame began, for the frame's statistics.
    int fullScreenPasses() const { return fullScreenPasses_; }

private:
    bool EnsureTargets();

    SDL_Renderer* renderer_;
    SDL_Texture* frameTarget_ = nullptr;
    SDL_Texture* maskTarget_ = nullptr;
    SDL_Texture* layerTarget_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool masksDrawn_ = false;
    int fullScreenPasses_ = 0;
    bool failed_ = false;
};
