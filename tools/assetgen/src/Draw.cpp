/*
 * Small drawing vocabulary on top of cairo, split into helpers that add a shape to the current
 * path and helpers that paint it. The plain fills keep the path so that an outline can follow,
 * while Stroke clears it and therefore comes last. Calling a shape several times before painting
 * gathers the shapes into one path. Coordinates, gradients and widths are read in the transform in
 * force at the time of the call.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>

namespace Draw {

void SetColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Scales a unit circle and then restores the transform, so the path stays elliptical but a later
// stroke keeps an even width. Both radii must be non-zero, since cairo rejects a zero scale and
// puts the context into an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the corner to half the shorter side: a 22 by 14 box asked for radius 10 gets 7.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

// Adds the curve from p1 to p2 and expects the current point to be p1 already. The outer points
// only set the slopes: (0,0), (6,0), (12,6), (18,6) give control points (8,1) and (10,5).
// Neighbouring segments share the slope at their common point, so the line has no kinks.
static void CatmullSegment(cairo_t* cr, const Point& p0, const Point& p1, const Point& p2, const Point& p3) {
  const double c1x = p1.first + (p2.first - p0.first) / 6;
  const double c1y = p1.second + (p2.second - p0.second) / 6;
  const double c2x = p2.first - (p3.first - p1.first) / 6;
  const double c2y = p2.second - (p3.second - p1.second) / 6;
  cairo_curve_to(cr, c1x, c1y, c2x, c2y, p2.first, p2.second);
}

// Indices wrap round the list, and adding n before subtracting 1 keeps the unsigned value from
// underflowing at i = 0. Fewer than three points add nothing to the path.
void SmoothClosed(cairo_t* cr, const std::vector<Point>& pts) {
  const size_t n = pts.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].first, pts[0].second);
  for (size_t i = 0; i < n; ++i) {
    CatmullSegment(cr, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
  }
  cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Point>& pts) {
  const size_t n = pts.size();
  if (n < 2) return;
  cairo_move_to(cr, pts[0].first, pts[0].second);
  for (size_t i = 0; i + 1 < n; ++i) {
    // An end has no outer neighbour, so its own point is used twice; two points alone give a
    // straight line.
    const Point& p0 = pts[i == 0 ? 0 : i - 1];
    const Point& p3 = pts[i + 2 < n ? i + 2 : n - 1];
    CatmullSegment(cr, p0, pts[i], pts[i + 1], p3);
  }
}

void Polygon(cairo_t* cr, const std::vector<Point>& pts) {
  if (pts.empty()) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].first, pts[0].second);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].first, pts[i].second);
  cairo_close_path(cr);
}

// Above y0 and below y1 the end colours simply continue.
void FillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this releases only ours.
  cairo_pattern_destroy(p);
}

void FillRadial(cairo_t* cr, double cx, double cy, double r, const Color& inner, const Color& outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void FillAndOutline(cairo_t* cr, const Color& fill, const Color& outline, double width) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  Stroke(cr, outline, width);
}

void GradientAndOutline(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom,
                        const Color& outline, double width) {
  FillVertical(cr, y0, y1, top, bottom);
  Stroke(cr, outline, width);
}

void Stroke(cairo_t* cr, const Color& c, double width) {
  // The path is dropped even when nothing is drawn, so the next shape does not inherit it.
  if (width <= 0) {
    cairo_new_path(cr);
    return;
  }
  // A line asked for at a pixel or more stays at least a pixel when the drawing is scaled down, so a creature drawn
  // small keeps its outlines instead of fading them into the fill.
  const double thinnest = std::min(1.0, width);
  // The width is measured along the x axis only; taking the length of the result makes rotation
  // irrelevant.
  double dx = width, dy = 0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  const double onScreen = std::hypot(dx, dy);
  if (onScreen < thinnest) width *= thinnest / onScreen;
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// All parts are fractions of r, with iris and pupil shifted towards +x so that the eye looks ahead
// in a creature facing that way.
void Eye(cairo_t* cr, double cx, double cy, double r, const Color& iris) {
  Ellipse(cr, cx, cy, r, r);
  FillAndOutline(cr, {1, 1, 1, 1}, {0.1, 0.1, 0.15, 1}, std::max(1.0, r * 0.18));
  Ellipse(cr, cx + r * 0.18, cy, r * 0.68, r * 0.68);
  SetColor(cr, iris);
  cairo_fill(cr);
  Ellipse(cr, cx + r * 0.25, cy, r * 0.42, r * 0.42);
  SetColor(cr, {0.05, 0.05, 0.08, 1});
  cairo_fill(cr);
  Ellipse(cr, cx + r * 0.05, cy - r * 0.28, r * 0.2, r * 0.2);
  SetColor(cr, {1, 1, 1, 0.95});
  cairo_fill(cr);
}

// The gradient is defined on a unit circle and stretched with it, so it fades to nothing exactly
// at the ellipse's edge. Start with an empty path, as anything left in it would be filled too.
void Glint(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Alternates outer and inner corners, starting with a tip pointing straight up when the rotation
// is 0. Five points give ten corners, 36 degrees apart.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  std::vector<Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    const double a = rotation - M_PI / 2 + i * M_PI / points;
    const double r = (i % 2 == 0) ? outer : inner;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Polygon(cr, pts);
}

// Runs from the bottom tip at 0.9s up the left lobe to the notch at -0.45s, then back down a
// mirrored right lobe.
void Heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double size, const Color& c) {
  Star(cr, cx, cy, size, size * 0.25, 4, 0);
  SetColor(cr, c);
  cairo_fill(cr);
}

}  // namespace Draw
