/*
 * Draws sea animals as layered vector pictures with cairo, with a function for each animal or
 * close group. Each function allocates a Canvas of fixed drawing size at the caller's scale,
 * paints through its cairo context from back to front, trims it and hands ownership to the caller.
 * Later parts cover the joints of earlier ones, so the order of the blocks is part of the picture.
 * Where markings must stay inside a body, the code copies the outline, clips to it, paints,
 * restores, and strokes the copy last.
 */
#include "CreaturePlans.h"

#include <cmath>
#include <random>

#include "Draw.h"

namespace CreaturePlans {
namespace {
const Color kInk = Color::Hex(0x1b1b22);

// Scatters count filled dots with centres inside an ellipse of radii rx and ry, and dot radii
// between r0 and r1. The generator is local and seeded by the caller, so repeated calls give the
// same dots. A dot near the rim can reach past the ellipse by its own radius, which is why several
// callers clip first.
void Dots(cairo_t* cr, double cx, double cy, double rx, double ry, int count, double r0, double r1, const Color& c,
          unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> a(0, 2 * M_PI), d(0, 1), rr(r0, r1);
  for (int i = 0; i < count; ++i) {
    // The square root spreads the dots evenly by area instead of crowding the centre: a draw of
    // 0.25 gives k = 0.5, so a quarter of the dots fall within half the radius, which is a quarter
    // of the area. The draws run angle, distance, size; changing that order changes every picture
    // that uses Dots.
    const double t = a(rng), k = std::sqrt(d(rng));
    const double r = rr(rng);
    Draw::Ellipse(cr, cx + std::cos(t) * rx * k, cy + std::sin(t) * ry * k, r, r);
    Draw::SetColor(cr, c);
    cairo_fill(cr);
  }
}
}  // namespace

// The ray faces +x and is mirrored about y = cy. The kind picks one set of measures, and the
// shared code below turns them into tail, body, markings and eyes. A kind that is neither Eagle
// nor Manta takes the last set of measures.
std::unique_ptr<Canvas> Ray(RayKind kind, double scale) {
  auto canvas = std::make_unique<Canvas>(420, 360, scale);
  cairo_t* cr = canvas->cr();
  const double cy = 180;
  // These are x positions, except span, which is the distance from the body axis to one wing tip.
  // The Eagle's 96 therefore makes wings 192 units across.
  double nose, tipX, span, root, tailEnd;
  Color top, edge;
  if (kind == RayKind::Eagle) {
    // About two metres across the wings; the whip tail stays shorter than the body so the collider fits the ray.
    nose = 330; tipX = 222; span = 96; root = 196; tailEnd = 105;
    top = Color::Hex(0x2a3550); edge = Color::Hex(0x121826);
  } else if (kind == RayKind::Manta) {
    nose = 330; tipX = 200; span = 118; root = 130; tailEnd = 85;
    top = Color::Hex(0x23262e); edge = Color::Hex(0x0c0d10);
  } else {
    nose = 300; tipX = 225; span = 62; root = 160; tailEnd = 40;
    top = Color::Hex(0x8a6a48); edge = Color::Hex(0x3f2d1c);
  }
  const double lw = 2.6;
  // The tail, a whip behind the body.
  cairo_move_to(cr, root + 10, cy - 4);
  cairo_curve_to(cr, root - 40, cy - 6, tailEnd + 40, cy + 10, tailEnd, cy + 4);
  Draw::Stroke(cr, edge, kind == RayKind::Manta ? 5 : 4);
  if (kind == RayKind::Sting) {  // the barb
    // Placed relative to root, so the barb follows the tail if the body moves: with root at 160
    // its corners are (120, 178), (90, 171) and (98, 182).
    Draw::Polygon(cr, {{root - 40, cy - 2}, {root - 70, cy - 9}, {root - 62, cy + 2}});
    Draw::FillAndOutline(cr, Color::Hex(0xd8c7a8), edge, 1.2);
  }
  // Starts the body from an empty path, so nothing of the tail or barb can join its outline, fill
  // or clip.
  cairo_new_path(cr);
  if (kind == RayKind::Sting) {
    // A plain disc from root to nose: 160 and 300 give a centre at x = 230 and a radius of 70
    // along the body, against 62 across it.
    Draw::Ellipse(cr, (nose + root) / 2, cy, (nose - root) / 2, span);
  } else {
    // Swept-back, pointed wings: a full leading edge and a hollow trailing edge.
    cairo_move_to(cr, nose, cy);
    // The path runs nose, one wing tip, root, other tip and back to the nose. The last two curves
    // repeat the first two with the sign of each y offset flipped and the points reversed, so a
    // change to one wing has to be made in both.
    cairo_curve_to(cr, nose - 6, cy - span * 0.55, tipX + 60, cy - span * 0.95, tipX, cy - span);
    cairo_curve_to(cr, tipX + 18, cy - span * 0.6, root + 30, cy - span * 0.2, root, cy);
    cairo_curve_to(cr, root + 30, cy + span * 0.2, tipX + 18, cy + span * 0.6, tipX, cy + span);
    cairo_curve_to(cr, tipX + 60, cy + span * 0.95, nose - 6, cy + span * 0.55, nose, cy);
    cairo_close_path(cr);
  }
  // The light spot sits 60 units behind the nose and fades out at 1.2 times span, about 115 for
  // the Eagle. Farther out, cairo continues the last colour stop.
  cairo_pattern_t* p = cairo_pattern_create_radial(nose - 60, cy, 10, nose - 60, cy, span * 1.2);
  const Color light = top.Lighter(0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, top.r, top.g, top.b);
  cairo_set_source(cr, p);
  // The path has to survive the fill, because both the copy and the clip below are taken from it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // cairo_clip consumes the current path, so the outline is copied first for the final stroke.
  cairo_path_t* bodyPath = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  if (kind == RayKind::Eagle) {
    Dots(cr, nose - 60, cy, 80, span, 80, 2.2, 4.2, Color::Hex(0xf4f6ff, 0.95), 5);
  } else if (kind == RayKind::Manta) {
    // The sign s mirrors each patch across the axis: with span 118 the centres lie about 53 units
    // on either side of cy.
    for (int s : {-1, 1}) {  // white shoulder patches
      Draw::Ellipse(cr, nose - 70, cy + s * span * 0.45, 35, 22);
      Draw::SetColor(cr, Color::Hex(0xe9edf2, 0.9));
      cairo_fill(cr);
    }
  } else {
    Dots(cr, (nose + root) / 2, cy, 60, span * 0.8, 40, 2, 4, Color::Hex(0x5a4128, 0.6), 9);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, nose - 20, cy);  // backbone ridge
  cairo_line_to(cr, root + 10, cy);
  Draw::Stroke(cr, top.Lighter(0.3).WithAlpha(0.5), 3);
  Draw::Glint(cr, nose - 50, cy - span * 0.3, 40, 18, 0.3);
  // Lifts the clip before the outline is drawn. Under the clip the outer half of the line, 1.3 of
  // its 2.6 units, would be cut away.
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, bodyPath);
  // cairo_append_path has copied the data into the context, so the saved path can be freed before
  // the stroke.
  cairo_path_destroy(bodyPath);
  Draw::Stroke(cr, edge, lw);
  if (kind == RayKind::Eagle) {  // the duck-bill head
    // Painted after the outline, so that the head covers the body line at the nose. It reaches 30
    // units past the nose, to x = 360.
    Draw::Ellipse(cr, nose + 8, cy, 22, 13);
    Draw::FillAndOutline(cr, top.Lighter(0.1), edge, lw);
  }
  if (kind == RayKind::Manta) {  // the two head horns
    for (int s : {-1, 1}) {
      cairo_move_to(cr, nose - 8, cy + s * 14);
      cairo_curve_to(cr, nose + 15, cy + s * 22, nose + 30, cy + s * 16, nose + 28, cy + s * 6);
      cairo_curve_to(cr, nose + 15, cy + s * 10, nose + 5, cy + s * 6, nose - 8, cy + s * 4);
      cairo_close_path(cr);
      Draw::FillAndOutline(cr, top.Lighter(0.08), edge, 2);
    }
  }
  // The rounded disc needs its eyes farther back, at nose - 40, to sit on the body. The Manta's
  // eyes lie 22 units off the axis, not 16, which clears the horn roots that span 4 to 14.
  const double ex = kind == RayKind::Sting ? nose - 40 : nose - 12;
  for (int s : {-1, 1}) Draw::Eye(cr, ex, cy + s * (kind == RayKind::Manta ? 22 : 16), 6, kInk);
  canvas->TrimToContent(3);
  return canvas;
}

// Both turtles share the head, flippers and rim; the flag changes the colours, the shell outline,
// the shell markings and the overall size. The animal faces +x.
std::unique_ptr<Canvas> Turtle(bool leatherback, double scale) {
  auto canvas = std::make_unique<Canvas>(260, 200, scale);
  cairo_t* cr = canvas->cr();
  const double lw = 2.6;
  const Color skin = leatherback ? Color::Hex(0x3b4656) : Color::Hex(0x8fa24a);
  const Color skinDark = skin.Darker(0.5);
  const Color shell = leatherback ? Color::Hex(0x27303d) : Color::Hex(0x7a5a2a);
  const double shellScale = leatherback ? 1.0 : 0.86;
  // Despite its name, the factor applies to everything drawn from here on, head and flippers
  // included, and it is not undone. At 0.86 the snout at x = 230 lands at 197.8.
  cairo_scale(cr, shellScale, shellScale);
  // Back flipper and the far front flipper peeking out behind the shell.
  Draw::Ellipse(cr, 62, 118, 26, 11);
  Draw::FillAndOutline(cr, skin.Darker(0.1), skinDark, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, 150, 100);
  cairo_curve_to(cr, 130, 60, 100, 45, 80, 50);
  cairo_curve_to(cr, 110, 70, 125, 90, 140, 110);
  cairo_close_path(cr);
  Draw::FillAndOutline(cr, skin.Darker(0.2), skinDark, lw);
  // Head and neck.
  cairo_new_path(cr);
  // The head and neck go down before the shell, which then covers the open end of the neck near x
  // = 170.
  cairo_move_to(cr, 170, 92);
  cairo_curve_to(cr, 195, 80, 222, 80, 230, 96);
  cairo_curve_to(cr, 234, 108, 220, 116, 200, 114);
  cairo_curve_to(cr, 188, 114, 178, 112, 168, 112);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 80, 116, skin.Lighter(0.15), skin, skinDark, lw);
  Draw::Eye(cr, 212, 94, 6, kInk);
  cairo_move_to(cr, 230, 104);
  cairo_curve_to(cr, 222, 108, 215, 108, 208, 106);
  Draw::Stroke(cr, skinDark, 1.6);
  // The shell.
  cairo_new_path(cr);
  if (leatherback) {
    cairo_move_to(cr, 30, 108);
    cairo_curve_to(cr, 50, 50, 140, 40, 178, 96);
    cairo_curve_to(cr, 182, 106, 176, 114, 160, 116);
    cairo_curve_to(cr, 110, 122, 60, 120, 30, 108);
  } else {
    cairo_move_to(cr, 40, 110);
    cairo_curve_to(cr, 50, 45, 150, 40, 176, 102);
    cairo_curve_to(cr, 178, 112, 170, 118, 150, 118);
    cairo_curve_to(cr, 110, 122, 70, 122, 40, 110);
  }
  cairo_close_path(cr);
  // The copy is needed twice over: the clip uses up the live path, and the markings replace it
  // before the outline is stroked.
  cairo_path_t* shellPath = cairo_copy_path(cr);
  Draw::FillVertical(cr, 45, 120, shell.Lighter(0.25), shell.Darker(0.15));
  cairo_save(cr);
  // The clip takes the path that is current at this point, so it relies on FillVertical leaving
  // the shell path in place.
  cairo_clip(cr);
  if (leatherback) {
    for (int i = 0; i < 4; ++i) {  // the long ridges
      // The ridges start 14 units apart at the tail end, y 104 down to 62, but end only 3 apart at
      // the head end, 100 down to 91, so they draw together towards the neck.
      cairo_move_to(cr, 35, 104 - i * 14);
      cairo_curve_to(cr, 70, 70 - i * 12, 130, 66 - i * 10, 178, 100 - i * 3);
      Draw::Stroke(cr, Color::Hex(0x5a6a80, 0.8), 2);
    }
    Dots(cr, 105, 88, 70, 30, 45, 1.2, 2.4, Color::Hex(0xdde6f0, 0.85), 3);
  } else {
    const Color line = Color::Hex(0x4a3210);
    for (int i = 0; i < 4; ++i) {  // scutes
      // Centres fall at 68, 98, 128 and 158. Each plate is 28 wide on a step of 30, which leaves a
      // gap of 2 between neighbours.
      const double cx = 68 + i * 30;
      Draw::Polygon(cr, {{cx - 14, 72}, {cx, 60}, {cx + 14, 72}, {cx + 14, 90}, {cx, 100}, {cx - 14, 90}});
      Draw::SetColor(cr, Color::Hex(0xb08a3e, 0.6));
      cairo_fill_preserve(cr);
      Draw::Stroke(cr, line, 1.6);
    }
    for (int i = 0; i < 5; ++i) {
      // These rim plates are as wide as their step, 30, so neighbours share an edge. The last one
      // runs from 172 to 202, past the end of the shell, and the clip cuts it off there.
      Draw::Polygon(cr, {{52 + i * 30, 100}, {67 + i * 30, 104}, {82 + i * 30, 100}, {82 + i * 30, 116}, {52 + i * 30, 116}});
      Draw::Stroke(cr, line, 1.4);
    }
  }
  Draw::Glint(cr, 110, 62, 45, 12, 0.35);
  cairo_restore(cr);
  cairo_append_path(cr, shellPath);
  cairo_path_destroy(shellPath);
  Draw::Stroke(cr, shell.Darker(0.6), lw);
  // Plastron rim.
  cairo_move_to(cr, 42, 112);
  cairo_curve_to(cr, 90, 124, 140, 124, 170, 114);
  Draw::Stroke(cr, Color::Hex(0xe6d7a0), 3.5);
  // The near front flipper, the big paddle that makes a sea turtle.
  cairo_new_path(cr);
  // Drawn after the shell and its rim, so the paddle lies in front of both.
  cairo_move_to(cr, 150, 108);
  cairo_curve_to(cr, 140, 140, 100, 165, 60, 170);
  cairo_curve_to(cr, 90, 150, 115, 130, 128, 110);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 108, 170, skin.Lighter(0.1), skin.Darker(0.1), skinDark, lw);
  // No clip is active here; only the small 22 by 10 ellipse holds these spots near the middle of
  // the paddle.
  Dots(cr, 118, 132, 22, 10, 10, 1.5, 2.5, skinDark.WithAlpha(0.5), 2);
  canvas->TrimToContent(3);
  return canvas;
}

// The moon flag picks between two jellies on the same bell shape: a pale one with short, dense
// tentacles and rings, and an orange one with long tentacles and stripes. The bell is centred on
// cx, and w is half its width at the rim.
std::unique_ptr<Canvas> Jelly(bool moon, double scale) {
  auto canvas = std::make_unique<Canvas>(200, 260, scale);
  cairo_t* cr = canvas->cr();
  const double cx = 100, top = 20, rim = 85, w = 62;
  const Color bell = moon ? Color::Hex(0xcfe7ff, 0.55) : Color::Hex(0xff9a5c, 0.85);
  const Color rimCol = moon ? Color::Hex(0xe8f4ff, 0.9) : Color::Hex(0xd0602a);
  // Tentacles first, hanging and waving behind the bell.
  if (moon) {
    for (int i = 0; i < 18; ++i) {
      // Dividing by 17, the number of gaps between 18 tentacles, puts the first at x = 42 and the
      // last at 158, both 4 units inside the rim.
      const double x = cx - w + 4 + i * (2 * w - 8) / 17.0;
      cairo_move_to(cr, x, rim);
      cairo_curve_to(cr, x - 4, rim + 10, x + 4, rim + 18, x, rim + 26);
    }
    // One stroke paints all the tentacles gathered in the path. The colour is translucent, so
    // separate strokes would show darker wherever two tentacles touch.
    Draw::Stroke(cr, Color::Hex(0xe8f4ff, 0.7), 1.5);
    for (int i = 0; i < 4; ++i) {  // short frilly oral arms
      const double x = cx - 18 + i * 12;
      cairo_move_to(cr, x, rim - 5);
      cairo_curve_to(cr, x - 8, rim + 25, x + 8, rim + 40, x - 2, rim + 60);
      Draw::Stroke(cr, Color::Hex(0xf3d9ff, 0.65), 5);
    }
  } else {
    for (int i = 0; i < 9; ++i) {
      const double x = cx - w + 8 + i * (2 * w - 16) / 8.0;
      cairo_move_to(cr, x, rim);
      // The i % 3 term shifts the lower ends by -6, -2 or +2 in turn, so that the tentacles do not
      // hang as exact copies.
      cairo_curve_to(cr, x - 14, rim + 50, x + 14, rim + 100, x - 6 + (i % 3) * 4, rim + 160);
    }
    Draw::Stroke(cr, Color::Hex(0xe0703a, 0.8), 2.2);
    for (int i = 0; i < 3; ++i) {  // ruffled oral arms
      const double x = cx - 16 + i * 16;
      cairo_move_to(cr, x, rim - 4);
      cairo_curve_to(cr, x + 12, rim + 40, x - 12, rim + 70, x + 4, rim + 110);
      Draw::Stroke(cr, Color::Hex(0xffc39a, 0.85), 8);
      // The same curve again, 2.5 wide on top of 8, gives each arm a darker core. Both copies have
      // to change together.
      cairo_move_to(cr, x, rim - 4);
      cairo_curve_to(cr, x + 12, rim + 40, x - 12, rim + 70, x + 4, rim + 110);
      Draw::Stroke(cr, Color::Hex(0xff8c4a, 0.6), 2.5);
    }
  }
  // The bell.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w, rim);
  // The control points at top - 10 only pull the curve: its highest point is at y = 28.75, not at
  // 10.
  cairo_curve_to(cr, cx - w, top - 10, cx + w, top - 10, cx + w, rim);
  for (int i = 0; i < 8; ++i) {  // scalloped rim
    // The scallops run back from right to left, each 15.5 wide. Eight of them lead from x = 162 to
    // 38, exactly where the dome began, so closing the path adds no stray edge.
    const double x0 = cx + w - i * (2 * w / 8.0), x1 = x0 - 2 * w / 8.0;
    cairo_curve_to(cr, x0 - 3, rim + 8, x1 + 3, rim + 8, x1, rim);
  }
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 15, top + 25, 5, cx, top + 40, w * 1.1);
  const Color light = bell.Lighter(0.5);
  // Both stops take the bell's own alpha, so the gradient changes the colour but keeps the bell
  // equally see-through all over. At 0.55 the roots of the oral arms, which start 5 units above
  // the rim, still show through.
  cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, bell.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bell.r, bell.g, bell.b, bell.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Draw::Stroke(cr, rimCol, 2.4);
  if (moon) {  // the four horseshoe rings
    for (int i = 0; i < 4; ++i) {
      const double a = M_PI / 4 + i * M_PI / 2;
      // Without a new sub-path cairo_arc would draw a line from the end of one ring to the start
      // of the next.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + std::cos(a) * 20, top + 48 + std::sin(a) * 13, 10, 0, 2 * M_PI);
    }
    Draw::Stroke(cr, Color::Hex(0xc89aff, 0.8), 4);
  } else {
    for (int i = 0; i < 7; ++i) {  // radial stripes
      // The lower ends spread evenly from x = 50.4 to 149.6 while all the stripes start at one
      // point. Stroking them together keeps that shared point from building up a darker blot.
      const double x = cx - w * 0.8 + i * w * 1.6 / 6;
      cairo_move_to(cr, cx, top + 8);
      cairo_curve_to(cr, (cx + x) / 2, top + 20, x, rim - 30, x, rim - 2);
    }
    Draw::Stroke(cr, Color::Hex(0xc84a1a, 0.45), 3);
  }
  Draw::Glint(cr, cx - 22, top + 20, 22, 10, 0.6);
  canvas->TrimToContent(3);
  return canvas;
}

// The crab faces +x. Its legs go down first, so that the shell and the body hide their upper ends;
// the body then overlaps the shell, and the claws overlap the body.
std::unique_ptr<Canvas> HermitCrab(double scale) {
  auto canvas = std::make_unique<Canvas>(220, 180, scale);
  cairo_t* cr = canvas->cr();
  const double lw = 2.4;
  const Color red = Color::Hex(0xe0502a), redDark = Color::Hex(0x7a220c);
  // Legs on the ground.
  for (int i = 0; i < 3; ++i) {
    const double x = 110 + i * 14;
    cairo_move_to(cr, x, 118);
    cairo_line_to(cr, x + 12, 135);
    cairo_line_to(cr, x + 8, 152);
  }
  // The legs are painted twice, dark at 7 and red at 4, which leaves an edge of 1.5 on each side.
  // All the dark strokes come first, so no leg's edge cuts across its neighbour's red.
  Draw::Stroke(cr, redDark, 7);
  for (int i = 0; i < 3; ++i) {
    const double x = 110 + i * 14;
    cairo_move_to(cr, x, 118);
    cairo_line_to(cr, x + 12, 135);
    cairo_line_to(cr, x + 8, 152);
  }
  Draw::Stroke(cr, red, 4);
  // The borrowed spiral shell.
  Draw::Ellipse(cr, 80, 95, 62, 52);
  Draw::GradientAndOutline(cr, 43, 147, Color::Hex(0xf6e2b8), Color::Hex(0xc99a5a), Color::Hex(0x6b4a22), lw);
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    // Suggests a spiral with three separate arcs of radius 45, 31 and 17, whose centres drift 3
    // units to the right each time. Each arc stops 18 degrees short of the x axis at both ends,
    // leaving the gap on the side of the shell mouth.
    cairo_arc(cr, 72 + i * 3, 92, 45 - i * 14, M_PI * 0.1, M_PI * 1.9);
  }
  Draw::Stroke(cr, Color::Hex(0x8a5a2a, 0.8), 3);
  for (int i = 0; i < 5; ++i) {
    const double a = -0.6 + i * 0.35;
    // The ribs run from an ellipse of 20 by 18 to one of 60 by 50 around the shell's centre. The
    // shell measures 62 by 52, so they stop short of its outline without a clip.
    cairo_move_to(cr, 80 + std::cos(a) * 20, 95 + std::sin(a) * 18);
    cairo_line_to(cr, 80 + std::cos(a) * 60, 95 + std::sin(a) * 50);
  }
  Draw::Stroke(cr, Color::Hex(0xa8784a, 0.5), 2);
  Draw::Glint(cr, 65, 65, 25, 12, 0.55);
  // Body and claws coming out of the shell mouth.
  Draw::Ellipse(cr, 140, 100, 28, 22);
  Draw::GradientAndOutline(cr, 78, 122, red.Lighter(0.2), red, redDark, lw);
  for (int i = 0; i < 2; ++i) {  // eye stalks
    const double x = 148 + i * 12;
    cairo_move_to(cr, x, 82);
    cairo_line_to(cr, x + 4, 58);
    Draw::Stroke(cr, redDark, 4);
    // Drawn after its stalk and centred 2 units above the stalk's end, so the eye covers the tip.
    Draw::Eye(cr, x + 4, 56, 6, kInk);
  }
  Draw::Ellipse(cr, 190, 88, 22, 14);  // big claw
  Draw::GradientAndOutline(cr, 74, 102, red.Lighter(0.25), red, redDark, lw);
  // A dark wedge laid over the claw, its point inside and its wide end at the right, makes the
  // ellipse read as an open pincer.
  Draw::Polygon(cr, {{200, 88}, {214, 82}, {214, 92}});
  Draw::SetColor(cr, Color::Hex(0x3a1006));
  cairo_fill(cr);
  Draw::Ellipse(cr, 176, 118, 15, 10);  // small claw
  Draw::GradientAndOutline(cr, 108, 128, red.Lighter(0.25), red, redDark, lw);
  canvas->TrimToContent(3);
  return canvas;
}

// The arms are computed from one index and drawn one after the other, each complete with edge and
// suckers, so later arms overlap earlier ones. The mantle comes afterwards and hides the arm roots
// at y = 110.
std::unique_ptr<Canvas> Octopus(double scale) {
  auto canvas = std::make_unique<Canvas>(240, 240, scale);
  cairo_t* cr = canvas->cr();
  const Color body = Color::Hex(0xe2553f), dark = Color::Hex(0x7a1f14), light = Color::Hex(0xff9a7a);
  const double cx = 110, headY = 78;
  // Eight curling arms.
  for (int i = 0; i < 8; ++i) {
    const double t = i / 7.0;
    const double x0 = cx - 40 + t * 80;
    // dir runs from -1 at the left arm to 1 at the right one and steers the spread, the height of
    // the tip and the thickness. For i = 7, x0 is 150 and the arm reaches (210, 170), while arms
    // near the middle hang down almost to 200.
    const double dir = (t - 0.5) * 2;
    const double x1 = x0 + dir * 60, y1 = 200 + std::fabs(dir) * -30;
    // Odd arms curl to the right and even ones to the left.
    const double curl = (i % 2 ? 1 : -1) * 20;
    std::vector<Draw::Point> pts = {{x0, 110}, {x0 + dir * 20, 150}, {x1, y1}, {x1 + curl, y1 - 18}, {x1 + curl * 0.4, y1 - 26}};
    cairo_new_path(cr);
    Draw::SmoothOpen(cr, pts);
    Draw::Stroke(cr, dark, 17 - std::fabs(dir) * 3);
    Draw::SmoothOpen(cr, pts);
    // Both widths shrink by the same amount towards the outer arms, so the dark edge stays 2 units
    // wide: 14 against 10 on the outermost arm.
    Draw::Stroke(cr, body, 13 - std::fabs(dir) * 3);
    for (int k = 0; k < 4; ++k) {  // suckers
      const double s = 0.25 + k * 0.15;
      // The suckers follow the straight line from the root to (x1, y1), not the smoothed curve, at
      // 25, 40, 55 and 70 percent of the way. A stronger bend in the arm would leave them beside
      // it.
      const double sx = x0 + (x1 - x0) * s + dir * 4, sy = 110 + (y1 - 110) * s;
      Draw::Ellipse(cr, sx, sy, 2.2, 2.2);
      Draw::SetColor(cr, light);
      cairo_fill(cr);
    }
  }
  // The mantle.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 55, 115);
  cairo_curve_to(cr, cx - 75, 20, cx + 55, 0, cx + 58, 100);
  cairo_curve_to(cr, cx + 40, 125, cx - 35, 128, cx - 55, 115);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 20, 125, body.Lighter(0.2), body.Darker(0.1), dark, 2.6);
  Dots(cr, cx, headY - 10, 40, 30, 16, 2, 4, dark.WithAlpha(0.35), 4);
  Draw::Glint(cr, cx - 15, 45, 22, 14, 0.5);
  Draw::Eye(cr, cx + 12, headY + 20, 11, kInk);
  Draw::Eye(cr, cx + 38, headY + 16, 9, kInk);
  canvas->TrimToContent(3);
  return canvas;
}

// The squid lies along y = cy with its fins at +x. Arms and tentacles start at x = 130, where the
// head, painted last, covers their roots and the seam with the mantle.
std::unique_ptr<Canvas> GiantSquid(double scale) {
  auto canvas = std::make_unique<Canvas>(320, 160, scale);
  cairo_t* cr = canvas->cr();
  const Color body = Color::Hex(0xc8423a), dark = Color::Hex(0x5a1510);
  const double cy = 80;
  // Arms and the two long tentacles trailing behind (to -x), the mantle points the way it swims.
  for (int i = 0; i < 8; ++i) {
    const double dy = (i - 3.5) * 5;
    // The arms fan out: the outermost starts 8.75 units off the axis and ends 26.25 off it. The
    // alternating 6 at the third point bends neighbours in opposite directions.
    std::vector<Draw::Point> pts = {{130, cy + dy * 0.5}, {95, cy + dy}, {60, cy + dy * 1.3 + (i % 2 ? 6 : -6)}, {35, cy + dy * 1.5}};
    cairo_new_path(cr);
    Draw::SmoothOpen(cr, pts);
    Draw::Stroke(cr, dark, 8);
    Draw::SmoothOpen(cr, pts);
    Draw::Stroke(cr, body, 5);
  }
  for (int s : {-1, 1}) {
    std::vector<Draw::Point> pts = {{130, cy}, {80, cy + s * 20}, {40, cy + s * 10}, {8, cy + s * 30}};
    cairo_new_path(cr);
    Draw::SmoothOpen(cr, pts);
    Draw::Stroke(cr, dark, 4);
    // The club is drawn over the tentacle's end and sits 1 unit nearer the axis than the last
    // curve point, at 29 against 30.
    Draw::Ellipse(cr, 12, cy + s * 29, 9, 5);
    Draw::FillAndOutline(cr, body, dark, 1.5);
  }
  // Mantle with its two fins at the tip.
  for (int s : {-1, 1}) {
    // The fins go down before the mantle, which covers their inner corners and leaves the outer
    // parts showing.
    Draw::Polygon(cr, {{260, cy}, {305, cy + s * 38}, {300, cy + s * 2}});
    Draw::FillAndOutline(cr, body.Lighter(0.1), dark, 2);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 130, cy - 22);
  cairo_curve_to(cr, 200, cy - 30, 280, cy - 12, 310, cy);
  cairo_curve_to(cr, 280, cy + 12, 200, cy + 30, 130, cy + 22);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, cy - 30, cy + 30, body.Lighter(0.25), body.Darker(0.1), dark, 2.4);
  Dots(cr, 220, cy, 70, 14, 30, 1.5, 3, dark.WithAlpha(0.35), 7);
  Draw::Glint(cr, 220, cy - 12, 50, 6, 0.4);
  // Head with its huge eye.
  Draw::Ellipse(cr, 132, cy, 20, 18);
  Draw::GradientAndOutline(cr, cy - 18, cy + 18, body.Lighter(0.2), body, dark, 2.2);
  Draw::Eye(cr, 134, cy - 2, 11, Color::Hex(0x1a2a4a));
  canvas->TrimToContent(3);
  return canvas;
}

// The sea horse faces +x, and a single closed outline forms snout, belly, tail and back. The fin
// is painted before it, so the body hides the fin's inner edge.
std::unique_ptr<Canvas> SeaHorse(double scale) {
  auto canvas = std::make_unique<Canvas>(160, 220, scale);
  cairo_t* cr = canvas->cr();
  const Color body = Color::Hex(0xf5a623), dark = Color::Hex(0x8a4a0a);
  // Dorsal fin on the back.
  cairo_move_to(cr, 62, 95);
  cairo_curve_to(cr, 40, 95, 35, 120, 50, 135);
  cairo_line_to(cr, 66, 120);
  cairo_close_path(cr);
  Draw::FillAndOutline(cr, Color::Hex(0xffd27a, 0.9), dark, 1.6);
  // Body outline: snout to the right, belly forward, tail curling at the bottom.
  std::vector<Draw::Point> pts = {{88, 22},  {110, 28}, {138, 36}, {140, 46}, {112, 46}, {100, 58},
                                  {108, 90}, {104, 125}, {88, 150}, {80, 175}, {96, 190}, {108, 182},
                                  {102, 172}, {92, 178}, {94, 165}, {76, 150}, {66, 128}, {64, 95},
                                  {70, 62}, {72, 38}};
  cairo_new_path(cr);
  Draw::SmoothClosed(cr, pts);
  Draw::GradientAndOutline(cr, 20, 190, body.Lighter(0.2), body.Darker(0.1), dark, 2.4);
  for (int i = 0; i < 8; ++i) {  // bony rings
    const double y = 70 + i * 12;
    // From the sixth ring on, the left end moves in by 3 and the right end by 5 per ring, to
    // follow the narrowing tail: the last ring, at y = 154, spans only 75 to 89. No clip is set,
    // so these numbers alone keep the rings on the body.
    const double xl = 66 + (i > 4 ? (i - 4) * 3 : 0), xr = 104 - (i > 4 ? (i - 4) * 5 : 0);
    cairo_move_to(cr, xl + 2, y);
    cairo_curve_to(cr, (xl + xr) / 2, y + 4, (xl + xr) / 2, y + 4, xr - 2, y - 2);
  }
  Draw::Stroke(cr, dark.WithAlpha(0.5), 1.6);
  // The little crown.
  Draw::Polygon(cr, {{74, 30}, {78, 12}, {84, 26}, {90, 14}, {92, 28}});
  Draw::FillAndOutline(cr, body.Lighter(0.1), dark, 1.6);
  Draw::Glint(cr, 86, 70, 10, 22, 0.4);
  Draw::Eye(cr, 98, 36, 7, kInk);
  canvas->TrimToContent(3);
  return canvas;
}

std::unique_ptr<Canvas> Starfish(double scale) {
  auto canvas = std::make_unique<Canvas>(180, 180, scale);
  cairo_t* cr = canvas->cr();
  const double cx = 90, cy = 92;
  std::vector<Draw::Point> pts;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart alternate between arm tips at radius 78 and notches at 30. The
    // 0.12 radians, about 7 degrees, tilt the star off the vertical.
    const double a = -M_PI / 2 + i * M_PI / 5 + 0.12;
    const double r = i % 2 == 0 ? 78 : 30;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Draw::SmoothClosed(cr, pts);
  cairo_path_t* path = cairo_copy_path(cr);
  Draw::FillRadial(cr, cx, cy, 80, Color::Hex(0xffa24a), Color::Hex(0xe8542a));
  cairo_save(cr);
  // Uses the star path that FillRadial has left current; the copy taken before it is for the
  // outline.
  cairo_clip(cr);
  for (int i = 0; i < 5; ++i) {  // bumpy rows down each arm
    // Has to match the angle of the even outline points, tilt included, or the rows would leave
    // the arms. Arm i belongs to outline point 2 * i.
    const double a = -M_PI / 2 + i * 2 * M_PI / 5 + 0.12;
    for (int k = 1; k < 7; ++k) {
      // The bumps sit 10 to 60 units from the centre and shrink from a radius of 3.2 to 1.7
      // towards the tip.
      Draw::Ellipse(cr, cx + std::cos(a) * k * 10, cy + std::sin(a) * k * 10, 3.5 - k * 0.3, 3.5 - k * 0.3);
      Draw::SetColor(cr, Color::Hex(0xfff0c8, 0.9));
      cairo_fill(cr);
    }
  }
  // The ellipse reaches 60 units out while the notches lie at 30, so the clip is what keeps dots
  // from landing between the arms.
  Dots(cr, cx, cy, 60, 60, 60, 1, 2, Color::Hex(0xb03a1a, 0.5), 6);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  Draw::Stroke(cr, Color::Hex(0x8a2a10), 2.6);
  Draw::Glint(cr, cx - 12, cy - 20, 18, 10, 0.45);
  canvas->TrimToContent(3);
  return canvas;
}

// The front end is at +x. The tentacles are drawn first, from x = 198, and the body, which reaches
// x = 202, then covers where they start.
std::unique_ptr<Canvas> SeaCucumber(double scale) {
  auto canvas = std::make_unique<Canvas>(240, 120, scale);
  cairo_t* cr = canvas->cr();
  const Color body = Color::Hex(0x8a3a5a), dark = Color::Hex(0x3a1024);
  const double cy = 64;
  // Feeding tentacles at the front end.
  for (int i = 0; i < 6; ++i) {
    const double a = -0.9 + i * 0.36;
    const double x = 205 + std::cos(a) * 24, y = cy + std::sin(a) * 24;
    cairo_move_to(cr, 198, cy);
    cairo_line_to(cr, x, y);
    Draw::Stroke(cr, Color::Hex(0xf2c0d0), 3);
    Draw::Ellipse(cr, x, y, 4, 4);
    Draw::FillAndOutline(cr, Color::Hex(0xffe0ea), dark, 1);
  }
  std::vector<Draw::Point> pts;
  for (int i = 0; i <= 16; ++i) {
    const double t = i / 16.0;
    const double x = 22 + t * 180;
    const double bump = (i % 2 ? 3 : -2);
    // The sine argument stays between 0.08 and 0.92 of pi, so it never reaches zero: the ends stay
    // blunt, about 11 units high on this side, and pow never sees a negative base. The exponent
    // 0.6 flattens the middle into a sausage shape, and bump makes the back wavy.
    pts.push_back({x, cy - 26 * std::pow(std::sin(M_PI * (0.08 + 0.84 * t)), 0.6) + bump});
  }
  // Walks back from right to left along the smooth underside, so that the points go once round the
  // body. Counting upwards here would make the outline cross itself.
  for (int i = 16; i >= 0; --i) {
    const double t = i / 16.0;
    pts.push_back({22 + t * 180, cy + 20 * std::pow(std::sin(M_PI * (0.08 + 0.84 * t)), 0.6)});
  }
  Draw::SmoothClosed(cr, pts);
  Draw::GradientAndOutline(cr, cy - 28, cy + 22, body.Lighter(0.2), body.Darker(0.2), dark, 2.4);
  for (int i = 0; i < 11; ++i) {  // papillae on the back
    const double x = 40 + i * 15;
    Draw::Ellipse(cr, x, cy - 18 + (i % 2) * 6, 5, 5);
    Draw::FillAndOutline(cr, Color::Hex(0xd88aa8), dark, 1.4);
  }
  Draw::Glint(cr, 110, cy - 10, 60, 6, 0.35);
  canvas->TrimToContent(3);
  return canvas;
}

// An open shell in layers: lower valve, pearly lining, lifted upper valve, and the pearl in front
// of them all.
std::unique_ptr<Canvas> Oyster(double scale) {
  auto canvas = std::make_unique<Canvas>(200, 170, scale);
  cairo_t* cr = canvas->cr();
  const Color shell = Color::Hex(0x8a8576), dark = Color::Hex(0x3a372e);
  const double cx = 100, cy = 100;
  // Lower valve with the pearly inside.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 80, cy);
  cairo_curve_to(cr, cx - 70, cy + 60, cx + 70, cy + 60, cx + 80, cy);
  cairo_curve_to(cr, cx + 40, cy + 8, cx - 40, cy + 8, cx - 80, cy);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, cy, cy + 50, shell.Lighter(0.1), shell.Darker(0.2), dark, 2.4);
  Draw::Ellipse(cr, cx, cy + 8, 66, 18);
  // Centred 10 units left of and 4 above the lining's own centre, so the bright spot lies off the
  // middle.
  Draw::FillRadial(cr, cx - 10, cy + 4, 66, Color::Hex(0xfaf4ff), Color::Hex(0xc9c3e0));
  cairo_new_path(cr);
  // Upper valve, lifted open.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 78, cy - 4);
  cairo_curve_to(cr, cx - 70, cy - 80, cx + 70, cy - 80, cx + 78, cy - 4);
  cairo_curve_to(cr, cx + 40, cy - 22, cx - 40, cy - 22, cx - 78, cy - 4);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, cy - 70, cy, shell.Lighter(0.25), shell, dark, 2.4);
  for (int i = 0; i < 6; ++i) {  // growth ridges
    const double k = 0.3 + i * 0.12;
    // Each ridge is the same arch shrunk towards (cx, cy) by k, from 0.3 to 0.9. The first spans x
    // = 76.6 to 123.4.
    cairo_move_to(cr, cx - 78 * k, cy - 10 * k);
    cairo_curve_to(cr, cx - 70 * k, cy - 75 * k, cx + 70 * k, cy - 75 * k, cx + 78 * k, cy - 10 * k);
  }
  Draw::Stroke(cr, dark.WithAlpha(0.35), 1.6);
  // The pearl.
  Draw::Ellipse(cr, cx + 4, cy + 4, 17, 17);
  // The highlight sits 6 units up and to the left of the pearl's centre. Its radius of 20 is
  // larger than the pearl's 17, but not by enough to hide the darker tone at the far rim.
  Draw::FillRadial(cr, cx - 2, cy - 2, 20, Color::Hex(0xffffff), Color::Hex(0xd8cfe8));
  // Strokes the ellipse path that FillRadial leaves behind.
  Draw::Stroke(cr, Color::Hex(0x9a90b0), 1.5);
  Draw::Glint(cr, cx - 2, cy - 3, 6, 5, 0.9);
  Draw::Sparkle(cr, cx + 26, cy - 16, 8, Color::Hex(0xffffff, 0.9));
  canvas->TrimToContent(3);
  return canvas;
}

// The dolphin faces +x. The far fluke and the dorsal fin go down before the body, which hides
// their bases; the near fluke and the flipper follow the body's outline, so they cut across it.
std::unique_ptr<Canvas> Dolphin(double scale) {
  auto canvas = std::make_unique<Canvas>(280, 150, scale);
  cairo_t* cr = canvas->cr();
  const Color back = Color::Hex(0x5d7f9e), belly = Color::Hex(0xe9eff4), dark = Color::Hex(0x26384a);
  const double lw = 2.6;
  // The far fluke, darker, behind the body.
  cairo_move_to(cr, 44, 80);
  cairo_curve_to(cr, 30, 84, 16, 94, 6, 104);
  cairo_curve_to(cr, 20, 102, 34, 96, 48, 88);
  cairo_close_path(cr);
  Draw::FillAndOutline(cr, back.Darker(0.25), dark, lw * 0.8);
  // Dorsal fin: tall and hooked back.
  cairo_move_to(cr, 118, 46);
  cairo_curve_to(cr, 116, 30, 108, 18, 96, 10);
  cairo_curve_to(cr, 118, 14, 136, 30, 150, 44);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 10, 46, back.Darker(0.1), back, dark, lw);
  // Body: beak, rounded melon, arched back, slim tail stock.
  const std::vector<Draw::Point> body = {
      {264, 82},  {252, 79}, {240, 76}, {234, 64}, {222, 53}, {200, 46}, {170, 43}, {140, 42}, {100, 48}, {70, 60},
      {46, 72},   {38, 78},  {46, 84},  {74, 88},  {110, 96}, {150, 100}, {190, 98}, {222, 90}, {246, 86}};
  cairo_new_path(cr);
  Draw::SmoothClosed(cr, body);
  cairo_path_t* bodyPath = cairo_copy_path(cr);
  Draw::FillVertical(cr, 42, 100, back.Lighter(0.08), back.Darker(0.05));
  cairo_save(cr);
  // Adding the outline again makes the clip independent of what FillVertical leaves behind. If the
  // path is still there it is simply doubled, and under cairo's default winding rule that clips
  // the same area.
  cairo_append_path(cr, bodyPath);
  cairo_clip(cr);
  // Pale belly sweeping up to the beak, and a lighter flank blaze.
  cairo_new_path(cr);
  // Only the upper edge of this shape is seen. Its sides and bottom run well outside the body, to
  // y = 120, and the clip trims them to the belly line.
  cairo_move_to(cr, 30, 84);
  cairo_curve_to(cr, 80, 80, 120, 74, 160, 80);
  cairo_curve_to(cr, 190, 84, 215, 76, 240, 78);
  cairo_curve_to(cr, 250, 79, 262, 80, 270, 82);
  cairo_line_to(cr, 270, 120);
  cairo_line_to(cr, 30, 120);
  cairo_close_path(cr);
  Draw::SetColor(cr, belly);
  cairo_fill(cr);
  cairo_move_to(cr, 90, 70);
  cairo_curve_to(cr, 120, 60, 160, 62, 190, 72);
  cairo_curve_to(cr, 160, 70, 120, 70, 90, 70);
  Draw::SetColor(cr, back.Lighter(0.35).WithAlpha(0.6));
  cairo_fill(cr);
  Draw::Glint(cr, 170, 54, 60, 10, 0.35);
  cairo_restore(cr);
  cairo_append_path(cr, bodyPath);
  cairo_path_destroy(bodyPath);
  Draw::Stroke(cr, dark, lw);
  // The near fluke, swept back from the tail stock.
  cairo_move_to(cr, 44, 76);
  // The fluke overlaps the tail stock, so it hides the body line where the two meet.
  cairo_curve_to(cr, 30, 70, 16, 58, 4, 50);
  cairo_curve_to(cr, 10, 64, 18, 76, 26, 82);
  cairo_curve_to(cr, 32, 84, 40, 82, 46, 80);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 50, 84, back.Lighter(0.05), back.Darker(0.1), dark, lw);
  // Flipper.
  cairo_move_to(cr, 186, 86);
  cairo_curve_to(cr, 176, 100, 160, 114, 146, 120);
  cairo_curve_to(cr, 156, 106, 164, 96, 170, 86);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 86, 120, back, back.Darker(0.2), dark, lw * 0.9);
  // Smile, eye and blowhole.
  cairo_move_to(cr, 262, 82);
  cairo_curve_to(cr, 248, 84, 236, 83, 226, 78);
  Draw::Stroke(cr, dark, 2);
  Draw::Eye(cr, 214, 70, 5.5, Color::Hex(0x3a2a1a));
  Draw::Ellipse(cr, 184, 45, 4, 1.6);
  Draw::SetColor(cr, dark);
  cairo_fill(cr);
  canvas->TrimToContent(3);
  return canvas;
}

// The manatee faces +x. The tail and the far flipper lie behind the body, while the muzzle, the
// face and the near flipper are painted over its finished outline.
std::unique_ptr<Canvas> Manatee(double scale) {
  auto canvas = std::make_unique<Canvas>(270, 150, scale);
  cairo_t* cr = canvas->cr();
  const Color skin = Color::Hex(0x8c887c), belly = Color::Hex(0xb3ad9f), dark = Color::Hex(0x3d3a33);
  const double lw = 2.6;
  // The round paddle tail, seen a little from above.
  cairo_save(cr);
  cairo_translate(cr, 30, 70);
  cairo_rotate(cr, -0.15);
  Draw::Ellipse(cr, 0, 0, 26, 32);
  // Restoring before the fill is deliberate in effect: cairo keeps the tilted ellipse as built,
  // while the gradient limits 38 and 102, which are 70 plus or minus 32, are read in untilted
  // coordinates.
  cairo_restore(cr);
  Draw::GradientAndOutline(cr, 38, 102, skin.Lighter(0.05), skin.Darker(0.15), dark, lw);
  // The far flipper.
  cairo_move_to(cr, 170, 96);
  cairo_curve_to(cr, 176, 112, 184, 122, 196, 124);
  cairo_curve_to(cr, 198, 114, 192, 102, 186, 94);
  cairo_close_path(cr);
  Draw::FillAndOutline(cr, skin.Darker(0.25), dark, lw * 0.8);
  // A big, soft body that narrows a little into the neck.
  const std::vector<Draw::Point> body = {
      {48, 58},  {80, 36},  {120, 28}, {160, 32},  {190, 44}, {212, 50}, {230, 58}, {242, 72},
      {238, 90}, {222, 98}, {196, 100}, {160, 108}, {118, 110}, {80, 100}, {50, 82}};
  cairo_new_path(cr);
  Draw::SmoothClosed(cr, body);
  cairo_path_t* bodyPath = cairo_copy_path(cr);
  Draw::FillVertical(cr, 28, 110, skin.Lighter(0.1), belly);
  cairo_save(cr);
  cairo_append_path(cr, bodyPath);
  cairo_clip(cr);
  // Each patch is a separate fill at 0.22 alpha, so overlapping ones grow denser, and the clip
  // stops them at the back line.
  Dots(cr, 120, 44, 55, 10, 10, 3, 7, Color::Hex(0x6f8a52, 0.22), 8);  // a little algae on the back
  for (int i = 0; i < 3; ++i) {  // pale scars that boats leave
    cairo_move_to(cr, 100 + i * 14, 40 + i * 2);
    cairo_line_to(cr, 118 + i * 14, 52 + i * 2);
  }
  Draw::Stroke(cr, belly.Lighter(0.3).WithAlpha(0.7), 2);
  for (int i = 0; i < 3; ++i) {  // neck folds
    const double x = 188 + i * 9;
    cairo_move_to(cr, x, 46 + i * 2);
    // The folds end at y = 100, about where the throat ends, and the clip trims whatever passes
    // the body's edge.
    cairo_curve_to(cr, x - 6, 62, x - 6, 82, x, 100);
  }
  Draw::Stroke(cr, dark.WithAlpha(0.28), 1.8);
  Draw::Glint(cr, 120, 44, 55, 12, 0.35);
  cairo_restore(cr);
  cairo_append_path(cr, bodyPath);
  cairo_path_destroy(bodyPath);
  Draw::Stroke(cr, dark, lw);
  // The broad whiskered muzzle.
  Draw::Ellipse(cr, 232, 84, 17, 15);
  Draw::GradientAndOutline(cr, 69, 99, belly.Lighter(0.15), belly.Darker(0.05), dark, lw * 0.9);
  for (int i = 0; i < 9; ++i) {
    // Nine whisker spots in a 3 by 3 grid: the remainder gives the column and the integer quotient
    // the row, so i = 5 lands at (240, 85.5).
    Draw::Ellipse(cr, 226 + (i % 3) * 7, 80 + (i / 3) * 5.5, 1.4, 1.4);
    Draw::SetColor(cr, dark);
    cairo_fill(cr);
  }
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 246, 80 + i * 5);
    // The whiskers start 5 units apart and end 6 apart, which fans them out slightly.
    cairo_line_to(cr, 254, 78 + i * 6);
  }
  Draw::Stroke(cr, dark.WithAlpha(0.7), 1.2);
  cairo_move_to(cr, 246, 96);
  cairo_curve_to(cr, 240, 100, 230, 100, 222, 97);
  Draw::Stroke(cr, dark, 1.6);
  // A small, kind eye.
  Draw::Eye(cr, 210, 64, 4.5, Color::Hex(0x2a2018));
  cairo_move_to(cr, 204, 58);
  cairo_curve_to(cr, 208, 56, 213, 56, 216, 58);
  Draw::Stroke(cr, dark.WithAlpha(0.6), 1.4);
  // The near flipper with its three nails.
  cairo_move_to(cr, 182, 92);
  cairo_curve_to(cr, 178, 110, 168, 124, 152, 130);
  cairo_curve_to(cr, 146, 126, 150, 116, 160, 104);
  cairo_curve_to(cr, 166, 98, 170, 94, 172, 90);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 90, 130, skin, skin.Darker(0.2), dark, lw);
  for (int i = 0; i < 3; ++i) {
    // The nails climb along the flipper's tip, from (156, 124) to (166, 116), and must be painted
    // after it to be seen.
    Draw::Ellipse(cr, 156 + i * 5, 124 - i * 4, 2, 1.5);
    Draw::SetColor(cr, Color::Hex(0xe8e0cc));
    cairo_fill(cr);
  }
  canvas->TrimToContent(3);
  return canvas;
}

}  // namespace CreaturePlans
