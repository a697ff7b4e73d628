/*
 * Checks how the localization service finds its locales, picks the first one, switches between
 * them, initialises over frames and copes with damaged tables. The fixture writes an English and a
 * Spanish table into a temporary folder, and a test then adds the service through AddService,
 * optionally with a list of preferred languages. Locale indices follow from those folders: 0 is
 * English and 1 is Spanish. Errors are read from the fixture's log, so a test that counts them
 * depends on what was logged before.
 */
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "localization/LocalizationService.h"
#include "localization/LocalizedString.h"
#include "localization/PreferredLocales.h"
#include "engine/base/Time.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <vector>

namespace {
class LocalizationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder.Write("Localization/en/Menu.json", R"({"Play": "Play", "Shop": "Shop"})");
        folder.Write("Localization/es/Menu.json", R"({"Play": "Jugar", "Shop": "Tienda"})");
    }
    LocalizationService& AddService(std::vector<std::string> preferred = {}) {
        LocalizationService::Options options;
        options.resourcesFolder = folder.path();
        // The list is captured by value because the service holds this function after AddService,
        // and its parameter, are gone.
        options.preferredLanguages = [preferred] { return preferred; };
        return app->AddSystem<LocalizationService>(options);
    }
    TempFolder folder;
};

// Notes the frame number before and after waiting for the service, so a test can tell in which
// frame the wait ended.
class Waiter : public Behaviour {
public:
    std::vector<std::int64_t> frames;
    Routine AwaitInitialization() {
        frames.push_back(Time::frameCount);
        co_await LocalizationService::Instance().Initialization();
        frames.push_back(Time::frameCount);
    }
};
}  // namespace

TEST_F(LocalizationTest, ResolvesInTheSelectedLocaleAndMarksMissingEntries) {
    auto& service = AddService();
    ASSERT_EQ(service.AvailableLocales(), (std::vector<Locale>{{"en", "English"}, {"es", "Español"}}));
    EXPECT_EQ(LocalizedString("Menu", "Play").GetLocalizedString(), "Play");

    std::vector<std::string> changes;
    service.SelectedLocaleChanged.AddListener([&](const Locale& l) { changes.push_back(l.code); });
    service.SetSelectedLocale(1);
    // Selecting by value finds the same locale as index 1 did, so the listener's list stays at one
    // "es".
    service.SetSelectedLocale(Locale{"es", "Español"});  // already selected: no second event
    EXPECT_EQ(changes, (std::vector<std::string>{"es"}));
    EXPECT_EQ(service.SelectedLocale().name, "Español");
    EXPECT_EQ(LocalizedString("Menu", "Shop").GetLocalizedString(), "Tienda");

    // Covers both ways to miss: an unknown key in a table that exists, and a table without a file.
    // The returned marker has to name both parts.
    for (auto [table, key] : std::vector<std::pair<std::string, std::string>>{{"Menu", "Nope"}, {"NoSuchTable", "Play"}}) {
        std::string text = LocalizedString(table, key).GetLocalizedString();
        EXPECT_NE(text.find("No translation found for"), std::string::npos) << text;
        EXPECT_NE(text.find(table), std::string::npos) << text;
        EXPECT_NE(text.find(key), std::string::npos) << text;
    }
}

TEST_F(LocalizationTest, BadSelectionsAreLoggedAndChangeNothing) {
    auto& service = AddService();
    int changes = 0;
    service.SelectedLocaleChanged.AddListener([&](const Locale&) { ++changes; });
    // With two locales the valid indices are 0 and 1, so 2 is just past the end and -1 just before
    // the start. "fr" has no folder. Each of the three calls logs one error.
    service.SetSelectedLocale(2);
    service.SetSelectedLocale(-1);
    service.SetSelectedLocale(Locale{"fr", "Français"});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(service.SelectedLocaleIndex(), 0);
    EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 3u);
}

TEST_F(LocalizationTest, InitialisationCompletesOnALaterFrameAndCanBeAwaited) {
    auto& service = AddService();
    auto& waiter = GameObject::Create("waiter").AddComponent<Waiter>();
    // The routine notes frame 0 and then suspends. Initialization is still pending after the first
    // frame and done after the second, in which the routine resumes and notes frame 1.
    waiter.StartRoutine(waiter.AwaitInitialization());
    EXPECT_FALSE(service.Initialization().IsDone());
    Frames(1);
    EXPECT_FALSE(service.Initialization().IsDone()) << "never in the frame it started";
    Frames(1);
    EXPECT_TRUE(service.Initialization().IsDone());
    EXPECT_EQ(waiter.frames, (std::vector<std::int64_t>{0, 1}));
}

TEST_F(LocalizationTest, StartLocaleFollowsTheSystemWhereItIsOurs) {
    struct Case {
        std::vector<std::string> preferred;
        int expected;
    };
    const std::vector<Locale> ours{{"en", "English"}, {"es", "Español"}};
    // Choose gives an index into ours, or -1 for no match. Only the language part counts, whatever
    // its case: "es-MX", "ES" and "es.UTF-8@euro" all give 1. An entry without a match is passed
    // over, so {"fr_FR", "es"} also gives 1.
    for (const auto& c : std::vector<Case>{{{}, -1},
                                           {{"es_ES"}, 1},
                                           {{"es-MX"}, 1},
                                           {{"ES"}, 1},
                                           {{"en_US"}, 0},
                                           {{"fr_FR", "es"}, 1},
                                           {{"de", "ja"}, -1},
                                           {{"es.UTF-8@euro"}, 1}}) {
        std::string list;
        for (auto& p : c.preferred) list += p + " ";
        EXPECT_EQ(PreferredLocales::Choose(c.preferred, ours), c.expected) << list;
    }
    // The same rule seen through the service: "de_DE" matches nothing, so "es_AR" decides.
    EXPECT_EQ(AddService({"de_DE", "es_AR"}).SelectedLocale().code, "es");
}

TEST_F(LocalizationTest, StartLocaleIsEnglishWhenTheSystemAsksForNoneOfOurs) {
    // Choose has no match to offer here, and the service turns that into English.
    EXPECT_EQ(AddService({"fr_FR"}).SelectedLocale().code, "en");
}

TEST_F(LocalizationTest, BrokenTablesAreReportedByFileAndLineAndReadAsEmpty) {
    struct Case {
        const char* content;  // nullptr: no file
        const char* logged;   // a fragment of the error
        const char* kept;     // a key that still resolves, if any
    };
    auto& service = AddService();
    int n = 0;
    // In the first text the colon is absent after "Shop", on the third line. In the last one only
    // "Count" is dropped, so "Play" still resolves. "Shop" resolves in none of the four, which
    // lets one lookup serve them all.
    for (const auto& c : std::vector<Case>{
             {"{\n  \"Play\": \"Play\",\n  \"Shop\" \"Shop\"\n}", "at line 3", nullptr},
             {nullptr, "missing", nullptr},
             {"[\"Play\"]", "must be a JSON object", nullptr},
             {"{\"Play\": \"Play\", \"Count\": 3}", "\"Count\" is not a text", "Play"}}) {
        // A new table name per case, because a table's error is logged once and a reused name
        // could hide the next one. The file is written after the service was added, so the table
        // is read at the lookup.
        std::string table = "Broken" + std::to_string(n++);
        if (c.content) folder.Write("Localization/en/" + table + ".json", c.content);
        log.Clear();
        std::string text = service.GetLocalizedString(table, "Shop");
        EXPECT_NE(text.find("No translation found for"), std::string::npos) << table;
        auto errors = log.Texts(LogCapture::Level::Error);
        // Exactly one error also shows that the failed lookup itself logs none; it only returns
        // the marker.
        ASSERT_EQ(errors.size(), 1u) << table;
        EXPECT_NE(errors[0].find(service.TableFile("en", table).string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        if (c.kept) {
            EXPECT_EQ(service.GetLocalizedString(table, c.kept), c.kept);
        }
        service.GetLocalizedString(table, "Shop");
        EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 1u) << "reported once, not at every lookup";
    }
}

TEST_F(LocalizationTest, InitialisationReportsABrokenTableOfTheSelectedLocale) {
    // Written before the service exists and cut off after the colon. No lookup follows before the
    // log is checked, so the error has to come from the two frames of initialisation.
    folder.Write("Localization/en/Shop.json", "{\"a\": ");
    auto& service = AddService();
    Frames(2);
    ASSERT_TRUE(service.Initialization().IsDone());
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Error, service.TableFile("en", "Shop").string()));
    EXPECT_EQ(service.GetLocalizedString("Menu", "Play"), "Play") << "the other tables still work";
}
