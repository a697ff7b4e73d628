#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Draw.h"

namespace {

void Cloud(cairo_t* cr, double x, double y, double s, double alpha) {
  const double blobs[][3] = {{0, 0, 40}, {40, -18, 46}, {84, -6, 38}, {118, 8, 28}, {-34, 12, 28}, {60, 16, 40}};
  for (const auto& b : blobs) {
    Draw::Ellipse(cr, x + b[0] * s, y + b[1] * s, b[2] * s, b[2] * s * 0.85);
  }
  Draw::FillVertical(cr, y - 60 * s, y + 50 * s, Color::Hex(0xffffff, alpha), Color::Hex(0xdbe9f7, alpha));
  cairo_new_path(cr);
}

// Drawn at three quarters of its size: the scene stretches it back, and its soft sky and clouds keep
// their look while the texture takes about half the memory.
std::unique_ptr<Canvas> Sky() {
  auto c = std::make_unique<Canvas>(1200, 800, 0.75);
  cairo_t* cr = c->cr();
  cairo_rectangle(cr, 0, 0, 1200, 800);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 800);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.29, 0.62, 0.92);
  cairo_pattern_add_color_stop_rgb(p, 0.7, 0.62, 0.84, 0.98);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.96, 0.9, 0.78);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The sun with a warm halo.
  cairo_pattern_t* halo = cairo_pattern_create_radial(900, 210, 40, 900, 210, 260);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.98, 0.8, 0.9);
  cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.7, 0);
  cairo_set_source(cr, halo);
  cairo_paint(cr);
  cairo_pattern_destroy(halo);
  Draw::Ellipse(cr, 900, 210, 70, 70);
  Draw::FillRadial(cr, 890, 200, 80, Color::Hex(0xfffbe0), Color::Hex(0xffd85a));
  cairo_new_path(cr);
  Cloud(cr, 180, 180, 1.4, 0.95);
  Cloud(cr, 560, 320, 1.0, 0.85);
  Cloud(cr, 1060, 460, 0.8, 0.8);
  Cloud(cr, 300, 560, 0.7, 0.7);
  for (int i = 0; i < 3; ++i) {  // distant gulls
    const double x = 420 + i * 60, y = 150 + (i % 2) * 30;
    cairo_move_to(cr, x - 14, y);
    cairo_curve_to(cr, x - 8, y - 8, x - 3, y - 6, x, y);
    cairo_curve_to(cr, x + 3, y - 6, x + 8, y - 8, x + 14, y);
  }
  Draw::Stroke(cr, Color::Hex(0x3a4a5a, 0.8), 3);
  return c;
}

// The sea: bright at the top, deepening to near night below, with sun rays and motes near the surface.
// Drawn at a third of its size: the scene stretches it over 12 x 120 m, many screens tall, where a
// soft gradient loses nothing, while a full-size picture would be the costliest file to decode at start.
std::unique_ptr<Canvas> Sea(double darkness) {
  const int w = 1200, h = 2400;
  auto c = std::make_unique<Canvas>(w, h, 1.0 / 3.0);
  cairo_t* cr = c->cr();
  const Color top = Color::Hex(0x3fc0e8).Darker(darkness), mid = Color::Hex(0x1670b0).Darker(darkness),
              deep = Color::Hex(0x0b2a58).Darker(darkness), bottom = Color::Hex(0x050f26).Darker(darkness);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 0.25, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 0.65, deep.r, deep.g, deep.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  const double light = 0.14 * (1 - darkness);
  std::mt19937 rayRng(5);
  std::uniform_real_distribution<double> jitter(-40, 40), width(40, 110);
  for (int i = 0; i < 7; ++i) {
    const double x = 80 + i * 170 + jitter(rayRng), top = width(rayRng), length = 900 + 6 * jitter(rayRng);
    // Each ray is a few widening layers of faint light, so its edges blur into the water.
    for (int layer = 0; layer < 4; ++layer) {
      const double grow = layer * 22;
      cairo_move_to(cr, x - grow, 0);
      cairo_line_to(cr, x + top + grow, 0);
      cairo_line_to(cr, x + top * 1.8 + 190 + grow * 1.6, length);
      cairo_line_to(cr, x + 120 - grow * 1.6, length);
      cairo_close_path(cr);
      cairo_pattern_t* ray = cairo_pattern_create_linear(0, 0, 0, length);
      cairo_pattern_add_color_stop_rgba(ray, 0, 1, 1, 1, light * 0.4 * (i % 2 ? 0.7 : 1.0));
      cairo_pattern_add_color_stop_rgba(ray, 1, 1, 1, 1, 0);
      cairo_set_source(cr, ray);
      cairo_fill(cr);
      cairo_pattern_destroy(ray);
    }
  }
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> ux(0, w), uy(0, h), ur(1, 3.5);
  for (int i = 0; i < 260; ++i) {
    const double y = uy(rng);
    Draw::Ellipse(cr, ux(rng), y, ur(rng), ur(rng));
    Draw::SetColor(cr, Color::Hex(0xffffff, (0.25 - 0.2 * y / h) * (1 - darkness)));
    cairo_fill(cr);
  }
  return c;
}

// One colour, stretched by the scene: a few pixels hold it.
std::unique_ptr<Canvas> SeaDeep() {
  auto c = std::make_unique<Canvas>(8, 8);
  Draw::SetColor(c->cr(), Color::Hex(0x050f26));
  cairo_paint(c->cr());
  return c;
}

std::unique_ptr<Canvas> VisionMask() {
  auto c = std::make_unique<Canvas>(512, 512);
  cairo_t* cr = c->cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(256, 256, 0, 256, 256, 254);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.8, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 256, 256, 254, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  return c;
}

void WaveRow(cairo_t* cr, double y, double amp, double period, double phase, int width, int height, const Color& c) {
  cairo_move_to(cr, 0, height);
  for (int x = 0; x <= width; x += 4) {
    cairo_line_to(cr, x, y + amp * std::sin(2 * M_PI * (x / period + phase)) + amp * 0.4 * std::sin(2 * M_PI * (x / (period * 0.43) + phase)));
  }
  cairo_line_to(cr, width, height);
  cairo_close_path(cr);
  Draw::SetColor(cr, c);
  cairo_fill(cr);
}

// The band of waves around the boat; the period divides the width so it tiles sideways.
std::unique_ptr<Canvas> BoatWaves(double phase) {
  const int w = 1200, h = 140;
  auto c = std::make_unique<Canvas>(w, h);
  cairo_t* cr = c->cr();
  WaveRow(cr, 40, 10, 200, phase, w, h, Color::Hex(0x7fd8f2, 0.85));
  WaveRow(cr, 60, 9, 150, phase + 0.3, w, h, Color::Hex(0x3fb6e0, 0.95));
  WaveRow(cr, 84, 7, 120, phase + 0.6, w, h, Color::Hex(0x2a9ad0));
  for (int i = 0; i < 12; ++i) {  // foam crests
    const double x = 50 + i * 100 + phase * 100;
    Draw::Ellipse(cr, std::fmod(x, w), 34 + 10 * std::sin(2 * M_PI * (x / 200 + phase)), 16, 4);
    Draw::SetColor(cr, Color::Hex(0xffffff, 0.85));
    cairo_fill(cr);
  }
  // The band's foot fades out into the sea behind it, so the two meet without a seam.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 96, 0, h);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source(cr, fade);
  cairo_paint(cr);
  cairo_pattern_destroy(fade);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  return c;
}

// A strip to stretch between the rod and the hook: a bright core fading to clear at both sides,
// so the stretched, turned strip stays smooth at any slant.
std::unique_ptr<Canvas> Line() {
  auto c = std::make_unique<Canvas>(16, 64);
  const double alpha[16] = {0, 0, 0.08, 0.3, 0.7, 0.95, 1, 1, 1, 1, 0.95, 0.7, 0.3, 0.08, 0, 0};
  for (int x = 0; x < 16; ++x) {
    cairo_rectangle(c->cr(), x, 0, 1, 64);
    Draw::SetColor(c->cr(), Color::Hex(0xf4f8fa, alpha[x]));
    cairo_fill(c->cr());
  }
  return c;
}

// A long rod lying along +x, the butt with its reel at the left: the scene turns it up from the
// angler's hands, long enough that the hook hangs above the water at rest.
std::unique_ptr<Canvas> Rod() {
  auto c = std::make_unique<Canvas>(340, 24);
  cairo_t* cr = c->cr();
  cairo_move_to(cr, 4, 10);  // tapered blank
  cairo_line_to(cr, 336, 11.4);
  cairo_line_to(cr, 336, 12.6);
  cairo_line_to(cr, 4, 14);
  cairo_close_path(cr);
  Draw::FillAndOutline(cr, Color::Hex(0x5a3a22), Color::Hex(0x2a1a0e), 1.0);
  Draw::RoundedRect(cr, 2, 8.5, 46, 7, 3);  // cork grip
  Draw::FillAndOutline(cr, Color::Hex(0xc89a62), Color::Hex(0x6a4a2a), 1.0);
  for (double x : {110.0, 190.0, 260.0, 318.0}) {  // line guides
    Draw::Ellipse(cr, x, 9.5, 2.2, 2.2);
    Draw::Stroke(cr, Color::Hex(0xb8c0c8), 1.2);
  }
  Draw::Ellipse(cr, 58, 16, 7, 7);  // reel
  Draw::FillAndOutline(cr, Color::Hex(0x8a929a), Color::Hex(0x2a2a2e), 1.5);
  Draw::Ellipse(cr, 58, 16, 2.5, 2.5);
  Draw::SetColor(cr, Color::Hex(0x2a2a2e));
  cairo_fill(cr);
  return c;
}

std::unique_ptr<Canvas> Bubble() {
  auto c = std::make_unique<Canvas>(40, 40);
  cairo_t* cr = c->cr();
  Draw::Ellipse(cr, 20, 20, 17, 17);
  Draw::FillRadial(cr, 20, 20, 18, Color::Hex(0xffffff, 0.05), Color::Hex(0xcff4ff, 0.45));
  Draw::Stroke(cr, Color::Hex(0xffffff, 0.85), 2);
  Draw::Glint(cr, 14, 13, 6, 4, 0.9);
  return c;
}

std::unique_ptr<Canvas> Coffee() {
  auto c = std::make_unique<Canvas>(110, 120);
  cairo_t* cr = c->cr();
  for (int i = 0; i < 3; ++i) {  // steam
    cairo_move_to(cr, 34 + i * 14, 40);
    cairo_curve_to(cr, 28 + i * 14, 30, 42 + i * 14, 22, 34 + i * 14, 8);
  }
  Draw::Stroke(cr, Color::Hex(0xffffff, 0.7), 3);
  Draw::Ellipse(cr, 84, 74, 14, 14);
  Draw::Stroke(cr, Color::Hex(0x8a2a1a), 7);
  Draw::RoundedRect(cr, 20, 46, 64, 62, 12);
  Draw::GradientAndOutline(cr, 46, 108, Color::Hex(0xf2563a), Color::Hex(0xb8321a), Color::Hex(0x5a1408), 2.5);
  Draw::Ellipse(cr, 52, 50, 30, 6);
  Draw::FillAndOutline(cr, Color::Hex(0x5a3218), Color::Hex(0x5a1408), 2);
  Draw::Heart(cr, 52, 78, 10);
  Draw::SetColor(cr, Color::Hex(0xffffff, 0.9));
  cairo_fill(cr);
  return c;
}

std::unique_ptr<Canvas> Seabed() {
  const int w = 1200, h = 260;
  auto c = std::make_unique<Canvas>(w, h);
  cairo_t* cr = c->cr();
  cairo_move_to(cr, 0, h);
  for (int x = 0; x <= w; x += 10) cairo_line_to(cr, x, 90 + 30 * std::sin(x / 170.0) + 14 * std::sin(x / 53.0));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  Draw::FillVertical(cr, 60, h, Color::Hex(0x3a3a52), Color::Hex(0x12121e));
  cairo_new_path(cr);
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> ux(0, w), ur(6, 22);
  for (int i = 0; i < 30; ++i) {
    const double x = ux(rng), r = ur(rng);
    Draw::Ellipse(cr, x, 130 + 30 * std::sin(x / 170.0) + r * 0.3, r, r * 0.6);
    Draw::SetColor(cr, Color::Hex(0x4a4a66, 0.9));
    cairo_fill(cr);
  }
  return c;
}

}  // namespace

void RegisterSceneArt(JobList& jobs) {
  jobs.AddSprite("Images/Scene/Sky.png", Sky);
  jobs.AddSprite("Images/Scene/Sea.png", [] { return Sea(0.0); });
  jobs.AddSprite("Images/Scene/SeaDark.png", [] { return Sea(0.55); });
  jobs.AddSprite("Images/Scene/SeaDeep.png", SeaDeep);
  jobs.AddSprite("Images/Scene/VisionMask.png", VisionMask);
  jobs.AddSprite("Images/Scene/BoatWaves.png", [] { return BoatWaves(0.0); });
  jobs.AddSprite("Images/Scene/BoatWaves2.png", [] { return BoatWaves(0.5); });
  jobs.AddSprite("Images/Scene/Line.png", Line);
  jobs.AddSprite("Images/Scene/Rod.png", Rod);
  jobs.AddSprite("Images/Scene/Bubble.png", Bubble);
  jobs.AddSprite("Images/Scene/coffee_0.png", Coffee);
  jobs.AddSprite("Images/Scene/Seabed.png", Seabed);
  jobs.AddSprite("Images/Scene/Cloud.png", [] {
    auto c = std::make_unique<Canvas>(360, 180);
    Cloud(c->cr(), 110, 100, 1.2, 0.95);
    c->TrimToContent(2);
    return c;
  });
}
