/*
 * Redraws the current frame into an off-screen texture of the logical size, reads it back into a
 * surface and, for Save, writes that as a PNG. Failures are logged where they happen, and callers
 * see only null or false.
 */
#include "engine/render/Screenshot.h"

#include "engine/base/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/PngFile.h"

#include <SDL_render.h>

SurfacePtr Screenshot::Capture() {
    RenderSystem* system = RenderSystem::TryInstance();
    SDL_Renderer* renderer = system ? system->renderer() : nullptr;
    if (!renderer) {
        Log::Error("Screenshot: there is no renderer to read from");
        return nullptr;
    }
    const int w = Screen::width(), h = Screen::height();
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        Log::Error(std::string("Screenshot: no render target: ") + SDL_GetError());
        return nullptr;
    }
    system->DrawFrame(target);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    // SDL reads from the current render target, so this must come before the target is reset. A
    // surface that could not be made skips the read and counts as a failure too.
    bool read = surface && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                                surface->pitch) == 0;
    // Copied now, since the SDL calls below may replace the error text.
    std::string error = read ? "" : SDL_GetError();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    if (!read) {
        Log::Error("Screenshot: the frame could not be read: " + error);
        return nullptr;
    }
    return surface;
}

bool Screenshot::Save(const std::string& path) {
    SurfacePtr frame = Capture();
    if (!frame) return false;
    if (std::string error; !PngFile::Write(*frame, path, error)) {
        Log::Error("Screenshot: could not write " + path + ": " + error);
        return false;
    }
    return true;
}
