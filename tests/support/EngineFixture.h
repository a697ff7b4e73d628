#pragma once
#include "engine/app/Application.h"
#include "engine/testing/LogCapture.h"
#include "support/GlobalState.h"

#include <gtest/gtest.h>
#include <memory>

// A windowless application with a fixed clock and a seeded random generator.
class EngineFixture : public ::testing::Test {
protected:
    // The global state is reset around every test (TestMain); again here, for a test that starts
    // its fixture afresh (TearDown, SetUp) as a new start of the program.
    void SetUp() override {
        GlobalState::Reset();
        app = std::make_unique<Application>(MakeConfig());
    }
    // A fixture that renders (offscreen) asks for a window here.
    virtual Application::Config MakeConfig() const {
        Application::Config config;
        config.window = false;
        config.seed = 1234;
        return config;
    }
    void TearDown() override { app.reset(); }

    void Frames(int n, float dt = 0.5f) { app->RunFrames(n, dt); }

    LogCapture log;
    std::unique_ptr<Application> app;
};
