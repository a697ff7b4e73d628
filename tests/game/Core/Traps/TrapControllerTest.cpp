#include "Core/CurrentGameState.h"
#include "Core/ObjectsScripts/Fish.h"
#include "Core/Traps/TrapController.h"
#include "StateNameController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/StandardSystems.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"
#include "support/ScriptedRandom.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Assets::Scripts::Core::CurrentGameState;
namespace Models = Assets::Scripts::DAL::Models;

namespace {
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
// Indexed by effect kind, 1 to 6; the empty first entry only shifts the names so that no
// subtraction is needed.
const char* const kEffectNames[] = {"",           "MissNextCatch",   "ReduceVisionRange", "EscapeRandomFish",
                                    "ReduceHookSpeed", "DisableFishing", "StopHookMovement"};

// Returns a reference to the live static counter, so a caller sees its current value. The kind
// must be 1 to 6: slot 0 holds a null pointer.
int& OwnCounter(int kind) {
    int* counters[] = {nullptr,
                       &StateNameController::activeTrapOneQuantity,
                       &StateNameController::activeTrapTwoQuantity,
                       &StateNameController::activeTrapThreeQuantity,
                       &StateNameController::activeTrapFourQuantity,
                       &StateNameController::activeTrapFiveQuantity,
                       &StateNameController::activeTrapSixQuantity};
    return *counters[kind];
}

// Stands in for the hook's contact handler: what it is given runs inside the next frame, as a
// contact does, and before the creatures' own updates.
class ContactStandIn : public Behaviour {
public:
    // Holds a single contact: setting it again before the next frame replaces the one that waits.
    std::function<void()> next;
    void Update() override {
        if (!next) return;
        // The slot is emptied before the call, so a contact runs once and may itself queue another
        // for the following frame. The explicit null is needed because a moved-from std::function
        // has an unspecified content.
        auto contact = std::move(next);
        next = nullptr;
        contact();
    }
};

// The hook with its trap controller and the vision effect's scene pieces; effects are started as
// the contact handler does: inside a frame, the trap and its effect type put into the dive state first.
class TrapControllerTest : public EngineFixture {
protected:
    static constexpr float dt = 0.125f;  // exact in binary, so durations land on frames
    static constexpr float kSpeed = 5.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        StandardSystems::Install(*app);
        StateNameController::originalMovementSpeed = kSpeed;
        StateNameController::currentHookSpeed = kSpeed;

        hook = &GameObject::Create("Hook");
        hook->transform().SetPosition({0.5f, -10.0f, 0.0f});
        hookSprite = &hook->AddComponent<SpriteRenderer>();
        contact = &hook->AddComponent<ContactStandIn>();
        controller = &hook->AddComponent<TrapController>();
        background = &GameObject::Create("Background").AddComponent<SpriteRenderer>();
        GameObject& copy = GameObject::Create("BackgroundCopy");
        // The copy and the mask start inactive, which is the state VisionLookOff expects before
        // and after the effect.
        copy.SetActive(false);
        backgroundCopy = &copy.AddComponent<SpriteRenderer>();
        GameObject& mask = GameObject::Create("VisionMask");
        mask.SetActive(false);
        visionMask = &mask.AddComponent<SpriteMask>();

        // All references are wired before the frame below, the first one the controller lives
        // through.
        controller->hookSpriteRenderer = hookSprite;
        controller->hookTransform = hook;
        controller->background = background;
        controller->backgroundCopy = backgroundCopy;
        controller->spriteVisionMask = visionMask;
        Frames(1, dt);
    }

    // Runs the frames of that much game time.
    void RunFor(float seconds) { Frames(static_cast<int>(std::lround(seconds / step)), step); }

    // Makes a new record on each call, so two touches of one kind hand over two separate objects
    // with equal fields.
    static std::shared_ptr<Models::EffectType> EffectRecord(int kind) {
        auto effect = std::make_shared<Models::EffectType>();
        effect->Id = kind;
        effect->Name = kEffectNames[kind];
        effect->Image = std::string(kEffectNames[kind]) + ".png";
        return effect;
    }

    // A trap of effect `kind` touches the hook in the next frame, which then runs; its trap row id
    // is 100 + kind unless given.
    void Touch(int kind, float duration = 0.0f, int trapId = 0) {
        // The frame that runs this is time zero of the effect. An effect of 10 s at 0.125 s a
        // frame therefore ends in the 80th frame after Touch returns.
        contact->next = [=, this] { StartEffect(kind, duration, trapId); };
        Frames(1, step);
    }
    void StartEffect(int kind, float duration, int trapId) {
        auto trap = std::make_shared<Models::Trap>();
        // Zero stands for "not given", so kind 3 gets row id 103. Tests that want two traps of the
        // same row pass an id themselves.
        trap->Id = trapId ? trapId : 100 + kind;
        trap->EffectId = kind;
        auto effect = EffectRecord(kind);
        // The entries go in before the effect starts, since the effect takes them out again when
        // it ends; when it does not start, they stay.
        CurrentGameState::AddTrap(trap);
        CurrentGameState::AddEffectType(effect);
        // The argument order differs: kind 2 takes the duration before the name, kinds 4 to 6
        // after it. Kinds 1 and 3 take none, so a duration passed to Touch for them has no
        // influence.
        switch (kind) {
            case 1: controller->ApplyMissNextCatch(trap->Id, effect->Name, effect); break;
            case 2: controller->ApplyReduceVisionRange(trap->Id, duration, effect->Name, effect); break;
            case 3: controller->ApplyEscapeLastFish(trap->Id, effect->Name, effect); break;
            case 4: controller->ApplyReduceHookSpeed(trap->Id, effect->Name, duration, effect); break;
            case 5: controller->ApplyDisableFishing(trap->Id, effect->Name, duration, effect); break;
            case 6: controller->ApplyStopHookMovement(trap->Id, effect->Name, duration, effect); break;
        }
    }

    // A swim clip that tilts and bobs, as the creatures' clips do.
    static std::shared_ptr<AnimatorController> SwimController() {
        // The tilt swings between -15 and 15 degrees, so a clip that still turned an escaping
        // creature would show: at 15 degrees up().y is about 0.966, far outside the 1e-5 the
        // escape test allows.
        auto clip = AnimationClip::FromJson(
            R"({"name": "DefaultMovement", "length": 1,
                "position": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.5, "v": [0.1, 0.2, 0]}, {"t": 1, "v": [0, 0, 0]}],
                "rotation": [{"t": 0, "v": [0, 0, -15]}, {"t": 0.5, "v": [0, 0, 15]}, {"t": 1, "v": [0, 0, -15]}]})",
            "swim");
        return std::make_shared<AnimatorController>(std::vector<std::shared_ptr<const AnimationClip>>{clip});
    }

    // A creature hung on the hook as the catch leaves it: stopped, tagged, turned into its hanging
    // pose, its record in the dive's catch.
    Fish& HangFish(const std::string& name, float localX) {
        GameObject& object = hook->AddChild(name);
        object.SetTag("CaughtFish");
        object.transform().SetLocalPosition({localX, -0.5f, 0.0f});
        // An escaping creature must be turned out of this quarter turn, since the escape test
        // expects it upright.
        object.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        object.AddComponent<SpriteRenderer>();
        object.AddComponent<RigidBody>().isKinematic = true;
        object.AddComponent<Animator>().SetController(SwimController());
        Fish& fish = object.AddComponent<Fish>();
        fish.fishInformation = std::make_shared<Models::Fish>();
        fish.fishInformation->Name = name;
        // Records are added in the order the creatures are hung, so the last record belongs to the
        // last hung creature, the one an escape releases.
        CurrentGameState::AddFish(fish.fishInformation);
        fish.StopMovement();
        return fish;
    }

    // Without a renderer the object must not be passed to Interaction, which dereferences the
    // component it looks up.
    GameObject& Tagged(const std::string& tag, bool withRenderer = true) {
        GameObject& object = GameObject::Create(tag + " object");
        object.SetTag(tag);
        if (withRenderer) object.AddComponent<SpriteRenderer>();
        return object;
    }
    static SpriteMaskInteraction Interaction(GameObject& object) {
        return object.GetComponent<SpriteRenderer>()->maskInteraction;
    }
    // True only when mask, copy and background have all switched. It is not the opposite of
    // VisionLookOff: a half-switched scene makes both false, which is why the end of an effect is
    // checked with the other one.
    bool VisionLookOn() const {
        return visionMask->gameObject().activeSelf() && backgroundCopy->gameObject().activeSelf() &&
               background->maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    }
    bool VisionLookOff() const {
        return !visionMask->gameObject().activeSelf() && !backgroundCopy->gameObject().activeSelf() &&
               background->maskInteraction == SpriteMaskInteraction::None;
    }
    // Compared together with the own counter: when both are 1, no other effect's counter has
    // moved.
    static int CountersSum() {
        int sum = 0;
        for (int kind = 1; kind <= 6; ++kind) sum += OwnCounter(kind);
        return sum;
    }

    float step = dt;
    GameObject* hook = nullptr;
    SpriteRenderer* hookSprite = nullptr;
    ContactStandIn* contact = nullptr;
    TrapController* controller = nullptr;
    SpriteRenderer* background = nullptr;
    SpriteRenderer* backgroundCopy = nullptr;
    SpriteMask* visionMask = nullptr;
};
}  // namespace

TEST_F(TrapControllerTest, TimedEffectsLastTheirStrengthInSecondsThenUndoTheirMark) {
    // Only the kinds that take a duration are listed; 1 ends by a contact and 3 after a fixed
    // time, and both have tests of their own.
    struct Case {
        int kind;
        float duration;
        bool* flag;  // null where the effect has none
        float speedDuring;
        Color hookDuring;
        bool visionReduced;
    };
    const Case cases[] = {
        {2, 10.0f, &StateNameController::isVisionReduced, kSpeed, Color::white, true},
        {4, 8.0f, nullptr, kSpeed * 0.5f, Color::white, false},
        {5, 7.0f, &StateNameController::disableFishing, kSpeed, kBlue, false},
        {6, 5.0f, nullptr, 0.0f, Color::white, false},
    };
    int raises = 0;
    CurrentGameState::OnEffectsChanged.AddListener([&] { ++raises; });
    for (const Case& c : cases) {
        SCOPED_TRACE(kEffectNames[c.kind]);
        // Run twice, right after the start and one frame before the end, so an effect that fades
        // or ends early is caught.
        auto expectRunning = [&] {
            if (c.flag) {
                EXPECT_TRUE(*c.flag);
            }
            EXPECT_EQ(StateNameController::activeTrapQuantity, 1);
            EXPECT_EQ(OwnCounter(c.kind), 1);
            EXPECT_EQ(CountersSum(), 1);
            EXPECT_EQ(StateNameController::sameEffectActiveTrapCount, 0);
            EXPECT_FLOAT_EQ(StateNameController::currentHookSpeed, c.speedDuring);
            EXPECT_EQ(hookSprite->color, c.hookDuring);
            EXPECT_EQ(VisionLookOn(), c.visionReduced);
            EXPECT_EQ(CurrentGameState::trapsCaugth.size(), 1u);
            EXPECT_EQ(CurrentGameState::activeEffectsType.size(), 1u);
        };
        // Dropped to zero for each case, because the listener stays attached and also counted the
        // previous case's two raises.
        raises = 0;
        Touch(c.kind, c.duration);
        EXPECT_EQ(raises, 1) << "the contact's entry";
        expectRunning();
        RunFor(c.duration - dt);  // up to the frame before the duration is over
        expectRunning();

        // The frame at which the full duration is reached: for 8 s that is frame 64 after the
        // touch, 63 having run above.
        Frames(1, dt);
        if (c.flag) {
            EXPECT_FALSE(*c.flag);
        }
        EXPECT_EQ(StateNameController::activeTrapQuantity, 0);
        EXPECT_EQ(CountersSum(), 0);
        EXPECT_FLOAT_EQ(StateNameController::currentHookSpeed, kSpeed);
        EXPECT_EQ(hookSprite->color, Color::white);
        EXPECT_TRUE(VisionLookOff());
        EXPECT_TRUE(CurrentGameState::trapsCaugth.empty());
        EXPECT_TRUE(CurrentGameState::activeEffectsType.empty());
        // The end removes a trap entry and an effect type, but only the second raises the event:
        // one raise at the contact plus one here.
        EXPECT_EQ(raises, 2) << "one raise for the removed effect type";
        RunFor(2.0f);
        EXPECT_EQ(StateNameController::activeTrapQuantity, 0) << "the end steps run once";
    }
}

TEST_F(TrapControllerTest, MissedCatchBlinksUntilAContactUsesItAndEndsByTheNextWhitePhase) {
    step = 0.1f;  // four steps make the 0.4 s phase exactly
    // Time zero of the blink. Blue holds from 0 to 0.4 s and white from 0.4 to 0.8 s, and each
    // boundary frame already shows the new colour.
    Touch(1);
    EXPECT_TRUE(StateNameController::missNextCatch);
    EXPECT_EQ(StateNameController::activeTrapOneQuantity, 1);
    EXPECT_EQ(hookSprite->color, kBlue);
    RunFor(0.3f);
    EXPECT_EQ(hookSprite->color, kBlue) << "until the frame at 0.4 s";
    Frames(1, step);
    EXPECT_EQ(hookSprite->color, Color::white);
    RunFor(0.3f);
    EXPECT_EQ(hookSprite->color, Color::white);
    Frames(1, step);
    EXPECT_EQ(hookSprite->color, kBlue) << "period 0.8 s";

    // The next frame is at 0.9 s of the effect. A contact in the blue phase (1.0 s) or in the white
    // one (1.4 s) ends it at 1.6 s, when the flag is next looked at.
    struct Case {
        float contactAfter;  // from the frame at 0.9 s
        // Counted from the same point as the contact. It marks the last frame before the end: 0.8
        // + 0.7 = 1.5 s, with the end itself due at 1.6 s.
        float endAfter;
    };
    for (const Case& c : {Case{0.1f, 0.7f}, Case{0.5f, 0.7f}}) {
        SCOPED_TRACE(c.contactAfter);
        // The first case goes on with the effect started above, whose flag is still raised. The
        // second finds the flag used up, so it starts anew and runs to 0.8 s, the point the first
        // case began from.
        if (!StateNameController::missNextCatch) {  // the second case starts a fresh effect
            Touch(1);
            RunFor(0.8f);
        }
        RunFor(c.contactAfter);
        StateNameController::missNextCatch = false;  // the contact uses the miss up
        // Seven frames in all since 0.8 s, split 1 + 6 or 5 + 2. The flag is already down in them,
        // yet the blink goes on to the end of its period.
        RunFor(c.endAfter - c.contactAfter);
        EXPECT_EQ(StateNameController::activeTrapOneQuantity, 1) << "still blinking";
        EXPECT_EQ(CurrentGameState::activeEffectsType.size(), 1u);
        Frames(1, step);
        EXPECT_EQ(StateNameController::activeTrapOneQuantity, 0);
        EXPECT_EQ(StateNameController::activeTrapQuantity, 0);
        EXPECT_EQ(hookSprite->color, Color::white);
        EXPECT_TRUE(CurrentGameState::trapsCaugth.empty());
        EXPECT_TRUE(CurrentGameState::activeEffectsType.empty());
        // An effect that still blinked would now be at 2.6 s, inside the blue phase from 2.4 to
        // 2.8 s, so white here does show that it stopped.
        RunFor(1.0f);
        EXPECT_EQ(hookSprite->color, Color::white) << "no more blinking";
    }
}

TEST_F(TrapControllerTest, ReducedVisionMasksTheFourTagsAndTheMaskFollowsTheHookUntilTheEnd) {
    std::vector<GameObject*> tagged;
    for (const char* tag : {"Fish", "Trap", "Treasure"}) tagged.push_back(&Tagged(tag));
    // A hung creature carries the tag CaughtFish, the fourth tag the effect looks for.
    tagged.push_back(&HangFish("hung", 0.2f).gameObject());
    // A control with a renderer but none of the four tags, so masking every sprite in the scene
    // would fail.
    GameObject& scenery = Tagged("Untagged");
    Tagged("Treasure", false);  // no renderer: skipped

    Touch(2, 10.0f);
    for (GameObject* object : tagged) EXPECT_EQ(Interaction(*object), SpriteMaskInteraction::VisibleInsideMask) << object->tag();
    EXPECT_EQ(Interaction(scenery), SpriteMaskInteraction::None);
    EXPECT_TRUE(VisionLookOn());

    hook->transform().SetPosition({-1.5f, -22.0f, 0.0f});
    Frames(1, dt);
    // Compared exactly: the mask takes the hook's position in one frame and does not ease towards
    // it.
    EXPECT_EQ(visionMask->transform().position(), glm::vec3(-1.5f, -22.0f, 0.0f));
    // Made meanwhile, masked by the factory.
    GameObject& latecomer = Tagged("Fish");
    // This object did not exist when the effect began, and the end must still reset it; a list
    // remembered from the start would not be enough.
    latecomer.GetComponent<SpriteRenderer>()->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

    // One frame has already run since the touch, so this makes 1 + 78 = 79, and the next is the
    // 80th, at 10 s.
    RunFor(10.0f - 2 * dt);
    EXPECT_TRUE(StateNameController::isVisionReduced);
    Frames(1, dt);
    EXPECT_FALSE(StateNameController::isVisionReduced);
    EXPECT_TRUE(VisionLookOff());
    tagged.push_back(&latecomer);
    for (GameObject* object : tagged) EXPECT_EQ(Interaction(*object), SpriteMaskInteraction::None) << object->tag();

    hook->transform().SetPosition({1.0f, -30.0f, 0.0f});
    Frames(1, dt);
    EXPECT_EQ(visionMask->transform().position(), glm::vec3(-1.5f, -22.0f, 0.0f)) << "it follows only while vision is reduced";
}

TEST_F(TrapControllerTest, EscapeTrapSendsTheLastHungCreatureOffToItsSideAndDestroysItAfterTwoSeconds) {
    struct Case {
        int draw;  // of {0, 1}
        float direction;
    };
    for (const Case& c : {Case{1, 1.0f}, Case{0, -1.0f}}) {
        SCOPED_TRACE(c.direction);
        // The previous case leaves two records of creatures it destroyed; with them the list would
        // not match the kept records.
        CurrentGameState::fishesCaugth.clear();
        // These references turn false once the creature is destroyed, which is how the test sees
        // the end of the escape without touching a dead object.
        Ref<Fish> first(&HangFish("first", -0.2f));
        Ref<Fish> second(&HangFish("second", 0.0f));
        Ref<Fish> last(&HangFish("last", 0.2f));
        hook->AddChild("line end");  // not a creature, though the last child
        // Holds the same shared pointers as the dive's list, so the comparison below checks
        // identity and order, not equal names.
        const auto keptRecords = std::vector{first->fishInformation, second->fishInformation};
        Frames(3, dt);  // the swim clip has moved them
        // World position, taken while the creature still hangs. Every later expectation is
        // relative to it, so leaving the parent must not make the creature jump.
        const glm::vec3 start = last->transform().position();

        // Queued before the touch so that the escape's choice of side draws this word: index 1 of
        // two sends the creature right, index 0 left.
        ScriptedRandom::Emit({ScriptedRandom::IndexWord(c.draw, 2)});
        Touch(3);
        EXPECT_EQ(last->transform().parent(), nullptr);
        EXPECT_EQ(first->transform().parent(), &hook->transform());
        EXPECT_EQ(second->transform().parent(), &hook->transform());
        EXPECT_EQ(CurrentGameState::fishesCaugth, keptRecords) << "the dive loses the last record at the start";
        EXPECT_EQ(StateNameController::activeTrapThreeQuantity, 1);
        EXPECT_EQ(StateNameController::activeTrapQuantity, 1);
        EXPECT_TRUE(last->CompareTag("CaughtFish"));

        // Faces its way, upright, however its clip was tilting it.
        auto expectFacing = [&] {
            EXPECT_NEAR(last->transform().right().x, c.direction, 1e-5f);
            EXPECT_NEAR(last->transform().up().y, 1.0f, 1e-5f);
        };
        expectFacing();
        // The touch frame already made the first step, so seven more give eight: 8 * 5 * 0.125 = 5
        // units.
        RunFor(1.0f - dt);
        expectFacing();
        EXPECT_NEAR(last->transform().position().x, start.x + c.direction * 5.0f, 1e-4f);
        EXPECT_NEAR(last->transform().position().y, start.y, 1e-5f);
        // Moves the hook halfway through the escape; a creature still parented to it would be
        // carried along and miss both positions checked below.
        hook->transform().SetPosition(hook->transform().position() + glm::vec3(1.0f, -3.0f, 0.0f));

        RunFor(1.0f);
        ASSERT_TRUE(last) << "past the edge it is still there: it hangs on no hook but keeps its tag";
        expectFacing();
        EXPECT_NEAR(last->transform().position().x, start.x + c.direction * 10.0f, 1e-4f) << "wherever the hook went";
        EXPECT_NEAR(last->transform().position().y, start.y, 1e-5f);
        EXPECT_EQ(StateNameController::activeTrapThreeQuantity, 1);

        // Sixteen steps have brought the creature 10 units; this frame, 2 s after the touch, makes
        // no further step and ends the effect.
        Frames(1, dt);
        EXPECT_FALSE(last);
        EXPECT_TRUE(first && second);
        EXPECT_EQ(StateNameController::activeTrapThreeQuantity, 0);
        EXPECT_EQ(StateNameController::activeTrapQuantity, 0);
        EXPECT_TRUE(CurrentGameState::trapsCaugth.empty());
        EXPECT_TRUE(CurrentGameState::activeEffectsType.empty());
        EXPECT_EQ(CurrentGameState::fishesCaugth.size(), 2u) << "removed once";

        // Takes the two remaining creatures off the hook, and the frame after it completes their
        // destruction before the next case hangs three more.
        for (auto* child : {first.Get(), second.Get()}) Destroy(child->gameObject());
        Frames(1, dt);
    }
}

TEST_F(TrapControllerTest, EscapeTrapWithNothingToReleaseChangesNothing) {
    struct Case {
        const char* what;
        bool hangBareObject;  // tagged as a caught creature, without the creature component
        bool logs;
    };
    for (const Case& c : {Case{"empty hook", false, true}, Case{"no creature component", true, false}}) {
        SCOPED_TRACE(c.what);
        // The first case writes the message and the second must not, so the log has to be empty at
        // the start of each.
        log.Clear();
        if (c.hangBareObject) hook->AddChild("bare").SetTag("CaughtFish");
        Touch(3);
        EXPECT_EQ(log.Contains(LogCapture::Level::Info, "No hay peces con la etiqueta 'Fish' que liberar."), c.logs);
        EXPECT_EQ(StateNameController::activeTrapQuantity, 0);
        EXPECT_EQ(StateNameController::activeTrapThreeQuantity, 0);
        // No routine was started, so nothing will lower a counter or remove an entry later.
        EXPECT_EQ(app->world().RunningRoutineCount(), 0u);
        EXPECT_EQ(CurrentGameState::trapsCaugth.size(), 1u) << "the caller's entries stay";
        EXPECT_EQ(CurrentGameState::activeEffectsType.size(), 1u);
        // With no effect running, nobody else takes these entries out, and the next case expects
        // exactly one of each again.
        CurrentGameState::trapsCaugth.clear();
        CurrentGameState::activeEffectsType.clear();
    }
}

TEST_F(TrapControllerTest, ACreatureDestroyedWhileEscapingEndsTheEscapeWithoutItsEndSteps) {
    // Gone mid-swim, or in the frame of its last step, just before the end would destroy it.
    for (float destroyedAfter : {0.5f, 1.75f}) {
        SCOPED_TRACE(destroyedAfter);
        Ref<Fish> fish(&HangFish("only", 0.0f));
        Touch(3);
        RunFor(destroyedAfter);
        // Runs inside the next frame, before the escape's own step. With 1.75 s that is the frame
        // at 1.875 s, the sixteenth and last step; the end would follow at 2 s.
        contact->next = [&] { Destroy(fish->gameObject()); };
        Frames(1, dt);
        EXPECT_FALSE(fish);
        // Runs well past the 2 s mark, so end steps that were merely late would show in the
        // counter.
        RunFor(3.0f);
        EXPECT_EQ(app->world().RunningRoutineCount(), 0u);
        EXPECT_EQ(StateNameController::activeTrapThreeQuantity, 1) << "left raised until the dive ends";
        EXPECT_EQ(CurrentGameState::activeEffectsType.size(), 1u);
        // Both calls are needed between rounds: the first lowers the counters and flags, the
        // second empties the dive's lists, which the first leaves alone.
        controller->RemoveAllEffects();
        CurrentGameState::ResetStateValues();
    }
}

TEST_F(TrapControllerTest, SlowThenStopHookTheFirstToEndRestoresFullSpeed) {
    Touch(4, 8.0f);
    EXPECT_FLOAT_EQ(StateNameController::currentHookSpeed, kSpeed * 0.5f);
    RunFor(4.0f);
    Touch(6, 5.0f);  // until 9 s
    EXPECT_FLOAT_EQ(StateNameController::currentHookSpeed, 0.0f) << "the later start wins";
    EXPECT_EQ(StateNameController::activeTrapQuantity, 2);
    RunFor(4.0f);  // the frame at 8 s ends the slow effect
    // An end writes the full speed without asking whether another effect still holds the hook, so
    // the hook moves again while the stop effect has about a second left.
    EXPECT_FLOAT_EQ(StateNameController::currentHookSpeed, kSpeed);
    EXPECT_EQ(StateNameController::activeTrapFourQuantity, 0);
    EXPECT_EQ(StateNameController::activeTrapSixQuantity, 1) << "the stop effect still runs";
    EXPECT_EQ(StateNameController::activeTrapQuantity, 1);
    // Each touch takes a frame of its own: the second one ran at 4.125 s, the clock stands at
    // 8.125 s here, and this second brings it to 9.125 s, where the stop effect ends.
    RunFor(1.0f);
    EXPECT_EQ(StateNameController::activeTrapQuantity, 0);
    // The stop effect found the hook at 2.5 when it started; had it put back what it found, the
    // speed would drop to that now.
    EXPECT_FLOAT_EQ(StateNameController::currentHookSpeed, kSpeed);
}

TEST_F(TrapControllerTest, TheSameEffectTwiceAtOnceRaisesSameEffectCountForGood) {
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kEffectNames[kind]);
        if (kind == 3) {
            // Each escape takes one creature away, so the second touch needs another one to
            // release, or it would start nothing.
            HangFish("one", 0.0f);
            HangFish("two", 0.1f);
        }
        Touch(kind, 1.0f);
        EXPECT_EQ(StateNameController::sameEffectActiveTrapCount, 0);
        // Half a second is shorter than any of the effects, so the first one is still running when
        // the second touch comes.
        RunFor(0.5f);
        Touch(kind, 1.0f);
        EXPECT_EQ(OwnCounter(kind), 2);
        EXPECT_EQ(StateNameController::activeTrapQuantity, 2);
        // Goes from 0 straight to 2: it counts the effects that share a kind, the first included,
        // not just the extra one.
        EXPECT_EQ(StateNameController::sameEffectActiveTrapCount, 2);
        EXPECT_EQ(CurrentGameState::activeEffectsType.size(), 2u) << "two icons";

        // Only kind 1 needs this: it has no duration and would blink on until its flag is used up.
        StateNameController::missNextCatch = false;
        // Long enough for each kind: 1 s for the timed ones, 2 s for an escape, and at most one
        // blink period.
        RunFor(3.0f);
        EXPECT_EQ(StateNameController::activeTrapQuantity, 0) << "both ended";
        EXPECT_EQ(StateNameController::sameEffectActiveTrapCount, 2) << "an end never lowers it";
        // Brings the same-effect count back to 0, which the check after the first touch of the
        // next kind relies on.
        controller->RemoveAllEffects();
        CurrentGameState::ResetStateValues();
    }
}

TEST_F(TrapControllerTest, TwoTrapsOfOneRowLeaveTheirTrapEntriesAtTheFirstEndAndOneIconPerEnd) {
    Touch(2, 10.0f, 7);
    RunFor(2.0f);
    Touch(2, 10.0f, 7);
    ASSERT_EQ(CurrentGameState::trapsCaugth.size(), 2u);
    // The second touch ran at 2.125 s. This leads to 10.25 s, past the first end at 10 s but
    // before the second at 12.125 s, which the last two seconds then pass.
    RunFor(8.0f + dt);
    EXPECT_TRUE(CurrentGameState::trapsCaugth.empty()) << "every entry of that trap id";
    EXPECT_EQ(CurrentGameState::activeEffectsType.size(), 1u);
    EXPECT_EQ(StateNameController::activeTrapTwoQuantity, 1);
    EXPECT_FALSE(StateNameController::isVisionReduced) << "the first end clears the flag for both";
    RunFor(2.0f);
    EXPECT_TRUE(CurrentGameState::activeEffectsType.empty());
    EXPECT_EQ(StateNameController::activeTrapTwoQuantity, 0);
}

TEST_F(TrapControllerTest, EndOfTheDiveCancelsEveryEffectAndTakesAnEscapingCreatureAlong) {
    Ref<Fish> hung(&HangFish("stays", -0.1f));
    // Hung last, so this is the creature the trap releases; the other one stays on the hook.
    Ref<Fish> escaping(&HangFish("escapes", 0.1f));
    GameObject& treasure = Tagged("Treasure");
    Frames(1, dt);
    // Raised on purpose, to show that cancelling the effects leaves a flag of the surrounding game
    // alone.
    StateNameController::endGameButtonTriggered = true;
    // Twenty seconds keeps the timed effects running well beyond the cancel. The escape has its
    // own 2 s, and only seven frames follow its touch before the check, so it is still under way.
    for (int kind = 1; kind <= 6; ++kind) Touch(kind, 20.0f);
    RunFor(0.5f);
    ASSERT_TRUE(escaping);
    ASSERT_EQ(CurrentGameState::activeEffectsType.size(), 6u);
    const glm::vec3 escapedTo = escaping->transform().position();

    controller->RemoveAllEffects();
    // Checked before another frame runs: the routines are gone as soon as the call returns, not at
    // the next update.
    EXPECT_EQ(app->world().RunningRoutineCount(), 0u);
    EXPECT_EQ(hookSprite->color, Color::white);
    EXPECT_TRUE(VisionLookOff());
    EXPECT_EQ(Interaction(treasure), SpriteMaskInteraction::None);
    EXPECT_EQ(Interaction(hung->gameObject()), SpriteMaskInteraction::None);
    EXPECT_FALSE(StateNameController::missNextCatch);
    EXPECT_FALSE(StateNameController::isVisionReduced);
    EXPECT_FALSE(StateNameController::disableFishing);
    EXPECT_FLOAT_EQ(StateNameController::currentHookSpeed, kSpeed);
    EXPECT_EQ(StateNameController::sameEffectActiveTrapCount, 0);
    EXPECT_EQ(StateNameController::activeTrapQuantity, 0);
    EXPECT_EQ(CountersSum(), 0);
    EXPECT_TRUE(StateNameController::endGameButtonTriggered) << "not its business";
    EXPECT_EQ(escaping->transform().position(), escapedTo) << "stopped where it was";

    // Destruction completes in this frame, which is why the position could still be read just
    // above.
    Frames(1, dt);
    EXPECT_FALSE(escaping) << "gone with its escape, not left in the scene for good";
    EXPECT_TRUE(hung) << "still on the hook until the clean-up";

    // A colour that none of the effects uses, so any routine that still wrote to the hook would
    // replace it with blue or white.
    hookSprite->color = Color::gray;
    // Longer than the 20 s durations: a surviving routine would reach its end steps in this time
    // and push the counters below zero.
    RunFor(25.0f);
    EXPECT_EQ(hookSprite->color, Color::gray) << "no routine writes the hook any more";
    EXPECT_EQ(StateNameController::activeTrapQuantity, 0) << "no end steps later either";
    EXPECT_EQ(CountersSum(), 0);
    EXPECT_EQ(CurrentGameState::activeEffectsType.size(), 6u) << "the icons stay until the clean-up";
    EXPECT_EQ(CurrentGameState::trapsCaugth.size(), 3u);
}
