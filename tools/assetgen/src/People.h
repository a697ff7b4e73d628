#pragma once
#include <cairo.h>

#include "Color.h"

// A person sitting, seen from the side, facing +x, feet at (x, y); about 70 px tall at scale 1.
// With a rod, its tip is at (x + 62 s, y - 86 s).
void Person(cairo_t* cr, double x, double y, double s, const Color& coat, const Color& hat, bool rod);
