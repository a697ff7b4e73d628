/*
 * Sends SDL window-focus and app-lifecycle events to the application and checks which behaviours
 * get OnPause, and how often. PauseRecorder appends one line per call to the shared list pauses,
 * which the fixture empties before each test. HandleEvent must deliver the call at once, since no
 * frame is run between the event and the check.
 */
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <string>
#include <vector>

namespace {
std::vector<std::string> pauses;

class PauseRecorder : public Behaviour {
public:
    void OnPause(bool paused) override { pauses.push_back(name() + (paused ? ":paused" : ":resumed")); }
};

SDL_Event Window(SDL_WindowEventID id) {
    // Value-initialised so that the fields not set here are zero.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event App(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

class PauseTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pauses.clear();
    }
};
}  // namespace

TEST_F(PauseTest, FocusAndBackgroundPauseAndResumeOncePerChange) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"focus lost and back", {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"a:paused", "a:resumed"}},
        {"to the background and back", {App(SDL_APP_WILLENTERBACKGROUND), App(SDL_APP_DIDENTERFOREGROUND)},
         {"a:paused", "a:resumed"}},
        // A phone going to the background also loses focus: still one pause and one resume.
        {"both at once",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), App(SDL_APP_WILLENTERBACKGROUND), App(SDL_APP_DIDENTERFOREGROUND),
          Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"a:paused", "a:resumed"}},
        {"gaining focus while running changes nothing", {Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, {}},
    };
    // One recorder serves all the cases, so each event list has to leave the application running
    // again for the next; all four do.
    GameObject::Create("a").AddComponent<PauseRecorder>();
    for (const Case& c : cases) {
        pauses.clear();
        for (const SDL_Event& e : c.events) app->HandleEvent(e);
        EXPECT_EQ(pauses, c.expected) << c.what;
    }
}

TEST_F(PauseTest, OnlyActiveAndEnabledBehavioursHearIt) {
    GameObject::Create("on").AddComponent<PauseRecorder>();
    GameObject::Create("off").AddComponent<PauseRecorder>().SetEnabled(false);
    GameObject::Create("hidden").AddComponent<PauseRecorder>();
    // Switching off the object, not the component as above, must silence it as well.
    Scenes::Find("hidden")->SetActive(false);
    // No focus gain follows, so only the pause is recorded.
    app->HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(pauses, (std::vector<std::string>{"on:paused"}));
}
