/*
 * Runs creatures, treasures and traps through real frames and checks what they do to their body,
 * their observer and themselves. A fish is built from a template and its observer is a recorder,
 * which keeps one list of caught objects and one of those that left the view or reached the edge.
 * Reports are matched by address, which can still be compared after the object is gone. The last
 * tests cover the manager that gives the final treasure its database record.
 */
#include "engine/render/Camera.h"
#include "Core/FinalTreasureManager.h"
#include "Core/ObjectsScripts/Fish.h"
#include "Core/ObjectsScripts/Trap.h"
#include "Core/ObjectsScripts/Treasure.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Ref.h"
#include "game/Core/ObjectsScripts/DiveObjectsFixture.h"

#include <algorithm>
#include <cmath>

namespace {
class SceneObjectsTest : public DiveObjectsFixture {
protected:
    // A creature as the factory leaves it, at x, reporting to the test's observer.
    Fish& MakeFish(float x, float speed, const std::string& tag = "Fish") {
        // The tag decides how the fish is treated at the edge: "CaughtFish" marks one that hangs
        // on the hook.
        GameObject& object = Instantiate(KindTemplate<Fish>(tag, MakeSprite(100, 50, 100), [=](GameObject&, Fish& fish) {
                                             fish.speed = speed;
                                         }),
                                         {x, -10.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        Fish& fish = *object.GetComponent<Fish>();
        fish.observer = Ref<IObjectObserver>(&Observer());
        return fish;
    }
    // Made on first use and then shared. A test that destroys it must also set the pointer to
    // null, or later calls would return a dead object.
    RecordingObserver& Observer() {
        if (!observer) observer = &GameObject::Create("spawner").AddComponent<RecordingObserver>();
        return *observer;
    }
    static float X(const Ref<Fish>& fish) { return fish->transform().position().x; }

    RecordingObserver* observer = nullptr;
};
}  // namespace

// The limit is |x| = 5 and includes 5 itself, while 4.99 stays. A free fish is reported once
// because it is destroyed with that report; a hooked one remains and is reported again in each of
// the three frames.
TEST_F(SceneObjectsTest, AnObjectAtTheEdgeXIsReportedAndGoesUnlessItHangsOnTheHook) {
    struct Case {
        float x;
        const char* tag;
        int reports;  // over three frames
        bool destroyed;
    };
    const Case cases[] = {
        {5.0f, "Fish", 1, true},         {-5.0f, "Fish", 1, true},       {4.99f, "Fish", 0, false},
        {-4.99f, "Fish", 0, false},      {12.0f, "Fish", 1, true},       {5.0f, "CaughtFish", 3, false},
        {-6.0f, "CaughtFish", 3, false}, {4.99f, "CaughtFish", 0, false},
    };
    for (const Case& c : cases) {
        Fish& made = MakeFish(c.x, 0.0f, c.tag);
        Ref<Fish> fish(&made);
        // Needed because a new fish may get the address of one already destroyed, and old reports
        // would then be counted for it.
        Observer().invisible.clear();
        Frames(3, 0.1f);
        const auto reports = std::count(Observer().invisible.begin(), Observer().invisible.end(), &made);
        EXPECT_EQ(reports, c.reports) << "x=" << c.x << " tag=" << c.tag;
        EXPECT_EQ(!fish, c.destroyed) << "x=" << c.x << " tag=" << c.tag;
        if (fish) Destroy(fish->gameObject());
        Frames(1, 0.1f);
    }
}

TEST_F(SceneObjectsTest, SwimsAlongItsFacingAtItsSpeedAndAStoppedObjectStaysPut) {
    Ref<Fish> right(&MakeFish(-2.0f, 1.5f));
    Ref<Fish> left(&MakeFish(2.0f, 1.5f));
    left->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    Ref<Fish> still(&MakeFish(0.5f, 0.0f));

    Frames(1, 0.5f);  // first frame: the velocity is set after physics has run
    ASSERT_TRUE(right->rb2D);
    EXPECT_FLOAT_EQ(right->rb2D->gravityScale, 0.0f);
    EXPECT_TRUE(right->rb2D->freezeRotation);
    // Two frames of 0.5 s at 1.5 units per second cover 1.5 units: from -2 to -0.5 and, turned by
    // 180 degrees, from 2 to 0.5. The first frame adds no distance because physics ran before the
    // velocity was set.
    Frames(2, 0.5f);
    EXPECT_NEAR(X(right), -2.0f + 1.5f, 1e-4f);
    EXPECT_NEAR(X(left), 2.0f - 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(X(still), 0.5f);
    EXPECT_FLOAT_EQ(right->transform().position().y, -10.0f) << "no gravity";

    // A push lasts one frame in x; the y of the velocity is left alone.
    right->rb2D->velocity = {4.0f, 0.5f};
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(right->rb2D->velocity.x, 1.5f);
    EXPECT_FLOAT_EQ(right->rb2D->velocity.y, 0.5f);

    // Stopping clears the velocity and makes the body kinematic, so neither the fish's speed nor
    // gravity moves it in the four frames that follow.
    right->StopMovement();
    EXPECT_FALSE(right->isMoving);
    EXPECT_TRUE(right->rb2D->isKinematic);
    EXPECT_EQ(right->rb2D->velocity, glm::vec2(0.0f));
    const glm::vec3 stoppedAt = right->transform().position();
    right->rb2D->gravityScale = 1.0f;  // kinematic: even gravity no longer moves it
    Frames(4, 0.5f);
    EXPECT_EQ(right->transform().position(), stoppedAt);
}

TEST_F(SceneObjectsTest, LeavingTheCameraViewReportsAndDestroysInThatFrame) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, -10, -10});
    cameraObject.AddComponent<Camera>();  // half width 2.81 at the portrait aspect

    // The sprite is 1 unit wide, so the fish is wholly past the right edge at about 2.81 + 0.5 =
    // 3.31. At 0.2 units a frame that takes about seven frames of movement, well before x reaches
    // 5 or the loop its bound of 20.
    Fish& swimmerMade = MakeFish(2.0f, 2.0f);
    Ref<Fish> swimmer(&swimmerMade);
    Ref<Fish> hooked(&MakeFish(-2.0f, 0.0f, "CaughtFish"));
    // Both must be in view first, since the hooked fish's report below comes from the change from
    // visible to hidden.
    Frames(1, 0.1f);
    EXPECT_TRUE(swimmer && hooked);
    EXPECT_TRUE(Observer().invisible.empty());

    hooked->transform().SetPosition({-4.0f, -10.0f, 0.0f});  // out of view, still inside |x| < 5
    int frames = 0;
    while (swimmer && frames < 20) {
        Frames(1, 0.1f);
        ++frames;
    }
    EXPECT_FALSE(swimmer) << "gone once out of view";
    EXPECT_LT(X(hooked), 0.0f);
    EXPECT_GT(std::abs(X(hooked)), 3.0f);
    EXPECT_TRUE(hooked) << "a creature on the hook stays";
    const auto& reported = Observer().invisible;
    EXPECT_EQ(std::count(reported.begin(), reported.end(), hooked.Get()), 1) << "the engine tells once per change of view";
    EXPECT_EQ(std::count(reported.begin(), reported.end(), &swimmerMade), 1) << "the swimmer was reported before it went";
}

TEST_F(SceneObjectsTest, AGoneObserverAndAMissingBodyAreNoCrash) {
    Ref<Fish> fish(&MakeFish(0.0f, 0.0f));
    // The fish holds a Ref that turns empty once the recorder is destroyed, so leaving at x = 6
    // must work with nobody to report to.
    Destroy(Observer().gameObject());
    observer = nullptr;
    Frames(1, 0.1f);
    EXPECT_TRUE(fish);
    EXPECT_FALSE(fish->observer);
    fish->transform().SetPosition({6.0f, -10.0f, 0.0f});
    Frames(1, 0.1f);
    EXPECT_FALSE(fish) << "destroyed without anyone to tell";

    GameObject& bare = GameObject::Create("bare treasure");
    bare.AddComponent<Treasure>();
    Frames(2, 0.1f);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "\"bare treasure\" has no RigidBody: it cannot move"));
    bare.GetComponent<Treasure>()->StopMovement();
    EXPECT_FALSE(bare.GetComponent<Treasure>()->isMoving);
}

// The setting belongs to the physics world, not to one object, so the trap without a box has to be
// checked before any fish runs a frame.
TEST_F(SceneObjectsTest, ObjectsWithABoxIgnoreTheirOwnLayerFromTheirFirstFrame) {
    GameObject& noBox = GameObject::Create("no box");
    noBox.SetLayer(kObjectsLayer);
    noBox.AddComponent<RigidBody>();
    noBox.AddComponent<Trap>();
    Frames(1, 0.1f);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kObjectsLayer, kObjectsLayer));

    MakeFish(0.0f, 0.0f);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kObjectsLayer, kObjectsLayer)) << "not before its first frame";
    Frames(1, 0.1f);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kObjectsLayer, kObjectsLayer));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kObjectsLayer, 0));
}

TEST_F(SceneObjectsTest, CaughtObjectsAreReportedAsCaught) {
    Fish& made = MakeFish(0.0f, 1.0f);
    // The report comes straight from the call, with no frame run, and goes to the caught list
    // alone.
    made.OnObjectCaugth();
    ASSERT_EQ(Observer().caught.size(), 1u);
    EXPECT_EQ(Observer().caught[0], &made);
    EXPECT_TRUE(Observer().invisible.empty());
}

TEST_F(SceneObjectsTest, TheFinalTreasureGetsTheMostExpensiveRecordOnTheFirstFrame) {
    GameObject& treasureObject = GameObject::Create("FinalTreasure");
    treasureObject.AddComponent<RigidBody>();
    Treasure& treasure = treasureObject.AddComponent<Treasure>();
    treasure.isMoving = false;
    auto& manager = GameObject::Create("FinalTreasureManager").AddComponent<FinalTreasureManager>();
    manager.FinalTreasure = &treasure;
    // The manager looks the record up in its first frame, not when it is added.
    EXPECT_FALSE(treasure.treasureInformation);
    Frames(1, 0.1f);
    ASSERT_TRUE(treasure.treasureInformation);
    EXPECT_EQ(treasure.treasureInformation->Name, "FinalTreasure");
    EXPECT_FLOAT_EQ(treasure.treasureInformation->Price, 120000.0f);
    EXPECT_EQ(manager.TreasureRepository, &Assets::Scripts::DAL::Repositories::TreasureRepository::Instance());
}

TEST_F(SceneObjectsTest, TheFinalTreasureManagerCopesWithNoTreasureAndNoTable) {
    auto& orphan = GameObject::Create("lonely manager").AddComponent<FinalTreasureManager>();
    (void)orphan;
    Frames(1, 0.1f);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "\"lonely manager\" has no final treasure to give its record to"));

    // With the table empty the lookup finds nothing, which is a warning; a manager without a
    // treasure is an error.
    db->ExecuteQuery("DELETE FROM Treasure");
    GameObject& treasureObject = GameObject::Create("FinalTreasure");
    Treasure& treasure = treasureObject.AddComponent<Treasure>();
    GameObject::Create("manager").AddComponent<FinalTreasureManager>().FinalTreasure = &treasure;
    Frames(1, 0.1f);
    EXPECT_FALSE(treasure.treasureInformation);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "The database holds no treasure: the final treasure has no record"));
}
