// Checks the synthesised music and sound effects as a player would get them: real WAV files, long enough, unclipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ResourceFiles.h"

namespace {

namespace fs = std::filesystem;

// Holds the header fields and the samples of all channels one after another, as they lie in the
// file. Seconds divides by channels and rate: 88200 samples in 2 channels at 22050 Hz last 2
// seconds. A file without a readable header gives 0, so it fails the length checks instead of
// dividing by zero.
struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
  double Seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
};

std::uint32_t Le32(const std::string& b, size_t at) {
  std::uint32_t v;
  // Copied rather than read through a cast pointer, because a chunk may start at an offset that is
  // not aligned for a 32-bit number.
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
std::uint16_t Le16(const std::string& b, size_t at) {
  std::uint16_t v;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

// Walks the chunks, picks out format and samples and steps over the rest. A failure recorded here
// does not stop the calling test, which goes on with whatever was read so far.
Wav ReadWav(const fs::path& path) {
  const std::string b = ReadWholeFile(path);
  Wav w;
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    ADD_FAILURE() << path << " is not a WAV file";
    return w;
  }
  // The first chunk follows the 12 bytes of RIFF, size and WAVE, and each chunk needs 8 bytes for
  // its id and length.
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const std::uint32_t size = Le32(b, at + 4);
    // Checked before any of the chunk is copied, since a cut-off file may announce more data than
    // it holds.
    if (at + 8 + size > b.size()) {
      ADD_FAILURE() << path << ": chunk " << id << " runs past the end";
      return w;
    }
    if (id == "fmt ") {
      EXPECT_EQ(Le16(b, at + 8), 1) << path << " is not PCM";
      w.channels = Le16(b, at + 10);
      w.rate = int(Le32(b, at + 12));
      w.bits = Le16(b, at + 22);
    } else if (id == "data") {
      w.samples.resize(size / 2);
      std::memcpy(w.samples.data(), b.data() + at + 8, w.samples.size() * 2);
    }
    // Chunks are padded to an even length that the size field does not count: a size of 5 moves on
    // by 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  EXPECT_EQ(w.bits, 16) << path;
  EXPECT_GT(w.rate, 0) << path;
  return w;
}

int Peak(const Wav& w) {
  int peak = 0;
  // Widened to int first, because the magnitude of -32768 does not fit into 16 bits.
  for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

// Root of the mean square, scaled so that full level is 1: samples that are all 16384 or -16384
// give 0.5. An empty range gives 0.
double Rms(const std::int16_t* begin, const std::int16_t* end) {
  double sum = 0;
  for (const std::int16_t* s = begin; s != end; ++s) sum += double(*s) * *s;
  return begin == end ? 0 : std::sqrt(sum / double(end - begin)) / 32768.0;
}
double Rms(const Wav& w) { return Rms(w.samples.data(), w.samples.data() + w.samples.size()); }

TEST(AudioFiles, MusicHasThreeCalmLoopableTracksOfAMinuteOrMore) {
  SKIP_UNLESS_RESOURCES_WERE_GENERATED();
  const fs::path folder = ResourcesRoot() / "Audio" / "Music";
  ASSERT_TRUE(fs::is_directory(folder));
  int tracks = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++tracks;
    const Wav w = ReadWav(entry.path());
    EXPECT_GE(w.Seconds(), 60.0);
    EXPECT_LT(Peak(w), 32767) << "clipped";
    EXPECT_GT(Rms(w), 0.03) << "too quiet to hear";
    // Has to stop the test here: front, back and the windows of w.rate samples below need a buffer
    // of at least this size.
    ASSERT_GT(w.samples.size(), size_t(2 * w.rate));
    // A loop joins its end to its start: that step must look like an ordinary step of the track, not a click.
    std::vector<int> steps;
    steps.reserve(w.samples.size());
    for (size_t i = 1; i < w.samples.size(); ++i) steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
    // Puts only the 99th percentile in its place, which is cheaper than sorting millions of steps.
    // With 1000 steps it is the one at index 990, so a few sharp peaks do not raise what counts as
    // usual.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int usualStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), usualStep) << "audible click at the loop point";
    // Nor may the track fade in or out, which would leave a gap of silence each time it loops.
    const std::int16_t* begin = w.samples.data();
    const std::int16_t* end = begin + w.samples.size();
    // Compares the first w.rate samples with the whole track, and half of its level is enough, so
    // a softer opening passes while a fade from silence does not.
    EXPECT_GT(Rms(begin, begin + w.rate), Rms(w) * 0.5) << "fades in";
    EXPECT_GT(Rms(end - w.rate, end), Rms(w) * 0.5) << "fades out";
  }
  EXPECT_GE(tracks, 3);
}

TEST(AudioFiles, EveryDiveAndMenuEffectIsShortAndUnclipped) {
  SKIP_UNLESS_RESOURCES_WERE_GENERATED();
  struct Effect {
    const char* name;
    double minSeconds, maxSeconds;
  };
  // The line sound plays while the hook is hauled up over 2 s.
  const Effect effects[] = {{"CatchBubble", 0.1, 1.5}, {"TreasureCoin", 0.2, 2.0}, {"TrapBroken", 0.2, 2.0},
                            {"LineHaul", 1.8, 3.0},    {"Splash", 0.3, 2.0},       {"ButtonClick", 0.02, 0.3}};
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.name);
    const fs::path file = ResourcesRoot() / "Audio" / "Effects" / (std::string(e.name) + ".wav");
    ASSERT_TRUE(fs::is_regular_file(file));
    const Wav w = ReadWav(file);
    EXPECT_GE(w.Seconds(), e.minSeconds);
    EXPECT_LE(w.Seconds(), e.maxSeconds);
    EXPECT_LT(Peak(w), 32767) << "clipped";
    // About a quarter of full scale, as 8000 / 32767 is roughly 0.24.
    EXPECT_GT(Peak(w), 8000) << "too faint";
  }
}

}  // namespace
