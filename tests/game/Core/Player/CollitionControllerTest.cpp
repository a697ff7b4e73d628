/*
 * Plays dives in the main scene and checks what a touch of the hook does to creatures, treasures
 * and traps, and how a dive ends: pay, haul-up, results panel and saved rows. A test starts a
 * dive, makes an object, lets the hook touch it and steps frames, then reads the outcome from the
 * static game state, the panels and the database. That state outlives a single dive, so tests that
 * loop over several dives reset it first. StartDive has to come before the touches, because
 * contacts count for nothing until a dive runs.
 */
#include "Core/CurrentGameState.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "Scenes/MainScene.h"
#include "Scenes/MainSceneUi.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "support/MainSceneFixture.h"
#include "localization/LocalizationService.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

using Assets::Scripts::Core::CurrentGameState;
using Assets::Scripts::DAL::Repositories::FishRepository;
using Assets::Scripts::DAL::Repositories::StatisticsRepository;
using Assets::Scripts::DAL::Repositories::TreasureRepository;

namespace {
class CollitionControllerTest : public MainSceneFixture {
protected:
    static GameObject* Panel(const std::string& name) { return Named(name); }
    // The texts of the result rows, in order.
    std::vector<std::string> Rows() const {
        // A row keeps its picture in child 0 and its text in child 1. The result is empty both
        // when there are no rows and when Content is not found, so an empty list proves nothing
        // until PanelShown has been checked.
        std::vector<std::string> texts;
        GameObject* content = Scenes::Find("Content");
        if (!content) return texts;
        for (int i = 0; i < content->transform().childCount(); ++i) {
            Transform* row = content->transform().GetChild(i);
            if (row->gameObject().IsDestroyed()) continue;
            texts.push_back(row->GetChild(1)->gameObject().GetComponent<Text>()->text());
        }
        return texts;
    }
    bool PanelShown() const { return Panel("GameOverPanel")->activeInHierarchy(); }
    void HaulUp() {
        // The haul-up takes about 61 frames, so 70 leave some slack. The loop gives up silently,
        // which is why callers check PanelShown afterwards.
        for (int i = 0; i < 70 && !PanelShown(); ++i) Step();
    }
};

}  // namespace

TEST_F(CollitionControllerTest, CaughtCreaturesHangOnAnArcBelowTheHookAndStayThereWhileTheySwimOnTheSpot) {
    // A new save's hook holds one creature, so without this the first catch would end the dive.
    CurrentGameState::maxFishCount = 10;
    StartDive();
    // A child of the hook's own turns the arc on by one place; only the catch counts as caught.
    hook->AddChild("Bait");
    std::vector<Fish*> caught;
    for (int i = 0; i < 4; ++i) {
        Fish& fish = MakeFish("GuppyName");
        Step(3);  // its clip is playing
        Touch(fish);
        caught.push_back(&fish);
    }
    // The hook is moved only after the catches, so the positions below show that the creatures
    // follow it and do not swim off during 20 frames.
    hook->transform().SetPosition({-1.0f, -12.0f, 0.0f});
    Step(20);

    ASSERT_EQ(contacts->FishCount(), 4);
    EXPECT_EQ(CurrentGameState::fishesCaugth.size(), 4u);
    const glm::vec3 p = hook->transform().position();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The bait takes the first place on the arc, so the first creature hangs at 20 degrees: x
        // -0.2 * cos 20 = -0.188 and y -0.6 - 0.2 * sin 20 = -0.668 from the hook. The fourth
        // hangs at 80 degrees.
        const float a = glm::radians(20.0f * static_cast<float>(i + 1));
        const glm::vec3 at = caught[i]->transform().position();
        EXPECT_NEAR(at.x - p.x, -0.2f * std::cos(a), 1e-4f);
        EXPECT_NEAR(at.y - p.y, -0.6f - 0.2f * std::sin(a), 1e-4f);
        EXPECT_NEAR(caught[i]->transform().eulerAngles().z, 90.0f, 1e-3f);
        EXPECT_TRUE(caught[i]->CompareTag("CaughtFish"));
        EXPECT_EQ(caught[i]->gameObject().GetComponent<SpriteRenderer>()->sortingOrder, -1);
    }
    EXPECT_TRUE(StateNameController::gameStarted) << "four of ten: the dive goes on";
}

TEST_F(CollitionControllerTest, TheCatchThatFillsTheHookEndsTheDiveAndAFullHookLetsEverythingPass) {
    // A new save's hook holds one creature.
    ASSERT_EQ(CurrentGameState::maxFishCount, 1);
    StartDive();
    Touch(MakeFish("GuppyName"));
    EXPECT_FALSE(StateNameController::gameStarted);

    // Still full while a dive runs: nothing is caught, collected or started, the trap stays.
    StateNameController::gameStarted = true;
    // Setting the flag by hand keeps the creature already caught, so the hook stays full at one of
    // one for the three contacts below.
    Fish& fish = MakeFish("ClownFishName");
    Treasure& treasure = MakeTreasure("CompassName");
    ::Trap& trap = MakeTrap(1, 4);
    Touch(fish);
    Touch(treasure);
    Touch(trap);
    Step();
    EXPECT_TRUE(fish.CompareTag("Fish"));
    EXPECT_FALSE(treasure.IsDestroyed());
    EXPECT_FALSE(trap.IsDestroyed());
    EXPECT_TRUE(CurrentGameState::treasuresCaugth.empty());
    EXPECT_TRUE(CurrentGameState::trapsCaugth.empty());
    EXPECT_EQ(contacts->FishCount(), 1);
}

TEST_F(CollitionControllerTest, APendingMissDisabledFishingAndTheEndButtonLetCreaturesOrTreasuresPass) {
    struct Case {
        const char* name;
        bool* flag;
        bool fishCaught;
        bool treasureCollected;
        bool flagAfterEachContact;
    };
    // A pending miss is spent by the first contact of either sort, disabled fishing blocks both
    // and stays on, and the end button blocks creatures but still lets treasures be collected.
    const Case cases[] = {
        {"missed catch", &StateNameController::missNextCatch, false, false, false},
        {"fishing disabled", &StateNameController::disableFishing, false, false, true},
        {"end button", &StateNameController::endGameButtonTriggered, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentGameState::ResetStateValues();
        CurrentGameState::maxFishCount = 10;
        StartDive();
        *c.flag = true;
        Fish& fish = MakeFish("GuppyName");
        Touch(fish);
        EXPECT_EQ(fish.CompareTag("CaughtFish"), c.fishCaught);
        EXPECT_EQ(*c.flag, c.flagAfterEachContact);
        *c.flag = true;
        Touch(MakeTreasure("CompassName"));
        EXPECT_EQ(CurrentGameState::treasuresCaugth.size(), c.treasureCollected ? 1u : 0u);
        EXPECT_EQ(*c.flag, c.flagAfterEachContact);
        *c.flag = false;
        Step();
    }
    // The pending miss is spent: the next creature is caught.
    StartDive();
    Touch(MakeFish("GuppyName"));
    EXPECT_EQ(contacts->FishCount(), 1);
}

TEST_F(CollitionControllerTest, NothingCountsWhileNoDiveRuns) {
    Fish& fish = MakeFish("GuppyName");
    Treasure& treasure = MakeTreasure("CompassName");
    ::Trap& trap = MakeTrap(1, 4);
    // The list type is spelled out because the three pointers have different types and only meet
    // in Component; a bare braced list could not be deduced.
    for (Component* c : std::initializer_list<Component*>{&fish, &treasure, &trap}) Touch(*c);
    input->KeyPress(KeyCode::Escape);
    Step(2);
    EXPECT_TRUE(fish.CompareTag("Fish"));
    EXPECT_FALSE(treasure.IsDestroyed());
    EXPECT_FALSE(trap.IsDestroyed());
    EXPECT_TRUE(CurrentGameState::fishesCaugth.empty() && CurrentGameState::trapsCaugth.empty());
    EXPECT_FALSE(PanelShown()) << "no dive, no ending";
}

TEST_F(CollitionControllerTest, TheEndPaysOnceHaulsTheHookUpInTwoSecondsAndListsTheCatchByName) {
    CurrentGameState::maxFishCount = 10;
    StartDive();
    hook->transform().SetPosition({0.5f, -20.0f, 0.0f});
    for (const char* name : {"ClownFishName", "BlueTangName", "ClownFishName"}) Touch(MakeFish(name));
    Touch(MakeTreasure("CompassName"));
    Step();

    input->KeyPress(KeyCode::Escape);
    Step();
    EXPECT_FALSE(StateNameController::gameStarted);
    // The pay is 2 * 10 + 20 + 50 = 90 and is booked at the start of the haul-up, before the panel
    // appears.
    EXPECT_FLOAT_EQ(StatisticsRepository::Instance().GetUserMoney(), 90.0f);
    EXPECT_FLOAT_EQ(StateNameController::userMoney, 90.0f);
    // The first step of the haul-up leaves the hook where it was.
    EXPECT_FLOAT_EQ(HookY(), -20.0f);

    // A second ending on the way up changes nothing.
    input->KeyPress(KeyCode::Delete);
    contacts->InvokeFinishGame();
    int frames = 0;
    while (!PanelShown() && frames < 70) {
        Step();
        ++frames;
        if (!PanelShown()) {
            // The hook covers 23 units, from -20 to 3, in two seconds at an even pace: after one
            // second it is at -8.5. The min holds the expected height at 3 once the time is up.
            EXPECT_NEAR(HookY(), -20.0f + 23.0f * std::min(1.0f, frames * kDt / 2.0f), 1e-3f) << frames;
        }
    }
    EXPECT_NEAR(frames, 61, 1) << "two seconds and a frame";
    EXPECT_FLOAT_EQ(HookY(), 3.0f);
    EXPECT_FLOAT_EQ(StatisticsRepository::Instance().GetUserMoney(), 90.0f) << "paid once";
    EXPECT_EQ(Panel("CoinText")->GetComponent<Text>()->text(), "Total: 90");
    EXPECT_FLOAT_EQ(StateNameController::x2ActualUserMoney, 90.0f);
    // Rows group by name and show the price of one piece, not of the row: the two clown fish read
    // x 2 and $10 though they bring 20.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"x 2 ..................$10", "x 1 ..................$20",
                                                 "x 1 ..................$50"}));
    GameObject* content = Scenes::Find("Content");
    EXPECT_NE(content->transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<Image>()->sprite, nullptr);
    EXPECT_FALSE(Panel("StatisticsPanel")->activeSelf());
    EXPECT_FALSE(Panel("BoatWaves")->activeSelf());
    EXPECT_EQ(Panel("BoatManager")->GetComponent<SpriteRenderer>()->sortingOrder, -1);

    // The counts and flags are saved.
    for (auto& row : FishRepository::Instance().GetFishes()) {
        if (row->Name == "ClownFishName") {
            EXPECT_EQ(row->FishCount, 2);
        }
        if (row->Name == "BlueTangName") {
            EXPECT_EQ(row->FishCount, 1);
        }
    }
    // This counts kinds and not creatures: three catches of two names give 2.
    EXPECT_EQ(FishRepository::Instance().GetFishCaught().size(), 2u);
    EXPECT_EQ(TreasureRepository::Instance().GetTreasuresCaught().size(), 1u);
    Step(90);
    EXPECT_EQ(Rows().size(), 3u) << "one set of rows";
}

TEST_F(CollitionControllerTest, AnEmptyCatchShowsATotalOfNothing) {
    StartDive();
    contacts->InvokeFinishGame();
    EXPECT_TRUE(StateNameController::endGameButtonTriggered);
    HaulUp();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Panel("CoinText")->GetComponent<Text>()->text(), "Total: 0");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(StateNameController::x2ActualUserMoney, 0.0f);
}

TEST_F(CollitionControllerTest, AFailedSaveIsLoggedAndTheDiveStillEndsWithItsPanel) {
    {
        // A second connection drops the table under the running game; the inner scope closes it
        // before the dive writes.
        SQLite::Database file(DatabaseFile(), SQLite::OPEN_READWRITE);
        file.exec("DROP TABLE Statistics");
    }
    CurrentGameState::maxFishCount = 10;
    StartDive();
    Touch(MakeFish("ClownFishName"));
    contacts->InvokeFinishGame();
    EXPECT_FALSE(StateNameController::gameStarted);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, "The catch of this dive could not be saved"));
    HaulUp();
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(HookY(), 3.0f);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(CollitionControllerTest, TheFinalTreasureReturnsToTheMenuUnlessThePlayerHasLeftThePanel) {
    for (bool leaveFirst : {false, true}) {
        SCOPED_TRACE(leaveFirst ? "left the panel first" : "stayed on the panel");
        CurrentGameState::ResetStateValues();
        // The pass that stays on the panel ends with EndGamePanel shown, so it is hidden before
        // the next one.
        Panel("EndGamePanel")->SetActive(false);
        StartDive();
        Touch(MakeTreasure("FinalTreasure"));
        EXPECT_FALSE(StateNameController::gameStarted) << "the final treasure ends the dive";
        HaulUp();
        ASSERT_TRUE(PanelShown());
        if (leaveFirst) {
            // Play again: a new dive from the panel.
            Panel("GameOverPanel")->SetActive(false);
            // The new dive is running before the delayed return to the menu is due, and that
            // return then has to leave it alone.
            StartDive();
        }
        // 1.7 s as whole frames, with two more as a margin because the cast cuts off the fraction.
        Step(static_cast<int>(1.7f / kDt) + 2);
        EXPECT_EQ(Panel("EndGamePanel")->activeSelf(), !leaveFirst);
        EXPECT_EQ(StateNameController::gameStarted, leaveFirst);
        if (!leaveFirst) {
            EXPECT_FALSE(PanelShown()) << "back in the menu";
            EXPECT_FALSE(StateNameController::playing);
            EXPECT_FLOAT_EQ(StateNameController::userMoney, StatisticsRepository::Instance().GetUserMoney());
        }
    }
}

TEST_F(CollitionControllerTest, TreasurePanelsStackBelowTheTemplatesPlaceFollowTheLanguageAndGoAfterFourSeconds) {
    CurrentGameState::maxFishCount = 10;
    StartDive();
    GameObject* panels = Panel("TreasurePanels");
    auto live = [&] {
        std::vector<UiRect*> rects;
        for (int i = 0; i < panels->transform().childCount(); ++i) {
            GameObject& p = panels->transform().GetChild(i)->gameObject();
            if (!p.IsDestroyed()) rects.push_back(p.GetComponent<UiRect>());
        }
        return rects;
    };
    // The first panel sits 80 above kTreasurePanelY, and a new one goes 150 lower for a panel
    // already showing: with one live it lands at top - 150.
    const float top = MainSceneUi::kTreasurePanelY + 80.0f;
    Touch(MakeTreasure("CompassName"));
    // About a second passes between the two treasures, so their four-second lives end apart: three
    // seconds later the first is gone and the second is left.
    Step(30);
    Touch(MakeTreasure("PineAppleName"));
    Step();
    auto shown = live();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[0]->anchoredPosition.y, top);
    EXPECT_FLOAT_EQ(shown[1]->anchoredPosition.y, top - 150.0f);
    const Text* money = shown[0]->gameObject().transform().Find("TreasureMoney")->gameObject().GetComponent<Text>();
    EXPECT_EQ(money->text(), "Old Compass\n50$");
    // The pointer taken before the switch shows the new text without a step in between, so the
    // panel's own Text is rewritten in place.
    app->GetSystem<LocalizationService>()->SetSelectedLocale(1);
    EXPECT_EQ(money->text(), "Brújula antigua\n50$");

    // The first goes after four seconds; the next one takes the second slot again.
    Step(static_cast<int>(3.0f / kDt) + 2);
    ASSERT_EQ(live().size(), 1u);
    EXPECT_EQ(contacts->activeTreasurePanels, 1);
    Touch(MakeTreasure("CompassName"));
    Step();
    shown = live();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[1]->anchoredPosition.y, top - 150.0f);
    Step(static_cast<int>(4.0f / kDt) + 2);
    EXPECT_TRUE(live().empty());
    EXPECT_EQ(contacts->activeTreasurePanels, 0);
}

TEST_F(CollitionControllerTest, TrapsPileUpToAnEndAtTheThirdRunningEffectOrTheSecondOfOneKind) {
    struct Case {
        const char* name;
        std::vector<int> effects;
    };
    // Effects 4, 5 and 6 are three different ones running together; 4 and 4 end the dive at two
    // already. The check at the top of the inner loop makes sure that it does not end any earlier.
    const Case cases[] = {{"three kinds", {4, 5, 6}}, {"one kind twice", {4, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentGameState::ResetStateValues();
        StartDive();
        for (std::size_t i = 0; i < c.effects.size(); ++i) {
            EXPECT_TRUE(StateNameController::gameStarted) << "still diving before trap " << i + 1;
            ::Trap& trap = MakeTrap(static_cast<int>(i) + 1, c.effects[i]);
            // Ref turns false once its trap is destroyed, so it can be asked after the step, when
            // the plain reference must not be used.
            Ref<::Trap> touched(&trap);
            Touch(trap);
            Step();
            EXPECT_FALSE(touched) << "a touched trap goes, the last one too";
        }
        EXPECT_FALSE(StateNameController::gameStarted);
        EXPECT_EQ(StateNameController::activeTrapQuantity, 0) << "the end stops every effect";
        HaulUp();
        ASSERT_TRUE(PanelShown());
        // A panel left open would make HaulUp return at once in the next case and let PanelShown
        // pass without a new ending.
        Named("GameOverPanel")->SetActive(false);
    }
}

TEST_F(CollitionControllerTest, AnEscapeTrapOnAnEmptyHookEndsTheDiveAndAnUnknownEffectOnlyWarns) {
    StartDive();
    Ref<::Trap> escape(&MakeTrap(3, 3));
    Touch(*escape);
    Step();
    EXPECT_FALSE(StateNameController::gameStarted);
    EXPECT_FALSE(escape);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Info, "No hay peces con la etiqueta 'Fish' que liberar."));

    // A row only the database could add: its trap and effect type count, nothing starts.
    {
        SQLite::Database file(DatabaseFile(), SQLite::OPEN_READWRITE);
        // The Id is 7 and the type 2. The warning names 7, so the Id selects what starts and the
        // type alone starts nothing.
        file.exec("INSERT INTO Effect (Id, Name, EffectTypeId, Description, Strength) VALUES (7, 'Odd', 2, '', 3)");
    }
    CurrentGameState::ResetStateValues();
    StartDive();
    Ref<::Trap> odd(&MakeTrap(40, 7));
    Touch(*odd);
    Step();
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "Efecto desconocido: 7"));
    EXPECT_FALSE(odd);
    EXPECT_EQ(CurrentGameState::trapsCaugth.size(), 1u);
    EXPECT_EQ(CurrentGameState::activeEffectsType.size(), 1u);
    EXPECT_FALSE(StateNameController::isVisionReduced) << "the effect type is not started";
    EXPECT_TRUE(StateNameController::gameStarted);
}

TEST_F(CollitionControllerTest, KeysStartEveryEffectAndAMissArmedInTheMenuSpoilsTheNextDivesFirstContact) {
    const std::pair<KeyCode, const char*> keys[] = {
        {KeyCode::Alpha1, "Falla siguiente pez"},  {KeyCode::Alpha2, "Reduce visión"},
        {KeyCode::Alpha3, "Se vuela el último pez"}, {KeyCode::Alpha4, "Reducción de velocidad"},
        {KeyCode::Alpha5, "No puedes pescar"},     {KeyCode::Alpha6, "Detenido!!"},
    };
    for (const auto& [key, line] : keys) {
        SCOPED_TRACE(line);
        input->KeyPress(key);
        Step();
        EXPECT_TRUE(log.Contains(LogCapture::Level::Info, line));
    }
    EXPECT_TRUE(StateNameController::missNextCatch && StateNameController::isVisionReduced &&
                StateNameController::disableFishing);
    // Six effects have been started, more than the three that end a dive, but with no dive running
    // the limit has nothing to end.
    EXPECT_FALSE(PanelShown()) << "the keys' pile-up ends no dive in the menu";

    // Key 5 left fishing disabled, which would also turn the first creature away; with that
    // cleared, only the pending miss can explain it.
    StateNameController::disableFishing = false;
    CurrentGameState::maxFishCount = 10;
    StartDive();
    // StartDive leaves missNextCatch armed: the first touch uses it up and the second one catches.
    Fish& first = MakeFish("GuppyName");
    Touch(first);
    EXPECT_TRUE(first.CompareTag("Fish")) << "missed";
    Fish& second = MakeFish("GuppyName");
    Touch(second);
    EXPECT_TRUE(second.CompareTag("CaughtFish"));
}
