/*
 * Drives an animal spawner with scripted random draws and checks when animals appear, where they
 * start, which way they swim and when they go. Animals are counted through their AnimalMover
 * components, so a spawn shows up as one more of these after a step. SpawnAt() brings the clock to
 * an attempt, queues its three draws and takes the step that uses them. The hook's position
 * decides both whether an attempt places an animal and where.
 */
#include "Core/ObjectsScripts/InGame/AnimalMover.h"
#include "Core/ObjectsScripts/InGame/AnimalSpawner.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "game/Core/ObjectsScripts/InGame/DecorationFixture.h"
#include "support/ScriptedRandom.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// An animal spawner with two templates, "A" and "B", each a sprite and a mover.
class AnimalSpawnerTest : public DecorationFixture {
protected:
    void SetUp() override {
        DecorationFixture::SetUp();
        spawner = &NewSpawner();
    }
    AnimalSpawner& NewSpawner() {
        auto& made = GameObject::Create("AnimalSpawner").AddComponent<AnimalSpawner>();
        made.hookTransform = hook;
        // Each template copies the name pointer, which stays valid because it points to a string
        // literal, and shares one sprite among its animals.
        for (const char* name : {"A", "B"})
            made.animalPrefabs.push_back([name, sprite = MakeSprite(200, 100)](GameObject& root) {
                root.SetName(name);
                root.AddComponent<SpriteRenderer>().sprite = sprite;
                root.AddComponent<AnimalMover>();
            });
        return made;
    }
    static std::vector<Ref<GameObject>> Animals() {
        std::vector<Ref<GameObject>> out;
        for (AnimalMover* mover : Scenes::FindObjectsOfType<AnimalMover>()) out.emplace_back(&mover->gameObject());
        return out;
    }
    // The attempt due at time t, with these draws: the template, the side, the depth below the hook.
    Ref<GameObject> SpawnAt(double t, int index, float side, float depth) {
        StepTo(t);
        const auto before = Animals().size();
        // The words must be queued in the order the spawner draws them: template, side, depth. The
        // 2 is the number of templates made in NewSpawner() and has to change with it.
        ScriptedRandom::Emit(
            {ScriptedRandom::IndexWord(index, 2), ScriptedRandom::ValueWord(side), ScriptedRandom::ValueWord(depth)});
        Step();
        auto now = Animals();
        if (now.size() != before + 1) {
            // A fatal assertion cannot be used in a function that returns a value, so the failure
            // is recorded and an empty reference goes back for the caller to check.
            ADD_FAILURE() << "no animal at " << t << " s";
            return {};
        }
        // Relies on the search listing the newest animal last.
        return now.back();
    }

    AnimalSpawner* spawner = nullptr;
};

// The drawn picture is mirrored when its top-left corner lies right of its top-right one.
bool DrawnMirrored(const GameObject& animal) {
    // Reading the drawn corners gives the same answer whether the mirroring comes from a flip, a
    // scale or a turn.
    const auto corners = animal.GetComponent<SpriteRenderer>()->WorldCorners();
    return corners[0].x > corners[1].x;
}
}  // namespace

TEST_F(AnimalSpawnerTest, AttemptsComeAfterOneSecondThenEveryIntervalAndPlaceOnlyAtOrBelowMinusSeven) {
    // The spawner from SetUp would add animals of its own to the counts.
    Destroy(spawner->gameObject());
    struct Case {
        float hookY;
        std::vector<double> spawnTimes;
    };
    // With an interval of 2, six seconds hold the attempts at 1, 3 and 5. A hook at exactly -7
    // still gets animals, one at -6.9 gets none.
    const Case cases[] = {{-7.0f, {1.0, 3.0, 5.0}}, {-6.9f, {}}, {-300.0f, {1.0, 3.0, 5.0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hookY);
        AnimalSpawner& timed = NewSpawner();
        timed.spawnInterval = 2.0f;
        Ref<GameObject> timedObject(&timed.gameObject());
        SetHook(0.5f, c.hookY);
        // Seconds after the spawner's first frame.
        const double start = Time::PreciseTime();
        std::vector<double> spawnTimes;
        while (Time::PreciseTime() < start + 6.0) {
            const double t = Time::PreciseTime() - start;
            const auto before = Animals().size();
            Step();
            if (Animals().size() > before) spawnTimes.push_back(t);
        }
        EXPECT_EQ(spawnTimes, c.spawnTimes);
        Destroy(*timedObject);
        // The spawner and its animals go together, and the step lets the destroys finish before
        // the next case counts.
        for (auto& animal : Animals()) Destroy(*animal);
        Step();
    }
}

TEST_F(AnimalSpawnerTest, TheSideDrawPlacesTheAnimalBesideTheHookAndSetsItsWayAndItsMirroring) {
    // The gap between neighbouring floats just above 0.5, so 0.5f + kStep is the first value over
    // the limit. Exactly 0.5 still falls on the other side.
    constexpr float kStep = 1.0f / (1 << 24);
    struct Case {
        int index;
        float side, depth;
        // A side draw above 0.5 puts the animal 3 left of the hook, swimming right; otherwise it
        // is 3 to the right, swimming left. Depth is linear: a draw of 0.5 gives -5 + 0.5 * 4.5 =
        // -2.75.
        float dx, dy;  // from the hook
        bool swimsRight, mirrored;
    };
    // The depth draw runs from 5 below the hook (0) to half a unit (1).
    const Case cases[] = {
        {0, 0.7f, 0.0f, -3.0f, -5.0f, true, true},
        {1, 0.3f, 1.0f, 3.0f, -0.5f, false, false},
        {1, 0.5f, 0.5f, 3.0f, -2.75f, false, false},
        {0, 0.5f + kStep, 1.0f, -3.0f, -0.5f, true, true},
    };
    double t = AnimalSpawner::kFirstSpawnDelay;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Ref<GameObject> animal = SpawnAt(t, c.index, c.side, c.depth);
        ASSERT_TRUE(animal);
        EXPECT_EQ(animal->name(), c.index == 0 ? "A" : "B");
        const glm::vec3 at = animal->transform().position();
        // The hook is at (0.5, -20), so the first case starts at (-2.5, -25).
        EXPECT_FLOAT_EQ(at.x, 0.5f + c.dx);
        EXPECT_FLOAT_EQ(at.y, -20.0f + c.dy);
        EXPECT_EQ(DrawnMirrored(*animal), c.mirrored);
        auto* mover = animal->GetComponent<AnimalMover>();
        EXPECT_EQ(mover->moveRight, c.swimsRight);
        EXPECT_FLOAT_EQ(mover->speed, 1.0f);
        // A unit a second, the way it faces.
        Step(8);
        EXPECT_NEAR(animal->transform().position().x - at.x, c.swimsRight ? 1.0f : -1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(animal->transform().position().y, at.y);
        t += spawner->spawnInterval;
    }
}

TEST_F(AnimalSpawnerTest, AnAnimalGoesOnlyBeyondSixViewportWidthsEitherWay) {
    struct Case {
        float viewportX;
        bool goes;
    };
    // The limits themselves still count as inside, and they lie around viewport 0, not around the
    // middle of the view at 0.5.
    const Case cases[] = {{6.0f, false}, {6.01f, true}, {-6.0f, false}, {-6.01f, true}, {0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewportX);
        GameObject& made = GameObject::Create("animal");
        made.transform().SetPosition(AtViewport(c.viewportX, 0.5f));
        // Compared exactly, because a rounding error at 6 would turn the boundary case into a
        // different one.
        ASSERT_EQ(camera->WorldToViewportPoint(made.transform().position()).x, c.viewportX);
        // With speed 0 the animal stays put, so its place alone decides whether it goes.
        made.AddComponent<AnimalMover>().Initialize(true, 0.0f);
        // The reference turns empty once the object is destroyed; `made` must not be used after
        // the steps below.
        Ref<GameObject> animal(&made);
        Step(2);
        EXPECT_EQ(!animal, c.goes);
        if (animal) Destroy(*animal);
        Step();
    }
}

TEST_F(AnimalSpawnerTest, AMissingTemplateListIsLoggedAndTheAttemptsGoOn) {
    spawner->animalPrefabs.clear();
    SetHook(0.5f, -20.0f);
    StepTo(4.5);
    // One error for the attempt at the first delay and one for the attempt an interval later, so
    // the empty list did not stop the timer.
    EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 2u);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "\"AnimalSpawner\" has no animal templates"));
}
