#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A tiny offline synthesiser: notes are mixed into a mono buffer, which can wrap round so music loops seamlessly.
class Synth {
 public:
  enum class Voice { Pad, Marimba, Bell, Bass, Pluck, Flute };

  Synth(int sampleRate, double seconds, bool wrapAround);

  int SampleRate() const { return rate_; }
  double Seconds() const { return double(buffer_.size()) / rate_; }

  void Note(double start, double duration, double frequency, double amplitude, Voice voice);
  // A frequency sweep with an exponential fade, for blips and thuds.
  void Sweep(double start, double duration, double fromHz, double toHz, double amplitude);
  // Noise shaped by a one-pole low-pass whose cut-off moves from one value to another.
  void Noise(double start, double duration, double fromCutoff, double toCutoff, double amplitude, unsigned seed);
  // A feedback echo; in a looping buffer the echo tail carries over the seam.
  void Echo(double delaySeconds, double feedback, double mix);
  void LowPass(double cutoffHz);
  // Scales so the loudest sample has this magnitude (below 1, so nothing clips).
  void Normalize(double peak);

  const std::vector<float>& Samples() const { return buffer_; }

  static double MidiToHz(int note);

 private:
  void Add(long index, double value);

  int rate_;
  bool wrap_;
  std::vector<float> buffer_;
};

// Writes 16-bit mono PCM; throws when the file cannot be written.
void WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);
