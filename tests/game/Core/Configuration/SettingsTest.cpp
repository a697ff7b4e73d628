/*
 * Checks the settings panel in both directions: stored values must show in its widgets, and
 * changes made in the widgets must be stored and take effect. The tests change the toggles and the
 * dropdown themselves, then read StatisticsRepository, StateNameController or LocalizationService.
 * Restart shows what comes back from the save at the next start. The last test covers the drawing
 * order of the mug while the panel is open.
 */
#include "Core/Configuration/Configuration.h"
#include "Core/Configuration/LanguageDropdown.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "localization/LocalizationService.h"
#include "support/MainSceneFixture.h"

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
class SettingsTest : public MainSceneFixture {
protected:
    // The widget is looked up again on each call and not kept, so a test can go on using it after
    // Restart.
    static Toggle& ToggleOf(const std::string& row) {
        return *Named("SettingsPanel")->transform().Find("Panel/" + row + "/Switch")->gameObject().GetComponent<Toggle>();
    }
    static Dropdown& Languages() {
        return *Named("SettingsPanel")->transform().Find("Panel/Language/Dropdown")->gameObject().GetComponent<Dropdown>();
    }
    static StatisticsRepository& Stored() { return StatisticsRepository::Instance(); }
    LocalizationService& Service() { return *app->GetSystem<LocalizationService>(); }
    void Restart() {
        RestartGame();
        Step(3);
    }
};
}  // namespace

TEST_F(SettingsTest, TheTogglesShowTheStoredFlagsWithoutStoringThemAndEveryChangeIsStored) {
    // Only the music is muted, so the two toggles must differ and a mix-up of the two flags would
    // show.
    Stored().SetMusicMuted();
    Restart();
    EXPECT_TRUE(StateNameController::isMusicMuted);
    EXPECT_FALSE(ToggleOf("Music").isOn());
    EXPECT_TRUE(ToggleOf("SoundEffects").isOn());
    EXPECT_TRUE(Stored().GetIsMusicMuted()) << "starting the game stores nothing";
    EXPECT_FALSE(Stored().GetIsSoundEffectsMuted());

    // A toggle is the reverse of its flag: on means not muted. Switching it on has to clear both
    // the stored flag and the copy in memory.
    ToggleOf("Music").SetIsOn(true);
    EXPECT_FALSE(Stored().GetIsMusicMuted());
    EXPECT_FALSE(StateNameController::isMusicMuted);
    ToggleOf("SoundEffects").SetIsOn(false);
    EXPECT_TRUE(Stored().GetIsSoundEffectsMuted());
    EXPECT_TRUE(StateNameController::isSoundEffectsMuted);
    ToggleOf("SoundEffects").SetIsOn(true);
    EXPECT_FALSE(Stored().GetIsSoundEffectsMuted());
}

TEST_F(SettingsTest, AChosenLanguageIsStoredByItsPlaceSwitchesAtOnceAndComesBackAtTheNextStart) {
    Step(2);
    // The list has one entry per locale and its position is what gets stored, so choosing 1 stores
    // 1 and selects locale 1.
    ASSERT_EQ(Languages().options().size(), Service().AvailableLocales().size());
    EXPECT_EQ(Languages().value(), Service().SelectedLocaleIndex()) << "the language in use is marked";
    EXPECT_EQ(Stored().GetPreferredLanguage(), -1) << "showing the list stores nothing";

    Languages().SetValue(1);
    EXPECT_EQ(Stored().GetPreferredLanguage(), 1);
    EXPECT_EQ(Service().SelectedLocaleIndex(), 1);
    // The caption is read without running a frame, so the labels have to change within SetValue.
    EXPECT_EQ(Named("PlayButton")->transform().Find("Caption")->gameObject().GetComponent<Text>()->text(), "Jugar");

    Restart();
    EXPECT_EQ(Service().SelectedLocaleIndex(), 1);
    EXPECT_EQ(Languages().value(), 1);

    // A position the list does not have is left alone.
    Stored().SetPreferredLanguage(static_cast<int>(Service().AvailableLocales().size()));
    // With n locales the positions run from 0 to n - 1, so the stored n is the first value out of
    // range. The game then starts with locale 0.
    Restart();
    EXPECT_EQ(Service().SelectedLocaleIndex(), 0);
}

TEST_F(SettingsTest, OpeningAndClosingThePanelMovesTheMugBehindItAndBack) {
    Step();
    auto& config = *Scenes::FindObjectOfType<Configuration>();
    auto* mug = Named("coffee_0")->GetComponent<SpriteRenderer>();
    // The second round shows that closing restores the state fully: the panel opens again and the
    // mug goes from 1 to -1 and back once more.
    for (int i = 0; i < 2; ++i) {
        Named("SettingsButton")->GetComponent<Button>()->onClick.Invoke();
        EXPECT_TRUE(Named("SettingsPanel")->activeSelf());
        EXPECT_EQ(mug->sortingOrder, -1);
        config.hideActivePanel();
        EXPECT_FALSE(Named("SettingsPanel")->activeSelf());
        EXPECT_EQ(mug->sortingOrder, 1);
    }
}
