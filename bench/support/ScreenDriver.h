#pragma once
#include "Core/CurrentGameState.h"
#include "Core/Player/CollitionController.h"
#include "DAL/DatabaseManager.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "GameSystems.h"
#include "Scenes/SceneRegistry.h"
#include "StateNameController.h"
#include "engine/app/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/ui/Button.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The game's screens as a returning player reaches them (past the comic and the tutorial), each
// left standing: the menu over the sea, a dive with the finger down, the shop, the book, the
// settings over the menu and the result panel after a dive. For the benchmarks that measure
// what a screen costs while the player only looks at it.
class ScreenDriver {
public:
    enum class Screen { Menu, Dive, Shop, Book, Settings, Result };
    static constexpr std::array<std::string_view, 6> kNames{"menu", "dive", "shop", "book", "settings", "result"};
    static constexpr float kFrame = 1.0f / 60.0f;

    static std::optional<Screen> Named(std::string_view name) {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (kNames[i] == name) return static_cast<Screen>(i);
        return std::nullopt;
    }
    static std::string_view NameOf(Screen screen) { return kNames[static_cast<std::size_t>(screen)]; }

    // The player's portrait size: every rendered benchmark draws as many pixels as a phone shows.
    static Application::Config PlayerSizedWindow() {
        Application::Config config;
        config.window = true;
        config.windowWidth = 720;
        config.windowHeight = 1280;
        config.seed = 7;
        return config;
    }

    // Needs a save folder (FISHING_DATA_DIR) the caller made; the application is the caller's.
    explicit ScreenDriver(const Application::Config& config) {
        StateNameController::ResetToProgramStart();
        Assets::Scripts::Core::CurrentGameState::ResetToProgramStart();
        app_ = std::make_unique<Application>(config);
        GameSystems::Install(*app_);
        finger_ = std::make_unique<ScriptedInput>(*app_->GetSystem<InputSystem>());
        DatabaseManager::CreateAndCheckAtStartup();
        auto& statistics = Assets::Scripts::DAL::Repositories::StatisticsRepository::Instance();
        statistics.SetComicCompleted();
        statistics.SetTutorialCompleted();
        SceneRegistry::RegisterAll();
        Scenes::LoadNow(SceneRegistry::kMainScene);
    }
    ~ScreenDriver() {
        finger_.reset();
        app_.reset();
        DatabaseManager::ResetStaticStateForTests();
    }
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    Application& app() { return *app_; }
    ScriptedInput& finger() { return *finger_; }

    // From the menu's first frame to the screen, then a second of it, so what it shows has settled.
    void Open(Screen screen) {
        Step(30);
        switch (screen) {
            case Screen::Menu: break;
            case Screen::Dive:
                Press("PlayButton");
                Step(2);
                // Contacts would end the dive at the first catch of a new save's hook.
                if (auto* contacts = HookContacts()) contacts->SetEnabled(false);
                finger_->TouchDown(1, {360.0f, 900.0f});
                break;
            case Screen::Shop: Press("ShopButton"); break;
            case Screen::Book: Press("BookButton"); break;
            case Screen::Settings: Press("SettingsButton"); break;
            case Screen::Result: {
                Press("PlayButton");
                Step(60);
                auto* contacts = HookContacts();
                if (!contacts) throw std::runtime_error("no hook in the main scene");
                contacts->FinishGame();
                for (int i = 0; i < 600 && !Shown("GameOverPanel"); ++i) Step(1);
                if (!Shown("GameOverPanel")) throw std::runtime_error("the result panel did not open");
                break;
            }
        }
        Step(60);
    }

    void Step(int frames) { app_->RunFrames(frames, kFrame); }

private:
    static CollitionController* HookContacts() {
        GameObject* hook = Scenes::Find("Hook");
        return hook ? hook->GetComponent<CollitionController>() : nullptr;
    }
    static bool Shown(const std::string& name) {
        GameObject* object = Scenes::Find(name);
        return object && object->activeInHierarchy();
    }
    void Press(const std::string& name) {
        GameObject* object = Scenes::Find(name);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        if (!button) throw std::runtime_error("no button " + name);
        button->Press();
        Step(3);
    }

    std::unique_ptr<Application> app_;
    std::unique_ptr<ScriptedInput> finger_;
};
