/*
 * Steps a thought bubble through its cycle of ten seconds hidden, one fading in, three shown and
 * one fading out, fifteen in all. The fixture fills in the renderer and the picture sets while the
 * object is inactive; activating it starts the cycle. RunUntil() moves the clock and hands each
 * frame's alpha to a callback, which compares it with the expected curve. The other tests hide the
 * bubble midway, script the picture draw and empty a picture set.
 */
#include "Core/MainScene/ThoughtManager.h"
#include "StateNameController.h"
#include "engine/base/Time.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "support/ScriptedRandom.h"

#include <functional>
#include <memory>
#include <vector>

namespace {
// The bubble with three pictures and two family ones, shown at time 0; frames of an eighth of a
// second, so the fades are whole frames.
class ThoughtManagerTest : public EngineFixture {
protected:
    // An eighth is exact in binary, so frame times add up without rounding: 8 frames make a second
    // and 80 reach the first fade at exactly 10.
    static constexpr float kDt = 0.125f;

    void SetUp() override {
        EngineFixture::SetUp();
        bubble = &GameObject::Create("ThoughtManager");
        bubble->SetActive(false);
        renderer = &bubble->AddComponent<SpriteRenderer>();
        // Neither white nor clear, so the first check can tell that showing the bubble sets all
        // four channels.
        renderer->color = Color{0.2f, 0.4f, 0.6f, 1.0f};
        manager = &bubble->AddComponent<ThoughtManager>();
        manager->thoughtDisplay = renderer;
        for (int i = 0; i < 3; ++i) manager->thoughtImages.push_back(Picture());
        for (int i = 0; i < 2; ++i) manager->thoughtImagesWithFamily.push_back(Picture());
        bubble->SetActive(true);
    }
    // Each call makes a sprite of its own, so comparing pointers later tells which picture was
    // chosen.
    static std::shared_ptr<Sprite> Picture() {
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
        return Sprite::FromSurface(std::move(surface), 100.0f, "thought");
    }
    void Step() { Frames(1, kDt); }
    // Runs the frames that start before t; each one's alpha goes to `seen` with its start time.
    void RunUntil(double t, const std::function<void(double, float)>& seen = {}) {
        // The small margin keeps rounding from adding a frame. RunUntil(10) ends with the frame
        // that starts at 9.875 and leaves the one starting at 10 to the caller.
        while (Time::PreciseTime() + 1e-9 < t) {
            const double start = Time::PreciseTime();
            Step();
            if (seen) seen(start, renderer->color.a);
        }
    }
    float Alpha() const { return renderer->color.a; }

    GameObject* bubble = nullptr;
    SpriteRenderer* renderer = nullptr;
    ThoughtManager* manager = nullptr;
};

// Alpha after each frame, by the frame's start time, over a stretch of one cycle.
struct Stretch {
    double from, to;
    std::function<float(double)> alpha;
};
}  // namespace

TEST_F(ThoughtManagerTest, ShowingMakesItClearThenTenHiddenOneFadingInThreeShownOneFadingOutAndAgain) {
    EXPECT_EQ(renderer->color, (Color{1.0f, 1.0f, 1.0f, 0.0f})) << "white and clear as soon as it is shown";
    auto hidden = [](double) { return 0.0f; };
    auto shown = [](double) { return 1.0f; };
    // Each fade step adds a frame's share; the frame that starts at 10 already shows one step.
    auto fadeIn = [](double start) { return static_cast<float>((start - 10.0 + kDt) / 1.0); };
    // The frame that starts at 14 already shows 1 - 0.125 = 0.875, and the one at 14.875 reaches
    // 0.
    auto fadeOut = [](double start) { return static_cast<float>(1.0 - (start - 14.0 + kDt) / 1.0); };
    const Stretch cycle[] = {{0.0, 10.0, hidden}, {10.0, 11.0, fadeIn}, {11.0, 14.0, shown}, {14.0, 15.0, fadeOut}};
    // The second round expects the same curve 15 seconds later, so a cycle that is even one frame
    // too long or short fails.
    for (int round = 0; round < 2; ++round) {
        const double offset = 15.0 * round;
        for (const Stretch& s : cycle) {
            RunUntil(offset + s.to, [&](double start, float alpha) {
                if (start < offset + s.from) return;
                EXPECT_FLOAT_EQ(alpha, std::min(1.0f, s.alpha(start - offset))) << "frame at " << start << " s";
            });
        }
    }
    EXPECT_EQ(renderer->color, (Color{1.0f, 1.0f, 1.0f, 0.0f}));
}

TEST_F(ThoughtManagerTest, HidingKeepsTheColourAndStopsAndShowingAgainStartsFromClearWithTheFullPause) {
    struct Way {
        const char* name;
        std::function<void(GameObject&, ThoughtManager&, bool)> show;
    };
    const Way ways[] = {
        {"the object", [](GameObject& o, ThoughtManager&, bool on) { o.SetActive(on); }},
        {"the component", [](GameObject&, ThoughtManager& m, bool on) { m.SetEnabled(on); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const double shownAt = Time::PreciseTime();
        // Halfway into the first fade-in.
        RunUntil(shownAt + 10.5);
        // Four fade steps have run, in the frames starting at 10, 10.125, 10.25 and 10.375, so
        // alpha is about 0.5. The bounds make sure that the bubble is hidden in the middle of a
        // fade.
        const float halfway = Alpha();
        ASSERT_GT(halfway, 0.4f);
        ASSERT_LT(halfway, 0.6f);
        way.show(*bubble, *manager, false);
        // Had the cycle run on, the fade would have finished by now and alpha would be back at 0,
        // so the half value proves that it stopped.
        RunUntil(shownAt + 20.0);
        EXPECT_FLOAT_EQ(Alpha(), halfway) << "hidden, it stays as it was";

        way.show(*bubble, *manager, true);
        EXPECT_FLOAT_EQ(Alpha(), 0.0f);
        // The clock is not reset, so the new pause is measured from this moment. The frame
        // starting ten seconds later gives the first step, 0.125.
        const double again = Time::PreciseTime();
        RunUntil(again + 10.0, [](double start, float alpha) { EXPECT_EQ(alpha, 0.0f) << "frame at " << start; });
        RunUntil(again + 10.125);
        EXPECT_FLOAT_EQ(Alpha(), 0.125f);
        // Clear again for the next way.
        way.show(*bubble, *manager, false);
        way.show(*bubble, *manager, true);
    }
}

TEST_F(ThoughtManagerTest, EachPictureIsDrawnFromTheFamilySetOnceTheFifthBoatIsThere) {
    struct Case {
        bool fifthBoat;
        int index;
    };
    // The flag alternates between cases on the same bubble, so the set has to be chosen anew for
    // each picture, not once at the start.
    const Case cases[] = {{false, 2}, {true, 1}, {false, 0}, {true, 0}};
    double next = 10.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fifthBoat);
        // This stops just before the frame that picks the picture. The flag and the scripted draw
        // are set here so that this very frame uses them; the next pick comes 15 seconds later.
        RunUntil(next);
        StateNameController::isFifthBoatActive = c.fifthBoat;
        const auto& set = c.fifthBoat ? manager->thoughtImagesWithFamily : manager->thoughtImages;
        ScriptedRandom::Emit({ScriptedRandom::IndexWord(c.index, static_cast<int>(set.size()))});
        Step();
        EXPECT_EQ(renderer->sprite, set[static_cast<std::size_t>(c.index)]);
        next += 15.0;
    }
}

TEST_F(ThoughtManagerTest, AnEmptySetIsLoggedAndEndsTheCycleWithTheBubbleClear) {
    manager->thoughtImages.clear();
    // A cycle that went on would draw again at 25 seconds and log a second error, so the single
    // error below shows that it ended at the first.
    RunUntil(40.0, [](double start, float alpha) { EXPECT_EQ(alpha, 0.0f) << "frame at " << start; });
    EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "\"ThoughtManager\" has no pictures to think of"));
}
