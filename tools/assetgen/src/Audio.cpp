#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Synth.h"

namespace {

constexpr int kRate = 22050;
using V = Synth::Voice;

struct Chord {
  int root;                // MIDI note of the bass
  std::vector<int> tones;  // MIDI notes of the chord, mid register
};

// One calm track: a pad holds each chord, an arpeggio moves through it, a sparse melody sings over it.
struct Track {
  std::string name;
  double bpm;
  int barsPerChord;
  int cycles;
  std::vector<Chord> chords;
  V arpVoice, leadVoice;
  std::vector<int> scale;  // melody notes to pick from
  unsigned seed;
  double echo;
};

// One note of a melody phrase: on which beat of the bar, which note and for how many beats.
struct PhraseNote {
  int beat;
  int note;
  int beats;
};

// A singable phrase for one bar: a random walk over the scale in small steps, with rests, ending on a chord tone.
std::vector<PhraseNote> MakePhrase(const Track& t, const Chord& ch, std::mt19937& rng) {
  std::uniform_real_distribution<double> chance(0, 1);
  const int top = ch.tones.back() + 12;
  size_t at = 0;
  for (size_t i = 0; i < t.scale.size(); ++i) {
    if (std::abs(t.scale[i] - top) < std::abs(t.scale[at] - top)) at = i;
  }
  std::vector<PhraseNote> phrase;
  for (int beat = 0; beat < 4;) {
    if (beat > 0 && chance(rng) < 0.3) {  // a rest lets the phrase breathe
      ++beat;
      continue;
    }
    const double step = chance(rng);
    const int move = step < 0.35 ? -1 : step < 0.7 ? 1 : step < 0.85 ? -2 : 2;
    at = size_t(std::clamp(int(at) + (beat == 0 ? 0 : move), 0, int(t.scale.size()) - 1));
    const int beats = (beat < 3 && chance(rng) < 0.35) ? 2 : 1;
    phrase.push_back({beat, t.scale[at], beats});
    beat += beats;
  }
  // Settle on the chord: the last note moves to the nearest chord tone an octave up.
  int nearest = ch.tones.front() + 12;
  for (int tone : ch.tones) {
    if (std::abs(tone + 12 - phrase.back().note) < std::abs(nearest - phrase.back().note)) nearest = tone + 12;
  }
  phrase.back().note = nearest;
  return phrase;
}

std::vector<float> Compose(const Track& t) {
  const double beat = 60.0 / t.bpm;
  const double chordLen = beat * 4 * t.barsPerChord;
  const double total = chordLen * t.chords.size() * t.cycles;
  Synth s(kRate, total, true);
  std::mt19937 rng(t.seed);
  // The phrases are made once and come back every cycle, so the tune is recognisable rather than aimless.
  std::vector<std::vector<std::vector<PhraseNote>>> phrases(t.chords.size());
  for (size_t c = 0; c < t.chords.size(); ++c) {
    for (int bar = 0; bar < t.barsPerChord; ++bar) phrases[c].push_back(MakePhrase(t, t.chords[c], rng));
  }
  for (int cycle = 0; cycle < t.cycles; ++cycle) {
    for (size_t c = 0; c < t.chords.size(); ++c) {
      const Chord& ch = t.chords[c];
      const double at = (cycle * t.chords.size() + c) * chordLen;
      for (int tone : ch.tones) s.Note(at, chordLen * 0.95, Synth::MidiToHz(tone), 0.07, V::Pad);
      for (int bar = 0; bar < t.barsPerChord; ++bar) {
        const double barAt = at + bar * beat * 4;
        s.Note(barAt, beat * 2.5, Synth::MidiToHz(ch.root), 0.22, V::Bass);
        s.Note(barAt + beat * 2.5, beat * 1.2, Synth::MidiToHz(ch.root + (bar % 2 ? 7 : 12)), 0.14, V::Bass);
        // Eighth-note arpeggio up and down the chord.
        const int pattern[] = {0, 1, 2, 3, 2, 1, 0, 1};
        for (int e = 0; e < 8; ++e) {
          const int note = ch.tones[size_t(pattern[e] % int(ch.tones.size()))];
          s.Note(barAt + e * beat / 2, beat * 0.45, Synth::MidiToHz(note + 12), e % 2 ? 0.07 : 0.1, t.arpVoice);
        }
        // The melody: only its strong beats in the first cycle, all of it afterwards.
        for (const PhraseNote& n : phrases[c][size_t(bar)]) {
          if (cycle == 0 && n.beat % 2 == 1) continue;
          s.Note(barAt + n.beat * beat, beat * n.beats, Synth::MidiToHz(n.note), 0.12, t.leadVoice);
        }
      }
    }
  }
  s.Echo(beat * 0.75, 0.35, t.echo);
  s.LowPass(6000);
  s.Normalize(0.85);
  return s.Samples();
}

std::vector<Track> Tracks() {
  return {
      {"CalmWaters", 80, 2, 3,
       {{48, {60, 64, 67, 72}}, {45, {57, 60, 64, 69}}, {41, {57, 60, 65, 69}}, {43, {59, 62, 67, 71}}},
       V::Marimba, V::Bell, {72, 74, 76, 79, 81, 84}, 7, 0.35},
      {"DeepCurrent", 66, 2, 3,
       {{45, {57, 60, 64, 67}}, {50, {57, 62, 66, 69}}, {41, {57, 60, 64, 65}}, {40, {55, 59, 62, 67}}},
       V::Bell, V::Flute, {69, 72, 74, 76, 79, 81}, 11, 0.45},
      {"HarborBreeze", 96, 2, 4,
       {{43, {55, 59, 62, 67}}, {40, {55, 59, 64, 67}}, {48, {55, 60, 64, 67}}, {50, {57, 62, 66, 69}}},
       V::Pluck, V::Flute, {67, 69, 71, 74, 76, 79}, 5, 0.3},
  };
}

std::vector<float> CatchBubble() {
  Synth s(kRate, 0.6, false);
  for (int i = 0; i < 4; ++i) s.Sweep(i * 0.09, 0.12, 280 + i * 60, 900 + i * 150, 0.6);
  s.Echo(0.06, 0.3, 0.3);
  s.Normalize(0.8);
  return s.Samples();
}

std::vector<float> TreasureCoin() {
  Synth s(kRate, 0.9, false);
  s.Note(0.0, 0.08, 988, 0.6, V::Bell);
  s.Note(0.08, 0.4, 1319, 0.7, V::Bell);
  s.Note(0.08, 0.4, 2637, 0.15, V::Bell);
  s.Normalize(0.8);
  return s.Samples();
}

std::vector<float> TrapBroken() {
  Synth s(kRate, 0.9, false);
  s.Sweep(0.0, 0.35, 160, 50, 0.9);
  s.Noise(0.0, 0.25, 4000, 600, 0.6, 3);
  for (double f : {523.0, 1187.0, 1723.0, 2440.0}) s.Note(0.02, 0.05, f, 0.12, V::Bell);
  s.Noise(0.18, 0.2, 2500, 800, 0.3, 4);
  s.Normalize(0.85);
  return s.Samples();
}

std::vector<float> LineHaul() {
  Synth s(kRate, 2.1, false);
  // The reel's ratchet clicks quicken as the line comes in, over a rushing of water.
  double t = 0;
  int i = 0;
  while (t < 1.95) {
    s.Noise(t, 0.012, 6000, 3000, 0.5, 100 + unsigned(i));
    s.Sweep(t, 0.015, 2200, 1800, 0.15);
    t += 0.09 - 0.05 * (t / 2.0);
    ++i;
  }
  s.Noise(0.0, 2.0, 500, 1400, 0.25, 9);
  s.Normalize(0.8);
  return s.Samples();
}

std::vector<float> Splash() {
  Synth s(kRate, 1.0, false);
  s.Noise(0.0, 0.7, 5000, 400, 0.9, 21);
  s.Sweep(0.0, 0.25, 200, 60, 0.5);
  std::mt19937 rng(2);
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < 6; ++i) s.Sweep(0.2 + u(rng) * 0.6, 0.06, 500 + u(rng) * 500, 1200 + u(rng) * 600, 0.2);
  s.Normalize(0.85);
  return s.Samples();
}

std::vector<float> ButtonClick() {
  Synth s(kRate, 0.08, false);
  s.Sweep(0.0, 0.05, 1800, 1200, 0.8);
  s.Noise(0.0, 0.015, 8000, 4000, 0.3, 1);
  s.Normalize(0.7);
  return s.Samples();
}

}  // namespace

void RegisterAudio(JobList& jobs) {
  for (const Track& t : Tracks()) {
    jobs.AddFile("Audio/Music/" + t.name + ".wav", [t](const std::filesystem::path& root) {
      WriteWav((root / "Audio/Music" / (t.name + ".wav")).string(), Compose(t), kRate);
    });
  }
  const std::vector<std::pair<std::string, std::vector<float> (*)()>> effects = {
      {"CatchBubble", CatchBubble}, {"TreasureCoin", TreasureCoin}, {"TrapBroken", TrapBroken},
      {"LineHaul", LineHaul},       {"Splash", Splash},             {"ButtonClick", ButtonClick}};
  for (const auto& [name, make] : effects) {
    const std::string n = name;
    auto* f = make;
    jobs.AddFile("Audio/Effects/" + n + ".wav", [n, f](const std::filesystem::path& root) {
      WriteWav((root / "Audio/Effects" / (n + ".wav")).string(), f(), kRate);
    });
  }
}
