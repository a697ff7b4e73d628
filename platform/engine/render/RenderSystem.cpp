#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/render/RenderLayer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL_render.h>
#include <SDL_timer.h>
#include <SDL_video.h>
#include <algorithm>
#include <string_view>

namespace {
bool DrawsBefore(int orderA, std::uint64_t seqA, int orderB, std::uint64_t seqB) {
    return orderA != orderB ? orderA < orderB : seqA < seqB;
}

// Off the logical screen entirely: nothing to draw.
bool OffScreen(const std::array<glm::vec2, 4>& corners, float width, float height) {
    glm::vec2 lo = corners[0], hi = corners[0];
    for (auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return hi.x < 0.0f || lo.x > width || hi.y < 0.0f || lo.y > height;
}

// Only an unscaled, unclipped view is judged, where the viewport's numbers are exact pixels.
bool ViewFillsTarget(SDL_Renderer* renderer, SDL_Texture* target) {
    if (SDL_RenderIsClipEnabled(renderer)) return false;
    int w = 0, h = 0;
    int failed = target ? SDL_QueryTexture(target, nullptr, nullptr, &w, &h) : SDL_GetRendererOutputSize(renderer, &w, &h);
    if (failed != 0) return false;
    float sx = 0.0f, sy = 0.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_Rect view;
    SDL_RenderGetViewport(renderer, &view);
    return sx == 1.0f && sy == 1.0f && view.x == 0 && view.y == 0 && view.w == w && view.h == h;
}

void FillQuad(SDL_Vertex (&quad)[4], const std::array<glm::vec2, 4>& corners, const TextureRegion& region, bool flipX,
              bool flipY, SDL_Color color) {
    float u0 = region.u0, u1 = region.u1, v0 = region.v0, v1 = region.v1;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) quad[i] = {{corners[i].x, corners[i].y}, color, uv[i]};
}
}  // namespace

void (*RenderSystem::UnpacedFinish(const SystemContext& context))() {
    SDL_RendererInfo info;
    if (!context.renderer || context.displayPaces || SDL_GetRendererInfo(context.renderer, &info) != 0 ||
        std::string_view(info.name).rfind("opengl", 0) != 0)
        return nullptr;
    return reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

RenderSystem::RenderSystem(const SystemContext& context) {
    AttachRenderer(context);
    Sprite::ForgetTextures();
}

void RenderSystem::AttachRenderer(const SystemContext& context) {
    renderer_ = context.renderer;
    finishGl_ = UnpacedFinish(context);
    if (renderer_) {
        masks_ = std::make_unique<MaskCompositor>(renderer_);
        atlas_ = std::make_unique<SpriteAtlas>(renderer_);
    }
}

void RenderSystem::BeforeRendererOpens() {
    Camera* camera = TakeView();
    DecodeWhatTheFrameShows(camera != nullptr);
}

void RenderSystem::OnRendererOpened(const SystemContext& context) { AttachRenderer(context); }

Camera* RenderSystem::TakeView() {
    Camera* camera = Camera::main();
    if (camera) worldToPixels_ = camera->WorldToDrawMatrix();
    width_ = static_cast<float>(Screen::width());
    height_ = static_cast<float>(Screen::height());
    batch_.SetScreen(width_, height_);
    return camera;
}

RenderSystem::~RenderSystem() {
    masks_.reset();
    atlas_.reset();
    // The renderer goes next, and every texture made for it with it.
    Sprite::ForgetTextures();
}

void RenderSystem::Visibility() { views_.Check(); }

void RenderSystem::OnSceneLoaded() { drawListVersion_ = ~std::uint64_t{0}; }

void RenderSystem::AddLayer(RenderLayer& layer) {
    if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end()) layers_.push_back(&layer);
}

void RenderSystem::RemoveLayer(RenderLayer& layer) { std::erase(layers_, &layer); }

void RenderSystem::Render() {
    if (!renderer_) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    DrawFrame(nullptr);
    const Uint64 drawn = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    // Unpaced, a software driver would keep many frames of queued drawing in memory; finishing
    // each frame keeps one, as a display's pacing would.
    if (finishGl_) finishGl_();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    timings_.drawing += static_cast<double>(drawn - start) / frequency;
    timings_.presenting += static_cast<double>(SDL_GetPerformanceCounter() - drawn) / frequency;
    ++timings_.frames;
}

void RenderSystem::DrawFrame(SDL_Texture* target) {
    if (!renderer_) return;
    statistics_ = {};
    batch_.ResetStatistics();
    SDL_SetRenderTarget(renderer_, target);
    Camera* camera = TakeView();
    const bool world = DecodeWhatTheFrameShows(camera != nullptr);
    // Black bars around the letterboxed view, then the camera's background inside it. When the
    // view covers the whole target there are no bars, and one clear in the background's colour
    // spares a second pass over every pixel. A layer that covers the view hides the background too.
    // A world sprite that paints the whole view opaquely hides the background and every sprite
    // before it: drawing starts there, and with no bars to paint nothing is cleared.
    std::size_t firstSprite = 0;
    bool worldCovers = false;
    if (world) {
        CollectDrawList();
        worldCovers = FindWorldCover(firstSprite);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    bool noBars = world && ViewFillsTarget(renderer_, target);
    SDL_Color bg = world ? camera->backgroundColor.ToSDL() : SDL_Color{0, 0, 0, 255};
    int fullScreenPasses = 0;
    if (!(noBars && worldCovers)) {
        if (noBars) SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        else SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        ++fullScreenPasses;
    }
    if (world && !noBars && !worldCovers) {
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, nullptr);
        ++fullScreenPasses;
    }
    if (world) {
        DrawWorld(target, firstSprite, WorldBands());
        fullScreenPasses += masks_->fullScreenPasses();
    }
    std::vector<RenderLayer*> layers(layers_.begin() + static_cast<std::ptrdiff_t>(firstShownLayer_), layers_.end());
    for (RenderLayer* layer : layers) {
        layer->Draw(renderer_);
        batch_.Flush(renderer_);
    }
    statistics_.drawCalls = batch_.drawCalls();
    statistics_.fullScreenPasses = fullScreenPasses;
    statistics_.overdraw =
        fullScreenPasses +
        (width_ > 0.0f && height_ > 0.0f ? batch_.pixelsCovered() / (static_cast<double>(width_) * height_) : 0.0);
    statistics_.atlasPages = atlas_ ? atlas_->pageCount() : 0;
}

bool RenderSystem::DecodeWhatTheFrameShows(bool withWorld) {
    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const RenderLayer* a, const RenderLayer* b) { return a->Order() < b->Order(); });
    toDecode_.clear();
    firstShownLayer_ = 0;
    for (std::size_t i = layers_.size(); i-- > 0;) {
        layers_[i]->CollectSpritesToDecode(renderer_, toDecode_);
        if (layers_[i]->CoversView()) {
            firstShownLayer_ = i;
            withWorld = false;
            break;
        }
    }
    if (withWorld) {
        // The cheap test first: in a steady frame no sprite wants decoding, and nothing else runs.
        for (auto& entry : ComponentRegistry<SpriteRenderer>::Live()) {
            const SpriteRenderer& r = *entry.component;
            if (!r.sprite || !r.sprite->WantsDecodeForRegion(renderer_) || !r.IsActiveAndEnabled()) continue;
            if (OffScreen(SpriteQuadCorners(worldToPixels_ * r.transform().localToWorldMatrix(), r.sprite.get()),
                          width_, height_))
                continue;
            toDecode_.push_back(r.sprite.get());
        }
        for (auto& entry : ComponentRegistry<SpriteMask>::Live()) {
            const SpriteMask& mask = *entry.component;
            if (mask.sprite && mask.sprite->WantsDecodeForRegion(renderer_) && mask.IsActiveAndEnabled())
                toDecode_.push_back(mask.sprite.get());
        }
    }
    if (!toDecode_.empty()) Sprite::DecodeAhead(toDecode_);
    return withWorld;
}

void RenderSystem::CollectDrawList() {
    const auto& live = ComponentRegistry<SpriteRenderer>::Live();
    if (drawListVersion_ != ComponentRegistry<SpriteRenderer>::Version()) {
        drawList_.clear();
        drawList_.reserve(live.size());
        for (auto& entry : live) drawList_.push_back({entry.component, 0, entry.component->sequence()});
        drawListVersion_ = ComponentRegistry<SpriteRenderer>::Version();
    }
    // Orders change at run time (a caught fish goes behind the hook): sort only when they did.
    bool sorted = true;
    for (std::size_t i = 0; i < drawList_.size(); ++i) {
        DrawItem& item = drawList_[i];
        item.sortingOrder = item.renderer->sortingOrder;
        if (i > 0 && sorted) {
            const DrawItem& prev = drawList_[i - 1];
            if (!DrawsBefore(prev.sortingOrder, prev.sequence, item.sortingOrder, item.sequence)) sorted = false;
        }
    }
    if (!sorted)
        std::sort(drawList_.begin(), drawList_.end(), [](const DrawItem& a, const DrawItem& b) {
            return DrawsBefore(a.sortingOrder, a.sequence, b.sortingOrder, b.sequence);
        });
}

bool RenderSystem::FindWorldCover(std::size_t& first) {
    // Opaque pictures as wide as the view, as the rows of the view they paint.
    std::vector<std::pair<float, float>> bands;
    for (std::size_t i = drawList_.size(); i-- > 0;) {
        const SpriteRenderer& r = *drawList_[i].renderer;
        if (!r.sprite || !r.sprite->opaque() || r.sprite->knownBroken() || r.color.ToSDL().a != 255 ||
            r.maskInteraction != SpriteMaskInteraction::None || !r.IsActiveAndEnabled())
            continue;
        const auto corners = SpriteQuadCorners(worldToPixels_ * r.transform().localToWorldMatrix(), r.sprite.get());
        // Only an upright rectangle is judged: its corners' box is what it paints.
        const bool upright = (corners[0].x == corners[3].x && corners[1].x == corners[2].x &&
                              corners[0].y == corners[1].y && corners[2].y == corners[3].y);
        if (!upright) continue;
        const glm::vec2 lo = glm::min(corners[0], corners[2]), hi = glm::max(corners[0], corners[2]);
        if (lo.x > 0.0f || hi.x < width_ || hi.y <= 0.0f || lo.y >= height_) continue;
        // Only a picture that will really draw may hide what is under it.
        if (!r.sprite->Region(renderer_, atlas_.get()).texture) continue;
        if (lo.y <= 0.0f && hi.y >= height_) {
            first = i;
            return true;
        }
        bands.emplace_back(lo.y, hi.y);
    }
    // Bands that together paint every row, as the sky and the sea do, leave nothing to clear.
    std::sort(bands.begin(), bands.end());
    constexpr float kSeam = 1e-3f;
    float painted = 0.0f;
    for (const auto& [top, bottom] : bands) {
        if (top > painted + kSeam) break;
        painted = std::max(painted, bottom);
    }
    first = 0;
    return painted >= height_;
}

std::vector<SDL_Rect> RenderSystem::WorldBands() const {
    // The layers' largest opaque rect; a small one saves too little to pay for the extra passes.
    SDL_Rect hidden{0, 0, 0, 0};
    for (std::size_t i = firstShownLayer_; i < layers_.size(); ++i) {
        SDL_Rect rect;
        if (layers_[i]->HidesWorldIn(rect) && rect.w * rect.h > hidden.w * hidden.h) hidden = rect;
    }
    const int w = static_cast<int>(width_), h = static_cast<int>(height_);
    if (static_cast<double>(hidden.w) * hidden.h < 0.1 * w * h) return {};
    // Masked sprites are drawn through their own targets, which the bands would not cut.
    for (const DrawItem& item : drawList_)
        if (item.renderer->maskInteraction != SpriteMaskInteraction::None && item.renderer->IsActiveAndEnabled())
            return {};
    const int x0 = std::max(hidden.x, 0), y0 = std::max(hidden.y, 0);
    const int x1 = std::min(hidden.x + hidden.w, w), y1 = std::min(hidden.y + hidden.h, h);
    std::vector<SDL_Rect> bands;
    // Above, below, left and right of it.
    for (const SDL_Rect& band : {SDL_Rect{0, 0, w, y0}, SDL_Rect{0, y1, w, h - y1}, SDL_Rect{0, y0, x0, y1 - y0},
                                 SDL_Rect{x1, y0, w - x1, y1 - y0}})
        if (band.w > 0 && band.h > 0) bands.push_back(band);
    return bands;
}

void RenderSystem::DrawWorld(SDL_Texture* target, std::size_t first, const std::vector<SDL_Rect>& bands) {
    masks_->BeginFrame(target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    bool inMaskedRun = false;
    bool maskedRunOpen = false;
    for (std::size_t i = first; i < drawList_.size(); ++i) {
        const SpriteRenderer& r = *drawList_[i].renderer;
        if (!r.sprite || !r.IsActiveAndEnabled()) continue;
        bool masked = r.maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
        if (masked != inMaskedRun) {
            batch_.Flush(renderer_);
            if (masked) {
                maskedRunOpen = masks_->BeginMasked([this] { DrawMasks(); });
                if (maskedRunOpen) ++statistics_.maskedRuns;
            } else if (maskedRunOpen) {
                masks_->EndMasked();
                maskedRunOpen = false;
            }
            inMaskedRun = masked;
        }
        // Without a working mask, masked sprites stay hidden rather than show everywhere.
        if (masked && !maskedRunOpen) continue;
        DrawSprite(r);
    }
    if (bands.empty()) batch_.Flush(renderer_);
    else batch_.FlushInside(renderer_, bands);
    if (maskedRunOpen) masks_->EndMasked();
}

void RenderSystem::DrawMasks() {
    for (auto& entry : ComponentRegistry<SpriteMask>::Live()) {
        SpriteMask& mask = *entry.component;
        if (!mask.sprite || !mask.IsActiveAndEnabled()) continue;
        auto corners = SpriteQuadCorners(worldToPixels_ * mask.transform().localToWorldMatrix(), mask.sprite.get());
        if (OffScreen(corners, width_, height_)) continue;
        const TextureRegion& region = mask.sprite->Region(renderer_, atlas_.get());
        if (!region.texture) continue;
        SDL_Vertex quad[4];
        FillQuad(quad, corners, region, false, false, {255, 255, 255, 255});
        batch_.Add(region.texture, quad);
    }
    batch_.Flush(renderer_);
}

void RenderSystem::DrawSprite(const SpriteRenderer& r) {
    auto corners = SpriteQuadCorners(worldToPixels_ * r.transform().localToWorldMatrix(), r.sprite.get());
    if (OffScreen(corners, width_, height_)) return;
    const TextureRegion& region = r.sprite->Region(renderer_, atlas_.get());
    if (!region.texture) return;
    SDL_Vertex quad[4];
    const SDL_Color tint = r.color.ToSDL();
    FillQuad(quad, corners, region, r.flipX, r.flipY, tint);
    batch_.Add(region.texture, quad, tint.a == 255 && r.sprite->opaque());
    ++statistics_.spritesDrawn;
}

void RenderSystem::AddSpriteQuad(Sprite& sprite, const std::array<glm::vec2, 4>& corners, const Color& color,
                                 bool flipX, bool flipY) {
    if (!renderer_) return;
    const TextureRegion& region = sprite.Region(renderer_, atlas_.get());
    if (!region.texture) return;
    SDL_Vertex quad[4];
    FillQuad(quad, corners, region, flipX, flipY, color.ToSDL());
    batch_.Add(region.texture, quad);
}
