#include "Core/CurrentGameState.h"
#include "Core/ObjectsScripts/ObjectSpawner.h"
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "Scenes/ShopScene.h"
#include "e2e/DiveFixture.h"
#include "engine/base/NumberFormat.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "support/ShopSceneFixture.h"

#include <SDL_events.h>

using Assets::Scripts::Core::CurrentGameState;
using Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository;
using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
// The shop between two dives of the real game, played with a finger and a mouse wheel.
class ShopTest : public ShopSceneFixture<DiveFixture> {
protected:
    // Nearly enough for the second boat and the first line step; a dive earns the rest.
    static constexpr float kSavedMoney = 4020.0f;

    void PrepareSave() override {
        DiveFixture::PrepareSave();
        StatisticsRepository::Instance().UpdateUserMoney(kSavedMoney);
    }
    static glm::vec2 Middle(GameObject& object) {
        const UiArea area = object.GetComponent<UiRect>()->canvasArea();
        return (area.min + area.max) * 0.5f;
    }
    void Wheel(float notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.preciseY = notches;
        app->HandleEvent(e);
        Step();
    }
    // The scene's objects after a scene load, as the fixture keeps them.
    void FindMainScene() {
        hook = Scenes::Find("Hook");
        ASSERT_NE(hook, nullptr);
        contacts = hook->GetComponent<CollitionController>();
        camera = Camera::main();
    }
    static std::string Shown(const std::string& name) {
        GameObject* object = Scenes::Find(name);
        return object ? object->GetComponentInChildren<Text>()->text() : "<none>";
    }
    static UiRect& Content(const std::string& name) { return *Scenes::Find(name)->GetComponent<UiRect>(); }
};
}  // namespace

TEST_F(ShopTest, TheFirstFrameOfTheShopShowsItWhole) {
    const SurfacePtr first = FirstFrameOf("ShopButton", SceneRegistry::kShopScene);
    ASSERT_TRUE(first);
    // Not "0 $" and empty lists, nor cards without their pictures: the money, and every card
    // with its name and pictures.
    EXPECT_EQ(Shown("MoneyText"), NumberFormat::Plain(kSavedMoney) + " $");
    for (const char* list : {"BoatContent", "HookContent"}) {
        SCOPED_TRACE(list);
        GameObject* content = Scenes::Find(list);
        ASSERT_NE(content, nullptr);
        EXPECT_GE(content->children().size(), 5u);
        for (auto& card : content->children()) {
            SCOPED_TRACE(card->name());
            EXPECT_NE(card->transform().Find("Name")->gameObject().GetComponent<Text>()->text(), "");
            for (const char* picture : {"Image", "Boat"}) {
                if (Transform* found = card->transform().Find(picture)) {
                    EXPECT_TRUE(found->gameObject().GetComponent<Image>()->sprite) << picture;
                }
            }
        }
    }
    Step(3);
    EXPECT_TRUE(SamePixels(first, Screenshot::Capture())) << "the shop changed after its first frame";
}

TEST_F(ShopTest, ADivesMoneyBuysALongerLineAndABoatAndTheNextDiveUsesBoth) {
    // A dive from the menu's Play, ended by a full hook of blue tangs.
    Tap("PlayButton");
    ASSERT_TRUE(StateNameController::gameStarted);
    for (int i = 0; i < kHookCapacity; ++i) Touch(MakeFish("BlueTangName"));
    Step(30 * 4);
    ASSERT_TRUE(Scenes::Find("GameOverPanel"));
    Tap("MenuButton");
    const float money = kSavedMoney + kHookCapacity * FishRow("BlueTangName")->Price;
    ASSERT_FLOAT_EQ(StatisticsRepository::Instance().GetUserMoney(), money);

    Tap("ShopButton");
    Step(2);
    ASSERT_EQ(Scenes::ActiveIndex(), SceneRegistry::kShopScene);
    ASSERT_TRUE(Screenshot::Save("shop.png"));
    EXPECT_EQ(Shown("MoneyText"), NumberFormat::Plain(money) + " $");
    EXPECT_EQ(Shown("LineLength"), "Line length");
    EXPECT_EQ(Scenes::Find("LineLength")->transform().Find("Value")->gameObject().GetComponent<Text>()->text(), "75m");

    // The line's Buy, then the second boat's price.
    Tap(&Scenes::Find("LineLength")->transform().Find("BuyButton")->gameObject());
    EXPECT_EQ(Scenes::Find("LineLength")->transform().Find("Value")->gameObject().GetComponent<Text>()->text(),
              "170m");
    Tap(&ButtonOf(ShipCard(2)).gameObject());
    EXPECT_EQ(LabelOf(ShipCard(2)), "Selected");
    EXPECT_EQ(LabelOf(ShipCard(1)), "Select");
    const float left = money - 75.0f - 4000.0f;
    EXPECT_EQ(Shown("MoneyText"), NumberFormat::Plain(left) + " $");
    EXPECT_FLOAT_EQ(StatisticsRepository::Instance().GetUserMoney(), left);
    ASSERT_TRUE(Screenshot::Save("shop_after_buying.png"));

    // The hooks scroll under a finger and under the wheel, down to the third row.
    Ref<UiRect> hooks(&Content("HookContent"));
    const glm::vec2 inList = Middle(*Scenes::Find("Hooks"));
    input->TouchDown(3, inList);
    Step();
    for (int i = 1; i <= 10; ++i) {
        input->TouchMove(3, inList + glm::vec2(0.0f, 12.0f * i));
        Step();
    }
    Step(10);
    input->TouchUp(3, inList + glm::vec2(0.0f, 120.0f));
    Step(60);
    const float dragged = hooks->anchoredPosition.y;
    EXPECT_GT(dragged, 60.0f);
    input->MouseMove(inList);
    Step();
    Wheel(-5);
    EXPECT_FLOAT_EQ(hooks->anchoredPosition.y, dragged + 300.0f);

    // Too dear now: the popup, over everything, until its Close.
    Ref<GameObject> seventh(HookCard(7));
    const UiArea view = Scenes::Find("Hooks")->GetComponent<UiRect>()->canvasArea();
    const glm::vec2 price = Middle(ButtonOf(seventh.Get()).gameObject());
    ASSERT_TRUE(view.Contains(price)) << "the seventh hook's button is in sight";
    Tap(&ButtonOf(seventh.Get()).gameObject());
    EXPECT_TRUE(PopUpShown());
    ASSERT_TRUE(Screenshot::Save("shop_no_money.png"));
    Tap("BackButton");
    EXPECT_EQ(Scenes::ActiveIndex(), SceneRegistry::kShopScene) << "the popup covers the Back button";
    Tap("CloseButton");
    EXPECT_FALSE(PopUpShown());
    EXPECT_FALSE(seventh->GetComponent<HookInfo>()->IsBought());

    Tap("BackButton");
    Step(2);
    ASSERT_EQ(Scenes::ActiveIndex(), SceneRegistry::kMainScene);
    FindMainScene();
    ASSERT_TRUE(Screenshot::Save("menu_after_shop.png"));
    EXPECT_EQ(Scenes::Find("BoatManager")->GetComponent<SpriteRenderer>()->sprite->name(), "Images/Boats/SecondBoat");
    EXPECT_FLOAT_EQ(CurrentGameState::maxLineLength, -170.0f);
    EXPECT_EQ(Shown("userMoney"), NumberFormat::Plain(left) + " $");

    // Down to the end of the new line.
    IgnoreContacts();
    Tap("PlayButton");
    input->TouchDown(1, {360.0f, 900.0f});
    Step(30 * 40);
    EXPECT_LT(HookY(), -165.0f);
    EXPECT_GT(HookY(), -171.0f);
}

namespace {
// The last metres of a dive on a line the shop sold, with nothing spawned to get in the way.
class LongestLineTest : public DiveFixture {
protected:
    // Holds from near the end of the line until the hook stops or the dive ends.
    void DiveToTheEndOf(float metres) {
        CurrentEquipmentRepository::Instance().UpdateLineLength(-metres);
        LoadScene();
        camera = Camera::main();
        Scenes::Find("ObjectSpawner")->GetComponent<ObjectSpawner>()->SetEnabled(false);
        StartDive();
        input->TouchDown(1, {360.0f, 900.0f});
        Step();
        hook->transform().SetPosition({0.0f, -metres + 20.0f, 0.0f});
        camera->transform().SetPosition({0.0f, -metres + 17.0f, -10.0f});
        for (int frames = 0; StateNameController::gameStarted && frames < 30 * 10; ++frames) Step();
    }
    static bool ChestCaught() {
        for (auto& treasure : CurrentGameState::treasuresCaugth)
            if (treasure->Name == "FinalTreasure") return true;
        return false;
    }
};
}  // namespace

TEST_F(LongestLineTest, OnlyTheLongestLineTheShopSellsReachesTheFinalChest) {
    DiveToTheEndOf(ShopScene::kMaxLineLength + ShopScene::kLineStep);
    EXPECT_FALSE(ChestCaught()) << "the step before the last stops short of it";
    EXPECT_TRUE(StateNameController::gameStarted);

    input->TouchUp(1, {360.0f, 900.0f});
    CurrentGameState::ResetStateValues();
    DiveToTheEndOf(ShopScene::kMaxLineLength);
    EXPECT_TRUE(ChestCaught());
    EXPECT_FALSE(StateNameController::gameStarted);
}
