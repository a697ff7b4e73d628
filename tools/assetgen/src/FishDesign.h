#pragma once
#include <cairo.h>

#include <functional>
#include <vector>

#include "Color.h"

// Where the body of a streamlined creature lies, so extras can be drawn on it.
struct FishGeometry {
  double tailJoin = 0;   // x where the body meets the tail fin
  double nose = 0;       // x of the nose
  double centre = 0;     // y of the centre line at the tail
  double upper = 0;      // half height above the centre line, px
  double lower = 0;      // half height below it, px
  double tailLength = 0; // px
  double lineWidth = 2;
  std::function<double(double)> profile;   // 0..1 thickness along u
  std::function<double(double)> midline;   // y offset of the centre line along u

  double X(double u) const { return tailJoin + u * (nose - tailJoin); }
  double Mid(double u) const { return centre + midline(u); }
  double Top(double u) const { return Mid(u) - upper * profile(u); }
  double Bottom(double u) const { return Mid(u) + lower * profile(u); }
  // v runs from -1 (back) through 0 (centre line) to +1 (belly).
  double V(double u, double v) const { return v < 0 ? Mid(u) + v * upper * profile(u) : Mid(u) + v * lower * profile(u); }
};

enum class TailKind { Forked, Lunate, Rounded, Truncate, Fancy, Shark, Fluke, Paddle, None };
enum class FinKind { None, Soft, Spiny, Sail, Triangle, Crescent, Trailing, Ribbon };

// A vertical band across the body, as on a clownfish.
struct Band {
  double u = 0.5;
  double width = 0.08;
  Color color;
  Color edge{0, 0, 0, 0};
};

struct Spots {
  int count = 0;
  double minRadius = 2, maxRadius = 4;  // px
  double vFrom = -0.9, vTo = 0.9;
  double uFrom = 0.05, uTo = 0.95;
  Color color;
  unsigned seed = 1;
};

// Everything that tells one streamlined species from another.
struct FishDesign {
  double length = 1.0;       // metres, tail tip to nose
  double height = 0.38;      // body height over body length
  double tallestAt = 0.55;   // 0 tail, 1 nose
  double roundness = 0.55;   // profile exponent: lower is fuller
  double bellyShare = 1.0;   // lower half over upper half
  double peduncle = 0.16;    // tail stalk over body height
  double noseDrop = 0.0;     // nose below the centre line, in upper half heights
  double tailShare = 0.2;    // share of the length taken by the tail fin
  double waveAmplitude = 0;  // a wavy spine, in upper half heights
  double waves = 0;
  TailKind tail = TailKind::Forked;
  double tailSpread = 1.0;   // tail height over upper half height
  FinKind dorsal = FinKind::Soft;
  double dorsalFrom = 0.35, dorsalTo = 0.7, dorsalHeight = 0.45;
  FinKind second = FinKind::None;  // a second dorsal fin
  double secondFrom = 0.12, secondTo = 0.25, secondHeight = 0.3;
  FinKind anal = FinKind::Soft;
  double analFrom = 0.2, analTo = 0.42, analHeight = 0.3;
  double pectoral = 0.35;    // size over upper half height; 0 for none
  double pectoralAngle = 0.5;
  double pelvic = 0.22;
  double eyeSize = 0.16;     // over upper half height
  double eyeU = 0.85, eyeV = -0.3;
  double gillU = 0.74;       // 0 for none
  bool gillSlits = false;    // sharks
  bool mouthOpen = false;
  bool teeth = false;
  double mouthSize = 0.1;    // share of body length
  Color back = Color::Hex(0x4a7fb5), belly = Color::Hex(0xdfe9f2), fin = Color::Hex(0x3d6a9a);
  Color iris = Color::Hex(0x2b2b2b);
  Color tailFin{0, 0, 0, 0};      // when set, the tail's own colour
  Color pectoralFin{0, 0, 0, 0};  // when set, the pectoral's own colour
  double finAlpha = 0.95;
  std::vector<Band> bands;
  std::vector<Spots> spots;
  int stripes = 0;           // horizontal stripes
  Color stripeColor;
  double stripeWidth = 0.08;
  int bars = 0;              // soft vertical bars
  Color barColor;
  bool lateralLine = false;
  bool scales = false;
  // Details of one species: under the body, over it (clipped to it) and on top of everything.
  std::function<void(cairo_t*, const FishGeometry&)> under, onBody, over;
};
