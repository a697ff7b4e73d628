#include "e2e/DiveFixture.h"
#include "Scenes/MainScene.h"
#include "Core/Player/HookController.h"
#include "engine/render/SdlSurface.h"

#include "Core/ObjectsScripts/Fish.h"
#include "Core/ObjectsScripts/Trap.h"
#include "Core/ObjectsScripts/Treasure.h"
#include "engine/scene/Ref.h"
#include "Scenes/MainScene.h"
#include "Core/Player/HookController.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr float kHookSpeed = 5.0f;
constexpr float kNewSaveLine = -75.0f;

// Every object the factory made, as first seen at the end of the frame that made it.
struct Sighting {
    Ref<GameObject> object;
    std::string tag;
    glm::vec3 position;
    float yaw;
    float cameraY;
    int hookDepth;
    float minDepth;
    float maxDepth;
};

class DiveTest : public DiveFixture {
protected:
    // Runs frames, noting each new object.
    void StepWatching(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            for (const char* tag : {"Fish", "Treasure", "Trap"}) {
                for (GameObject* object : Scenes::FindAllWithTag(tag)) {
                    if (object->name() == "FinalTreasure" || Seen(*object)) continue;
                    sightings.push_back(Describe(*object, tag));
                }
            }
        }
    }
    int VisibleNow(const std::string& tag) const {
        int n = 0;
        for (GameObject* object : Scenes::FindAllWithTag(tag)) {
            auto* renderer = object->GetComponent<SpriteRenderer>();
            if (renderer && renderer->isVisible()) ++n;
        }
        return n;
    }

    std::vector<Sighting> sightings;

private:
    bool Seen(GameObject& object) const {
        for (const Sighting& s : sightings)
            if (s.object.Get() == &object) return true;
        return false;
    }
    Sighting Describe(GameObject& object, const std::string& tag) const {
        Sighting s{&object, tag, object.transform().position(), object.transform().eulerAngles().y, CameraY(),
                   static_cast<int>(std::floor(std::abs(HookY()))), 0, 0};
        if (auto* fish = object.GetComponent<Fish>(); fish && fish->fishInformation) {
            s.minDepth = fish->fishInformation->MinDepth;
            s.maxDepth = fish->fishInformation->MaxDepth;
        } else if (auto* treasure = object.GetComponent<Treasure>(); treasure && treasure->treasureInformation) {
            s.minDepth = treasure->treasureInformation->MinDepth;
            s.maxDepth = treasure->treasureInformation->MaxDepth;
        } else if (auto* trap = object.GetComponent<Trap>(); trap && trap->trapInformation) {
            s.minDepth = trap->trapInformation->MinDepth;
            s.maxDepth = trap->trapInformation->MaxDepth;
        }
        return s;
    }
};
}  // namespace

TEST_F(DiveTest, HeldFingerSinksTheHookToTheLineAndTheCameraStopsAtTheBound) {
    IgnoreContacts();
    StartDive();
    Step();
    const float startY = HookY();

    input->TouchDown(1, {360.0f, 900.0f});
    Step();
    // The press itself moves nothing; the first drag jumps the hook under the finger.
    EXPECT_FLOAT_EQ(HookX(), MainScene::kRodTipX);
    EXPECT_FLOAT_EQ(startY, MainScene::kHookRestY) << "the first dive starts where every haul-up ends";
    input->TouchMove(1, {540.0f, 900.0f});
    Step();
    EXPECT_NEAR(HookX(), WorldX(540.0f), 1e-4f);

    // Two seconds of holding: the hook sinks at its speed, one step per frame.
    const float before = HookY();
    Step(60);
    EXPECT_NEAR(before - HookY(), kHookSpeed * 60 * kDt, 1e-3f);
    EXPECT_LT(HookY(), startY);
    EXPECT_LT(CameraY(), 0.0f);

    // On to the line's end: the hook stops within one step below it, the camera settles on it.
    Step(30 * 20);
    EXPECT_LE(HookY(), kNewSaveLine);
    EXPECT_GT(HookY(), kNewSaveLine - kHookSpeed * kDt - 1e-3f);
    EXPECT_GE(CameraY(), kNewSaveLine);
    EXPECT_NEAR(CameraY(), kNewSaveLine, 0.05f);
    const float settled = HookY();
    Step(30);
    EXPECT_FLOAT_EQ(HookY(), settled);

    // Dragging still steers it at the bottom.
    input->TouchMove(1, {180.0f, 900.0f});
    Step();
    EXPECT_NEAR(HookX(), WorldX(180.0f), 1e-4f);

    // Letting go ends the hold.
    input->TouchUp(1, {180.0f, 900.0f});
    Step();
    input->TouchMove(1, {600.0f, 900.0f});
    Step();
    EXPECT_NEAR(HookX(), WorldX(180.0f), 1e-4f);
}

TEST_F(DiveTest, APressOnAControlBelongsToItWhileAHoldOnTheOpenSeaSteersTheHookInTheMenuToo) {
    IgnoreContacts();
    // The middle of a control's rect, in logical pixels.
    auto centre = [](const std::string& name) {
        GameObject* object = Named(name);
        EXPECT_NE(object, nullptr) << name;
        const UiArea area = object->GetComponent<UiRect>()->canvasArea();
        return (area.min + area.max) * 0.5f;
    };
    // The mouse pressed on the control and moved about on it for a while, then let go off it, so
    // nothing is clicked: the resting hook stays where it hangs.
    for (const char* control : {"PlayButton", "ShopButton", "FreeCoinsButton", "DonateButton", "SettingsButton"}) {
        SCOPED_TRACE(control);
        const glm::vec2 at = centre(control);
        input->MouseDown(at);
        Step();
        input->MouseMove(at + glm::vec2(12.0f, 0.0f));
        Step(10);
        EXPECT_FLOAT_EQ(HookX(), MainScene::kRodTipX) << "the press swung the resting hook";
        input->MouseMove({360.0f, 1000.0f});
        Step();
        input->MouseUp({360.0f, 1000.0f});
        Step();
    }
    ASSERT_FALSE(StateNameController::gameStarted);

    // A hold that begins on the open sea steers the hook in the menu, as in a dive.
    input->TouchDown(1, {360.0f, 1000.0f});
    Step();
    input->TouchMove(1, {200.0f, 1000.0f});
    Step();
    EXPECT_NEAR(HookX(), WorldX(200.0f), 1e-4f);
    input->TouchUp(1, {200.0f, 1000.0f});
    Step();

    // In a dive, the mouse held on End dive neither sinks the hook nor drags it to the button.
    StartDive();
    input->TouchDown(1, {360.0f, 900.0f});
    Step(30);
    input->TouchUp(1, {360.0f, 900.0f});
    Step();
    const float x = HookX(), y = HookY();
    const glm::vec2 end = centre("EndGameButton");
    input->MouseDown(end);
    Step();
    input->MouseMove(end + glm::vec2(-10.0f, 0.0f));
    Step(10);
    EXPECT_FLOAT_EQ(HookX(), x) << "End dive dragged the hook";
    EXPECT_FLOAT_EQ(HookY(), y) << "End dive sank the hook";
    input->MouseUp(end);
    Step();
    EXPECT_FALSE(StateNameController::gameStarted) << "the press was still End dive's own";
}

TEST_F(DiveTest, CreaturesTreasuresAndTrapsAppearAtTheEdgesByDepthAndCrossTheScreen) {
    IgnoreContacts();
    IgnoreScenery();
    StartDive();
    input->TouchDown(1, {360.0f, 900.0f});
    StepWatching(1);
    input->TouchMove(1, {300.0f, 900.0f});

    // The picture around 40 m, at the first moment it shows several creatures: newcomers start just
    // out of sight, and the smallest take a moment to swim into view.
    while (HookY() > -40.0f || (VisibleNow("Fish") < 3 && HookY() > -50.0f)) StepWatching(1);
    ASSERT_TRUE(Screenshot::Save("dive_at_40m.png"));
    EXPECT_GE(VisibleNow("Fish"), 3) << "the picture at 40 m should show several creatures";

    // A minute at the line's end, then let go.
    StepWatching(30 * 75);
    input->TouchUp(1, {300.0f, 900.0f});
    StepWatching(30);

    std::map<std::string, int> byTag;
    for (const Sighting& s : sightings) {
        ++byTag[s.tag];
        SCOPED_TRACE(s.tag + " at " + std::to_string(s.position.x) + ", " + std::to_string(s.position.y));
        // At an edge of the spawn area, never near the surface, and inside the view's band.
        EXPECT_FLOAT_EQ(std::abs(s.position.x), MainScene::kSpawnEdgeX);
        EXPECT_LE(s.position.y, -5.0f);
        EXPECT_GE(s.position.y, s.cameraY + MainScene::kSpawnBottom - 1e-3f);
        EXPECT_LE(s.position.y, s.cameraY + MainScene::kSpawnTop + 1e-3f);
        // Facing the middle of the screen.
        EXPECT_NEAR(std::abs(s.yaw), s.position.x > 0 ? 180.0f : 0.0f, 1e-3f);
        // A row whose depth band holds the hook's depth in whole metres.
        EXPECT_LE(s.minDepth, s.hookDepth);
        EXPECT_GE(s.maxDepth, s.hookDepth);
    }
    EXPECT_GE(byTag["Fish"], 20);
    EXPECT_GE(byTag["Treasure"], 1);
    EXPECT_GE(byTag["Trap"], 1);

    // Whatever is still swimming has moved in from the edge it started at.
    int crossing = 0;
    for (const Sighting& s : sightings) {
        if (!s.object) continue;
        const float x = s.object->transform().position().x;
        EXPECT_LT(std::abs(x), 5.0f);
        if (std::abs(x) < std::abs(s.position.x)) ++crossing;
    }
    EXPECT_GE(crossing, 1);
}

namespace {
// Mean brightness (0-255) of a square of the frame around a logical point (origin bottom-left).
float Brightness(const SDL_Surface& frame, glm::vec2 at, int half = 12) {
    float sum = 0;
    int n = 0;
    for (int y = static_cast<int>(at.y) - half; y < static_cast<int>(at.y) + half; ++y)
        for (int x = static_cast<int>(at.x) - half; x < static_cast<int>(at.x) + half; ++x) {
            if (x < 0 || y < 0 || x >= frame.w || y >= frame.h) continue;
            auto* p = static_cast<const Uint8*>(frame.pixels) + (frame.h - 1 - y) * frame.pitch + x * 4;
            sum += (p[0] + p[1] + p[2]) / 3.0f;
            ++n;
        }
    return n ? sum / n : 0;
}
}  // namespace

TEST_F(DiveTest, ReducedVisionShowsTheSeaOnlyAroundTheHookInTheLitSeaAndBelowIt) {
    IgnoreContacts();
    // A line long enough to leave the lit water.
    Scenes::FindObjectOfType<HookController>()->maxDepth = -200.0f;
    StartDive();
    input->TouchDown(1, {360.0f, 900.0f});
    Step();
    for (float depth : {40.0f, 130.0f}) {
        SCOPED_TRACE(depth);
        while (HookY() > -depth) Step();
        // What key 2 does (the contacts, which read the keys, are off in this run).
        hook->GetComponent<CollitionController>()->SimulateTrapByKey(2);
        Step(8);
        ASSERT_TRUE(StateNameController::isVisionReduced);
        const std::string name = "vision_at_" + std::to_string(static_cast<int>(depth)) + "m.png";
        ASSERT_TRUE(Screenshot::Save(name));
        SurfacePtr frame = Screenshot::Capture();
        ASSERT_TRUE(frame);
        const glm::vec3 hookOnScreen = camera->WorldToScreenPoint(hook->transform().position());
        const float nearHook = Brightness(*frame, {hookOnScreen.x + 60.0f, hookOnScreen.y - 60.0f});
        const float farAway = Brightness(*frame, {40.0f, 200.0f});
        EXPECT_LT(farAway, nearHook * 0.75f) << "the sea far from the hook is darkened (" << farAway << " vs "
                                              << nearHook << ")";
        // Let the effect run out before going deeper.
        Step(static_cast<int>(11.0f / kDt));
        EXPECT_FALSE(StateNameController::isVisionReduced);
    }
}
