/*
 * Mixes synthesised sounds into one float buffer and writes float samples out as a 16-bit WAV
 * file. Note, Sweep and Noise compute a sample at a time and sum it in through Add, which alone
 * decides what happens past the buffer's ends. Echo, LowPass and Normalize rework the whole buffer
 * in place, so they touch only what was mixed before them. Normalize fits last, because later
 * mixing or echo can raise the peak again.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

Synth::Synth(int sampleRate, double seconds, bool wrapAround)
    : rate_(sampleRate), wrap_(wrapAround), buffer_(size_t(std::llround(seconds * sampleRate)), 0.0f) {}

// Equal temperament around note 69 at 440 Hz: twelve steps up double the pitch, so 81 gives 880
// and 57 gives 220.
double Synth::MidiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void Synth::Add(long index, double value) {
  const long n = long(buffer_.size());
  if (wrap_) {
    // The remainder keeps the sign of the index, so with n = 100 an index of -1 stays -1 and needs
    // n added to reach 99.
    index %= n;
    if (index < 0) index += n;
  } else if (index < 0 || index >= n) {
    return;
  }
  buffer_[size_t(index)] += float(value);
}

void Synth::Note(double start, double duration, double f, double amp, Voice voice) {
  // Every voice gets a release tail beyond its nominal length.
  double attack = 0.005, release = 0.3, decay = 0;
  // A decay of 0 means the voice holds its level until the release, as Pad and Flute do; the
  // others fade from the first sample. Pad's attack grows with the note: 2 s long gives a 0.6 s
  // rise.
  switch (voice) {
    case Voice::Pad: attack = duration * 0.3; release = 1.2; break;
    case Voice::Marimba: release = 0.2; decay = 4.5; break;
    case Voice::Bell: release = 0.8; decay = 1.6; break;
    case Voice::Bass: attack = 0.01; release = 0.25; decay = 0.9; break;
    case Voice::Pluck: attack = 0.002; release = 0.15; decay = 3.2; break;
    case Voice::Flute: attack = 0.06; release = 0.25; break;
  }
  const long first = long(std::llround(start * rate_));
  const long total = long((duration + release) * rate_);
  const double w = 2 * M_PI * f / rate_;
  for (long i = 0; i < total; ++i) {
    const double t = double(i) / rate_;
    double env = t < attack ? t / attack : 1.0;
    if (decay > 0) env *= std::exp(-decay * t);
    // The release is a linear ramp on top of the decay: halfway through the tail the factor is
    // 0.5.
    if (t > duration) env *= std::max(0.0, 1 - (t - duration) / release);
    if (env <= 0) continue;
    const double ph = w * i;
    double v = 0;
    switch (voice) {
      case Voice::Pad:
        // The slightly detuned partials drift against each other: at 440 Hz the 1.003 copy lies
        // 1.32 Hz higher, giving a slow beat.
        v = 0.5 * std::sin(ph) + 0.25 * std::sin(ph * 1.003 + 1) + 0.2 * std::sin(2 * ph * 0.998) + 0.08 * std::sin(3 * ph);
        break;
      case Voice::Marimba:
        v = std::sin(ph) + 0.35 * std::sin(4 * ph) * std::exp(-14 * t);
        break;
      case Voice::Bell:
        // Fewer sidebands on high notes, so none of them folds back above the Nyquist limit.
        v = std::sin(ph + 1.8 * std::min(1.0, 1200.0 / f) * std::exp(-3 * t) * std::sin(3.5 * ph));
        break;
      case Voice::Bass:
        v = std::sin(ph) + 0.25 * std::sin(2 * ph);
        break;
      case Voice::Pluck:
        v = std::sin(ph) + 0.5 * std::sin(2 * ph) * std::exp(-6 * t) + 0.25 * std::sin(3 * ph) * std::exp(-9 * t);
        break;
      case Voice::Flute:
        // The inner sine is a 5 Hz vibrato of 0.08 radians, which bends the pitch by at most 0.4
        // Hz.
        v = std::sin(ph + 0.08 * std::sin(2 * M_PI * 5 * t)) + 0.1 * std::sin(2 * ph);
        break;
    }
    Add(first + i, amp * env * v);
  }
}

void Synth::Sweep(double start, double duration, double fromHz, double toHz, double amp) {
  const long first = long(std::llround(start * rate_));
  const long total = long(duration * rate_);
  double phase = 0;
  for (long i = 0; i < total; ++i) {
    const double k = double(i) / total;
    // Moves by equal ratios, not equal steps: from 200 to 800 Hz the midpoint is 400. Both ends
    // must therefore be above zero.
    const double f = fromHz * std::pow(toHz / fromHz, k);
    // The phase is summed sample by sample because the frequency changes; multiplying the current
    // frequency by the time would give the wrong pitch.
    phase += 2 * M_PI * f / rate_;
    const double env = std::min(1.0, i / (0.004 * rate_)) * std::pow(1 - k, 2);
    Add(first + i, amp * env * std::sin(phase));
  }
}

void Synth::Noise(double start, double duration, double fromCutoff, double toCutoff, double amp, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> white(-1, 1);
  const long first = long(std::llround(start * rate_));
  const long total = long(duration * rate_);
  double y = 0;
  for (long i = 0; i < total; ++i) {
    const double k = double(i) / total;
    const double cutoff = fromCutoff + (toCutoff - fromCutoff) * k;
    // Recomputed for each sample as the cut-off moves. A cut-off of 0 gives a = 0, which freezes
    // y; a high one brings a near 1 and lets the noise through.
    const double a = 1 - std::exp(-2 * M_PI * cutoff / rate_);
    y += a * (white(rng) - y);
    const double env = std::min(1.0, i / (0.003 * rate_)) * std::pow(1 - k, 1.5);
    Add(first + i, amp * env * y);
  }
}

void Synth::Echo(double delaySeconds, double feedback, double mix) {
  const size_t n = buffer_.size();
  const size_t d = size_t(delaySeconds * rate_);
  if (d == 0 || d >= n) return;
  // wet[i] = dry[i - d] + feedback * wet[i - d]; round a looping buffer a second pass lets the tail feed the start.
  std::vector<float> wet(n, 0.0f);
  const int passes = wrap_ ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      if (i >= d) {
        wet[i] = float(buffer_[i - d] + feedback * wet[i - d]);
      } else if (wrap_) {
        // The first samples read from the end of the loop: with n = 10 and d = 3, sample 0 reads
        // 7. On the first pass that part of wet is still zero; the second pass finds it filled.
        wet[i] = float(buffer_[n - d + i] + feedback * wet[n - d + i]);
      }
    }
  }
  for (size_t i = 0; i < n; ++i) buffer_[i] += float(mix * wet[i]);
}

void Synth::LowPass(double cutoffHz) {
  const double a = 1 - std::exp(-2 * M_PI * cutoffHz / rate_);
  // A looping buffer starts the filter from its last sample, not from silence, which softens the
  // step at the seam.
  double y = wrap_ && !buffer_.empty() ? buffer_.back() : 0;
  for (float& s : buffer_) {
    y += a * (s - y);
    s = float(y);
  }
}

void Synth::Normalize(double peak) {
  float loudest = 0;
  for (float s : buffer_) loudest = std::max(loudest, std::fabs(s));
  // Silence and an empty buffer leave here, before the division by the loudest sample.
  if (loudest <= 0) return;
  const float k = float(peak / loudest);
  for (float& s : buffer_) s *= k;
}

void WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36. So 1000 samples give 2036.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(std::uint32_t(sampleRate));
  u32(std::uint32_t(sampleRate * 2));
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  std::vector<std::int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Values beyond full scale are held at the limit, so 1.5 becomes 32767 instead of overflowing
    // the 16-bit integer.
    const double v = std::clamp(double(samples[i]), -1.0, 1.0);
    pcm[i] = std::int16_t(std::lround(v * 32767.0));
  }
  out.write(reinterpret_cast<const char*>(pcm.data()), std::streamsize(pcm.size() * 2));
  // Stream errors stick, so this one check also catches a file that failed to open.
  if (!out) throw std::runtime_error("cannot write " + path);
}
