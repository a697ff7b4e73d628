/*
 * Steps the object spawner frame by frame with scripted random draws and checks when, where and
 * what it spawns. The fixture wires one factory into three kind spawners and these into one
 * ObjectSpawner, whose two points span the spawn area. A test sets the area, interval and cap,
 * queues an edge, height and kind draw, runs a frame, and learns the outcome from which live list
 * grew. The draws have to be queued, and the counts taken, before that frame runs.
 */
#include "Core/ObjectsScripts/FishSpawner.h"
#include "Core/ObjectsScripts/ObjectFactory.h"
#include "Core/ObjectsScripts/ObjectSpawner.h"
#include "Core/ObjectsScripts/TrapSpawner.h"
#include "Core/ObjectsScripts/TreasureSpawner.h"
#include "Utilities/AuxiliarMethods.h"
#include "game/Core/ObjectsScripts/DiveObjectsFixture.h"
#include "support/ScriptedRandom.h"

#include <cmath>
#include <string>

namespace {
constexpr float kStep = 1.0f / (1 << 24);  // the finest step of Random::value

// The largest draw below p, and the smallest at or above it.
float DrawBelow(float p) { return (std::ceil(p / kStep) - 1.0f) * kStep; }
// A p that is already a multiple of the step comes back unchanged: 0.5 / kStep is 8388608, so this
// gives 0.5 while DrawBelow gives 0.5 - kStep.
float DrawAtOrAbove(float p) { return std::ceil(p / kStep) * kStep; }

// The dive's spawning on a new save with the hook at 200 m, where creatures, treasures and traps
// all have rows. The objects do not swim, so they stay where they appear.
class SpawningTest : public DiveObjectsFixture {
protected:
    void SetUp() override {
        DiveObjectsFixture::SetUp();
        GameObject& hook = GameObject::Create("Hook");
        hook.transform().SetPosition({0.0f, -200.0f, 0.0f});
        factory = &GameObject::Create("ObjectFactory").AddComponent<ObjectFactory>();
        factory->_hook = &hook;
        auto sprite = MakeSprite(100, 50, 100.0f);
        // The auto parameter lets one lambda fill three std::function types. With speed 0 an
        // object stays counted until a test moves, catches or destroys it.
        auto still = [](GameObject&, auto& kind) { kind.speed = 0.0f; };
        factory->_fishObject = KindTemplate<Fish>("Fish", sprite, std::function<void(GameObject&, Fish&)>(still));
        factory->_treasureObject = KindTemplate<Treasure>("Treasure", sprite, std::function<void(GameObject&, Treasure&)>(still));
        factory->_trapObject = KindTemplate<Trap>("Trap", sprite, std::function<void(GameObject&, Trap&)>(still));

        GameObject& spawners = GameObject::Create("Spawners");
        fishes = &spawners.AddComponent<FishSpawner>();
        treasures = &spawners.AddComponent<TreasureSpawner>();
        traps = &spawners.AddComponent<TrapSpawner>();
        fishes->_objectFactory = factory;
        treasures->_objectFactory = factory;
        traps->_objectFactory = factory;

        spawner = &GameObject::Create("ObjectSpawner").AddComponent<ObjectSpawner>();
        spawner->_objectFactory = factory;
        spawner->fishSpawner = fishes;
        spawner->treasureSpawner = treasures;
        spawner->trapSpawner = traps;
        spawner->spawnTime = 1.0f;
        left = &GameObject::Create("left point");
        right = &GameObject::Create("right point");
        spawner->points = {left, right};
        Area(-2.5f, -30.0f, 2.5f, -20.0f);
    }

    // Spawn points at two opposite corners of the area.
    void Area(float loX, float loY, float hiX, float hiY) {
        // The left point carries the top and the right one the bottom, so no single point holds
        // both minima and the spawner has to take minimum and maximum per axis.
        left->transform().SetPosition({loX, hiY, 0.0f});
        right->transform().SetPosition({hiX, loY, 0.0f});
    }
    int Live() const { return fishes->GetFishesOnScreen() + treasures->GettTreasuresOnScreen() + traps->GetTrapsOnScreen(); }
    // The next spawning frame's draws: the edge, the fraction of the height, the kind.
    static void Script(float edge, float heightFraction, float kind) {
        ScriptedRandom::Emit({ScriptedRandom::ValueWord(edge), ScriptedRandom::ValueWord(heightFraction),
                              ScriptedRandom::ValueWord(kind)});
    }
    // What the last spawning frame made: "fish", "treasure", "trap" or "" for nothing.
    std::string Grown(int fishBefore, int treasureBefore, int trapBefore) {
        // A kind is reported only if its list grew over the frame. Should one object leave a list
        // while another joins it, the count stays level and the result is "".
        if (fishes->GetFishesOnScreen() > fishBefore) return "fish";
        if (treasures->GettTreasuresOnScreen() > treasureBefore) return "treasure";
        if (traps->GetTrapsOnScreen() > trapBefore) return "trap";
        return "";
    }
    // One frame in which the spawner may try, with those draws; what it made.
    std::string SpawnFrame(float edge, float heightFraction, float kind) {
        const int f = fishes->GetFishesOnScreen(), t = treasures->GettTreasuresOnScreen(), p = traps->GetTrapsOnScreen();
        Script(edge, heightFraction, kind);
        Frames(1, 0.1f);
        return Grown(f, t, p);
    }

    ObjectFactory* factory = nullptr;
    FishSpawner* fishes = nullptr;
    TreasureSpawner* treasures = nullptr;
    TrapSpawner* traps = nullptr;
    ObjectSpawner* spawner = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
};
}  // namespace

TEST_F(SpawningTest, TheAreaFollowsThePointsEveryFrame) {
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(spawner->minX, -2.5f);
    EXPECT_FLOAT_EQ(spawner->maxX, 2.5f);
    EXPECT_FLOAT_EQ(spawner->minY, -30.0f);
    EXPECT_FLOAT_EQ(spawner->maxY, -20.0f);
    Area(-1.0f, -130.0f, 3.0f, -120.0f);
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(spawner->minX, -1.0f);
    EXPECT_FLOAT_EQ(spawner->maxX, 3.0f);
    EXPECT_FLOAT_EQ(spawner->minY, -130.0f);
    EXPECT_FLOAT_EQ(spawner->maxY, -120.0f);
}

TEST_F(SpawningTest, TheIntervalMustBeExceededAndTheTimerRestartsAfterAnAttempt) {
    // 0.5 is exact in binary, so two frames add up to exactly 1.0 and test the strict comparison;
    // the third makes 1.5 > 1.0, spawns and sets the timer to 0.
    Frames(1, 0.5f);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(spawner->nextSpawn, 1.0f);
    EXPECT_EQ(Live(), 0) << "exactly the interval is not enough";
    Script(0.0f, 0.0f, 1.0f);
    Frames(1, 0.5f);
    EXPECT_EQ(fishes->GetFishesOnScreen(), 1);
    EXPECT_FLOAT_EQ(spawner->nextSpawn, 0.0f);
}

TEST_F(SpawningTest, TheEdgeDrawPicksTheSideAndThoseOnTheRightFaceLeft) {
    spawner->spawnTime = 0.0f;
    spawner->maxObjects = 100.0f;
    struct Case {
        float edge, x;
        bool facesLeft;
    };
    const Case cases[] = {{0.0f, -2.5f, false}, {0.5f - kStep, -2.5f, false}, {0.5f, 2.5f, true}, {1.0f, 2.5f, true}};
    for (const Case& c : cases) {
        ASSERT_EQ(SpawnFrame(c.edge, 0.0f, 1.0f), "fish") << "edge " << c.edge;
        Fish& fish = *fishes->objectsOnScreen.back();
        EXPECT_FLOAT_EQ(fish.transform().position().x, c.x) << "edge " << c.edge;
        EXPECT_FLOAT_EQ(fish.transform().position().y, -30.0f);
        EXPECT_EQ(fish.transform().right().x < 0.0f, c.facesLeft) << "edge " << c.edge;
    }

    // With every point on one x, both edges are the right one.
    Area(1.5f, -30.0f, 1.5f, -20.0f);
    // A draw of 0 picks the left edge, yet the creature faces left here, so the facing follows
    // from x matching the right bound and not from the draw.
    for (float edge : {0.0f, 1.0f}) {
        ASSERT_EQ(SpawnFrame(edge, 0.5f, 1.0f), "fish");
        EXPECT_LT(fishes->objectsOnScreen.back()->transform().right().x, 0.0f);
    }
}

TEST_F(SpawningTest, ADrawAboveMinusFiveIsDrawnAgainOnTheNextFrameWithTheTimerRunning) {
    spawner->spawnTime = 0.0f;
    Area(-2.5f, -6.0f, 2.5f, -4.0f);  // y = -6 + 2 * fraction
    struct Case {
        float fraction;
        bool spawns;
    };
    // Fraction 0.5 gives exactly -5 and spawns. 0.50390625 is 0.5 + 1/256 and gives -4.9921875,
    // which is refused; a single kStep above 0.5 would be lost in rounding, as floats near 5 lie
    // 2^-21 apart.
    const Case cases[] = {{0.5f, true}, {0.5f - kStep, true}, {0.50390625f, false}, {1.0f, false}, {0.0f, true}};
    for (const Case& c : cases) {
        // The two refused cases follow one another, so the timer runs 0, 0.1, 0.2 before the last
        // case spawns and sets it back to 0.
        const float timerBefore = spawner->nextSpawn;
        const std::string made = SpawnFrame(0.0f, c.fraction, 1.0f);
        EXPECT_EQ(!made.empty(), c.spawns) << "fraction " << c.fraction;
        if (made.empty()) EXPECT_FLOAT_EQ(spawner->nextSpawn, timerBefore + 0.1f) << "the timer is not touched";
        else EXPECT_FLOAT_EQ(spawner->nextSpawn, 0.0f);
    }
    EXPECT_FLOAT_EQ(fishes->objectsOnScreen.front()->transform().position().y, -5.0f) << "exactly -5 spawns";
}

TEST_F(SpawningTest, PointsAboveMinusFiveNeverSpawn) {
    spawner->spawnTime = 0.0f;
    Area(-2.5f, -4.99f, 2.5f, 3.0f);
    // No draws are scripted, as even the deepest possible y, -4.99, is too high. After 200 frames
    // of 0.1 s the timer stands near 20; the check against 19 leaves room for rounding.
    Frames(200, 0.1f);
    EXPECT_EQ(Live(), 0);
    EXPECT_GT(spawner->nextSpawn, 19.0f);
}

TEST_F(SpawningTest, TheCapCountsLiveObjectsStrictlyAndATakenPlaceIsFilledOnTheNextFrame) {
    struct Case {
        float maxObjects;
        int live;
        bool attempts;
    };
    // Spawning needs live < maxObjects. The cap is a float, so 5.5 admits a sixth object at 5
    // live, while 0 admits none.
    const Case cases[] = {{5.0f, 5, false}, {5.0f, 4, true}, {5.5f, 5, true}, {0.0f, 0, false}, {1.0f, 0, true}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.live; ++i) fishes->Spawn({0.0f, -20.0f}, false);
        spawner->maxObjects = c.maxObjects;
        // Ten seconds is far over the 1 s interval, so the cap alone decides whether this frame
        // attempts a spawn.
        spawner->nextSpawn = 10.0f;
        const std::string made = SpawnFrame(0.0f, 0.0f, 1.0f);
        EXPECT_EQ(!made.empty(), c.attempts) << "cap " << c.maxObjects << " live " << c.live;
        // The spawner counts before it spawns, so objectsOnScreen equals the earlier count even in
        // the cases that add a creature.
        EXPECT_EQ(spawner->objectsOnScreen, c.live);
        fishes->CleanObjectsOnScreen();
    }

    // Five live ones hold the spawner back however long it waits; the frame after one leaves, it spawns.
    spawner->maxObjects = 5.0f;
    for (int i = 0; i < 5; ++i) fishes->Spawn({0.0f, -20.0f}, false);
    // The last case above spawned and left the timer at 0, so 40 blocked frames of 0.5 s bring it
    // to exactly 20.
    Frames(40, 0.5f);
    EXPECT_EQ(Live(), 5);
    EXPECT_FLOAT_EQ(spawner->nextSpawn, 20.0f);
    // The creatures do not swim, so one is carried out of range by hand. Its place stays empty for
    // the rest of that frame.
    fishes->objectsOnScreen.front()->transform().SetPosition({6.0f, -20.0f, 0.0f});
    Frames(1, 0.1f);
    EXPECT_EQ(fishes->GetFishesOnScreen(), 4) << "gone from the list in the frame it left";
    Script(1.0f, 1.0f, 1.0f);
    Frames(1, 0.1f);
    EXPECT_EQ(fishes->GetFishesOnScreen(), 5);
    EXPECT_FLOAT_EQ(spawner->nextSpawn, 0.0f);
}

TEST_F(SpawningTest, TheKindFollowsTheDeepestPointByTheTwoCurvesWithStrictThresholds) {
    spawner->spawnTime = 0.0f;
    spawner->maxObjects = 1000.0f;
    struct Case {
        float minY, treasure, trap;  // the shares as probabilities
    };
    // One draw is compared first with the treasure share and then with the trap share, so the trap
    // value is an upper bound and not its own slice: at -200, draws from 0.04 up to 0.2 give a
    // trap, a slice of 0.16.
    const Case cases[] = {{-100, 0.0321f, 0.1076f}, {-200, 0.0400f, 0.2000f}, {-500, 0.0615f, 0.3810f},
                          {-1000, 0.0769f, 0.3999f}};
    for (const Case& c : cases) {
        Area(-2.5f, c.minY, 2.5f, c.minY + 10.0f);
        // The maximum is a percentage and the result a fraction: at the midpoint -200, half of 8
        // percent is 0.04. At -1000 the treasure curve gives 8 / (1 + e^-3.2), about 7.69 percent.
        const float pTreasure = AuxiliarMethods::CalculateSigmoidalProbability(c.minY, 8, -200, 0.004f);
        const float pTrap = AuxiliarMethods::CalculateSigmoidalProbability(c.minY, 40, -200, 0.01f);
        EXPECT_NEAR(pTreasure, c.treasure, 1e-4f);
        EXPECT_NEAR(pTrap, c.trap, 1e-4f);
        const std::string at = " at minY " + std::to_string(c.minY);
        // The drawn height does not matter, only the deepest point.
        for (float fraction : {0.0f, 1.0f}) {
            EXPECT_EQ(SpawnFrame(0.0f, fraction, 0.0f), "treasure") << at;
            EXPECT_EQ(SpawnFrame(0.0f, fraction, DrawBelow(pTreasure)), "treasure") << at;
            EXPECT_EQ(SpawnFrame(0.0f, fraction, DrawAtOrAbove(pTreasure)), "trap") << at;
            EXPECT_EQ(SpawnFrame(0.0f, fraction, DrawBelow(pTrap)), "trap") << at;
            EXPECT_EQ(SpawnFrame(0.0f, fraction, DrawAtOrAbove(pTrap)), "fish") << at;
            EXPECT_EQ(SpawnFrame(0.0f, fraction, 1.0f), "fish") << at;
        }
    }
}

TEST_F(SpawningTest, ADrawEqualToAThresholdIsNotThatKind) {
    spawner->spawnTime = 0.0f;
    spawner->maxObjects = 1000.0f;
    // Depths where a curve's value is itself a possible draw.
    auto depthWhereDrawable = [](float maxProbability, float k) {
        // Near 0.04 floats lie 2^-28 apart, so only about one in 16 is a multiple of kStep; the
        // search walks down one unit at a time until it meets one.
        for (float y = -200.0f; y > -400.0f; y -= 1.0f) {
            const float p = AuxiliarMethods::CalculateSigmoidalProbability(y, maxProbability, -200.0f, k);
            if (p / kStep == std::floor(p / kStep)) return y;
        }
        return 0.0f;
    };
    const float treasureDepth = depthWhereDrawable(8.0f, 0.004f);
    const float trapDepth = depthWhereDrawable(40.0f, 0.01f);
    // The search returns 0 when it finds no such depth, and these asserts stop the test there.
    ASSERT_LT(treasureDepth, -5.0f);
    ASSERT_LT(trapDepth, -5.0f);

    Area(-2.5f, treasureDepth, 2.5f, -20.0f);
    const float pTreasure = AuxiliarMethods::CalculateSigmoidalProbability(treasureDepth, 8, -200, 0.004f);
    EXPECT_EQ(SpawnFrame(0.0f, 0.5f, pTreasure), "trap");
    Area(-2.5f, trapDepth, 2.5f, -20.0f);
    const float pTrap = AuxiliarMethods::CalculateSigmoidalProbability(trapDepth, 40, -200, 0.01f);
    EXPECT_EQ(SpawnFrame(0.0f, 0.5f, pTrap), "fish");
}

TEST_F(SpawningTest, NothingForTheDepthRestartsTheTimerAndAFailingQueryRetriesNextFrame) {
    spawner->spawnTime = 0.0f;
    factory->_hook->transform().SetPosition({0.0f, -4.5f, 0.0f});  // no trap this shallow
    // The area still reaches down to -30, where the shares are about 0.027 for treasure and 0.062
    // for traps; the first draw not below the treasure share therefore asks for a trap.
    const float pTreasure = AuxiliarMethods::CalculateSigmoidalProbability(-30.0f, 8, -200, 0.004f);
    // A timer of 3 tells the outcomes apart: 0 means the attempt counted, 3.1 means only the frame
    // time was added.
    spawner->nextSpawn = 3.0f;
    EXPECT_EQ(SpawnFrame(0.0f, 0.0f, DrawAtOrAbove(pTreasure)), "");
    EXPECT_FLOAT_EQ(spawner->nextSpawn, 0.0f);
    EXPECT_TRUE(log.Texts(LogCapture::Level::Error).empty());

    db->ExecuteQuery("DROP TABLE Trap");
    spawner->nextSpawn = 3.0f;
    EXPECT_EQ(SpawnFrame(0.0f, 0.0f, DrawAtOrAbove(pTreasure)), "");
    EXPECT_FLOAT_EQ(spawner->nextSpawn, 3.1f) << "the failed attempt is made again on the next frame";
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "\"ObjectSpawner\" ObjectSpawner"));
}

TEST_F(SpawningTest, ListsShortenInTheFrameAnObjectIsCaughtOrLeaves) {
    fishes->Spawn({0.0f, -20.0f}, false);
    treasures->Spawn({0.0f, -20.0f}, false);
    traps->Spawn({0.0f, -20.0f}, true);
    ASSERT_EQ(Live(), 3);
    Fish& fish = *fishes->objectsOnScreen[0];
    EXPECT_EQ(fish.observer.Get(), static_cast<IObjectObserver*>(fishes)) << "the spawner observes what it made";

    // A creature caught stays in the scene but leaves its list; a treasure or trap goes too.
    fish.OnObjectCaugth();
    // No frame has run since the catch, so the list was shortened by the call itself.
    EXPECT_EQ(fishes->GetFishesOnScreen(), 0);
    Treasure& treasure = *treasures->objectsOnScreen[0];
    treasure.OnObjectCaugth();
    Destroy(treasure.gameObject());
    EXPECT_EQ(treasures->GettTreasuresOnScreen(), 0);
    traps->objectsOnScreen[0]->transform().SetPosition({-5.0f, -20.0f, 0.0f});
    Frames(1, 0.1f);
    EXPECT_EQ(traps->GetTrapsOnScreen(), 0);

    // A report for an object the list does not hold changes nothing.
    fishes->Spawn({0.0f, -20.0f}, false);
    // The caught creature was never destroyed, so the reference is still valid, and the list now
    // holds a different one.
    fishes->OnObjectInvisible(fish);
    EXPECT_EQ(fishes->GetFishesOnScreen(), 1);
    // One destroyed without a word no longer counts either.
    Destroy(fishes->objectsOnScreen[0]->gameObject());
    Frames(1, 0.1f);
    EXPECT_EQ(fishes->GetFishesOnScreen(), 0);
}

TEST_F(SpawningTest, AnUnfitSceneIsLoggedOnceAndSpawnsNothing) {
    spawner->spawnTime = 0.0f;
    spawner->points.clear();
    Frames(5, 0.1f);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(log.Texts(LogCapture::Level::Error),
              std::vector<std::string>{"\"ObjectSpawner\" has no spawn points: nothing is spawned"});

    log.Clear();
    spawner->points = {left, right};
    spawner->trapSpawner = nullptr;
    Frames(5, 0.1f);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(log.Texts(LogCapture::Level::Error),
              std::vector<std::string>{"\"ObjectSpawner\" is missing one of its three spawners: nothing is spawned"});

    log.Clear();
    fishes->_objectFactory = nullptr;
    // Called directly, as this error comes from the kind spawner itself and carries the name of
    // its object, "Spawners".
    fishes->Spawn({0.0f, -20.0f}, false);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "\"Spawners\" has no object factory: nothing is spawned"));
}
