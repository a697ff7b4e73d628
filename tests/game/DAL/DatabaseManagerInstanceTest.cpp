/*
 * Tests how a single DatabaseManager comes to exist, survives scene changes and runs its start
 * check. The tests drive the real engine: scenes are registered and loaded, then Frames advances
 * time so that creation, Start and destruction take effect. Creating a manager logs one line, its
 * connection string, so the log shows how many were set up. The static initialized flag and the
 * file on disk show whether a check has run.
 */
#include "engine/scene/Behaviour.h"
#include "DAL/DatabaseManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "support/DatabaseFixture.h"
#include "support/LogEntryPrinting.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace fs = std::filesystem;
using Level = LogCapture::Level;
using Entry = LogCapture::Entry;

namespace {
// Equals both the manager's dbName and the text of its single creation line, so the tests compare
// either with this one value.
std::string ConnectionString() { return "URI=file:" + TestDataFolder::Path() + "/dorv-fishing.db"; }

// Compares addresses, not names, so another object that is also called "DatabaseManager" does not
// count.
bool IsKept(const GameObject& object) {
    auto kept = Scenes::KeptRoots();
    return std::find(kept.begin(), kept.end(), &object) != kept.end();
}

// Reads the database on its first frame without waiting, as the main menu does.
class FirstFrameReader : public Behaviour {
public:
    // No COUNT(*) gives -1, so a Start that never ran differs from an empty table.
    int fishCount = -1;
    bool wasReady = false;
    void Start() override {
        // The flag is read before Instance() is called, so it records the state this component
        // found.
        wasReady = DatabaseManager::IsInitialized();
        fishCount = DatabaseManager::Instance()->ExecuteScalarQuery<std::int32_t>("SELECT COUNT(*) FROM Fish");
    }
};
}  // namespace

class DatabaseManagerInstanceTest : public DatabaseFixture {};

TEST_F(DatabaseManagerInstanceTest, InstanceMakesAKeptManagerThatChecksOnItsOwnFirstFrame) {
    // Creation alone sets the name and logs it; the flag and the file appear only with the frame
    // below.
    auto manager = DatabaseManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->gameObject().name(), "DatabaseManager");
    EXPECT_TRUE(IsKept(manager->gameObject()));
    EXPECT_EQ(manager->dbName(), ConnectionString());
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{Level::Info, ConnectionString()}}));
    EXPECT_FALSE(DatabaseManager::IsInitialized());
    EXPECT_FALSE(fs::exists(DatabaseFile()));

    EXPECT_EQ(DatabaseManager::Instance(), manager);
    Frames(1);
    EXPECT_TRUE(DatabaseManager::IsInitialized());
    EXPECT_TRUE(fs::exists(DatabaseFile()));
}

TEST_F(DatabaseManagerInstanceTest, ACopyInALaterSceneDestroysItselfSilently) {
    Scenes::Register(0, "First", [] {});
    Scenes::Register(1, "Second", [] { GameObject::Create("OwnManager").AddComponent<DatabaseManager>(); });
    Scenes::LoadNow(0);
    auto first = StartDatabase();
    log.Clear();

    Scenes::Load(1);
    // The first scene's kept manager outlives the load, so the copy finds one in place and removes
    // itself. The log was cleared beforehand, so a single line from the copy would fail the test.
    Frames(2);
    EXPECT_EQ(DatabaseManager::Instance(), first);
    EXPECT_FALSE(Scenes::Find("OwnManager"));
    EXPECT_TRUE(Scenes::Find("DatabaseManager"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DatabaseManagerInstanceTest, AManagerFoundBeforeItsCreationStepKeepsItself) {
    std::shared_ptr<DatabaseManager> found;
    std::string nameWhenFound = "unset";
    Scenes::Register(0, "Scene", [&] {
        // Creation steps wait until the scene is built, so this manager is found before its own.
        GameObject::Create("SceneManager").AddComponent<DatabaseManager>();
        found = DatabaseManager::Instance();
        nameWhenFound = found->dbName();
    });
    Scenes::LoadNow(0);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->gameObject().name(), "SceneManager");
    // While the scene is being built the creation step has not run, so the name is still empty.
    // After LoadNow the same object holds the connection string, logged once.
    EXPECT_EQ(nameWhenFound, "");
    EXPECT_EQ(found->dbName(), ConnectionString());
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{Level::Info, ConnectionString()}}));
    EXPECT_EQ(DatabaseManager::Instance(), found);
}

TEST_F(DatabaseManagerInstanceTest, TheStartEntryChecksBeforeTheFirstSceneReadsOnItsFirstFrame) {
    FirstFrameReader* reader = nullptr;
    Scenes::Register(0, "Menu", [&] {
        reader = &GameObject::Create("EventSystem").AddComponent<FirstFrameReader>();
        GameObject::Create("SceneCopy").AddComponent<DatabaseManager>();
    });
    auto manager = DatabaseManager::CreateAndCheckAtStartup();
    EXPECT_TRUE(DatabaseManager::IsInitialized());
    EXPECT_TRUE(IsKept(manager->gameObject()));
    Scenes::LoadNow(0);
    log.Clear();

    Frames(1);
    EXPECT_TRUE(reader->wasReady);
    EXPECT_EQ(reader->fishCount, 53);
    EXPECT_EQ(DatabaseManager::Instance(), manager);
    // The manager's own first frame does not check a second time.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DatabaseManagerInstanceTest, NoSaveFolderIsAClearErrorAtStartAndNoFileAtTheRoot) {
    const std::string notAFolder = TestDataFolder::Path() + "/plain-file";
    WriteBytes(notAFolder, "x");
    ::setenv("FISHING_DATA_DIR", notAFolder.c_str(), 1);
    // EXPECT_THROW also accepts types derived from runtime_error. The check after it shows that
    // the failed start leaves no kept object behind.
    EXPECT_THROW(DatabaseManager::CreateAndCheckAtStartup(), std::runtime_error);
    EXPECT_TRUE(Scenes::KeptRoots().empty());

    // A manager made anyway logs the fault and refuses every statement.
    auto manager = DatabaseManager::Instance();
    EXPECT_TRUE(log.ContainsFragment(Level::Error, "Exception in OnCreate of \"DatabaseManager\" DatabaseManager"));
    EXPECT_EQ(manager->dbName(), "");
    Frames(1);
    EXPECT_FALSE(DatabaseManager::IsInitialized());
    EXPECT_THROW(manager->ExecuteQuery("SELECT 1"), std::logic_error);
    // An empty folder joined to "/dorv-fishing.db" would give exactly this path at the root.
    EXPECT_FALSE(fs::exists("/dorv-fishing.db"));
}

TEST_F(DatabaseManagerInstanceTest, AManagerWhoseObjectWasDestroyedStaysUsableByItsHolders) {
    auto held = StartDatabase();
    // The shared_ptr keeps the manager alive after its scene object is gone, so queries through it
    // still work.
    Destroy(held->gameObject());
    Frames(1);
    ASSERT_FALSE(Scenes::Find("DatabaseManager"));
    held->ExecuteQuery("UPDATE Statistics SET UserMoney = 7");
    EXPECT_EQ(held->ExecuteScalarQuery<float>("SELECT UserMoney FROM Statistics"), 7.0f);
    // Others get a new manager, which does not check again.
    log.Clear();
    auto next = DatabaseManager::Instance();
    EXPECT_NE(next, held);
    Frames(1);
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{Level::Info, ConnectionString()}}));
    EXPECT_EQ(next->ExecuteScalarQuery<float>("SELECT UserMoney FROM Statistics"), 7.0f);
}
