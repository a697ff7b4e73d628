#include "engine/app/Application.h"

#include "engine/app/PacingCheck.h"
#include "engine/app/SdlFrameClock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/base/Time.h"

#include <SDL.h>
#include <optional>
#include <stdexcept>
#include <string>

Application* Application::current_ = nullptr;

Application::Application(const Config& config)
    : config_(config), clock_(config.clock ? config.clock : std::make_shared<SdlFrameClock>()) {
    if (current_) throw std::logic_error("only one Application may exist at a time");
    current_ = this;
    Time::Reset();
    Random::InitState(config.seed);
    world_ = std::make_unique<World>();
    if (config.window) {
        OpenWindow();
        if (!config.openRendererLate) OpenRenderer();
    }
    Screen::Set(config.logicalWidth, config.logicalHeight, renderer_, window_);
}

Application::~Application() {
    systems_.clear();
    world_.reset();
    Screen::Reset();
    if (renderer_) {
        // Every texture dies with the renderer; sprites that outlive it must not reuse theirs.
        Sprite::ForgetTextures();
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    current_ = nullptr;
}

Application& Application::Current() {
    if (!current_) throw std::logic_error("no Application is running");
    return *current_;
}

bool Application::Exists() { return current_ != nullptr; }

void Application::OpenWindow() {
    // Touch and mouse stay apart: the game reads each on its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
    sdlVideo_ = true;

    int width = config_.windowWidth, height = config_.windowHeight;
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((width <= 0 || height <= 0) && driver && IsHeadlessDriver(driver)) {
        // No display to fit: the logical size, drawn pixel for pixel, as many pixels as a phone's.
        width = config_.logicalWidth;
        height = config_.logicalHeight;
    } else if (width <= 0 || height <= 0) {
        // Portrait, about four fifths of the display's height.
        SDL_Rect usable{0, 0, 0, 0};
        int wanted = 900;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200) wanted = usable.h * 4 / 5;
        height = wanted;
        width = wanted * config_.logicalWidth / config_.logicalHeight;
    }
    // Made for OpenGL from the start: the GL renderer, opened on a window without it, makes the
    // window again, and on X11 the player would see one window close and another open. Without
    // OpenGL the plain window serves the software renderer.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (!window_)
        window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags);
    if (!window_) throw std::runtime_error(std::string("window could not open: ") + SDL_GetError());
    // SDL falls back to a driver of its own choosing when none is named; only this says which.
    if (const char* driver = SDL_GetCurrentVideoDriver()) videoDriver_ = driver;
}

void Application::OpenRenderer() {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (config_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    for (const char* driver : {"opengl", "opengles2"}) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
        if (renderer_) break;
    }
    if (!renderer_) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
        if (renderer_) Log::Warning(std::string("No accelerated renderer; drawing in software"));
    }
    if (!renderer_) throw std::runtime_error(std::string("renderer could not start: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(renderer_, config_.logicalWidth, config_.logicalHeight);
    SDL_RendererInfo info;
    const bool hasInfo = SDL_GetRendererInfo(renderer_, &info) == 0;
    if (hasInfo) Log::Info(std::string("Renderer: ") + info.name);

    // A headless driver may claim vsync but never waits for a display.
    displayPaces_ = config_.vsync && hasInfo && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                    !IsHeadlessDriver(videoDriver_);
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        refreshRate_ = mode.refresh_rate;
}

void Application::OpenRendererLate() {
    for (auto& s : systems_) s->BeforeRendererOpens();
    OpenRenderer();
    Screen::Set(config_.logicalWidth, config_.logicalHeight, renderer_, window_);
    const SystemContext context = Context();
    for (auto& s : systems_) s->OnRendererOpened(context);
}

bool Application::IsHeadlessDriver(const std::string& driver) {
    return SDL_strcasecmp(driver.c_str(), "offscreen") == 0 || SDL_strcasecmp(driver.c_str(), "dummy") == 0;
}

void Application::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quitRequested_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (!paused_) world_->BroadcastPause(paused_ = true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (paused_) world_->BroadcastPause(paused_ = false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !paused_) world_->BroadcastPause(paused_ = true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && paused_) world_->BroadcastPause(paused_ = false);
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
            break;
        default: break;
    }
    for (auto& s : systems_) s->OnEvent(event);
}

void Application::PumpEvents() {
    if (!sdlVideo_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Only a renderer maps the mouse to the logical screen; before it opens (the first frame
        // of a late one) a position would be read in window pixels.
        if (!renderer_ && (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                           event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL))
            continue;
        HandleEvent(event);
    }
}

void Application::Frame(float dt) {
    Time::deltaTime = dt;
    // 1. input
    PumpEvents();
    for (auto& s : systems_) s->PollInput();
    // 2. first frames
    world_->RunStarts();
    // 3. physics and trigger contacts
    for (auto& s : systems_) s->Physics(dt);
    // 4. updates
    world_->RunUpdates();
    // 5. routines and timed calls
    world_->scheduler().RunDue();
    // 6. visibility
    for (auto& s : systems_) s->Visibility();
    // 7. deferred destroys and scene loads
    if (world_->ProcessDestroysAndLoads()) {
        for (auto& s : systems_) s->OnSceneLoaded();
        // The new scene's first frame is drawn now: it is drawn whole, as its first frames made it.
        world_->RunStarts();
    }
    // 8. rendering
    if (window_ && !renderer_) OpenRendererLate();
    bool drawn = false;
    for (auto& s : systems_) {
        s->Render();
        drawn = true;
    }
    if (!drawn && renderer_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }
    // 9. time
    Time::Advance(dt);
}

void Application::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Frame(dt);
}

void Application::Run(int maxFrames) {
    FrameClock& clock = *clock_;
    Uint64 last = clock.Now();
    const Uint64 ticks = clock.TicksPerSecond();
    const double frequency = static_cast<double>(ticks);
    // Deadlines add up, so the waits' millisecond rounding evens out over the frames.
    Uint64 deadline = last;
    float dt = 1.0f / 60.0f;
    std::optional<PacingCheck> pacing;
    for (int frame = 0; !quitRequested_ && (maxFrames < 0 || frame < maxFrames); ++frame) {
        Frame(dt);
        // Asked after the frame: a renderer opened late is open by then, and says whether it is paced.
        const int cap = FrameCapHz();
        const Uint64 period = cap > 0 ? ticks / static_cast<Uint64>(cap) : 0;
        if (period > 0 && frame + 1 != maxFrames) {
            deadline += period;
            const Uint64 before = clock.Now();
            if (before < deadline) clock.Wait(static_cast<Uint32>((deadline - before) * 1000 / ticks));
            // Behind by more than a frame: start afresh rather than rush to catch up.
            else if (before - deadline > period) deadline = before;
        }
        Uint64 now = clock.Now();
        // Long stalls (a dragged window, a debugger) must not make the game jump.
        dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        if (dt > 0.1f) dt = 0.1f;
        if (dt <= 0.0f) dt = 1.0f / 60.0f;
        last = now;
        // A display that says it paces frames and does not would have every frame drawn at once.
        if (displayPaces_) {
            if (!pacing) pacing.emplace(refreshRate_);
            if (pacing->Frame(dt)) {
                displayPaces_ = false;
                deadline = now;
                Log::Info("The display does not pace frames; they are capped at " + std::to_string(refreshRate_) +
                          " a second");
            }
        }
    }
}
