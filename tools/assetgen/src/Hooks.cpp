/*
 * Lists the hooks and registers a sprite job and a swinging clip for each. A hook is two colours
 * for the shared HookShape plus a charm, a painter that adds its own marks on top in the same
 * 100-unit box. Flag and Bead are building blocks for charms. Nothing is drawn while registering:
 * the jobs hold the painters and call them when the list is run, possibly on several threads, so a
 * charm should keep to its own captured values.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Clips.h"
#include "Draw.h"
#include "HookShape.h"

namespace {

using Painter = std::function<void(cairo_t*)>;
const Color kSilver = Color::Hex(0xd8dee6), kSteel = Color::Hex(0x2a3038);
const Color kGold = Color::Hex(0xf5c542), kGoldDark = Color::Hex(0x7a5210);

struct Hook {
  std::string image;  // without ".png"; also the clip address
  Color metal, dark;
  Painter charm;      // what makes this hook its own, drawn over the hook
};

// A small flag on the shank; stripes run across (horizontal) or down (vertical).
Painter Flag(std::vector<Color> stripes, bool vertical, std::vector<double> shares = {}) {
  // Captured by value, since the painter runs long after Flag has returned.
  return [stripes, vertical, shares](cairo_t* cr) {
    const double x = 54, y = 24, w = 34, h = 24;
    double at = 0;
    for (size_t i = 0; i < stripes.size(); ++i) {
      // Without shares the stripes are equal. With them there must be one per stripe, adding up to
      // 1 to fill the flag.
      const double share = shares.empty() ? 1.0 / stripes.size() : shares[i];
      // Half a unit of overlap hides the seams, and the border drawn last covers what the final
      // stripe sticks out. HookColombia's shares of 0.5, 0.25 and 0.25 start its stripes at y 24,
      // 36 and 42.
      if (vertical) cairo_rectangle(cr, x + at * w, y, share * w + 0.5, h);
      else cairo_rectangle(cr, x, y + at * h, w, share * h + 0.5);
      Draw::SetColor(cr, stripes[i]);
      cairo_fill(cr);
      at += share;
    }
    cairo_rectangle(cr, x, y, w, h);
    Draw::Stroke(cr, Color::Hex(0x1a1a1a), 1.5);
  };
}

void Bead(cairo_t* cr, double x, double y, double r, const Color& c) {
  Draw::Ellipse(cr, x, y, r, r);
  // The light centre is moved up and left by 0.3 r, as if lit from there. The stroke outlines the
  // same ellipse, so it relies on FillRadial leaving the path in place.
  Draw::FillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.3, c.Lighter(0.5), c.Darker(0.2));
  Draw::Stroke(cr, c.Darker(0.55), 1.5);
}

std::vector<Hook> AllHooks() {
  // These are locals, so painters that use them must capture them by value; kGold and the like are
  // at namespace scope and need no capture.
  const Color red = Color::Hex(0xd8322a), green = Color::Hex(0x1f9a4a), white = Color::Hex(0xffffff),
              blue = Color::Hex(0x1f4ab0), yellow = Color::Hex(0xfcd116), black = Color::Hex(0x1a1a1a);
  // A nullptr charm becomes an empty std::function, which RegisterHooks tests for before calling.
  return {
      {"HookBase2", kSilver, kSteel, nullptr},
      {"Hook1", Color::Hex(0xd89a5a), Color::Hex(0x5a3210), [](cairo_t* cr) { Bead(cr, 50, 30, 5, Color::Hex(0xd89a5a)); }},
      {"HookBase3", Color::Hex(0x8a96a4), Color::Hex(0x1a2028), [](cairo_t* cr) { Bead(cr, 50, 40, 7, Color::Hex(0xd8322a)); }},
      {"HookBaseDecoration1", kSilver, kSteel, [](cairo_t* cr) {
         const Color feathers[] = {Color::Hex(0xff5a3a), Color::Hex(0xffd23a), Color::Hex(0x3ab8ff)};
         for (int i = 0; i < 3; ++i) {  // a fly-fishing feather tuft at the eye
           cairo_save(cr);
           cairo_translate(cr, 52, 26);
           // Turns the feathers by -0.5, 0 and 0.5 radians about one point. Each ellipse is
           // centred 16 ahead with a radius of 16, so it starts at that pivot. Without the save
           // and restore the turns would add up.
           cairo_rotate(cr, -0.5 + i * 0.5);
           Draw::Ellipse(cr, 16, 0, 16, 5);
           Draw::FillAndOutline(cr, feathers[i], feathers[i].Darker(0.5), 1.2);
           cairo_restore(cr);
         }
       }},
      {"Heart", Color::Hex(0xf06a8a), Color::Hex(0x7a1a32), [](cairo_t* cr) {
         Draw::Heart(cr, 70, 36, 13);
         Draw::FillRadial(cr, 64, 30, 20, Color::Hex(0xff9ab0), Color::Hex(0xe0204a));
         Draw::Stroke(cr, Color::Hex(0x7a0a22), 2);
       }},
      {"HookWithWorm", kSilver, kSteel, [](cairo_t* cr) {
         // The same curve twice, 9 wide in dark and then 6 wide in pink, leaves a rim of 1.5 on
         // each side.
         for (int pass = 0; pass < 2; ++pass) {
           cairo_move_to(cr, 62, 34);
           cairo_curve_to(cr, 34, 40, 66, 52, 40, 60);
           cairo_curve_to(cr, 62, 66, 30, 80, 40, 92);
           Draw::Stroke(cr, pass ? Color::Hex(0xf08a9a) : Color::Hex(0x8a2a3a), pass ? 6 : 9);
         }
       }},
      {"HookWithDesign", kGold, kGoldDark, [](cairo_t* cr) {
         // The beads sit at y 30, 41, 52, 63 and 74, above the shank's end at 82. The star's
         // centre (33, 99) is the lowest point of the bend: 82 + 17.
         for (int i = 0; i < 5; ++i) Bead(cr, 50, 30 + i * 11, 2.5, Color::Hex(0x3a8aff));
         Draw::Star(cr, 33, 99, 6, 2.5, 4, 0);
         Draw::SetColor(cr, Color::Hex(0xffffff));
         cairo_fill(cr);
       }},
      {"HookSkull", Color::Hex(0x3a3a42), Color::Hex(0x0a0a0e), [](cairo_t* cr) {
         Draw::Ellipse(cr, 70, 38, 13, 12);
         Draw::FillAndOutline(cr, Color::Hex(0xf4f0e6), Color::Hex(0x3a3630), 2);
         Draw::RoundedRect(cr, 64, 46, 12, 8, 2);
         Draw::FillAndOutline(cr, Color::Hex(0xf4f0e6), Color::Hex(0x3a3630), 1.5);
         for (int s : {-1, 1}) {
           Draw::Ellipse(cr, 70 + s * 5, 37, 3.5, 4);
           Draw::SetColor(cr, Color::Hex(0x1a1a1a));
           cairo_fill(cr);
         }
       }},
      {"HookGreenFish", kSilver, kSteel, [](cairo_t* cr) {
         Draw::Ellipse(cr, 64, 44, 16, 9);
         Draw::GradientAndOutline(cr, 35, 53, Color::Hex(0x7ae85a), Color::Hex(0x2a9a2a), Color::Hex(0x0a4a0a), 2);
         Draw::Polygon(cr, {{48, 44}, {40, 36}, {40, 52}});
         Draw::FillAndOutline(cr, Color::Hex(0x4ac83a), Color::Hex(0x0a4a0a), 1.5);
         Draw::Ellipse(cr, 72, 42, 2.5, 2.5);
         Draw::SetColor(cr, Color::Hex(0x1a1a1a));
         cairo_fill(cr);
       }},
      {"HookShark", Color::Hex(0x7d8e9c), Color::Hex(0x1a2228), [](cairo_t* cr) {
         Draw::Polygon(cr, {{58, 52}, {72, 20}, {82, 52}});  // a shark fin charm
         Draw::GradientAndOutline(cr, 20, 52, Color::Hex(0x9aaab8), Color::Hex(0x5a6a78), Color::Hex(0x1a2228), 2);
         for (int i = 0; i < 3; ++i) {
           Draw::Polygon(cr, {{60 + i * 7, 56}, {67 + i * 7, 56}, {63.5 + i * 7, 64}});
           Draw::FillAndOutline(cr, Color::Hex(0xffffff), Color::Hex(0x5a5a5a), 1);
         }
       }},
      {"Hookstar", kGold, kGoldDark, [](cairo_t* cr) {
         Draw::Star(cr, 70, 38, 16, 7, 5, 0);
         Draw::FillRadial(cr, 66, 34, 18, Color::Hex(0xfff4a0), Color::Hex(0xf5b512));
         Draw::Stroke(cr, kGoldDark, 2);
       }},
      {"Hooksponge", kSilver, kSteel, [](cairo_t* cr) {
         Draw::RoundedRect(cr, 56, 26, 28, 30, 5);
         Draw::GradientAndOutline(cr, 26, 56, Color::Hex(0xfff06a), Color::Hex(0xe8c81a), Color::Hex(0x8a6a0a), 2);
         const double holes[][3] = {{62, 33, 3}, {74, 31, 2}, {78, 44, 3.5}, {64, 47, 2.5}, {70, 40, 1.8}};
         for (const auto& h : holes) {
           Draw::Ellipse(cr, h[0], h[1], h[2], h[2]);
           Draw::SetColor(cr, Color::Hex(0xb8980a));
           cairo_fill(cr);
         }
       }},
      {"HookColombia", kSilver, kSteel, Flag({yellow, blue, red}, false, {0.5, 0.25, 0.25})},
      {"HookBrasil", kSilver, kSteel, [green, yellow, blue](cairo_t* cr) {
         // A single stripe gets a share of 1 and fills the flag. The diamond then stays 3 units
         // inside each edge.
         Flag({green}, false)(cr);
         Draw::Polygon(cr, {{57, 36}, {71, 27}, {85, 36}, {71, 45}});
         Draw::SetColor(cr, yellow);
         cairo_fill(cr);
         Draw::Ellipse(cr, 71, 36, 5.5, 5.5);
         Draw::SetColor(cr, blue);
         cairo_fill(cr);
       }},
      {"HookMexico", kSilver, kSteel, [green, white, red](cairo_t* cr) {
         Flag({green, white, red}, true)(cr);
         Draw::Ellipse(cr, 71, 36, 3, 3);
         Draw::SetColor(cr, Color::Hex(0x8a5a2a));
         cairo_fill(cr);
       }},
      {"HookFrance", kSilver, kSteel, Flag({Color::Hex(0x0a3a9a), white, Color::Hex(0xe8202a)}, true)},
      {"HookItaly", kSilver, kSteel, Flag({Color::Hex(0x0a8a3a), white, Color::Hex(0xd8202a)}, true)},
      {"HookGermany", kSilver, kSteel, Flag({black, Color::Hex(0xdd0000), Color::Hex(0xffce00)}, false)},
      {"HookBritain", kSilver, kSteel, [white, red](cairo_t* cr) {
         Flag({Color::Hex(0x0a2a7a)}, false)(cr);
         cairo_save(cr);
         cairo_rectangle(cr, 54, 24, 34, 24);
         cairo_clip(cr);
         cairo_move_to(cr, 54, 24);
         cairo_line_to(cr, 88, 48);
         cairo_move_to(cr, 88, 24);
         cairo_line_to(cr, 54, 48);
         // The order makes the pattern: each red line lies on a wider white one, and the upright
         // cross comes after the diagonals to cover their middle.
         Draw::Stroke(cr, white, 5);
         cairo_move_to(cr, 54, 24);
         cairo_line_to(cr, 88, 48);
         cairo_move_to(cr, 88, 24);
         cairo_line_to(cr, 54, 48);
         Draw::Stroke(cr, red, 2);
         cairo_move_to(cr, 71, 24);
         cairo_line_to(cr, 71, 48);
         cairo_move_to(cr, 54, 36);
         cairo_line_to(cr, 88, 36);
         Draw::Stroke(cr, white, 7);
         cairo_move_to(cr, 71, 24);
         cairo_line_to(cr, 71, 48);
         cairo_move_to(cr, 54, 36);
         cairo_line_to(cr, 88, 36);
         Draw::Stroke(cr, red, 4);
         cairo_restore(cr);
         // The strokes have covered the border that Flag drew, so it is drawn again, after the
         // restore because the clip would cut off its outer half.
         cairo_rectangle(cr, 54, 24, 34, 24);
         Draw::Stroke(cr, Color::Hex(0x1a1a1a), 1.5);
       }},
      {"DragonHook", Color::Hex(0xd8322a), Color::Hex(0x5a0a0a), [](cairo_t* cr) {
         // A dragon's head with horns and a golden eye, biting the hook's eye.
         cairo_new_path(cr);
         cairo_move_to(cr, 48, 28);
         cairo_curve_to(cr, 56, 10, 80, 8, 92, 22);
         cairo_line_to(cr, 82, 28);
         cairo_line_to(cr, 92, 34);
         cairo_curve_to(cr, 80, 44, 60, 44, 48, 28);
         cairo_close_path(cr);
         Draw::GradientAndOutline(cr, 8, 44, Color::Hex(0xff5a3a), Color::Hex(0xa8140a), Color::Hex(0x3a0404), 2);
         Draw::Polygon(cr, {{60, 14}, {54, 0}, {66, 12}});
         Draw::FillAndOutline(cr, kGold, kGoldDark, 1.5);
         Draw::Polygon(cr, {{70, 12}, {70, -2}, {76, 12}});
         Draw::FillAndOutline(cr, kGold, kGoldDark, 1.5);
         Draw::Ellipse(cr, 74, 21, 3.5, 3);
         Draw::SetColor(cr, Color::Hex(0xffd23a));
         cairo_fill(cr);
         for (int i = 0; i < 5; ++i) {  // scales down the shank
           // Starts a separate piece for each arc; otherwise cairo_arc would join it by a line to
           // the end of the one before.
           cairo_new_sub_path(cr);
           cairo_arc(cr, 50, 46 + i * 8, 4, 0, M_PI);
         }
         Draw::Stroke(cr, kGold, 2);
       }},
  };
}

}  // namespace

void RegisterHooks(JobList& jobs) {
  for (const Hook& h : AllHooks()) {
    // The list from AllHooks is gone once this loop ends, while the job runs later, so each job
    // keeps its own copy.
    const Hook copy = h;
    jobs.AddSprite("Images/HookImages/" + h.image + ".png", [copy] {
      auto c = std::make_unique<Canvas>(140, 160);
      cairo_t* cr = c->cr();
      // Leaves a margin of 20 for charms that go beyond the box, such as the dragon's horn at y
      // -2.
      cairo_translate(cr, 20, 20);
      HookShape(cr, 1.0, copy.metal, copy.dark, false);
      if (copy.charm) copy.charm(cr);
      c->TrimToContent(3);
      return c;
    });
    AddClip(jobs, h.image, Motion::Swing);
  }
}
