/*
 * Drives clip loading through whole frames: a test writes JSON clips to its own resources folder,
 * asks for one by address, then steps frames until the load settles. Outcomes are read from the
 * ClipLoad, by its status, result and error or in a completion callback, and from the captured
 * log. Tests step a frame before reading an outcome, since a valid load is still pending when Load
 * returns.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "TempResources.h"
#include "engine/animation/ClipLoader.h"
#include "engine/animation/ClipLoaderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/base/Time.h"
#include "support/EngineFixture.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
const char* kSwim = R"({"name": "Swim", "length": 1, "position": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [1, 0, 0]}]})";

class ClipLoaderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The base SetUp has to run first, as app is used here; without this system Load throws.
        app->AddSystem<ClipLoaderSystem>();
    }
    // As a member it is made before SetUp and removed after TearDown, so the resources variable
    // holds for the whole test.
    TempResources folder;
};

// Asks for its clip on its first frame and records when and how the answer came.
class Asker : public Behaviour {
public:
    std::string address;
    std::int64_t askedFrame = -1, answeredFrame = -1;
    std::shared_ptr<ClipLoad> load;
    void Start() override {
        askedFrame = Time::frameCount;
        load = ClipLoader::Load(address);
        // The callback can come frames later, when the component may be gone, so it holds a Ref to
        // test and not a bare this.
        Ref<Asker> self(this);
        load->OnCompleted([self](ClipLoad&) {
            if (self) self->answeredFrame = Time::frameCount;
        });
    }
};
}  // namespace

TEST_F(ClipLoaderTest, TheClipArrivesOnALaterFrame) {
    folder.Write("Fish/Swim", kSwim);
    auto& asker = GameObject::Create("asker").AddComponent<Asker>();
    asker.address = "Fish/Swim";
    Frames(1);
    ASSERT_TRUE(asker.load);
    EXPECT_EQ(asker.load->status(), ClipLoad::Status::Pending);
    EXPECT_EQ(asker.answeredFrame, -1);
    Frames(1);
    EXPECT_EQ(asker.load->status(), ClipLoad::Status::Succeeded);
    EXPECT_EQ(asker.answeredFrame, asker.askedFrame + 1);
    ASSERT_TRUE(asker.load->result());
    EXPECT_EQ(asker.load->result()->name(), "Swim");

    // Loads of one address share one clip; a callback added after completion runs at once.
    auto again = ClipLoader::Load("Fish/Swim");
    Frames(1);
    // Compares pointers: both loads must give the same clip object, not just equal ones.
    EXPECT_EQ(again->result(), asker.load->result());
    bool called = false;
    again->OnCompleted([&](ClipLoad&) { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(ClipLoaderTest, BadClipsFailWithAClearMessageAndNothingElseBreaks) {
    folder.Write("Fish/Broken", "{ \"length\": ");
    folder.Write("Fish/Zero", R"({"length": 0})");
    struct Case {
        const char* address;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"Fish/Missing", "Animation clip not found: "},
        {"Fish/Broken", "Animation clip "},
        {"Fish/Zero", "\"length\" must be above 0"},
        {"", "Animation clip address is not valid: \"\""},
        {"../Images/x", "Animation clip address is not valid"},
        {"/etc/passwd", "Animation clip address is not valid"},
        {"Fish//Swim", "Animation clip address is not valid"},
    };
    for (const Case& c : cases) {
        // Without this a warning left by an earlier case could satisfy the check below.
        log.Clear();
        auto load = ClipLoader::Load(c.address);
        std::string seen;
        load->OnCompleted([&](ClipLoad& done) { seen = done.error(); });
        Frames(1);
        EXPECT_EQ(load->status(), ClipLoad::Status::Failed) << c.address;
        EXPECT_EQ(load->result(), nullptr) << c.address;
        EXPECT_NE(seen.find(c.message), std::string::npos) << c.address << ": " << seen;
        EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, load->error())) << c.address;
    }
    EXPECT_NE(ClipLoader::Load("Fish/Missing"), nullptr) << "the loader still works";
}

TEST_F(ClipLoaderTest, AFailingCompletionIsCaughtAndTheOthersStillRun) {
    folder.Write("Fish/Swim", kSwim);
    auto load = ClipLoader::Load("Fish/Swim");
    bool secondRan = false;
    // With the throwing callback ahead of the other, an exception that stopped the run of
    // callbacks would leave secondRan false.
    load->OnCompleted([](ClipLoad&) { throw std::runtime_error("listener failed"); });
    load->OnCompleted([&](ClipLoad&) { secondRan = true; });
    Frames(1);
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "listener failed"));
}

TEST_F(ClipLoaderTest, ALoadedClipOverridesTheDefaultMovementOfAnAnimator) {
    folder.Write("Fish/Swim", kSwim);
    GameObject& fish = GameObject::Create("fish");
    auto& animator = fish.AddComponent<Animator>();
    auto idle = AnimationClip::FromJson(R"({"name": "DefaultMovement", "length": 1})", "idle");
    animator.SetController(std::make_shared<AnimatorController>(std::vector<std::shared_ptr<const AnimationClip>>{idle}));
    Ref<Animator> target(&animator);
    // The test keeps no pointer to the load, so the load has to stay alive elsewhere until its
    // callback has run.
    ClipLoader::Load("Fish/Swim")->OnCompleted([target](ClipLoad& load) {
        if (!target || load.status() != ClipLoad::Status::Succeeded) return;
        auto over = std::make_shared<AnimatorOverrideController>(target->controller());
        // The name must match the one in the idle clip's JSON, as that is the clip being replaced.
        over->Override("DefaultMovement", load.result());
        target->SetController(over);
    });
    Frames(1);
    EXPECT_EQ(animator.currentClip()->name(), "Swim");
    Frames(1, 0.5f);  // the clip began on the frame it arrived
    // Swim moves x from 0 to 1 in one second, so a step of 0.5 s gives 0.5.
    EXPECT_NEAR(fish.transform().localPosition().x, 0.5f, 1e-5f);
}

TEST_F(ClipLoaderTest, WithoutTheLoaderSystemLoadingIsAnError) {
    // make_unique builds the new application before the assignment drops the old one, so without
    // this reset two would exist at once.
    app.reset();
    Application::Config config;
    app = std::make_unique<Application>(config);
    EXPECT_THROW(ClipLoader::Load("Fish/Swim"), std::logic_error);
}
