/*
 * Draws the ring at the top, then the shank with its bend and barb, and last a pale highlight down
 * the shank.
 */
#include "HookShape.h"

#include <cmath>

#include "Draw.h"

void HookShape(cairo_t* cr, double scale, const Color& metal, const Color& dark, bool broken) {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  Draw::Ellipse(cr, 50, 14, 8, 8);
  Draw::Stroke(cr, dark, 8);
  Draw::Ellipse(cr, 50, 14, 8, 8);
  Draw::Stroke(cr, metal, 5);
  // Dark at 9 wide, then metal at 5.5 along the same path, leaves a dark rim of 1.75 on each side.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, 50, 22);
    cairo_line_to(cr, 50, broken ? 62 : 82);
    if (!broken) {
      cairo_arc(cr, 33, 82, 17, 0, M_PI);
      cairo_line_to(cr, 16, 60);
    }
    Draw::Stroke(cr, pass == 0 ? dark : metal, pass == 0 ? 9 : 5.5);
  }
  if (!broken) {
    Draw::Polygon(cr, {{13, 62}, {16, 50}, {25, 66}});
    Draw::FillAndOutline(cr, metal, dark, 1.8);
  }
  cairo_move_to(cr, 48.5, 26);
  cairo_line_to(cr, 48.5, broken ? 58 : 78);
  Draw::Stroke(cr, Color::Hex(0xffffff, 0.45), 1.5);
  cairo_restore(cr);
}
