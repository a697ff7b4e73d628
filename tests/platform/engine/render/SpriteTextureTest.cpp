#include "engine/app/Application.h"
#include "engine/resources/Resources.h"
#include "engine/render/Sprite.h"
#include "TestImages.h"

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
