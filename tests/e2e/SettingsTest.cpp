/*
 * Changes music, sound and language in the settings panel, resets progress from that same panel,
 * and checks that the widgets, the static mute flags and the localization service are back at
 * their defaults. The helpers look the panel up by path on each call and keep no pointers, so they
 * read what the scene holds at that moment. The changed state is asserted before the reset, or a
 * switch that had not moved would pass as one restored.
 */
#include "DAL/Repositories/StatisticsRepository.h"
#include "e2e/DiveFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "localization/LocalizationService.h"

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
// The settings panel of the real scene, tapped with a finger.
class SettingsTest : public DiveFixture {
protected:
    static Transform& Panel() { return *Scenes::Find("SettingsPanel")->transform().Find("Panel"); }
    static Toggle& Switch(const char* row) {
        return *Panel().Find(std::string(row) + "/Switch")->gameObject().GetComponent<Toggle>();
    }
    static Dropdown& Languages() { return *Panel().Find("Language/Dropdown")->gameObject().GetComponent<Dropdown>(); }
    static std::string Title() { return Panel().Find("Title")->gameObject().GetComponent<Text>()->text(); }
};
}  // namespace

TEST_F(SettingsTest, AResetOfProgressShowsTheDefaultSettingsAtOnce) {
    auto& service = *app->GetSystem<LocalizationService>();
    Tap("SettingsButton");
    ASSERT_TRUE(Scenes::Find("SettingsPanel"));
    // Music and sound off, and the other language.
    Tap(&Switch("Music").gameObject());
    Tap(&Switch("SoundEffects").gameObject());
    // A startup index of 0 gives 1 and any other gives 0, so the choice differs from the default
    // wherever the game starts.
    const int other = service.StartupLocaleIndex() == 0 ? 1 : 0;
    Languages().SetValue(other);
    Step();
    ASSERT_FALSE(Switch("Music").isOn());
    ASSERT_TRUE(StateNameController::isMusicMuted);
    ASSERT_EQ(service.SelectedLocaleIndex(), other);
    // Copied as a string, since the label itself is expected to change with the reset.
    const std::string otherTitle = Title();

    Tap(&Panel().Find("ResetButton")->gameObject());
    Tap(&Scenes::Find("ResetQuestion")->transform().Find("Box/Yes")->gameObject());
    ASSERT_TRUE(Scenes::Find("SettingsPanel")) << "the panel stays open";
    ASSERT_TRUE(Screenshot::Save("settings_after_reset.png"));
    EXPECT_TRUE(Switch("Music").isOn());
    EXPECT_TRUE(Switch("SoundEffects").isOn());
    EXPECT_FALSE(StateNameController::isMusicMuted);
    EXPECT_FALSE(StateNameController::isSoundEffectsMuted);
    EXPECT_EQ(service.SelectedLocaleIndex(), service.StartupLocaleIndex()) << "the language the game starts in";
    EXPECT_EQ(Languages().value(), service.StartupLocaleIndex());
    EXPECT_NE(Title(), otherTitle) << "the panel's texts follow";
    // What the reset stored stays as it is: the shown defaults were not stored again.
    EXPECT_EQ(StatisticsRepository::Instance().GetPreferredLanguage(), -1);
}
