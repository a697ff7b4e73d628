/*
 * Paints the treasure pictures with Cairo and registers a sprite job and a clip for the rows of
 * one table. RegisterTreasures builds the output path from the image name, and the job's lambda
 * gives Paint the canvas size and painter, from which it returns a trimmed canvas. The painters
 * share only constant colours and depend on order: parts drawn later cover earlier ones, and some
 * set a clip, a fill rule or a rotation that governs the calls after it. Image and clip names are
 * kept apart, so a treasure can have a picture without a clip.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Clips.h"
#include "Draw.h"

namespace {

using Painter = std::function<void(cairo_t*)>;
const Color kInk = Color::Hex(0x2a1e12);
const Color kGold = Color::Hex(0xf5c542), kGoldDark = Color::Hex(0x8a6212);

// Creates a canvas for one picture and lets the painter fill it before the trim, which needs the
// finished drawing to work on. Ownership passes to the caller through the returned pointer.
std::unique_ptr<Canvas> Paint(int w, int h, const Painter& p) {
  auto c = std::make_unique<Canvas>(w, h);
  p(c->cr());
  c->TrimToContent(3);
  return c;
}

void Compass(cairo_t* cr) {
  // The hanging ring comes first, so the case, whose top edge is at y = 16, hides its lower half
  // and the ring seems to pass behind.
  Draw::Ellipse(cr, 50, 16, 8, 8);
  Draw::Stroke(cr, kGoldDark, 4);
  Draw::Ellipse(cr, 50, 56, 40, 40);
  Draw::FillRadial(cr, 40, 44, 45, kGold.Lighter(0.3), kGold.Darker(0.15));
  Draw::Stroke(cr, kGoldDark, 2.5);
  Draw::Ellipse(cr, 50, 56, 31, 31);
  Draw::FillAndOutline(cr, Color::Hex(0xfbf6e6), kGoldDark, 2);
  for (int i = 0; i < 8; ++i) {
    // Eight ticks, 45 degrees apart, run from radius 25 to 29 and so stay inside the dial of
    // radius 31.
    const double a = i * M_PI / 4;
    cairo_move_to(cr, 50 + std::cos(a) * 25, 56 + std::sin(a) * 25);
    cairo_line_to(cr, 50 + std::cos(a) * 29, 56 + std::sin(a) * 29);
  }
  Draw::Stroke(cr, kInk, 2);
  // The red and blue halves share the base from (44, 56) to (56, 56) and reach 26 up and down. The
  // gold pivot is drawn last, over the middle of their join.
  Draw::Polygon(cr, {{50, 30}, {56, 56}, {44, 56}});
  Draw::SetColor(cr, Color::Hex(0xd8322a));
  cairo_fill(cr);
  Draw::Polygon(cr, {{50, 82}, {56, 56}, {44, 56}});
  Draw::SetColor(cr, Color::Hex(0x2a4fd8));
  cairo_fill(cr);
  Draw::Ellipse(cr, 50, 56, 4, 4);
  Draw::FillAndOutline(cr, kGold, kGoldDark, 1.5);
  Draw::Glint(cr, 38, 42, 14, 8, 0.6);
}

void HockeyMask(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 6);
  cairo_curve_to(cr, 90, 6, 92, 60, 80, 82);
  cairo_curve_to(cr, 72, 98, 28, 98, 20, 82);
  cairo_curve_to(cr, 8, 60, 10, 6, 50, 6);
  cairo_close_path(cr);
  Draw::FillRadial(cr, 40, 30, 70, Color::Hex(0xffffff), Color::Hex(0xd9d6cc));
  Draw::Stroke(cr, Color::Hex(0x5a564c), 2.5);
  // The sign s mirrors the features about x = 50, which puts the eyes at 33 and 67.
  for (int s : {-1, 1}) {
    Draw::Ellipse(cr, 50 + s * 17, 40, 10, 7);
    Draw::SetColor(cr, Color::Hex(0x2a2620));
    cairo_fill(cr);
    Draw::Polygon(cr, {{50 + s * 8, 16}, {50 + s * 20, 22}, {50 + s * 12, 28}});  // red chevrons
    Draw::SetColor(cr, Color::Hex(0xd8322a));
    cairo_fill(cr);
  }
  for (int i = 0; i < 12; ++i) {  // breathing holes
    // The remainder picks the column and the whole division the row: hole 6 has column 2 and row
    // 1, so it sits at (56, 71).
    const double x = 34 + (i % 4) * 11, y = 62 + (i / 4) * 9;
    Draw::Ellipse(cr, x, y, 2.2, 2.2);
    Draw::SetColor(cr, Color::Hex(0x2a2620));
    cairo_fill(cr);
  }
  Draw::Glint(cr, 36, 20, 12, 7, 0.7);
}

void Ovni(cairo_t* cr) {
  // The dome is a full circle; the saucer, drawn later, covers its lower part so that only a
  // bubble shows above the rim.
  Draw::Ellipse(cr, 60, 36, 22, 22);
  Draw::FillRadial(cr, 54, 30, 26, Color::Hex(0xe0fbff, 0.95), Color::Hex(0x7fd8f0, 0.8));
  Draw::Stroke(cr, Color::Hex(0x3a7a8a), 2);
  Draw::Ellipse(cr, 60, 40, 7, 8);  // a little green pilot
  Draw::SetColor(cr, Color::Hex(0x5ad65a));
  cairo_fill(cr);
  for (int s : {-1, 1}) {
    Draw::Ellipse(cr, 60 + s * 3, 38, 2, 2.5);
    Draw::SetColor(cr, Color::Hex(0x102010));
    cairo_fill(cr);
  }
  Draw::Ellipse(cr, 60, 52, 56, 15);
  Draw::GradientAndOutline(cr, 37, 67, Color::Hex(0xe8ecf2), Color::Hex(0x8a94a4), Color::Hex(0x3a404c), 2.5);
  const Color lights[] = {Color::Hex(0xffd23a), Color::Hex(0xff5a5a), Color::Hex(0x5affc0)};
  for (int i = 0; i < 7; ++i) {
    // The sine lowers the middle lights by about 2 and the outer ones by less than 0.5, so the row
    // bends like the near edge of the disc. The colours repeat after three.
    Draw::Ellipse(cr, 18 + i * 14, 54 + std::sin(i * 0.45 + 0.2) * 2, 4, 3);
    Draw::FillAndOutline(cr, lights[i % 3], Color::Hex(0x3a404c), 1);
  }
  Draw::Glint(cr, 50, 45, 25, 4, 0.6);
}

void PineApple(cairo_t* cr) {
  for (int i = 0; i < 5; ++i) {  // the leafy crown
    // With y pointing down, minus a quarter turn is straight up. The leaves fan out from there in
    // steps of 0.35 radians, two to each side.
    const double a = -M_PI / 2 + (i - 2) * 0.35;
    // A leaf is a four-point shape: the shared root, two shoulders at distance 18 and 0.2 radians
    // to either side, and a tip at distance 36.
    Draw::Polygon(cr, {{44, 38}, {44 + std::cos(a - 0.2) * 18, 38 + std::sin(a - 0.2) * 18},
                       {44 + std::cos(a) * 36, 38 + std::sin(a) * 36},
                       {44 + std::cos(a + 0.2) * 18, 38 + std::sin(a + 0.2) * 18}});
    Draw::FillAndOutline(cr, Color::Hex(0x4caf3a), Color::Hex(0x1f5a14), 1.8);
  }
  // The body is drawn after the crown, so it covers the point at y = 38 where the leaves meet.
  Draw::Ellipse(cr, 44, 72, 27, 36);
  // Saves the outline, because the clip below uses up the path and the edge is stroked only at the
  // end.
  cairo_path_t* body = cairo_copy_path(cr);
  Draw::FillRadial(cr, 36, 60, 45, Color::Hex(0xffd04a), Color::Hex(0xd88a1a));
  cairo_save(cr);
  cairo_clip(cr);
  // Both sets of slanting lines start and end well outside the fruit on purpose; the clip trims
  // them to the curved skin.
  for (int i = -6; i <= 6; ++i) {  // criss-cross skin
    cairo_move_to(cr, 44 + i * 10 - 40, 30);
    cairo_line_to(cr, 44 + i * 10 + 40, 115);
    cairo_move_to(cr, 44 + i * 10 + 40, 30);
    cairo_line_to(cr, 44 + i * 10 - 40, 115);
  }
  Draw::Stroke(cr, Color::Hex(0x8a5a10, 0.7), 1.6);
  Draw::Glint(cr, 34, 58, 10, 16, 0.45);
  // Removes the clip, so that the outline is drawn at full width and not just its inner half.
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, body);
  cairo_path_destroy(body);
  Draw::Stroke(cr, Color::Hex(0x7a4a0a), 2.4);
}

void PirateHat(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 60);
  cairo_curve_to(cr, 20, 20, 45, 8, 60, 10);
  cairo_curve_to(cr, 75, 8, 100, 20, 114, 60);
  cairo_curve_to(cr, 90, 72, 30, 72, 6, 60);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 8, 70, Color::Hex(0x3a3a44), Color::Hex(0x15151a), Color::Hex(0x050507), 2.5);
  cairo_move_to(cr, 10, 58);
  cairo_curve_to(cr, 35, 68, 85, 68, 110, 58);
  Draw::Stroke(cr, kGold, 4);
  // Skull and crossbones.
  for (int s : {-1, 1}) {
    // The sign s flips the slope: -1 runs from (46, 40) to (74, 52) and 1 from (46, 52) to (74,
    // 40), crossing at (60, 46).
    cairo_move_to(cr, 60 - 14, 46 + s * 6);
    cairo_line_to(cr, 60 + 14, 46 - s * 6);
  }
  Draw::Stroke(cr, Color::Hex(0xf4f0e6), 4);
  Draw::Ellipse(cr, 60, 34, 10, 10);
  Draw::FillAndOutline(cr, Color::Hex(0xf4f0e6), Color::Hex(0x8a8478), 1);
  for (int s : {-1, 1}) {
    Draw::Ellipse(cr, 60 + s * 4, 33, 2.5, 2.5);
    Draw::SetColor(cr, Color::Hex(0x15151a));
    cairo_fill(cr);
  }
}

void Trident(cairo_t* cr) {
  // Rotates by 45 degrees about (75, 75), so a trident drawn upright below points to the upper
  // right: the middle tip at (75, 4) lands near (125, 25). The turn lasts to the end of the
  // painter and also moves the sparkle.
  cairo_translate(cr, 75, 75);
  cairo_rotate(cr, M_PI / 4);
  cairo_translate(cr, -75, -75);
  Draw::RoundedRect(cr, 71, 50, 8, 95, 3);
  Draw::GradientAndOutline(cr, 50, 145, kGold.Lighter(0.2), kGold.Darker(0.2), kGoldDark, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 52, 30);
  cairo_curve_to(cr, 52, 55, 98, 55, 98, 30);
  Draw::Stroke(cr, kGoldDark, 9);
  // The curve is laid down again for the gold stroke; at 5.5 over 9 it leaves a dark edge of 1.75
  // on both sides.
  cairo_move_to(cr, 52, 30);
  cairo_curve_to(cr, 52, 55, 98, 55, 98, 30);
  Draw::Stroke(cr, kGold, 5.5);
  for (double x : {52.0, 75.0, 98.0}) {
    // The middle prong reaches 8 higher than its neighbours. Comparing doubles for equality works
    // here because x comes straight from the literal 75.0.
    const double top = x == 75 ? 4 : 12;
    // The points run up the left side, out to the barb at x - 9, over the tip and down the
    // mirrored right side.
    Draw::Polygon(cr, {{x - 5, 46}, {x - 5, top + 12}, {x - 9, top + 16}, {x, top}, {x + 9, top + 16}, {x + 5, top + 12}, {x + 5, 46}});
    Draw::GradientAndOutline(cr, top, 46, kGold.Lighter(0.3), kGold, kGoldDark, 2);
  }
  // The gem hides the place where the shaft meets the curved crossbar.
  Draw::Ellipse(cr, 75, 52, 7, 7);
  Draw::FillRadial(cr, 73, 50, 8, Color::Hex(0x9af0ff), Color::Hex(0x1a8ab0));
  Draw::Sparkle(cr, 40, 20, 8, Color::Hex(0xffffff, 0.9));
}

void TikiMask(cairo_t* cr) {
  const Color wood = Color::Hex(0xa8642a), dark = Color::Hex(0x4a2410);
  for (int i = 0; i < 5; ++i) {  // feather crest
    const double x = 22 + i * 14;
    // Feathers reach down to y = 30 while the face, drawn next, starts at 22, so their lower ends
    // are tucked behind it.
    Draw::Ellipse(cr, x, 16, 6, 14);
    Draw::FillAndOutline(cr, i % 2 ? Color::Hex(0x3aa84a) : Color::Hex(0xe8b02a), dark, 1.5);
  }
  Draw::RoundedRect(cr, 16, 22, 80, 96, 20);
  Draw::GradientAndOutline(cr, 22, 118, wood.Lighter(0.2), wood.Darker(0.2), dark, 2.5);
  for (int s : {-1, 1}) {
    Draw::Ellipse(cr, 56 + s * 18, 50, 13, 11);
    Draw::FillAndOutline(cr, Color::Hex(0xf2e3c2), dark, 2.5);
    Draw::Ellipse(cr, 56 + s * 18, 51, 5, 5);
    Draw::SetColor(cr, dark);
    cairo_fill(cr);
  }
  Draw::Polygon(cr, {{56, 56}, {62, 78}, {50, 78}});
  Draw::FillAndOutline(cr, wood.Darker(0.1), dark, 2);
  Draw::RoundedRect(cr, 30, 86, 52, 20, 8);
  Draw::FillAndOutline(cr, Color::Hex(0x2a1408), dark, 2);
  for (int i = 0; i < 5; ++i) {
    // Teeth are 7 wide and 9.5 apart, from x = 34 to 79, which leaves a dark gap between them and
    // room at both ends of the mouth, which spans 30 to 82.
    Draw::RoundedRect(cr, 34 + i * 9.5, 88, 7, 8, 1.5);
    Draw::SetColor(cr, Color::Hex(0xf2e3c2));
    cairo_fill(cr);
  }
  for (int i = 0; i < 3; ++i) {  // carved grooves
    cairo_move_to(cr, 22, 30 + i * 6);
    cairo_line_to(cr, 90, 30 + i * 6);
  }
  Draw::Stroke(cr, dark.WithAlpha(0.5), 1.5);
}

void William(cairo_t* cr) {
  Draw::Ellipse(cr, 50, 50, 44, 44);
  Draw::FillRadial(cr, 38, 36, 60, Color::Hex(0xfffdf4), Color::Hex(0xd8d0b8));
  Draw::Stroke(cr, Color::Hex(0x6a624c), 2.5);
  // Panel seams of a volleyball.
  cairo_move_to(cr, 12, 34);
  cairo_curve_to(cr, 40, 40, 60, 30, 80, 12);
  cairo_move_to(cr, 8, 58);
  cairo_curve_to(cr, 40, 62, 70, 50, 92, 30);
  cairo_move_to(cr, 50, 94);
  cairo_curve_to(cr, 56, 70, 72, 60, 93, 58);
  Draw::Stroke(cr, Color::Hex(0x9a907a), 2);
  // A friendly face painted on in red.
  const Color paint = Color::Hex(0xc8322a, 0.9);
  for (int s : {-1, 1}) {
    Draw::Ellipse(cr, 50 + s * 12, 44, 4, 6);
    Draw::SetColor(cr, paint);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 34, 62);
  cairo_curve_to(cr, 42, 76, 58, 76, 66, 62);
  Draw::Stroke(cr, paint, 4);
  for (int i = 0; i < 5; ++i) {
    // The strokes stand 10 apart at the bottom and 11 at the top, so the hair spreads: the first
    // leans from 30 to 28, the middle one is upright at 50, the last leans from 70 to 72.
    cairo_move_to(cr, 30 + i * 10, 30);
    cairo_line_to(cr, 28 + i * 11, 20);
  }
  Draw::Stroke(cr, paint, 3.5);
}

void GoldRing(cairo_t* cr) {
  // Both ellipses go into one path, and the even-odd rule below turns the inner one into the
  // finger hole. The inner centre lies 2 lower, so the band is 11 thick at the top, under the
  // stone, and 7 at the bottom.
  Draw::Ellipse(cr, 45, 62, 34, 28);
  Draw::Ellipse(cr, 45, 64, 25, 19);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Draw::FillRadial(cr, 35, 50, 50, kGold.Lighter(0.4), kGold.Darker(0.2));
  // The fill rule outlives the call that needed it, so the default is set again before the stone
  // is filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Draw::Stroke(cr, kGoldDark, 2);
  // The stone spans y = 22 to 48 and so covers the top of the band, which runs from 34 to 45.
  Draw::Polygon(cr, {{33, 34}, {39, 22}, {51, 22}, {57, 34}, {45, 48}});
  Draw::FillRadial(cr, 42, 28, 20, Color::Hex(0xffe0ea), Color::Hex(0xe0204a));
  Draw::Stroke(cr, Color::Hex(0x7a0a22), 2);
  Draw::Sparkle(cr, 62, 16, 9, Color::Hex(0xffffff, 0.95));
  Draw::Sparkle(cr, 18, 40, 6, Color::Hex(0xffffff, 0.85));
}

void TitanicDoor(cairo_t* cr) {
  const Color wood = Color::Hex(0x8a5a34), dark = Color::Hex(0x3a2210);
  Draw::RoundedRect(cr, 6, 10, 170, 80, 5);
  Draw::GradientAndOutline(cr, 10, 90, wood.Lighter(0.2), wood.Darker(0.15), dark, 3);
  for (int i = 0; i < 3; ++i) {  // carved panels
    // Panels begin at x = 16, 70 and 124 and are 46 wide; the oval's 39 is 16 + 23, the centre of
    // the first panel, and moves by the same 54.
    Draw::RoundedRect(cr, 16 + i * 54, 20, 46, 60, 4);
    Draw::Stroke(cr, dark.WithAlpha(0.7), 2);
    Draw::Ellipse(cr, 39 + i * 54, 50, 12, 18);
    Draw::Stroke(cr, dark.WithAlpha(0.4), 1.5);
  }
  // The grain is laid over the panels in a faint light tone, so it runs across the whole door
  // without hiding the carving.
  for (int i = 0; i < 8; ++i) {  // grain
    cairo_move_to(cr, 10, 16 + i * 10);
    cairo_curve_to(cr, 60, 18 + i * 10, 120, 12 + i * 10, 172, 16 + i * 10);
  }
  Draw::Stroke(cr, wood.Lighter(0.3).WithAlpha(0.3), 1);
  Draw::Ellipse(cr, 168, 50, 4, 4);
  Draw::FillAndOutline(cr, kGold, kGoldDark, 1.5);
}

void VikingHelmet(cairo_t* cr) {
  for (int s : {-1, 1}) {  // the horns
    cairo_new_path(cr);
    // The sign s mirrors each x about 60, so one set of numbers serves both horns, with tips at 8
    // and 112. They come before the dome and so sit behind it.
    cairo_move_to(cr, 60 + s * 30, 50);
    cairo_curve_to(cr, 60 + s * 50, 40, 60 + s * 58, 20, 60 + s * 52, 4);
    cairo_curve_to(cr, 60 + s * 46, 22, 60 + s * 38, 32, 60 + s * 28, 36);
    cairo_close_path(cr);
    Draw::GradientAndOutline(cr, 4, 50, Color::Hex(0xfff6e0), Color::Hex(0xd8c8a0), Color::Hex(0x6a5a3a), 2);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 26, 70);
  cairo_curve_to(cr, 26, 20, 94, 20, 94, 70);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 24, 70, Color::Hex(0xd8dee6), Color::Hex(0x7a8494), Color::Hex(0x2a3038), 2.5);
  // The band spans y = 64 to 76 and hides the flat lower edge of the dome at 70.
  Draw::RoundedRect(cr, 22, 64, 76, 12, 4);
  Draw::GradientAndOutline(cr, 64, 76, Color::Hex(0xc89a4a), Color::Hex(0x8a5a1a), Color::Hex(0x3a2410), 2);
  Draw::RoundedRect(cr, 56, 66, 8, 28, 3);  // nose guard
  Draw::GradientAndOutline(cr, 66, 94, Color::Hex(0xc8ced6), Color::Hex(0x7a8494), Color::Hex(0x2a3038), 2);
  for (int i = 0; i < 7; ++i) {
    // Rivets sit on the band's centre line, from x = 28 to 91. They are drawn after the nose
    // guard, so the middle one, at 59.5, shows on top of it.
    Draw::Ellipse(cr, 28 + i * 10.5, 70, 2, 2);
    Draw::SetColor(cr, Color::Hex(0xffe08a));
    cairo_fill(cr);
  }
  Draw::Glint(cr, 48, 38, 14, 8, 0.6);
}

void Chest(cairo_t* cr) {
  // A golden glow behind the final treasure.
  cairo_pattern_t* p = cairo_pattern_create_radial(75, 70, 10, 75, 70, 72);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.8);
  // The glow fades to full transparency at radius 72. A Cairo gradient carries its last stop
  // outwards, so painting the whole canvas adds nothing beyond that.
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.4, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  const Color wood = Color::Hex(0x8a4a1a), dark = Color::Hex(0x3a1a08);
  // Lid thrown open behind.
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 58);
  cairo_curve_to(cr, 30, 20, 120, 20, 120, 58);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 28, 58, wood.Lighter(0.2), wood, dark, 2.5);
  // Heaped coins and jewels.
  for (int i = 0; i < 14; ++i) {
    // Scatters the coins without a random generator: the remainder jumps about, giving x = 38, 75,
    // 112, 73 for the first four, while y cycles through four rows from 56 up to 41. The box,
    // drawn later, hides the lower edge of the bottom row.
    const double x = 38 + (i * 37 % 76), y = 56 - (i % 4) * 5;
    Draw::Ellipse(cr, x, y, 8, 5);
    Draw::FillAndOutline(cr, kGold.Lighter(0.1 * (i % 3)), kGoldDark, 1.2);
  }
  Draw::Polygon(cr, {{62, 44}, {68, 36}, {74, 44}, {68, 52}});
  Draw::FillAndOutline(cr, Color::Hex(0x3ad0ff), Color::Hex(0x0a5a7a), 1.5);
  Draw::Polygon(cr, {{86, 48}, {92, 40}, {98, 48}, {92, 56}});
  Draw::FillAndOutline(cr, Color::Hex(0xff3a6a), Color::Hex(0x7a0a22), 1.5);
  // The box.
  Draw::RoundedRect(cr, 26, 58, 98, 56, 6);
  Draw::GradientAndOutline(cr, 58, 114, wood.Lighter(0.15), wood.Darker(0.2), dark, 2.5);
  // The metal straps come before the horizontal band and the lock, so both of those pass over them
  // or stay clear.
  for (double x : {34.0, 108.0}) {
    Draw::RoundedRect(cr, x, 58, 8, 56, 2);
    Draw::GradientAndOutline(cr, 58, 114, kGold.Lighter(0.2), kGold.Darker(0.2), kGoldDark, 1.5);
  }
  Draw::RoundedRect(cr, 26, 66, 98, 7, 2);
  Draw::GradientAndOutline(cr, 66, 73, kGold.Lighter(0.2), kGold.Darker(0.2), kGoldDark, 1.5);
  Draw::RoundedRect(cr, 66, 74, 18, 20, 3);
  Draw::FillAndOutline(cr, kGold, kGoldDark, 2);
  // The keyhole is centred on the lock, which runs from x = 66 to 84.
  Draw::Ellipse(cr, 75, 82, 3, 3);
  Draw::SetColor(cr, dark);
  cairo_fill(cr);
  Draw::Sparkle(cr, 28, 30, 9, Color::Hex(0xffffff, 0.95));
  Draw::Sparkle(cr, 124, 40, 7, Color::Hex(0xffffff, 0.9));
  Draw::Sparkle(cr, 100, 18, 6, Color::Hex(0xffffff, 0.9));
}

// One table row, filled by position in the order of these members. The two strings are separate
// because the image name becomes part of a path while the clip name goes to AddClip; w and h give
// the canvas size before trimming.
struct Treasure {
  std::string image;  // file name without ".png"
  std::string clip;   // empty for none
  int w, h;
  Painter paint;
  Motion motion;
};

}  // namespace

// Adds the jobs in table order. A row's name need not match its painter: PoseidonsTrident is drawn
// by Trident, and the file takes the name in the row.
void RegisterTreasures(JobList& jobs) {
  const std::vector<Treasure> all = {
      {"Compass", "Compass", 110, 110, Compass, Motion::Bob},
      {"HockeyMask", "HockeyMask", 110, 110, HockeyMask, Motion::Bob},
      {"Ovni", "Ovni", 130, 90, Ovni, Motion::Hover},
      {"PineApple", "PineApple", 100, 120, PineApple, Motion::Bob},
      {"PirateHat", "PirateHat", 130, 90, PirateHat, Motion::Bob},
      {"PoseidonsTrident", "PoseidonsTrident", 160, 160, Trident, Motion::Hover},
      {"TikiMask", "TikiMask", 110, 130, TikiMask, Motion::Bob},
      {"William", "William", 110, 110, William, Motion::Spin},
      {"GoldRing", "GoldRing", 100, 100, GoldRing, Motion::Spin},
      {"TitanicDoor", "TitanicDoor", 190, 110, TitanicDoor, Motion::Bob},
      {"VikingHelmet", "VikingHelmet", 130, 110, VikingHelmet, Motion::Bob},
      {"Chest", "", 160, 130, Chest, Motion::Bob},
  };
  for (const Treasure& t : all) {
    // The closure owns this copy, painter included, so it does not depend on the table, which ends
    // with this call.
    const Treasure copy = t;
    jobs.AddSprite("Images/treasureImages/" + t.image + ".png", [copy] { return Paint(copy.w, copy.h, copy.paint); });
    // The clip name is passed on as it stands, without a check here, even for Chest, whose name is
    // empty.
    AddClip(jobs, t.clip, t.motion);
  }
}
