#pragma once
#include "engine/scene/EngineSystem.h"
#include "engine/render/MaskCompositor.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/ViewTracker.h"

#include "engine/base/Color.h"
#include "engine/base/CurrentInstance.h"
#include "engine/scene/SystemContext.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
class Camera;
class RenderLayer;
class Sprite;
class SpriteRenderer;

// Draws the world's sprites through the main camera, sorted by sorting order and then creation
// order, then the overlay layers, and presents. Also runs the visibility check, which needs no
// window, so a windowless application adds it too.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(const SystemContext& context);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The render system of the running application, if it has one.
    static RenderSystem* TryInstance() { return CurrentInstance<RenderSystem>::Get(); }

    // Null without a window.
    SDL_Renderer* renderer() const { return renderer_; }

    void Visibility() override;
    void Render() override;
    void OnSceneLoaded() override;
    // What the first frame shows starts decoding while the renderer is being made.
    void BeforeRendererOpens() override;
    void OnRendererOpened(const SystemContext& context) override;

    // Draws the whole frame into target (null: the window) without presenting it.
    void DrawFrame(SDL_Texture* target = nullptr);

    // Overlays are drawn after the world, lowest order first; the caller keeps them alive
    // until it removes them.
    void AddLayer(RenderLayer& layer);
    void RemoveLayer(RenderLayer& layer);

    // The batch the world is drawn with; overlays may gather their quads in it too.
    QuadBatch& quads() { return batch_; }
    // The shared atlas the world's and the UI's pictures are packed into; null without a renderer.
    SpriteAtlas* atlas() { return atlas_.get(); }
    // Adds a sprite's image as a quad with corners in logical pixels (top-left, top-right,
    // bottom-right, bottom-left of the image), tinted; for overlays that draw sprites.
    void AddSpriteQuad(Sprite& sprite, const std::array<glm::vec2, 4>& corners, const Color& color,
                       bool flipX = false, bool flipY = false);

    struct Statistics {
        int spritesDrawn = 0;
        // Geometry calls; the clears and the masks' copies over the whole screen apart.
        int drawCalls = 0;
        int fullScreenPasses = 0;
        int maskedRuns = 0;
        int atlasPages = 0;
        // Pixels written, in screens of the logical size: clears and mask passes count whole.
        // The quads' share is counted only while MeasureOverdraw is on.
        double overdraw = 0.0;
    };
    // Of the last drawn frame.
    const Statistics& statistics() const { return statistics_; }
    // For benchmarks and tests: the frames that follow count their quads' pixels.
    void MeasureOverdraw(bool on) { batch_.MeasureCoverage(on); }
    // Wall seconds on the main thread since the start, summed over the frames Render showed:
    // making the frame's draw calls, and presenting it (the driver finishing its work).
    struct Timings {
        double drawing = 0.0;
        double presenting = 0.0;
        long frames = 0;
    };
    const Timings& timings() const { return timings_; }

private:
    struct DrawItem {
        SpriteRenderer* renderer;
        int sortingOrder;
        std::uint64_t sequence;
    };

    // glFinish of the renderer's GL context when frames are not paced by the display; else null.
    static void (*UnpacedFinish(const SystemContext& context))();

    void AttachRenderer(const SystemContext& context);
    // The camera's mapping and the screen's size for this frame's drawing; the camera, if any.
    Camera* TakeView();
    void CollectDrawList();
    // Starts decoding, side by side, every picture this frame is about to show for the first time.
    // withWorld: a camera shows the world this frame (else only the layers draw). Layers come first,
    // top down: under one that covers the view nothing shows, so nothing there is decoded. Returns
    // whether the world shows; firstShownLayer_ is the lowest layer that does.
    bool DecodeWhatTheFrameShows(bool withWorld);
    // Whether the world's sprites paint every pixel of the view opaquely (upright pictures without
    // transparency, untinted, unmasked), so the background cannot show; first is the last sprite
    // of the draw list that paints it all alone (what lies under it cannot show), else 0.
    bool FindWorldCover(std::size_t& first);
    // Where the world shows this frame when a layer paints a large rect of it opaquely (a panel):
    // the bands around that rect. Empty when the world is drawn whole.
    std::vector<SDL_Rect> WorldBands() const;
    // The world's sprites from the draw list's first-th on; inside the bands only, if any.
    void DrawWorld(SDL_Texture* target, std::size_t first, const std::vector<SDL_Rect>& bands);
    void DrawMasks();
    void DrawSprite(const SpriteRenderer& renderer);

    SDL_Renderer* renderer_ = nullptr;
    QuadBatch batch_;
    std::unique_ptr<MaskCompositor> masks_;
    std::unique_ptr<SpriteAtlas> atlas_;
    ViewTracker views_;
    std::vector<RenderLayer*> layers_;
    std::vector<DrawItem> drawList_;
    std::vector<Sprite*> toDecode_;
    std::size_t firstShownLayer_ = 0;
    void (*finishGl_)() = nullptr;
    std::uint64_t drawListVersion_ = ~std::uint64_t{0};
    glm::mat4 worldToPixels_{1.0f};
    float width_ = 0.0f;
    float height_ = 0.0f;
    Statistics statistics_;
    Timings timings_;
    CurrentInstance<RenderSystem> current_{this};
};
