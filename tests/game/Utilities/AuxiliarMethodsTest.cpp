/*
 * Checks two helpers: the sigmoidal probability at fixed depths, and the one that binds a label to
 * a string table entry or falls back to showing the key. The label tests run on small English and
 * Spanish tables in a temporary folder, with locale 0 being English and 1 Spanish. They switch the
 * locale after filling the label to see whether its text follows.
 */
#include "Utilities/AuxiliarMethods.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationService.h"
#include "localization/LocalizedLabel.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AuxiliarMethods, SigmoidalProbabilityAtTheDepthsTheSpawnerUses) {
    struct Case {
        float y, maxProbability, boostPoint, k, expected, tolerance;
    };
    // The expected values fit maxProbability / 100 / (1 + e^(k * (y - boostPoint))). At the boost
    // point half the maximum is left: 8 gives 0.08 / 2 = 0.04. At y = 0 with k = 0.004 it is 0.08
    // / (1 + e^0.8), about 0.0248. Far below, the full 0.4 is reached, and at y = 100000 the
    // exponential overflows to infinity, which makes the result exactly 0.
    const Case cases[] = {
        {-200, 8, -200, 0.004f, 0.04f, 1e-7f},      {-200, 40, -200, 0.01f, 0.2f, 1e-7f},
        {0, 8, -200, 0.004f, 0.0248f, 1e-4f},       {0, 40, -200, 0.01f, 0.0477f, 1e-4f},
        {-3000, 40, -200, 0.01f, 0.4f, 1e-6f},      {100000, 40, -200, 0.01f, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AuxiliarMethods::CalculateSigmoidalProbability(c.y, c.maxProbability, c.boostPoint, c.k),
                    c.expected, c.tolerance)
            << "y=" << c.y << " max=" << c.maxProbability;
}

namespace {
// A book row's title: a label with its binding, over English and Spanish tables of creatures.
class LocalizedFallbackTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder.Write("Localization/en/Fishes.json", R"({"AngelFish": "Angelfish"})");
        folder.Write("Localization/es/Fishes.json", R"({"AngelFish": "Pez ángel"})");
        LocalizationService::Options options;
        options.resourcesFolder = folder.path();
        // Fixed here so that the language of the machine running the tests has no influence.
        options.preferredLanguages = [] { return std::vector<std::string>{"en"}; };
        service = &app->AddSystem<LocalizationService>(options);
        GameObject& title = GameObject::Create("Title");
        label = &title.AddComponent<Text>();
        // The helper is handed only the Text, so the binding sits on the same object, where it can
        // be reached from the label.
        binding = &title.AddComponent<LocalizedLabel>();
    }
    TempFolder folder;
    LocalizationService* service = nullptr;
    Text* label = nullptr;
    LocalizedLabel* binding = nullptr;
};
}  // namespace

TEST_F(LocalizedFallbackTest, AKnownKeyIsBoundAndAMissingOneShowsTheKeyThroughLanguageChanges) {
    struct Case {
        const char* before;  // what the row showed earlier (nullptr: a fresh row)
        const char* key;
        const char* english;
        const char* spanish;
        const char* boundEntry;
    };
    for (const Case& c : std::vector<Case>{{nullptr, "AngelFish", "Angelfish", "Pez ángel", "AngelFish"},
                                           {nullptr, "GhostFish", "GhostFish", "GhostFish", ""},
                                           // A row that showed a translation and is filled again
                                           // with a missing key: the old binding must not return.
                                           {"AngelFish", "GhostFish", "GhostFish", "GhostFish", ""},
                                           {"GhostFish", "AngelFish", "Angelfish", "Pez ángel", "AngelFish"}}) {
        // The case before ended in Spanish and the label is shared, so each one has to go back to
        // English first.
        service->SetSelectedLocale(0);
        if (c.before) AuxiliarMethods::ApplyLocalizedTextOrFallback(*label, "Fishes", c.before);
        AuxiliarMethods::ApplyLocalizedTextOrFallback(*label, "Fishes", c.key);
        EXPECT_EQ(label->text(), c.english) << c.key;
        EXPECT_EQ(binding->entry(), c.boundEntry) << c.key;
        // An empty entry must come with an empty table: a label that shows a bare key keeps no
        // half of a binding.
        EXPECT_EQ(binding->table(), *c.boundEntry ? "Fishes" : "") << c.key;
        // A bound label has to follow this switch by itself, while one that shows a key must keep
        // it. A binding left over from AngelFish would bring back "Pez ángel" here.
        service->SetSelectedLocale(1);
        EXPECT_EQ(label->text(), c.spanish) << c.key;
    }
    EXPECT_TRUE(log.Texts(LogCapture::Level::Error).empty()) << "neither branch logs";
}

TEST_F(LocalizedFallbackTest, ATranslatedKeyStartsInTheSelectedLanguage) {
    // Selected before the label is filled, so no later language change can correct a text that
    // started out in English.
    service->SetSelectedLocale(1);
    AuxiliarMethods::ApplyLocalizedTextOrFallback(*label, "Fishes", "AngelFish");
    EXPECT_EQ(label->text(), "Pez ángel");
    // The label is still bound from the call above, so the key has to replace a translation that
    // is already showing.
    AuxiliarMethods::ApplyLocalizedTextOrFallback(*label, "NoSuchTable", "AngelFish");
    EXPECT_EQ(label->text(), "AngelFish") << "a table that is missing altogether lacks the entry too";
}
