/*
 * Draws a seated person from back to front in a local frame: the origin is at (x, y), s scales it
 * and heights are negative. Later shapes hide the joins of earlier ones, so the order of the
 * blocks matters.
 */
#include "People.h"

#include "Draw.h"

namespace {
const Color kSkin = Color::Hex(0xf2c49a), kSkinDark = Color::Hex(0x8a5a3a);
}  // namespace

void Person(cairo_t* cr, double x, double y, double s, const Color& coat, const Color& hat, bool rod) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  // Comes first, so that the torso and arm cover the rod's lower end.
  if (rod) {  // the fishing rod, tip up and ahead
    cairo_move_to(cr, 8, -22);
    cairo_line_to(cr, 62, -86);
    Draw::Stroke(cr, Color::Hex(0x3a2a1a), 3);
    Draw::Ellipse(cr, 10, -20, 5, 5);
    Draw::FillAndOutline(cr, Color::Hex(0x5a5a62), Color::Hex(0x1a1a1a), 1.5);
  }
  cairo_new_path(cr);  // torso
  cairo_move_to(cr, -14, 0);
  cairo_curve_to(cr, -16, -30, -6, -40, 2, -40);
  cairo_curve_to(cr, 12, -40, 16, -26, 14, 0);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, -40, 0, coat.Lighter(0.2), coat.Darker(0.1), coat.Darker(0.55), 2);
  cairo_move_to(cr, 6, -30);  // arm reaching to the rod
  cairo_line_to(cr, 14, -20);
  // Dark at 8 wide, then the coat colour at 5 along the same line, leaves an outline of 1.5 around
  // the sleeve.
  Draw::Stroke(cr, coat.Darker(0.55), 8);
  cairo_move_to(cr, 6, -30);
  cairo_line_to(cr, 14, -20);
  Draw::Stroke(cr, coat, 5);
  Draw::Ellipse(cr, 2, -52, 12, 12);  // head
  Draw::FillAndOutline(cr, kSkin, kSkinDark, 2);
  Draw::Ellipse(cr, 7, -53, 1.8, 1.8);
  Draw::SetColor(cr, Color::Hex(0x1a1a1a));
  cairo_fill(cr);
  cairo_move_to(cr, 6, -47);
  cairo_curve_to(cr, 8, -45, 10, -45, 12, -47);
  Draw::Stroke(cr, kSkinDark, 1.5);
  Draw::Ellipse(cr, 13, -50, 2.2, 2.2);  // nose
  Draw::SetColor(cr, Color::Hex(0xe8a07a));
  cairo_fill(cr);
  // Follows the head to cover its top; the brim in turn hides the hat's lower edge.
  cairo_new_path(cr);  // hat with a brim
  cairo_move_to(cr, -12, -58);
  cairo_curve_to(cr, -10, -72, 12, -72, 14, -58);
  cairo_close_path(cr);
  Draw::FillAndOutline(cr, hat, hat.Darker(0.55), 2);
  Draw::RoundedRect(cr, -16, -60, 34, 5, 2.5);
  Draw::FillAndOutline(cr, hat.Darker(0.1), hat.Darker(0.55), 1.5);
  cairo_restore(cr);
}

