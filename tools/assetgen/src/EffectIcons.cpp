/*
 * Draws the badge icons for the game effects, each as a callable that builds its own canvas, and
 * registers them under their output paths. RegisterEffectIcons pairs an icon name with a callable;
 * the callable picks a base colour and passes a symbol painter to Badge, which paints the disc,
 * runs the symbol and adds the gloss. The symbols use fixed coordinates on a square 84 units wide
 * with its centre at (42, 42), so changing the badge size means redrawing them all.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Draw.h"

namespace {

// A round badge, coloured per effect, with the symbol drawn on it.
std::unique_ptr<Canvas> Badge(const Color& base, const std::function<void(cairo_t*)>& symbol) {
  auto c = std::make_unique<Canvas>(84, 84);
  cairo_t* cr = c->cr();
  // The white rim is 4 wide on radius 38, so it spans 36 to 40. The dark ring on radius 40 spans
  // 39.25 to 40.75, which covers the rim's outer edge and leaves 1.25 units to the canvas border.
  Draw::Ellipse(cr, 42, 42, 38, 38);
  Draw::FillRadial(cr, 32, 28, 52, base.Lighter(0.35), base.Darker(0.15));
  Draw::Stroke(cr, Color::Hex(0xffffff), 4);
  Draw::Ellipse(cr, 42, 42, 40, 40);
  Draw::Stroke(cr, base.Darker(0.5), 1.5);
  symbol(cr);
  // The glint comes after the symbol so that the gloss lies over both.
  Draw::Glint(cr, 30, 22, 18, 8, 0.4);
  return c;
}

void SmallHook(cairo_t* cr, double x, double y, double s, const Color& c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 6, -18);
  cairo_line_to(cr, 6, 6);
  // With y pointing down, the arc runs from the shank's foot at (6, 6) through the bottom to (-10,
  // 6), forming the bend; the line after it is the point.
  cairo_arc(cr, -2, 6, 8, 0, M_PI);
  cairo_line_to(cr, -10, -2);
  cairo_restore(cr);
  Draw::Stroke(cr, c, 4.5);
  // The eye of the hook is placed without the transform, so s is multiplied in by hand. Its centre
  // is 4 units above the shank's top at -18 and its radius is 4, so the ring just touches the
  // shank.
  Draw::Ellipse(cr, x + 6 * s, y - 22 * s, 4 * s, 4 * s);
  Draw::Stroke(cr, c, 3);
}

const Color kWhite = Color::Hex(0xffffff);

}  // namespace

void RegisterEffectIcons(JobList& jobs) {
  const std::vector<std::pair<std::string, std::function<std::unique_ptr<Canvas>()>>> icons = {
      {"MissNextCatch", [] {
         return Badge(Color::Hex(0x3a7ad8), [](cairo_t* cr) {
           SmallHook(cr, 38, 46, 1.2, kWhite);
           cairo_move_to(cr, 50, 48);  // a red cross: the next catch slips off
           cairo_line_to(cr, 66, 64);
           cairo_move_to(cr, 66, 48);
           cairo_line_to(cr, 50, 64);
           Draw::Stroke(cr, Color::Hex(0xff3a3a), 6);
         });
       }},
      {"ReduceVisionRange", [] {
         return Badge(Color::Hex(0x6a4ab8), [](cairo_t* cr) {
           cairo_move_to(cr, 16, 42);
           cairo_curve_to(cr, 30, 24, 54, 24, 68, 42);
           cairo_curve_to(cr, 54, 60, 30, 60, 16, 42);
           cairo_close_path(cr);
           Draw::FillAndOutline(cr, kWhite, Color::Hex(0x2a1a5a), 2.5);
           Draw::Ellipse(cr, 42, 42, 9, 9);
           Draw::SetColor(cr, Color::Hex(0x2a1a5a));
           cairo_fill(cr);
           // The lid ends at y 42, the eye's centre line, and has the badge's own colour at 0.85
           // opacity, so the upper half of the eye shows through only faintly.
           cairo_rectangle(cr, 14, 20, 56, 22);  // a heavy lid of fog
           Draw::SetColor(cr, Color::Hex(0x6a4ab8, 0.85));
           cairo_fill(cr);
           cairo_move_to(cr, 16, 42);
           cairo_curve_to(cr, 30, 50, 54, 50, 68, 42);
           Draw::Stroke(cr, Color::Hex(0x2a1a5a), 3);
         });
       }},
      {"EscapeRandomFish", [] {
         return Badge(Color::Hex(0x2aa8a0), [](cairo_t* cr) {
           Draw::Ellipse(cr, 48, 44, 16, 10);
           Draw::FillAndOutline(cr, Color::Hex(0xffb03a), Color::Hex(0x6a3a0a), 2);
           // The tail's tip at x 34 reaches 2 units into the body, whose left end is at 32, so no
           // gap shows between them.
           Draw::Polygon(cr, {{34, 44}, {24, 34}, {24, 54}});
           Draw::FillAndOutline(cr, Color::Hex(0xffb03a), Color::Hex(0x6a3a0a), 2);
           Draw::Ellipse(cr, 56, 41, 2.5, 2.5);
           Draw::SetColor(cr, Color::Hex(0x1a1a1a));
           cairo_fill(cr);
           for (int i = 0; i < 3; ++i) {  // speed lines: it is getting away
             cairo_move_to(cr, 12, 36 + i * 8);
             cairo_line_to(cr, 20, 36 + i * 8);
           }
           Draw::Stroke(cr, kWhite, 3);
           Draw::Polygon(cr, {{64, 60}, {74, 60}, {74, 50}});
           Draw::SetColor(cr, kWhite);
           cairo_fill(cr);
         });
       }},
      {"ReduceHookSpeed", [] {
         return Badge(Color::Hex(0x5aa83a), [](cairo_t* cr) {
           // A snail: slow.
           cairo_move_to(cr, 14, 60);
           cairo_line_to(cr, 66, 60);
           cairo_curve_to(cr, 72, 60, 72, 50, 64, 48);
           Draw::Stroke(cr, Color::Hex(0xf2e0b0), 8);
           Draw::Ellipse(cr, 38, 44, 17, 16);
           Draw::FillAndOutline(cr, Color::Hex(0xd8843a), Color::Hex(0x5a2a0a), 2.5);
           // A new sub-path keeps cairo from joining the arc to an earlier point with a line. The
           // arc stops at 306 degrees, leaving the shell's spiral open at the upper right.
           cairo_new_sub_path(cr);
           cairo_arc(cr, 38, 44, 10, 0, 1.7 * M_PI);
           Draw::Stroke(cr, Color::Hex(0x5a2a0a), 2.5);
           cairo_move_to(cr, 64, 48);
           cairo_line_to(cr, 66, 34);
           cairo_move_to(cr, 66, 50);
           cairo_line_to(cr, 72, 38);
           Draw::Stroke(cr, Color::Hex(0xf2e0b0), 2.5);
         });
       }},
      {"DisableFishing", [] {
         return Badge(Color::Hex(0xd8483a), [](cairo_t* cr) {
           SmallHook(cr, 40, 46, 1.1, kWhite);
           Draw::Ellipse(cr, 42, 42, 24, 24);  // a no sign over the hook
           Draw::Stroke(cr, kWhite, 5);
           // The slash ends lie 17 units from the centre on both axes, about 24 along the
           // diagonal, so they meet the ring of radius 24.
           cairo_move_to(cr, 25, 59);
           cairo_line_to(cr, 59, 25);
           Draw::Stroke(cr, kWhite, 5);
         });
       }},
      {"StopHookMovement", [] {
         return Badge(Color::Hex(0xe8a02a), [](cairo_t* cr) {
           std::vector<Draw::Point> oct;
           for (int i = 0; i < 8; ++i) {
             // Starting at 22.5 degrees gives the octagon flat sides: corners 0 and 7 both fall at
             // x 64.2, at y 51.2 and 32.8.
             const double a = M_PI / 8 + i * M_PI / 4;
             oct.push_back({42 + 24 * std::cos(a), 42 + 24 * std::sin(a)});
           }
           Draw::Polygon(cr, oct);
           Draw::FillAndOutline(cr, Color::Hex(0xd8322a), kWhite, 3);
           Draw::RoundedRect(cr, 32, 30, 7, 24, 2);  // pause bars: the hook is held still
           Draw::RoundedRect(cr, 45, 30, 7, 24, 2);
           Draw::SetColor(cr, kWhite);
           cairo_fill(cr);
         });
       }},
  };
  // The name becomes the file stem, so "DisableFishing" is registered as
  // Images/effectsImages/DisableFishing.png.
  for (const auto& [name, make] : icons) jobs.AddSprite("Images/effectsImages/" + name + ".png", make);
}
