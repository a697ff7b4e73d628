/*
 * Walks the game's opening from an untouched save: the comic is paged through, the tutorial's
 * steps follow what the player does, and the settings switch the language. The steps form one
 * chain in a single test, each starting from the screen the last one left, so their order matters.
 * Pictures are saved along the way.
 */
#include "Scenes/ComicPages.h"
#include "e2e/DiveFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UiRect.h"
#include "localization/LocalizationService.h"
#include "localization/LocalizedLabel.h"

#include <string>

namespace {
// A new player's first minutes in the real scene, tapped as a finger would.
class NewPlayerTest : public DiveFixture {
protected:
    void PrepareSave() override {}  // the comic unseen, the tutorial at its start
    // Every label shown with a table entry reads what the selected language's table says.
    void ExpectEveryLabelIn(const std::string& language) {
        // The expected text is looked up when the check runs, so the language has to be switched
        // before the call; the argument only words the failure message. Labels without a Text or a
        // table entry are skipped.
        auto& service = *app->GetSystem<LocalizationService>();
        int checked = 0;
        for (LocalizedLabel* binding : Scenes::FindObjectsOfType<LocalizedLabel>()) {
            const Text* label = binding->gameObject().GetComponent<Text>();
            if (!label || binding->reference().IsEmpty()) continue;
            EXPECT_EQ(label->text(), service.GetLocalizedString(binding->table(), binding->entry()))
                << binding->entry() << " in " << language;
            ++checked;
        }
        // Without a minimum, a scene in which no label was found would pass.
        EXPECT_GT(checked, 5);
    }
};
}  // namespace

TEST_F(NewPlayerTest, TheComicThenTheFirstStepsThenTheSettingsInBothLanguages) {
    Step(2);
    ASSERT_TRUE(Scenes::Find("ComicCanvas"));
    ASSERT_TRUE(Screenshot::Save("new_player_comic.png"));
    for (int page = 1; page <= 3; ++page) Tap("Page" + std::to_string(page));
    Tap("ComicContinue");
    EXPECT_FALSE(Scenes::Find("ComicCanvas"));
    ASSERT_TRUE(Scenes::Find("TutorialStep1"));
    ASSERT_TRUE(Screenshot::Save("tutorial_step_1.png"));

    Tap("PlayButton");
    EXPECT_TRUE(StateNameController::gameStarted);
    ASSERT_TRUE(Scenes::Find("TutorialStep2"));
    input->TouchDown(1, {360.0f, 800.0f});
    Step(20);
    ASSERT_TRUE(Screenshot::Save("tutorial_step_2.png"));
    Step(30);
    EXPECT_TRUE(Scenes::Find("TutorialStep3")) << "holding sank the hook: on to catching";
    input->TouchUp(1, {360.0f, 800.0f});
    Tap("EndGameButton");
    // The panel does not come at once after End dive, so up to 80 frames are allowed. Its
    // MenuButton is tapped next.
    for (int i = 0; i < 80 && !Scenes::Find("GameOverPanel"); ++i) Step();
    Tap("MenuButton");

    Tap("SettingsButton");
    ASSERT_TRUE(Scenes::Find("SettingsPanel"));
    ExpectEveryLabelIn("English");
    ASSERT_TRUE(Screenshot::Save("settings_english.png"));
    Scenes::Find("SettingsPanel")->transform().Find("Panel/Language/Dropdown")->gameObject()
        .GetComponent<Dropdown>()->SetValue(1);
    Step();
    ExpectEveryLabelIn("Spanish");
    ASSERT_TRUE(Screenshot::Save("settings_spanish.png"));
}
