// Many short dives in a row in the real main scene, windowless: what a dive leaves behind adds up,
// so the memory in use after the first dives must stay where it was after the last.
#include "e2e/DiveFixture.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "support/SanitizerOptions.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The allocator holds freed memory back in a quarantine (256 MB by default) to catch late uses,
// so in this build the resident memory rises with every free until the quarantine is full: with
// the default it went from 340 MB at dive 20 to 576 MB at dive 200. A small quarantine still
// catches a use soon after the free and lets the soak see what the game itself keeps.
extern "C" const char* __asan_default_options() { return FISHING_TEST_SANITIZER_OPTIONS ":quarantine_size_mb=8"; }
#endif

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

namespace {
constexpr int kDives = 200;
constexpr int kMeasuredFrom = 20;
// How much the resident memory may grow from dive 20 to dive 200.
constexpr double kGrowthBound = 0.10;

long ResidentKilobytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class SoakTest : public DiveFixture {
protected:
    // Windowless: the soak is about what the game keeps, not about the GL driver's memory.
    Application::Config MakeConfig() const override { return MainSceneFixture::MakeConfig(); }

    // Without a window nothing is drawn, so nothing is hit by a finger: buttons are pressed as a
    // tap on them would, active and interactable ones only.
    void Press(const std::string& name) {
        GameObject* object = Scenes::Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_NE(object->GetComponent<Button>(), nullptr) << name;
        object->GetComponent<Button>()->Press();
        Step();
    }
    // A short dive from the result panel of the last (or the menu): the hook sinks a few metres,
    // a creature is caught, the dive is ended, the hook is hauled up and the result panel opens.
    // Play again leaves the dive's panel with the End dive button hidden, so those dives end on
    // the Escape key; every tenth dive goes through the menu and ends with the button.
    void Dive(int dive) {
        const bool fromTheMenu = dive % 10 == 1;
        if (fromTheMenu && dive > 1) Press("MenuButton");
        Press(fromTheMenu ? "PlayButton" : "PlayAgainButton");
        ASSERT_TRUE(StateNameController::gameStarted) << "no dive started";
        input->TouchDown(1, {360.0f, 900.0f});
        const float surface = HookY();
        for (int frames = 0; HookY() > surface - 3.0f && frames < 30 * 10; ++frames) Step();
        Touch(MakeFish("BlueTangName"));
        Step();
        input->TouchUp(1, {360.0f, 900.0f});
        if (fromTheMenu) {
            Press("EndGameButton");
        } else {
            input->KeyPress(KeyCode::Escape);
            Step();
        }
        for (int frames = 0; !ResultShown() && frames < 30 * 10; ++frames) Step();
        ASSERT_TRUE(ResultShown()) << "the dive did not end in its result";
        ASSERT_GT(StatisticsRepository::Instance().GetUserMoney(), money) << "the catch was not paid";
        money = StatisticsRepository::Instance().GetUserMoney();
    }
    float money = 0.0f;
};
}  // namespace

TEST_F(SoakTest, TwoHundredDivesKeepTheMemoryFlat) {
    long atStart = 0;
    for (int dive = 1; dive <= kDives; ++dive) {
        ASSERT_NO_FATAL_FAILURE(Dive(dive)) << "dive " << dive;
        ASSERT_TRUE(log.Texts(LogCapture::Level::Error).empty())
            << "dive " << dive << " logged: " << log.Texts(LogCapture::Level::Error).front();
        // The capture keeps every line; dropping them keeps its memory out of the figures.
        log.Clear();
        if (dive == kMeasuredFrom) atStart = ResidentKilobytes();
    }
    const long atEnd = ResidentKilobytes();
    std::printf("soak: %d dives, resident memory %ld KB at dive %d, %ld KB at dive %d\n", kDives, atStart,
                kMeasuredFrom, atEnd, kDives);
    EXPECT_LE(static_cast<double>(atEnd), static_cast<double>(atStart) * (1.0 + kGrowthBound))
        << "resident memory grew from " << atStart << " KB to " << atEnd << " KB";
}
