/*
 * Plays scripted touches, mouse buttons and keys into the InputSystem and checks what the static
 * Input calls report frame by frame. In the table tests Play runs a step's script, advances one
 * frame, then compares a text built from Input with the step's expected text. Input scripted
 * between two frames becomes visible at the next one, and a press and release that meet there are
 * shown on successive frames.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/ScriptedInput.h"
#include "support/EngineFixture.h"

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

// The touches as the game reads them this frame, e.g. "1:Moved(150,200) 2:Began(10,10)".
std::string Touches() {
    std::ostringstream out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        out << (i ? " " : "") << t.fingerId << ":" << PhaseName(t.phase) << "(" << t.position.x << "," << t.position.y
            << ")";
    }
    return out.str();
}

// Mouse button 0 this frame: D = pressed this frame, H = held, U = released this frame.
std::string Mouse() {
    std::string s;
    if (Input::GetMouseButtonDown(0)) s += "D";
    if (Input::GetMouseButton(0)) s += "H";
    if (Input::GetMouseButtonUp(0)) s += "U";
    return s;
}

// A null script stands for a frame with no new input; expected is the text read after that frame.
struct Step {
    std::function<void(ScriptedInput&)> script;
    std::string expected;
};

class InputPhaseTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        script = std::make_unique<ScriptedInput>(app->AddSystem<InputSystem>());
    }

    // Runs one frame per step and compares what `read` sees after it.
    void Play(const std::vector<Step>& steps, const std::function<std::string()>& read) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Calling an empty std::function would throw, so a null script is skipped, but its
            // frame still runs.
            if (steps[i].script) steps[i].script(*script);
            Frames(1);
            EXPECT_EQ(read(), steps[i].expected) << "frame " << i;
        }
    }

    std::unique_ptr<ScriptedInput> script;
};
}  // namespace

TEST_F(InputPhaseTest, OneFingerGoesThroughEveryPhase) {
    Play({
             {[](auto& s) { s.TouchDown(1, {100, 200}); }, "1:Began(100,200)"},
             {nullptr, "1:Stationary(100,200)"},
             {[](auto& s) { s.TouchMove(1, {150, 200}); }, "1:Moved(150,200)"},
             {[](auto& s) { s.TouchMove(1, {150, 200}); }, "1:Stationary(150,200)"},
             {[](auto& s) {
                  // Two moves that end where the last frame left the finger, 150 to 160 and back
                  // to 150, count as no movement: the phase compares frames, not events.
                  s.TouchMove(1, {160, 200});
                  s.TouchMove(1, {150, 200});
              },
              "1:Stationary(150,200)"},
             {[](auto& s) { s.TouchUp(1, {155, 210}); }, "1:Ended(155,210)"},
             {nullptr, ""},
         },
         Touches);
}

TEST_F(InputPhaseTest, PhasesThatMeetInOneFrameAreSpreadOverFrames) {
    Play({
             // a tap between two frames: began, then ended, each seen once
             {[](auto& s) {
                  // The move joins the Began frame, which therefore reports (20,10) instead of
                  // (10,10); the release waits for the next frame so that Began is not lost.
                  s.TouchDown(1, {10, 10});
                  s.TouchMove(1, {20, 10});
                  s.TouchUp(1, {20, 10});
              },
              "1:Began(20,10)"},
             {nullptr, "1:Ended(20,10)"},
             {nullptr, ""},
             // a cancelled touch, then the same finger down again within one frame
             {[](auto& s) { s.TouchDown(2, {5, 5}); }, "2:Began(5,5)"},
             {[](auto& s) {
                  // Canceled keeps the old position (5,5); the new touch with the same id has to
                  // wait a frame, or the end of the first would go unseen.
                  s.TouchCancel(2, {5, 5});
                  s.TouchDown(2, {50, 50});
              },
              "2:Canceled(5,5)"},
             {nullptr, "2:Began(50,50)"},
         },
         Touches);
}

TEST_F(InputPhaseTest, SeveralFingersKeepTheOrderTheyBeganIn) {
    Play({
             {[](auto& s) { s.TouchDown(7, {1, 1}); }, "7:Began(1,1)"},
             {[](auto& s) { s.TouchDown(3, {2, 2}); }, "7:Stationary(1,1) 3:Began(2,2)"},
             {[](auto& s) {
                  s.TouchUp(7, {1, 1});
                  s.TouchMove(3, {4, 4});
              },
              "7:Ended(1,1) 3:Moved(4,4)"},
             {nullptr, "3:Stationary(4,4)"},
         },
         Touches);
    // GetTouch takes an index into this frame's touches, not a finger id. Only finger 3 is left,
    // at index 0, so 1 is out of range.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST_F(InputPhaseTest, MouseButtonDownHeldAndUp) {
    Play({
             {[](auto& s) { s.MouseDown({300, 400}); }, "DH"},
             {[](auto& s) { s.MouseMove({320, 410}); }, "H"},
             {[](auto& s) { s.MouseUp({320, 410}); }, "U"},
             {nullptr, ""},
             // a click between two frames: pressed on one, released on the next
             {[](auto& s) {
                  s.MouseDown({1, 1});
                  s.MouseUp({1, 1});
              },
              "DH"},
             {nullptr, "U"},
             {nullptr, ""},
         },
         Mouse);
    // The position outlives the release: it stays at the last click, with z 0.
    EXPECT_EQ(Input::mousePosition(), glm::vec3(1, 1, 0));
}

TEST_F(InputPhaseTest, TouchesAndTheMouseStayApart) {
    script->TouchDown(1, {100, 100});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Mouse(), "");
    script->TouchUp(1, {100, 100});
    script->MouseDown({50, 60});
    // The first frame shows the touch as Ended and the button as pressed; by the second the touch
    // is gone and the button is just held, so Mouse gives H without D.
    Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Mouse(), "H");
    EXPECT_EQ(Input::mousePosition(), glm::vec3(50, 60, 0));
}

TEST_F(InputPhaseTest, AKeyIsDownOnTheFrameItIsPressedOnly) {
    auto escape = [] { return std::string(Input::GetKeyDown(KeyCode::Escape) ? "down" : ""); };
    Play({
             {[](auto& s) { s.KeyDown(KeyCode::Escape); }, "down"},
             {nullptr, ""},
             {[](auto& s) { s.KeyDown(KeyCode::Escape); }, ""},  // still held: no new press
             {[](auto& s) { s.KeyUp(KeyCode::Escape); }, ""},
             // pressed twice between two frames: two presses, one per frame
             {[](auto& s) {
                  // The second press is carried to the next frame, as one frame can report a key's
                  // press only once.
                  s.KeyPress(KeyCode::Escape);
                  s.KeyPress(KeyCode::Escape);
              },
              "down"},
             {nullptr, "down"},
             {nullptr, ""},
         },
         escape);
}
