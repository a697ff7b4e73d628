#include "Core/MainScene/ThoughtManager.h"
#include "Core/ObjectsScripts/InGame/AnimalMover.h"
#include "Core/ObjectsScripts/InGame/CoralSpawner.h"
#include "e2e/DiveFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace {
// The scenery of the real scene, seen as a player sees it.
class DecorationTest : public DiveFixture {
protected:
    // Those whose centre lies inside that band of the view (viewport units).
    int InView(const std::vector<GameObject*>& objects, float margin) const {
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [&](GameObject* o) {
            auto* renderer = o->GetComponent<SpriteRenderer>();
            const glm::vec3 v = camera->WorldToViewportPoint(o->transform().position());
            return renderer && renderer->isVisible() && v.x > margin && v.x < 1.0f - margin && v.y > margin &&
                   v.y < 1.0f - margin;
        }));
    }
    static std::vector<GameObject*> Animals() {
        std::vector<GameObject*> out;
        for (AnimalMover* mover : Scenes::FindObjectsOfType<AnimalMover>()) out.push_back(&mover->gameObject());
        return out;
    }
    static std::vector<GameObject*> Walls() { return Scenes::FindAllWithTag(CoralSpawner::kWallTag); }
    // How much the frame around the object changes when it is not drawn: nothing when it is
    // hidden behind the sea or has no picture.
    float Drawn(GameObject& object) const {
        auto* renderer = object.GetComponent<SpriteRenderer>();
        SurfacePtr with = Screenshot::Capture();
        renderer->SetEnabled(false);
        SurfacePtr without = Screenshot::Capture();
        renderer->SetEnabled(true);
        const glm::vec3 at = camera->WorldToScreenPoint(object.transform().position());
        return with && without ? Difference(*with, *without, {at.x, at.y}, 20) : 0.0f;
    }
    GameObject* FirstInView(const std::vector<GameObject*>& objects, float margin) const {
        for (GameObject* object : objects)
            if (InView({object}, margin)) return object;
        return nullptr;
    }

    // Mean colour distance (0-255) between two frames over a square around a logical point
    // (origin bottom-left).
    static float Difference(const SDL_Surface& a, const SDL_Surface& b, glm::vec2 at, int half = 30) {
        float sum = 0;
        int n = 0;
        for (int y = static_cast<int>(at.y) - half; y < static_cast<int>(at.y) + half; ++y)
            for (int x = static_cast<int>(at.x) - half; x < static_cast<int>(at.x) + half; ++x) {
                if (x < 0 || y < 0 || x >= a.w || y >= a.h) continue;
                const auto offset = (a.h - 1 - y) * a.pitch + x * 4;
                const auto* p = static_cast<const Uint8*>(a.pixels) + offset;
                const auto* q = static_cast<const Uint8*>(b.pixels) + offset;
                sum += (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2])) / 3.0f;
                ++n;
            }
        return n ? sum / n : 0;
    }
};
}  // namespace

TEST_F(DecorationTest, AtTheSurfaceTheAnglerThinksOfSomethingAndDeepDownAnimalsAndCoralWallsShow) {
    GameObject* thoughts = Scenes::Find("ThoughtManager");
    ASSERT_NE(thoughts, nullptr);
    auto* bubble = thoughts->GetComponent<SpriteRenderer>();
    ASSERT_NE(thoughts->GetComponent<ThoughtManager>(), nullptr);

    // In the menu: nothing in the bubble for the first ten seconds, then a picture, fully shown.
    Step(30 * 9);
    EXPECT_EQ(bubble->color.a, 0.0f);
    SurfacePtr before = Screenshot::Capture();
    Step(30 * 3);
    EXPECT_EQ(bubble->color.a, 1.0f);
    EXPECT_TRUE(bubble->isVisible());
    ASSERT_TRUE(Screenshot::Save("decoration_thought_at_the_surface.png"));
    SurfacePtr shown = Screenshot::Capture();
    ASSERT_TRUE(before && shown);
    const glm::vec3 at = camera->WorldToScreenPoint(thoughts->transform().position());
    EXPECT_GT(Difference(*before, *shown, {at.x, at.y}), 30.0f) << "the bubble is drawn over the sky";
    EXPECT_TRUE(Animals().empty() && Walls().empty()) << "no scenery at the surface";

    // On the way down walls and animals rise past: the first moment below 20 m with a wall's
    // centre in view and an animal well inside it.
    IgnoreContacts();
    StartDive();
    input->TouchDown(1, {360.0f, 900.0f});
    Step();
    input->TouchMove(1, {330.0f, 900.0f});
    int frames = 0;
    while (!(HookY() < -20.0f && InView(Animals(), 0.15f) >= 1 && InView(Walls(), 0.0f) >= 1) && frames++ < 30 * 60)
        Step();
    ASSERT_TRUE(Screenshot::Save("decoration_deep_in_a_dive.png"));
    GameObject* animal = FirstInView(Animals(), 0.15f);
    GameObject* wall = FirstInView(Walls(), 0.0f);
    ASSERT_NE(animal, nullptr) << "an animal in view deep down";
    ASSERT_NE(wall, nullptr) << "a coral wall in view deep down";
    EXPECT_GT(Drawn(*animal), 5.0f) << animal->name() << " is drawn over the sea";
    EXPECT_GT(Drawn(*wall), 5.0f) << wall->name() << " is drawn over the sea";
}

TEST_F(DecorationTest, AWallPlacedUnderTheEndOfTheLineGoesSoTheNextDiveMeetsWallsAgain) {
    IgnoreContacts();
    // A dive held at the end of the 75 m line long enough for walls to be placed below it.
    StartDive();
    input->TouchDown(1, {360.0f, 900.0f});
    Step(30 * 40);
    ASSERT_LT(HookY(), -74.0f);
    const float deepestBottom = Assets::Scripts::Core::CurrentGameState::maxLineLength - camera->orthographicSize;
    for (GameObject* wall : Walls())
        EXPECT_GE(wall->GetComponent<SpriteRenderer>()->bounds().max().y, deepestBottom)
            << wall->name() << " lies where no view of this line reaches";
    input->TouchUp(1, {360.0f, 900.0f});
    contacts->InvokeFinishGame();
    for (int frames = 0; !ResultShown() && frames < 30 * 5; ++frames) Step();
    ASSERT_TRUE(ResultShown());
    Tap("MenuButton");
    Step(30);

    // The next dive meets walls again on its way down.
    StartDive();
    input->TouchDown(1, {360.0f, 900.0f});
    int frames = 0;
    while (InView(Walls(), 0.0f) == 0 && frames++ < 30 * 20) Step();
    EXPECT_GE(InView(Walls(), 0.0f), 1) << "a coral wall in view on the second dive";
    input->TouchUp(1, {360.0f, 900.0f});
}
