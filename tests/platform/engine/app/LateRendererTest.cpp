#include "../render/TestImages.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "support/ScopedEnvironmentVariable.h"

#include <SDL_events.h>
#include <SDL_video.h>
#include <gtest/gtest.h>

namespace {
// Notes what each hook saw, added after the render system so its hooks run after that one's.
class HookWitness : public EngineSystem {
public:
    explicit HookWitness(Application& app, const Sprite& sprite) : app_(app), sprite_(sprite) {}
    void BeforeRendererOpens() override {
        ++before;
        rendererBefore = app_.Renderer() != nullptr;
        decodingBefore = !sprite_.WantsDecodeForRegion(nullptr);
        scaleBefore = Screen::outputScale();
    }
    void OnRendererOpened(const SystemContext& context) override {
        ++opened;
        contextHasRenderer = context.renderer != nullptr && context.renderer == app_.Renderer();
    }
    int before = 0, opened = 0;
    bool rendererBefore = true, decodingBefore = false, contextHasRenderer = false;
    float scaleBefore = 0.0f;

private:
    Application& app_;
    const Sprite& sprite_;
};
}  // namespace

// The game opens its renderer in the first frame, once that frame's logic has run: the pictures
// it shows decode while the renderer is being made, and everything draws as with an early one.
TEST(LateRendererTest, OpensInTheFirstFrameAfterItsPicturesStartedDecoding) {
    TestImages images;
    Resources::Clear();
    images.Solid("Images/shown", 32, 32, Color{1, 0, 0, 1});
    Application::Config config;
    config.window = true;
    config.openRendererLate = true;
    config.logicalWidth = 720;
    config.logicalHeight = 1280;
    config.windowWidth = 360;
    config.windowHeight = 640;
    {
        Application app(config);
        EXPECT_EQ(app.Renderer(), nullptr);
        // Else the GL renderer, opening late, would make the window again: on X11 a new window.
        EXPECT_NE(SDL_GetWindowFlags(app.Window()) & SDL_WINDOW_OPENGL, 0u);
        auto& render = app.AddSystem<RenderSystem>();
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        auto& shown = GameObject::Create("shown").AddComponent<SpriteRenderer>();
        shown.sprite = Resources::LoadSprite("Images/shown");
        ASSERT_TRUE(shown.sprite);
        auto& witness = app.AddSystem<HookWitness>(app, *shown.sprite);
        app.AddSystem<InputSystem>();
        // Before a renderer the mouse is in window pixels, not the game's: such a press is dropped.
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.state = SDL_PRESSED;
        press.button.x = 300;
        press.button.y = 600;
        SDL_PushEvent(&press);

        app.RunFrames(1, 1.0f / 60.0f);
        EXPECT_FALSE(Input::GetMouseButton(0)) << "a press read in the wrong units";
        EXPECT_EQ(witness.before, 1);
        EXPECT_EQ(witness.opened, 1);
        EXPECT_FALSE(witness.rendererBefore);
        EXPECT_TRUE(witness.decodingBefore) << "the frame's picture was not decoding while the renderer opened";
        EXPECT_TRUE(witness.contextHasRenderer);
        // The scale the UI lays out by is the window's before the renderer says it.
        EXPECT_FLOAT_EQ(witness.scaleBefore, 0.5f);
        EXPECT_FLOAT_EQ(Screen::outputScale(), 0.5f);
        EXPECT_EQ(render.statistics().spritesDrawn, 1);
        EXPECT_GT(app.FrameCapHz(), 0);

        app.RunFrames(2, 1.0f / 60.0f);
        EXPECT_EQ(witness.before, 1) << "opened once only";
        EXPECT_EQ(witness.opened, 1);
    }
    Resources::Clear();
}

// Without a GL library the window is made without OpenGL, and the software renderer draws.
TEST(LateRendererTest, WithoutOpenGlTheWindowOpensForTheSoftwareRenderer) {
    const ScopedEnvironmentVariable noEgl("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so");
    Application::Config config;
    config.window = true;
    config.openRendererLate = true;
    config.windowWidth = 360;
    config.windowHeight = 640;
    Application app(config);
    ASSERT_NE(app.Window(), nullptr);
    EXPECT_EQ(SDL_GetWindowFlags(app.Window()) & SDL_WINDOW_OPENGL, 0u);
    app.RunFrames(1, 1.0f / 60.0f);
    ASSERT_NE(app.Renderer(), nullptr);
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(app.Renderer(), &info), 0);
    EXPECT_STREQ(info.name, "software");
}
