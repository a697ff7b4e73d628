/*
 * Checks that a label bound to a table and an entry shows the text of the selected locale and
 * follows its changes. The fixture adds the service with "en_GB" preferred, so tests start in
 * English at index 0 and switch to Spanish with index 1. MakeLabel gives the object a Text and
 * then the binding; tests change the binding or the locale and read the result back through
 * TextOf.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationService.h"
#include "localization/LocalizedLabel.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <string>
#include <vector>

namespace {
class LocalizedLabelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder.Write("Localization/en/Menu.json", R"({"Play": "Play", "Shop": "Shop"})");
        folder.Write("Localization/es/Menu.json", R"({"Play": "Jugar", "Shop": "Tienda"})");
        LocalizationService::Options options;
        options.resourcesFolder = folder.path();
        options.preferredLanguages = [] { return std::vector<std::string>{"en_GB"}; };
        service = &app->AddSystem<LocalizationService>(options);
    }
    // A label with its binding, as the menus' templates carry it.
    LocalizedLabel& MakeLabel(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        // The placeholder differs from every table text, so a test can tell a label that was not
        // written yet from one that was.
        object.AddComponent<Text>().SetText("(scene text)");
        return object.AddComponent<LocalizedLabel>();
    }
    static const std::string& TextOf(const LocalizedLabel& binding) {
        // Needs a Text on the same object, which MakeLabel adds before the binding.
        return binding.gameObject().GetComponent<Text>()->text();
    }
    TempFolder folder;
    LocalizationService* service = nullptr;
};
}  // namespace

TEST_F(LocalizedLabelTest, ABoundLabelIsWrittenWhenBothPartsAreSetAndAgainOnEveryLocaleChange) {
    auto& play = MakeLabel("Play");
    play.SetTable("Menu");
    EXPECT_EQ(TextOf(play), "(scene text)") << "no entry yet";
    play.SetEntry("Play");
    EXPECT_EQ(TextOf(play), "Play");
    auto& shop = MakeLabel("Shop");
    // Set in the opposite order to the first label, since either part may come last.
    shop.SetEntry("Shop");
    shop.SetTable("Menu");

    service->SetSelectedLocale(1);
    EXPECT_EQ(TextOf(play), "Jugar");
    EXPECT_EQ(TextOf(shop), "Tienda");
    service->SetSelectedLocale(0);
    EXPECT_EQ(TextOf(play), "Play");

    // Unbound (either part set to nothing), the label keeps what it shows.
    play.SetEntry("");
    shop.SetTable("");
    // A label still bound would now read "Jugar" or "Tienda"; the English words show that neither
    // was rewritten.
    service->SetSelectedLocale(1);
    EXPECT_EQ(TextOf(play), "Play");
    EXPECT_EQ(TextOf(shop), "Shop");

    // A missing entry shows the marker, which names what is missing.
    shop.SetTable("Menu");
    shop.SetEntry("Book");
    EXPECT_NE(TextOf(shop).find("No translation found for"), std::string::npos) << TextOf(shop);
    EXPECT_NE(TextOf(shop).find("Book"), std::string::npos) << TextOf(shop);
}

TEST_F(LocalizedLabelTest, ADisabledLabelCatchesUpAndADestroyedOneLeavesTheEvent) {
    // Counted relative to the start, so listeners that were there before do not matter.
    const std::size_t before = service->SelectedLocaleChanged.ListenerCount();
    auto& play = MakeLabel("Play");
    play.SetTable("Menu");
    play.SetEntry("Play");
    EXPECT_EQ(service->SelectedLocaleChanged.ListenerCount(), before + 1);

    play.gameObject().SetActive(false);
    // The change happens while the object is inactive, so "Jugar" can only appear through the
    // activation below.
    service->SetSelectedLocale(1);
    EXPECT_EQ(TextOf(play), "Play") << "a hidden panel is not rewritten";
    play.gameObject().SetActive(true);
    EXPECT_EQ(TextOf(play), "Jugar") << "but shows the language in use once shown";

    Destroy(play.gameObject());
    // Destruction takes effect with the frame, so the listener count is checked after it.
    Frames(1);
    EXPECT_EQ(service->SelectedLocaleChanged.ListenerCount(), before);
    service->SetSelectedLocale(0);  // reaches no destroyed label
}
