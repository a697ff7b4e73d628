/*
 * Runs a MusicPlayer through real frames and checks which track it picks, how muting acts on it
 * and that one player outlives scene loads. The end of a track is played out by stopping the audio
 * source, so the next frame finds it silent and the player picks again. The tests read the result
 * from currentClipIndex and from the source itself. The current player is held in a static
 * instance, so a test that needs a second one has to destroy the first.
 */
#include "GeneralScripts/MusicPlayer.h"

#include "DAL/Repositories/StatisticsRepository.h"
#include "StateNameController.h"
#include "engine/app/StandardSystems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "support/DatabaseFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// A player on a new save with the generated tracks (or as many as a test asks for).
class MusicPlayerTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        StandardSystems::Install(*app);
        StartDatabase();
    }
    // At most three tracks, the length of names. The clips are added after the component, so they
    // are in place before the first frame runs but not while the component is being added.
    MusicPlayer& MakePlayer(int tracks) {
        GameObject& object = GameObject::Create("MusicPlayer");
        object.AddComponent<AudioSource>();
        auto& player = object.AddComponent<MusicPlayer>();
        const char* names[] = {"CalmWaters", "DeepCurrent", "HarborBreeze"};
        for (int i = 0; i < tracks; ++i)
            player.musicClips.push_back(AudioClip::Load(std::string("Audio/Music/") + names[i], AudioClip::Kind::Music));
        return player;
    }
    // The tracks started over n ends of a track.
    std::vector<int> Playlist(MusicPlayer& player, int n) {
        std::vector<int> played;
        // The player needs frames to start its first track before the index means anything. Each
        // pass then notes the index before stopping the source, so the track started after the
        // last stop is not in the list: n = 3 notes three picks while a fourth is already playing.
        Frames(2, 1.0f / 30);
        for (int i = 0; i < n; ++i) {
            played.push_back(player.currentClipIndex);
            player.audioSource->Stop();  // the track ends
            Frames(1, 1.0f / 30);
        }
        return played;
    }
};
}  // namespace

TEST_F(MusicPlayerTest, TracksNeverRepeatTheLastAndTwoAlternate) {
    struct Case {
        int tracks;
    };
    for (Case c : {Case{3}, Case{2}}) {
        SCOPED_TRACE(c.tracks);
        MusicPlayer& player = MakePlayer(c.tracks);
        const std::vector<int> played = Playlist(player, 30);
        for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << i;
        // Not repeating is not enough with three tracks, as 0, 1, 0, 1 would pass, so each index
        // must also turn up among the 30 picks.
        for (int track = 0; track < c.tracks; ++track)
            EXPECT_NE(std::find(played.begin(), played.end(), track), played.end()) << "track " << track;
        // The first player must be gone before the next case, or the new one would count as a
        // later copy and be removed.
        Destroy(player.gameObject());
        Frames(1, 1.0f / 30);
    }
}

TEST_F(MusicPlayerTest, ASingleTrackPlaysAgainInsteadOfHanging) {
    MusicPlayer& player = MakePlayer(1);
    // With one clip there is no other index to choose, so a pick that insisted on a different one
    // would never finish.
    const std::vector<int> played = Playlist(player, 3);
    EXPECT_EQ(played, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(player.audioSource->isPlaying());
}

TEST_F(MusicPlayerTest, TheStoredFlagsAreLoadedAndMutingStopsTheTrackUntilANewOneStarts) {
    // Stored before the player exists, so the flag can reach memory by way of the player's first
    // frames.
    Assets::Scripts::DAL::Repositories::StatisticsRepository::Instance().SetSoundEffectsMuted();
    MusicPlayer& player = MakePlayer(3);
    Frames(2, 1.0f / 30);
    EXPECT_TRUE(MusicPlayer::flagsLoaded);
    EXPECT_TRUE(StateNameController::isSoundEffectsMuted);
    ASSERT_TRUE(player.audioSource->isPlaying());

    StateNameController::isMusicMuted = true;
    Frames(3, 1.0f / 30);
    EXPECT_FALSE(player.audioSource->isPlaying());
    // To the player a muted source looks like an ended track. Once unmuted it picks by the
    // no-repeat rule, so one frame later the index must differ from this one.
    const int stopped = player.currentClipIndex;
    StateNameController::isMusicMuted = false;
    Frames(1, 1.0f / 30);
    EXPECT_TRUE(player.audioSource->isPlaying());
    EXPECT_NE(player.currentClipIndex, stopped) << "a new track, never the stopped one resumed";
}

TEST_F(MusicPlayerTest, TheFirstPlayerStaysAcrossScenesAndLaterCopiesGo) {
    Scenes::Register(0, "A", [this] { MakePlayer(3); });
    Scenes::LoadNow(0);
    Frames(2, 1.0f / 30);
    Ref<MusicPlayer> first = MusicPlayer::instance;
    ASSERT_TRUE(first);
    auto* clip = first->audioSource->clip.get();
    // Loading the scene again runs the builder again, which makes a second MusicPlayer beside the
    // kept one.
    Scenes::LoadNow(0);
    Frames(2, 1.0f / 30);
    EXPECT_EQ(MusicPlayer::instance, first);
    int players = 0;
    // Kept objects and the scene's own roots are separate lists, so both are counted; each
    // comparison adds 0 or 1.
    for (GameObject* root : Scenes::KeptRoots()) players += root->GetComponent<MusicPlayer>() != nullptr;
    for (GameObject* root : Scenes::Roots()) players += root->GetComponent<MusicPlayer>() != nullptr;
    EXPECT_EQ(players, 1) << "the copy the scene built again has gone";
    EXPECT_EQ(first->audioSource->clip.get(), clip) << "the track plays on";
    EXPECT_TRUE(first->audioSource->isPlaying());
}
