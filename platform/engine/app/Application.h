#pragma once
#include "engine/app/FrameClock.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/SystemContext.h"
#include "engine/scene/World.h"
#include "engine/render/Screen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

// Owns the world and the window, and runs the frame in its fixed order.
class Application {
public:
    struct Config {
        // No window: only the logic runs (most tests).
        bool window = false;
        std::string title = "Fishing";
        int logicalWidth = Screen::kDefaultWidth;
        int logicalHeight = Screen::kDefaultHeight;
        // Window size in screen pixels; 0 picks a portrait size that fits the display.
        int windowWidth = 0;
        int windowHeight = 0;
        bool vsync = false;
        // The renderer opens in the first frame's rendering step, after its logic, instead of with
        // the window: creating it takes the most of a start-up, and the pictures that frame shows
        // decode meanwhile. Systems meet it in OnRendererOpened.
        bool openRendererLate = false;
        std::uint32_t seed = 12345;
        // What Run paces the frames by; none means the real clock.
        std::shared_ptr<FrameClock> clock;
    };

    explicit Application(const Config& config);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool Exists();

    // Runs n frames of dt seconds each on a fixed clock (tests, smoke runs).
    void RunFrames(int frames, float dt);
    // One frame of dt seconds.
    void Frame(float dt);
    // Runs on the real clock until the window closes or Quit is asked; maxFrames < 0 means no limit.
    // Frames are capped at FrameCapHz() unless the display paces them.
    void Run(int maxFrames = -1);
    // The most frames a second Run draws; 0 when vsync on a real display already paces them.
    int FrameCapHz() const { return displayPaces_ ? 0 : refreshRate_; }
    // The SDL video driver in use; empty without a window.
    const std::string& VideoDriver() const { return videoDriver_; }
    // A driver that shows nothing and paces nothing (offscreen, dummy).
    static bool IsHeadlessDriver(const std::string& driver);
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // A system that takes a SystemContext first is handed the renderer and the logical size.
    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        std::unique_ptr<T> system;
        if constexpr (std::is_constructible_v<T, const SystemContext&, Args&&...>)
            system = std::make_unique<T>(Context(), std::forward<Args>(args)...);
        else
            system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <typename T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* found = dynamic_cast<T*>(s.get())) return found;
        return nullptr;
    }

    World& world() { return *world_; }
    SystemContext Context() const {
        return {renderer_, config_.logicalWidth, config_.logicalHeight, displayPaces_};
    }
    const Config& config() const { return config_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    bool HasWindow() const { return window_ != nullptr; }

    // Events that did not come from SDL (tests feed these).
    void HandleEvent(const union SDL_Event& event);

private:
    void PumpEvents();
    void OpenWindow();
    void OpenRenderer();
    void OpenRendererLate();

    static Application* current_;
    Config config_;
    std::unique_ptr<World> world_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool sdlVideo_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    std::string videoDriver_;
    bool displayPaces_ = false;
    // Of the window's display; 60 when it does not say.
    int refreshRate_ = 60;
    std::shared_ptr<FrameClock> clock_;
};
