/*
 * Lays sprites out in a grid of 12 columns, each on a checker with its file name below, and writes
 * the grid as one PNG. The sheet is sized from the sprite count first, then each image is loaded,
 * fitted, painted and released in turn. An unreadable sprite or a failed write ends in a
 * runtime_error.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "Draw.h"

void WriteContactSheet(const std::filesystem::path& root, const std::vector<std::string>& sprites,
                       const std::filesystem::path& target) {
  constexpr int cell = 180, label = 30, columns = 12;
  // Rounds up, so 25 sprites give (25 + 11) / 12 = 3 rows. An empty list gives 0, which the max
  // below turns into one blank row.
  const int rows = int((sprites.size() + columns - 1) / columns);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cell, std::max(1, rows) * (cell + label));
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.33, 0.5);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const int cx = int(i % columns) * cell, cy = int(i / columns) * (cell + label);
    // A checker behind each sprite shows its transparent margins.
    for (int y = 0; y < cell; y += 15) {
      for (int x = 0; x < cell; x += 15) {
        const bool dark = ((x + y) / 15) % 2;
        cairo_set_source_rgb(cr, dark ? 0.22 : 0.27, dark ? 0.4 : 0.46, dark ? 0.58 : 0.64);
        cairo_rectangle(cr, cx + x, cy + y, 15, 15);
        cairo_fill(cr);
      }
    }
    cairo_surface_t* img = cairo_image_surface_create_from_png((root / sprites[i]).string().c_str());
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
      // These are plain C handles, so they must be released by hand before the throw.
      cairo_surface_destroy(img);
      cairo_destroy(cr);
      cairo_surface_destroy(sheet);
      throw std::runtime_error("contact sheet cannot read " + sprites[i]);
    }
    const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    // Fits the longer side into 170 pixels but enlarges at most twice: 340 by 100 shrinks to 170
    // by 50, while 40 by 40 stops at 80 by 80.
    const double scale = std::min(2.0, (cell - 10) / std::max(w, h));
    cairo_save(cr);
    cairo_translate(cr, cx + (cell - w * scale) / 2, cy + (cell - h * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
    std::string name = std::filesystem::path(sprites[i]).stem().string();
    cairo_set_font_size(cr, name.size() > 20 ? 10 : 12);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, name.c_str(), &ext);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, cx + std::max(2.0, (cell - ext.width) / 2), cy + cell + 19);
    cairo_show_text(cr, name.c_str());
  }
  cairo_destroy(cr);
  std::filesystem::create_directories(target.parent_path());
  // The status is kept so that the surface is freed before a failure is thrown.
  const auto status = cairo_surface_write_to_png(sheet, target.string().c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + target.string());
}
