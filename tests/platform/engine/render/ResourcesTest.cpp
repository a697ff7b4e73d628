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
    EXPECT_EQ(sprite, Resources::LoadSprite("Images/fishImages/Angel"));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_FLOAT_EQ(sprite->bounds().size.x, 2.0f);
    EXPECT_FLOAT_EQ(sprite->bounds().size.y, 0.9f);
    EXPECT_FLOAT_EQ(sprite->bounds().center.x, 0.0f);
    EXPECT_EQ(sprite->rect().w, 200);
    EXPECT_EQ(sprite->Texture(nullptr), nullptr);
}

TEST_F(ResourcesTest, AMissingOrBrokenImageGivesNothingAndLogsNothing) {
    EXPECT_EQ(Resources::LoadSprite("Images/none"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Images/none.png"), nullptr);
    {
        std::ofstream broken(images.folder() / "Images/broken.png");
        broken << "not a picture";
    }
    EXPECT_EQ(Resources::LoadSprite("Images/broken"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

// Sprite paths are built from database columns: none of these may open a file outside the folder.
TEST_F(ResourcesTest, APathThatLeavesTheFolderLoadsNothing) {
    images.Solid("Images/inside", 4, 4, Color{1, 0, 0, 1});
    images.Solid("outside", 4, 4, Color{1, 0, 0, 1});
    ASSERT_TRUE(Resources::LoadSprite("Images/inside"));
    const std::string absolute = (images.folder() / "Images/inside").string();
    for (const std::string& path : {std::string("Images/../outside"), std::string("../outside"), absolute,
                                    std::string("Images//inside"), std::string("./Images/inside"),
                                    std::string("Images\\inside"), std::string()}) {
        EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
    }
}
