#include "engine/app/Application.h"
#include "engine/resources/Resources.h"
#include "engine/render/Sprite.h"
#include "TestImages.h"
#include "engine/testing/LogCapture.h"

#include <filesystem>

#include <SDL_render.h>
#include <gtest/gtest.h>

namespace {
std::unique_ptr<Application> Windowed() {
    Application::Config config;
    config.window = true;
    config.logicalWidth = config.windowWidth = 90;
    config.logicalHeight = config.windowHeight = 160;
    return std::make_unique<Application>(config);
}
}  // namespace

// A sprite outlives the renderer it was drawn with (the resource cache keeps it across tests and
// restarts): its old texture died with that renderer, so the next one must get a fresh texture.
TEST(SpriteTextureTest, ANewRendererGetsAFreshTexture) {
    TestImages images;
    Resources::Clear();
    images.Solid("Images/red", 8, 4, Color{1, 0, 0, 1});
    auto sprite = Resources::LoadSprite("Images/red");
    ASSERT_TRUE(sprite);
    for (int run = 0; run < 3; ++run) {
        auto app = Windowed();
        SDL_Texture* texture = sprite->Texture(app->Renderer());
        ASSERT_TRUE(texture);
        EXPECT_EQ(sprite->Texture(app->Renderer()), texture);  // made once per renderer
        int w = 0, h = 0;
        EXPECT_EQ(SDL_QueryTexture(texture, nullptr, nullptr, &w, &h), 0) << SDL_GetError();
        EXPECT_EQ(w, 8);
        EXPECT_EQ(h, 4);
    }
    Resources::Clear();
}

namespace {
Uint32 FirstTexel(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect to{0, 0, 4, 4};
    SDL_RenderCopy(renderer, texture, nullptr, &to);
    Uint32 pixel = 0;
    SDL_Rect at{1, 1, 1, 1};
    SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    return pixel;
}
}  // namespace

// Loading reads the header only; the file is decoded when the sprite is first drawn, and its
// pixels are dropped once on the GPU (they are read from the file again if ever needed).
TEST(SpriteTextureTest, AFileIsDecodedWhenFirstDrawnAndNotKeptAfterUpload) {
    TestImages images;
    Resources::Clear();
    images.Solid("Images/late", 8, 4, Color{1, 0, 0, 1});
    auto sprite = Resources::LoadSprite("Images/late");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->textureWidth(), 8);
    images.Solid("Images/late", 8, 4, Color{0, 1, 0, 1});  // changed before the first draw

    auto app = Windowed();
    SDL_Texture* texture = sprite->Texture(app->Renderer());
    ASSERT_TRUE(texture);
    const Uint8* green = nullptr;
    Uint32 drawn = FirstTexel(app->Renderer(), texture);
    green = reinterpret_cast<const Uint8*>(&drawn);
    EXPECT_EQ(green[0], 0);
    EXPECT_EQ(green[1], 255);

    images.Solid("Images/late", 8, 4, Color{0, 0, 1, 1});
    const SDL_Surface* again = sprite->Pixels();
    ASSERT_TRUE(again);
    EXPECT_EQ(static_cast<const Uint8*>(again->pixels)[2], 255);  // read anew: nothing was kept
    Resources::Clear();
}

TEST(SpriteTextureTest, AFileThatNoLongerDecodesDrawsNothingAndSaysSoOnce) {
    TestImages images;
    LogCapture log;
    Resources::Clear();
    images.Solid("Images/cut", 64, 64, Color{1, 0, 0, 1});
    auto sprite = Resources::LoadSprite("Images/cut");
    ASSERT_TRUE(sprite);
    const auto file = images.folder() / "Images/cut.png";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);

    auto app = Windowed();
    EXPECT_EQ(sprite->Texture(app->Renderer()), nullptr);
    EXPECT_EQ(sprite->Texture(app->Renderer()), nullptr);
    EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 1u);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "Images/cut is not drawn"));
    EXPECT_EQ(sprite->textureWidth(), 64);  // its size, from the header, still holds
    Resources::Clear();
}
