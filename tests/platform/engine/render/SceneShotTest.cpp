#include "RenderFixture.h"
#include "engine/render/SpriteMask.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {
// A fish facing +x: body ellipse, tail on the left, an eye near the right end.
Color FishPixel(int x, int y) {
    float u = (x - 100) / 70.0f, v = (y - 50) / 35.0f;
    float ex = (x - 140) / 6.0f, ey = (y - 42) / 6.0f;
    if (ex * ex + ey * ey < 1) return {0.05f, 0.05f, 0.1f, 1};
    if (u * u + v * v < 1) return {1.0f, 0.85f, 0.3f, 1};
    // Tail: a triangle from x 0 to 40 widening to the left.
    if (x < 40 && std::abs(y - 50) < (40 - x) * 0.9f) return {1.0f, 0.6f, 0.2f, 1};
    return {0, 0, 0, 0};
}
}  // namespace

// A scene with tinted, mirrored and masked sprites, checked by pixels; the picture is kept when
// FISHING_SHOT_DIR names a folder, for people to look at.
class SceneShotTest : public RenderFixture {};

TEST_F(SceneShotTest, TintedMirroredAndMaskedSprites) {
    images.Write("Images/fish", 200, 100, FishPixel);
    images.Write("Images/sea", 180, 320, [](int, int y) { return Color{0.1f, 0.4f + 0.4f * (1 - y / 320.0f), 0.9f, 1}; });
    images.Solid("Images/dark", 180, 320, Color{0.02f, 0.05f, 0.15f, 1});
    images.Write("Images/vision", 200, 200, [](int x, int y) {
        float d = std::hypot(x - 100.0f, y - 100.0f) / 100.0f;
        return Color{1, 1, 1, std::clamp((1 - d) * 4, 0.0f, 1.0f)};
    });

    // The sea is a 1.8 x 3.2 unit image: stretch it over the view.
    auto& sea = AddSprite("sea", "Images/sea", {0, 0, 0});
    sea.transform().SetLocalScale({3.2f, 3.2f, 1});
    sea.sortingOrder = -10;

    AddSprite("plain", "Images/fish", {-1.2f, 3.5f, 0});
    auto& mirrored = AddSprite("mirrored", "Images/fish", {1.2f, 3.5f, 0});
    mirrored.transform().SetEulerAngles({0, 180, 0});
    auto& red = AddSprite("red", "Images/fish", {-1.2f, 2.0f, 0});
    red.color = Color{1, 0.2f, 0.2f, 1};
    auto& ghost = AddSprite("ghost", "Images/fish", {1.2f, 2.0f, 0});
    ghost.color = Color{1, 1, 1, 0.4f};
    ghost.flipY = true;

    // Reduced vision below: a dark copy everywhere, the sea and fish only inside the circle.
    GameObject& lower = GameObject::Create("lower");
    lower.transform().SetPosition({0, -2.5f, 0});
    auto& dark = AddSprite("dark", "Images/dark", {0, -2.5f, 0});
    dark.transform().SetLocalScale({3.2f, 1.5f, 1});
    dark.sortingOrder = -5;
    auto& maskedSea = AddSprite("maskedSea", "Images/sea", {0, -2.5f, 0});
    maskedSea.transform().SetLocalScale({3.2f, 1.5f, 1});
    maskedSea.sortingOrder = -4;
    maskedSea.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    for (float x : {-1.0f, 0.3f, 1.6f}) {
        auto& f = AddSprite("maskedFish", "Images/fish", {x, -2.5f + x * 0.3f, 0});
        f.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        if (x > 0) f.transform().SetEulerAngles({0, 180, 0});
    }
    GameObject& visionMask = GameObject::Create("vision");
    visionMask.AddComponent<SpriteMask>().sprite = Resources::LoadSprite("Images/vision");
    visionMask.transform().SetPosition({0, -2.5f, 0});
    visionMask.transform().SetLocalScale({1.2f, 1.2f, 1});

    app->Frame(0.1f);
    auto frame = Screenshot::Capture();
    ASSERT_TRUE(frame);

    // Plain fish: tail (orange) on the left; mirrored: tail on the right.
    EXPECT_RGB_NEAR(At(*frame, {-1.2f - 0.85f, 3.5f}), 255, 153, 51);
    EXPECT_RGB_NEAR(At(*frame, {1.2f + 0.85f, 3.5f}), 255, 153, 51);
    // Tinted body: red channel kept, green cut to a fifth.
    EXPECT_RGB_NEAR(At(*frame, {-1.2f - 0.2f, 2.0f}), 255, 43, 15);
    // Inside the mask the sea shows; outside it the dark copy.
    SDL_Color inside = At(*frame, {-0.3f, -2.2f}), outside = At(*frame, {-2.2f, -3.5f});
    EXPECT_GT(inside.b, 200);
    EXPECT_RGB_NEAR(outside, 5, 13, 38);
    // The masked fish at the right edge lies outside the circle: hidden.
    EXPECT_RGB_NEAR(At(*frame, {1.6f, -2.02f}), 5, 13, 38);

    if (const char* dir = std::getenv("FISHING_SHOT_DIR")) {
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(PngFile::Write(*frame, (std::filesystem::path(dir) / "render_scene.png").c_str(), error)) << error;
    }
}
