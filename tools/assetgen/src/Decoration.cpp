/*
 * Draws the scenery sprites and registers them under one image folder: hazy background animals,
 * coral walls and the thought bubbles shown over the boat. Each sprite is a callable that builds
 * and returns its own canvas, mixing local drawing code with the shared creature painters. Random
 * placement uses generators with fixed seeds, so repeated calls give the same picture. The drawing
 * helpers share one cairo context, so its current path, transform and line cap carry over from one
 * step to the next unless they are saved and restored.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "CreaturePlans.h"
#include "Draw.h"
#include "FishPainter.h"
#include "Species.h"

namespace {

// Scenery animals swim towards -x as drawn (the spawner mirrors them for the other way) and sit back in the haze.
std::unique_ptr<Canvas> Scenery(std::unique_ptr<Canvas> c) {
  // The creature plans face +x, so this flip is what turns them towards -x.
  c->MirrorHorizontally();
  c->Wash(0.18, 0.42, 0.62, 0.35);
  return c;
}

// Places eleven fish in rows of four, with odd ones 20 lower and each shifted by up to 8 either
// way. Fish 5 sits in column 1, row 1, so around x = 40 + 70 = 110 and y = 30 + 55 + 20 = 105.
std::unique_ptr<Canvas> FishSchool() {
  auto c = std::make_unique<Canvas>(320, 200);
  cairo_t* cr = c->cr();
  std::mt19937 rng(12);
  std::uniform_real_distribution<double> jitter(-8, 8);
  for (int i = 0; i < 11; ++i) {
    const double x = 40 + (i % 4) * 70 + jitter(rng), y = 30 + (i / 4) * 55 + (i % 2) * 20 + jitter(rng);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The tail comes first so that the body, which reaches to x = 19, covers the joint at x = 16.
    Draw::Polygon(cr, {{16, 0}, {30, -9}, {30, 9}});
    Draw::FillAndOutline(cr, Color::Hex(0x9fc6dc), Color::Hex(0x3a6a8a), 1.5);
    Draw::Ellipse(cr, 0, 0, 19, 8);
    Draw::GradientAndOutline(cr, -8, 8, Color::Hex(0x5a8aaa), Color::Hex(0xdfeef6), Color::Hex(0x3a6a8a), 1.5);
    Draw::Ellipse(cr, -10, -2, 2.2, 2.2);
    Draw::SetColor(cr, Color::Hex(0x102030));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  c->TrimToContent(3);
  return c;
}

std::unique_ptr<Canvas> Shrimp() {
  // Head to the left: a spiked carapace, a curled, banded tail ending in a fan, thin legs and long feelers.
  auto c = std::make_unique<Canvas>(140, 100);
  cairo_t* cr = c->cr();
  // Line widths shrink along with the coordinates below. The grid becomes 132 by 92.4, which fits
  // inside the 140 by 100 canvas.
  cairo_scale(cr, 0.66, 0.66);  // drawn on a 200 x 140 grid, shown at little more than a metre
  const Color shell = Color::Hex(0xf47e5e), band = Color::Hex(0xffc2a8), dark = Color::Hex(0x8a3420);
  // Feelers sweeping back over the body.
  cairo_move_to(cr, 30, 44);
  cairo_curve_to(cr, 60, 10, 120, 6, 176, 22);
  cairo_move_to(cr, 30, 46);
  cairo_curve_to(cr, 70, 22, 130, 24, 170, 44);
  Draw::Stroke(cr, dark, 1.4);
  // Walking legs and swimmerets.
  for (int i = 0; i < 5; ++i) {
    const double x = 42 + i * 8;
    cairo_move_to(cr, x, 62);
    cairo_line_to(cr, x - 4, 76);
    cairo_line_to(cr, x - 1, 86);
  }
  for (int i = 0; i < 4; ++i) {
    const double x = 84 + i * 11;
    cairo_move_to(cr, x, 66 + i * 3);
    cairo_line_to(cr, x - 6, 80 + i * 3);
  }
  Draw::Stroke(cr, dark.WithAlpha(0.85), 1.6);
  // The tail fan, tucked under at the end of the curl.
  cairo_move_to(cr, 112, 98);
  cairo_curve_to(cr, 104, 112, 92, 122, 78, 124);
  cairo_curve_to(cr, 84, 114, 88, 108, 96, 100);
  cairo_close_path(cr);
  // Moving after the close starts a second lobe in the same path, so both lobes are filled and
  // outlined together.
  cairo_move_to(cr, 112, 98);
  cairo_curve_to(cr, 112, 114, 106, 126, 96, 132);
  cairo_curve_to(cr, 96, 120, 98, 110, 102, 100);
  cairo_close_path(cr);
  Draw::FillAndOutline(cr, shell.Lighter(0.2), dark, 1.6);
  // Six tail segments along a curling spine, drawn from the tip so each overlaps the next.
  const Draw::Point spine[] = {{112, 92}, {120, 78}, {118, 64}, {106, 54}, {90, 48}, {72, 46}};
  for (int i = 0; i < 6; ++i) {
    const auto [x, y] = spine[i];
    // Neighbours are clamped at both ends, so each segment is turned along the line from the one
    // before to the one after, and the end segments use the single neighbour they have. At the tip
    // that is (112,92) to (120,78), an angle of about -60 degrees.
    const auto [nx, ny] = spine[std::min(i + 1, 5)];
    const auto [px, py] = spine[std::max(i - 1, 0)];
    const double angle = std::atan2(ny - py, nx - px);
    // Half the segment's height across the spine, growing from 9 at the tip to 22 next to the
    // carapace.
    const double thick = 9 + i * 2.6;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Draw::Ellipse(cr, 0, 0, 13, thick);
    // Restoring here keeps the rotated outline but returns to unrotated coordinates, so the
    // highlight below falls at the upper left of each segment however it is turned.
    cairo_restore(cr);
    Draw::FillRadial(cr, x - 4, y - 4, thick * 1.6, band, shell);
    Draw::Stroke(cr, dark, 1.6);
  }
  // Carapace with its saw-toothed beak.
  cairo_move_to(cr, 6, 36);
  cairo_line_to(cr, 16, 38);
  cairo_line_to(cr, 18, 34);
  cairo_line_to(cr, 22, 38);
  cairo_line_to(cr, 25, 33);
  cairo_line_to(cr, 30, 38);
  cairo_curve_to(cr, 44, 30, 70, 30, 80, 40);
  cairo_curve_to(cr, 86, 50, 82, 62, 72, 64);
  cairo_curve_to(cr, 56, 66, 40, 64, 28, 54);
  cairo_curve_to(cr, 22, 48, 14, 42, 6, 36);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 30, 66, band, shell, dark, 1.8);
  Draw::Glint(cr, 54, 40, 16, 5, 0.6);
  // The eye on its short stalk.
  Draw::Ellipse(cr, 32, 44, 5, 5);
  Draw::FillAndOutline(cr, Color::Hex(0x1a1a1a), dark, 1.2);
  Draw::Ellipse(cr, 31, 42.5, 1.6, 1.6);
  Draw::SetColor(cr, Color::Hex(0xffffff, 0.9));
  cairo_fill(cr);
  c->TrimToContent(3);
  return c;
}

// The x of the rock face at height y: a lumpy edge that the corals grow out of.
double RockEdge(double y, unsigned seed) {
  // The three waves add up to at most 44, so the edge stays between x = 18 and x = 106. It depends
  // only on height and seed, which lets the rock outline, its patches and the coral roots agree
  // without storing the edge.
  return 62 + 26 * std::sin(y / 140.0 + seed) + 12 * std::sin(y / 47.0 + seed * 2.3) + 6 * std::sin(y / 19.0 + seed);
}

// Draws one branch and then its two children on top, down to depth 2: 1 + 2 + 4 = 7 branches with
// four tips. Each level is about 0.7 times as long as its parent, so 36 becomes about 25 and then
// 18.
void BranchCoral(cairo_t* cr, double x, double y, double angle, double length, int depth, const Color& col) {
  const double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
  // The wide dark pass goes under a narrower coloured one, leaving a rim. The inner width falls by
  // 2 per level and would reach zero at depth 4, where Stroke draws nothing.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + std::cos(angle + 0.3) * length * 0.5, y + std::sin(angle + 0.3) * length * 0.5, ex, ey, ex, ey);
    // Stroke does not set the cap, so this setting stays on the context for whatever is stroked
    // later.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Draw::Stroke(cr, pass == 0 ? col.Darker(0.45) : col, pass == 0 ? 12 - depth * 2.6 : 8 - depth * 2);
  }
  if (depth < 2) {
    BranchCoral(cr, ex, ey, angle - 0.55, length * 0.7, depth + 1, col);
    BranchCoral(cr, ex, ey, angle + 0.45, length * 0.72, depth + 1, col);
  } else {
    Draw::Ellipse(cr, ex, ey, 3, 3);  // pale growing tips
    Draw::SetColor(cr, col.Lighter(0.5));
    cairo_fill(cr);
  }
}

// The ellipse runs from x - 0.3r to x + 1.7r, so a small part overlaps the rock and the rest
// bulges into the water.
void BrainCoral(cairo_t* cr, double x, double y, double r, const Color& col) {
  Draw::Ellipse(cr, x + r * 0.7, y, r, r * 0.75);
  Draw::FillRadial(cr, x + r * 0.4, y - r * 0.3, r * 1.2, col.Lighter(0.3), col.Darker(0.2));
  cairo_save(cr);
  Draw::Ellipse(cr, x + r * 0.7, y, r, r * 0.75);
  cairo_clip(cr);
  // Seven zigzags, 0.22r apart, run past both sides of the coral, and the clip cuts them off at
  // its surface.
  for (int k = -3; k <= 3; ++k) {  // the winding grooves
    cairo_move_to(cr, x - r * 0.4, y + k * r * 0.22);
    for (int s = 1; s <= 6; ++s) {
      cairo_line_to(cr, x - r * 0.4 + s * r * 0.38, y + k * r * 0.22 + (s % 2 ? 1 : -1) * r * 0.08);
    }
  }
  Draw::Stroke(cr, col.Darker(0.4).WithAlpha(0.8), 2);
  cairo_restore(cr);
  // Clipping used up the path, so the ellipse is built again. The outline waits until the clip is
  // lifted, otherwise the outer half of its width would be cut away.
  Draw::Ellipse(cr, x + r * 0.7, y, r, r * 0.75);
  Draw::Stroke(cr, col.Darker(0.55), 2.5);
}

// Nine ribs spread from the root between about -0.95 and 0.97 radians, flattened to 0.85 in
// height, and are then crossed by arcs over nearly the same angles.
void SeaFan(cairo_t* cr, double x, double y, double size, const Color& col) {
  for (int k = 0; k < 9; ++k) {
    const double a = -0.95 + k * 0.24;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + std::cos(a) * size * 0.4, y + std::sin(a) * size * 0.5, x + std::cos(a) * size * 0.8,
                   y + std::sin(a) * size * 0.7, x + std::cos(a) * size, y + std::sin(a) * size * 0.85);
  }
  Draw::Stroke(cr, col.Darker(0.15), 2.4);
  for (int ring = 1; ring <= 3; ++ring) {  // the lacy cross-links
    // Without a new sub-path, cairo would join the end of one arc to the start of the next with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, size * ring / 3.4, -0.95, 0.95);
  }
  Draw::Stroke(cr, col.WithAlpha(0.8), 1.6);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, size * 0.98, -0.95, 0.95);
  Draw::Stroke(cr, col.Lighter(0.2), 3.2);
}

// Three tubes from one root, turned by -0.5, -0.05 and 0.4 radians and 34, 28 and 22 long.
void TubeSponges(cairo_t* cr, double x, double y, const Color& col) {
  for (int k = 0; k < 3; ++k) {
    const double a = -0.5 + k * 0.45, len = 34 - k * 6;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    // The tube lies along the turned x axis, so the gradient from -7 to 7 shades it across its
    // width whatever its angle. The dark ellipse at the far end is its mouth.
    Draw::RoundedRect(cr, 0, -7, len, 14, 6);
    Draw::GradientAndOutline(cr, -7, 7, col.Lighter(0.2), col.Darker(0.2), col.Darker(0.55), 2);
    Draw::Ellipse(cr, len - 2, 0, 3.5, 6);
    Draw::FillAndOutline(cr, col.Darker(0.5), col.Darker(0.6), 1.2);
    cairo_restore(cr);
  }
}

// Eleven tentacles fan out between -1.2 and 1.2 radians, each finished before the next, so later
// ones overlap earlier ones with their rims intact.
void Anemone(cairo_t* cr, double x, double y, const Color& col) {
  for (int k = 0; k < 11; ++k) {
    const double a = -1.2 + k * 0.24;
    const double tx = x + 18 + std::cos(a) * 30, ty = y + std::sin(a) * 28;
    cairo_move_to(cr, x + 12, y);
    cairo_curve_to(cr, x + 18 + std::cos(a) * 10, y + std::sin(a) * 14, tx - 4, ty + 6, tx, ty);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Draw::Stroke(cr, col.Darker(0.35), 7);
    // Stroke clears the path, so the same curve is built again for the lighter core.
    cairo_move_to(cr, x + 12, y);
    cairo_curve_to(cr, x + 18 + std::cos(a) * 10, y + std::sin(a) * 14, tx - 4, ty + 6, tx, ty);
    Draw::Stroke(cr, col, 4.5);
  }
  // The foot is painted last to hide the point where all the tentacles start.
  Draw::Ellipse(cr, x + 6, y + 4, 14, 9);
  Draw::GradientAndOutline(cr, y - 5, y + 13, col.Lighter(0.1), col.Darker(0.3), col.Darker(0.55), 2);
}

// Four blades share a root. The lean runs from -0.6 to 0.45, which puts the tips between 74 and 32
// above it, the more upright blades reaching less far out.
void SeaGrass(cairo_t* cr, double x, double y, const Color& col) {
  for (int k = 0; k < 4; ++k) {
    const double lean = -0.6 + k * 0.35;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 20, y - 10 + lean * 20, x + 25, y - 40 + lean * 30, x + 44 + k * 4, y - 50 + lean * 40);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Draw::Stroke(cr, col.Darker(0.3), 6);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 20, y - 10 + lean * 20, x + 25, y - 40 + lean * 30, x + 44 + k * 4, y - 50 + lean * 40);
    Draw::Stroke(cr, col, 3.5);
  }
}

// A reef wall growing out from the left edge; the right wall is its mirror.
std::unique_ptr<Canvas> CoralWall(unsigned seed) {
  const int w = 240, h = 1000;
  auto c = std::make_unique<Canvas>(w, h);
  cairo_t* cr = c->cr();
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  // The rock face, with lit ledges and dark hollows.
  cairo_move_to(cr, 0, 0);
  for (int y = 0; y <= h; y += 10) cairo_line_to(cr, RockEdge(y, seed), y);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  // Filling clears the path, so a copy is kept for the clip and for the outline. It belongs to
  // this function and is destroyed after its last use.
  cairo_path_t* rock = cairo_copy_path(cr);
  // The gradient ends at 110, just beyond the furthest point the edge can reach.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 110, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.13, 0.17, 0.27);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.34, 0.37, 0.5);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  cairo_append_path(cr, rock);
  cairo_clip(cr);
  for (int i = 0; i < 40; ++i) {
    // The order matters: x needs y, and each value takes the next number from the shared
    // generator. Centres lie 10 to 60 behind the edge, and the clip trims patches that would spill
    // past it.
    const double y = u(rng) * h, x = RockEdge(y, seed) - 10 - u(rng) * 50, r = 8 + u(rng) * 18;
    Draw::Ellipse(cr, x, y, r, r * 0.7);
    Draw::SetColor(cr, i % 2 ? Color::Hex(0x0f1420, 0.45) : Color::Hex(0x6a7390, 0.35));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_append_path(cr, rock);
  cairo_path_destroy(rock);
  Draw::Stroke(cr, Color::Hex(0x111522), 3);
  // Corals and their neighbours, close together along the face.
  const Color corals[] = {Color::Hex(0xff6a8a), Color::Hex(0xffa03a), Color::Hex(0xb06aff), Color::Hex(0x3ad0c0),
                          Color::Hex(0xffd23a), Color::Hex(0x6ad06a)};
  // Every kind once per round, in a shuffled order, so no kind crowds out the others.
  std::vector<int> kinds;
  int round = 0;
  // Steps of 44 to 70 give at least fourteen growths on the wall, so each kind appears at least
  // twice.
  for (double y = 20; y < h - 20; y += 44 + 26 * u(rng)) {
    if (kinds.empty()) {
      kinds = {0, 1, 2, 3, 4, 5};
      std::shuffle(kinds.begin(), kinds.end(), rng);
      ++round;
    }
    const int kind = kinds.back();
    kinds.pop_back();
    // Rooted 6 inside the edge so that no gap shows between rock and coral.
    const double x = RockEdge(y, seed) - 6;
    // Moves each kind one colour back per round. Kind 0 gets index 5 in round one and 10 % 6 = 4
    // in round two, while the six kinds within a round get six different indices.
    const Color col = corals[size_t(kind + round * 5) % 6];
    // The kinds use different amounts of random numbers, so changing how many one of them takes
    // alters everything planted below it.
    switch (kind) {
      case 0: BranchCoral(cr, x, y, -0.75 + 0.3 * u(rng), 36, 0, col); break;
      case 1: BrainCoral(cr, x, y, 24 + 8 * u(rng), col); break;
      case 2: SeaFan(cr, x, y, 44 + 14 * u(rng), col); break;
      case 3: TubeSponges(cr, x, y, col); break;
      case 4: Anemone(cr, x, y, col); break;
      default: SeaGrass(cr, x, y + 10, Color::Hex(0x4fb060)); break;
    }
    if (u(rng) < 0.25) {  // a small starfish or shell on the rock
      // Placed 14 to the left of the root, which puts it over the rock, and turned by up to one
      // radian.
      Draw::Star(cr, x - 14, y + 22, 9, 4, 5, u(rng));
      Draw::FillAndOutline(cr, Color::Hex(0xff8a4a), Color::Hex(0x7a2a0a), 1.4);
    }
  }
  // The trimmed canvas no longer has the nominal width and height, so users must ask it for its
  // size.
  c->TrimToContent(2);
  return c;
}

std::unique_ptr<Canvas> WideReef() {
  auto left = CoralWall(3);
  const int w = 720, h = left->Height();
  auto c = std::make_unique<Canvas>(w, h);
  // The template that stands for "a wall on each side"; the spawner places the two walls themselves.
  cairo_surface_t* src = cairo_get_target(left->cr());
  // The left wall has to be painted before the flip below, because the same canvas is mirrored in
  // place to serve as the right wall.
  cairo_set_source_surface(c->cr(), src, 0, 0);
  cairo_paint(c->cr());
  left->MirrorHorizontally();
  // Uses the wall's trimmed width so that its flat side meets the right edge of the canvas.
  cairo_set_source_surface(c->cr(), cairo_get_target(left->cr()), w - left->Width(), 0);
  cairo_paint(c->cr());
  return c;
}

// The bubble over the boat with a picture inside.
std::unique_ptr<Canvas> Thought(const std::function<void(cairo_t*)>& picture) {
  auto c = std::make_unique<Canvas>(220, 190);
  cairo_t* cr = c->cr();
  const Color ink = Color::Hex(0x3a4a5a);
  Draw::Ellipse(cr, 40, 170, 9, 9);
  Draw::FillAndOutline(cr, Color::Hex(0xffffff), ink, 3);
  Draw::Ellipse(cr, 62, 150, 14, 14);
  Draw::FillAndOutline(cr, Color::Hex(0xffffff), ink, 3);
  // Each row is a centre and a horizontal radius. All five outlines are stroked before any white
  // goes down, so the fill hides the lines inside the cloud and half of the 6 wide stroke, leaving
  // a rim of 3 like that of the two small bubbles.
  const double blobs[][3] = {{80, 70, 50}, {130, 56, 50}, {170, 84, 40}, {140, 112, 42}, {88, 112, 42}};
  for (const auto& b : blobs) Draw::Ellipse(cr, b[0], b[1], b[2], b[2] * 0.85);
  Draw::Stroke(cr, ink, 6);
  for (const auto& b : blobs) Draw::Ellipse(cr, b[0], b[1], b[2], b[2] * 0.85);
  Draw::SetColor(cr, Color::Hex(0xffffff));
  cairo_fill(cr);
  cairo_save(cr);
  // Pictures are drawn around (0, 0), the middle of the cloud. The save and restore also contain
  // any scaling a picture leaves behind.
  cairo_translate(cr, 125, 85);
  picture(cr);
  cairo_restore(cr);
  c->TrimToContent(2);
  return c;
}

// Leaves its scale on the context, so whatever a caller draws afterwards is scaled as well.
void Fish(cairo_t* cr, double s, const Color& col) {
  cairo_scale(cr, s, s);
  Draw::Polygon(cr, {{-20, 0}, {-36, -14}, {-36, 14}});
  Draw::FillAndOutline(cr, col.Darker(0.1), col.Darker(0.55), 2);
  Draw::Ellipse(cr, 0, 0, 26, 16);
  Draw::FillAndOutline(cr, col, col.Darker(0.55), 2);
  Draw::Eye(cr, 13, -4, 5, Color::Hex(0x1a1a1a));
}

void Face(cairo_t* cr, double x, double y, double r, const Color& hair) {
  Draw::Ellipse(cr, x, y, r, r);
  Draw::FillAndOutline(cr, Color::Hex(0xf2c49a), Color::Hex(0x8a5a3a), 2);
  cairo_new_sub_path(cr);
  // With y pointing down, these angles sweep over the top of the head, from just below the left
  // side to just below the right.
  cairo_arc(cr, x, y - r * 0.1, r * 1.02, M_PI * 1.05, M_PI * 1.95);
  Draw::Stroke(cr, hair, r * 0.45);
  for (int s : {-1, 1}) {
    Draw::Ellipse(cr, x + s * r * 0.35, y - r * 0.05, r * 0.1, r * 0.12);
    Draw::SetColor(cr, Color::Hex(0x1a1a1a));
    cairo_fill(cr);
  }
  cairo_new_sub_path(cr);
  // This arc runs through the lower half of its circle, which makes the mouth a smile.
  cairo_arc(cr, x, y + r * 0.2, r * 0.35, 0.3, M_PI - 0.3);
  Draw::Stroke(cr, Color::Hex(0x8a3a2a), 2);
}

}  // namespace

// Names become paths in the local helper, and each drawing is passed on as a callable. Creatures
// borrowed for scenery are painted at their default scale, not at the sizes worked out for the
// playable sprites.
void RegisterDecoration(JobList& jobs) {
  auto add = [&jobs](const std::string& name, JobList::SpriteMaker make) {
    jobs.AddSprite("Images/Decoration/" + name + ".png", make);
  };
  add("AnimalFishSchool", [] { return Scenery(FishSchool()); });
  add("AnimalTurtle", [] { return Scenery(CreaturePlans::Turtle(false)); });
  add("AnimalJellyfish", [] { return Scenery(CreaturePlans::Jelly(true)); });
  add("AnimalWhale", [] { return Scenery(PaintFish(Species::BlueWhale())); });
  add("AnimalDolphin", [] { return Scenery(CreaturePlans::Dolphin()); });
  // The shrimp is drawn with its head to the left already, so it is tinted here directly and skips
  // the mirroring.
  add("AnimalShrimp", [] {
    auto c = Shrimp();
    c->Wash(0.18, 0.42, 0.62, 0.3);
    return c;
  });
  add("CoralWallFull", WideReef);
  add("CoralWallLeft", [] { return CoralWall(3); });
  add("CoralWallRight", [] {
    auto c = CoralWall(3);
    c->MirrorHorizontally();
    return c;
  });
  add("ThoughtFish", [] { return Thought([](cairo_t* cr) { Fish(cr, 1.3, Color::Hex(0xf28a12)); }); });
  add("ThoughtBigFish", [] {
    return Thought([](cairo_t* cr) {
      Fish(cr, 1.5, Color::Hex(0x3a7ad8));
      // Still inside the fish's scale of 1.5, so the sparkle lands at (39, -30) with a size of 15.
      Draw::Sparkle(cr, 26, -20, 10, Color::Hex(0xffd23a));
    });
  });
  add("ThoughtTreasure", [] {
    return Thought([](cairo_t* cr) {
      Draw::RoundedRect(cr, -38, -10, 76, 44, 6);
      Draw::GradientAndOutline(cr, -10, 34, Color::Hex(0xb0703a), Color::Hex(0x6a3a1a), Color::Hex(0x3a1a08), 3);
      cairo_new_path(cr);
      // The lid is a single curve closed along the top of the chest, and the lock is drawn last so
      // that it lies across the seam.
      cairo_move_to(cr, -38, -10);
      cairo_curve_to(cr, -38, -40, 38, -40, 38, -10);
      cairo_close_path(cr);
      Draw::GradientAndOutline(cr, -40, -10, Color::Hex(0xc0804a), Color::Hex(0x8a4a1a), Color::Hex(0x3a1a08), 3);
      Draw::RoundedRect(cr, -8, -14, 16, 18, 3);
      Draw::FillAndOutline(cr, Color::Hex(0xf5c542), Color::Hex(0x7a5210), 2);
    });
  });
  add("ThoughtMoney", [] {
    return Thought([](cairo_t* cr) {
      // Each coin sits 20 right and 12 up from the one before and overlaps it, from (-20, 10) to
      // (20, -14).
      for (int i = 0; i < 3; ++i) {
        Draw::Ellipse(cr, -20 + i * 20, 10 - i * 12, 20, 20);
        Draw::FillRadial(cr, -26 + i * 20, 2 - i * 12, 26, Color::Hex(0xfff0a0), Color::Hex(0xf0b020));
        Draw::Stroke(cr, Color::Hex(0x8a5a0a), 2.5);
      }
    });
  });
  add("ThoughtBoat", [] {
    return Thought([](cairo_t* cr) {
      Draw::Polygon(cr, {{-44, 0}, {44, 0}, {30, 24}, {-32, 24}});
      Draw::GradientAndOutline(cr, 0, 24, Color::Hex(0xffffff), Color::Hex(0xcfd8e2), Color::Hex(0x1f2f4a), 3);
      Draw::Polygon(cr, {{0, -4}, {0, -44}, {30, -4}});
      Draw::FillAndOutline(cr, Color::Hex(0xf2563a), Color::Hex(0x5a1408), 2.5);
    });
  });
  add("ThoughtFamilyHeart", [] {
    return Thought([](cairo_t* cr) {
      Draw::Heart(cr, 0, 0, 34);
      Draw::FillRadial(cr, -10, -14, 40, Color::Hex(0xff9ab0), Color::Hex(0xe0204a));
      Draw::Stroke(cr, Color::Hex(0x7a0a22), 3);
    });
  });
  add("ThoughtFamilyKids", [] {
    return Thought([](cairo_t* cr) {
      Face(cr, -24, 4, 20, Color::Hex(0x5a3a1a));
      Face(cr, 24, 8, 17, Color::Hex(0xe8b02a));
    });
  });
  add("ThoughtFamilyTogether", [] {
    return Thought([](cairo_t* cr) {
      Face(cr, -34, -4, 17, Color::Hex(0x3a2a1a));
      Face(cr, 0, -8, 17, Color::Hex(0x8a4a1a));
      Face(cr, 30, 8, 13, Color::Hex(0xe8b02a));
      Draw::Heart(cr, 4, 30, 9);
      Draw::SetColor(cr, Color::Hex(0xe0204a));
      cairo_fill(cr);
    });
  });
  add("ThoughtFamilyHome", [] {
    return Thought([](cairo_t* cr) {
      Draw::RoundedRect(cr, -30, -6, 60, 44, 3);
      Draw::FillAndOutline(cr, Color::Hex(0xf5e2c0), Color::Hex(0x5a3a1a), 3);
      // The roof follows the walls so that its lower edge at -4 covers their top at -6.
      Draw::Polygon(cr, {{-40, -4}, {0, -40}, {40, -4}});
      Draw::FillAndOutline(cr, Color::Hex(0xd8503a), Color::Hex(0x5a1408), 3);
      Draw::RoundedRect(cr, -8, 14, 16, 24, 2);
      Draw::FillAndOutline(cr, Color::Hex(0x8a5a34), Color::Hex(0x3a2210), 2);
    });
  });
}
