/*
 * Runs writes to the save inside transactions and checks that an action is stored whole or not at
 * all. The first tests drive the scope directly: commit, rollback, nesting, a failing statement
 * and a transaction that SQLite has already ended. The second half takes a table of player actions
 * and repeats each one with an error thrown after each of its statements in turn. A hook on the
 * database manager counts the statements and throws. Text snapshots of the file, and of the state
 * in memory and on screen, are then compared with those taken before the action.
 */
#include "Core/Configuration/RestartController.h"
#include "Core/Tutorial/TutorialManager.h"
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/HookRepository.h"
#include "DAL/Repositories/ShipRepository.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "DAL/SaveTransaction.h"
#include "MonetizationScripts/AdsManager.h"
#include "Scenes/ShopScene.h"
#include "engine/ui/Button.h"
#include "purchasing/PurchaseService.h"
#include "support/ShopSceneFixture.h"

#include <SQLiteCpp/Database.h>
#include <cctype>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using Assets::Scripts::Core::CurrentGameState;
using namespace Assets::Scripts::DAL::Repositories;

namespace {
// Every row of every table, as text: equal dumps are equal saves.
std::string Dump(const std::string& file) {
    // A second connection of its own, so the dump shows committed data and not the pending writes
    // of an open scope.
    SQLite::Database db(file, SQLite::OPEN_READONLY);
    std::vector<std::string> tables;
    SQLite::Statement names(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (names.executeStep()) tables.push_back(names.getColumn(0).getString());
    std::ostringstream out;
    for (const auto& table : tables) {
        out << table << ":\n";
        // Ordering by rowid keeps the dump independent of the order in which SQLite happens to
        // return rows.
        SQLite::Statement rows(db, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
        while (rows.executeStep()) {
            // The bar after each value keeps neighbours apart: columns 1 and 23 give "1|23|",
            // while 12 and 3 give "12|3|".
            for (int i = 0; i < rows.getColumnCount(); ++i) out << rows.getColumn(i).getString() << '|';
            out << '\n';
        }
    }
    return out.str();
}

// Reads through a separate read-only connection, unlike Money(), which asks the repository.
// Comparing the two tells a pending write from a committed one.
float MoneyInFile(const std::string& file) {
    SQLite::Database db(file, SQLite::OPEN_READONLY);
    return static_cast<float>(db.execAndGet("SELECT UserMoney FROM Statistics WHERE Id = 1").getDouble());
}

// ---- the scope itself ---------------------------------------------------------------------

class SaveTransactionTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        StartDatabase();
    }
    // The amount is added to what is stored, not put in its place: calls with 10 and then 5 leave
    // 15.
    static void AddMoney(float money) { StatisticsRepository::Instance().UpdateUserMoney(money); }
    static float Money() { return StatisticsRepository::Instance().GetUserMoney(); }
};

// The file stays at 0 while 10 and 5 are pending, and holds 15 after the commit. The 100 of the
// second scope is dropped when the scope ends without Commit, so the last single statement brings
// the file to 15 + 1 = 16.
TEST_F(SaveTransactionTest, WritesShowInsideTheScopeAndReachTheFileOnlyWithTheCommit) {
    {
        SaveTransaction transaction;
        AddMoney(10.0f);
        AddMoney(5.0f);
        EXPECT_FLOAT_EQ(Money(), 15.0f) << "reads inside see the scope's own writes";
        EXPECT_FLOAT_EQ(MoneyInFile(DatabaseFile()), 0.0f) << "nothing is committed yet";
        transaction.Commit();
    }
    EXPECT_FLOAT_EQ(MoneyInFile(DatabaseFile()), 15.0f);
    {
        SaveTransaction transaction;
        AddMoney(100.0f);
    }
    EXPECT_FLOAT_EQ(MoneyInFile(DatabaseFile()), 15.0f) << "left without Commit: rolled back";
    AddMoney(1.0f);
    EXPECT_FLOAT_EQ(MoneyInFile(DatabaseFile()), 16.0f) << "outside a scope every statement commits alone";
}

// Each case adds 1 in the outer scope and 2 in the inner one. The 3 arrives together if both
// commit; otherwise nothing does, even when the outer code caught the inner error and goes on to
// commit.
TEST_F(SaveTransactionTest, NestedScopesJoinTheOutermostAndAFailedInnerOneDoomsTheWhole) {
    struct Case {
        const char* name;
        bool innerCommits;
        bool outerCommits;
        float expected;
    };
    for (const Case& c : {Case{"both commit", true, true, 3.0f}, Case{"the outer one rolls back", true, false, 0.0f},
                          Case{"the inner one fails", false, true, 0.0f}}) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each is measured from what the last one left. The first
        // leaves 3, and the other two start from 3 and must end there.
        const float start = MoneyInFile(DatabaseFile());
        bool outerThrew = false;
        {
            SaveTransaction outer;
            AddMoney(1.0f);
            try {
                SaveTransaction inner;
                AddMoney(2.0f);
                if (!c.innerCommits) throw std::runtime_error("inner part failed");
                inner.Commit();
                EXPECT_FLOAT_EQ(MoneyInFile(DatabaseFile()), start) << "an inner commit commits nothing";
            } catch (const std::runtime_error&) {
                // A caller that swallows the error must still not save half an action.
            }
            // In the second case Commit is skipped and the end of the block rolls everything back,
            // including the part that the inner scope had committed.
            if (c.outerCommits) {
                try {
                    outer.Commit();
                } catch (const std::runtime_error&) {
                    outerThrew = true;
                }
            }
        }
        // Commit on the outer scope throws in the third case alone, where the inner scope ended
        // without its own Commit. Swallowing the inner error therefore cannot turn into a silent
        // partial save.
        EXPECT_EQ(outerThrew, !c.innerCommits && c.outerCommits);
        EXPECT_FLOAT_EQ(MoneyInFile(DatabaseFile()), start + c.expected);
    }
}

// The valid 50 comes first so that there is something to undo when the second statement fails. The
// scope that follows must then end at exactly 7: a result of 57 would mean the 50 had survived,
// and an error would mean that the old transaction was still open.
TEST_F(SaveTransactionTest, AFailingStatementRollsBackTheEarlierOnesAndTheNextActionWorks) {
    const std::string before = Dump(DatabaseFile());
    {
        SaveTransaction transaction;
        AddMoney(50.0f);
        EXPECT_ANY_THROW(DatabaseManager::Instance()->ExecuteQuery("UPDATE NoSuchTable SET X = 1"));
    }
    EXPECT_EQ(Dump(DatabaseFile()), before);
    SaveTransaction next;
    AddMoney(7.0f);
    next.Commit();
    EXPECT_FLOAT_EQ(MoneyInFile(DatabaseFile()), 7.0f);
}

// Once the transaction is gone, SQLite is back in autocommit mode, where the 3 would be stored
// although the 5 before it was lost. The scope has to refuse both the later write and the commit,
// which leaves the file at 0.
TEST_F(SaveTransactionTest, AfterSQLiteEndedTheTransactionByItselfTheActionSavesNothingMore) {
    {
        SaveTransaction transaction;
        AddMoney(5.0f);
        // As SQLite does on some errors (a full disk, say): the transaction is gone.
        DatabaseManager::Instance()->ExecuteQuery("ROLLBACK");
        EXPECT_ANY_THROW(AddMoney(3.0f)) << "it would commit on its own";
        EXPECT_ANY_THROW(transaction.Commit());
    }
    EXPECT_FLOAT_EQ(MoneyInFile(DatabaseFile()), 0.0f);
}

// ---- the player's actions -----------------------------------------------------------------

class ActionTest;

// One row of the action table. The test runs prepare before it takes its snapshots and sets the
// hook, so writes made there are neither counted nor expected to be undone. expectDone is called
// just for the run without an injected error.
struct ActionCase {
    const char* name;
    // Statements the action's transaction holds, reads included.
    int statements;
    std::function<void(ActionTest&)> prepare;
    std::function<void(ActionTest&)> act;
    std::function<void(ActionTest&)> expectDone;
};

// One action, and the place after which one of its statements fails (0: none fails).
struct ActionRun {
    // Points into the static vector inside Actions(), which outlives the test parameters. A
    // pointer to a local copy would dangle by the time the test runs.
    const ActionCase* action;
    int failAfter;
};

void PrintTo(const ActionRun& run, std::ostream* out) {
    *out << run.action->name << " failing after statement " << run.failAfter;
}

// The fixture's members are made public here because the lambdas in Actions() are not members of
// this class and reach everything through a reference to it.
class ActionTest : public ShopSceneFixture<>, public ::testing::WithParamInterface<ActionRun> {
public:
    using ShopSceneFixture::app;
    using ShopSceneFixture::HookCard;
    using ShopSceneFixture::Named;
    using ShopSceneFixture::OpenShop;
    using ShopSceneFixture::ShipCard;
    using ShopSceneFixture::shop;
    using ShopSceneFixture::Step;
    using ShopSceneFixture::TextOf;

    using ShopSceneFixture::Owned;
    using ShopSceneFixture::SetMoney;
    static float Stored() { return StoredMoney(); }
    // Tells whether the object itself is switched on, whatever the state of its parents. A missing
    // object counts as not shown.
    static bool Shown(const std::string& name) {
        GameObject* object = Named(name);
        return object && object->activeSelf();
    }
    static std::string Label(const std::string& name) {
        GameObject* object = Named(name);
        Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // What memory and the screen hold of the progress.
    std::string Memory() const {
        // Puts all the watched values into one string, so a single comparison covers them and a
        // mismatch prints both states. Progress that an action changes in memory but that is not
        // listed here would go unnoticed after a failure. The shop and tutorial parts are added
        // when those objects exist.
        std::ostringstream out;
        out << "money " << StateNameController::userMoney << " line " << StateNameController::lineLength << " capacity "
            << StateNameController::hookCapacity << " boat " << StateNameController::boatType << " hook "
            << StateNameController::hookType << " fifth " << StateNameController::isFifthBoatActive << " pending "
            << StateNameController::x2ActualUserMoney << " max fish " << CurrentGameState::maxFishCount << " shown "
            << Label("userMoney") << " success " << Shown("SuccessDonationPanel");
        if (shop) out << " shop " << TextOf(shop->moneyText);
        if (TutorialManager* tutorial = TutorialManager::Instance.Get())
            out << " step " << tutorial->CurrentStep << " completed " << tutorial->IsTutorialCompleted;
        return out.str();
    }
    void Dive() {
        StartDive();
        Treasure& door = MakeTreasure("TitanicDoorName");
        Treasure& trident = MakeTreasure("PoseidonsTridentName");
        Fish& fish = MakeFish("AngelFishName");
        // The order matters: the fish comes last because catching it fills the hook and ends the
        // dive. Placed earlier, it would end the dive before both treasures were touched.
        caught = {&door, &trident, &fish};
    }
    void Catch() {
        for (Component* object : caught) Touch(*object);
    }
    std::vector<Component*> caught;
};

const std::vector<ActionCase>& Actions() {
    // Static, so that the addresses handed to ActionRun stay valid. The number in each row is
    // exact: the run without a failure compares it with the statements it counted, so a change to
    // an action's queries needs a change here.
    static const std::vector<ActionCase> actions = {
        {"end of a dive", 7, [](ActionTest& t) { t.Dive(); },
         // The fish fills the hook of one, and the full hook ends the dive.
         [](ActionTest& t) { t.Catch(); },
         [](ActionTest& t) {
             EXPECT_FLOAT_EQ(t.Stored(), 1115.0f);
             EXPECT_FLOAT_EQ(StateNameController::userMoney, 1115.0f);
         }},
        {"a boat", 3,
         [](ActionTest& t) {
             t.SetMoney(5000.0f);
             t.OpenShop();
         },
         [](ActionTest& t) { t.shop->buyShip(t.ShipCard(2)); },
         [](ActionTest& t) {
             EXPECT_TRUE(t.Owned("Ships", 2));
             // The boat costs 4000 of the 5000. Memory and the stored equipment must name the new
             // boat as well, since buying also puts it to use.
             EXPECT_FLOAT_EQ(t.Stored(), 1000.0f);
             EXPECT_EQ(StateNameController::boatType, 2);
             EXPECT_EQ(CurrentEquipmentRepository::Instance().GetShipId(), 2);
         }},
        {"a hook", 3,
         [](ActionTest& t) {
             t.SetMoney(1000.0f);
             t.OpenShop();
         },
         [](ActionTest& t) { t.shop->buyHook(t.HookCard(2)); },
         [](ActionTest& t) {
             EXPECT_TRUE(t.Owned("Hooks", 2));
             EXPECT_FLOAT_EQ(t.Stored(), 350.0f);
             EXPECT_EQ(StateNameController::hookType, 2);
         }},
        {"a longer line", 2,
         [](ActionTest& t) {
             t.SetMoney(1000.0f);
             t.OpenShop();
         },
         [](ActionTest& t) { t.shop->buyLineLength(ShopScene::kLineStep); },
         [](ActionTest& t) {
             EXPECT_FLOAT_EQ(t.Stored(), 925.0f);
             EXPECT_FLOAT_EQ(CurrentEquipmentRepository::Instance().GetLineLength(), -170.0f);
             EXPECT_EQ(t.TextOf(t.shop->moneyText), "925 $");
         }},
        {"a larger hook capacity", 2,
         [](ActionTest& t) {
             t.SetMoney(1000.0f);
             t.OpenShop();
         },
         [](ActionTest& t) { t.shop->buyHookCapacity(ShopScene::kHookCapacityStep); },
         [](ActionTest& t) {
             EXPECT_FLOAT_EQ(t.Stored(), 990.0f);
             EXPECT_EQ(CurrentEquipmentRepository::Instance().GetHookCapacity(), 3);
             EXPECT_EQ(StateNameController::hookCapacity, 3);
         }},
        {"the reset of progress", 6,
         [](ActionTest& t) {
             // The money, the ship and the fish count give the reset something to clear in
             // different tables. Without them its result could equal the state before it.
             t.SetMoney(5000.0f);
             ShipRepository::Instance().BuyShip(3);
             FishRepository::Instance().UpdateFishCount(1, 4);
         },
         [](ActionTest&) { Scenes::FindObjectOfType<RestartController>()->RestartData(); },
         [](ActionTest& t) {
             EXPECT_FLOAT_EQ(t.Stored(), 0.0f);
             EXPECT_FALSE(t.Owned("Ships", 3));
             EXPECT_FLOAT_EQ(StateNameController::userMoney, 0.0f);
         }},
        {"the tutorial's skip", 4,
         [](ActionTest& t) {
             t.SetMoney(300.0f);
             // The step is written to the save first and then loaded, so the manager and the file
             // agree on 3 before the skip takes both to 7.
             StatisticsRepository::Instance().UpdateCurrentTutorialStep(3);
             TutorialManager::Instance->LoadTutorialState();
         },
         [](ActionTest&) { TutorialManager::Instance->SkipTutorial(); },
         [](ActionTest& t) {
             EXPECT_FLOAT_EQ(t.Stored(), 0.0f);
             EXPECT_EQ(StatisticsRepository::Instance().GetCurrentTutorialStep(), 7);
             EXPECT_EQ(TutorialManager::Instance->CurrentStep, 7);
         }},
        {"the menu's video gift", 2,
         [](ActionTest& t) {
             // Here the reward is the gift: 10 + 100 = 110.
             t.SetMoney(10.0f);
             AdsManager::Instance->giftMoney = 100;
         },
         [](ActionTest&) { AdsManager::Instance->RewardedVideoOnAdRewardedEvent(); },
         [](ActionTest& t) {
             EXPECT_FLOAT_EQ(t.Stored(), 110.0f);
             EXPECT_FLOAT_EQ(StateNameController::userMoney, 110.0f);
             EXPECT_TRUE(t.Shown("SuccessDonationPanel"));
         }},
        {"a dive's money paid again", 2,
         [](ActionTest& t) {
             t.SetMoney(45.0f);
             // The callback is the same as for the gift, but a pending amount makes it pay that
             // amount once more: 45 + 45 = 90. The pending value must then be 0, or a further
             // reward could pay the same dive again.
             StateNameController::x2ActualUserMoney = 45.0f;
         },
         [](ActionTest&) { AdsManager::Instance->RewardedVideoOnAdRewardedEvent(); },
         [](ActionTest& t) {
             EXPECT_FLOAT_EQ(t.Stored(), 90.0f);
             EXPECT_FLOAT_EQ(StateNameController::userMoney, 90.0f);
             EXPECT_FLOAT_EQ(StateNameController::x2ActualUserMoney, 0.0f);
         }},
        {"a donation", 1,
         [](ActionTest& t) {
             t.app->GetSystem<PurchaseService>()->options.answer = true;
             t.Step(2);
             t.SetMoney(40.0f);
             t.Named("DonationsPanel")->SetActive(true);
         },
         [](ActionTest& t) {
             t.Named("DonationsPanel")
                 ->transform()
                 .Find("Panel/donation.small")
                 ->gameObject()
                 .GetComponent<Button>()
                 ->onClick.Invoke();
             t.Step(2);
         },
         [](ActionTest& t) {
             // The purchase adds 500 to the 40 set beforehand.
             EXPECT_FLOAT_EQ(t.Stored(), 540.0f);
             EXPECT_FLOAT_EQ(StateNameController::userMoney, 540.0f);
             EXPECT_TRUE(t.Shown("SuccessDonationPanel"));
         }},
    };
    return actions;
}

std::vector<ActionRun> EveryRun() {
    std::vector<ActionRun> runs;
    // An action with n statements gives n + 1 runs, because 0 stands for the run without a
    // failure. A boat with 3 gives the runs 0, 1, 2 and 3. The ten actions hold 32 statements
    // together, so there are 42 runs.
    for (const ActionCase& action : Actions())
        for (int failAfter = 0; failAfter <= action.statements; ++failAfter) runs.push_back({&action, failAfter});
    return runs;
}

// Takes its snapshots after prepare, runs the action with the counting hook in place, and then
// follows one of two paths. Run 0 has to change the save and meet the action's own expectations.
// Every other run has to leave both snapshots as they were.
TEST_P(ActionTest, LeavesTheSaveAndMemoryAsBeforeOnAFailureAndAsAfterOnSuccess) {
    const ActionRun run = GetParam();
    run.action->prepare(*this);
    const std::string before = Dump(DatabaseFile());
    const std::string memory = Memory();
    // Hidden before the action, so a panel that is visible afterwards was opened by the action
    // itself.
    if (GameObject* success = Named("SuccessDonationPanel")) success->SetActive(false);

    int statements = 0;
    bool injected = false;
    // The reads that refresh memory after the commit find the save already whole.
    DatabaseManager::afterStatementForTests = [&](const std::string&) {
        // Statements outside a scope are neither counted nor failed, so the numbers in the table
        // cover the transaction alone.
        if (!SaveTransaction::IsActive()) return;
        // The count goes up after the statement has run, so failAfter 2 throws with two statements
        // already executed. It starts at 1, so 0 never matches and nothing is thrown.
        if (++statements == run.failAfter) {
            injected = true;
            throw std::runtime_error("injected failure");
        }
    };
    bool threw = false;
    try {
        run.action->act(*this);
    } catch (const std::runtime_error&) {
        threw = true;
    }
    // The lambda holds references to locals of this test, so it must not stay installed after they
    // are gone. Clearing it here also keeps the queries of the checks below out of the count.
    DatabaseManager::afterStatementForTests = nullptr;

    if (run.failAfter == 0) {
        EXPECT_FALSE(threw);
        EXPECT_EQ(statements, run.action->statements) << "every place between two statements is tried";
        EXPECT_NE(Dump(DatabaseFile()), before);
        run.action->expectDone(*this);
        return;
    }
    // Without this, an action that ran fewer statements than its row says would pass as a failure
    // that was never injected.
    ASSERT_TRUE(injected);
    EXPECT_EQ(Dump(DatabaseFile()), before) << "nothing of a failed action stays in the save";
    EXPECT_EQ(Memory(), memory) << "nor in memory or on screen";
    // Some callers let the exception through and others catch and log it. Either is accepted, but
    // an error that leaves no trace is not.
    EXPECT_TRUE(threw || log.ContainsFragment(LogCapture::Level::Error, "injected failure"))
        << "the error goes on to the caller's own handling";
}

INSTANTIATE_TEST_SUITE_P(EveryAction, ActionTest, ::testing::ValuesIn(EveryRun()),
                         [](const ::testing::TestParamInfo<ActionRun>& info) {
                             std::string name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them to be unique. "a boat" failing after 2 becomes
                             // "aboat_2".
                             for (char c : std::string(info.param.action->name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name + "_" + std::to_string(info.param.failAfter);
                         });
}  // namespace
