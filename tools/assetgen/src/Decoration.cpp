#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "CreaturePlans.h"
#include "Draw.h"
#include "FishPainter.h"
#include "Species.h"

namespace {

// Scenery animals swim towards -x as drawn (the spawner mirrors them for the other way) and sit back in the haze.
std::unique_ptr<Canvas> Scenery(std::unique_ptr<Canvas> c) {
  c->MirrorHorizontally();
  c->Wash(0.18, 0.42, 0.62, 0.35);
  return c;
}

std::unique_ptr<Canvas> FishSchool() {
  auto c = std::make_unique<Canvas>(320, 200);
  cairo_t* cr = c->cr();
  std::mt19937 rng(12);
  std::uniform_real_distribution<double> jitter(-8, 8);
  for (int i = 0; i < 11; ++i) {
    const double x = 40 + (i % 4) * 70 + jitter(rng), y = 30 + (i / 4) * 55 + (i % 2) * 20 + jitter(rng);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    Draw::Polygon(cr, {{16, 0}, {30, -9}, {30, 9}});
    Draw::FillAndOutline(cr, Color::Hex(0x9fc6dc), Color::Hex(0x3a6a8a), 1.5);
    Draw::Ellipse(cr, 0, 0, 19, 8);
    Draw::GradientAndOutline(cr, -8, 8, Color::Hex(0x5a8aaa), Color::Hex(0xdfeef6), Color::Hex(0x3a6a8a), 1.5);
    Draw::Ellipse(cr, -10, -2, 2.2, 2.2);
    Draw::SetColor(cr, Color::Hex(0x102030));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  c->TrimToContent(3);
  return c;
}

std::unique_ptr<Canvas> Shrimp() {
  auto c = std::make_unique<Canvas>(140, 100);
  cairo_t* cr = c->cr();
  const Color pink = Color::Hex(0xf28a6a), dark = Color::Hex(0x8a3a22);
  for (int i = 0; i < 5; ++i) {  // segmented curled body, head to the left
    const double a = M_PI * (0.95 - i * 0.17);
    Draw::Ellipse(cr, 70 + std::cos(a) * 34, 60 - std::sin(a) * 30, 14 - i, 12 - i);
    Draw::GradientAndOutline(cr, 20, 90, pink.Lighter(0.2), pink.Darker(0.1), dark, 1.8);
  }
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, 36, 56);
    cairo_curve_to(cr, 20, 30 - i * 10, 10, 20, 4, 30 + i * 6);
  }
  Draw::Stroke(cr, dark, 1.5);
  Draw::Eye(cr, 40, 52, 4, Color::Hex(0x1a1a1a));
  c->TrimToContent(3);
  return c;
}

// A reef wall growing out from the left edge; the right wall is its mirror.
std::unique_ptr<Canvas> CoralWall(unsigned seed) {
  const int w = 240, h = 1000;
  auto c = std::make_unique<Canvas>(w, h);
  cairo_t* cr = c->cr();
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  // Rock.
  cairo_move_to(cr, 0, 0);
  for (int y = 0; y <= h; y += 50) cairo_line_to(cr, 70 + 40 * std::sin(y / 130.0 + seed) + 20 * u(rng), y);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 120, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.16, 0.2, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.36, 0.38, 0.5);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Draw::Stroke(cr, Color::Hex(0x141824), 3);
  const Color corals[] = {Color::Hex(0xff6a8a), Color::Hex(0xffa03a), Color::Hex(0xb06aff), Color::Hex(0x3ad0c0),
                          Color::Hex(0xffd23a)};
  for (int i = 0; i < 12; ++i) {
    const double y = 40 + i * 80 + 30 * u(rng);
    const double x = 60 + 40 * std::sin(y / 130.0 + seed);
    const Color col = corals[(i + seed) % 5];
    const int kind = (i + seed) % 3;
    if (kind == 0) {  // branching coral
      std::function<void(double, double, double, double, int)> branch = [&](double bx, double by, double a, double len, int depth) {
        const double ex = bx + std::cos(a) * len, ey = by + std::sin(a) * len;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, ex, ey);
        Draw::Stroke(cr, col.Darker(0.45), 11 - depth * 2.5);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, ex, ey);
        Draw::Stroke(cr, col, 7 - depth * 1.8);
        if (depth < 2) {
          branch(ex, ey, a - 0.5, len * 0.7, depth + 1);
          branch(ex, ey, a + 0.5, len * 0.7, depth + 1);
        }
      };
      branch(x, y, -0.3 + 0.2 * u(rng), 45, 0);
    } else if (kind == 1) {  // brain coral
      Draw::Ellipse(cr, x + 25, y, 38, 28);
      Draw::FillRadial(cr, x + 15, y - 10, 40, col.Lighter(0.3), col.Darker(0.2));
      Draw::Stroke(cr, col.Darker(0.5), 2.5);
      for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, x + 2, y - 16 + k * 10);
        cairo_curve_to(cr, x + 20, y - 24 + k * 10, x + 32, y - 8 + k * 10, x + 56, y - 16 + k * 10);
      }
      Draw::Stroke(cr, col.Darker(0.35), 2);
    } else {  // sea fan
      for (int k = 0; k < 7; ++k) {
        const double a = -0.9 + k * 0.3;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * 80, y + std::sin(a) * 70);
      }
      Draw::Stroke(cr, col.Darker(0.2), 3);
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 70, -0.9, 0.9);
      Draw::Stroke(cr, col, 4);
    }
  }
  c->TrimToContent(2);
  return c;
}

std::unique_ptr<Canvas> WideReef() {
  auto left = CoralWall(3);
  const int w = 720, h = left->Height();
  auto c = std::make_unique<Canvas>(w, h);
  // The template that stands for "a wall on each side"; the spawner places the two walls themselves.
  cairo_surface_t* src = cairo_get_target(left->cr());
  cairo_set_source_surface(c->cr(), src, 0, 0);
  cairo_paint(c->cr());
  left->MirrorHorizontally();
  cairo_set_source_surface(c->cr(), cairo_get_target(left->cr()), w - left->Width(), 0);
  cairo_paint(c->cr());
  return c;
}

// The bubble over the boat with a picture inside.
std::unique_ptr<Canvas> Thought(const std::function<void(cairo_t*)>& picture) {
  auto c = std::make_unique<Canvas>(220, 190);
  cairo_t* cr = c->cr();
  const Color ink = Color::Hex(0x3a4a5a);
  Draw::Ellipse(cr, 40, 170, 9, 9);
  Draw::FillAndOutline(cr, Color::Hex(0xffffff), ink, 3);
  Draw::Ellipse(cr, 62, 150, 14, 14);
  Draw::FillAndOutline(cr, Color::Hex(0xffffff), ink, 3);
  const double blobs[][3] = {{80, 70, 50}, {130, 56, 50}, {170, 84, 40}, {140, 112, 42}, {88, 112, 42}};
  for (const auto& b : blobs) Draw::Ellipse(cr, b[0], b[1], b[2], b[2] * 0.85);
  Draw::Stroke(cr, ink, 6);
  for (const auto& b : blobs) Draw::Ellipse(cr, b[0], b[1], b[2], b[2] * 0.85);
  Draw::SetColor(cr, Color::Hex(0xffffff));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 125, 85);
  picture(cr);
  cairo_restore(cr);
  c->TrimToContent(2);
  return c;
}

void Fish(cairo_t* cr, double s, const Color& col) {
  cairo_scale(cr, s, s);
  Draw::Polygon(cr, {{-20, 0}, {-36, -14}, {-36, 14}});
  Draw::FillAndOutline(cr, col.Darker(0.1), col.Darker(0.55), 2);
  Draw::Ellipse(cr, 0, 0, 26, 16);
  Draw::FillAndOutline(cr, col, col.Darker(0.55), 2);
  Draw::Eye(cr, 13, -4, 5, Color::Hex(0x1a1a1a));
}

void Face(cairo_t* cr, double x, double y, double r, const Color& hair) {
  Draw::Ellipse(cr, x, y, r, r);
  Draw::FillAndOutline(cr, Color::Hex(0xf2c49a), Color::Hex(0x8a5a3a), 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y - r * 0.1, r * 1.02, M_PI * 1.05, M_PI * 1.95);
  Draw::Stroke(cr, hair, r * 0.45);
  for (int s : {-1, 1}) {
    Draw::Ellipse(cr, x + s * r * 0.35, y - r * 0.05, r * 0.1, r * 0.12);
    Draw::SetColor(cr, Color::Hex(0x1a1a1a));
    cairo_fill(cr);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y + r * 0.2, r * 0.35, 0.3, M_PI - 0.3);
  Draw::Stroke(cr, Color::Hex(0x8a3a2a), 2);
}

}  // namespace

void RegisterDecoration(JobList& jobs) {
  auto add = [&jobs](const std::string& name, JobList::SpriteMaker make) {
    jobs.AddSprite("Images/Decoration/" + name + ".png", make);
  };
  add("AnimalFishSchool", [] { return Scenery(FishSchool()); });
  add("AnimalTurtle", [] { return Scenery(CreaturePlans::Turtle(false)); });
  add("AnimalJellyfish", [] { return Scenery(CreaturePlans::Jelly(true)); });
  add("AnimalWhale", [] { return Scenery(PaintFish(Species::BlueWhale())); });
  add("AnimalDolphin", [] { return Scenery(PaintFish(Species::Dolphin())); });
  add("AnimalShrimp", [] {
    auto c = Shrimp();
    c->Wash(0.18, 0.42, 0.62, 0.3);
    return c;
  });
  add("CoralWallFull", WideReef);
  add("CoralWallLeft", [] { return CoralWall(3); });
  add("CoralWallRight", [] {
    auto c = CoralWall(3);
    c->MirrorHorizontally();
    return c;
  });
  add("ThoughtFish", [] { return Thought([](cairo_t* cr) { Fish(cr, 1.3, Color::Hex(0xf28a12)); }); });
  add("ThoughtBigFish", [] {
    return Thought([](cairo_t* cr) {
      Fish(cr, 1.5, Color::Hex(0x3a7ad8));
      Draw::Sparkle(cr, 26, -20, 10, Color::Hex(0xffd23a));
    });
  });
  add("ThoughtTreasure", [] {
    return Thought([](cairo_t* cr) {
      Draw::RoundedRect(cr, -38, -10, 76, 44, 6);
      Draw::GradientAndOutline(cr, -10, 34, Color::Hex(0xb0703a), Color::Hex(0x6a3a1a), Color::Hex(0x3a1a08), 3);
      cairo_new_path(cr);
      cairo_move_to(cr, -38, -10);
      cairo_curve_to(cr, -38, -40, 38, -40, 38, -10);
      cairo_close_path(cr);
      Draw::GradientAndOutline(cr, -40, -10, Color::Hex(0xc0804a), Color::Hex(0x8a4a1a), Color::Hex(0x3a1a08), 3);
      Draw::RoundedRect(cr, -8, -14, 16, 18, 3);
      Draw::FillAndOutline(cr, Color::Hex(0xf5c542), Color::Hex(0x7a5210), 2);
    });
  });
  add("ThoughtMoney", [] {
    return Thought([](cairo_t* cr) {
      for (int i = 0; i < 3; ++i) {
        Draw::Ellipse(cr, -20 + i * 20, 10 - i * 12, 20, 20);
        Draw::FillRadial(cr, -26 + i * 20, 2 - i * 12, 26, Color::Hex(0xfff0a0), Color::Hex(0xf0b020));
        Draw::Stroke(cr, Color::Hex(0x8a5a0a), 2.5);
      }
    });
  });
  add("ThoughtBoat", [] {
    return Thought([](cairo_t* cr) {
      Draw::Polygon(cr, {{-44, 0}, {44, 0}, {30, 24}, {-32, 24}});
      Draw::GradientAndOutline(cr, 0, 24, Color::Hex(0xffffff), Color::Hex(0xcfd8e2), Color::Hex(0x1f2f4a), 3);
      Draw::Polygon(cr, {{0, -4}, {0, -44}, {30, -4}});
      Draw::FillAndOutline(cr, Color::Hex(0xf2563a), Color::Hex(0x5a1408), 2.5);
    });
  });
  add("ThoughtFamilyHeart", [] {
    return Thought([](cairo_t* cr) {
      Draw::Heart(cr, 0, 0, 34);
      Draw::FillRadial(cr, -10, -14, 40, Color::Hex(0xff9ab0), Color::Hex(0xe0204a));
      Draw::Stroke(cr, Color::Hex(0x7a0a22), 3);
    });
  });
  add("ThoughtFamilyKids", [] {
    return Thought([](cairo_t* cr) {
      Face(cr, -24, 4, 20, Color::Hex(0x5a3a1a));
      Face(cr, 24, 8, 17, Color::Hex(0xe8b02a));
    });
  });
  add("ThoughtFamilyTogether", [] {
    return Thought([](cairo_t* cr) {
      Face(cr, -34, -4, 17, Color::Hex(0x3a2a1a));
      Face(cr, 0, -8, 17, Color::Hex(0x8a4a1a));
      Face(cr, 30, 8, 13, Color::Hex(0xe8b02a));
      Draw::Heart(cr, 4, 30, 9);
      Draw::SetColor(cr, Color::Hex(0xe0204a));
      cairo_fill(cr);
    });
  });
  add("ThoughtFamilyHome", [] {
    return Thought([](cairo_t* cr) {
      Draw::RoundedRect(cr, -30, -6, 60, 44, 3);
      Draw::FillAndOutline(cr, Color::Hex(0xf5e2c0), Color::Hex(0x5a3a1a), 3);
      Draw::Polygon(cr, {{-40, -4}, {0, -40}, {40, -4}});
      Draw::FillAndOutline(cr, Color::Hex(0xd8503a), Color::Hex(0x5a1408), 3);
      Draw::RoundedRect(cr, -8, 14, 16, 24, 2);
      Draw::FillAndOutline(cr, Color::Hex(0x8a5a34), Color::Hex(0x3a2210), 2);
    });
  });
}
