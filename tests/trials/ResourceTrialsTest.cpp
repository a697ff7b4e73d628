// The real game started over damaged copies of its resources: each damage must be logged by name
// and the game must go on and end its run normally, never crash.
#include "trials/GameRun.h"
#include "trials/CraftedPng.h"
#include "trials/ResourceCopy.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {
// Files every menu run of a new player reads in its first frames (seen with strace -e openat):
// the boat's clip is asked for on the first frame; fish clips are drawn at random.
constexpr const char* kClip = "Animations/FirstBoat.json";
constexpr const char* kTable = "Localization/en/UI.json";
constexpr const char* kImage = "Images/UI/Panel.png";
// Drawn on a new player's first frame (a picture is decoded only when first drawn, so damage past
// its header shows then).
constexpr const char* kDrawnImage = "Images/Comic/Page1.png";
constexpr const char* kFont = "Fonts/DejaVuSans.ttf";
constexpr const char* kSound = "Audio/Effects/Splash.wav";
constexpr const char* kMusic = "Audio/Music/CalmWaters.wav";
constexpr const char* kAppKey = "Settings/AdsAppKey.txt";
constexpr long kPeakBoundKilobytes = 1024 * 1024;

std::string Garbage(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}
std::string Half(const std::string& relative) {
    const std::string bytes = ResourceCopy::Original(relative);
    return bytes.substr(0, bytes.size() / 2);
}
// A clip with many good keys and a bad one at the end, so the whole array is read first.
std::string ClipWithManyKeys(int count) {
    std::string clip = R"({"length": 3.0, "loop": true, "position": [)";
    for (int i = 0; i < count; ++i) clip += R"({"t": 0.0, "v": [0, 0, 0]},)";
    return clip + R"({"t": 1.0, "v": [0, 0]}]})";
}
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

struct Trial {
    std::string name;
    // Damages the resources' copy, or the save folder beside it.
    std::function<void(const ResourceCopy&, const std::filesystem::path& data)> damage;
    // A piece of the log that names the damage.
    std::string logged;
};

class ResourceTrialsTest : public ::testing::Test {
protected:
    // Every trial's game at once, a few at a time; each must log its damage and end normally.
    void Run(const std::vector<Trial>& trials) {
        std::vector<GameRun::Request> requests;
        for (std::size_t i = 0; i < trials.size(); ++i) {
            const auto folder = temp.path() / ("trial" + std::to_string(i));
            ResourceCopy copy(folder / "Resources");
            std::filesystem::create_directories(folder / "data");
            trials[i].damage(copy, folder / "data");
            requests.push_back({copy.root(), folder / "data"});
        }
        const std::vector<GameRun::Outcome> outcomes = GameRun::RunAll(requests);
        ASSERT_EQ(outcomes.size(), trials.size());
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            SCOPED_TRACE(trials[i].name);
            const GameRun::Outcome& run = outcomes[i];
            EXPECT_FALSE(run.Crashed()) << run.Describe();
            EXPECT_FALSE(run.TimedOut()) << "the game did not stop by itself in " << GameRun::kSecondsBound
                                         << " s, or logged without end\n"
                                         << run.Describe();
            EXPECT_EQ(run.exitCode, 0) << run.Describe();
            EXPECT_NE(run.log.find(trials[i].logged), std::string::npos)
                << "the log does not say \"" << trials[i].logged << "\"\n"
                << run.Describe();
            EXPECT_LT(run.peakKilobytes, kPeakBoundKilobytes) << run.Describe();
        }
        std::printf("resource trials: %zu kinds of damage, each in a game run of its own\n", trials.size());
    }

    TempFolder temp;
};
}  // namespace

TEST_F(ResourceTrialsTest, EachDamagedResourceIsLoggedAndTheGameGoesOn) {
    const std::vector<Trial> trials = {
        // Animation clips.
        {"clip truncated", [](auto& r, auto&) { r.Replace(kClip, Half(kClip)); }, "FirstBoat.json is malformed"},
        {"clip garbage", [](auto& r, auto&) { r.Replace(kClip, Garbage(4096)); }, "FirstBoat.json is malformed"},
        {"clip empty", [](auto& r, auto&) { r.Replace(kClip, ""); }, "FirstBoat.json is malformed"},
        {"clip missing", [](auto& r, auto&) { r.Remove(kClip); }, "Animation clip not found"},
        {"clip a folder", [](auto& r, auto&) { r.ReplaceWithFolder(kClip); }, "FirstBoat.json"},
        {"clip wrong top level", [](auto& r, auto&) { r.Replace(kClip, R"(["length", 3])"); },
         "FirstBoat.json is malformed"},
        {"clip wrong types",
         [](auto& r, auto&) {
             r.Replace(kClip, R"({"name": 5, "length": "long", "loop": "yes", "frames": {"t": []}})");
         },
         "FirstBoat.json is malformed"},
        {"clip wrong key types",
         [](auto& r, auto&) { r.Replace(kClip, R"({"length": 1, "frames": [{"t": "soon", "sprite": 3}]})"); },
         "FirstBoat.json is malformed"},
        {"clip numbers out of range",
         [](auto& r, auto&) { r.Replace(kClip, R"({"length": 1e39, "position": [{"t": -1e39, "v": [1e39, 0, 0]}]})"); },
         "FirstBoat.json is malformed"},
        {"clip huge key count", [](auto& r, auto&) { r.Replace(kClip, ClipWithManyKeys(200000)); },
         "FirstBoat.json is malformed"},
        {"clip deep nesting", [](auto& r, auto&) { r.Replace(kClip, Nested(100000)); }, "FirstBoat.json is malformed"},
        {"clip sprite outside the folder",
         [](auto& r, auto&) {
             r.Replace(kClip, R"({"length": 1, "frames": [{"t": 0, "sprite": "../../../etc/passwd"}]})");
         },
         "../../../etc/passwd"},
        {"every clip empty",
         [](auto& r, auto&) {
             for (const auto& entry : std::filesystem::directory_iterator(r.root() / "Animations"))
                 r.Replace("Animations/" + entry.path().filename().string(), "");
         },
         "FirstBoat.json is malformed"},
        // String tables.
        {"table truncated", [](auto& r, auto&) { r.Replace(kTable, Half(kTable)); }, "en/UI.json is not valid JSON"},
        {"table garbage", [](auto& r, auto&) { r.Replace(kTable, Garbage(4096)); }, "en/UI.json is not valid JSON"},
        {"table empty", [](auto& r, auto&) { r.Replace(kTable, ""); }, "en/UI.json is not valid JSON"},
        {"table missing", [](auto& r, auto&) { r.Remove(kTable); }, "en/UI.json could not be read"},
        {"table a folder", [](auto& r, auto&) { r.ReplaceWithFolder(kTable); }, "en/UI.json"},
        {"table not an object", [](auto& r, auto&) { r.Replace(kTable, R"(["MenuPlay", "Play"])"); },
         "en/UI.json must be a JSON object"},
        {"table wrong types",
         [](auto& r, auto&) { r.Replace(kTable, R"({"MenuPlay": 5, "MenuShop": ["Shop"], "MenuBook": null})"); },
         "the entry \"MenuPlay\" is not a text"},
        {"table bad UTF-8", [](auto& r, auto&) { r.Replace(kTable, "{\"MenuPlay\": \"Pl\xff\xfe\"}"); },
         "en/UI.json is not valid JSON"},
        {"table deep nesting", [](auto& r, auto&) { r.Replace(kTable, Nested(100000)); },
         "en/UI.json must be a JSON object"},
        // Images.
        {"image truncated", [](auto& r, auto&) { r.Replace(kDrawnImage, Half(kDrawnImage)); }, "Images/Comic/Page1"},
        {"image garbage", [](auto& r, auto&) { r.Replace(kImage, Garbage(4096)); }, "Images/UI/Panel"},
        {"image empty", [](auto& r, auto&) { r.Replace(kImage, ""); }, "Images/UI/Panel"},
        {"image missing", [](auto& r, auto&) { r.Remove(kImage); }, "Images/UI/Panel"},
        {"image a folder", [](auto& r, auto&) { r.ReplaceWithFolder(kImage); }, "Images/UI/Panel"},
        // Fonts, sounds and settings.
        {"font missing", [](auto& r, auto&) { r.Remove(kFont); }, "DejaVuSans.ttf could not be opened"},
        {"font empty", [](auto& r, auto&) { r.Replace(kFont, ""); }, "DejaVuSans.ttf could not be opened"},
        {"font garbage", [](auto& r, auto&) { r.Replace(kFont, Garbage(65536)); },
         "DejaVuSans.ttf could not be opened"},
        {"font a folder", [](auto& r, auto&) { r.ReplaceWithFolder(kFont); }, "DejaVuSans.ttf could not be opened"},
        {"sound empty", [](auto& r, auto&) { r.Replace(kSound, ""); }, "Splash.wav"},
        {"sound missing", [](auto& r, auto&) { r.Remove(kSound); }, "Audio clip not found"},
        {"sound a folder", [](auto& r, auto&) { r.ReplaceWithFolder(kSound); }, "Splash.wav"},
        {"sound garbage", [](auto& r, auto&) { r.Replace(kSound, Garbage(4096)); }, "Splash.wav"},
        {"music empty", [](auto& r, auto&) { r.Replace(kMusic, ""); }, "CalmWaters.wav"},
        {"music truncated", [](auto& r, auto&) { r.Replace(kMusic, Half(kMusic).substr(0, 40)); }, "CalmWaters.wav"},
        {"app key empty", [](auto& r, auto&) { r.Replace(kAppKey, ""); }, "application key is missing or malformed"},
        {"app key garbage", [](auto& r, auto&) { r.Replace(kAppKey, Garbage(4096)); },
         "application key is missing or malformed"},
        {"app key missing", [](auto& r, auto&) { r.Remove(kAppKey); }, "application key is missing or malformed"},
        // The save beside the resources.
        {"save not a database",
         [](auto&, auto& data) { std::ofstream(data / "dorv-fishing.db", std::ios::binary) << Garbage(8192); },
         "Database file is corrupted"},
    };

    Run(trials);
}

// A decoder that trusts the header asks for 14 GB for the first, refused here by the run's
// address-space bound rather than by the game; and for 1.6 GB for the second, under that bound,
// which the peak memory bound catches. The image must be refused before it is decoded.
TEST_F(ResourceTrialsTest, AnImageClaimingAHugeSizeIsRefusedWithBoundedMemory) {
    Run({
        {"image claims 60000x60000", [](auto& r, auto&) { r.Replace(kImage, CraftedPng::Claiming(60000, 60000)); },
         "Images/UI/Panel"},
        {"image claims 20000x20000", [](auto& r, auto&) { r.Replace(kImage, CraftedPng::Claiming(20000, 20000)); },
         "Images/UI/Panel"},
    });
}

// Cut inside a text chunk before the pixels: a reader that ignores the end of the file reads the
// chunk's stale header again and again, each time a checksum warning only, and never returns.
TEST_F(ResourceTrialsTest, AnImageCutInsideAChunkIsRefusedNotReadForever) {
    Run({
        {"image cut inside a text chunk", [](auto& r, auto&) { r.Replace(kImage, CraftedPng::CutInTextChunk()); },
         "Images/UI/Panel"},
    });
}
