/*
 * Checks how sprites are found, shared and refused when loaded by path, without any renderer. Each
 * test writes its own files into the folder of TestImages and asks Resources for them; refusals
 * are judged by the null sprite and, for files that exist but cannot be used, by the captured log.
 * The resources are cleared around each test, because a loaded sprite is kept and would otherwise
 * reach the next one.
 */
#include "engine/resources/Resources.h"
#include "TestImages.h"
#include "support/EngineFixture.h"

#include <fstream>

class ResourcesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Resources::Clear();
    }
    void TearDown() override {
        Resources::Clear();
        EngineFixture::TearDown();
    }
    TestImages images;
};

TEST_F(ResourcesTest, FolderAndPathFollowTheEnvironment) {
    EXPECT_EQ(Resources::Folder(), images.folder().string());
    EXPECT_EQ(Resources::Path("Audio/x.wav"), (images.folder() / "Audio/x.wav").string());
}

TEST_F(ResourcesTest, LoadsASpriteOnceWithItsSizeWithoutARenderer) {
    images.Solid("Images/fishImages/Angel", 200, 90, Color{1, 0, 0, 1});
    auto sprite = Resources::LoadSprite("Images/fishImages/Angel");
    ASSERT_TRUE(sprite);
    // The same pointer, not an equal copy: the second ask is served from what the first one
    // loaded.
    EXPECT_EQ(sprite, Resources::LoadSprite("Images/fishImages/Angel"));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0f);
    // Size in units is pixels over pixelsPerUnit: 200 / 100 = 2 and, below, 90 / 100 = 0.9.
    EXPECT_FLOAT_EQ(sprite->bounds().size.x, 2.0f);
    EXPECT_FLOAT_EQ(sprite->bounds().size.y, 0.9f);
    EXPECT_FLOAT_EQ(sprite->bounds().center.x, 0.0f);
    EXPECT_EQ(sprite->rect().w, 200);
    // Size and bounds are known without a renderer; only the texture needs one.
    EXPECT_EQ(sprite->Texture(nullptr), nullptr);
}

TEST_F(ResourcesTest, AMissingImageGivesNothingSilentlyAndABrokenOneIsLogged) {
    EXPECT_EQ(Resources::LoadSprite("Images/none"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Images/none.png"), nullptr);
    // Checked before the broken file is written, so an empty log speaks for the two missing names
    // alone.
    EXPECT_TRUE(log.Entries().empty());
    {
        // The inner scope closes the stream, so the bytes are in the file before it is loaded.
        std::ofstream broken(images.folder() / "Images/broken.png");
        broken << "not a picture";
    }
    EXPECT_EQ(Resources::LoadSprite("Images/broken"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Images/broken"), nullptr);
    EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 1u) << "one line for the file, not one per ask";
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "Images/broken is not loaded"));
}

// A header that claims a huge picture is refused from the header alone: decoding it would take
// gigabytes before failing.
TEST_F(ResourcesTest, AHeaderClaimingAHugeImageIsRefusedBeforeDecoding) {
    // Signature, IHDR of 60000 x 60000 RGBA, a token IDAT, IEND; every CRC right.
    const unsigned char header[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0xea, 0x60, 0x00, 0x00, 0xea, 0x60, 0x08, 0x06, 0x00, 0x00, 0x00, 0x80, 0xd2, 0x75, 0x42, 0x00,
        0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x40, 0x05, 0x00, 0x00, 0x10, 0x00,
        0x01, 0x39, 0xbd, 0x8f, 0x65, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    {
        std::ofstream huge(images.folder() / "Images/huge.png", std::ios::binary);
        huge.write(reinterpret_cast<const char*>(header), sizeof header);
    }
    EXPECT_EQ(Resources::LoadSprite("Images/huge"), nullptr);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "claims 60000x60000 pixels"));
}

// Sprite paths are built from database columns: none of these may open a file outside the folder.
TEST_F(ResourcesTest, APathThatLeavesTheFolderLoadsNothing) {
    images.Solid("Images/inside", 4, 4, Color{1, 0, 0, 1});
    images.Solid("outside", 4, 4, Color{1, 0, 0, 1});
    // The plain spelling loads, so a null below comes from how the path is written, not from a
    // missing file.
    ASSERT_TRUE(Resources::LoadSprite("Images/inside"));
    const std::string absolute = (images.folder() / "Images/inside").string();
    // Some of these spellings lead to files that do exist: "Images/../outside" to the second
    // image, "Images//inside" to the first. They are refused for their form.
    for (const std::string& path : {std::string("Images/../outside"), std::string("../outside"), absolute,
                                    std::string("Images//inside"), std::string("./Images/inside"),
                                    std::string("Images\\inside"), std::string()}) {
        EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
    }
}
