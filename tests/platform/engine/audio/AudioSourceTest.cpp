#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "platform/engine/animation/TempResources.h"
#include "support/EngineFixture.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/ToneWav.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

namespace {
// The mixer the device opened, to look past it in the tests.
const MixerLibrary& Mixer() { return *MixerLibrary::Get(); }

class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteToneWav(folder.path() + "/Audio/Bubble.wav", 5);
        WriteToneWav(folder.path() + "/Audio/Music/Theme.wav", 5);
        if (!AudioDevice::Shared().EnsureOpen()) GTEST_SKIP() << "the dummy audio driver could not open";
    }

    AudioSource& Source(std::shared_ptr<AudioClip> clip) {
        auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }

    TempResources folder;
};
}  // namespace

TEST_F(AudioSourceTest, PlayStopAndTheEndOfAClip) {
    auto bubble = AudioClip::Load("Audio/Bubble");
    ASSERT_TRUE(bubble);
    EXPECT_EQ(AudioClip::Load("Audio/Bubble.wav"), bubble) << "loaded once";
    AudioSource& source = Source(bubble);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    // A clip that ends reports not playing, also once its channel is playing something else.
    source.Play();
    Mixer().HaltChannel(-1);  // what the mixer does when a clip runs out
    EXPECT_FALSE(source.isPlaying());
    AudioSource& other = Source(bubble);
    other.Play();
    EXPECT_TRUE(other.isPlaying());
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ANewPlayCutsTheOneBeforeAndVolumeFollows) {
    AudioSource& source = Source(AudioClip::Load("Audio/Bubble"));
    source.loop = true;
    source.Play();
    source.Play();
    EXPECT_EQ(Mixer().Playing(-1), 1);
    int channel = 0;
    while (channel < AudioDevice::kChannels && !Mixer().Playing(channel)) ++channel;
    ASSERT_LT(channel, AudioDevice::kChannels);
    source.SetVolume(0.5f);
    EXPECT_EQ(Mixer().Volume(channel, -1), MIX_MAX_VOLUME / 2);
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.Stop();
}

TEST_F(AudioSourceTest, SwitchingOffOrDestroyingTheSourceStopsIt) {
    AudioSource& a = Source(AudioClip::Load("Audio/Bubble"));
    AudioSource& b = Source(AudioClip::Load("Audio/Bubble"));
    a.Play();
    b.Play();
    a.SetEnabled(false);
    EXPECT_FALSE(a.isPlaying());
    a.Play();
    EXPECT_FALSE(a.isPlaying()) << "a switched-off source does not play";
    Destroy(b.gameObject());
    Frames(1);
    EXPECT_EQ(Mixer().Playing(-1), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObject) {
    auto clip = AudioClip::Load("Audio/Bubble");
    GameObject& o = Instantiate([clip](GameObject& root) {
        auto& source = root.AddComponent<AudioSource>();
        source.clip = clip;
        source.playOnAwake = true;
    });
    EXPECT_TRUE(o.GetComponent<AudioSource>()->isPlaying());
    o.SetActive(false);
    EXPECT_FALSE(o.GetComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioSourceTest, MusicPlaysOneTrackAtATime) {
    auto theme = AudioClip::Load("Audio/Music/Theme", AudioClip::Kind::Music);
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->kind(), AudioClip::Kind::Music);
    AudioSource& first = Source(theme);
    AudioSource& second = Source(theme);
    first.Play();
    EXPECT_TRUE(first.isPlaying());
    second.Play();
    EXPECT_TRUE(second.isPlaying());
    EXPECT_FALSE(first.isPlaying());
    Mixer().HaltMusic();
    EXPECT_FALSE(second.isPlaying());
}

TEST_F(AudioSourceTest, AMissingClipIsNothingWithAWarning) {
    EXPECT_EQ(AudioClip::Load("Audio/Nope"), nullptr);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Warning, "Audio clip not found: "));
    AudioSource& source = Source(nullptr);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSilentTest, WithoutADeviceTheGameRunsSilentAndWarnsOnce) {
    LogCapture log;
    TempResources folder;
    WriteToneWav(folder.path() + "/Audio/Quiet.wav", 1);
    AudioDevice::Shared().Close();
    {
        const ScopedEnvironmentVariable noDriver("SDL_AUDIODRIVER", "no-such-driver");
        Application app(Application::Config{});
        auto clip = AudioClip::Load("Audio/Quiet");
        ASSERT_TRUE(clip) << "the clip exists, without sound";
        auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        source.clip = clip;
        for (int i = 0; i < 3; ++i) {
            source.Play();
            EXPECT_FALSE(source.isPlaying());
            app.RunFrames(1, 0.1f);
        }
        EXPECT_EQ(AudioClip::Load("Audio/Quiet"), clip);
        EXPECT_TRUE(AudioDevice::Shared().IsSilent());
    }
    AudioDevice::Shared().Close();
    int warnings = 0;
    for (const auto& text : log.Texts(LogCapture::Level::Warning))
        if (text.starts_with("No audio device, the game runs silent: ")) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// A sound is decoded when first played; what is not a WAV at all is refused at once.
TEST_F(AudioSourceTest, ABrokenSoundIsRefusedAtLoadOrSaidOnceWhenFirstPlayed) {
    {
        std::ofstream text(folder.path() + "/Audio/Text.wav", std::ios::binary);
        text << "not a sound";
        std::ofstream cut(folder.path() + "/Audio/Cut.wav", std::ios::binary);
        const char header[] = "RIFF\x10\x00\x00\x00WAVEfmt ";  // the header, and nothing behind it
        cut.write(header, sizeof header - 1);
    }
    EXPECT_EQ(AudioClip::Load("Audio/Text"), nullptr);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Warning, "Text.wav: not a WAV file"));

    auto cut = AudioClip::Load("Audio/Cut");
    ASSERT_TRUE(cut) << "its header is whole; the rest is read when it plays";
    log.Clear();
    AudioSource& source = Source(cut);
    source.Play();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.Texts(LogCapture::Level::Warning).size(), 1u);
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Warning, "Audio clip could not be read: "));

    auto bubble = AudioClip::Load("Audio/Bubble");
    ASSERT_TRUE(bubble);
    AudioSource& good = Source(bubble);
    good.Play();
    EXPECT_TRUE(good.isPlaying());
}

// A track streams when played; one cut short before its samples is refused at load, as when it
// was opened there, and one whose samples are garbage is said when it first plays.
TEST_F(AudioSourceTest, ABrokenMusicTrackIsRefusedAtLoadOrSaidWhenFirstPlayed) {
    const std::string music = folder.path() + "/Audio/Music/";
    WriteToneWav(music + "Whole.wav", 1);
    std::string whole;
    {
        std::ifstream in(music + "Whole.wav", std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    const Case cases[] = {
        {"Header", whole.substr(0, 12), false},
        {"NoData", whole.substr(0, 36), false},
        {"DataCut", whole.substr(0, 40), false},
        {"FormatCut", whole.substr(0, 30), false},
        {"DataBegun", whole.substr(0, 48), true},
        // A chunk claiming to run past the end of any file, with what looks like data inside it.
        {"HugeChunk", whole.substr(0, 36) + "LIST" + std::string(4, '\xff') + "data" + std::string(4, '\0'), false},
        {"Whole", whole, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::ofstream out(music + c.name + ".wav", std::ios::binary);
            out << c.bytes;
        }
        log.Clear();
        auto clip = AudioClip::Load(std::string("Audio/Music/") + c.name, AudioClip::Kind::Music);
        EXPECT_EQ(clip != nullptr, c.loads);
        if (!c.loads) {
            EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Warning, "cut short before its sound data"));
        }
    }
    // Samples of garbage behind a whole header: only playing can tell.
    {
        std::ofstream out(music + "Noise.wav", std::ios::binary);
        const std::string sixteen("\x10\0\0\0", 4), zero(4, '\0');
        out << "RIFF" << zero << "WAVEfmt " << sixteen << std::string(16, '\xff') << "data" << zero;
    }
    log.Clear();
    auto noise = AudioClip::Load("Audio/Music/Noise", AudioClip::Kind::Music);
    ASSERT_TRUE(noise);
    AudioSource& source = Source(noise);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.ContainsFragment(LogCapture::Level::Warning, "Noise.wav: "));
}

// The game opens the output on a thread of its own while it starts. A play asked meanwhile waits
// for it in the frames that follow, playing as far as the game can tell; anything that needs the
// output at once waits for the opening.
TEST_F(AudioSourceTest, APlayAskedWhileTheOutputOpensStartsOnceItIsOpen) {
    AudioDevice& device = AudioDevice::Shared();
    device.Close();
    device.StartOpening();
    device.StartOpening();  // once is enough
    device.Close();         // closing waits for the opening, then closes
    EXPECT_FALSE(device.IsOpen());

    auto bubble = AudioClip::Load("Audio/Bubble");
    ASSERT_TRUE(bubble);
    AudioSource& kept = Source(bubble);
    AudioSource& dropped = Source(bubble);
    // The opening is held until the plays have been asked and a frame has gone by.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    device.StartOpening([released] { released.wait(); });
    kept.Play();
    dropped.Play();
    EXPECT_TRUE(device.IsOpening());
    EXPECT_TRUE(kept.isPlaying()) << "waiting for the output counts as playing";
    dropped.Stop();
    EXPECT_FALSE(dropped.isPlaying());
    Frames(1);
    EXPECT_TRUE(device.IsOpening());
    EXPECT_TRUE(kept.isPlaying());
    release.set_value();
    EXPECT_TRUE(device.EnsureOpen());
    EXPECT_FALSE(device.IsOpening());
    Frames(1);
    EXPECT_TRUE(kept.isPlaying());
    EXPECT_EQ(Mixer().Playing(-1), 1) << "the stopped one stays silent";
}
