// A whole engine frame of N sprites (some mirrored, some tinted) drawn through scene objects with
// SpriteRenderer, against the same sprites drawn by a plain SDL loop in the same run, offscreen.
// The plain loop is what a careful SDL programmer would write, so the comparison is fair: the
// four images packed into one texture by the same atlas code, and every quad of the frame in one
// vertex and index buffer, rebuilt each frame and sent in one SDL_RenderGeometry call, after the
// window's events are taken. Both
// loops read back one pixel after presenting, so each timed frame includes the GL work. The
// "ratio" counter is plain-loop time over engine time: at or above 1.0 the engine keeps pace.
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WaitForGpu.h"

#include <SDL.h>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {
constexpr int kTextures = 4;
constexpr float kPixelsPerUnit = 100.0f;

// What the plain loop knows about each sprite: where, which way, what tint.
struct PlainSprite {
    const TextureRegion* region;
    float x, y;          // centre in logical pixels, y down
    float halfW, halfH;  // in pixels
    bool mirrored;
    SDL_Color tint;
};

std::shared_ptr<Sprite> MakeFishSprite(int variant) {
    const int w = 64, h = 32;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x - 32) / 30.0f, v = (y - 16) / 14.0f;
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            bool body = u * u + v * v < 1;
            p[0] = static_cast<Uint8>(80 + variant * 40);
            p[1] = static_cast<Uint8>(200 - variant * 30);
            p[2] = static_cast<Uint8>(x * 4);
            p[3] = body ? 255 : 0;
        }
    return Sprite::FromSurface(std::move(s), kPixelsPerUnit);
}

// An offscreen window, a camera and N fish objects; the same fish as plain records.
class Scene {
public:
    explicit Scene(int n) {
        Application::Config config;
        config.window = true;
        config.windowWidth = config.logicalWidth;
        config.windowHeight = config.logicalHeight;
        app = std::make_unique<Application>(config);
        render = &app->AddSystem<RenderSystem>();
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        Camera& camera = cam.AddComponent<Camera>();
        SDL_Renderer* r = app->Renderer();
        atlas = std::make_unique<SpriteAtlas>(r);
        for (int i = 0; i < kTextures; ++i) {
            sprites.push_back(MakeFishSprite(i));
            atlas->Place(*sprites.back()->Pixels(), regions[static_cast<std::size_t>(i)]);
        }

        std::mt19937 random(7);
        std::uniform_real_distribution<float> ux(-2.5f, 2.5f), uy(-4.7f, 4.7f);
        glm::mat4 toPixels = camera.WorldToDrawMatrix();
        for (int i = 0; i < n; ++i) {
            GameObject& o = GameObject::Create("fish");
            glm::vec3 p(ux(random), uy(random), 0);
            o.transform().SetPosition(p);
            bool mirrored = i % 3 == 0;
            if (mirrored) o.transform().SetEulerAngles({0, 180, 0});
            auto& renderer = o.AddComponent<SpriteRenderer>();
            renderer.sprite = sprites[static_cast<std::size_t>(i % kTextures)];
            Color tint = i % 4 == 0 ? Color{1, 0.4f, 0.4f, 0.8f} : Color::white;
            renderer.color = tint;

            glm::vec4 screen = toPixels * glm::vec4(p, 1);
            float scale = toPixels[0][0] / kPixelsPerUnit;
            plain.push_back({&regions[static_cast<std::size_t>(i % kTextures)], screen.x, screen.y, 32 * scale, 16 * scale, mirrored,
                             tint.ToSDL()});
        }
        vertices.reserve(plain.size() * 4);
        indices.reserve(plain.size() * 6);
    }

    // Each returns the seconds of its work before the frame is sent (presented).
    double EngineFrame() {
        const double presentedBefore = render->timings().presenting;
        const auto start = std::chrono::steady_clock::now();
        app->Frame(1.0f / 60.0f);
        const auto framed = std::chrono::steady_clock::now();
        WaitForGpu(app->Renderer());
        return std::chrono::duration<double>(framed - start).count() - (render->timings().presenting - presentedBefore);
    }

    double PlainFrame() {
        const auto start = std::chrono::steady_clock::now();
        SDL_Renderer* r = app->Renderer();
        // Every game loop takes the window's events each frame, as the floor does.
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        vertices.clear();
        indices.clear();
        for (const PlainSprite& s : plain) {
            const TextureRegion& g = *s.region;
            float u0 = s.mirrored ? g.u1 : g.u0, u1 = s.mirrored ? g.u0 : g.u1;
            int base = static_cast<int>(vertices.size());
            vertices.push_back({{s.x - s.halfW, s.y - s.halfH}, s.tint, {u0, g.v0}});
            vertices.push_back({{s.x + s.halfW, s.y - s.halfH}, s.tint, {u1, g.v0}});
            vertices.push_back({{s.x + s.halfW, s.y + s.halfH}, s.tint, {u1, g.v1}});
            vertices.push_back({{s.x - s.halfW, s.y + s.halfH}, s.tint, {u0, g.v1}});
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        }
        SDL_RenderGeometry(r, regions[0].texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        const auto sent = std::chrono::steady_clock::now();
        SDL_RenderPresent(r);
        WaitForGpu(r);
        return std::chrono::duration<double>(sent - start).count();
    }

    std::unique_ptr<Application> app;
    RenderSystem* render = nullptr;
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::unique_ptr<SpriteAtlas> atlas;
    std::array<TextureRegion, kTextures> regions;
    std::vector<PlainSprite> plain;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_EngineSprites(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.EngineFrame();
    state.counters["draw_calls"] = scene.render->statistics().drawCalls;
    state.counters["sprites_per_s"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PlainSdlSprites(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.PlainFrame();
    state.counters["sprites_per_s"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

// Both loops over the same sprites, frame by frame in turn, so machine load falls on both alike.
void BM_EngineVsPlain(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    double engine = 0, plain = 0, engineSend = 0, plainSend = 0;
    const double drawingBefore = scene.render->timings().drawing;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        engineSend += scene.EngineFrame();
        auto t1 = std::chrono::steady_clock::now();
        plainSend += scene.PlainFrame();
        auto t2 = std::chrono::steady_clock::now();
        engine += Seconds(t1 - t0);
        plain += Seconds(t2 - t1);
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engine / frames * 1e3;
    state.counters["plain_ms"] = plain / frames * 1e3;
    state.counters["ratio"] = engine > 0 ? plain / engine : 0;
    // The engine's own work, before the frame is sent, against the plain loop's: times, not
    // speeds, so 1.3 means the engine takes 30% longer.
    state.counters["engine_send_ms"] = engineSend / frames * 1e3;
    state.counters["plain_send_ms"] = plainSend / frames * 1e3;
    state.counters["send_ratio"] = plainSend > 0 ? engineSend / plainSend : 0;
    // Of the engine's: making the draw calls (the rest is the frame's logic and visibility).
    state.counters["engine_draw_ms"] = (scene.render->timings().drawing - drawingBefore) / frames * 1e3;
}
}  // namespace

BENCHMARK(BM_EngineSprites)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSdlSprites)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineVsPlain)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Offscreen unless told otherwise, so it runs without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
