/*
 * Draws small scenes and checks them by the colour at chosen world points, by the render
 * statistics, or by the picture file written from them. Screenshot::Capture shows the scene as it
 * stands at the call, so a test can change a sprite, mask or layer and capture again without
 * running a frame. The sample points are picked so that each wrong outcome would give another
 * colour. The last tests leave drawing aside and check what writing a picture does to files, one
 * of them in a child process.
 */
#include "RenderFixture.h"
#include "engine/render/RenderLayer.h"
#include "engine/render/SpriteMask.h"

#include <SDL_render.h>
#include <fcntl.h>
#include <fstream>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};

// Left half red, right half blue: shows which way a sprite faces.
void WriteTwoTone(const TestImages& images, const std::string& name) {
    // At 100 pixels a unit this is a 2 x 1 unit sprite, so x -0.5 and 0.5 fall in the middle of
    // the two halves.
    images.Write(name, 200, 100, [](int x, int) { return x < 100 ? kRed : kBlue; });
}
}  // namespace

class SpriteDrawingTest : public RenderFixture {};

TEST_F(SpriteDrawingTest, DrawsFacingAsTransformAndFlipsSay) {
    WriteTwoTone(images, "Images/two");
    struct Case {
        const char* what;
        glm::vec3 euler;
        bool flipX;
        bool redOnLeft;
    };
    // A half turn about y shows the sprite from behind, mirrored, and it must still be drawn.
    // Together with flipX the two cancel out. The turn about z also puts the sprite upside down,
    // but each half is one colour, so only the swap of sides shows.
    const Case cases[] = {
        {"unturned", {0, 0, 0}, false, true},
        {"turned 180 about y", {0, 180, 0}, false, false},
        {"flipped in x", {0, 0, 0}, true, false},
        {"turned and flipped", {0, 180, 0}, true, true},
        {"turned 180 about z", {0, 0, 180}, false, false},
    };
    auto& r = AddSprite("fish", "Images/two", {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the angles and the flip are set for each case, so nothing carries over from the one
        // before.
        r.transform().SetEulerAngles(c.euler);
        r.flipX = c.flipX;
        auto frame = Screenshot::Capture();
        ASSERT_TRUE(frame);
        SDL_Color left = At(*frame, {-0.5f, 0}), right = At(*frame, {0.5f, 0});
        if (c.redOnLeft) {
            EXPECT_RGB_NEAR(left, 255, 0, 0);
            EXPECT_RGB_NEAR(right, 0, 0, 255);
        } else {
            EXPECT_RGB_NEAR(left, 0, 0, 255);
            EXPECT_RGB_NEAR(right, 255, 0, 0);
        }
    }
}

TEST_F(SpriteDrawingTest, TintAndAlphaMultiplyTheSprite) {
    images.Solid("Images/white", 100, 100, kWhite);
    // Over opaque black, alpha shows as darkening: white at 0.5 gives 255 x 0.5, about 128, and a
    // tint with alpha 0 leaves 0.
    camera->backgroundColor = Color{0, 0, 0, 1};
    auto& r = AddSprite("s", "Images/white", {0, 0, 0});
    struct Case {
        Color tint;
        int r, g, b;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, 255, 255, 255},
        {{1, 0, 0, 1}, 255, 0, 0},
        {{0.5f, 1, 0, 1}, 128, 255, 0},
        {{1, 1, 1, 0.5f}, 128, 128, 128},
        {{0, 0, 1, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        r.color = c.tint;
        auto frame = Screenshot::Capture();
        ASSERT_TRUE(frame);
        EXPECT_RGB_NEAR(At(*frame, {0, 0}), c.r, c.g, c.b);
    }
}

TEST_F(SpriteDrawingTest, SortingOrderThenCreationOrderDecideWhatIsOnTop) {
    images.Solid("Images/red", 100, 100, kRed);
    images.Solid("Images/blue", 100, 100, kBlue);
    auto& first = AddSprite("first", "Images/red", {0, 0, 0});
    auto& second = AddSprite("second", "Images/blue", {0, 0, 0});
    auto frame = Screenshot::Capture();
    EXPECT_RGB_NEAR(At(*frame, {0, 0}), 0, 0, 255);  // same order: the later one on top

    // Above the default order of the second sprite, so sorting order has to win over creation
    // order.
    first.sortingOrder = 1;
    frame = Screenshot::Capture();
    EXPECT_RGB_NEAR(At(*frame, {0, 0}), 255, 0, 0);

    second.sortingOrder = 2;
    frame = Screenshot::Capture();
    EXPECT_RGB_NEAR(At(*frame, {0, 0}), 0, 0, 255);
}

TEST_F(SpriteDrawingTest, HiddenAndSpritelessRenderersDrawNothing) {
    images.Solid("Images/red", 100, 100, kRed);
    // Green, so that an empty view can be told from a red sprite that was drawn after all.
    camera->backgroundColor = Color{0, 1, 0, 1};
    auto& r = AddSprite("s", "Images/red", {0, 0, 0});
    r.SetEnabled(false);
    // The captured surface is a temporary; At returns the colour by value, so nothing refers to
    // the surface after it is freed.
    EXPECT_RGB_NEAR(At(*Screenshot::Capture(), {0, 0}), 0, 255, 0);
    // Each switch is put back before the next is tried, so a single reason hides the sprite at a
    // time.
    r.SetEnabled(true);
    r.gameObject().SetActive(false);
    EXPECT_RGB_NEAR(At(*Screenshot::Capture(), {0, 0}), 0, 255, 0);
    r.gameObject().SetActive(true);
    r.sprite = nullptr;
    EXPECT_RGB_NEAR(At(*Screenshot::Capture(), {0, 0}), 0, 255, 0);
}

TEST_F(SpriteDrawingTest, FollowsTheCameraAndTheScale) {
    images.Solid("Images/red", 100, 100, kRed);
    auto& r = AddSprite("s", "Images/red", {3, -4, 0});
    r.transform().SetLocalScale({2, 2, 1});
    // The camera is centred on the sprite. Were the camera ignored in drawing, the sprite would
    // miss the points that At works out through it.
    camera->transform().SetPosition({3, -4, -10});
    auto frame = Screenshot::Capture();
    // A one-unit sprite scaled by two covers (2, -5) to (4, -3).
    EXPECT_RGB_NEAR(At(*frame, {3.9f, -3.1f}), 255, 0, 0);
    // The samples lie 0.1 unit inside two opposite corners, then 0.2 unit beyond the right and
    // lower edges, where the background is black.
    EXPECT_RGB_NEAR(At(*frame, {2.1f, -4.9f}), 255, 0, 0);
    EXPECT_RGB_NEAR(At(*frame, {4.2f, -4.0f}), 0, 0, 0);
    EXPECT_RGB_NEAR(At(*frame, {3.0f, -5.2f}), 0, 0, 0);
}

TEST_F(SpriteDrawingTest, MaskedSpritesShowOnlyInsideTheMasksAlpha) {
    images.Solid("Images/blue", 400, 400, kBlue);
    images.Solid("Images/red", 400, 400, kRed);
    // A 1 x 1 unit mask: opaque left half, clear right half.
    images.Write("Images/mask", 100, 100, [](int x, int) { return x < 50 ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0}; });
    camera->backgroundColor = Color{0, 1, 0, 1};

    auto& sea = AddSprite("sea", "Images/blue", {0, 0, 0});
    // Below the fish and as large as it, so blue shows wherever the fish is cut away.
    sea.sortingOrder = -5;
    auto& fish = AddSprite("fish", "Images/red", {0, 0, 0});
    fish.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

    GameObject& maskObject = GameObject::Create("mask");
    auto& mask = maskObject.AddComponent<SpriteMask>();
    mask.sprite = Resources::LoadSprite("Images/mask");
    // The mask now spans 0.5 to 1.5 on both axes, and its opaque half is x 0.5 to 1.0: 0.75 is
    // opaque, 1.25 clear, and y 1.7 above it.
    maskObject.transform().SetPosition({1, 1, 0});

    auto frame = Screenshot::Capture();
    EXPECT_RGB_NEAR(At(*frame, {0.75f, 1.0f}), 255, 0, 0);   // inside, opaque part
    EXPECT_RGB_NEAR(At(*frame, {1.25f, 1.0f}), 0, 0, 255);   // inside the quad, clear part
    EXPECT_RGB_NEAR(At(*frame, {-1.0f, -1.0f}), 0, 0, 255);  // outside the mask
    EXPECT_RGB_NEAR(At(*frame, {0.75f, 1.7f}), 0, 0, 255);   // above it

    // The mask moves with its object.
    maskObject.transform().SetPosition({-1, -1, 0});
    frame = Screenshot::Capture();
    // The opaque half now spans x -1.5 to -1.0. The point that was red before must be back to the
    // sea.
    EXPECT_RGB_NEAR(At(*frame, {-1.25f, -1.0f}), 255, 0, 0);
    EXPECT_RGB_NEAR(At(*frame, {0.75f, 1.0f}), 0, 0, 255);

    // Switched off, the masked fish is not drawn at all; unmasked it shows everywhere.
    maskObject.SetActive(false);
    frame = Screenshot::Capture();
    EXPECT_RGB_NEAR(At(*frame, {-1.25f, -1.0f}), 0, 0, 255);
    fish.maskInteraction = SpriteMaskInteraction::None;
    frame = Screenshot::Capture();
    EXPECT_RGB_NEAR(At(*frame, {1.25f, 1.0f}), 255, 0, 0);
    EXPECT_TRUE(log.Texts(LogCapture::Level::Warning).empty());
}

TEST_F(SpriteDrawingTest, MaskedRunsKeepTheirPlaceInTheSortingOrder) {
    images.Solid("Images/blue", 400, 400, kBlue);
    images.Solid("Images/red", 400, 400, kRed);
    images.Solid("Images/white", 100, 100, kWhite);
    images.Solid("Images/maskImage", 100, 100, kWhite);
    // Masked blue, then an unmasked red band, then masked white on top of both.
    auto& back = AddSprite("back", "Images/blue", {0, 0, 0});
    back.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto& band = AddSprite("band", "Images/red", {0, 0, 0});
    band.sortingOrder = 1;
    band.transform().SetLocalScale({1, 0.25f, 1});
    auto& top = AddSprite("top", "Images/white", {0, 0, 0});
    top.sortingOrder = 2;
    top.transform().SetLocalScale({0.5f, 0.5f, 1});
    top.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    GameObject& m = GameObject::Create("mask");
    m.AddComponent<SpriteMask>().sprite = Resources::LoadSprite("Images/maskImage");
    // The mask reaches from -1 to 1, the band is 4 x 1 units and the top 1 x 1. So x 0.6 is beside
    // the top but inside the mask, y 0.6 is above the band, and x 1.5 is past the mask but still
    // on the band.
    m.transform().SetLocalScale({2, 2, 1});

    auto frame = Screenshot::Capture();
    EXPECT_RGB_NEAR(At(*frame, {0.0f, 0.0f}), 255, 255, 255);  // top over the band
    EXPECT_RGB_NEAR(At(*frame, {0.6f, 0.0f}), 255, 0, 0);      // band over the back
    EXPECT_RGB_NEAR(At(*frame, {0.6f, 0.6f}), 0, 0, 255);      // back, inside the mask
    EXPECT_RGB_NEAR(At(*frame, {1.5f, 0.0f}), 255, 0, 0);      // band outside the mask
    EXPECT_RGB_NEAR(At(*frame, {1.5f, 1.5f}), 0, 0, 0);        // back outside the mask: hidden
    // The unmasked band sorts between the two masked sprites, so they cannot share a run: composed
    // together, they would land both under it or both over it.
    EXPECT_EQ(render->statistics().maskedRuns, 2);
}

namespace {
// Fills a 40 x 40 square in the top left corner, so several layers cover the same pixels and only
// the last one drawn is seen. The fill is opaque whatever alpha the colour carries.
class SquareLayer : public RenderLayer {
public:
    explicit SquareLayer(int order, SDL_Color color) : order_(order), color_(color) {}
    int Order() const override { return order_; }
    void Draw(SDL_Renderer* renderer) override {
        SDL_SetRenderDrawColor(renderer, color_.r, color_.g, color_.b, 255);
        SDL_Rect rect{0, 0, 40, 40};
        SDL_RenderFillRect(renderer, &rect);
    }

private:
    int order_;
    SDL_Color color_;
};
}  // namespace

TEST_F(SpriteDrawingTest, LayersAreDrawnOverTheWorldInTheirOrder) {
    // 10 x 10 units, enough to fill the view, so red shows wherever no layer is drawn.
    images.Solid("Images/red", 1000, 1000, kRed);
    AddSprite("bg", "Images/red", {0, 0, 0});
    SquareLayer green(5, {0, 255, 0, 255}), blue(1, {0, 0, 255, 255});
    // Added first but with the higher order: if layers were drawn as they were added, blue would
    // end on top.
    render->AddLayer(green);
    render->AddLayer(blue);
    auto frame = Screenshot::Capture();
    // Pixel (10, 10) from the top left, inside the squares. Layers draw in pixels, so the surface
    // is read directly rather than through a world point.
    auto* p = static_cast<const Uint8*>(frame->pixels) + 10 * frame->pitch + 10 * 4;
    EXPECT_EQ(p[1], 255);  // green, the higher order, on top
    EXPECT_EQ(p[0], 0);
    render->RemoveLayer(green);
    frame = Screenshot::Capture();
    p = static_cast<const Uint8*>(frame->pixels) + 10 * frame->pitch + 10 * 4;
    EXPECT_EQ(p[2], 255);
    // Both layers are locals of this test and are taken out before they go out of scope.
    render->RemoveLayer(blue);
    // Screen y counts up from the bottom, so kHeight - 10 is near the top and this is the same
    // corner, now without layers.
    EXPECT_RGB_NEAR(At(*Screenshot::Capture(), Camera::main()->ScreenToWorldPoint({10, kHeight - 10, 0})), 255, 0, 0);
}

TEST_F(SpriteDrawingTest, SmallImagesShareAnAtlasAndADrawCall) {
    images.Solid("Images/red", 10, 10, kRed);
    images.Solid("Images/blue", 10, 10, kBlue);
    images.Solid("Images/big", 600, 20, kWhite);
    // Red and blue interleaved still make one run.
    for (int i = 0; i < 20; ++i) AddSprite("s", i % 2 ? "Images/red" : "Images/blue", {i * 0.1f - 1.0f, 0, 0});
    app->Frame(0.1f);
    EXPECT_EQ(render->statistics().spritesDrawn, 20);
    // Neighbouring sprites differ in image, so a texture for each image would take 20 calls; one
    // shared page needs a single one.
    EXPECT_EQ(render->statistics().drawCalls, 1);
    EXPECT_EQ(render->statistics().atlasPages, 1);

    // A large image has its own texture. What comes after it joins the atlas's run when it
    // overlaps nothing between; what overlaps it is drawn after it, in a run of its own.
    AddSprite("big", "Images/big", {0, 1, 0});
    AddSprite("aside", "Images/red", {0, 2, 0});
    app->Frame(0.1f);
    // One call for the big image and one for the atlas: "aside", at y 2, is clear of the big strip
    // around y 1 and joins the earlier run.
    EXPECT_EQ(render->statistics().drawCalls, 2);
    AddSprite("over", "Images/red", {0, 1, 0});
    app->Frame(0.1f);
    EXPECT_EQ(render->statistics().drawCalls, 3);
    // Joining the earlier run would have put this sprite under the white strip; red shows that the
    // order was kept.
    EXPECT_RGB_NEAR(At(*Screenshot::Capture(), {0.0f, 1.0f}), 255, 0, 0);

    // Atlas neighbours do not bleed into each other, even scaled up.
    auto& red = AddSprite("bigRed", "Images/red", {-1, -2, 0});
    // 10 pixels are 0.1 unit, so the scale of 10 makes a 1 x 1 unit square from (-1.5, -2.5) to
    // (-0.5, -1.5).
    red.transform().SetLocalScale({10, 10, 1});
    auto& blue = AddSprite("bigBlue", "Images/blue", {1, -2, 0});
    blue.transform().SetLocalScale({10, 10, 1});
    auto frame = Screenshot::Capture();
    // The samples sit 0.01 to 0.02 unit inside the edges, where filtering would reach past the
    // image into whatever lies beside it on the page.
    EXPECT_RGB_NEAR(At(*frame, {-0.02f - 1.0f + 0.5f, -2.0f}), 255, 0, 0);
    EXPECT_RGB_NEAR(At(*frame, {-1.49f, -2.49f}), 255, 0, 0);
    EXPECT_RGB_NEAR(At(*frame, {0.51f, -1.51f}), 0, 0, 255);
}

TEST_F(SpriteDrawingTest, ScreenshotWritesTheFrameAsPng) {
    images.Solid("Images/red", 100, 100, kRed);
    AddSprite("s", "Images/red", {0, 0, 0});
    app->Frame(0.1f);
    auto file = images.folder() / "shot.png";
    ASSERT_TRUE(Screenshot::Save(file.string()));
    std::string error;
    // Read back from the disk, so the file has to be a complete picture and not merely present.
    SurfacePtr read = PngFile::Decode(file.string(), error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->w, kWidth);
    EXPECT_EQ(read->h, kHeight);

    // Save does not create missing folders: it returns false and logs the failure.
    EXPECT_FALSE(Screenshot::Save((images.folder() / "no/such/dir/shot.png").string()));
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "Screenshot: could not write"));
}

TEST_F(SpriteDrawingTest, AScreenshotIsWrittenOnlyToARegularFileOrANewOne) {
    images.Solid("Images/red", 100, 100, kRed);
    AddSprite("s", "Images/red", {0, 0, 0});
    app->Frame(0.1f);
    // A longer file that was there is replaced whole.
    const auto older = images.folder() / "older.png";
    // Four mebibytes of text. The stream is a temporary, closed at the end of the statement, so
    // the bytes are in place before Save runs.
    std::ofstream(older, std::ios::binary) << std::string(4 << 20, 'x');
    ASSERT_TRUE(Screenshot::Save(older.string()));
    std::string error;
    EXPECT_TRUE(PngFile::Decode(older.string(), error)) << error;

    // A FIFO, read or not, would block the exit for ever: refused at once, and nothing sent into it.
    const auto fifo = images.folder() / "fifo.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // No one reads the FIFO yet, and a plain open for writing would wait here for a reader.
    EXPECT_FALSE(Screenshot::Save(fifo.string()));
    // O_NONBLOCK lets the reading end open with no writer there. With a reader present an open for
    // writing would succeed, so the second Save needs a refusal of its own.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(Screenshot::Save(fifo.string()));
    char byte = 0;
    // 0 means no writer and no data, -1 that nothing was waiting; only 1 would mean that a byte
    // got through.
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "not a regular file"));
}

TEST_F(SpriteDrawingTest, AWriteCutShortLeavesNoHalfPictureBehind) {
    // A full disk, played by a file-size limit in a child of ours (no GL in it: the surface alone).
    const auto file = images.folder() / "cut.png";
    // The size limit and the ignored signal stay in the child; set here, they would hold for the
    // rest of the test process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills the process at the limit. Ignored, it leaves the write to
        // fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes, both soft and hard limit.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SDL_Surface* noise = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
        auto* pixels = static_cast<Uint32*>(noise->pixels);
        Uint32 state = 12345;
        // Noise hardly compresses: 256 x 256 x 4 is 262144 bytes, so the file must run past the
        // limit, where a plain colour could shrink to fit under it. The unsigned arithmetic wraps,
        // and the fixed start gives the same pixels in each run.
        for (int i = 0; i < 256 * 256; ++i) pixels[i] = state = state * 1664525u + 1013904223u;
        // The child leaves through _exit, which skips the exit handlers and destructors it shares
        // with the parent. Its status is 0 when the write failed, as it should, and 1 when it
        // claimed success.
        std::string error;
        ::_exit(PngFile::Write(*noise, file.string(), error) ? 1 : 0);
    }
    int status = 0;
    // Waiting comes first, so the file is looked for only after the child is done with it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status to judge.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write past the limit must fail";
    // Failing is not enough: the part already written has to be removed too.
    EXPECT_FALSE(std::filesystem::exists(file));
}
