/*
 * Checks where and when a CoralSpawner places coral walls, by running real frames with a scripted
 * random pick. Time is walked to the frame in which an attempt is due, the random word for the
 * wanted template is queued, and that frame is run; the walls are then read back from the scene by
 * their tag. A tagged object left in the scene blocks the next attempt, so walls are cleared
 * between attempts except where the blocking is the point.
 */
#include "Core/ObjectsScripts/InGame/CoralSpawner.h"
#include "game/Core/ObjectsScripts/InGame/DecorationFixture.h"
#include "support/ScriptedRandom.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {
// A coral spawner whose templates make bare tagged walls; the camera is off the origin, so the
// edges are its own: x from 1 - 3.9375 to 1 + 3.9375.
class CoralSpawnerTest : public DecorationFixture {
protected:
    // Walls stand half a unit inside the view's edges: 1 - 3.9375 + 0.5 = -2.4375 on the left and
    // 1 + 3.9375 - 0.5 = 4.4375 on the right.
    static constexpr float kLeftX = 1.0f - kHalfWidth + 0.5f;
    static constexpr float kRightX = 1.0f + kHalfWidth - 0.5f;

    void SetUp() override {
        DecorationFixture::SetUp();
        spawner =
            &NewSpawner({"CoralWallFull", "CoralWallLeft", "CoralWallRight", "reefFULL", "FullRightReef", "Rock"});
    }
    // The templates keep the order of the names, which matters because a pair takes its left wall
    // from index 1 and its right wall from index 2.
    CoralSpawner& NewSpawner(const std::vector<std::string>& names) {
        auto& made = GameObject::Create("CoralSpawner").AddComponent<CoralSpawner>();
        made.hookTransform = hook;
        for (const auto& name : names) made.coralPrefabs.push_back({name, Wall()});
        return made;
    }
    static Template Wall() {
        return [](GameObject& root) { root.SetTag(CoralSpawner::kWallTag); };
    }
    struct Placed {
        std::string name;
        float x, y;
        bool operator==(const Placed&) const = default;
    };
    friend void PrintTo(const Placed& p, std::ostream* os) { *os << p.name << " at (" << p.x << ", " << p.y << ")"; }
    static std::vector<Placed> Walls() {
        std::vector<Placed> out;
        for (GameObject* wall : Scenes::FindAllWithTag(CoralSpawner::kWallTag))
            out.push_back({wall->name(), wall->transform().position().x, wall->transform().position().y});
        return out;
    }
    static void RemoveWalls() {
        for (GameObject* wall : Scenes::FindAllWithTag(CoralSpawner::kWallTag)) Destroy(*wall);
    }
    // The attempt due at time t, picking that template.
    void AttemptAt(double t, int index) {
        StepTo(t);
        // Queued after the walk to t, so a draw in an earlier frame cannot use the word up. It is
        // scaled to the current number of templates, so a test may shrink the list first.
        ScriptedRandom::Emit({ScriptedRandom::IndexWord(index, static_cast<int>(spawner->coralPrefabs.size()))});
        Step();
    }

    CoralSpawner* spawner = nullptr;
};
}  // namespace

TEST_F(CoralSpawnerTest, TheNameOfThePickedTemplateChoosesTheEdgeAndFullPutsIndexesOneAndTwoAtBoth) {
    // The hook hangs at -20 and walls stand 16 below it, so y is -36.
    const float y = -20.0f - 10.0f - 6.0f;
    const std::vector<Placed> pair = {{"CoralWallLeft", kLeftX, y}, {"CoralWallRight", kRightX, y}};
    struct Case {
        int index;
        std::vector<Placed> walls;
    };
    // Index 3 matches "full" whatever its case and yields the walls of indexes 1 and 2, not a copy
    // of itself; index 5 names no edge and places nothing.
    const Case cases[] = {
        {0, pair},
        {1, {{"CoralWallLeft", kLeftX, y}}},
        {2, {{"CoralWallRight", kRightX, y}}},
        {3, pair},
        // "right" is looked for before "full".
        {4, {{"FullRightReef", kRightX, y}}},
        {5, {}},
    };
    double t = CoralSpawner::kFirstSpawnDelay;
    for (const Case& c : cases) {
        SCOPED_TRACE(spawner->coralPrefabs[static_cast<std::size_t>(c.index)].name);
        AttemptAt(t, c.index);
        EXPECT_EQ(Walls(), c.walls);
        RemoveWalls();
        t += spawner->spawnInterval;
    }
}

TEST_F(CoralSpawnerTest, AttemptsComeAfterTwoSecondsThenEveryIntervalAndPlaceOnlyAtOrBelowMinusSeven) {
    struct Case {
        float hookY;
        std::vector<double> spawnTimes;
    };
    const Case cases[] = {{-7.0f, {2.0, 5.0, 8.0}}, {-6.9f, {}}};
    // The fixture's own spawner would add its walls to the count.
    Destroy(spawner->gameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hookY);
        CoralSpawner& timed = NewSpawner({"CoralWallLeft"});
        timed.spawnInterval = 3.0f;
        Ref<GameObject> timedObject(&timed.gameObject());
        SetHook(0.5f, c.hookY);
        // Seconds after the spawner's first frame.
        const double start = Time::PreciseTime();
        std::vector<double> spawnTimes;
        while (Time::PreciseTime() < start + 9.0) {
            const double t = Time::PreciseTime() - start;
            Step();
            if (!Walls().empty()) spawnTimes.push_back(t);
            // Out of the way of the next one.
            RemoveWalls();
        }
        EXPECT_EQ(spawnTimes, c.spawnTimes);
        Destroy(*timedObject);
        Step();
    }
}

TEST_F(CoralSpawnerTest, NoWallComesWhileAnyObjectIsTaggedAsOneHoweverDeepTheHookGoes) {
    // Not one of the spawner's: the tag alone blocks.
    GameObject& rock = GameObject::Create("rock");
    rock.SetTag(CoralSpawner::kWallTag);
    Ref<GameObject> foreign(&rock);
    double t = CoralSpawner::kFirstSpawnDelay;
    for (float y : {-20.0f, -200.0f, -2000.0f}) {
        SetHook(0.5f, y);
        AttemptAt(t, 1);
        // The one wall counted is the rock itself.
        EXPECT_EQ(Walls().size(), 1u) << "hook at " << y;
        t += spawner->spawnInterval;
    }
    Destroy(*foreign);
    AttemptAt(t, 0);
    ASSERT_EQ(Walls().size(), 2u) << "once it is gone, the next attempt places a pair";
    t += spawner->spawnInterval;
    // The pair blocks as long as one of it is left.
    for (GameObject* wall : Scenes::FindAllWithTag(CoralSpawner::kWallTag))
        if (wall->name() == "CoralWallLeft") Destroy(*wall);
    // The blocked attempt picks the left wall, so a lone right wall at -2016 shows that nothing
    // was added.
    AttemptAt(t, 1);
    EXPECT_EQ(Walls(), (std::vector<Placed>{{"CoralWallRight", kRightX, -2000.0f - 16.0f}}));
}

TEST_F(CoralSpawnerTest, FullWithoutBothEdgeTemplatesIsLoggedAndPlacesNothing) {
    // Leaves the full and the left template, so index 2 does not exist; not even the left wall may
    // then be placed.
    spawner->coralPrefabs.resize(2);
    AttemptAt(CoralSpawner::kFirstSpawnDelay, 0);
    EXPECT_TRUE(Walls().empty());
    EXPECT_TRUE(
        log.Contains(LogCapture::Level::Error,
                     "\"CoralSpawner\" needs a left and a right wall at indexes 1 and 2 for \"CoralWallFull\""));
}
