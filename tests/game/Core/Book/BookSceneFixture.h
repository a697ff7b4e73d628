#pragma once
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "GameSystems.h"
#include "Scenes/SceneRegistry.h"
#include "StateNameController.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "localization/LocalizationService.h"
#include "support/BookPages.h"
#include "support/DatabaseFixture.h"

#include <memory>
#include <string>

// The real book scene on a new save, windowless, in English, with a scripted finger and helpers
// that record catches before the book reads them.
class BookSceneFixture : public DatabaseFixture {
protected:
    static constexpr float kDt = 1.0f / 30.0f;
    using FishRepository = Assets::Scripts::DAL::Repositories::FishRepository;
    using TreasureRepository = Assets::Scripts::DAL::Repositories::TreasureRepository;

    void SetUp() override {
        DatabaseFixture::SetUp();
        GameSystems::Install(*app);
        LocalizationService::Instance().SetSelectedLocale(0);
        input = std::make_unique<ScriptedInput>(*app->GetSystem<InputSystem>());
        StartDatabase();
        SceneRegistry::RegisterAll();
    }
    void TearDown() override {
        input.reset();
        DatabaseFixture::TearDown();
    }

    // The book (again), as its scene load builds it, and its first frame, which reads the save.
    void Open() {
        Scenes::LoadNow(SceneRegistry::kBookScene);
        Step();
    }
    void Step(int frames = 1) { app->RunFrames(frames, kDt); }

    // Catches as the end of a dive records them, by the record's image.
    static void CatchFish(const std::string& image, int count = 1) {
        for (auto& fish : FishRepository::Instance().GetFishes())
            if (fish->Image == image) {
                FishRepository::Instance().UpdateFishCount(fish->Id, count);
                FishRepository::Instance().UpdateWasCaught(fish->Id);
                return;
            }
        ADD_FAILURE() << "no creature " << image;
    }
    static void FindTreasure(const std::string& image, int count = 1) {
        for (auto& treasure : TreasureRepository::Instance().GetTreasures())
            if (treasure->Image == image) {
                TreasureRepository::Instance().UpdateTreasureCount(treasure->Id, count);
                TreasureRepository::Instance().UpdateWasFound(treasure->Id);
                return;
            }
        ADD_FAILURE() << "no treasure " << image;
    }

    // The row of a page showing that picture ("AngelFish"), or an empty handle.
    static Ref<GameObject> RowOf(const std::string& page, const std::string& picture) {
        const std::string folder = page == "FishContainer" ? "Images/fishImages/" : "Images/treasureImages/";
        for (const auto& row : BookPages::Rows(page))
            if (BookPages::PictureOf(*row) == folder + picture) return row;
        return {};
    }

    void Tap(glm::vec2 at) {
        input->TouchDown(1, at);
        Step();
        input->TouchUp(1, at);
        Step();
    }
    void Tap(const GameObject& object) { Tap(BookPages::Middle(object)); }
    void Tap(const std::string& name) {
        GameObject* object = BookPages::Named(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(*object);
    }
    // Turns the wheel over the list until the row is well inside the view, as a player would
    // before tapping it.
    void ScrollTo(const GameObject& row) {
        const UiArea view = BookPages::Named("ScrollView")->GetComponent<UiRect>()->canvasArea();
        for (int notch = 0; BookPages::Middle(row).y < view.min.y + 120.0f && notch < 200; ++notch) {
            UiSystem::TryInstance()->Scroll(view.center(), {0.0f, -1.0f});
            Step();
        }
        Step(30);
    }
    static bool Shown(const std::string& name) {
        GameObject* object = BookPages::Named(name);
        return object && object->activeInHierarchy();
    }
    // What the popup shows: its "Title" and "Description", or the value beside the caption of
    // "Price", "Caught", "MinDepth" or "MaxDepth".
    static std::string Popup(const std::string& part) {
        GameObject* popup = BookPages::Named("PopupPanel");
        Transform* found = popup ? popup->transform().Find("Panel/" + part + "/Value") : nullptr;
        if (!found && popup) found = popup->transform().Find("Panel/" + part);
        Text* text = found ? found->gameObject().GetComponent<Text>() : nullptr;
        return text ? text->text() : "<no " + part + ">";
    }
    static std::string PopupPicture() {
        Transform* found = BookPages::Named("PopupPanel")->transform().Find("Panel/Image");
        Image* image = found ? found->gameObject().GetComponent<Image>() : nullptr;
        return image && image->sprite ? image->sprite->name() : "";
    }
    static UiRect* Page(const std::string& name) { return BookPages::Named(name)->GetComponent<UiRect>(); }
    static ScrollView* Scroll() { return BookPages::Named("ScrollView")->GetComponent<ScrollView>(); }

    std::unique_ptr<ScriptedInput> input;
};
