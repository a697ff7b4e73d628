#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Clips.h"
#include "Draw.h"

namespace {

// Enough frames for a smooth leap; the rays and waves move by one period over the loop, so it has no seam.
constexpr int kAdFrames = 8;
constexpr double kAdFrameSeconds = 0.15;

// One frame of the short clip the local ad service plays: a fish leaps over the waves towards a pile of coins.
std::unique_ptr<Canvas> AdFrame(int index) {
  const int w = 720, h = 1280;
  auto c = std::make_unique<Canvas>(w, h);
  cairo_t* cr = c->cr();
  cairo_rectangle(cr, 0, 0, w, h * 0.55);
  Draw::FillVertical(cr, 0, h * 0.55, Color::Hex(0xff9a5a), Color::Hex(0xffe0a0));
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, h * 0.55, w, h * 0.45);
  Draw::FillVertical(cr, h * 0.55, h, Color::Hex(0x3fb6e0), Color::Hex(0x0b2a58));
  cairo_new_path(cr);
  // Rays turning behind, a little further each frame.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6 + index * (M_PI / 6) / kAdFrames;
    cairo_move_to(cr, w / 2.0, h * 0.4);
    cairo_line_to(cr, w / 2.0 + std::cos(a) * 900, h * 0.4 + std::sin(a) * 900);
    cairo_line_to(cr, w / 2.0 + std::cos(a + 0.2) * 900, h * 0.4 + std::sin(a + 0.2) * 900);
    cairo_close_path(cr);
  }
  Draw::SetColor(cr, Color::Hex(0xffffff, 0.12));
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 8) {
      cairo_line_to(cr, x, h * (0.56 + k * 0.05) + 14 * std::sin(x / 60.0 + index * 2 * M_PI / kAdFrames + k));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    Draw::SetColor(cr, Color::Hex(0x2a9ad0, 0.45 + k * 0.15));
    cairo_fill(cr);
  }
  // The leaping fish along its arc.
  const double t = index / double(kAdFrames - 1);
  const double fx = 120 + t * 480, fy = h * 0.55 - std::sin(t * M_PI) * 380;
  cairo_save(cr);
  cairo_translate(cr, fx, fy);
  cairo_rotate(cr, -0.9 + t * 1.8);
  cairo_scale(cr, 3.2, 3.2);
  Draw::Polygon(cr, {{-20, 0}, {-36, -14}, {-36, 14}});
  Draw::FillAndOutline(cr, Color::Hex(0xf28a12), Color::Hex(0x6a3a0a), 2);
  Draw::Ellipse(cr, 0, 0, 26, 16);
  Draw::FillRadial(cr, -5, -6, 30, Color::Hex(0xffc44d), Color::Hex(0xf28a12));
  Draw::Stroke(cr, Color::Hex(0x6a3a0a), 2);
  Draw::Eye(cr, 13, -4, 5, Color::Hex(0x1a1a1a));
  cairo_restore(cr);
  // Coins heaped at the bottom, sparkling in turn.
  for (int i = 0; i < 9; ++i) {
    const double x = 200 + (i % 5) * 80 + (i / 5) * 40, y = h * 0.86 - (i / 5) * 44;
    Draw::Ellipse(cr, x, y, 40, 40);
    Draw::FillRadial(cr, x - 12, y - 12, 50, Color::Hex(0xfff0a0), Color::Hex(0xf0b020));
    Draw::Stroke(cr, Color::Hex(0x8a5a0a), 4);
    Draw::Star(cr, x, y, 16, 7, 5, 0);
    Draw::SetColor(cr, Color::Hex(0xd8961a));
    cairo_fill(cr);
    if ((i + index) % 3 == 0) Draw::Sparkle(cr, x + 24, y - 28, 18, Color::Hex(0xffffff));
  }
  return c;
}

// Index finger pointing up in a 150 x 190 box; the fingertip is near the top middle.
void DrawPointingHand(cairo_t* cr) {
  const Color skin = Color::Hex(0xfbd2b0), line = Color::Hex(0x7a4a2a);
  // Index finger pointing up; the fingertip is near the top middle of the sprite.
  Draw::RoundedRect(cr, 56, 10, 28, 92, 14);
  Draw::FillAndOutline(cr, skin, line, 4);
  for (int i = 0; i < 3; ++i) {
    Draw::RoundedRect(cr, 82 + i * 0, 70 + i * 22, 40 - i * 4, 26, 12);
    Draw::FillAndOutline(cr, skin, line, 4);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 56, 70);
  cairo_curve_to(cr, 20, 80, 24, 120, 40, 150);
  cairo_line_to(cr, 110, 170);
  cairo_curve_to(cr, 126, 150, 124, 120, 112, 96);
  cairo_close_path(cr);
  Draw::FillAndOutline(cr, skin, line, 4);
  Draw::RoundedRect(cr, 36, 150, 82, 32, 6);
  Draw::FillAndOutline(cr, Color::Hex(0x2f8ee0), Color::Hex(0x10406a), 4);
  Draw::RoundedRect(cr, 62, 16, 16, 14, 6);
  Draw::SetColor(cr, Color::Hex(0xffffff, 0.6));
  cairo_fill(cr);
}

std::unique_ptr<Canvas> PointingHand() {
  auto c = std::make_unique<Canvas>(150, 190);
  DrawPointingHand(c->cr());
  return c;
}

// Turned half round: the fingertip near the bottom middle, for what lies below the hand.
std::unique_ptr<Canvas> PointingHandDown() {
  auto c = std::make_unique<Canvas>(150, 190);
  cairo_translate(c->cr(), 150, 190);
  cairo_rotate(c->cr(), M_PI);
  DrawPointingHand(c->cr());
  return c;
}

// Turned a quarter to the left: the fingertip near the left middle, for what lies beside it.
std::unique_ptr<Canvas> PointingHandLeft() {
  auto c = std::make_unique<Canvas>(190, 150);
  cairo_translate(c->cr(), 0, 150);
  cairo_rotate(c->cr(), -M_PI / 2);
  DrawPointingHand(c->cr());
  return c;
}

std::unique_ptr<Canvas> TapRing() {
  auto c = std::make_unique<Canvas>(140, 140);
  Draw::Ellipse(c->cr(), 70, 70, 60, 60);
  Draw::Stroke(c->cr(), Color::Hex(0xffffff, 0.9), 8);
  Draw::Ellipse(c->cr(), 70, 70, 40, 40);
  Draw::Stroke(c->cr(), Color::Hex(0xffffff, 0.5), 5);
  return c;
}

}  // namespace

void RegisterAdFrames(JobList& jobs) {
  std::vector<std::string> frames;
  for (int i = 0; i < kAdFrames; ++i) {
    const std::string name = "Images/Ads/AdFrame" + std::to_string(i + 1);
    jobs.AddSprite(name + ".png", [i] { return AdFrame(i); });
    frames.push_back(name);
  }
  AddSpriteClip(jobs, "RewardedVideo", frames, kAdFrameSeconds);
  jobs.AddSprite("Images/Tutorial/PointingHand.png", PointingHand);
  jobs.AddSprite("Images/Tutorial/PointingHandDown.png", PointingHandDown);
  jobs.AddSprite("Images/Tutorial/PointingHandLeft.png", PointingHandLeft);
  jobs.AddSprite("Images/Tutorial/TapRing.png", TapRing);
}
