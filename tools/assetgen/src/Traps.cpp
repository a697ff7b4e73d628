/*
 * Draws the trap pictures with Cairo and registers, for each, a sprite job and a motion clip.
 * RegisterTraps walks a table that ties an image name to a canvas size, a painter and a motion;
 * the job's lambda passes the size and painter to Paint, which creates the canvas, runs the
 * painter and trims the result. Painters work from back to front, so the order of their calls
 * decides what covers what. Outlines often come from stroking one shape twice, first wide and
 * dark, then narrow and light.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Clips.h"
#include "Draw.h"
#include "HookShape.h"

namespace {

using Painter = std::function<void(cairo_t*)>;
const Color kRust = Color::Hex(0xa8542a), kRustDark = Color::Hex(0x4a1e0a);

// Trimming has to follow the painter, since the extent of the drawing is not known earlier. The
// caller owns the canvas. Treasures.cpp has a function of the same name; the unnamed namespace
// keeps the two from clashing at link time.
std::unique_ptr<Canvas> Paint(int w, int h, const Painter& p) {
  auto c = std::make_unique<Canvas>(w, h);
  p(c->cr());
  c->TrimToContent(3);
  return c;
}

// Scatters spots over the box cx ± rx, cy ± ry, without clipping them to the object, so callers
// choose a box that suits the shape. The generator starts afresh from the seed, which makes a
// build repeat the same pattern on every run; the callers pass different seeds so their rust
// differs.
void RustSpots(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> d(-1, 1), r(1.5, 4);
  for (int i = 0; i < 14; ++i) {
    Draw::Ellipse(cr, cx + d(rng) * rx, cy + d(rng) * ry, r(rng), r(rng) * 0.8);
    Draw::SetColor(cr, Color::Hex(0xe0782a, 0.75));
    cairo_fill(cr);
  }
}

void RustyHook(cairo_t* cr) {
  HookShape(cr, 1.15, kRust, kRustDark, false);
  RustSpots(cr, 45, 70, 20, 30, 3);
}

void RustyChain(cairo_t* cr) {
  for (int i = 0; i < 5; ++i) {
    // The links step down to the right from (22, 22) to (102, 94). Each is finished before the
    // next starts, so a later link lies over the one before.
    const double x = 22 + i * 20, y = 22 + i * 18;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Even links lie at 45 degrees and odd ones at 135, so neighbours cross. The save and restore
    // around them keep one link's shift and turn from adding to the next.
    cairo_rotate(cr, M_PI / 4 + (i % 2) * M_PI / 2);
    Draw::RoundedRect(cr, -16, -8, 32, 16, 8);
    Draw::Stroke(cr, kRustDark, 8);
    Draw::RoundedRect(cr, -16, -8, 32, 16, 8);
    Draw::Stroke(cr, i % 2 ? kRust.Lighter(0.1) : kRust, 5);
    cairo_restore(cr);
  }
  RustSpots(cr, 62, 58, 40, 36, 5);
}

void BrokenHook(cairo_t* cr) {
  HookShape(cr, 1.15, Color::Hex(0x9aa4ae), Color::Hex(0x2a3038), true);
  // The snapped-off bend lying apart, with a jagged break.
  cairo_save(cr);
  // Shifts and turns the loose piece as a whole, so its arc and shank below can keep simple
  // upright coordinates. The negative angle turns it anticlockwise on screen, by about 29 degrees.
  cairo_translate(cr, 6, 22);
  cairo_rotate(cr, -0.5);
  cairo_arc(cr, 33, 82, 17, 0.3, M_PI);
  cairo_line_to(cr, 16, 60);
  Draw::Stroke(cr, Color::Hex(0x2a3038), 9);
  cairo_arc(cr, 33, 82, 17, 0.3, M_PI);
  cairo_line_to(cr, 16, 60);
  Draw::Stroke(cr, Color::Hex(0x9aa4ae), 5.5);
  cairo_restore(cr);
  // Drawn after the restore, so the jagged mark uses plain canvas coordinates, not those of the
  // tilted piece.
  Draw::Polygon(cr, {{66, 78}, {72, 70}, {76, 80}, {82, 74}});
  Draw::Stroke(cr, Color::Hex(0xffd23a), 2.5);
}

void FishingNet(cairo_t* cr) {
  const Color rope = Color::Hex(0x6a7a4a);
  cairo_new_path(cr);
  // Seven strands run down and seven across, gathered into one path and stroked together. With
  // every dark rope laid before any light one, the light cores join cleanly where strands cross.
  for (int i = 0; i <= 6; ++i) {
    const double t = i / 6.0;
    cairo_move_to(cr, 14 + t * 100, 14 + std::sin(t * 3) * 6);
    cairo_curve_to(cr, 20 + t * 96, 50, 10 + t * 104, 80, 18 + t * 96, 114);
    cairo_move_to(cr, 14, 14 + t * 100);
    cairo_curve_to(cr, 50, 20 + t * 96, 80, 10 + t * 100, 116, 16 + t * 96);
  }
  Draw::Stroke(cr, rope.Darker(0.4), 4);
  // Repeats the curves above with a thinner, lighter stroke. The numbers in both loops must stay
  // equal, or the light core slides off its dark edge.
  for (int i = 0; i <= 6; ++i) {
    const double t = i / 6.0;
    cairo_move_to(cr, 14 + t * 100, 14 + std::sin(t * 3) * 6);
    cairo_curve_to(cr, 20 + t * 96, 50, 10 + t * 104, 80, 18 + t * 96, 114);
    cairo_move_to(cr, 14, 14 + t * 100);
    cairo_curve_to(cr, 50, 20 + t * 96, 80, 10 + t * 100, 116, 16 + t * 96);
  }
  Draw::Stroke(cr, rope.Lighter(0.2), 2);
  for (int i = 0; i < 4; ++i) {  // cork floats on the top rope
    Draw::Ellipse(cr, 20 + i * 30, 14 + std::sin(i * 0.5) * 4, 9, 6);
    Draw::FillAndOutline(cr, Color::Hex(0xf08a2a), Color::Hex(0x6a3a0a), 1.8);
  }
}

void ExplosiveBait(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {  // three sticks of dynamite
    // The sticks start at x = 28, 46 and 64 and are 18 wide, so they touch and end at 82. The band
    // drawn next runs from 24 to 86 and sticks out by 4 on both sides.
    Draw::RoundedRect(cr, 28 + i * 18, 40, 18, 62, 5);
    Draw::GradientAndOutline(cr, 40, 102, Color::Hex(0xf0443a), Color::Hex(0xa81a14), Color::Hex(0x4a0a06), 2);
  }
  Draw::RoundedRect(cr, 24, 62, 62, 9, 2);
  Draw::FillAndOutline(cr, Color::Hex(0x3a3028), Color::Hex(0x1a1410), 1.5);
  // The fuse leaves the top of the middle stick, whose centre is 46 + 9 = 55, and ends just below
  // the spark.
  cairo_move_to(cr, 55, 40);
  cairo_curve_to(cr, 55, 24, 70, 26, 72, 14);
  Draw::Stroke(cr, Color::Hex(0x3a3028), 3);
  // A small white sparkle over a larger yellow one of the same centre gives the spark a hot core.
  Draw::Sparkle(cr, 74, 12, 11, Color::Hex(0xffd23a));
  Draw::Sparkle(cr, 74, 12, 6, Color::Hex(0xffffff));
  // A pink worm wrapped round, so fish think it is food.
  cairo_move_to(cr, 18, 86);
  cairo_curve_to(cr, 40, 74, 70, 98, 92, 82);
  Draw::Stroke(cr, Color::Hex(0x9a3a4a), 8);
  cairo_move_to(cr, 18, 86);
  cairo_curve_to(cr, 40, 74, 70, 98, 92, 82);
  Draw::Stroke(cr, Color::Hex(0xf08a9a), 5);
}

void SeaWeed(cairo_t* cr) {
  const Color greens[] = {Color::Hex(0x2f9a3a), Color::Hex(0x4ab83a), Color::Hex(0x1f7a2a)};
  for (int i = 0; i < 5; ++i) {
    const double x = 20 + i * 16;
    // Each blade sways about its own x, and the 12 + i * 3 sets the tips at y = 12 to 24, so the
    // tops form a slope instead of a level line.
    std::vector<Draw::Point> pts = {{x, 130}, {x + 10, 100}, {x - 8, 70}, {x + 8, 40}, {x - 2, 12 + i * 3}};
    cairo_new_path(cr);
    Draw::SmoothOpen(cr, pts);
    Draw::Stroke(cr, Color::Hex(0x0f3a14), 14);
    Draw::SmoothOpen(cr, pts);
    Draw::Stroke(cr, greens[i % 3], 10);
  }
  for (int i = 0; i < 6; ++i) {  // sticky slime drops
    Draw::Ellipse(cr, 26 + i * 13, 60 + (i % 3) * 20, 4, 6);
    Draw::SetColor(cr, Color::Hex(0xb8ff7a, 0.7));
    cairo_fill(cr);
  }
}

void RustyBarrel(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 14);
  cairo_curve_to(cr, 12, 50, 12, 80, 22, 116);
  cairo_line_to(cr, 92, 116);
  cairo_curve_to(cr, 102, 80, 102, 50, 92, 14);
  cairo_close_path(cr);
  // The gradient runs across the barrel and is brightest at 0.4, near x = 48, with dark ends,
  // which makes the flat shape look round and lit from the left.
  cairo_pattern_t* p = cairo_pattern_create_linear(14, 0, 100, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.35, 0.2, 0.1);
  cairo_pattern_add_color_stop_rgb(p, 0.4, 0.7, 0.38, 0.18);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.3, 0.16, 0.08);
  cairo_set_source(cr, p);
  // The preserving fill keeps the path, which the outline stroke below still needs.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this releases only the one from its
  // creation.
  cairo_pattern_destroy(p);
  Draw::Stroke(cr, kRustDark, 2.5);
  for (double y : {34.0, 96.0}) {
    cairo_move_to(cr, 16, y);
    cairo_line_to(cr, 98, y);
  }
  Draw::Stroke(cr, kRustDark, 5);
  Draw::Ellipse(cr, 57, 14, 35, 7);
  Draw::FillAndOutline(cr, kRust.Darker(0.2), kRustDark, 2);
  // A hazard sign and green ooze.
  Draw::Polygon(cr, {{57, 48}, {74, 78}, {40, 78}});
  Draw::FillAndOutline(cr, Color::Hex(0xf5d23a), Color::Hex(0x2a2010), 2);
  cairo_move_to(cr, 57, 56);
  cairo_line_to(cr, 57, 68);
  Draw::Stroke(cr, Color::Hex(0x2a2010), 3);
  Draw::Ellipse(cr, 57, 73, 2, 2);
  Draw::SetColor(cr, Color::Hex(0x2a2010));
  cairo_fill(cr);
  cairo_move_to(cr, 80, 12);
  cairo_curve_to(cr, 92, 20, 86, 30, 96, 40);
  Draw::Stroke(cr, Color::Hex(0x7aff3a, 0.85), 6);
  RustSpots(cr, 57, 90, 32, 12, 7);
}

void BrokenGear(cairo_t* cr) {
  const double cx = 60, cy = 60;
  std::vector<Draw::Point> pts;
  const int teeth = 10;
  for (int i = 0; i < teeth * 4; ++i) {
    const int tooth = i / 4;
    // Teeth 2 and 6 are broken off: their points, 8 to 11 and 24 to 27, stay on the inner radius.
    const bool missing = tooth == 2 || tooth == 6;
    const double a = i * 2 * M_PI / (teeth * 4);
    // Four points, 9 degrees apart, make one tooth: the first and last sit at radius 38, the
    // middle two at 50.
    const double r = (i % 4 == 1 || i % 4 == 2) && !missing ? 50 : 38;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Draw::Polygon(cr, pts);
  Draw::Ellipse(cr, cx, cy, 14, 14);
  // With this rule the circle inside the gear outline becomes a hole whichever way the two are
  // drawn. The rule stays set in the context, so it is put back before the rust spots are filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Draw::FillRadial(cr, cx - 15, cy - 15, 70, Color::Hex(0xb8c0c8), Color::Hex(0x5a626a));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Draw::Stroke(cr, Color::Hex(0x22282e), 2.5);
  cairo_move_to(cr, cx + 12, cy - 36);  // a crack
  cairo_line_to(cr, cx + 6, cy - 26);
  cairo_line_to(cr, cx + 12, cy - 20);
  cairo_line_to(cr, cx + 6, cy - 13);
  Draw::Stroke(cr, Color::Hex(0x22282e), 2.5);
  RustSpots(cr, cx, cy, 30, 30, 9);
}

void Lava(cairo_t* cr) {
  std::vector<Draw::Point> pts = {{20, 70}, {30, 36}, {55, 22}, {85, 26}, {106, 50}, {104, 84}, {80, 104}, {44, 102}};
  Draw::SmoothClosed(cr, pts);
  // Clipping consumes the path, so a copy is kept for the rim, which is stroked last.
  cairo_path_t* rock = cairo_copy_path(cr);
  Draw::FillRadial(cr, 50, 50, 70, Color::Hex(0x5a3a32), Color::Hex(0x1a1010));
  cairo_save(cr);
  cairo_clip(cr);
  // Branches share points with the long first crack, at (50, 55), (62, 70) and (84, 64), so they
  // look joined. Move such a point in both places.
  const std::vector<std::vector<Draw::Point>> cracks = {
      {{30, 60}, {50, 55}, {62, 70}, {84, 64}, {104, 70}},
      {{55, 24}, {58, 40}, {50, 55}},
      {{62, 70}, {60, 88}, {70, 104}},
      {{84, 64}, {90, 44}, {100, 40}}};
  for (const auto& c : cracks) {
    cairo_new_path(cr);
    Draw::SmoothOpen(cr, c);
    Draw::Stroke(cr, Color::Hex(0xff5a0a, 0.6), 9);
    Draw::SmoothOpen(cr, c);
    Draw::Stroke(cr, Color::Hex(0xffd23a), 3.5);
  }
  // Lifts the clip before the rim is stroked; otherwise the outer half of that line would be cut
  // away.
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, rock);
  cairo_path_destroy(rock);
  Draw::Stroke(cr, Color::Hex(0x0a0606), 2.5);
  for (int i = 0; i < 3; ++i) {  // rising heat bubbles
    // The bubbles climb to the right and shrink, with radii 4, 3 and 2. A fourth would have radius
    // 1 and a fifth none.
    Draw::Ellipse(cr, 50 + i * 16, 14 - i * 4, 4 - i, 4 - i);
    Draw::Stroke(cr, Color::Hex(0xffa04a, 0.8), 1.5);
  }
}

void MessageInABottle(cairo_t* cr) {
  // Turns the drawing about (70, 60): move that point to the origin, rotate, move back. No restore
  // follows, so everything below is laid out upright and comes out tilted.
  cairo_translate(cr, 70, 60);
  cairo_rotate(cr, -0.5);
  cairo_translate(cr, -70, -60);
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 44);
  cairo_line_to(cr, 90, 44);
  cairo_curve_to(cr, 100, 44, 104, 52, 112, 54);
  cairo_line_to(cr, 124, 54);
  cairo_line_to(cr, 124, 66);
  cairo_line_to(cr, 112, 66);
  cairo_curve_to(cr, 104, 68, 100, 76, 90, 76);
  cairo_line_to(cr, 20, 76);
  cairo_curve_to(cr, 12, 76, 12, 44, 20, 44);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 44, 76, Color::Hex(0x8ae8a8, 0.85), Color::Hex(0x2a8a5a, 0.85), Color::Hex(0x0a3a22), 2.5);
  Draw::RoundedRect(cr, 124, 52, 12, 16, 3);  // cork
  Draw::FillAndOutline(cr, Color::Hex(0xc89a5a), Color::Hex(0x5a3a1a), 1.5);
  // The paper is painted over the translucent glass, not under it, so its colours are not tinted
  // green.
  Draw::RoundedRect(cr, 30, 50, 52, 20, 8);  // the rolled message
  Draw::GradientAndOutline(cr, 50, 70, Color::Hex(0xfff4d0), Color::Hex(0xe0c88a), Color::Hex(0x8a6a3a), 1.5);
  cairo_move_to(cr, 56, 50);
  cairo_line_to(cr, 56, 70);
  Draw::Stroke(cr, Color::Hex(0xc8322a), 3);
  Draw::Glint(cr, 50, 48, 30, 3, 0.8);
}

void DeathFish(cairo_t* cr) {
  const Color bone = Color::Hex(0xf2ecd8), dark = Color::Hex(0x4a4436);
  // Spine and ribs.
  cairo_move_to(cr, 28, 60);
  cairo_line_to(cr, 100, 60);
  Draw::Stroke(cr, dark, 7);
  cairo_move_to(cr, 28, 60);
  cairo_line_to(cr, 100, 60);
  Draw::Stroke(cr, bone, 4);
  for (int i = 0; i < 6; ++i) {
    // Ribs are longest at i = 2 with 24, then shrink by 3 a step: 18 at the first and 15 at the
    // last. The sign s mirrors each one about the spine at y = 60.
    const double x = 44 + i * 11, h = 24 - std::fabs(i - 2.0) * 3;
    for (int s : {-1, 1}) {
      cairo_move_to(cr, x, 60);
      cairo_curve_to(cr, x + 4, 60 + s * h * 0.5, x - 2, 60 + s * h, x - 6, 60 + s * h);
    }
  }
  Draw::Stroke(cr, dark, 5);
  // Same ribs again in bone colour, after all the dark ones are down. Both loops must use the same
  // numbers for the edges to line up.
  for (int i = 0; i < 6; ++i) {
    const double x = 44 + i * 11, h = 24 - std::fabs(i - 2.0) * 3;
    for (int s : {-1, 1}) {
      cairo_move_to(cr, x, 60);
      cairo_curve_to(cr, x + 4, 60 + s * h * 0.5, x - 2, 60 + s * h, x - 6, 60 + s * h);
    }
  }
  Draw::Stroke(cr, bone, 2.5);
  // Tail bones.
  Draw::Polygon(cr, {{30, 60}, {8, 40}, {14, 60}, {8, 80}});
  Draw::FillAndOutline(cr, bone, dark, 2);
  // The skull with glowing eyes.
  cairo_new_path(cr);
  cairo_move_to(cr, 100, 40);
  cairo_curve_to(cr, 124, 40, 134, 56, 132, 64);
  cairo_line_to(cr, 112, 70);
  // The outline cuts in to (112, 70) and comes back out here, which leaves the wedge of the open
  // mouth.
  cairo_line_to(cr, 126, 74);
  cairo_curve_to(cr, 120, 82, 104, 82, 98, 76);
  cairo_curve_to(cr, 92, 64, 92, 46, 100, 40);
  cairo_close_path(cr);
  Draw::FillAndOutline(cr, bone, dark, 2.5);
  Draw::Ellipse(cr, 112, 54, 6, 6);
  Draw::SetColor(cr, Color::Hex(0x1a1a1a));
  cairo_fill(cr);
  Draw::Ellipse(cr, 112, 54, 3, 3);
  Draw::SetColor(cr, Color::Hex(0xff3a3a));
  cairo_fill(cr);
}

void EmptyChest(cairo_t* cr) {
  const Color wood = Color::Hex(0x5a4432), dark = Color::Hex(0x22180e);
  cairo_new_path(cr);
  // Closing the path draws the flat edge of the lid at y = 50, right where the box begins.
  cairo_move_to(cr, 22, 50);
  cairo_curve_to(cr, 22, 12, 112, 12, 112, 50);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 18, 50, wood.Lighter(0.15), wood.Darker(0.1), dark, 2.5);
  Draw::RoundedRect(cr, 18, 50, 98, 56, 5);
  Draw::GradientAndOutline(cr, 50, 106, wood, wood.Darker(0.3), dark, 2.5);
  Draw::RoundedRect(cr, 26, 54, 82, 14, 3);  // dark, empty inside
  Draw::SetColor(cr, Color::Hex(0x0e0a06));
  cairo_fill(cr);
  for (double x : {26.0, 100.0}) {
    Draw::RoundedRect(cr, x, 50, 8, 56, 2);
    Draw::FillAndOutline(cr, Color::Hex(0x6a6a62), Color::Hex(0x22221e), 1.5);
  }
  // A cobweb across the corner.
  for (int i = 1; i <= 3; ++i) {
    // Three widening arcs around the corner at (112, 50): the first runs from (112, 60) to (102,
    // 50), the third from (112, 80) to (82, 50). One stroke draws them together with the straight
    // thread.
    cairo_move_to(cr, 112, 50 + i * 10);
    cairo_curve_to(cr, 104, 52 + i * 6, 100, 50, 112 - i * 10, 50);
  }
  cairo_move_to(cr, 112, 50);
  cairo_line_to(cr, 84, 80);
  Draw::Stroke(cr, Color::Hex(0xeeeeee, 0.7), 1);
  Draw::RoundedRect(cr, 58, 74, 18, 18, 3);
  Draw::FillAndOutline(cr, Color::Hex(0x6a6a62), Color::Hex(0x22221e), 2);
}

// One row of the table in RegisterTraps. The rows fill the members by position, so the order here
// must match theirs; swapping w and h would still compile.
struct Trap {
  std::string image;
  int w, h;
  Painter paint;
  Motion motion;
};

}  // namespace

void RegisterTraps(JobList& jobs) {
  const std::vector<Trap> all = {
      {"RustyHook", 130, 130, RustyHook, Motion::Swing},
      {"RustyChain", 130, 130, RustyChain, Motion::Swing},
      {"BrokenHook", 130, 130, BrokenHook, Motion::Swing},
      {"FishingNet", 130, 130, FishingNet, Motion::Sway},
      {"ExplosiveBait", 110, 120, ExplosiveBait, Motion::Bob},
      {"SeaWeed", 110, 140, SeaWeed, Motion::Sway},
      {"RustyBarrel", 120, 130, RustyBarrel, Motion::Bob},
      {"BrokenGear", 120, 120, BrokenGear, Motion::Spin},
      {"Lava", 120, 120, Lava, Motion::Glow},
      {"MessageInABottle", 150, 130, MessageInABottle, Motion::Bob},
      {"DeathFish", 140, 120, DeathFish, Motion::Swim},
      {"EmptyChest", 130, 120, EmptyChest, Motion::Bob},
  };
  for (const Trap& t : all) {
    // The lambda carries its own copy of the row, so it stays usable after the table is destroyed
    // at the end of this function.
    const Trap copy = t;
    jobs.AddSprite("Images/trapImages/" + t.image + ".png", [copy] { return Paint(copy.w, copy.h, copy.paint); });
    // The image name doubles as the clip name, so the sprite and its motion are tied by one
    // string.
    AddClip(jobs, t.image, t.motion);
  }
}
