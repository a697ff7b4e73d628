/*
 * Builds a FishDesign for each creature: numbers and colours that shape it, plus small painters
 * for marks that plain fields can't give. Painters are stored in under, onBody or over and run
 * later with a FishGeometry for the body being drawn. Through it they place things by u, which
 * grows from the tail join at 0 to the nose at 1, and by v, negative toward the back and positive
 * toward the belly. Most sizes are shares of g.upper or g.lineWidth, so marks follow the
 * creature's size. The painters capture nothing, so they stay valid after the function returns.
 */
#include "Species.h"

#include <cmath>

#include "Draw.h"

namespace Species {
namespace {

const Color kWhite = Color::Hex(0xffffff);
const Color kInk = Color::Hex(0x1b1b22);

// Small finlets between the second dorsal and the tail, as tunas and mackerels have.
void Finlets(cairo_t* cr, const FishGeometry& g, const Color& c, int count) {
  // The places follow u = 0.04 + 0.2 * i / count and stay below 0.24 whatever the count: 4 gives
  // 0.04, 0.09, 0.14 and 0.19. A design's rear fins should start ahead of the last one. A count of
  // 0 draws nothing, and the division is not reached.
  for (int i = 0; i < count; ++i) {
    const double u = 0.04 + 0.2 * i / count;
    const double s = g.upper * 0.14;
    // One finlet on the back (dir -1) and one on the belly (dir 1); dir mirrors the triangle. Its
    // base is sunk 2 units into the body and its tip stands s outside, leaning toward the tail.
    for (int dir : {-1, 1}) {
      const double y = dir < 0 ? g.Top(u) : g.Bottom(u);
      Draw::Polygon(cr, {{g.X(u) + s * 0.5, y - dir * 2}, {g.X(u) - s * 0.6, y + dir * s}, {g.X(u) - s * 0.5, y - dir * 2}});
      Draw::FillAndOutline(cr, c, c.Darker(0.4), g.lineWidth * 0.5);
    }
  }
}

// A pointed bill sticking out ahead of the nose.
void Bill(cairo_t* cr, const FishGeometry& g, double length, const Color& c) {
  // The root is at u 0.97, a little inside the head, so no gap shows at the nose. It is 0.26 of
  // g.upper thick there, and the tip lies just 0.02 below the midline.
  const double x = g.X(0.97), y = g.Mid(0.97);
  Draw::Polygon(cr, {{x, y - g.upper * 0.12}, {x + length, y + g.upper * 0.02}, {x, y + g.upper * 0.14}});
  Draw::GradientAndOutline(cr, y - g.upper * 0.12, y + g.upper * 0.14, c.Lighter(0.2), c.Darker(0.2), c.Darker(0.5),
                           g.lineWidth * 0.8);
}

// Strokes three whiskers from one point near the nose. The angle a is 0.35, 0.8 and 1.25 radians,
// measured down from straight ahead, so each next one hangs steeper. With length 100 the first
// ends about 19 ahead and 38 down, the last about 6 ahead and 104 down.
void Whiskers(cairo_t* cr, const FishGeometry& g, const Color& c, double length) {
  const double x = g.X(0.985), y = g.Mid(0.985) + g.upper * 0.1;
  cairo_set_line_width(cr, g.lineWidth * 0.9);
  Draw::SetColor(cr, c);
  for (int i = 0; i < 3; ++i) {
    const double a = 0.35 + i * 0.45;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + length * 0.4, y + length * 0.1 * i, x + length * 0.5 * std::cos(a), y + length * std::sin(a) * 0.9,
                   x + length * 0.2 * std::cos(a), y + length * std::sin(a) * 1.1);
  }
  cairo_stroke(cr);
}

// A glowing dot, as the lights of deep-sea creatures.
void Glow(cairo_t* cr, double x, double y, double r, const Color& c) {
  // The gradient reaches 2.6 times r, so r is roughly the bright core and the halo needs room
  // around it. White at the centre turns to c at 0.3 of the way, which is 0.78 r, then fades out.
  // The alpha of c has no effect.
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r * 2.6);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.3, c.r, c.g, c.b, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r * 2.6, 0, 2 * M_PI);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so the one made here must still be
  // released.
  cairo_pattern_destroy(p);
}

// x and y mark the middle of the base and w is half its width. The tip lies h below, so a positive
// h hangs the fang from an upper jaw.
void Fang(cairo_t* cr, double x, double y, double w, double h) {
  Draw::Polygon(cr, {{x - w, y}, {x + w, y}, {x, y + h}});
  Draw::FillAndOutline(cr, Color::Hex(0xfdfbf0), Color::Hex(0x8a8470), 1);
}

}  // namespace

// Three thin pale bands of equal width stand 0.2 apart. The crown spot lies above and a little
// ahead of the eye, so moving eyeU or eyeV means moving the spot as well.
FishDesign AngelFish() {
  FishDesign s;
  s.length = 0.95; s.height = 0.78; s.tallestAt = 0.55; s.roundness = 0.7; s.tail = TailKind::Lunate;
  s.tailShare = 0.18; s.tailSpread = 0.7;
  s.back = Color::Hex(0x2f64c9); s.belly = Color::Hex(0xf9c531); s.fin = Color::Hex(0x2a5ec0);
  s.tailFin = Color::Hex(0xffcf2e); s.pectoralFin = Color::Hex(0xffd84a);
  s.dorsal = FinKind::Trailing; s.dorsalFrom = 0.42; s.dorsalTo = 0.82; s.dorsalHeight = 0.9;
  s.anal = FinKind::Trailing; s.analFrom = 0.35; s.analTo = 0.72; s.analHeight = 0.85;
  s.bands = {{0.66, 0.025, Color::Hex(0x86d4ff, 0.9)}, {0.46, 0.025, Color::Hex(0x86d4ff, 0.9)}, {0.26, 0.025, Color::Hex(0x86d4ff, 0.9)}};
  s.pelvic = 0.5; s.eyeSize = 0.15; s.eyeU = 0.83; s.eyeV = -0.1; s.gillU = 0.72;
  s.onBody = [](cairo_t* cr, const FishGeometry& g) {
    Draw::Ellipse(cr, g.X(0.86), g.V(0.86, -0.75), g.upper * 0.16, g.upper * 0.13);  // the blue crown spot
    Draw::FillAndOutline(cr, Color::Hex(0x1f47a8), Color::Hex(0x8fe0ff), g.lineWidth);
  };
  return s;
}

FishDesign ClownFish() {
  FishDesign s;
  s.length = 0.85; s.height = 0.5; s.tallestAt = 0.55; s.tail = TailKind::Rounded; s.tailShare = 0.2; s.tailSpread = 0.85;
  s.back = Color::Hex(0xf2651a); s.belly = Color::Hex(0xff9b40); s.fin = Color::Hex(0xf47a22);
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.25; s.dorsalTo = 0.72; s.dorsalHeight = 0.4;
  s.anal = FinKind::Soft; s.analFrom = 0.2; s.analTo = 0.42; s.analHeight = 0.35;
  s.bands = {{0.78, 0.12, kWhite, kInk}, {0.45, 0.14, kWhite, kInk}, {0.06, 0.07, kWhite, kInk}};
  s.eyeSize = 0.2; s.gillU = 0;
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // black fin edges
    cairo_new_path(cr);
    // Traces the rear edge of the tail. Both control points are the same, so the curve bulges
    // evenly: it starts and ends at 0.95 of the tail's length and reaches 1.025 in the middle, a
    // quarter of 0.95 plus three quarters of 1.05.
    cairo_move_to(cr, g.tailJoin - g.tailLength * 0.95, g.Mid(0) - g.upper * 0.3);
    cairo_curve_to(cr, g.tailJoin - g.tailLength * 1.05, g.Mid(0), g.tailJoin - g.tailLength * 1.05, g.Mid(0),
                   g.tailJoin - g.tailLength * 0.95, g.Mid(0) + g.upper * 0.3);
    Draw::Stroke(cr, kInk, g.lineWidth * 1.6);
  };
  return s;
}

FishDesign Guppy() {
  FishDesign s;
  s.length = 0.8; s.height = 0.3; s.tallestAt = 0.6; s.tail = TailKind::Fancy; s.tailShare = 0.45; s.tailSpread = 1.5;
  s.back = Color::Hex(0x8a9aa8); s.belly = Color::Hex(0xe5ecef); s.fin = Color::Hex(0xff7a2f);
  s.tailFin = Color::Hex(0xff6a3d); s.finAlpha = 0.9;
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.2; s.dorsalTo = 0.45; s.dorsalHeight = 0.7;
  s.anal = FinKind::None; s.pectoral = 0.3; s.pelvic = 0.15;
  s.eyeSize = 0.3; s.gillU = 0.75;
  s.spots = {{10, 2, 4, -0.6, 0.3, 0.1, 0.55, Color::Hex(0x44b6ff, 0.8), 3}};
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // a peacock tail of blue and yellow spots
    const Color cols[] = {Color::Hex(0x2a8cff, 0.85), Color::Hex(0xffe14d, 0.85), Color::Hex(0x2a8cff, 0.85)};
    for (int i = 0; i < 9; ++i) {
      // Fixed arithmetic scatters the spots, so each run gives the same picture. Since 37 leaves 1
      // when divided by 9, the first term is simply i, and t climbs from 0.35 to about 0.84 along
      // the tail. The second term runs 0, 4, 1, 5, 2, 6, 3, 0, 4, which makes v jump between -0.8
      // and about 0.57.
      const double t = 0.35 + 0.55 * ((i * 37) % 9) / 9.0;
      const double v = ((i * 53) % 7) / 7.0 * 1.6 - 0.8;
      // The offset from the midline is multiplied by t, so the spots spread out as they get
      // further from the body.
      Draw::Ellipse(cr, g.tailJoin - g.tailLength * t, g.Mid(0) + v * g.upper * 1.1 * t, g.upper * 0.18, g.upper * 0.18);
      // The first and third colours are equal, so spots 1, 4 and 7 are yellow and the other six
      // blue.
      Draw::SetColor(cr, cols[i % 3]);
      cairo_fill(cr);
    }
  };
  return s;
}

FishDesign BlueTang() {
  FishDesign s;
  s.length = 1.0; s.height = 0.6; s.tallestAt = 0.5; s.roundness = 0.6; s.tail = TailKind::Lunate; s.tailShare = 0.18;
  s.tailSpread = 0.8;
  s.back = Color::Hex(0x1f5fe0); s.belly = Color::Hex(0x3f8cf2); s.fin = Color::Hex(0x1c4fc0);
  s.tailFin = Color::Hex(0xffd21c); s.pectoralFin = Color::Hex(0xffd21c);
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.1; s.dorsalTo = 0.8; s.dorsalHeight = 0.3;
  s.anal = FinKind::Soft; s.analFrom = 0.1; s.analTo = 0.5; s.analHeight = 0.28;
  s.eyeSize = 0.18; s.eyeU = 0.84; s.eyeV = -0.2; s.gillU = 0;
  s.onBody = [](cairo_t* cr, const FishGeometry& g) {  // the black palette marking
    cairo_new_path(cr);
    // The outline runs along the back toward the tail, returns lower down and ends where it began,
    // at u 0.86 and v -0.25. The v of -1.3 is only a control point that pulls the curve up. If the
    // first point moves, the last must move with it, or closing the path adds a straight edge.
    cairo_move_to(cr, g.X(0.86), g.V(0.86, -0.25));
    cairo_curve_to(cr, g.X(0.6), g.V(0.6, -1.3), g.X(0.25), g.V(0.25, -0.6), g.X(0.02), g.V(0.02, -0.2));
    cairo_curve_to(cr, g.X(0.2), g.V(0.2, 0.1), g.X(0.3), g.V(0.3, -0.1), g.X(0.45), g.V(0.45, 0.2));
    cairo_curve_to(cr, g.X(0.6), g.V(0.6, 0.35), g.X(0.75), g.V(0.75, 0.1), g.X(0.86), g.V(0.86, -0.25));
    cairo_close_path(cr);
    Draw::SetColor(cr, Color::Hex(0x0d1533));
    cairo_fill(cr);
    // Painted on top of the black to open a blue window in it, so it has to come second.
    Draw::Ellipse(cr, g.X(0.45), g.V(0.45, -0.45), g.upper * 0.35, g.upper * 0.18);
    Draw::SetColor(cr, Color::Hex(0x2a6cf0));
    cairo_fill(cr);
  };
  return s;
}

FishDesign YellowTang() {
  FishDesign s;
  s.length = 0.95; s.height = 0.72; s.tallestAt = 0.5; s.roundness = 0.75; s.tail = TailKind::Truncate; s.tailShare = 0.17;
  s.tailSpread = 0.65; s.noseDrop = -0.15;
  s.back = Color::Hex(0xffcc12); s.belly = Color::Hex(0xffe55a); s.fin = Color::Hex(0xffc40a);
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.1; s.dorsalTo = 0.8; s.dorsalHeight = 0.35;
  s.anal = FinKind::Soft; s.analFrom = 0.08; s.analTo = 0.55; s.analHeight = 0.35;
  s.eyeSize = 0.15; s.eyeU = 0.8; s.eyeV = -0.3; s.gillU = 0.7;
  s.over = [](cairo_t* cr, const FishGeometry& g) {
    // Centred on the midline just ahead of the tail join and twice as long as it is high. The
    // outline is a plain 1 unit, not a share of g.lineWidth.
    Draw::Ellipse(cr, g.X(0.08), g.Mid(0.08), g.upper * 0.1, g.upper * 0.05);  // the white tail spine
    Draw::FillAndOutline(cr, kWhite, Color::Hex(0xc99a00), 1);
  };
  return s;
}

FishDesign Basslet() {
  FishDesign s;
  s.length = 0.8; s.height = 0.36; s.tail = TailKind::Lunate; s.tailShare = 0.2;
  s.back = Color::Hex(0x9b3fd6); s.belly = Color::Hex(0xc274ff); s.fin = Color::Hex(0x9b3fd6);
  s.tailFin = Color::Hex(0xffd43a);
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.15; s.dorsalTo = 0.72; s.dorsalHeight = 0.45;
  s.anal = FinKind::Soft; s.analFrom = 0.1; s.analTo = 0.4; s.analHeight = 0.4;
  s.eyeSize = 0.22; s.gillU = 0.74;
  s.onBody = [](cairo_t* cr, const FishGeometry& g) {  // purple front fading into a yellow back half
    // Clear at u 0.55 and full yellow at 0.4. Cairo carries the last stop on beyond a gradient's
    // end, so from 0.4 back to the tail the body is solid yellow, close to the tail fin's own
    // colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(g.X(0.55), 0, g.X(0.4), 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.83, 0.2, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.83, 0.2, 1);
    cairo_set_source(cr, p);
    // Starts 5 units behind the tail join and ends at u 0.55, where the yellow is clear. With a
    // height of 4000 only a clip to the body gives this its shape; without one it would flood the
    // picture above and below.
    cairo_rectangle(cr, g.tailJoin - 5, 0, g.X(0.55) - g.tailJoin + 5, 4000);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_move_to(cr, g.X(0.98), g.V(0.98, -0.2));
    cairo_line_to(cr, g.X(0.76), g.V(0.76, -0.1));
    Draw::Stroke(cr, Color::Hex(0xffe066), g.lineWidth);
  };
  s.over = [](cairo_t* cr, const FishGeometry& g) {
    // u 0.68 falls in the dorsal's span of 0.15 to 0.72 and the centre is above the back, so the
    // dot lands on the front of the fin, outside the body.
    Draw::Ellipse(cr, g.X(0.68), g.Top(0.68) - g.upper * 0.18, g.upper * 0.1, g.upper * 0.1);
    Draw::SetColor(cr, kInk);
    cairo_fill(cr);
  };
  return s;
}

FishDesign PufferFish() {
  FishDesign s;
  s.length = 0.9; s.height = 0.78; s.tallestAt = 0.5; s.roundness = 0.45; s.peduncle = 0.22; s.tail = TailKind::Rounded;
  s.tailShare = 0.15; s.tailSpread = 0.45;
  s.back = Color::Hex(0xcfa94a); s.belly = Color::Hex(0xfff6d8); s.fin = Color::Hex(0xe0b85a);
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.12; s.dorsalTo = 0.24; s.dorsalHeight = 0.25;
  s.anal = FinKind::Soft; s.analFrom = 0.12; s.analTo = 0.22; s.analHeight = 0.22;
  s.pectoral = 0.3; s.pelvic = 0; s.eyeSize = 0.22; s.eyeU = 0.8; s.eyeV = -0.35; s.gillU = 0;
  s.spots = {{22, 3, 6, -0.95, -0.1, 0.1, 0.85, Color::Hex(0x6b4a1f, 0.85), 8}};
  s.under = [](cairo_t* cr, const FishGeometry& g) {  // spines all round the puffed body
    for (int i = 0; i < 26; ++i) {
      // The first 13 spines go along the back and the other 13 along the belly at the same places:
      // i % 13 runs from 0 to 12, so u goes from 0.1 to 0.92. Spines 6 and 19 both stand at u
      // 0.51.
      const double u = 0.1 + 0.82 * (i % 13) / 12.0;
      const bool top = i < 13;
      const double y = top ? g.Top(u) : g.Bottom(u);
      const double dir = top ? -1 : 1;
      const double len = g.upper * 0.2;
      // dir points the triangle up or down. The base lies 4 units inside the outline, so the spine
      // has no gap at the skin, and the tip leans back by 0.3 of its length.
      Draw::Polygon(cr, {{g.X(u) - 3, y + dir * -4}, {g.X(u) - len * 0.3, y + dir * len}, {g.X(u) + 3, y + dir * -4}});
      Draw::FillAndOutline(cr, Color::Hex(0xf4e3b0), Color::Hex(0x8d6d2c), 1.2);
    }
  };
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // pursed lips
    Draw::Ellipse(cr, g.X(1.0) - 1, g.Mid(1.0) + g.upper * 0.05, g.upper * 0.07, g.upper * 0.09);
    Draw::FillAndOutline(cr, Color::Hex(0xe58a6a), Color::Hex(0x8d4a2c), 1.5);
  };
  return s;
}

// The spiny dorsal begins at 0.3, where the soft second one ends, so the two follow on without a
// gap. The pectoral is 0, and the over painter draws the fans in its place.
FishDesign LionFish() {
  FishDesign s;
  s.length = 1.1; s.height = 0.4; s.tail = TailKind::Rounded; s.tailShare = 0.2; s.tailSpread = 0.8;
  s.back = Color::Hex(0xf3e0cf); s.belly = Color::Hex(0xfff4ea); s.fin = Color::Hex(0xf6d7c4);
  s.dorsal = FinKind::Spiny; s.dorsalFrom = 0.3; s.dorsalTo = 0.82; s.dorsalHeight = 1.2;
  s.second = FinKind::Soft; s.secondFrom = 0.1; s.secondTo = 0.3; s.secondHeight = 0.5;
  s.anal = FinKind::Soft; s.analFrom = 0.12; s.analTo = 0.3; s.analHeight = 0.5;
  s.pectoral = 0; s.eyeSize = 0.18; s.gillU = 0.75;
  for (int i = 0; i < 9; ++i) {
    // Nine stripes, 0.11 apart, from 0.05 to 0.93.
    s.bands.push_back({0.05 + i * 0.11, 0.045, Color::Hex(0xa3231f)});
  }
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // the big striped pectoral fans
    const double x = g.X(0.68), y = g.V(0.68, 0.3);
    for (int i = 0; i < 7; ++i) {
      // With y growing downward these angles point down and back: from 0.62 pi, about 112 degrees,
      // to 0.98 pi, about 176 degrees, almost straight toward the tail. The middle ray is the
      // longest at 2.0 times g.upper; the outer two are 1.55.
      const double a = M_PI * (0.62 + i * 0.06);
      const double len = g.upper * (2.0 - std::fabs(i - 3) * 0.15);
      const double ex = x + len * std::cos(a), ey = y + len * std::sin(a) * 0.9;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, ex, ey);
      Draw::Stroke(cr, Color::Hex(0xf6e8dc, 0.9), g.lineWidth * 2.5);
      // Four dots at 0.2, 0.4, 0.6 and 0.8 of each ray, which leaves root and tip bare. As the
      // rays share these steps, the dots line up into stripes across the fan.
      for (int k = 1; k < 5; ++k) {
        const double t = k / 5.0;
        Draw::Ellipse(cr, x + (ex - x) * t, y + (ey - y) * t, g.lineWidth * 1.3, g.lineWidth * 1.3);
        Draw::SetColor(cr, Color::Hex(0xa3231f));
        cairo_fill(cr);
      }
    }
  };
  return s;
}

// Needs no painter: the Fancy tail, the scales and slightly clear fins come from fields alone.
FishDesign GoldFish() {
  FishDesign s;
  s.length = 0.85; s.height = 0.55; s.tallestAt = 0.55; s.roundness = 0.55; s.tail = TailKind::Fancy; s.tailShare = 0.35;
  s.tailSpread = 1.0;
  s.back = Color::Hex(0xf28a12); s.belly = Color::Hex(0xffc44d); s.fin = Color::Hex(0xff9b2e); s.finAlpha = 0.85;
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.3; s.dorsalTo = 0.65; s.dorsalHeight = 0.55;
  s.anal = FinKind::Soft; s.analFrom = 0.15; s.analTo = 0.3; s.analHeight = 0.35;
  s.scales = true; s.eyeSize = 0.22; s.gillU = 0.74;
  return s;
}

// The second dorsal (0.2 to 0.28) and the anal fin (0.18 to 0.26) are set nearly opposite each
// other, so they should be moved together.
FishDesign Barracuda() {
  FishDesign s;
  s.length = 1.6; s.height = 0.15; s.tallestAt = 0.5; s.roundness = 0.6; s.tail = TailKind::Forked; s.tailShare = 0.13;
  s.tailSpread = 1.4;
  s.back = Color::Hex(0x55677a); s.belly = Color::Hex(0xe6edf2); s.fin = Color::Hex(0x4a5866);
  s.dorsal = FinKind::Triangle; s.dorsalFrom = 0.55; s.dorsalTo = 0.65; s.dorsalHeight = 0.8;
  s.second = FinKind::Triangle; s.secondFrom = 0.2; s.secondTo = 0.28; s.secondHeight = 0.6;
  s.anal = FinKind::Triangle; s.analFrom = 0.18; s.analTo = 0.26; s.analHeight = 0.55;
  s.pectoral = 0.8; s.pelvic = 0.4; s.eyeSize = 0.3; s.eyeU = 0.88; s.eyeV = -0.25; s.gillU = 0.8;
  s.bars = 9; s.barColor = Color::Hex(0x2b3744, 0.45);
  s.mouthOpen = true; s.teeth = true; s.mouthSize = 0.09;
  return s;
}

// One Sail dorsal covers 0.08 to 0.93, nearly the whole back, and so leaves no place for a second
// one.
FishDesign MahiMahi() {
  FishDesign s;
  s.length = 1.5; s.height = 0.3; s.tallestAt = 0.78; s.roundness = 0.4; s.tail = TailKind::Forked; s.tailShare = 0.17;
  s.tailSpread = 1.5; s.noseDrop = 0.25;
  s.back = Color::Hex(0x1f9f8a); s.belly = Color::Hex(0xf7d53a); s.fin = Color::Hex(0x1a8fb0);
  s.tailFin = Color::Hex(0xf0c634);
  s.dorsal = FinKind::Sail; s.dorsalFrom = 0.08; s.dorsalTo = 0.93; s.dorsalHeight = 0.4;
  s.anal = FinKind::Sail; s.analFrom = 0.06; s.analTo = 0.45; s.analHeight = 0.3;
  s.pectoral = 0.5; s.eyeSize = 0.16; s.eyeU = 0.9; s.eyeV = 0.0; s.gillU = 0.82;
  s.spots = {{30, 2, 4, -0.7, 0.5, 0.08, 0.8, Color::Hex(0x2b6fd6, 0.8), 5}};
  return s;
}

FishDesign WhaleShark() {
  FishDesign s;
  s.length = 3.0; s.height = 0.22; s.tallestAt = 0.62; s.roundness = 0.35; s.tail = TailKind::Shark; s.tailShare = 0.16;
  s.tailSpread = 1.7; s.peduncle = 0.2;
  s.back = Color::Hex(0x385a7a); s.belly = Color::Hex(0xd7e2ea); s.fin = Color::Hex(0x34526f);
  s.dorsal = FinKind::Triangle; s.dorsalFrom = 0.42; s.dorsalTo = 0.56; s.dorsalHeight = 0.8;
  s.second = FinKind::Triangle; s.secondFrom = 0.12; s.secondTo = 0.18; s.secondHeight = 0.35;
  s.anal = FinKind::Triangle; s.analFrom = 0.1; s.analTo = 0.16; s.analHeight = 0.3;
  s.pectoral = 1.1; s.pectoralAngle = 0.9; s.pelvic = 0.3;
  s.eyeSize = 0.07; s.eyeU = 0.93; s.eyeV = 0.05; s.gillU = 0.84; s.gillSlits = true;
  s.spots = {{120, 2.5, 4.5, -0.95, 0.35, 0.02, 0.92, Color::Hex(0xf2f6f8, 0.9), 11}};
  s.onBody = [](cairo_t* cr, const FishGeometry& g) {
    for (int i = 0; i < 3; ++i) {  // the ridges along the flank
      cairo_new_path(cr);
      for (int k = 0; k <= 30; ++k) {
        // Each ridge is a chain of 30 short lines from u 0.05 to 0.85. Asking g.V for a height at
        // each step bends the ridge with the body, which one straight line would not do. The
        // ridges keep v at -0.75, -0.45 and -0.15, all on the upper half.
        const double u = 0.05 + 0.8 * k / 30.0;
        const double v = -0.75 + i * 0.3;
        if (k == 0) cairo_move_to(cr, g.X(u), g.V(u, v));
        else cairo_line_to(cr, g.X(u), g.V(u, v));
      }
      Draw::Stroke(cr, Color::Hex(0xe8f0f5, 0.35), g.lineWidth);
    }
  };
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // the wide mouth right at the front
    cairo_move_to(cr, g.X(0.999), g.Mid(1.0) + g.upper * 0.05);
    cairo_line_to(cr, g.X(0.93), g.Mid(0.93) + g.upper * 0.2);
    Draw::Stroke(cr, Color::Hex(0x1b2d3d), g.lineWidth * 1.3);
  };
  return s;
}

FishDesign Sardina() {
  FishDesign s;
  s.length = 0.8; s.height = 0.22; s.tail = TailKind::Forked; s.tailShare = 0.2; s.tailSpread = 1.3;
  s.back = Color::Hex(0x2f7a96); s.belly = Color::Hex(0xeef4f7); s.fin = Color::Hex(0x9bb7c4);
  s.dorsal = FinKind::Triangle; s.dorsalFrom = 0.45; s.dorsalTo = 0.58; s.dorsalHeight = 0.6;
  s.anal = FinKind::Soft; s.analFrom = 0.1; s.analTo = 0.22; s.analHeight = 0.3;
  s.eyeSize = 0.28; s.gillU = 0.76; s.lateralLine = true;
  s.onBody = [](cairo_t* cr, const FishGeometry& g) {
    for (int i = 0; i < 6; ++i) {
      // Counts back from the head: 0.7, 0.62 and so on to 0.3, so the six dots stay behind the
      // gill at 0.76.
      const double u = 0.7 - i * 0.08;
      Draw::Ellipse(cr, g.X(u), g.V(u, -0.35), g.upper * 0.1, g.upper * 0.1);
      Draw::SetColor(cr, Color::Hex(0x1d3b4a, 0.8));
      cairo_fill(cr);
    }
  };
  return s;
}

// The Soft dorsal ends at 0.42 and the Spiny one starts at 0.45; that small gap is what shows them
// as two fins.
FishDesign Perch() {
  FishDesign s;
  s.length = 1.0; s.height = 0.33; s.tail = TailKind::Forked; s.tailShare = 0.17;
  s.back = Color::Hex(0x6f8f2a); s.belly = Color::Hex(0xf1e9b0); s.fin = Color::Hex(0xf08a2c);
  s.tailFin = Color::Hex(0x9aa64a);
  s.dorsal = FinKind::Spiny; s.dorsalFrom = 0.45; s.dorsalTo = 0.75; s.dorsalHeight = 0.6;
  s.second = FinKind::Soft; s.secondFrom = 0.2; s.secondTo = 0.42; s.secondHeight = 0.45;
  s.anal = FinKind::Soft; s.analFrom = 0.17; s.analTo = 0.3; s.analHeight = 0.4;
  s.bars = 6; s.barColor = Color::Hex(0x2d3b10, 0.55); s.eyeSize = 0.2; s.gillU = 0.75;
  s.iris = Color::Hex(0xc9a21a);
  return s;
}

// Dorsal and anal fin sit almost opposite each other close to the tail, 0.08 to 0.2 and 0.07 to
// 0.18, and leave the rest of the back bare.
FishDesign Pike() {
  FishDesign s;
  s.length = 1.4; s.height = 0.16; s.tallestAt = 0.4; s.roundness = 0.45; s.tail = TailKind::Forked; s.tailShare = 0.13;
  s.tailSpread = 1.5;
  s.back = Color::Hex(0x4f6b2a); s.belly = Color::Hex(0xe9e6bf); s.fin = Color::Hex(0x8a7a3a);
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.08; s.dorsalTo = 0.2; s.dorsalHeight = 0.9;
  s.anal = FinKind::Soft; s.analFrom = 0.07; s.analTo = 0.18; s.analHeight = 0.8;
  s.pectoral = 0.7; s.pelvic = 0.4; s.eyeSize = 0.3; s.eyeU = 0.85; s.eyeV = -0.35; s.gillU = 0.74;
  s.mouthSize = 0.16;
  s.spots = {{28, 2.5, 4, -0.7, 0.4, 0.05, 0.72, Color::Hex(0xd9dca0, 0.8), 6}};
  return s;
}

FishDesign Tilapia() {
  FishDesign s;
  s.length = 1.0; s.height = 0.42; s.tail = TailKind::Truncate; s.tailShare = 0.17; s.tailSpread = 0.9;
  s.back = Color::Hex(0x5f7388); s.belly = Color::Hex(0xd7dfe4); s.fin = Color::Hex(0xc76a6a);
  s.tailFin = Color::Hex(0x8c8fa0);
  s.dorsal = FinKind::Spiny; s.dorsalFrom = 0.2; s.dorsalTo = 0.75; s.dorsalHeight = 0.42;
  s.anal = FinKind::Soft; s.analFrom = 0.12; s.analTo = 0.32; s.analHeight = 0.38;
  // Bars and scales are both on; the bars' low alpha of 0.35 keeps what lies beneath them visible.
  s.bars = 5; s.barColor = Color::Hex(0x3a4656, 0.35); s.eyeSize = 0.17; s.gillU = 0.74; s.scales = true;
  return s;
}

FishDesign Mackerel() {
  FishDesign s;
  s.length = 1.1; s.height = 0.2; s.tail = TailKind::Forked; s.tailShare = 0.15; s.tailSpread = 1.6;
  s.back = Color::Hex(0x1f8d7a); s.belly = Color::Hex(0xf1f5f5); s.fin = Color::Hex(0x5d7d84);
  s.dorsal = FinKind::Triangle; s.dorsalFrom = 0.55; s.dorsalTo = 0.68; s.dorsalHeight = 0.7;
  s.second = FinKind::Triangle; s.secondFrom = 0.28; s.secondTo = 0.35; s.secondHeight = 0.45;
  s.anal = FinKind::Triangle; s.analFrom = 0.27; s.analTo = 0.33; s.analHeight = 0.4;
  s.eyeSize = 0.25; s.gillU = 0.78;
  s.onBody = [](cairo_t* cr, const FishGeometry& g) {  // the wavy tiger stripes on the back
    for (int i = 0; i < 14; ++i) {
      // Fourteen stripes from u 0.05 to 0.7. Each starts 2 units above the back, so no bare skin
      // is left at the edge, and ends just above the midline. The control points swing forward by
      // 0.03 and then back by 0.02, which gives the wave.
      const double u = 0.05 + i * 0.05;
      cairo_new_path(cr);
      cairo_move_to(cr, g.X(u), g.Top(u) - 2);
      cairo_curve_to(cr, g.X(u + 0.03), g.V(u, -0.7), g.X(u - 0.02), g.V(u, -0.4), g.X(u + 0.01), g.V(u, -0.1));
      Draw::Stroke(cr, Color::Hex(0x0b2a2a, 0.85), g.lineWidth * 1.1);
    }
  };
  // Four finlets end at u 0.19, clear of the anal fin that starts at 0.27.
  s.under = [](cairo_t* cr, const FishGeometry& g) { Finlets(cr, g, Color::Hex(0x6f8f8a), 4); };
  return s;
}

FishDesign Wahoo() {
  FishDesign s;
  s.length = 1.6; s.height = 0.14; s.tallestAt = 0.5; s.roundness = 0.55; s.tail = TailKind::Lunate; s.tailShare = 0.12;
  s.tailSpread = 1.8;
  s.back = Color::Hex(0x1d4f9a); s.belly = Color::Hex(0xe7eef6); s.fin = Color::Hex(0x1d4370);
  s.dorsal = FinKind::Sail; s.dorsalFrom = 0.35; s.dorsalTo = 0.8; s.dorsalHeight = 0.35;
  s.second = FinKind::Triangle; s.secondFrom = 0.22; s.secondTo = 0.28; s.secondHeight = 0.5;
  s.anal = FinKind::Triangle; s.analFrom = 0.2; s.analTo = 0.27; s.analHeight = 0.5;
  s.bars = 12; s.barColor = Color::Hex(0x3a7bd6, 0.55); s.eyeSize = 0.28; s.gillU = 0.84; s.mouthSize = 0.1;
  // The last of the 4 finlets stands at 0.19, right behind the anal fin's start at 0.2. A count of
  // 5 would put one on 0.2 itself.
  s.under = [](cairo_t* cr, const FishGeometry& g) { Finlets(cr, g, Color::Hex(0x2d5a90), 4); };
  return s;
}

FishDesign Salmon() {
  FishDesign s;
  s.length = 1.2; s.height = 0.26; s.tail = TailKind::Truncate; s.tailShare = 0.15; s.tailSpread = 1.2;
  s.back = Color::Hex(0x4d6a82); s.belly = Color::Hex(0xf4e3e0); s.fin = Color::Hex(0x6a7a8a);
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.45; s.dorsalTo = 0.62; s.dorsalHeight = 0.6;
  s.second = FinKind::Soft; s.secondFrom = 0.12; s.secondTo = 0.16; s.secondHeight = 0.2;
  s.anal = FinKind::Soft; s.analFrom = 0.15; s.analTo = 0.28; s.analHeight = 0.4;
  s.eyeSize = 0.18; s.gillU = 0.78; s.lateralLine = true;
  s.spots = {{26, 1.5, 3, -0.9, -0.35, 0.05, 0.85, Color::Hex(0x1c232b, 0.85), 12}};
  s.onBody = [](cairo_t* cr, const FishGeometry& g) {  // the pink sheen along the flank
    cairo_new_path(cr);
    // The points at v 0.1 form one path, stroked once with a wide pen. Drawn in separate pieces,
    // the half-clear pink would double up at the joins and show as darker patches.
    for (int k = 0; k <= 30; ++k) {
      const double u = 0.03 + 0.8 * k / 30.0;
      if (k == 0) cairo_move_to(cr, g.X(u), g.V(u, 0.1));
      else cairo_line_to(cr, g.X(u), g.V(u, 0.1));
    }
    Draw::Stroke(cr, Color::Hex(0xf28f8f, 0.5), g.upper * 0.35);
  };
  return s;
}

FishDesign KillerWhale() {
  FishDesign s;
  s.length = 2.8; s.height = 0.27; s.tallestAt = 0.55; s.roundness = 0.5; s.tail = TailKind::Fluke; s.tailShare = 0.15;
  s.tailSpread = 1.3; s.noseDrop = 0.1;
  s.back = Color::Hex(0x15181e); s.belly = Color::Hex(0x20242c); s.fin = Color::Hex(0x15181e);
  s.dorsal = FinKind::Triangle; s.dorsalFrom = 0.48; s.dorsalTo = 0.6; s.dorsalHeight = 1.6;
  s.anal = FinKind::None; s.pectoral = 0.9; s.pectoralAngle = 0.8; s.pelvic = 0;
  s.eyeSize = 0.09; s.eyeU = 0.86; s.eyeV = 0.0; s.gillU = 0;
  s.onBody = [](cairo_t* cr, const FishGeometry& g) {
    cairo_new_path(cr);  // white belly sweeping up behind
    // Runs from the nose back along the flank, lifts to v -0.1 at u 0.2 for the rear lobe, then
    // returns forward below the body. The last points lie 10 and 20 units past the belly line, so
    // the white reaches the very edge, and the surplus counts on a clip to the body.
    cairo_move_to(cr, g.X(1.0), g.V(1.0, 0.3));
    cairo_curve_to(cr, g.X(0.9), g.V(0.9, 0.2), g.X(0.7), g.V(0.7, 0.35), g.X(0.5), g.V(0.5, 0.45));
    cairo_curve_to(cr, g.X(0.35), g.V(0.35, 0.5), g.X(0.3), g.V(0.3, -0.2), g.X(0.2), g.V(0.2, -0.1));
    cairo_curve_to(cr, g.X(0.25), g.V(0.25, 0.6), g.X(0.3), g.V(0.3, 1.2), g.X(0.5), g.Bottom(0.5) + 10);
    cairo_line_to(cr, g.X(1.0) + 20, g.Bottom(0.9) + 20);
    cairo_close_path(cr);
    Draw::SetColor(cr, Color::Hex(0xf4f6f8));
    cairo_fill(cr);
    // No colour is set before this fill: it uses the white left from the belly, so the two have to
    // stay in this order.
    Draw::Ellipse(cr, g.X(0.8), g.V(0.8, -0.3), g.upper * 0.32, g.upper * 0.14);  // eye patch
    cairo_fill(cr);
    Draw::Ellipse(cr, g.X(0.42), g.V(0.42, -0.9), g.upper * 0.5, g.upper * 0.2);  // grey saddle
    Draw::SetColor(cr, Color::Hex(0x7a828f, 0.7));
    cairo_fill(cr);
  };
  return s;
}

FishDesign HammerHeadShark() {
  FishDesign s;
  s.length = 2.6; s.height = 0.2; s.tallestAt = 0.55; s.roundness = 0.55; s.tail = TailKind::Shark; s.tailShare = 0.2;
  s.tailSpread = 1.7;
  s.back = Color::Hex(0x7d8e9c); s.belly = Color::Hex(0xeef2f4); s.fin = Color::Hex(0x6e7f8d);
  s.dorsal = FinKind::Triangle; s.dorsalFrom = 0.52; s.dorsalTo = 0.66; s.dorsalHeight = 1.6;
  s.second = FinKind::Triangle; s.secondFrom = 0.1; s.secondTo = 0.15; s.secondHeight = 0.45;
  s.anal = FinKind::Triangle; s.analFrom = 0.1; s.analTo = 0.16; s.analHeight = 0.45;
  s.pectoral = 1.0; s.pectoralAngle = 0.9; s.pelvic = 0.4;
  // The eye size is 0, as the over painter puts an eye on each lobe instead.
  s.eyeSize = 0; s.gillU = 0.8; s.gillSlits = true;
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // the hammer, with an eye at each end
    const double x = g.X(0.97), y = g.Mid(0.97);
    // h is half the span, so the hammer measures 4.2 times g.upper from lobe to lobe.
    const double h = g.upper * 2.1, w = g.upper * 0.8;
    // A wing-shaped head: full at the front, swept back at the lobes, narrow where it meets the body.
    cairo_new_path(cr);
    // The six curves are mirrored about y: the first pairs with the second, the third with the
    // last and the fourth with the fifth. A change to one needs the same change in its partner
    // with the sign of h flipped, or the lobes come out uneven.
    cairo_move_to(cr, x - w * 0.1, y - h);
    cairo_curve_to(cr, x + w * 0.5, y - h * 0.9, x + w * 0.75, y - h * 0.35, x + w * 0.7, y);
    cairo_curve_to(cr, x + w * 0.75, y + h * 0.35, x + w * 0.5, y + h * 0.9, x - w * 0.1, y + h);
    cairo_curve_to(cr, x - w * 0.6, y + h * 1.04, x - w * 0.9, y + h * 0.9, x - w * 0.75, y + h * 0.7);
    cairo_curve_to(cr, x - w * 0.55, y + h * 0.45, x - w * 0.5, y + h * 0.2, x - w * 0.9, y);
    cairo_curve_to(cr, x - w * 0.5, y - h * 0.2, x - w * 0.55, y - h * 0.45, x - w * 0.75, y - h * 0.7);
    cairo_curve_to(cr, x - w * 0.9, y - h * 0.9, x - w * 0.6, y - h * 1.04, x - w * 0.1, y - h);
    cairo_close_path(cr);
    Draw::GradientAndOutline(cr, y - h, y + h, Color::Hex(0x7d8e9c), Color::Hex(0xc9d3da), Color::Hex(0x3b4853),
                             g.lineWidth);
    // Each eye lies half of w in from the end of its lobe, which is 2.1 - 0.4 = 1.7 times g.upper
    // from the midline.
    Draw::Eye(cr, x + w * 0.05, y - h + w * 0.5, w * 0.3, kInk);
    Draw::Eye(cr, x + w * 0.05, y + h - w * 0.5, w * 0.3, kInk);
    cairo_move_to(cr, x + w * 0.1, y + g.upper * 0.25);
    cairo_line_to(cr, x - w * 0.6, y + g.upper * 0.35);
    Draw::Stroke(cr, Color::Hex(0x3b4853), g.lineWidth);
  };
  return s;
}

FishDesign WhiteShark() {
  FishDesign s;
  s.length = 2.8; s.height = 0.24; s.tallestAt = 0.58; s.roundness = 0.6; s.tail = TailKind::Shark; s.tailShare = 0.18;
  s.tailSpread = 1.7; s.noseDrop = -0.1;
  s.back = Color::Hex(0x5f7080); s.belly = Color::Hex(0xf3f5f6); s.fin = Color::Hex(0x56636f);
  s.dorsal = FinKind::Triangle; s.dorsalFrom = 0.5; s.dorsalTo = 0.64; s.dorsalHeight = 1.5;
  s.second = FinKind::Triangle; s.secondFrom = 0.1; s.secondTo = 0.14; s.secondHeight = 0.3;
  s.anal = FinKind::Triangle; s.analFrom = 0.1; s.analTo = 0.14; s.analHeight = 0.3;
  s.pectoral = 1.2; s.pectoralAngle = 0.9; s.pelvic = 0.35;
  s.eyeSize = 0.09; s.eyeU = 0.9; s.eyeV = -0.15; s.gillU = 0.79; s.gillSlits = true;
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // a grin full of teeth under the snout
    const double x0 = g.X(0.97), x1 = g.X(0.84);
    const double y0 = g.Mid(0.97) + g.upper * 0.2, y1 = g.Mid(0.84) + g.upper * 0.35;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, (x0 + x1) / 2, y0 + g.upper * 0.25, x1 + 10, y1 + g.upper * 0.05, x1, y1);
    Draw::Stroke(cr, Color::Hex(0x2b3238), g.lineWidth * 1.2);
    for (int i = 0; i < 6; ++i) {
      // The half step keeps the teeth away from both ends of the mouth: t goes from about 0.08 to
      // 0.92.
      const double t = (i + 0.5) / 6.0;
      const double x = x0 + (x1 - x0) * t;
      // A straight line between the mouth's ends, plus a sine that is 0 at both and largest in the
      // middle, roughly follows the sag of the curve above. If that curve's control points change,
      // the 0.15 has to be matched to it again.
      const double y = y0 + (y1 - y0) * t + g.upper * 0.15 * std::sin(M_PI * t);
      Fang(cr, x, y - g.upper * 0.01, g.upper * 0.04, g.upper * 0.1);
    }
  };
  return s;
}

FishDesign AlbacoreTuna() {
  FishDesign s;
  s.length = 1.5; s.height = 0.27; s.tallestAt = 0.55; s.roundness = 0.6; s.tail = TailKind::Lunate; s.tailShare = 0.15;
  s.tailSpread = 1.6;
  s.back = Color::Hex(0x1b2f5e); s.belly = Color::Hex(0xe9eef5); s.fin = Color::Hex(0x22396b);
  s.pectoralFin = Color::Hex(0x2a467d);
  s.dorsal = FinKind::Triangle; s.dorsalFrom = 0.52; s.dorsalTo = 0.64; s.dorsalHeight = 0.6;
  s.second = FinKind::Triangle; s.secondFrom = 0.3; s.secondTo = 0.38; s.secondHeight = 0.55;
  s.anal = FinKind::Triangle; s.analFrom = 0.28; s.analTo = 0.36; s.analHeight = 0.5;
  s.pectoral = 1.5; s.pectoralAngle = 0.2; s.eyeSize = 0.2; s.eyeU = 0.88; s.gillU = 0.78;
  s.onBody = [](cairo_t* cr, const FishGeometry& g) {  // a blue sheen along the flank
    cairo_new_path(cr);
    // Works like the salmon's stripe: one path at a fixed v, stroked once, so the half-clear blue
    // stays even.
    for (int k = 0; k <= 30; ++k) {
      const double u = 0.03 + 0.8 * k / 30.0;
      if (k == 0) cairo_move_to(cr, g.X(u), g.V(u, -0.05));
      else cairo_line_to(cr, g.X(u), g.V(u, -0.05));
    }
    Draw::Stroke(cr, Color::Hex(0x6aa8e8, 0.45), g.upper * 0.2);
  };
  // Five finlets fall at 0.04, 0.08, 0.12, 0.16 and 0.2, still behind the anal fin at 0.28.
  s.under = [](cairo_t* cr, const FishGeometry& g) { Finlets(cr, g, Color::Hex(0xf2d23a), 5); };
  return s;
}

FishDesign BlueWhale() {
  FishDesign s;
  s.length = 3.0; s.height = 0.2; s.tallestAt = 0.62; s.roundness = 0.5; s.tail = TailKind::Fluke; s.tailShare = 0.15;
  s.tailSpread = 1.4; s.noseDrop = 0.05; s.peduncle = 0.2;
  s.back = Color::Hex(0x4f6f95); s.belly = Color::Hex(0xa9bfd3); s.fin = Color::Hex(0x4a6a8f);
  s.dorsal = FinKind::Triangle; s.dorsalFrom = 0.2; s.dorsalTo = 0.26; s.dorsalHeight = 0.35;
  s.anal = FinKind::None; s.pectoral = 1.3; s.pectoralAngle = 0.8; s.pelvic = 0;
  s.eyeSize = 0.08; s.eyeU = 0.84; s.eyeV = 0.15; s.gillU = 0;
  s.spots = {{60, 2, 5, -0.9, 0.3, 0.05, 0.8, Color::Hex(0x8da7c2, 0.55), 21}};
  s.onBody = [](cairo_t* cr, const FishGeometry& g) {
    for (int i = 0; i < 6; ++i) {  // throat grooves
      // The grooves start at v 0.45 to 0.95 near the nose and end 0.05 lower at u 0.58. All six
      // are gathered into one path and stroked together after the loop.
      const double v = 0.45 + i * 0.1;
      cairo_move_to(cr, g.X(0.99), g.V(0.99, v));
      cairo_line_to(cr, g.X(0.58), g.V(0.58, v + 0.05));
    }
    Draw::Stroke(cr, Color::Hex(0x3d5875, 0.55), g.lineWidth * 0.8);
    cairo_move_to(cr, g.X(0.999), g.Mid(1.0));  // the long mouth line
    cairo_curve_to(cr, g.X(0.93), g.V(0.93, 0.15), g.X(0.86), g.V(0.86, 0.3), g.X(0.8), g.V(0.8, 0.3));
    Draw::Stroke(cr, Color::Hex(0x243447), g.lineWidth * 1.2);
  };
  return s;
}

FishDesign Crappie() {
  FishDesign s;
  s.length = 0.9; s.height = 0.45; s.tail = TailKind::Forked; s.tailShare = 0.18; s.tailSpread = 0.9;
  s.back = Color::Hex(0x6f8a6a); s.belly = Color::Hex(0xe8efe2); s.fin = Color::Hex(0x8b9f84);
  s.dorsal = FinKind::Spiny; s.dorsalFrom = 0.22; s.dorsalTo = 0.62; s.dorsalHeight = 0.6;
  s.anal = FinKind::Soft; s.analFrom = 0.18; s.analTo = 0.5; s.analHeight = 0.55;
  s.eyeSize = 0.22; s.gillU = 0.74; s.mouthSize = 0.14;
  s.spots = {{45, 2, 4, -0.9, 0.6, 0.05, 0.85, Color::Hex(0x243322, 0.75), 9}};
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // speckled fins
    for (int i = 0; i < 10; ++i) {
      // Ten dots from u 0.25 to 0.565, inside the dorsal's span of 0.22 to 0.62. They lie above
      // the back, so a painter held to the body could not show them.
      const double u = 0.25 + i * 0.035;
      Draw::Ellipse(cr, g.X(u), g.Top(u) - g.upper * 0.25, 1.8, 1.8);
      Draw::SetColor(cr, Color::Hex(0x243322, 0.7));
      cairo_fill(cr);
    }
  };
  return s;
}

FishDesign LargeMouthBase() {
  FishDesign s;
  s.length = 1.1; s.height = 0.32; s.tail = TailKind::Truncate; s.tailShare = 0.16;
  s.back = Color::Hex(0x4d7a2a); s.belly = Color::Hex(0xeef0c4); s.fin = Color::Hex(0x6a8a3a);
  s.dorsal = FinKind::Spiny; s.dorsalFrom = 0.45; s.dorsalTo = 0.72; s.dorsalHeight = 0.55;
  s.second = FinKind::Soft; s.secondFrom = 0.18; s.secondTo = 0.44; s.secondHeight = 0.5;
  s.anal = FinKind::Soft; s.analFrom = 0.14; s.analTo = 0.3; s.analHeight = 0.4;
  s.eyeSize = 0.2; s.gillU = 0.72; s.mouthSize = 0.2; s.iris = Color::Hex(0xb0751a);
  s.onBody = [](cairo_t* cr, const FishGeometry& g) {  // the dark blotchy band along the side
    for (int i = 0; i < 14; ++i) {
      // Fourteen ovals from u 0.05 to 0.7 make up the band. i % 3 steps their half height through
      // 0.16, 0.21 and 0.26 of g.upper, which keeps the edge ragged. Each is filled on its own at
      // alpha 0.7, so any overlap comes out darker.
      const double u = 0.05 + i * 0.05;
      Draw::Ellipse(cr, g.X(u), g.V(u, 0.0), g.upper * 0.22, g.upper * (0.16 + 0.05 * (i % 3)));
      Draw::SetColor(cr, Color::Hex(0x1f3510, 0.7));
      cairo_fill(cr);
    }
  };
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // the big mouth
    cairo_move_to(cr, g.X(1.0), g.Mid(1.0) - g.upper * 0.05);
    cairo_line_to(cr, g.X(0.82), g.V(0.82, 0.05));
    Draw::Stroke(cr, Color::Hex(0x1f3510), g.lineWidth * 1.3);
  };
  return s;
}

// There is no tail fin, and the ribbon fins start at 0.02 on both edges instead. With a wave set,
// a painter added here should take its heights from g at each u, not assume a level midline.
FishDesign Eel() {
  FishDesign s;
  s.length = 1.8; s.height = 0.12; s.tallestAt = 0.7; s.roundness = 0.35; s.peduncle = 0.0; s.tail = TailKind::None;
  s.waveAmplitude = 0.9; s.waves = 1.3;
  s.back = Color::Hex(0x5a6b1f); s.belly = Color::Hex(0xc7c35a); s.fin = Color::Hex(0x6f7a2a);
  s.dorsal = FinKind::Ribbon; s.dorsalFrom = 0.02; s.dorsalTo = 0.85; s.dorsalHeight = 0.35;
  s.anal = FinKind::Ribbon; s.analFrom = 0.02; s.analTo = 0.5; s.analHeight = 0.3;
  s.pectoral = 0; s.pelvic = 0; s.eyeSize = 0.22; s.eyeU = 0.93; s.eyeV = -0.35; s.gillU = 0;
  s.mouthOpen = true; s.teeth = true; s.mouthSize = 0.05;
  s.spots = {{80, 2, 4, -0.9, 0.6, 0.02, 0.98, Color::Hex(0xe8e07a, 0.6), 14}};
  return s;
}

FishDesign SwordFish() {
  FishDesign s;
  s.length = 2.1; s.height = 0.2; s.tallestAt = 0.6; s.roundness = 0.6; s.tail = TailKind::Lunate; s.tailShare = 0.15;
  s.tailSpread = 2.0;
  s.back = Color::Hex(0x3b3a66); s.belly = Color::Hex(0xd9dbe6); s.fin = Color::Hex(0x38365e);
  s.dorsal = FinKind::Crescent; s.dorsalFrom = 0.68; s.dorsalTo = 0.8; s.dorsalHeight = 1.4;
  s.anal = FinKind::Triangle; s.analFrom = 0.12; s.analTo = 0.18; s.analHeight = 0.5;
  s.pectoral = 1.0; s.pectoralAngle = 0.6; s.pelvic = 0;
  s.eyeSize = 0.22; s.eyeU = 0.9; s.eyeV = -0.15; s.gillU = 0.82;
  // The bill adds 3.2 times g.upper ahead of the head, so the drawing goes well beyond the nose.
  s.over = [](cairo_t* cr, const FishGeometry& g) { Bill(cr, g, g.upper * 3.2, Color::Hex(0x4a4878)); };
  return s;
}

FishDesign Snapper() {
  FishDesign s;
  s.length = 1.0; s.height = 0.4; s.tallestAt = 0.6; s.roundness = 0.7; s.tail = TailKind::Forked; s.tailShare = 0.18;
  s.back = Color::Hex(0xd8344a); s.belly = Color::Hex(0xffc3c0); s.fin = Color::Hex(0xe25866);
  s.dorsal = FinKind::Spiny; s.dorsalFrom = 0.2; s.dorsalTo = 0.72; s.dorsalHeight = 0.45;
  s.anal = FinKind::Soft; s.analFrom = 0.15; s.analTo = 0.3; s.analHeight = 0.4;
  // The iris repeats the red of the back; change both to keep the match.
  s.eyeSize = 0.17; s.eyeU = 0.84; s.gillU = 0.73; s.scales = true; s.iris = Color::Hex(0xd8344a);
  return s;
}

FishDesign CatFish() {
  FishDesign s;
  s.length = 1.3; s.height = 0.24; s.tallestAt = 0.68; s.roundness = 0.45; s.tail = TailKind::Forked; s.tailShare = 0.15;
  s.tailSpread = 1.1; s.noseDrop = 0.25;
  s.back = Color::Hex(0x5f5646); s.belly = Color::Hex(0xd8cfb8); s.fin = Color::Hex(0x6a604e);
  s.dorsal = FinKind::Triangle; s.dorsalFrom = 0.58; s.dorsalTo = 0.68; s.dorsalHeight = 0.9;
  s.second = FinKind::Soft; s.secondFrom = 0.12; s.secondTo = 0.2; s.secondHeight = 0.3;
  s.anal = FinKind::Soft; s.analFrom = 0.08; s.analTo = 0.35; s.analHeight = 0.35;
  s.pectoral = 0.7; s.eyeSize = 0.14; s.eyeU = 0.88; s.eyeV = -0.4; s.gillU = 0.76;
  s.spots = {{40, 2, 5, -0.9, 0.3, 0.05, 0.85, Color::Hex(0x2f2a20, 0.55), 17}};
  // At this length the first whisker drops about 0.6 times g.upper below its root and the last
  // about 1.67.
  s.over = [](cairo_t* cr, const FishGeometry& g) { Whiskers(cr, g, Color::Hex(0x3a3328), g.upper * 1.6); };
  return s;
}

FishDesign Goby() {
  FishDesign s;
  s.length = 0.8; s.height = 0.24; s.tallestAt = 0.7; s.roundness = 0.45; s.tail = TailKind::Rounded; s.tailShare = 0.17;
  s.tailSpread = 0.8;
  s.back = Color::Hex(0xc9a56a); s.belly = Color::Hex(0xf4e7c9); s.fin = Color::Hex(0xd9b87a);
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.55; s.dorsalTo = 0.7; s.dorsalHeight = 0.8;
  s.second = FinKind::Soft; s.secondFrom = 0.15; s.secondTo = 0.45; s.secondHeight = 0.55;
  s.anal = FinKind::Soft; s.analFrom = 0.12; s.analTo = 0.4; s.analHeight = 0.4;
  s.eyeSize = 0.3; s.eyeU = 0.86; s.eyeV = -0.6; s.gillU = 0.74;
  // A design can hold several spot groups; this one has a brown and a light blue one.
  s.spots = {{30, 2, 4, -0.9, 0.4, 0.05, 0.85, Color::Hex(0x7a4a1f, 0.8), 19},
             {14, 1.5, 2.5, -0.7, 0.3, 0.1, 0.8, Color::Hex(0x5fd0ff, 0.9), 23}};
  return s;
}

FishDesign OarFish() {
  FishDesign s;
  s.length = 3.0; s.height = 0.09; s.tallestAt = 0.8; s.roundness = 0.4; s.peduncle = 0.0; s.tail = TailKind::None;
  s.waveAmplitude = 0.8; s.waves = 1.6;
  s.back = Color::Hex(0xb7c4d0); s.belly = Color::Hex(0xeef2f6); s.fin = Color::Hex(0xe43a3a);
  s.dorsal = FinKind::Ribbon; s.dorsalFrom = 0.02; s.dorsalTo = 0.96; s.dorsalHeight = 0.45;
  s.anal = FinKind::None; s.pectoral = 0; s.pelvic = 0; s.eyeSize = 0.3; s.eyeU = 0.95; s.eyeV = -0.1; s.gillU = 0;
  s.spots = {{50, 1.5, 3, -0.8, 0.4, 0.02, 0.9, Color::Hex(0x4a5866, 0.7), 31}};
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // the red crest of long rays behind the head
    const double x = g.X(0.95), y = g.Top(0.95);
    for (int i = 0; i < 5; ++i) {
      // Negative angles point up. From straight up at -pi / 2 the rays lean back, by about 23
      // degrees for the first and 73 for the fifth.
      const double a = -M_PI / 2 - 0.4 - i * 0.22;
      const double len = g.upper * (4.0 + i * 0.5);
      cairo_move_to(cr, x, y);
      // The end point uses 0.6 of the sine but the second control point 0.8, so each ray rises and
      // then droops at its tip.
      cairo_curve_to(cr, x + len * 0.3 * std::cos(a), y + len * 0.5 * std::sin(a), x + len * std::cos(a) * 0.7,
                     y + len * std::sin(a) * 0.8, x + len * std::cos(a), y + len * std::sin(a) * 0.6);
      Draw::Stroke(cr, Color::Hex(0xe43a3a), g.lineWidth * 1.4);
    }
  };
  return s;
}

FishDesign AnglerFish() {
  FishDesign s;
  s.length = 1.0; s.height = 0.62; s.tallestAt = 0.55; s.roundness = 0.45; s.peduncle = 0.25; s.tail = TailKind::Rounded;
  s.tailShare = 0.15; s.tailSpread = 0.6; s.noseDrop = -0.2;
  s.back = Color::Hex(0x4a3a32); s.belly = Color::Hex(0x6f5848); s.fin = Color::Hex(0x3a2d27);
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.12; s.dorsalTo = 0.28; s.dorsalHeight = 0.25;
  s.anal = FinKind::Soft; s.analFrom = 0.12; s.analTo = 0.25; s.analHeight = 0.2;
  s.pectoral = 0.35; s.eyeSize = 0.1; s.eyeU = 0.76; s.eyeV = -0.55; s.gillU = 0; s.iris = Color::Hex(0xd6c84a);
  s.mouthOpen = true; s.teeth = true; s.mouthSize = 0.35;
  s.spots = {{18, 2, 4, -0.9, 0.6, 0.1, 0.8, Color::Hex(0x2e231e, 0.6), 41}};
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // the glowing lure on its stalk
    const double x0 = g.X(0.8), y0 = g.Top(0.8);
    // The lure is half of g.upper ahead of the nose and 0.55 above the stalk's root, outside the
    // body.
    const double x1 = g.X(1.0) + g.upper * 0.5, y1 = y0 - g.upper * 0.55;
    cairo_move_to(cr, x0, y0);
    // Both control points lie higher than either end, so the stalk arches up and comes down to the
    // lure.
    cairo_curve_to(cr, x0 + g.upper * 0.1, y0 - g.upper * 0.9, x1 - g.upper * 0.2, y1 - g.upper * 0.6, x1, y1);
    Draw::Stroke(cr, Color::Hex(0x3a2d27), g.lineWidth * 1.2);
    // Follows the stalk to cover its tip. The halo reaches 2.6 * 0.09, about 0.23 of g.upper.
    Glow(cr, x1, y1 + 2, g.upper * 0.09, Color::Hex(0xaef6ff));
  };
  return s;
}

FishDesign BarrelEye() {
  FishDesign s;
  s.length = 0.9; s.height = 0.3; s.tallestAt = 0.6; s.roundness = 0.55; s.tail = TailKind::Truncate; s.tailShare = 0.15;
  s.back = Color::Hex(0x3b2f33); s.belly = Color::Hex(0x9a8d90); s.fin = Color::Hex(0x6a5a5f); s.finAlpha = 0.7;
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.35; s.dorsalTo = 0.5; s.dorsalHeight = 0.4;
  s.anal = FinKind::Soft; s.analFrom = 0.1; s.analTo = 0.2; s.analHeight = 0.3;
  s.pectoral = 0.5; s.eyeSize = 0; s.gillU = 0.7;
  s.over = [](cairo_t* cr, const FishGeometry& g) {
    const double cx = g.X(0.8), cy = g.Top(0.8);
    // The see-through dome over the head, with two green barrel eyes looking up inside it.
    Draw::Ellipse(cr, cx, cy, g.upper * 0.95, g.upper * 0.85);
    Draw::SetColor(cr, Color::Hex(0xc9f4ff, 0.28));
    // Keeps the ellipse path so that the next line can stroke the rim along it; a plain cairo_fill
    // would clear it.
    cairo_fill_preserve(cr);
    Draw::Stroke(cr, Color::Hex(0xe8fbff, 0.8), g.lineWidth);
    // Painted after the dome, so it keeps its full colour. The corner radius of 0.15 is half the
    // width of 0.3, which makes the ends round. The glow sits on the barrel's centre line, at
    // -0.28 + 0.15 = -0.13.
    Draw::RoundedRect(cr, cx - g.upper * 0.28, cy - g.upper * 0.6, g.upper * 0.3, g.upper * 0.75, g.upper * 0.15);
    Draw::FillAndOutline(cr, Color::Hex(0x3fd36a), Color::Hex(0x1c6a32), g.lineWidth * 0.7);
    Glow(cr, cx - g.upper * 0.13, cy - g.upper * 0.5, g.upper * 0.07, Color::Hex(0xb6ff7a));
    Draw::Ellipse(cr, g.X(0.96), g.V(0.96, -0.3), g.upper * 0.06, g.upper * 0.06);  // nostril-like spots
    Draw::SetColor(cr, Color::Hex(0x111111));
    cairo_fill(cr);
    // The highlight comes last so that it lies over the dome and the barrel inside it.
    Draw::Glint(cr, cx + g.upper * 0.3, cy - g.upper * 0.45, g.upper * 0.25, g.upper * 0.12, 0.7);
  };
  return s;
}

FishDesign GulperEel() {
  FishDesign s;
  s.length = 1.8; s.height = 0.065; s.tallestAt = 0.85; s.roundness = 0.35; s.peduncle = 0.0; s.tail = TailKind::None;
  s.waveAmplitude = 1.5; s.waves = 1.1;
  s.back = Color::Hex(0x1e1c2b); s.belly = Color::Hex(0x3a3650); s.fin = Color::Hex(0x2a2740);
  s.dorsal = FinKind::Ribbon; s.dorsalFrom = 0.05; s.dorsalTo = 0.7; s.dorsalHeight = 0.3;
  s.anal = FinKind::Ribbon; s.analFrom = 0.05; s.analTo = 0.6; s.analHeight = 0.3;
  // The eye size is 0, as the under painter draws an eye on the jaw itself.
  s.pectoral = 0; s.pelvic = 0; s.eyeSize = 0; s.gillU = 0;
  s.under = [](cairo_t* cr, const FishGeometry& g) {  // the enormous hinged jaw
    // Sized from the body's length: the jaw is what the creature is known by, so it must read at a glance.
    const double k = (g.nose - g.tailJoin) * 0.055;
    const double x = g.X(0.9), y = g.Mid(0.9);
    const double L = k * 5.5;
    cairo_new_path(cr);
    // Goes along the upper jaw to its tip, drops to 4.2 k below the midline and comes back to the
    // hinge at x, which is 1.8 k high.
    cairo_move_to(cr, x, y - k * 0.9);
    cairo_curve_to(cr, x + L * 0.5, y - k * 2.6, x + L * 0.9, y - k * 2.2, x + L, y - k * 1.4);
    cairo_curve_to(cr, x + L * 0.8, y + k * 0.8, x + L * 0.6, y + k * 4.2, x + L * 0.75, y + k * 4.2);
    cairo_curve_to(cr, x + L * 0.3, y + k * 4.4, x + L * 0.1, y + k * 2.0, x, y + k * 0.9);
    cairo_close_path(cr);
    Draw::GradientAndOutline(cr, y - k * 2.5, y + k * 4.4, Color::Hex(0x2f2b44), Color::Hex(0x4a3f6a),
                             Color::Hex(0x0c0b14), g.lineWidth);
    cairo_new_path(cr);
    // The dark mouth is a smaller loop inside the first. It must follow the skin, and its points
    // need to stay within that outline if the jaw is reshaped.
    cairo_move_to(cr, x + L * 0.25, y - k * 0.6);
    cairo_curve_to(cr, x + L * 0.6, y - k * 1.4, x + L * 0.85, y - k * 1.2, x + L * 0.92, y - k * 0.9);
    cairo_curve_to(cr, x + L * 0.7, y + k * 0.8, x + L * 0.6, y + k * 2.6, x + L * 0.65, y + k * 3.2);
    cairo_curve_to(cr, x + L * 0.35, y + k * 2.8, x + L * 0.25, y + k * 1.2, x + L * 0.25, y - k * 0.6);
    cairo_close_path(cr);
    Draw::SetColor(cr, Color::Hex(0x0b0710));
    cairo_fill(cr);
    Draw::Eye(cr, x + L * 0.93, y - k * 1.75, k * 0.45, Color::Hex(0x7ad0ff));
  };
  s.over = [](cairo_t* cr, const FishGeometry& g) { Glow(cr, g.X(0.0), g.Mid(0.0), g.upper * 0.35, Color::Hex(0xff5fa8)); };
  return s;
}

FishDesign LanternFish() {
  FishDesign s;
  s.length = 0.8; s.height = 0.28; s.tail = TailKind::Forked; s.tailShare = 0.18; s.tailSpread = 1.2;
  s.back = Color::Hex(0x1d2a4f); s.belly = Color::Hex(0x7d8fb0); s.fin = Color::Hex(0x2b3a66);
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.4; s.dorsalTo = 0.58; s.dorsalHeight = 0.5;
  s.anal = FinKind::Soft; s.analFrom = 0.12; s.analTo = 0.32; s.analHeight = 0.35;
  s.eyeSize = 0.38; s.eyeU = 0.86; s.eyeV = -0.15; s.gillU = 0.74; s.iris = Color::Hex(0x3c6bd0);
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // rows of lights along the belly
    for (int row = 0; row < 2; ++row) {
      for (int i = 0; i < 9; ++i) {
        // Nine lights per row, from u 0.06 to 0.74. Both rows use the same places, so the lights
        // stand in pairs at v 0.45 and 0.75.
        const double u = 0.06 + i * 0.085;
        Glow(cr, g.X(u), g.V(u, 0.45 + row * 0.3), g.upper * 0.05, Color::Hex(0x7ff3ff));
      }
    }
    Glow(cr, g.X(0.97), g.V(0.97, -0.25), g.upper * 0.07, Color::Hex(0x7ff3ff));
  };
  return s;
}

FishDesign OgreFish() {
  FishDesign s;
  s.length = 0.9; s.height = 0.5; s.tallestAt = 0.72; s.roundness = 0.4; s.tail = TailKind::Forked; s.tailShare = 0.17;
  s.tailSpread = 0.9; s.peduncle = 0.18;
  s.back = Color::Hex(0x2b2628); s.belly = Color::Hex(0x4d4346); s.fin = Color::Hex(0x3a3335);
  s.dorsal = FinKind::Soft; s.dorsalFrom = 0.25; s.dorsalTo = 0.55; s.dorsalHeight = 0.3;
  s.anal = FinKind::Soft; s.analFrom = 0.15; s.analTo = 0.3; s.analHeight = 0.25;
  s.eyeSize = 0.1; s.eyeU = 0.8; s.eyeV = -0.6; s.gillU = 0.66; s.iris = Color::Hex(0x9adfff);
  s.mouthOpen = true; s.mouthSize = 0.3;
  s.over = [](cairo_t* cr, const FishGeometry& g) {  // the famous fangs
    const double x = g.X(0.93);
    // Upper fangs hang from 0.1 of g.upper above the midline and lower ones rise from 0.25 below
    // it. The two big ones pass each other: one reaches 0.4 below the midline, the other 0.3
    // above.
    const double top = g.Mid(0.93) - g.upper * 0.1, bottom = g.Mid(0.93) + g.upper * 0.25;
    Fang(cr, x, top, g.upper * 0.07, g.upper * 0.5);
    Fang(cr, x - g.upper * 0.3, top + 3, g.upper * 0.05, g.upper * 0.3);
    // The lower fangs have their tip at bottom minus their height, so they point up. The colours
    // repeat those in Fang and need to change along with it.
    Draw::Polygon(cr, {{x + g.upper * 0.1 - g.upper * 0.07, bottom}, {x + g.upper * 0.1 + g.upper * 0.07, bottom},
                       {x + g.upper * 0.1, bottom - g.upper * 0.55}});
    Draw::FillAndOutline(cr, Color::Hex(0xfdfbf0), Color::Hex(0x8a8470), 1);
    Draw::Polygon(cr, {{x - g.upper * 0.4 - 4, bottom}, {x - g.upper * 0.4 + 4, bottom}, {x - g.upper * 0.4, bottom - g.upper * 0.3}});
    Draw::FillAndOutline(cr, Color::Hex(0xfdfbf0), Color::Hex(0x8a8470), 1);
  };
  return s;
}

}  // namespace Species
