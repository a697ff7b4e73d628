#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "Core/ObjectsScripts/AnimationLoader.h"
#include "Core/ObjectsScripts/BasicObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/app/StandardSystems.h"
#include "StateNameController.h"
#include "support/DatabaseFixture.h"
#include "support/TempFolder.h"

#include "engine/render/PngFile.h"
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The dive's objects on a new save: input, clip loads, physics and the visibility check, a
// resources folder of the test's own (empty until the test writes images or clips into it), and
// object templates built like the scene's.
class DiveObjectsFixture : public DatabaseFixture {
protected:
    static constexpr int kObjectsLayer = 8;

    void SetUp() override {
        DatabaseFixture::SetUp();
        db = StartDatabase();
        if (const char* old = std::getenv("FISHING_RESOURCES")) previousResources = old;
        setenv("FISHING_RESOURCES", resources.path().c_str(), 1);
        Resources::Clear();
        StandardSystems::Install(*app);
        app->AddSystem<RenderSystem>();
    }
    void TearDown() override {
        DatabaseFixture::TearDown();
        Resources::Clear();
        if (previousResources) setenv("FISHING_RESOURCES", previousResources->c_str(), 1);
        else unsetenv("FISHING_RESOURCES");
    }

    // A blank sprite of that many pixels at that density.
    static std::shared_ptr<Sprite> MakeSprite(int widthPixels, int heightPixels, float pixelsPerUnit) {
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(surface.get(), nullptr, 0xFFFFFFFFu);
        return Sprite::FromSurface(std::move(surface), pixelsPerUnit, "test sprite");
    }
    // "<resources>/<name>.png", at the resources' 100 pixels per unit.
    void WriteImage(const std::string& name, int widthPixels, int heightPixels) const {
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(surface.get(), nullptr, 0xFFFFFFFFu);
        auto file = resources.Write(name + ".png", "");
        {
            std::string error;
            ASSERT_TRUE(PngFile::Write(*surface, file, error)) << error;
        }
    }
    // "<resources>/Animations/<address>.json": a clip of that name.
    void WriteClip(const std::string& address, const std::string& clipName) const {
        resources.Write("Animations/" + address + ".json",
                        R"({"name": ")" + clipName + R"(", "length": 1, "position": [{"t": 0, "v": [0, 0, 0]}]})");
    }
    static std::shared_ptr<AnimatorController> ControllerWith(const std::vector<std::string>& clipNames) {
        std::vector<std::shared_ptr<const AnimationClip>> clips;
        for (const auto& clipName : clipNames)
            clips.push_back(AnimationClip::FromJson(R"({"name": ")" + clipName + R"(", "length": 1})", clipName));
        return std::make_shared<AnimatorController>(clips);
    }

    // An object template as the scene builds them: sprite, trigger box, body, an animator whose
    // clip is "DefaultMovement", the clip loader and the kind's component, tagged by its kind.
    template <typename Kind>
    static Template KindTemplate(const std::string& tag, std::shared_ptr<Sprite> sprite,
                                 std::function<void(GameObject&, Kind&)> tune = {}) {
        return [=](GameObject& root) {
            root.SetName(tag);
            root.SetTag(tag);
            root.SetLayer(kObjectsLayer);
            root.AddComponent<SpriteRenderer>().sprite = sprite;
            root.AddComponent<RigidBody>();
            root.AddComponent<BoxCollider>().isTrigger = true;
            root.AddComponent<Animator>().SetController(ControllerWith({"DefaultMovement"}));
            root.AddComponent<AnimationLoader>();
            auto& kind = root.AddComponent<Kind>();
            if (tune) tune(root, kind);
        };
    }

    // Records what the objects report.
    class RecordingObserver : public Behaviour, public IObjectObserver {
    public:
        std::vector<const BasicObject*> invisible, caught;
        void OnObjectInvisible(BasicObject& obj) override { invisible.push_back(&obj); }
        void OnObjectCaught(BasicObject& obj) override { caught.push_back(&obj); }
    };

    std::shared_ptr<DatabaseManager> db;
    TempFolder resources;
    std::optional<std::string> previousResources;
};
