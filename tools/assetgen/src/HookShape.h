#pragma once
#include <cairo.h>

#include "Color.h"

// The J of a fishing hook in a 100-unit box: eye at (50, 14), shank down to y 82, bend, barbed point at x 16.
// A broken hook stops at the shank.
void HookShape(cairo_t* cr, double scale, const Color& metal, const Color& dark, bool broken);
