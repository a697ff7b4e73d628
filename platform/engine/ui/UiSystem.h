#pragma once
#include "engine/base/CurrentInstance.h"
#include "engine/scene/EngineSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/Ref.h"
#include "engine/render/RenderLayer.h"
#include "engine/ui/UiLayout.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <vector>

class Component;
class Graphic;
class RenderSystem;
class UiRoot;

// Runs the UI: in the input step it lays the UI out and turns touches, the mouse and the wheel
// into presses, clicks, drags and scrolls; as an overlay of the render system it draws every UI
// root over the world. Add it after the InputSystem, so it reads the frame's fresh input.
class UiSystem : public EngineSystem, public RenderLayer {
public:
    // Above the world and any other overlay.
    static constexpr int kLayerOrder = 1000;

    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* TryInstance() { return CurrentInstance<UiSystem>::Get(); }

    // How far (canvas units) a press may move before it becomes a drag.
    float dragThreshold = 16.0f;

    void OnEvent(const SDL_Event& event) override;
    void PollInput() override;
    int Order() const override { return kLayerOrder; }
    void Draw(SDL_Renderer* renderer) override;
    void CollectSpritesToDecode(SDL_Renderer* renderer, std::vector<Sprite*>& out) override;
    bool CoversView() const override { return cover_.found; }
    bool HidesWorldIn(SDL_Rect& pixels) const override;

    struct Hit {
        Graphic* graphic = nullptr;
        UiRoot* root = nullptr;
        glm::vec2 canvasPoint{0.0f};
    };
    // The topmost graphic that takes presses at a logical screen point (origin bottom-left).
    Hit Raycast(glm::vec2 screenPoint);
    // A wheel turn at a screen point, as the mouse wheel gives it (notches, y away from the player).
    void Scroll(glm::vec2 screenPoint, glm::vec2 notches);
    // Whether the pointer's press in progress began on the UI (a control or a panel that takes
    // presses): such a press belongs to the UI, and the game's own pointer reading leaves it alone.
    // A finger's id, or PointerEventData::kMouse.
    bool PressBelongsToUi(std::int64_t pointerId) const { return presses_.count(pointerId) > 0; }

private:
    struct Press {
        Ref<Component> pressHandler;
        Ref<Component> dragHandler;
        UiRoot* root = nullptr;
        Ref<Component> rootRef;
        glm::vec2 start{0.0f};
        glm::vec2 last{0.0f};
        bool dragging = false;
    };
    struct RootFrame {
        UiRoot* root;
        std::vector<UiLayout::DrawItem> items;
    };
    // The topmost graphic that paints the whole view opaquely: drawing starts there.
    struct Cover {
        bool found = false;
        std::size_t frame = 0;
        std::size_t item = 0;
    };

    void AttachToRenderer();
    void BuildFrames();
    void FindCover();
    // The first item of a root frame that can show (frames below the cover's show none).
    std::size_t FirstShownItem(std::size_t frame) const { return frame == cover_.frame ? cover_.item : 0; }
    void Began(std::int64_t id, glm::vec2 screen);
    void Moved(std::int64_t id, glm::vec2 screen);
    void Ended(std::int64_t id, glm::vec2 screen, bool cancelled);
    PointerEventData EventFor(std::int64_t id, const Press& press, glm::vec2 canvas) const;

    std::vector<RootFrame> frames_;
    Cover cover_;
    // A rect of whole logical pixels (y down) a graphic paints opaquely: what is drawn before that
    // graphic (of frame, item) lies under it there.
    struct OpaqueRect {
        std::size_t frame;
        std::size_t item;
        SDL_Rect pixels;
    };
    // The frame's opaque rects in drawing order, and the largest of them (empty when none).
    std::vector<OpaqueRect> opaque_;
    SDL_Rect hidden_{0, 0, 0, 0};
    Cover hiddenBy_;
    // Those drawn after the graphic being drawn that reach over it.
    std::vector<SDL_Rect> over_;
    bool framesStale_ = true;
    // The frames were built for this very draw (by CollectSpritesToDecode, just before it).
    bool framesBuiltForDraw_ = false;
    std::map<std::int64_t, Press> presses_;
    std::vector<glm::vec2> wheel_;
    RenderSystem* host_ = nullptr;
    QuadBatch batch_;
    CurrentInstance<UiSystem> current_{this};
};
