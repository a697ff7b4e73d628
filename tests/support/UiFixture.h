#pragma once
#include "engine/app/Application.h"
#include "engine/text/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/LogCapture.h"
#include "engine/resources/Resources.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

// A UI on a windowless application (or a window, when asked) with scripted input, and a
// resources folder of its own that holds only the font, so no test depends on generated art.
class UiFixture : public ::testing::Test {
protected:
    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    void SetUp() override {
        std::filesystem::create_directories(resources.path() / "Fonts");
        std::filesystem::copy_file(kSystemFont, resources.path() / "Fonts" / "DejaVuSans.ttf");
        if (const char* old = std::getenv("FISHING_RESOURCES")) previousResources = old;
        setenv("FISHING_RESOURCES", resources.path().c_str(), 1);
        FontLibrary::Clear();
        Resources::Clear();
        Start(config);
    }
    void TearDown() override {
        app.reset();
        FontLibrary::Clear();
        Resources::Clear();
        if (previousResources) setenv("FISHING_RESOURCES", previousResources->c_str(), 1);
        else unsetenv("FISHING_RESOURCES");
    }

    // Starts (again) with another configuration: another screen size, a window.
    void Start(const Application::Config& with) {
        input.reset();
        app.reset();
        config = with;
        app = std::make_unique<Application>(config);
        inputSystem = &app->AddSystem<InputSystem>();
        ui = &app->AddSystem<UiSystem>();
        input = std::make_unique<ScriptedInput>(*inputSystem);
    }

    void Frames(int n, float dt = 1.0f / 60.0f) { app->RunFrames(n, dt); }

    UiRoot& MakeRoot(const std::string& name = "Canvas") { return GameObject::Create(name).AddComponent<UiRoot>(); }
    // A child with a rect placed at an anchor point (its pivot there too).
    static UiRect& Child(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                         glm::vec2 size) {
        auto& rect = parent.AddChild(name).AddComponent<UiRect>();
        rect.Place(anchor, offset, size);
        return rect;
    }
    // A tap: down in one frame, up in the next.
    void Tap(glm::vec2 at, std::int64_t finger = 1) {
        input->TouchDown(finger, at);
        Frames(1);
        input->TouchUp(finger, at);
        Frames(1);
    }

    TempFolder resources;
    std::optional<std::string> previousResources;
    Application::Config config;
    LogCapture log;
    std::unique_ptr<Application> app;
    InputSystem* inputSystem = nullptr;
    UiSystem* ui = nullptr;
    std::unique_ptr<ScriptedInput> input;
};
