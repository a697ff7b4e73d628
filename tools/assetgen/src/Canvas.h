#pragma once
#include <cairo.h>

#include <string>

// An ARGB image with its drawing context; written out as a PNG.
class Canvas {
 public:
  // With a scale, the surface is that much larger or smaller and drawing coordinates stay those of the full size.
  Canvas(int width, int height, double scale = 1.0);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Crops to the painted pixels plus a margin, so colliders fitted to the sprite's bounds match the art.
  void TrimToContent(int margin);
  // Flips the picture left to right.
  void MirrorHorizontally();
  // Washes the painted pixels with a colour, keeping their shape (for distant, hazy scenery).
  void Wash(double r, double g, double b, double amount);
  // Writes the image, creating folders; throws on failure.
  void Save(const std::string& path) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};
