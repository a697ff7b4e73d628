#include "engine/app/Application.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/SpriteAtlas.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

namespace {
class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Config config;
        config.window = true;
        config.logicalWidth = config.windowWidth = 90;
        config.logicalHeight = config.windowHeight = 160;
        app = std::make_unique<Application>(config);
    }
    static SurfacePtr Image(int w, int h) {
        return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    }
    static int SideOf(SDL_Texture* page) {
        int w = 0, h = 0;
        SDL_QueryTexture(page, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, h);
        return w;
    }
    std::unique_ptr<Application> app;
};
}  // namespace

// A page costs what it holds: the first is small, each next one twice the side.
TEST_F(SpriteAtlasTest, PagesStartSmallAndDoubleAsTheyFill) {
    SpriteAtlas atlas(app->Renderer());
    TextureRegion region;
    auto small = Image(100, 100);
    ASSERT_TRUE(atlas.Place(*small, region));
    EXPECT_EQ(SideOf(region.texture), 520);
    SDL_Texture* first = region.texture;
    // 104 px a cell with its frame: 5 x 5 cells fill the first page, the 26th opens a second.
    for (int i = 1; i < 25; ++i) ASSERT_TRUE(atlas.Place(*small, region));
    EXPECT_EQ(region.texture, first);
    ASSERT_TRUE(atlas.Place(*small, region));
    EXPECT_NE(region.texture, first);
    EXPECT_EQ(SideOf(region.texture), 1040);
    EXPECT_EQ(atlas.pageCount(), 2);
}

TEST_F(SpriteAtlasTest, AnImageLargerThanTheRoomLeftGetsAPageItFits) {
    SpriteAtlas atlas(app->Renderer());
    TextureRegion region;
    auto small = Image(100, 100);
    ASSERT_TRUE(atlas.Place(*small, region));
    auto large = Image(SpriteAtlas::kMaxImageSide, SpriteAtlas::kMaxImageSide);
    ASSERT_TRUE(atlas.Place(*large, region));
    EXPECT_EQ(SideOf(region.texture), 1040);
    // Its corners map onto the image itself, not the frame around it.
    EXPECT_FLOAT_EQ(region.u0, 2.0f / 1040.0f);
    EXPECT_FLOAT_EQ(region.u1, (2.0f + SpriteAtlas::kMaxImageSide) / 1040.0f);
    auto tooLarge = Image(SpriteAtlas::kMaxImageSide + 1, 8);
    EXPECT_FALSE(atlas.Place(*tooLarge, region));
}
