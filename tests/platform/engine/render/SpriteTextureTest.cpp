#include "engine/app/Application.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "TestImages.h"

#include <SDL_render.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
// Test images as the resources, the cache emptied around each test, and small offscreen windows.
class SpriteTextureTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::Clear(); }
    void TearDown() override { Resources::Clear(); }

    static std::unique_ptr<Application> Windowed() {
        Application::Config config;
        config.window = true;
        config.logicalWidth = config.windowWidth = 90;
        config.logicalHeight = config.windowHeight = 160;
        return std::make_unique<Application>(config);
    }
    // Writes a plain picture and loads it.
    std::shared_ptr<Sprite> Loaded(const std::string& name, int w, int h, Color color) {
        images.Solid(name, w, h, color);
        return Resources::LoadSprite(name);
    }
    // The colour the texture shows, drawn over black and read back.
    static SDL_Color Shown(SDL_Renderer* renderer, SDL_Texture* texture) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_Rect to{0, 0, 4, 4};
        SDL_RenderCopy(renderer, texture, nullptr, &to);
        Uint8 pixel[4] = {0, 0, 0, 0};
        SDL_Rect at{1, 1, 1, 1};
        SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGBA32, pixel, 4);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    TestImages images;
};
}  // namespace

// A sprite outlives the renderer it was drawn with (the resource cache keeps it across tests and
// restarts): its old texture died with that renderer, so the next one must get a fresh texture.
TEST_F(SpriteTextureTest, ANewRendererGetsAFreshTexture) {
    auto sprite = Loaded("Images/red", 8, 4, Color{1, 0, 0, 1});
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
}

// Loading reads the header only; the file is decoded when the sprite is first drawn, and its
// pixels are dropped once on the GPU (they are read from the file again if ever needed).
TEST_F(SpriteTextureTest, AFileIsDecodedWhenFirstDrawnAndNotKeptAfterUpload) {
    auto sprite = Loaded("Images/late", 8, 4, Color{1, 0, 0, 1});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->textureWidth(), 8);
    images.Solid("Images/late", 8, 4, Color{0, 1, 0, 1});  // changed before the first draw

    auto app = Windowed();
    SDL_Texture* texture = sprite->Texture(app->Renderer());
    ASSERT_TRUE(texture);
    const SDL_Color shown = Shown(app->Renderer(), texture);
    EXPECT_EQ(shown.r, 0);
    EXPECT_EQ(shown.g, 255);

    images.Solid("Images/late", 8, 4, Color{0, 0, 1, 1});
    const SDL_Surface* again = sprite->Pixels();
    ASSERT_TRUE(again);
    EXPECT_EQ(static_cast<const Uint8*>(again->pixels)[2], 255);  // read anew: nothing was kept
}

TEST_F(SpriteTextureTest, AFileThatNoLongerDecodesDrawsNothingAndSaysSoOnce) {
    LogCapture log;
    auto sprite = Loaded("Images/cut", 64, 64, Color{1, 0, 0, 1});
    ASSERT_TRUE(sprite);
    const auto file = images.folder() / "Images/cut.png";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);

    auto app = Windowed();
    EXPECT_EQ(sprite->Texture(app->Renderer()), nullptr);
    EXPECT_EQ(sprite->Texture(app->Renderer()), nullptr);
    EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 1u);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "Images/cut is not drawn"));
    EXPECT_EQ(sprite->textureWidth(), 64);  // its size, from the header, still holds
}

// Decoding ahead runs beside the frame; drawing takes the result, and a failure is said once, by
// the frame that draws it.
TEST_F(SpriteTextureTest, ADecodeAheadIsTakenByTheDrawAndItsFailureSaidThen) {
    LogCapture log;
    auto good = Loaded("Images/ahead", 8, 4, Color{0, 0, 1, 1});
    auto cut = Loaded("Images/cutahead", 64, 64, Color{1, 0, 0, 1});
    ASSERT_TRUE(good && cut);
    const auto file = images.folder() / "Images/cutahead.png";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);

    Sprite::DecodeAhead({good.get(), cut.get(), good.get()});
    EXPECT_FALSE(good->WantsDecodeForTexture(nullptr)) << "under way, it is not started twice";
    EXPECT_TRUE(log.Texts(LogCapture::Level::Error).empty()) << "nothing is said before the draw";

    auto app = Windowed();
    SDL_Texture* texture = good->Texture(app->Renderer());
    ASSERT_TRUE(texture);
    EXPECT_EQ(Shown(app->Renderer(), texture).b, 255);
    EXPECT_EQ(cut->Texture(app->Renderer()), nullptr);
    EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 1u);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "Images/cutahead is not drawn"));
}
