/*
 * Checks how image paths, as the database columns form them, become resource names, and how the
 * loaded sprites reach a renderer. The fixture points FISHING_RESOURCES at a temporary folder with
 * three small images and clears the loaded resources before and after, so no sprite crosses from
 * one test to another. The first test covers names and error lines, the second what happens
 * without a renderer or without a sprite.
 */
#include "Core/ObjectsScripts/Fish.h"
#include "engine/scene/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/SpriteRenderer.h"
#include "Utilities/SpriteMethods.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include "engine/render/PngFile.h"
#include <cstdlib>
#include <optional>
#include <string>

using Assets::Scripts::Utilities::SpriteMethods;

namespace {
// A resources folder of the test's own with a few images, named as the database's columns build them.
class SpriteMethodsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The optional keeps an unset variable apart from one that is set but empty, and TearDown
        // restores either state.
        if (const char* old = std::getenv("FISHING_RESOURCES")) previous = old;
        setenv("FISHING_RESOURCES", folder.path().c_str(), 1);
        // Comes after the variable is changed, so that nothing loaded from the earlier folder can
        // answer for a name used here.
        Resources::Clear();
        // WriteImage appends ".png" to each name, so the third image lies on disk as Odd.png.png
        // and its resource name is "Images/fishImages/Odd.png".
        for (const char* name : {"Images/fishImages/AngelFish", "Images/Boats/Keys/WoodKeyUnlocked",
                                 "Images/fishImages/Odd.png"})
            WriteImage(name);
    }
    void TearDown() override {
        // The folder goes away with the fixture, so its sprites must not stay loaded for whatever
        // runs next.
        Resources::Clear();
        if (previous) setenv("FISHING_RESOURCES", previous->c_str(), 1);
        else unsetenv("FISHING_RESOURCES");
        EngineFixture::TearDown();
    }
    void WriteImage(const std::string& name) const {
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32));
        {
            std::string error;
            // Write first creates an empty file and hands on its path for the picture to fill. A
            // failed ASSERT leaves only this helper, so the loop in SetUp goes on with the next
            // image.
            ASSERT_TRUE(PngFile::Write(*surface, folder.Write(name + ".png", ""), error)) << error;
        }
    }

    TempFolder folder;
    std::optional<std::string> previous;
};
}  // namespace

TEST_F(SpriteMethodsTest, EveryPngGoesFromThePathInOnePassAndMissingOnesAreLogged) {
    struct Case {
        const char* path;
        const char* resource;  // the sprite's name, or null when there is none
        const char* logged;    // the path in the error line, or null
    };
    // The removal works anywhere in the path: "WoodKey.pngUnlocked" becomes "WoodKeyUnlocked".
    // "Odd.p.pngng" loses the four characters in its middle and closes up to "Odd.png", which is
    // not searched again. Upper case ".PNG" does not match and stays in the name, and an error
    // line shows the path as it is after the removal.
    const Case cases[] = {
        {"Images/fishImages/AngelFish.png", "Images/fishImages/AngelFish", nullptr},
        {"Images/Boats/Keys/WoodKey.pngUnlocked", "Images/Boats/Keys/WoodKeyUnlocked", nullptr},
        {"Images/fishImages/AngelFish.png.png", "Images/fishImages/AngelFish", nullptr},
        {"Images/fishImages/AngelFish", "Images/fishImages/AngelFish", nullptr},
        // One pass: the ".png" that closes up after a removal stays.
        {"Images/fishImages/Odd.p.pngng", "Images/fishImages/Odd.png", nullptr},
        {"Images/fishImages/AngelFish.PNG", nullptr, "Images/fishImages/AngelFish.PNG"},
        {"Images/fishImages/Missing.png", nullptr, "Images/fishImages/Missing"},
        {"Images/fishImages/", nullptr, "Images/fishImages/"},
    };
    for (const Case& c : cases) {
        // The checks below compare the whole log, so lines from the case before would make them
        // fail.
        log.Clear();
        auto sprite = SpriteMethods::LoadSprite(c.path);
        if (c.resource) {
            ASSERT_TRUE(sprite) << c.path;
            EXPECT_EQ(sprite->name(), c.resource) << c.path;
        } else {
            EXPECT_FALSE(sprite) << c.path;
        }
        // Comparing complete lists demands exactly one error line, so a repeated message fails as
        // well.
        if (c.logged)
            EXPECT_EQ(log.Texts(LogCapture::Level::Error),
                      std::vector<std::string>{std::string("No se pudo encontrar el recurso: ") + c.logged});
        else
            EXPECT_TRUE(log.Entries().empty()) << c.path;
    }
}

TEST_F(SpriteMethodsTest, ASpriteGoesOnlyOnARendererAndNoSpriteKeepsTheOldOne) {
    GameObject& object = GameObject::Create("hook");
    auto& renderer = object.AddComponent<SpriteRenderer>();
    auto first = SpriteMethods::LoadSprite("Images/fishImages/AngelFish.png");
    SpriteMethods::ApplySpriteToGameObject(object, first);
    EXPECT_EQ(renderer.sprite, first);
    // An empty sprite leaves the renderer as it was instead of blanking it.
    SpriteMethods::ApplySpriteToGameObject(object, nullptr);
    EXPECT_EQ(renderer.sprite, first);

    GameObject& bare = GameObject::Create("no renderer");
    SpriteMethods::ApplySpriteToGameObject(bare, first);
    // The helper must not add a renderer of its own to an object that has none.
    EXPECT_FALSE(bare.GetComponent<SpriteRenderer>());

    GameObject& creature = GameObject::Create("creature");
    auto& creatureRenderer = creature.AddComponent<SpriteRenderer>();
    auto& fish = creature.AddComponent<Fish>();
    auto key = SpriteMethods::LoadSprite("Images/Boats/Keys/WoodKey.pngUnlocked");
    // This variant takes a component and has to reach the renderer on the same game object.
    SpriteMethods::ApplySpriteToBasicObject(fish, key);
    EXPECT_EQ(creatureRenderer.sprite, key);
    SpriteMethods::ApplySpriteToBasicObject(fish, nullptr);
    EXPECT_EQ(creatureRenderer.sprite, key);
    // Neither a missing renderer nor an empty sprite counts as an error: both calls pass without a
    // line in the log.
    EXPECT_TRUE(log.Entries().empty());
}
