/*
 * Owns a cairo image surface together with the context that draws on it, and crops, mirrors, tints
 * and saves the picture. Cropping and mirroring paint the old surface into a new one and replace
 * both objects, so a pointer taken from cr() before such a call must not be used after it.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

// The surface is created from width_ and height_, so these members have to stay declared before
// it. Sizes round up: 101 px at a scale of 0.5 gives 51.
Canvas::Canvas(int width, int height, double scale)
    : width_(int(std::ceil(width * scale))), height_(int(std::ceil(height * scale))),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {
  cairo_scale(cr_, scale, scale);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::TrimToContent(int margin) {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x) {
      // An ARGB32 pixel is one 32-bit value with alpha in its top byte, so pixels with an alpha of
      // 8 or less out of 255 count as empty.
      if ((row[x] >> 24) > 8) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  // Nothing was painted, so the picture keeps its size.
  if (maxX < 0) return;
  const int newW = maxX - minX + 1 + 2 * margin;
  const int newH = maxY - minY + 1 + 2 * margin;
  cairo_surface_t* cropped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, newW, newH);
  cairo_t* c = cairo_create(cropped);
  // Content in columns 10 to 19 with a margin of 3 gives a width of 16, and column 10 lands on
  // column 3. The new context carries no scale, so later drawing is in surface pixels.
  cairo_set_source_surface(c, surface_, margin - minX, margin - minY);
  cairo_paint(c);
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  surface_ = cropped;
  cr_ = c;
  width_ = newW;
  height_ = newH;
}

void Canvas::MirrorHorizontally() {
  cairo_surface_t* flipped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  cairo_t* c = cairo_create(flipped);
  // Together the two transforms send x to width_ - x. They are undone below, or later drawing
  // would come out mirrored.
  cairo_translate(c, width_, 0);
  cairo_scale(c, -1, 1);
  cairo_set_source_surface(c, surface_, 0, 0);
  cairo_paint(c);
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
  cairo_identity_matrix(c);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  surface_ = flipped;
  cr_ = c;
}

void Canvas::Wash(double r, double g, double b, double amount) {
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  // ATOP keeps the alpha already in the picture, so transparent pixels stay transparent while
  // painted ones move towards the colour by amount.
  cairo_set_operator(cr_, CAIRO_OPERATOR_ATOP);
  cairo_set_source_rgba(cr_, r, g, b, amount);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::Save(const std::string& path) const {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path);
  }
}
