#pragma once
#include <cairo.h>

#include <utility>
#include <vector>

#include "Color.h"

// Small drawing vocabulary shared by every painter.
namespace Draw {

using Point = std::pair<double, double>;

void SetColor(cairo_t* cr, const Color& c);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A closed smooth curve through the points (Catmull-Rom turned into Béziers).
void SmoothClosed(cairo_t* cr, const std::vector<Point>& pts);
// An open smooth curve through the points.
void SmoothOpen(cairo_t* cr, const std::vector<Point>& pts);
void Polygon(cairo_t* cr, const std::vector<Point>& pts);

// Fills the current path with a vertical gradient and strokes it with an outline; the path is consumed.
void FillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom);
void FillRadial(cairo_t* cr, double cx, double cy, double r, const Color& inner, const Color& outer);
void FillAndOutline(cairo_t* cr, const Color& fill, const Color& outline, double width);
void GradientAndOutline(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom,
                        const Color& outline, double width);
void Stroke(cairo_t* cr, const Color& c, double width);

// A cartoon eye: white, iris, pupil and a glint.
void Eye(cairo_t* cr, double cx, double cy, double r, const Color& iris);
// A soft white glint ellipse, for gloss on rounded things.
void Glint(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
void Heart(cairo_t* cr, double cx, double cy, double size);
// Little sparkles around an object, for treasures.
void Sparkle(cairo_t* cr, double cx, double cy, double size, const Color& c);

}  // namespace Draw
