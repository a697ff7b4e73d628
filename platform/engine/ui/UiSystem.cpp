/*
 * Turns pointer input into handler calls and draws the laid-out graphics of each root. PollInput
 * sends touches, the mouse and queued wheel notches to Began, Moved, Ended and Scroll, which find
 * their target through Raycast, walking frames_ from the top down. Draw walks the same frames_
 * from the bottom up and uses what FindCover worked out to skip or cut graphics under opaque ones.
 * Calls into handlers set framesStale_, so the next Raycast lays out again before it tests a
 * point. CollectSpritesToDecode builds the frames ahead of Draw, which then uses them once without
 * another layout.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ExceptionBoundary.h"
#include "engine/text/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRoot.h"

#include <SDL_events.h>
#include <SDL_render.h>
#include <algorithm>
#include <cmath>
#include <set>

namespace {
// The nearest enabled handler at or above the object that takes presses (or drags).
Component* FindHandler(GameObject& from, bool drag) {
    for (GameObject* o = &from; o; o = o->parentObject())
        for (auto& c : o->components()) {
            // A disabled handler is passed over, so the press can go to another component here or
            // to an ancestor.
            if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            auto* handler = dynamic_cast<PointerHandler*>(c.get());
            if (handler && (drag ? handler->HandlesDrag() : handler->HandlesPress())) return c.get();
        }
    return nullptr;
}

// An opaque rect narrower or lower than this (logical pixels) is not cut out of what lies under it.
constexpr int kLeastHiddenSide = 48;

// A scroll list's item its mask hides entirely: nothing of it would show. The bounds are the
// item's drawn bounds, asked for only when it is clipped (a text's scan every vertex).
bool ClippedAway(const UiLayout::DrawItem& item, const UiArea& bounds) { return bounds.Intersect(item.clip).empty(); }

// Checked again before each call, because a handler can go away or be disabled between the press
// and a later event; null then means the call is left out.
PointerHandler* AsHandler(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && c->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}
}  // namespace

UiSystem::UiSystem() { AttachToRenderer(); }

UiSystem::~UiSystem() {
    // The renderer outlives the systems; font textures must not outlive it.
    FontLibrary::ReleaseTextures();
}

// Called again on each poll, since the renderer may not exist yet when this system is constructed.
// Once host_ is set it returns at once, so the layer is added a single time.
void UiSystem::AttachToRenderer() {
    if (host_) return;
    if ((host_ = RenderSystem::TryInstance())) host_->AddLayer(*this);
}

// Only queues the notches; PollInput delivers them at the mouse position after touches and mouse
// buttons are handled. Wheel events made from touches are dropped.
void UiSystem::OnEvent(const SDL_Event& event) {
    if (event.type != SDL_MOUSEWHEEL || event.wheel.which == SDL_TOUCH_MOUSEID) return;
    glm::vec2 notches(event.wheel.preciseX, event.wheel.preciseY);
    if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    wheel_.push_back(notches);
}

void UiSystem::BuildFrames() {
    frames_.clear();
    for (UiRoot* root : UiLayout::Roots()) {
        frames_.push_back({root, {}});
        UiLayout::Refresh(*root, &frames_.back().items);
    }
    framesStale_ = false;
    // Runs last because it records positions in frames_ by index, which hold only until the next
    // build.
    FindCover();
}

// Searches from the topmost graphic down for one whose opaque area holds the whole screen, where
// drawing can start. On the way it gathers the smaller opaque rects above it and remembers the
// largest in hidden_. The search finds them front to back, so both exits reverse opaque_ into
// drawing order, which Draw relies on.
void UiSystem::FindCover() {
    cover_ = {};
    opaque_.clear();
    hidden_ = {0, 0, 0, 0};
    hiddenBy_ = {};
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    for (std::size_t f = frames_.size(); f-- > 0;) {
        const RootFrame& frame = frames_[f];
        const glm::vec2 viewMin = frame.root->ScreenToCanvas(glm::vec2(0.0f)),
                        viewMax = frame.root->ScreenToCanvas(screen);
        for (std::size_t i = frame.items.size(); i-- > 0;) {
            const UiLayout::DrawItem& item = frame.items[i];
            const Graphic* g = item.graphic;
            if (g->IsDestroyed() || !g->IsActiveAndEnabled()) continue;
            UiArea painted = g->OpaqueArea();
            if (item.clipped) painted = painted.Intersect(item.clip);
            if (painted.empty()) continue;
            // Both areas are axis-aligned, so holding two opposite corners of the view means
            // holding all of it.
            if (painted.Contains(viewMin) && painted.Contains(viewMax)) {
                // Nothing under it is drawn: the rects found so far are above it.
                cover_ = {true, f, i};
                std::reverse(opaque_.begin(), opaque_.end());
                return;
            }
            // Only the pixels it surely paints: the rect's edges rounded inwards.
            const glm::vec2 lo = frame.root->CanvasToScreen(painted.min), hi = frame.root->CanvasToScreen(painted.max);
            // Edges at 10.2 and 99.7 become 11 and 99, so a partly painted pixel is never counted
            // as hidden.
            const int x0 = static_cast<int>(std::ceil(lo.x)), x1 = static_cast<int>(std::floor(hi.x));
            // Canvas y runs up and pixel y down, so the upper edge gives y0: on a screen 1280
            // high, hi.y of 1200 becomes 80.
            const int y0 = static_cast<int>(std::ceil(screen.y - hi.y)),
                      y1 = static_cast<int>(std::floor(screen.y - lo.y));
            // Small ones hide too little to pay for cutting what lies under them.
            if (x1 - x0 < kLeastHiddenSide || y1 - y0 < kLeastHiddenSide) continue;
            opaque_.push_back({f, i, {x0, y0, x1 - x0, y1 - y0}});
            // On equal areas the first one found stays, which is the one nearer the top.
            if ((x1 - x0) * (y1 - y0) > hidden_.w * hidden_.h) {
                hidden_ = {x0, y0, x1 - x0, y1 - y0};
                hiddenBy_ = {true, f, i};
            }
        }
    }
    std::reverse(opaque_.begin(), opaque_.end());
}

// Leaves the argument untouched when it returns false. A graphic that covers the whole screen is
// kept in cover_ and not in hidden_, so it is not what this reports.
bool UiSystem::HidesWorldIn(SDL_Rect& pixels) const {
    if (hidden_.w <= 0 || hidden_.h <= 0) return false;
    pixels = hidden_;
    return true;
}

// Returns the topmost graphic that accepts the point, or an empty Hit. The point is converted for
// each root, since roots may differ in scale, and a graphic cut by a mask counts only inside its
// clip.
UiSystem::Hit UiSystem::Raycast(glm::vec2 screenPoint) {
    if (framesStale_) BuildFrames();
    for (auto f = frames_.rbegin(); f != frames_.rend(); ++f) {
        glm::vec2 p = f->root->ScreenToCanvas(screenPoint);
        for (auto it = f->items.rbegin(); it != f->items.rend(); ++it) {
            Graphic* g = it->graphic;
            if (g->IsDestroyed() || !g->raycastTarget || !g->IsActiveAndEnabled()) continue;
            if (it->clipped && !it->clip.Contains(p)) continue;
            if (g->HitArea().Contains(p)) return {g, f->root, p};
        }
    }
    return {};
}

PointerEventData UiSystem::EventFor(std::int64_t id, const Press& press, glm::vec2 canvas) const {
    PointerEventData e;
    e.pointerId = id;
    e.position = canvas;
    e.pressPosition = press.start;
    // Movement since the previous event, so Moved must update press.last only after its handlers
    // have run.
    e.delta = canvas - press.last;
    e.root = press.rootRef ? press.root : nullptr;
    return e;
}

void UiSystem::Began(std::int64_t id, glm::vec2 screen) {
    // A press still held under this id is dropped without any call to its handlers.
    presses_.erase(id);
    Hit hit = Raycast(screen);
    if (!hit.graphic) return;
    Press press;
    press.root = hit.root;
    press.rootRef = Ref<Component>(static_cast<Component*>(hit.root));
    press.start = press.last = hit.canvasPoint;
    // The search starts at the topmost graphic hit and goes only to its ancestors, so a graphic
    // with no handler still keeps the press from what lies under it.
    press.pressHandler = Ref<Component>(FindHandler(hit.graphic->gameObject(), false));
    press.dragHandler = Ref<Component>(FindHandler(hit.graphic->gameObject(), true));
    PointerEventData e = EventFor(id, press, hit.canvasPoint);
    if (auto* h = AsHandler(press.pressHandler)) {
        ExceptionBoundary::Run(press.pressHandler.Get(), "OnPointerDown", [&] { h->OnPointerDown(e); });
        framesStale_ = true;
    }
    presses_[id] = press;
}

void UiSystem::Moved(std::int64_t id, glm::vec2 screen) {
    auto it = presses_.find(id);
    if (it == presses_.end() || !it->second.rootRef) return;
    Press& press = it->second;
    glm::vec2 canvas = press.root->ScreenToCanvas(screen);
    // A finger or mouse at rest sends no events.
    if (canvas == press.last) return;
    PointerEventData e = EventFor(id, press, canvas);
    // The distance is in canvas units and must exceed the threshold: if that were 10, a move from
    // (100, 100) to (106, 108) is exactly 10 and still counts as a tap.
    if (!press.dragging && press.dragHandler && glm::length(canvas - press.start) > dragThreshold) {
        // The finger is scrolling, not tapping: the press ends without a click.
        press.dragging = true;
        if (auto* h = AsHandler(press.pressHandler))
            ExceptionBoundary::Run(press.pressHandler.Get(), "OnPointerUp", [&] { h->OnPointerUp(e); });
        press.pressHandler.Reset();
        if (auto* h = AsHandler(press.dragHandler))
            ExceptionBoundary::Run(press.dragHandler.Get(), "OnBeginDrag", [&] { h->OnBeginDrag(e); });
        framesStale_ = true;
    }
    // Also runs for the move that began the drag, so OnBeginDrag is followed at once by an OnDrag
    // with the same event.
    if (press.dragging)
        if (auto* h = AsHandler(press.dragHandler)) {
            ExceptionBoundary::Run(press.dragHandler.Get(), "OnDrag", [&] { h->OnDrag(e); });
            framesStale_ = true;
        }
    press.last = canvas;
}

void UiSystem::Ended(std::int64_t id, glm::vec2 screen, bool cancelled) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    // Copied and erased before any handler runs, so the same press cannot be ended twice and the
    // code below does not depend on the map entry.
    Press press = it->second;
    presses_.erase(it);
    if (!press.rootRef) return;
    glm::vec2 canvas = press.root->ScreenToCanvas(screen);
    PointerEventData e = EventFor(id, press, canvas);
    // A drag gets OnEndDrag even when cancelled, and never a click.
    if (press.dragging) {
        if (auto* h = AsHandler(press.dragHandler))
            ExceptionBoundary::Run(press.dragHandler.Get(), "OnEndDrag", [&] { h->OnEndDrag(e); });
        framesStale_ = true;
        return;
    }
    auto* h = AsHandler(press.pressHandler);
    if (!h) return;
    Component* handler = press.pressHandler.Get();
    ExceptionBoundary::Run(handler, "OnPointerUp", [&] { h->OnPointerUp(e); });
    framesStale_ = true;
    if (cancelled) return;
    // A tap counts only where it began: released over the same control.
    Hit hit = Raycast(screen);
    // Handlers are compared, not graphics, so pressing a button's label and releasing over its
    // icon is still a click. The last check is needed because OnPointerUp may have disabled the
    // handler.
    if (hit.graphic && FindHandler(hit.graphic->gameObject(), false) == handler && AsHandler(press.pressHandler)) {
        ExceptionBoundary::Run(handler, "OnPointerClick", [&] { h->OnPointerClick(e); });
        framesStale_ = true;
    }
}

void UiSystem::Scroll(glm::vec2 screenPoint, glm::vec2 notches) {
    Hit hit = Raycast(screenPoint);
    if (!hit.graphic) return;
    // The wheel goes to the nearest handler that takes drags, and needs no press.
    Ref<Component> handler(FindHandler(hit.graphic->gameObject(), true));
    if (auto* h = AsHandler(handler)) {
        PointerEventData e;
        e.position = e.pressPosition = hit.canvasPoint;
        e.scrollDelta = notches;
        e.root = hit.root;
        ExceptionBoundary::Run(handler.Get(), "OnScroll", [&] { h->OnScroll(e); });
        framesStale_ = true;
    }
}

void UiSystem::PollInput() {
    AttachToRenderer();
    // The scene may have changed since the last poll, so the first Raycast lays out afresh.
    framesStale_ = true;

    std::set<std::int64_t> seen;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        seen.insert(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began: Began(t.fingerId, t.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: Moved(t.fingerId, t.position); break;
            case TouchPhase::Ended: Ended(t.fingerId, t.position, false); break;
            case TouchPhase::Canceled: Ended(t.fingerId, t.position, true); break;
        }
    }
    glm::vec2 mouse(Input::mousePosition());
    // The mouse always counts as seen, so its press ends only by a button release and not by the
    // sweep below.
    seen.insert(PointerEventData::kMouse);
    // The input keeps a press and its release in different frames, so one of these at most begins.
    if (Input::GetMouseButtonDown(0)) Began(PointerEventData::kMouse, mouse);
    else if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) Moved(PointerEventData::kMouse, mouse);
    // On release Moved has already run with the final position, so a last jump past the threshold
    // ends as a drag and not as a click.
    if (Input::GetMouseButtonUp(0)) Ended(PointerEventData::kMouse, mouse, false);

    // A finger that vanished without ending (the window lost it) ends its press without a click.
    std::vector<std::int64_t> lost;
    // Ids are gathered first because Ended erases from presses_, which would break this loop.
    for (auto& [id, press] : presses_)
        if (!seen.count(id)) lost.push_back(id);
    for (std::int64_t id : lost) {
        const Press& press = presses_[id];
        // Ended takes a screen point, so the last canvas point is converted back. With the root
        // gone the zero is never used, as Ended returns before reading it.
        glm::vec2 screen = press.rootRef ? press.root->CanvasToScreen(press.last) : glm::vec2(0.0f);
        Ended(id, screen, true);
    }

    for (glm::vec2 notches : wheel_) Scroll(mouse, notches);
    wheel_.clear();
}

void UiSystem::CollectSpritesToDecode(SDL_Renderer* renderer, std::vector<Sprite*>& out) {
    BuildFrames();
    framesBuiltForDraw_ = true;
    // Covers the same range as Draw, so sprites under the full-screen cover are not requested.
    // Those hidden only by smaller opaque rects still are.
    for (std::size_t f = cover_.frame; f < frames_.size(); ++f)
        for (std::size_t i = FirstShownItem(f); i < frames_[f].items.size(); ++i) {
            const UiLayout::DrawItem& item = frames_[f].items[i];
            Graphic* g = item.graphic;
            if (g->IsDestroyed() || !g->IsActiveAndEnabled()) continue;
            Sprite* sprite = g->DrawnSprite();
            if (sprite && sprite->WantsDecodeForRegion(renderer) &&
                !(item.clipped && ClippedAway(item, g->DrawnBounds())))
                out.push_back(sprite);
        }
}

void UiSystem::Draw(SDL_Renderer* renderer) {
    // Layout is only rebuilt when nothing built it for this draw.
    if (!framesBuiltForDraw_) BuildFrames();
    framesBuiltForDraw_ = false;
    const float outputScale = UiLayout::OutputScale();
    const float screenHeight = static_cast<float>(Screen::height());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Index of the first opaque rect whose graphic is drawn after the current one. It only moves
    // forward, as opaque_ is in drawing order. With rects from items 3 and 7 of one root, item 2
    // may be cut by both, while item 3 is cut only by the second and never by its own.
    std::size_t nextOpaque = 0;
    for (std::size_t f = cover_.frame; f < frames_.size(); ++f) {
        RootFrame& frame = frames_[f];
        // Without a renderer host the system's own batch is used, and sprites are drawn without an
        // atlas.
        UiPainter painter(renderer, host_ ? host_->quads() : batch_, frame.root->scaleFactor(), screenHeight,
                          outputScale, host_ ? host_->atlas() : nullptr);
        bool clipping = false;
        UiArea currentClip;
        for (std::size_t i = FirstShownItem(f); i < frame.items.size(); ++i) {
            const UiLayout::DrawItem& item = frame.items[i];
            Graphic* g = item.graphic;
            if (g->IsDestroyed() || !g->IsActiveAndEnabled()) continue;
            // Under the panels and cards drawn later: a rectangle leaves their opaque middles out,
            // and what lies wholly inside one is not drawn.
            while (nextOpaque < opaque_.size() &&
                   (opaque_[nextOpaque].frame < f || (opaque_[nextOpaque].frame == f && opaque_[nextOpaque].item <= i)))
                ++nextOpaque;
            // Asked once, and only where something needs them.
            const bool underOpaque = nextOpaque < opaque_.size();
            const UiArea bounds = item.clipped || underOpaque ? g->DrawnBounds() : UiArea{};
            if (item.clipped && ClippedAway(item, bounds)) continue;
            // Set for each graphic drawn, so the flag never carries over from the one before.
            painter.SetPaintsHidden(hiddenBy_.found && f == hiddenBy_.frame && i == hiddenBy_.item);
            over_.clear();
            if (underOpaque) {
                const SDL_FPoint bl = painter.ToScreen(bounds.min), tr = painter.ToScreen(bounds.max);
                for (std::size_t k = nextOpaque; k < opaque_.size(); ++k) {
                    const SDL_Rect& r = opaque_[k].pixels;
                    // Keeps only rects that overlap the bounds; touching edges do not count. In
                    // screen points y runs down, so tr.y is the upper edge.
                    if (r.x < tr.x && bl.x < r.x + r.w && r.y < bl.y && tr.y < r.y + r.h) over_.push_back(r);
                }
                // The painter keeps a pointer to over_, so the list must be filled before this
                // call and left alone until the graphic has drawn.
                painter.SetHiddenUnder(&over_);
                if (painter.Hidden(bounds)) continue;
            } else {
                painter.SetHiddenUnder(nullptr);
            }
            // The clip is set only when it differs from the one in force, so neighbours under the
            // same mask share one call.
            if (item.clipped != clipping || (item.clipped && !(item.clip == currentClip))) {
                painter.SetClip(item.clipped ? &item.clip : nullptr);
                clipping = item.clipped;
                currentClip = item.clip;
            }
            ExceptionBoundary::Run(g, "Draw", [&] { g->Draw(painter); });
        }
        painter.Flush();
        if (clipping) painter.SetClip(nullptr);
    }
    // Whatever drew last, the frame's next drawing starts from the full screen.
    framesStale_ = true;
}
