/*
 * Checks that a column of effect icons follows the running effects held by CurrentGameState. The
 * fixture writes two icon files into a temporary folder, points FISHING_RESOURCES at it, and
 * builds a camera, a container and a display on an object that is still inactive. The tests then
 * change the effects through CurrentGameState's static calls and read the result through Column(),
 * which also checks each icon's place, parent and active flag. Replaced icons leave the scene only
 * at the end of a frame, so a frame has to run before IconsInScene() is compared.
 */
#include "Core/CurrentGameState.h"
#include "Core/Effects/EffectDisplayManager.h"
#include "StateNameController.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include "engine/render/PngFile.h"
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Assets::Scripts::Core::CurrentGameState;
using Assets::Scripts::UI::EffectDisplayManager;
namespace Models = Assets::Scripts::DAL::Models;

namespace {
// A camera, the icons' container and the display (not yet enabled), with a resources folder that
// holds two effect icons.
class EffectDisplayManagerTest : public EngineFixture {
protected:
    // The camera at x 1 with half a height of 5: at the portrait aspect the view is 2.8125 wide
    // either side, so the screen's top-left corner is the world point (-1.8125, -15).
    static constexpr float kColumnX = -1.8125f + 0.5f;
    // The first icon's place is half a unit in from the corner on both axes: x is -1.8125 + 0.5 =
    // -1.3125 and y is -15 - 0.5 = -15.5. Both constants depend on the camera set in SetUp, so
    // they must change with it.
    static constexpr float kTopRowY = -15.0f - 0.5f;

    void SetUp() override {
        EngineFixture::SetUp();
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // getenv returned. An empty optional means the variable was not set, and TearDown then
        // unsets it.
        if (const char* old = std::getenv("FISHING_RESOURCES")) previousResources = old;
        setenv("FISHING_RESOURCES", resources.path().c_str(), 1);
        Resources::Clear();
        WriteImage("Images/effectsImages/MissNextCatch", 10, 10);
        WriteImage("Images/effectsImages/ReduceVisionRange", 12, 12);

        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({1.0f, -20.0f, -10.0f});
        cameraObject.AddComponent<Camera>().orthographicSize = 5.0f;
        container = &GameObject::Create("Effects");
        // Off the origin on purpose: an icon given its screen place as a local position would end
        // up (3, 2) away from where Column() expects it.
        container->transform().SetPosition({3.0f, 2.0f, 0.0f});

        displayObject = &GameObject::Create("EffectDisplay");
        // Inactive before the component is added, so the template and the container are in place
        // when it is first enabled, and each test picks that moment itself.
        displayObject->SetActive(false);
        display = &displayObject->AddComponent<EffectDisplayManager>();
        display->effectPanelPrefab = IconTemplate(true);
        display->effectsContainer = container;
    }
    void TearDown() override {
        // The scene is torn down while the variable still names the test's folder; only then are
        // the loaded resources dropped and the old value put back.
        EngineFixture::TearDown();
        Resources::Clear();
        if (previousResources) setenv("FISHING_RESOURCES", previousResources->c_str(), 1);
        else unsetenv("FISHING_RESOURCES");
    }

    // The name has no extension. A failed ASSERT_TRUE leaves only this helper, so SetUp would
    // carry on and the tests would then fail on the missing icon.
    void WriteImage(const std::string& name, int width, int height) const {
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(surface.get(), nullptr, 0xFFFFFFFFu);
        {
            std::string error;
            ASSERT_TRUE(PngFile::Write(*surface, resources.Write(name + ".png", ""), error)) << error;
        }
    }

    // An icon as the scene makes them: inactive until placed, its picture on a child under a frame.
    static Template IconTemplate(bool withRenderer) {
        // The flag is captured by value because the template runs later, when an icon is made,
        // long after this call has returned.
        return [=](GameObject& root) {
            root.SetName("EffectIcon");
            root.SetActive(false);
            GameObject& picture = root.AddChild("Picture");
            if (withRenderer) picture.AddComponent<SpriteRenderer>();
        };
    }

    static std::shared_ptr<Models::EffectType> EffectRecord(int id, const std::string& image) {
        auto effect = std::make_shared<Models::EffectType>();
        effect->Id = id;
        effect->Image = image;
        return effect;
    }
    static std::shared_ptr<Models::EffectType> Miss() { return EffectRecord(1, "MissNextCatch.png"); }
    static std::shared_ptr<Models::EffectType> Vision() { return EffectRecord(2, "ReduceVisionRange.png"); }

    // Comparing shared pointers compares addresses, so the tests count on the display and this
    // helper getting the same Sprite object for the same path.
    static std::shared_ptr<Sprite> Icon(const std::string& name) {
        return Resources::LoadSprite("Images/effectsImages/" + name);
    }
    // Null stands both for a panel without a renderer and for a renderer without a sprite; the
    // last test uses it for both.
    static std::shared_ptr<Sprite> SpriteOf(GameObject& panel) {
        auto* renderer = panel.GetComponentInChildren<SpriteRenderer>();
        return renderer ? renderer->sprite : nullptr;
    }

    // The icons shown, checked to be live, placed in their rows under the container, and active.
    std::vector<GameObject*> Column() {
        std::vector<GameObject*> shown;
        for (std::size_t row = 0; row < display->activeEffectPanels.size(); ++row) {
            // A dead reference fails the test and is skipped, so the returned vector can be
            // shorter than activeEffectPanels. Rows are one unit apart: row 1 is expected at y
            // -15.5 - 1 = -16.5.
            GameObject* panel = display->activeEffectPanels[row].Get();
            EXPECT_NE(panel, nullptr) << "row " << row;
            if (!panel) continue;
            EXPECT_EQ(panel->transform().position(), glm::vec3(kColumnX, kTopRowY - static_cast<float>(row), 0.0f))
                << "row " << row;
            EXPECT_EQ(panel->transform().parent(), &container->transform());
            EXPECT_TRUE(panel->activeSelf());
            shown.push_back(panel);
        }
        return shown;
    }
    // Icons of this display still in the scene once the frame's destroys are done.
    std::size_t IconsInScene() const { return container->transform().childCount(); }

    TempFolder resources;
    std::optional<std::string> previousResources;
    GameObject* container = nullptr;
    GameObject* displayObject = nullptr;
    EffectDisplayManager* display = nullptr;
};
}  // namespace

TEST_F(EffectDisplayManagerTest, EachEffectStartedAddsAnIconBelowTheLastEvenForTheSameEffectType) {
    displayObject->SetActive(true);
    EXPECT_TRUE(Column().empty());

    CurrentGameState::AddEffectType(Miss());
    auto column = Column();
    ASSERT_EQ(column.size(), 1u);
    EXPECT_EQ(SpriteOf(*column[0]), Icon("MissNextCatch"));

    CurrentGameState::AddEffectType(Miss());  // a second trap of that kind: a new record
    column = Column();
    ASSERT_EQ(column.size(), 2u);
    EXPECT_EQ(SpriteOf(*column[0]), Icon("MissNextCatch"));
    EXPECT_EQ(SpriteOf(*column[1]), Icon("MissNextCatch"));
    // The column is rebuilt on a change, and the icons it replaces stay children of the container
    // until the frame ends. Counting before this frame could include them.
    Frames(1);
    EXPECT_EQ(IconsInScene(), 2u) << "the earlier column is gone";
}

TEST_F(EffectDisplayManagerTest, TheEndOfTheFirstEffectMovesTheSecondUpAndTheResetClearsTheColumn) {
    displayObject->SetActive(true);
    CurrentGameState::AddEffectType(Vision());
    CurrentGameState::AddEffectType(Miss());
    ASSERT_EQ(Column().size(), 2u);

    // Id 2 is the vision effect, which was added first, so its removal leaves a gap at row 0 that
    // the other icon has to fill.
    CurrentGameState::RemoveEffectTypeById(2);
    auto column = Column();
    ASSERT_EQ(column.size(), 1u);
    EXPECT_EQ(SpriteOf(*column[0]), Icon("MissNextCatch")) << "at row 0 now";
    Frames(1);
    EXPECT_EQ(IconsInScene(), 1u);

    CurrentGameState::ResetStateValues();
    EXPECT_TRUE(Column().empty());
    Frames(1);
    EXPECT_EQ(IconsInScene(), 0u);
}

TEST_F(EffectDisplayManagerTest, EnablingMidDiveShowsEveryRunningEffectAndADisabledDisplayKeepsItsIcons) {
    CurrentGameState::AddEffectType(Miss());
    CurrentGameState::AddEffectType(Vision());
    // Effects added before the display is enabled leave it untouched, so the two icons below can
    // only come from it reading the current list on enabling.
    EXPECT_TRUE(display->activeEffectPanels.empty());

    displayObject->SetActive(true);
    auto column = Column();
    ASSERT_EQ(column.size(), 2u);
    EXPECT_EQ(SpriteOf(*column[0]), Icon("MissNextCatch"));
    EXPECT_EQ(SpriteOf(*column[1]), Icon("ReduceVisionRange"));

    // Only the component is switched off. Its icons stay active, which Column() checks, and
    // comparing the pointers shows that they are the same objects and not equal copies.
    display->SetEnabled(false);
    CurrentGameState::RemoveEffectTypeById(1);
    Frames(1);
    EXPECT_EQ(Column(), column) << "no longer listening, nothing rebuilt";

    display->SetEnabled(true);
    column = Column();
    ASSERT_EQ(column.size(), 1u);
    EXPECT_EQ(SpriteOf(*column[0]), Icon("ReduceVisionRange"));
    CurrentGameState::AddEffectType(Miss());
    // One icon is left from the vision effect and one is new.
    EXPECT_EQ(Column().size(), 2u) << "listening once more, and only once";
    Frames(1);
    EXPECT_EQ(IconsInScene(), 2u);
}

TEST_F(EffectDisplayManagerTest, AnIconWithoutItsPictureStillTakesItsRow) {
    struct Case {
        const char* what;
        bool templateHasRenderer;
        std::string image;
        bool logsMissing;
    };
    // Either way the panel has no sprite, but only the missing image reaches the loader's error.
    const Case cases[] = {
        {"missing image", true, "Nothing.png", true},
        {"template without a renderer", false, "MissNextCatch.png", false},
    };
    displayObject->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the first case's error would still be in the log when the second case
        // expects none.
        log.Clear();
        display->effectPanelPrefab = IconTemplate(c.templateHasRenderer);
        CurrentGameState::AddEffectType(EffectRecord(9, c.image));
        // A normal effect after the faulty one shows that the row is really taken: Column()
        // expects this icon at row 1.
        CurrentGameState::AddEffectType(Vision());
        auto column = Column();
        ASSERT_EQ(column.size(), 2u);
        EXPECT_EQ(SpriteOf(*column[0]), nullptr);
        EXPECT_EQ(log.Contains(LogCapture::Level::Error, "No se pudo encontrar el recurso: Images/effectsImages/Nothing"),
                  c.logsMissing);
        // Empties the effects, so the next case again counts exactly two icons.
        CurrentGameState::ResetStateValues();
    }
}
