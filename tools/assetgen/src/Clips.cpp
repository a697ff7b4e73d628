/*
 * Turns a kind of motion, or a list of sprites, into a looping animation clip stored as JSON.
 * ShapeOf describes a motion as functions of a phase, Keys samples them into timed keys, and
 * WriteClip puts the result on disk. The two public functions just queue a job; the sampling and
 * writing happen when the job is called with the output root.
 */
#include "Clips.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

// One motion as functions of the phase p in [0, 1); a missing function leaves that channel out.
struct ClipShape {
  double length = 1;
  std::function<Vec3(double)> position, rotation, scale;
};

// The phase is counted in turns, not radians: 0.25 starts the wave at its peak. A swing that uses
// 0.25 beside one that uses 0 is therefore at its extreme while the other passes through its
// middle.
double Wave(double p, double phase = 0) { return std::sin(2 * M_PI * (p + phase)); }

ClipShape ShapeOf(Motion m) {
  switch (m) {
    // For a swimming fish the bob leads the turn by a quarter: at p = 0 it is 0.03 up with no
    // tilt, at p = 0.25 it is level and tilted by 4 degrees.
    case Motion::Swim:
      return {1.0, [](double p) { return Vec3{0, 0.03 * Wave(p, 0.25), 0}; },
              [](double p) { return Vec3{0, 0, 4 * Wave(p)}; }, nullptr};
    case Motion::SwimLarge:
      return {2.4, [](double p) { return Vec3{0, 0.06 * Wave(p, 0.25), 0}; },
              [](double p) { return Vec3{0, 0, 2.5 * Wave(p)}; }, nullptr};
    case Motion::Wriggle:
      return {1.2, [](double p) { return Vec3{0, 0.05 * Wave(p, 0.25), 0}; },
              [](double p) { return Vec3{0, 0, 7 * Wave(p)}; },
              [](double p) { return Vec3{1 + 0.03 * Wave(2 * p), 1, 1}; }};
    case Motion::Flap:
      return {1.6, [](double p) { return Vec3{0, 0.05 * Wave(p, 0.25), 0}; },
              [](double p) { return Vec3{0, 0, 2 * Wave(p)}; },
              [](double p) { return Vec3{1, 1 - 0.07 * (1 + Wave(p)), 1}; }};
    case Motion::Paddle:
      return {2.2, [](double p) { return Vec3{0, 0.08 * Wave(p), 0}; },
              [](double p) { return Vec3{0, 0, 3 * Wave(p, 0.25)}; }, nullptr};
    case Motion::Pulse:
      return {1.6, [](double p) { return Vec3{0, 0.12 * Wave(p), 0}; }, nullptr,
              [](double p) { return Vec3{1 + 0.08 * Wave(p), 1 - 0.1 * Wave(p), 1}; }};
    case Motion::Crawl:
      // The absolute value makes two small hops per loop and keeps the height from going below
      // zero.
      return {0.8, [](double p) { return Vec3{0.03 * Wave(p), 0.02 * std::fabs(Wave(p)), 0}; },
              [](double p) { return Vec3{0, 0, 2 * Wave(p, 0.25)}; }, nullptr};
    case Motion::Hover:
      return {2.0, [](double p) { return Vec3{0, 0.08 * Wave(p), 0}; },
              [](double p) { return Vec3{0, 0, 3 * Wave(p, 0.25)}; }, nullptr};
    case Motion::Spin:
      return {6.0, nullptr, [](double p) { return Vec3{0, 0, 360 * p}; }, nullptr};
    case Motion::Bob:
      return {2.5, [](double p) { return Vec3{0, 0.08 * Wave(p), 0}; },
              [](double p) { return Vec3{0, 0, 2 * Wave(p, 0.25)}; }, nullptr};
    case Motion::Sway:
      return {2.0, nullptr, [](double p) { return Vec3{0, 0, 6 * Wave(p)}; },
              [](double p) { return Vec3{1 + 0.04 * Wave(p, 0.25), 1, 1}; }};
    case Motion::Rock:
      return {3.0, [](double p) { return Vec3{0, 0.05 * Wave(p, 0.25), 0}; },
              [](double p) { return Vec3{0, 0, 3 * Wave(p)}; }, nullptr};
    case Motion::Swing:
      return {1.8, nullptr, [](double p) { return Vec3{0, 0, 6 * Wave(p)}; }, nullptr};
    case Motion::Glow:
      return {1.4, nullptr, nullptr,
              [](double p) { return Vec3{1 + 0.06 * Wave(p), 1 + 0.06 * Wave(p), 1}; }};
  }
  // A value without a case gets a length of 1 and no channels, so its clip holds no keys.
  return {};
}

// Rounds to four decimals. Adding 0.0 turns a negative zero, which tiny negative sine values round
// to, into a plain zero.
double Round(double v) { return std::round(v * 10000.0) / 10000.0 + 0.0; }

nlohmann::ordered_json Keys(const ClipShape& shape, const std::function<Vec3(double)>& f) {
  constexpr int steps = 12;
  nlohmann::ordered_json keys = nlohmann::ordered_json::array();
  // Both ends are included, which gives 13 keys. In a clip of 2.4 s they are 0.2 s apart.
  for (int i = 0; i <= steps; ++i) {
    const double p = double(i) / steps;
    // Every channel is periodic, so the last key equals the first (a spin ends one full turn on).
    const Vec3 v = f(p);
    keys.push_back({{"t", Round(shape.length * p)}, {"v", {Round(v.x), Round(v.y), Round(v.z)}}});
  }
  return keys;
}

void WriteClip(const std::filesystem::path& path, const nlohmann::ordered_json& clip) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path);
  out << clip.dump(1) << "\n";
  // This also catches a file that could not be opened, because writing to such a stream leaves it
  // in a failed state.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void AddClip(JobList& jobs, const std::string& address, Motion motion) {
  // An empty address means that no clip is wanted, and no job is queued.
  if (address.empty()) return;
  jobs.AddFile("Animations/" + address + ".json", [address, motion](const std::filesystem::path& root) {
    const ClipShape shape = ShapeOf(motion);
    nlohmann::ordered_json clip;
    clip["name"] = address;
    clip["length"] = shape.length;
    clip["loop"] = true;
    if (shape.position) clip["position"] = Keys(shape, shape.position);
    if (shape.rotation) clip["rotation"] = Keys(shape, shape.rotation);
    if (shape.scale) clip["scale"] = Keys(shape, shape.scale);
    WriteClip(root / "Animations" / (address + ".json"), clip);
  });
}

void AddSpriteClip(JobList& jobs, const std::string& address, const std::vector<std::string>& sprites,
                   double secondsPerSprite) {
  jobs.AddFile("Animations/" + address + ".json", [address, sprites, secondsPerSprite](const std::filesystem::path& root) {
    nlohmann::ordered_json clip;
    clip["name"] = address;
    // The clip's length gives the last sprite its time: three sprites at 0.2 s start at 0, 0.2 and
    // 0.4, and the clip ends at 0.6.
    clip["length"] = Round(secondsPerSprite * double(sprites.size()));
    clip["loop"] = true;
    // Starting from an explicit array makes an empty sprite list come out as [] instead of null.
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (size_t i = 0; i < sprites.size(); ++i) {
      frames.push_back({{"t", Round(secondsPerSprite * double(i))}, {"sprite", sprites[i]}});
    }
    clip["frames"] = frames;
    WriteClip(root / "Animations" / (address + ".json"), clip);
  });
}
