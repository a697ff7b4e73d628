/*
 * Draws the four pages of a picture story about a fisherman and queues them as sprites. Page
 * supplies the paper and calls back to place the panels; Panel sets up a clipped frame with its
 * own origin and calls back to paint the scene. The scenes are built from small helpers for sky,
 * sun, fish, planks and the thought bubble, painted from back to front. Most positions are shares
 * of the panel's size, mixed with fixed pixel values that fit the sizes used here.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Draw.h"
#include "People.h"

namespace {

// The panels keep a border of 30 px: 30 + 660 + 30 is the width, and the lowest panel of every
// page ends at 1250. Where a page has two panels, they are 30 px apart.
constexpr int kPageW = 720, kPageH = 1280;
const Color kInk = Color::Hex(0x1a1a22);

// One framed picture of a page: the painter draws in the panel's own coordinates.
void Panel(cairo_t* cr, double x, double y, double w, double h, const std::function<void(cairo_t*, double, double)>& paint) {
  // The saved state holds the clip and the shifted origin, so the restore ends both. The frame is
  // stroked after that, at its full width of 8; its inner half covers the cut edge of the picture.
  cairo_save(cr);
  Draw::RoundedRect(cr, x, y, w, h, 18);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  paint(cr, w, h);
  cairo_restore(cr);
  // The clip used up the first rectangle, so the same one is built again for the frame.
  Draw::RoundedRect(cr, x, y, w, h, 18);
  Draw::Stroke(cr, kInk, 8);
}

void SkyAndSea(cairo_t* cr, double w, double h, double horizon, bool dawn) {
  cairo_rectangle(cr, 0, 0, w, horizon);
  Draw::FillVertical(cr, 0, horizon, dawn ? Color::Hex(0xf7a06a) : Color::Hex(0x5ab0ee), dawn ? Color::Hex(0xffe0a8) : Color::Hex(0xbfe6ff));
  // FillVertical leaves its path in place. Without this the sky's rectangle would be filled a
  // second time with the sea's colours.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, horizon, w, h - horizon);
  Draw::FillVertical(cr, horizon, h, Color::Hex(0x3fb6e0), Color::Hex(0x0f4a8a));
  cairo_new_path(cr);
  // Six wave marks of 60 px stand 120 px apart, alternating between 30 and 70 px below the
  // horizon. The last one runs from 640 to 700, so a panel 660 px wide cuts it off at its edge.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 40 + i * 120, horizon + 30 + (i % 2) * 40);
    cairo_curve_to(cr, 60 + i * 120, horizon + 22 + (i % 2) * 40, 80 + i * 120, horizon + 22 + (i % 2) * 40, 100 + i * 120,
                   horizon + 30 + (i % 2) * 40);
  }
  Draw::Stroke(cr, Color::Hex(0xffffff, 0.6), 3);
}

void Sun(cairo_t* cr, double x, double y, double r) {
  // A faint halo of 1.8 times the radius lies under the disc. The disc's bright spot is moved up
  // and to the left by 0.3 of the radius.
  Draw::Ellipse(cr, x, y, r * 1.8, r * 1.8);
  Draw::SetColor(cr, Color::Hex(0xfff4c0, 0.35));
  cairo_fill(cr);
  Draw::Ellipse(cr, x, y, r, r);
  Draw::FillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.2, Color::Hex(0xfffbe0), Color::Hex(0xffc83a));
  cairo_new_path(cr);
}

void SimpleFish(cairo_t* cr, double x, double y, double s, const Color& c, bool left) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The fish is drawn facing right, and a negative x scale mirrors it about its own centre to face
  // left.
  cairo_scale(cr, left ? -s : s, s);
  // The tail comes first, so the body, which reaches back to -22, covers the tail's tip at -18.
  Draw::Polygon(cr, {{-18, 0}, {-32, -12}, {-32, 12}});
  Draw::FillAndOutline(cr, c.Darker(0.1), c.Darker(0.55), 2);
  Draw::Ellipse(cr, 0, 0, 22, 13);
  Draw::FillAndOutline(cr, c, c.Darker(0.55), 2);
  Draw::Eye(cr, 11, -3, 4, kInk);
  cairo_restore(cr);
}

// x and y are the plank's upper left corner. The grain line keeps 14 and 20 px from the ends, so w
// has to be well above 34.
void Plank(cairo_t* cr, double x, double y, double w) {
  Draw::RoundedRect(cr, x, y, w, 22, 10);
  Draw::GradientAndOutline(cr, y, y + 22, Color::Hex(0xc08a52), Color::Hex(0x7a4a22), Color::Hex(0x3a2210), 3);
  cairo_move_to(cr, x + 14, y + 9);
  cairo_line_to(cr, x + w - 20, y + 11);
  Draw::Stroke(cr, Color::Hex(0x3a2210, 0.5), 2);
}

void ThoughtBubble(cairo_t* cr, double x, double y, double r) {
  // Two growing circles lead up to the bubble from the lower left, where the thinker should be.
  // For a bubble at (440, 300) with r = 80 they are at (352, 388) and (376, 364), with radii of 12
  // and 20.
  Draw::Ellipse(cr, x - r * 1.1, y + r * 1.1, r * 0.15, r * 0.15);
  Draw::Ellipse(cr, x - r * 0.8, y + r * 0.8, r * 0.25, r * 0.25);
  Draw::FillAndOutline(cr, Color::Hex(0xffffff), kInk, 3);
  Draw::Ellipse(cr, x, y, r * 1.3, r);
  Draw::FillAndOutline(cr, Color::Hex(0xffffff), kInk, 4);
}

std::unique_ptr<Canvas> Page(const std::function<void(cairo_t*)>& panels) {
  auto c = std::make_unique<Canvas>(kPageW, kPageH);
  cairo_t* cr = c->cr();
  // The paper is painted over the whole canvas first, so the gaps between the panels are opaque.
  Draw::SetColor(cr, Color::Hex(0xfdf8ee));
  cairo_paint(cr);
  panels(cr);
  return c;
}

// Pages 2 to 4 share these colours so that the fisherman stays recognisable; they equal the ones
// the angler wears in the boat pictures, which are written out there separately.
const Color kCoat = Color::Hex(0xf2c12e), kHat = Color::Hex(0x3a6ab0);

std::unique_ptr<Canvas> Page1() {
  return Page([](cairo_t* cr) {
    Panel(cr, 30, 30, 660, 560, [](cairo_t* cr, double w, double h) {
      // Dawn over the sea, seen from the fisherman's hut.
      SkyAndSea(cr, w, h, h * 0.55, true);
      // The sun's centre lies on the horizon, and its lower half is painted over the sea.
      Sun(cr, w * 0.65, h * 0.55, 60);
      // The beach the hut stands on, its wet edge darker where the waves reach.
      cairo_new_path(cr);
      cairo_move_to(cr, 0, h * 0.6);
      cairo_curve_to(cr, w * 0.3, h * 0.62, w * 0.55, h * 0.8, w, h * 0.86);
      cairo_line_to(cr, w, h);
      cairo_line_to(cr, 0, h);
      cairo_close_path(cr);
      Draw::FillVertical(cr, h * 0.6, h, Color::Hex(0xf6dc9a), Color::Hex(0xe2b86a));
      cairo_move_to(cr, 0, h * 0.6);
      cairo_curve_to(cr, w * 0.3, h * 0.62, w * 0.55, h * 0.8, w, h * 0.86);
      Draw::Stroke(cr, Color::Hex(0xc89a52), 6);
      Draw::Star(cr, w * 0.62, h * 0.93, 14, 6, 5, 0.2);
      Draw::FillAndOutline(cr, Color::Hex(0xff8a4a), kInk, 2.5);
      Draw::Polygon(cr, {{60, h * 0.62}, {260, h * 0.62}, {260, h}, {60, h}});
      Draw::FillAndOutline(cr, Color::Hex(0x9a6234), kInk, 4);
      // The roof is wider than the wall by 20 px on both sides and reaches a little below the
      // wall's top, so it hides that edge.
      Draw::Polygon(cr, {{40, h * 0.64}, {160, h * 0.42}, {280, h * 0.64}});
      Draw::FillAndOutline(cr, Color::Hex(0xd8503a), kInk, 4);
      Draw::RoundedRect(cr, 120, h * 0.7, 60, 60, 6);
      Draw::FillAndOutline(cr, Color::Hex(0xffe08a), kInk, 4);
    });
    Panel(cr, 30, 620, 660, 630, [](cairo_t* cr, double w, double h) {
      // Inside: he wakes up dreaming of a big catch.
      cairo_rectangle(cr, 0, 0, w, h);
      Draw::FillVertical(cr, 0, h, Color::Hex(0xf5e2c0), Color::Hex(0xd8b888));
      cairo_new_path(cr);
      Draw::RoundedRect(cr, 420, 60, 180, 140, 8);
      Draw::FillVertical(cr, 60, 200, Color::Hex(0xffc08a), Color::Hex(0x7fd0f0));
      Draw::Stroke(cr, kInk, 5);
      Draw::RoundedRect(cr, 60, 430, 400, 80, 14);
      Draw::FillAndOutline(cr, Color::Hex(0x4a7ad8), kInk, 4);
      Draw::RoundedRect(cr, 70, 400, 120, 40, 14);
      Draw::FillAndOutline(cr, Color::Hex(0xffffff), kInk, 3);
      Person(cr, 250, 440, 2.2, Color::Hex(0xf2f2f2), Color::Hex(0x4a7ad8), false);
      cairo_move_to(cr, 560, 560);  // the rod waiting by the door
      cairo_line_to(cr, 620, 240);
      Draw::Stroke(cr, Color::Hex(0x3a2a1a), 6);
      // The fishing line starts where the rod ends and the hook starts where the line ends; these
      // points have to move together.
      cairo_move_to(cr, 620, 240);
      cairo_line_to(cr, 624, 330);
      Draw::Stroke(cr, Color::Hex(0x3a2a1a, 0.7), 1.5);
      cairo_move_to(cr, 624, 330);
      cairo_curve_to(cr, 624, 348, 638, 346, 636, 334);
      Draw::Stroke(cr, Color::Hex(0x6a7480), 3);
      Draw::Ellipse(cr, 572, 500, 14, 14);  // the reel
      Draw::FillAndOutline(cr, Color::Hex(0x9aa4b0), kInk, 3);
      ThoughtBubble(cr, 440, 300, 80);
      // The fish shares the bubble's centre. At a scale of 2.2 it reaches 70 px back and 48 px
      // forward, within the bubble's half width of 104.
      SimpleFish(cr, 440, 300, 2.2, Color::Hex(0xf28a12), false);
    });
  });
}

std::unique_ptr<Canvas> Page2() {
  return Page([](cairo_t* cr) {
    Panel(cr, 30, 30, 660, 600, [](cairo_t* cr, double w, double h) {
      // Down to the shore with his rod, where a piece of driftwood waits.
      SkyAndSea(cr, w, h, h * 0.45, false);
      Sun(cr, w * 0.8, h * 0.2, 50);
      cairo_move_to(cr, 0, h * 0.7);
      cairo_curve_to(cr, w * 0.3, h * 0.6, w * 0.6, h * 0.75, w, h * 0.62);
      cairo_line_to(cr, w, h);
      cairo_line_to(cr, 0, h);
      cairo_close_path(cr);
      Draw::FillAndOutline(cr, Color::Hex(0xf5dc9a), Color::Hex(0xc8a85a), 3);
      Plank(cr, 380, h * 0.78, 220);
      Person(cr, 200, h * 0.86, 2.2, kCoat, kHat, true);
    });
    Panel(cr, 30, 660, 660, 590, [](cairo_t* cr, double w, double h) {
      // Close up: a smile and a thumbs-up to the sea.
      cairo_rectangle(cr, 0, 0, w, h);
      Draw::FillVertical(cr, 0, h, Color::Hex(0x8fd8ff), Color::Hex(0x3fb6e0));
      cairo_new_path(cr);
      // The figure's position lies 120 px below the panel, so at six times the size the clip cuts
      // off its lower part and leaves the close-up.
      Person(cr, w * 0.45, h + 120, 6.0, kCoat, kHat, false);
      for (int i = 0; i < 3; ++i) Draw::Sparkle(cr, 120 + i * 200, 90 + (i % 2) * 60, 20, Color::Hex(0xffffff));
    });
  });
}

std::unique_ptr<Canvas> Page3() {
  return Page([](cairo_t* cr) {
    Panel(cr, 30, 30, 660, 1220, [](cairo_t* cr, double w, double h) {
      // Out on the open water on his plank, gulls overhead.
      SkyAndSea(cr, w, h, h * 0.42, false);
      Sun(cr, w * 0.2, h * 0.14, 60);
      for (int i = 0; i < 4; ++i) {
        const double x = 300 + i * 90, y = 160 + (i % 2) * 50;
        cairo_move_to(cr, x - 28, y);
        cairo_curve_to(cr, x - 16, y - 16, x - 6, y - 12, x, y);
        cairo_curve_to(cr, x + 6, y - 12, x + 16, y - 16, x + 28, y);
      }
      Draw::Stroke(cr, kInk, 5);
      Plank(cr, 160, h * 0.42 + 20, 380);
      Person(cr, 330, h * 0.42 + 24, 2.6, kCoat, kHat, true);
      // The odd fish swim to the left and 160 px deeper, and every further fish adds 40 px of
      // depth. The scales repeat as 1.6, 2.0, 2.4.
      for (int i = 0; i < 5; ++i) {
        SimpleFish(cr, 120 + i * 110, h * 0.6 + (i % 2) * 160 + i * 40, 1.6 + (i % 3) * 0.4,
                   i % 2 ? Color::Hex(0xf28a12) : Color::Hex(0x3ab0ff), i % 2);
      }
    });
  });
}

std::unique_ptr<Canvas> Page4() {
  return Page([](cairo_t* cr) {
    Panel(cr, 30, 30, 660, 1220, [](cairo_t* cr, double w, double h) {
      // The line goes down into the deep, where the fish are curious.
      SkyAndSea(cr, w, h, h * 0.16, false);
      cairo_rectangle(cr, 0, h * 0.16, w, h * 0.84);
      // A second gradient over the sea goes from fully transparent at the horizon to 90 percent
      // dark blue at the bottom, so the water darkens with depth while the wave marks stay
      // visible.
      Draw::FillVertical(cr, h * 0.16, h, Color::Hex(0x3fb6e0, 0.0), Color::Hex(0x061a3a, 0.9));
      cairo_new_path(cr);
      Plank(cr, 220, h * 0.16 - 6, 260);
      Person(cr, 330, h * 0.16 - 2, 1.8, kCoat, kHat, true);
      // The line starts 62 px to the right of and 86 px above the figure's position, both
      // multiplied by the figure's scale of 1.8, so at x = 441.6. A moved or rescaled figure needs
      // the same numbers here.
      cairo_move_to(cr, 330 + 62 * 1.8, h * 0.16 - 2 - 86 * 1.8);
      cairo_line_to(cr, 440, h * 0.7);
      Draw::Stroke(cr, Color::Hex(0xffffff, 0.9), 2);
      cairo_move_to(cr, 440, h * 0.7);
      cairo_line_to(cr, 440, h * 0.7 + 40);
      // The arc's start, 12 px to the right of its centre, is the end of the shank at x = 440, so
      // the two join without a gap. With y pointing down, 0 to pi runs through the lower half and
      // forms the hook.
      cairo_arc(cr, 428, h * 0.7 + 40, 12, 0, M_PI);
      Draw::Stroke(cr, Color::Hex(0xd8dee6), 6);
      SimpleFish(cr, 250, h * 0.72, 3.0, Color::Hex(0xf28a12), false);
      SimpleFish(cr, 600, h * 0.82, 2.4, Color::Hex(0xffd23a), true);
      SimpleFish(cr, 200, h * 0.9, 2.0, Color::Hex(0x3ab0ff), false);
      for (int i = 0; i < 8; ++i) {
        // The bubbles rise by 26 px a step and shrink from a radius of 6 to 3.2. The radius would
        // reach zero at i = 15, which limits how far the loop can be extended.
        Draw::Ellipse(cr, 330 + (i % 3) * 14, h * 0.68 - i * 26, 6 - i * 0.4, 6 - i * 0.4);
        Draw::Stroke(cr, Color::Hex(0xffffff, 0.8), 2);
      }
    });
  });
}

}  // namespace

// The page functions themselves are handed over, and the pictures keep the full page size because
// no page is trimmed.
void RegisterComic(JobList& jobs) {
  jobs.AddSprite("Images/Comic/Page1.png", Page1);
  jobs.AddSprite("Images/Comic/Page2.png", Page2);
  jobs.AddSprite("Images/Comic/Page3.png", Page3);
  jobs.AddSprite("Images/Comic/Page4.png", Page4);
}
