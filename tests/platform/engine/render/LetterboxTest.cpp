#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "TestImages.h"

#include "engine/render/PngFile.h"
#include <SDL_render.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

// The frame as the window gets it: the 180 x 320 view scaled by 1.25 into a 360 x 400 window,
// with bars left and right. Masks are composed through targets and must land scaled too.
TEST(LetterboxTest, TheWindowShowsTheScaledViewBetweenBars) {
    TestImages images;
    Resources::Clear();
    images.Solid("Images/blue", 400, 400, Color{0, 0, 1, 1});
    images.Solid("Images/red", 400, 400, Color{1, 0, 0, 1});
    images.Solid("Images/mask", 100, 100, Color{1, 1, 1, 1});
    {
        Application::Config config;
        config.window = true;
        config.logicalWidth = 180;
        config.logicalHeight = 320;
        config.windowWidth = 360;
        config.windowHeight = 400;
        Application app(config);
        auto& render = app.AddSystem<RenderSystem>();
        GameObject& cam = GameObject::Create("cam");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().backgroundColor = Color{0, 1, 0, 1};
        GameObject& sea = GameObject::Create("sea");
        sea.AddComponent<SpriteRenderer>().sprite = Resources::LoadSprite("Images/blue");
        GameObject& fish = GameObject::Create("fish");
        auto& fr = fish.AddComponent<SpriteRenderer>();
        fr.sprite = Resources::LoadSprite("Images/red");
        fr.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        GameObject& mask = GameObject::Create("mask");
        mask.AddComponent<SpriteMask>().sprite = Resources::LoadSprite("Images/mask");

        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(app.Renderer(), &outW, &outH);
        ASSERT_EQ(outW, 360);
        ASSERT_EQ(outH, 400);
        render.DrawFrame(nullptr);
        // Read the whole window, bars included.
        SDL_RenderSetLogicalSize(app.Renderer(), 0, 0);
        SDL_RenderSetViewport(app.Renderer(), nullptr);
        std::vector<Uint32> pixels(static_cast<std::size_t>(outW * outH));
        ASSERT_EQ(SDL_RenderReadPixels(app.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), outW * 4), 0);
        auto at = [&](int x, int y) {
            auto* p = reinterpret_cast<const Uint8*>(&pixels[static_cast<std::size_t>(y * outW + x)]);
            return SDL_Color{p[0], p[1], p[2], p[3]};
        };
        // View 225 px wide from x 67.5; one unit is 40 px; the centre is (180, 200).
        struct Case {
            int x, y;
            Uint8 r, g, b;
        };
        const Case cases[] = {
            {20, 200, 0, 0, 0},     // bar
            {340, 200, 0, 0, 0},    // bar
            {80, 10, 0, 255, 0},    // background inside the view
            {180, 200, 255, 0, 0},  // masked fish, inside the mask
            {180 + 30, 200 + 30, 0, 0, 255},  // outside the mask (half a unit is 20 px): the sea
            {180 + 70, 200, 0, 0, 255},       // the sea, 4 units wide
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
            SDL_Color got = at(c.x, c.y);
            EXPECT_EQ(got.r, c.r);
            EXPECT_EQ(got.g, c.g);
            EXPECT_EQ(got.b, c.b);
        }
        // Kept for people to look at when FISHING_SHOT_DIR names a folder.
        if (const char* dir = std::getenv("FISHING_SHOT_DIR")) {
            SurfacePtr window(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), outW, outH, 32, outW * 4,
                                                                 SDL_PIXELFORMAT_RGBA32));
            ASSERT_TRUE(window);
            std::filesystem::create_directories(dir);
            {
                std::string error;
                EXPECT_TRUE(PngFile::Write(*window, (std::filesystem::path(dir) / "letterbox_window.png"), error))
                    << error;
            }
        }
    }
    Resources::Clear();
}
