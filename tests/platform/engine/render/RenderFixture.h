/*
 * Runs the engine with a window for each test and reads colours back out of its frames. SetUp
 * empties the resources, then starts the application, its render system and a camera, in that
 * order, since each step needs the one before. A test places sprites with AddSprite, captures a
 * frame and passes world points to At, whose results EXPECT_RGB_NEAR compares.
 */
#pragma once
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "TestImages.h"

#include <gtest/gtest.h>
#include <memory>

// A small offscreen window (180 x 320 logical pixels, 32 per world unit with the default camera
// size of 5) and a main camera at (0, 0, -10), with test images as the resources.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;
    static constexpr float kPixelsPerUnit = 32.0f;

    void SetUp() override {
        Resources::Clear();
        Application::Config config;
        config.window = true;
        config.logicalWidth = kWidth;
        config.logicalHeight = kHeight;
        config.windowWidth = kWidth;
        config.windowHeight = kHeight;
        app = std::make_unique<Application>(config);
        render = &app->AddSystem<RenderSystem>();
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
    }
    void TearDown() override {
        // render and camera own nothing, so they must not be used once the application is gone.
        app.reset();
        Resources::Clear();
    }

    SpriteRenderer& AddSprite(const std::string& name, const std::string& image, glm::vec3 position) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(position);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = Resources::LoadSprite(image);
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(r.sprite) << image;
        return r;
    }

    // The pixel at a world point in the captured frame.
    static SDL_Color At(const SDL_Surface& frame, glm::vec2 world) {
        glm::vec3 s = Camera::main()->WorldToScreenPoint({world, 0});
        // Screen y counts up from the bottom, surface rows down from the top: with 320 rows, y 0
        // is row 319.
        int x = static_cast<int>(s.x), y = frame.h - 1 - static_cast<int>(s.y);
        // Reads four bytes a pixel in the order R, G, B, A. Nothing clamps x and y, so the point
        // must lie inside the view.
        auto* p = static_cast<const Uint8*>(frame.pixels) + y * frame.pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    TestImages images;
    LogCapture log;
    std::unique_ptr<Application> app;
    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
};

// Channels within a small tolerance (filtering and blending round).
#define EXPECT_RGB_NEAR(actual, R, G, B)            \
    do {                                            \
        SDL_Color c_ = (actual);                    \
        EXPECT_NEAR(c_.r, (R), 3) << "red";         \
        EXPECT_NEAR(c_.g, (G), 3) << "green";       \
        EXPECT_NEAR(c_.b, (B), 3) << "blue";        \
    } while (0)
