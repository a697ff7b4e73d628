/*
 * Cuts runs of masked sprites to the shape of the masks by way of two off-screen textures.
 * BeginFrame comes first; BeginMasked then fills the mask texture if this frame has not yet, and
 * points drawing at an emptied layer. The caller draws its sprites, and EndMasked multiplies the
 * layer by the mask and lays it over the frame's target.
 */
#include "engine/render/MaskCompositor.h"

#include "engine/base/Log.h"
#include "engine/render/Screen.h"

#include <SDL_render.h>
#include <string>

namespace {
// The layer keeps only as much of itself as the mask has alpha (colour and alpha alike).
SDL_BlendMode MultiplyByAlpha() {
    // The source factor is zero, so the mask's own colour never lands: a layer value of 200
    // becomes about 100 under mask alpha 128, and 0 under alpha 0.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Sprites blended onto a clear layer leave premultiplied colour, which is laid over as such.
SDL_BlendMode PremultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}
}  // namespace

MaskCompositor::~MaskCompositor() {
    if (maskTarget_) SDL_DestroyTexture(maskTarget_);
    if (layerTarget_) SDL_DestroyTexture(layerTarget_);
}

bool MaskCompositor::EnsureTargets() {
    // A failure is final for this object; otherwise each masked run would try again and log again.
    if (failed_) return false;
    int w = Screen::width(), h = Screen::height();
    if (maskTarget_ && layerTarget_ && w == width_ && h == height_) return true;
    if (maskTarget_) SDL_DestroyTexture(maskTarget_);
    if (layerTarget_) SDL_DestroyTexture(layerTarget_);
    maskTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    layerTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    width_ = w;
    height_ = h;
    // The blend modes stay with the textures, so the plain copies in EndMasked do the multiplying
    // and the laying over.
    if (!maskTarget_ || !layerTarget_ || SDL_SetTextureBlendMode(maskTarget_, MultiplyByAlpha()) != 0 ||
        SDL_SetTextureBlendMode(layerTarget_, PremultipliedOver()) != 0) {
        // Said once; masked sprites are then left out rather than drawn everywhere.
        Log::Warning(std::string("Sprite masks are not available on this renderer: ") + SDL_GetError());
        failed_ = true;
        return false;
    }
    return true;
}

bool MaskCompositor::Supported() { return EnsureTargets(); }

void MaskCompositor::BeginFrame(SDL_Texture* frameTarget) {
    frameTarget_ = frameTarget;
    masksDrawn_ = false;
    fullScreenPasses_ = 0;
}

bool MaskCompositor::BeginMasked(const std::function<void()>& drawMasks) {
    if (!EnsureTargets()) return false;
    if (!masksDrawn_) {
        SDL_SetRenderTarget(renderer_, maskTarget_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        drawMasks();
        masksDrawn_ = true;
        ++fullScreenPasses_;
    }
    // Every draw now lands in the layer until EndMasked, so a caller that batches quads must flush
    // them before BeginMasked and again before EndMasked.
    SDL_SetRenderTarget(renderer_, layerTarget_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    ++fullScreenPasses_;
    return true;
}

void MaskCompositor::EndMasked() {
    // The layer is still the target here, so the mask multiplies it; this copy must come before
    // the switch to the frame.
    SDL_RenderCopy(renderer_, maskTarget_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, frameTarget_);
    SDL_RenderCopy(renderer_, layerTarget_, nullptr, nullptr);
    fullScreenPasses_ += 2;
}
