#include "RenderFixture.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

#include <filesystem>
#include <string>

namespace {
const Color kGreen{0, 1, 0, 1};
const Color kNavy{0.1f, 0.2f, 0.5f, 1};
}  // namespace

// A world sprite and a UI picture under a full-view image, and a picture above it. What an image
// hides for certain (it paints every pixel of the view opaque) is neither decoded nor drawn; an
// image that might let anything through hides nothing.
class OpaqueCoverTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ui = &app->AddSystem<UiSystem>();
        images.Solid("Images/world", 16, 16, kGreen);
        images.Solid("Images/under", 16, 16, kGreen);
        images.Solid("Images/above", 16, 16, kGreen);
        images.SolidWithoutAlpha("Images/backdrop", 9, 16, kNavy);
        images.SolidWithoutAlpha("Images/tall", 8, 16, kNavy);
        images.Solid("Images/backdropWithAlpha", 9, 16, kNavy);
    }

    Image& Picture(GameObject& parent, const std::string& name, const std::string& file, glm::vec4 inset) {
        auto& rect = parent.AddChild(name).AddComponent<UiRect>();
        rect.Stretch(inset);
        auto& image = rect.gameObject().AddComponent<Image>();
        if (!file.empty()) image.sprite = Resources::LoadSprite(file);
        return image;
    }

    UiSystem* ui = nullptr;
};

TEST_F(OpaqueCoverTest, OnlyAnImageThatSurelyPaintsTheWholeViewHidesWhatIsUnderIt) {
    // The header says opaque, but the pixels never decode: it paints nothing.
    images.SolidWithoutAlpha("Images/broken", 9, 16, kNavy);
    std::filesystem::resize_file(images.folder() / "Images" / "broken.png", 60);
    enum class Around { Nothing, MaskShortOfTheView, SwitchedOff };
    struct Case {
        const char* what;
        const char* file;  // empty: a plain colour
        float alpha;
        float inset;
        bool keepAspect;
        Around around;
        bool hides;
    };
    const Case cases[] = {
        {"a plain colour over the view", "", 1.0f, 0.0f, false, Around::Nothing, true},
        {"a picture without transparency over the view", "Images/backdrop", 1.0f, 0.0f, false, Around::Nothing, true},
        {"a colour not quite opaque", "", 0.9f, 0.0f, false, Around::Nothing, false},
        {"a plain colour a little short of the view", "", 1.0f, 4.0f, false, Around::Nothing, false},
        {"a picture whose file has an alpha channel", "Images/backdropWithAlpha", 1.0f, 0.0f, false, Around::Nothing,
         false},
        {"a picture narrower than the view, keeping its proportions", "Images/tall", 1.0f, 0.0f, true, Around::Nothing,
         false},
        {"a picture whose file does not decode", "Images/broken", 1.0f, 0.0f, false, Around::Nothing, false},
        {"a plain colour over the view, cut short by a mask", "", 1.0f, -20.0f, false, Around::MaskShortOfTheView,
         false},
        {"a plain colour over the view, switched off", "", 1.0f, 0.0f, false, Around::SwitchedOff, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Resources::Clear();
        auto& world = AddSprite("world", "Images/world", {0, 0, 0});
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<UiRoot>();
        Image& under = Picture(canvas, "Under", "Images/under", glm::vec4(100.0f));
        GameObject* parent = &canvas;
        if (c.around == Around::MaskShortOfTheView) {
            auto& mask = canvas.AddChild("Mask").AddComponent<UiRect>();
            mask.Stretch(glm::vec4(4.0f));
            mask.gameObject().AddComponent<RectMask>();
            parent = &mask.gameObject();
        }
        Image& cover = Picture(*parent, "Cover", c.file, glm::vec4(c.inset));
        // Navy either way: a plain colour, or a navy picture untinted.
        const Color tint = *c.file ? Color::white : kNavy;
        cover.color = Color{tint.r, tint.g, tint.b, c.alpha};
        cover.preserveAspect = c.keepAspect;
        if (c.around == Around::SwitchedOff) cover.SetEnabled(false);
        Image& above = Picture(canvas, "Above", "Images/above", {300.0f, 600.0f, 300.0f, 600.0f});

        // Two frames: a picture that does not decode is found out in the first.
        app->RunFrames(2, 1.0f / 60.0f);
        SDL_Renderer* renderer = app->Renderer();
        EXPECT_EQ(world.sprite->WantsDecodeForRegion(renderer), c.hides) << "the world's sprite";
        EXPECT_EQ(under.sprite->WantsDecodeForRegion(renderer), c.hides) << "the picture under it";
        EXPECT_FALSE(above.sprite->WantsDecodeForRegion(renderer)) << "the picture above it";
        auto frame = Screenshot::Capture();
        ASSERT_TRUE(frame);
        EXPECT_RGB_NEAR(At(*frame, {0, 0}), 0, 255, 0);
        // The cover itself is drawn, up to the view's corner.
        if (c.hides) EXPECT_RGB_NEAR(At(*frame, {-2.6f, 4.8f}), 26, 51, 128);

        Destroy(canvas);
        Destroy(world.gameObject());
        app->RunFrames(1, 1.0f / 60.0f);
    }
}

// A panel over the world, a shade and a translucent backdrop: where its middle is opaque in every
// pixel, none of them is drawn under it, nor a picture wholly under it, and the frame looks the
// same; a middle with one pixel to see through hides nothing.
TEST_F(OpaqueCoverTest, APanelsOpaqueMiddleHidesTheWorldUnderIt) {
    // A rounded, shadowed edge two pixels wide, then the middle; a hole in it or not.
    auto panel = [&](const std::string& name, bool hole) {
        images.Write(name, 24, 24, [=](int x, int y) {
            const bool edge = x < 2 || y < 2 || x > 21 || y > 21;
            return edge || (hole && x == 12 && y == 12) ? Color{0, 0, 0, 0.3f} : kNavy;
        });
    };
    panel("Images/panel", false);
    panel("Images/holedPanel", true);
    struct Case {
        const char* file;
        bool hides;
    };
    double overdraw[2] = {0.0, 0.0};
    render->MeasureOverdraw(true);
    for (const Case& c : {Case{"Images/panel", true}, Case{"Images/holedPanel", false}}) {
        SCOPED_TRACE(c.file);
        SpriteRenderer& world = AddSprite("World", "Images/world", {0, 0, 0});
        world.transform().SetLocalScale({40, 70, 1});
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<UiRoot>();
        Picture(canvas, "Shade", "", glm::vec4(0.0f)).color = Color{0, 0, 0, 0.5f};
        Picture(canvas, "Backdrop", "Images/under", glm::vec4(0.0f)).color = Color{1, 1, 1, 0.5f};
        Picture(canvas, "Under", "Images/under", glm::vec4(200.0f, 500.0f, 200.0f, 500.0f));
        Image& image = Picture(canvas, "Panel", c.file, glm::vec4(100.0f));
        image.type = Image::Type::Sliced;
        image.sliceBorder = glm::vec4(8.0f);
        // The first frame decodes the panel; only then is its middle known to be opaque.
        app->RunFrames(2, 1.0f / 60.0f);
        overdraw[c.hides ? 0 : 1] = render->statistics().overdraw;
        auto frame = Screenshot::Capture();
        ASSERT_TRUE(frame);
        // Through the hole, the world.
        if (c.hides) EXPECT_RGB_NEAR(At(*frame, {0, 0}), 26, 51, 128);
        else EXPECT_GT(At(*frame, {0, 0}).g, 70);
        EXPECT_RGB_NEAR(At(*frame, {0.5f, 1.0f}), 26, 51, 128);
        EXPECT_RGB_NEAR(At(*frame, {-2.7f, 4.9f}), 0, 191, 0);
        Destroy(canvas);
        Destroy(world.gameObject());
        app->RunFrames(1, 1.0f / 60.0f);
    }
    // The world, the shade and the backdrop are each a screen of pixels less the panel's middle,
    // about half the view, and the picture under it is not drawn at all.
    EXPECT_LT(overdraw[0], overdraw[1] - 1.4);
}
