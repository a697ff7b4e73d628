/*
 * Checks the path from raw SDL events to what the game reads through Input. Some tests call
 * InputSystem::Translate directly with a 720 x 1280 logical size, and one hands events to the
 * application. The InputWindowTest cases open a real window and push events through SDL's queue,
 * so that SDL's own scaling takes part. Events that reach the application show up in Input once a
 * frame has run.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <vector>

namespace {
// SDL gives finger positions as fractions, 0 to 1 from the top-left corner, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

using InputSdlTest = EngineFixture;
}  // namespace

TEST_F(InputSdlTest, SdlEventsBecomeLogicalPixelsFromTheBottomLeft) {
    using Kind = InputEvent::Kind;
    struct Case {
        const char* what;
        SDL_Event event;
        Kind kind;
        // The finger's id for touches, the game's button number for the mouse: left is 0 and right
        // is 1.
        std::int64_t id;
        glm::vec2 position;
    };
    // The y axis flips. Finger (0.25, 0.75) gives x 0.25 * 720 = 180 and y (1 - 0.75) * 1280 =
    // 320; the left button's y is 1280 - 1000 = 280.
    const std::vector<Case> cases = {
        {"finger down", Finger(SDL_FINGERDOWN, 9, 0.25f, 0.75f), Kind::TouchDown, 9, {180, 320}},
        {"finger at the top-left", Finger(SDL_FINGERMOTION, 9, 0, 0), Kind::TouchMove, 9, {0, 1280}},
        {"finger up", Finger(SDL_FINGERUP, 9, 1, 1), Kind::TouchUp, 9, {720, 0}},
        {"left button", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 1000), Kind::MouseDown, 0, {100, 280}},
        {"right button", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0), Kind::MouseUp, 1, {0, 1280}},
    };
    for (const Case& c : cases) {
        auto e = InputSystem::Translate(c.event, 720, 1280);
        ASSERT_TRUE(e.has_value()) << c.what;
        EXPECT_EQ(e->kind, c.kind) << c.what;
        EXPECT_EQ(e->id, c.id) << c.what;
        EXPECT_EQ(e->position, c.position) << c.what;
    }
}

TEST_F(InputSdlTest, KeysTheGameReadsAndTheBackKeyAsEscape) {
    struct Case {
        SDL_Scancode code;
        KeyCode key;
    };
    const std::vector<Case> cases = {
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape}, {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_DELETE, KeyCode::Delete}, {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_2, KeyCode::Alpha2},      {SDL_SCANCODE_3, KeyCode::Alpha3},
        {SDL_SCANCODE_4, KeyCode::Alpha4},      {SDL_SCANCODE_5, KeyCode::Alpha5},
        {SDL_SCANCODE_6, KeyCode::Alpha6},
    };
    for (const Case& c : cases) {
        auto e = InputSystem::Translate(Key(SDL_KEYDOWN, c.code), 720, 1280);
        ASSERT_TRUE(e.has_value()) << SDL_GetScancodeName(c.code);
        EXPECT_EQ(e->key, c.key) << SDL_GetScancodeName(c.code);
    }
    EXPECT_FALSE(InputSystem::Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1), 720, 1280)) << "a key repeat";
    EXPECT_FALSE(InputSystem::Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_Q), 720, 1280));
    // SDL_TOUCH_MOUSEID marks a click that SDL made from a touch. The finger event already reports
    // that touch, so passing the click on too would count it twice.
    EXPECT_FALSE(InputSystem::Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), 720,
                                        1280))
        << "a mouse click made up from a touch";
}

TEST_F(InputSdlTest, EventsHandedToTheApplicationReachTheGameAtTheNextFrame) {
    app->AddSystem<InputSystem>();
    app->HandleEvent(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
    app->HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
    // HandleEvent does not change what Input reports; that waits until the frame runs.
    EXPECT_EQ(Input::touchCount(), 0);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(360, 640));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// With a window half the logical size, SDL itself scales the mouse into logical pixels; the game
// must not scale a second time.
TEST(InputWindowTest, MouseInARealWindowIsInLogicalPixels) {
    Application::Config config;
    config.window = true;
    config.windowWidth = 360;
    config.windowHeight = 640;
    Application app(config);
    app.AddSystem<InputSystem>();
    // The window is half size: (180,160) from the top-left becomes (360,320), and flipping y gives
    // 1280 - 320 = 960.
    SDL_Event e = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 180, 160);
    // SDL scales the position only for the window the event names, so the id is needed.
    e.button.windowID = SDL_GetWindowID(app.Window());
    e.button.state = SDL_PRESSED;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    app.RunFrames(1, 1.0f / 60);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_NEAR(Input::mousePosition().x, 360, 2);
    EXPECT_NEAR(Input::mousePosition().y, 960, 2);
}

namespace {
// The 720 x 1280 view scaled to 225 x 400 in a 360 x 400 window, from x 67.5.
Application::Config LetterboxedWindow() {
    // The height sets the scale: 400 / 1280 = 0.3125, so the view is 720 * 0.3125 = 225 wide and
    // (360 - 225) / 2 = 67.5 is left on each side.
    Application::Config config;
    config.window = true;
    config.windowWidth = 360;
    config.windowHeight = 400;
    return config;
}
}  // namespace

// A phone's screen rarely has the game's shape: SDL maps a finger through the letterbox into the
// logical view, and a finger on a bar lands on the view's nearest edge.
TEST(InputWindowTest, FingersInALetterboxedWindowAreInLogicalPixels) {
    Application app(LetterboxedWindow());
    app.AddSystem<InputSystem>();
    struct Case {
        SDL_FingerID finger;
        float x, y;  // normalised over the window
        glm::vec2 expected;
    };
    // The second finger is a quarter across the view, x 180, and a quarter down, y 1280 - 320 =
    // 960. The third is at window x 0.05 * 360 = 18, left of the view's edge at 67.5, so x becomes
    // 0.
    const Case cases[] = {
        {1, 0.5f, 0.5f, {360, 640}},
        {2, (67.5f + 225 * 0.25f) / 360, 0.25f, {180, 960}},
        {3, 0.05f, 1.0f, {0, 0}},  // on the left bar, at the bottom
    };
    for (const Case& c : cases) {
        SDL_Event e = Finger(SDL_FINGERDOWN, c.finger, c.x, c.y);
        e.tfinger.windowID = SDL_GetWindowID(app.Window());
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    app.RunFrames(1, 1.0f / 60);
    // All three went down before the same frame; touches keep the order they began in, so index i
    // matches cases[i].
    ASSERT_EQ(Input::touchCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].finger);
        EXPECT_NEAR(Input::GetTouch(i).position.x, cases[i].expected.x, 2);
        EXPECT_NEAR(Input::GetTouch(i).position.y, cases[i].expected.y, 2);
    }
}

// The mouse over a bar lands at the view's nearest edge too, so a drag there never carries the
// hook off screen.
TEST(InputWindowTest, TheMouseOverALetterboxBarLandsAtTheNearestEdge) {
    Application app(LetterboxedWindow());
    app.AddSystem<InputSystem>();
    struct Case {
        int x, y;  // window pixels
        glm::vec2 expected;
    };
    // The view spans window x 67.5 to 292.5, so 10 becomes 0 and 350 becomes 720. Window y 100 is
    // 320 logical pixels from the top, so 960 from the bottom.
    const Case cases[] = {
        {10, 200, {0, 640}},     // left bar
        {350, 100, {720, 960}},  // right bar
        {180, 200, {360, 640}},  // in the view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SDL_Event e = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.x, c.y);
        e.button.windowID = SDL_GetWindowID(app.Window());
        e.button.state = SDL_PRESSED;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        app.RunFrames(1, 1.0f / 60);
        EXPECT_NEAR(Input::mousePosition().x, c.expected.x, 2);
        EXPECT_NEAR(Input::mousePosition().y, c.expected.y, 2);
        // The button is let go, with a frame of its own, so that the next case starts with a fresh
        // press.
        SDL_Event up = Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, c.x, c.y);
        up.button.windowID = e.button.windowID;
        ASSERT_EQ(SDL_PushEvent(&up), 1);
        app.RunFrames(1, 1.0f / 60);
    }
}
