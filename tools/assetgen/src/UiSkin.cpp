/*
 * Paints user interface sprites with cairo and registers a maker for each under a PNG path.
 * RegisterUiSkin pairs sprite names with captureless functions that build and return their own
 * Canvas, so makers share nothing here but the colour constants. Plates come from Box,
 * single-colour glyphs go through Icon, and the rest paint their layers directly. Coordinates are
 * pixels with y growing downwards, and later layers cover earlier ones, so the order of the
 * drawing calls decides what stays visible.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Draw.h"

namespace {

const Color kNavy = Color::Hex(0x1f4f7a), kCream = Color::Hex(0xfff8e8), kWhite = Color::Hex(0xffffff);
const Color kGlyphLine = Color::Hex(0x1a3350);

// A rounded box with a border and a soft lip underneath; keeps its corners within `radius` for 9-slicing.
std::unique_ptr<Canvas> Box(int w, int h, double radius, const Color& fill, const Color& border, double borderWidth,
                            bool glossy) {
  auto c = std::make_unique<Canvas>(w, h);
  cairo_t* cr = c->cr();
  // Half of a stroke falls outside its path, so the inset adds that half plus one spare pixel. A
  // border of 4 gives an inset of 3, and the stroke's outer edge then lies 1 pixel inside the
  // canvas, as it does for other widths.
  const double inset = borderWidth / 2 + 1;
  const double lip = glossy ? 6 : 0;
  if (glossy) {
    // The lip is the face's own shape moved 6 pixels down and painted first, so just its lower
    // strip shows. On a 220 by 90 button it covers y 9 to 87 and the face y 3 to 81. A translucent
    // fill on a glossy box would let the lip show through.
    Draw::RoundedRect(cr, inset, inset + lip, w - 2 * inset, h - 2 * inset - lip, radius);
    Draw::SetColor(cr, fill.Darker(0.35));
    cairo_fill(cr);
  }
  Draw::RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset - lip, radius);
  Draw::FillVertical(cr, inset, h - inset - lip, fill.Lighter(glossy ? 0.2 : 0.05), fill.Darker(glossy ? 0.1 : 0.04));
  Draw::Stroke(cr, border, borderWidth);
  if (glossy) {
    // The sheen starts 8 pixels in from both sides of the face, so a glossy box has to be wider
    // than 2 * inset + 16. On the 220 by 90 button it is 198 wide and about 30 high.
    Draw::RoundedRect(cr, inset + 8, inset + 5, w - 2 * inset - 16, (h - lip) * 0.36, radius * 0.6);
    Draw::SetColor(cr, Color::Hex(0xffffff, 0.28));
    cairo_fill(cr);
  }
  return c;
}

std::unique_ptr<Canvas> Button(const Color& c) { return Box(220, 90, 30, c, c.Darker(0.5), 4, true); }

std::unique_ptr<Canvas> Toggle(bool on) {
  auto c = std::make_unique<Canvas>(124, 68);
  cairo_t* cr = c->cr();
  const Color track = on ? Color::Hex(0x4cc25a) : Color::Hex(0xa8b0b8);
  // A radius of 28 is half the track's height of 56, which makes both ends full half circles,
  // centred at x 32 and x 92.
  Draw::RoundedRect(cr, 4, 6, 116, 56, 28);
  // Dark at the top and light at the bottom, the reverse of Box, so the track looks sunken rather
  // than raised.
  Draw::FillVertical(cr, 6, 62, track.Darker(0.15), track.Lighter(0.1));
  Draw::Stroke(cr, track.Darker(0.5), 3);
  // The knob shares its centre with one of the track's end curves, so its radius of 23 leaves an
  // even 5 pixel margin around that end.
  const double x = on ? 92 : 32;
  Draw::Ellipse(cr, x, 34, 23, 23);
  Draw::FillRadial(cr, x - 6, 27, 28, kWhite, Color::Hex(0xdfe4ea));
  Draw::Stroke(cr, Color::Hex(0x5a626a), 2);
  // The mark goes on the half the knob has left free: when on, the knob spans x 69 to 115 and the
  // tick 22 to 44; when off, the knob spans 9 to 55 and the cross 82 to 98.
  if (on) {
    cairo_move_to(cr, 22, 34);
    cairo_line_to(cr, 30, 42);
    cairo_line_to(cr, 44, 26);
    Draw::Stroke(cr, kWhite, 5);
  } else {
    cairo_move_to(cr, 82, 26);
    cairo_line_to(cr, 98, 42);
    cairo_move_to(cr, 98, 26);
    cairo_line_to(cr, 82, 42);
    Draw::Stroke(cr, kWhite, 5);
  }
  return c;
}

// A white glyph with a dark rim, to sit on any button.
std::unique_ptr<Canvas> Icon(const std::function<void(cairo_t*)>& shape) {
  auto c = std::make_unique<Canvas>(72, 72);
  cairo_t* cr = c->cr();
  // The callback should add closed outlines to the path and not paint them, because the colours
  // are applied here. Cairo's default winding rule decides the fill, so a hole has to run in the
  // opposite direction to the outline around it.
  shape(cr);
  // The outline is needed again after the rim has been stroked, so it is copied first and put back
  // for the white layers. The copy belongs to this function and must be destroyed.
  cairo_path_t* path = cairo_copy_path(cr);
  Draw::Stroke(cr, kGlyphLine, 7);
  cairo_append_path(cr, path);
  Draw::SetColor(cr, kWhite);
  // Preserving the path lets the last stroke use it too. That stroke reaches 1.5 pixels outwards
  // and the rim 3.5, so 2 pixels of dark line remain visible.
  cairo_fill_preserve(cr);
  Draw::Stroke(cr, kWhite, 3);
  cairo_path_destroy(path);
  return c;
}

void Gear(cairo_t* cr, double cx, double cy, double r) {
  std::vector<Draw::Point> pts;
  for (int i = 0; i < 32; ++i) {
    const double a = i * 2 * M_PI / 32;
    // Four points make one tooth, two on the outer radius and two at three quarters of it, giving
    // 8 teeth. With r = 26, points 0 to 3 lie at 19.5, 26, 26 and 19.5.
    const double rr = (i % 4 == 1 || i % 4 == 2) ? r : r * 0.75;
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  Draw::Polygon(cr, pts);
  cairo_new_sub_path(cr);
  // Runs against the direction of the tooth outline, so the winding rule leaves the hub open. The
  // new sub path before it prevents a line from the teeth to the circle.
  cairo_arc_negative(cr, cx, cy, r * 0.32, 2 * M_PI, 0);
}

void Arrow(cairo_t* cr, bool right) {
  // The sign mirrors the shape about x = 36: the tip lands at 52 for right and at 20 for left.
  const double s = right ? 1 : -1;
  Draw::Polygon(cr, {{36 - 14 * s, 14}, {36 + 16 * s, 36}, {36 - 14 * s, 58}, {36 - 14 * s, 46}, {36 - 2 * s, 36}, {36 - 14 * s, 26}});
}

std::unique_ptr<Canvas> Coin() {
  auto c = std::make_unique<Canvas>(72, 72);
  cairo_t* cr = c->cr();
  Draw::Ellipse(cr, 36, 38, 30, 30);
  Draw::SetColor(cr, Color::Hex(0xb07a12));
  cairo_fill(cr);
  // Sits 3 pixels above the darker disc, which leaves a crescent below as the coin's thickness.
  Draw::Ellipse(cr, 36, 35, 30, 30);
  Draw::FillRadial(cr, 28, 26, 38, Color::Hex(0xfff0a0), Color::Hex(0xf0b020));
  Draw::Stroke(cr, Color::Hex(0x8a5a0a), 2.5);
  Draw::Ellipse(cr, 36, 35, 22, 22);
  Draw::Stroke(cr, Color::Hex(0xd8961a), 2.5);
  Draw::Star(cr, 36, 36, 12, 5, 5, 0);
  Draw::SetColor(cr, Color::Hex(0xd8961a));
  cairo_fill(cr);
  Draw::Glint(cr, 27, 24, 10, 6, 0.7);
  return c;
}

std::unique_ptr<Canvas> RoundBadge(const Color& base, const std::function<void(cairo_t*)>& glyph) {
  auto c = std::make_unique<Canvas>(76, 76);
  cairo_t* cr = c->cr();
  Draw::Ellipse(cr, 38, 40, 33, 33);
  Draw::SetColor(cr, base.Darker(0.4));
  cairo_fill(cr);
  Draw::Ellipse(cr, 38, 37, 33, 33);
  Draw::FillRadial(cr, 30, 28, 42, base.Lighter(0.3), base.Darker(0.1));
  Draw::Stroke(cr, kWhite, 3.5);
  // Unlike the callback of Icon, this one must do its own painting. It runs last, on top of the
  // disc centred at (38, 37).
  glyph(cr);
  return c;
}

std::unique_ptr<Canvas> Banner() {
  auto c = std::make_unique<Canvas>(620, 150);
  cairo_t* cr = c->cr();
  const Color red = Color::Hex(0xe8563a);
  for (int s : {-1, 1}) {  // ribbon tails
    // The tails are centred at x 40 and 580, and s also mirrors their points, so the notch always
    // faces inwards from the outer end. Their inner edges at 80 and 540 reach 20 pixels under the
    // body, which is painted afterwards and hides them.
    const double x = 310 + s * 270;
    Draw::Polygon(cr, {{x - s * 40, 50}, {x + s * 30, 50}, {x + s * 10, 85}, {x + s * 30, 120}, {x - s * 40, 120}});
    Draw::FillAndOutline(cr, red.Darker(0.25), red.Darker(0.6), 3);
  }
  Draw::RoundedRect(cr, 60, 20, 500, 92, 20);
  Draw::GradientAndOutline(cr, 20, 112, red.Lighter(0.2), red.Darker(0.1), red.Darker(0.6), 4);
  Draw::RoundedRect(cr, 76, 30, 468, 24, 12);
  Draw::SetColor(cr, Color::Hex(0xffffff, 0.25));
  cairo_fill(cr);
  return c;
}

}  // namespace

void RegisterUiSkin(JobList& jobs) {
  auto add = [&jobs](const std::string& name, JobList::SpriteMaker make) { jobs.AddSprite("Images/UI/" + name + ".png", make); };
  add("Panel", [] { return Box(240, 240, 36, kCream, kNavy, 6, false); });
  add("PanelDark", [] { return Box(240, 240, 36, Color::Hex(0x12304f, 0.88), Color::Hex(0x8fd0ff), 4, false); });
  add("Popup", [] { return Box(300, 240, 40, kWhite, Color::Hex(0xf2a03a), 7, false); });
  add("Card", [] { return Box(200, 260, 26, Color::Hex(0xe8f4ff), Color::Hex(0x3a7ab0), 5, false); });
  // Same size and radius as Card. The thicker border grows inwards, since Box keeps its outer edge
  // 1 pixel from the canvas edge.
  add("CardSelected", [] { return Box(200, 260, 26, Color::Hex(0xfff4c8), Color::Hex(0xf2a03a), 7, false); });
  add("Row", [] { return Box(420, 100, 24, Color::Hex(0xffffff, 0.92), Color::Hex(0x9ac4e0), 4, false); });
  add("ButtonGreen", [] { return Button(Color::Hex(0x4cc25a)); });
  add("ButtonBlue", [] { return Button(Color::Hex(0x2f8ee0)); });
  add("ButtonOrange", [] { return Button(Color::Hex(0xf59a2a)); });
  add("ButtonRed", [] { return Button(Color::Hex(0xe8503a)); });
  add("ButtonGrey", [] { return Button(Color::Hex(0x9aa4ae)); });
  // The face comes out 94 by 88, so a radius of 44 is exactly half its height and rounds the sides
  // completely.
  add("ButtonRound", [] { return Box(100, 100, 44, Color::Hex(0x2f8ee0), Color::Hex(0x2f8ee0).Darker(0.5), 4, true); });
  add("ToggleOn", [] { return Toggle(true); });
  add("ToggleOff", [] { return Toggle(false); });
  add("Dropdown", [] { return Box(280, 76, 20, kWhite, kNavy, 4, false); });
  add("DropdownItem", [] { return Box(280, 64, 10, Color::Hex(0xf0f6fc), Color::Hex(0x9ac4e0), 2, false); });
  add("DropdownArrow", [] {
    auto c = std::make_unique<Canvas>(44, 44);
    Draw::Polygon(c->cr(), {{8, 14}, {36, 14}, {22, 32}});
    Draw::FillAndOutline(c->cr(), kNavy, kNavy.Darker(0.4), 2);
    return c;
  });
  add("Coin", Coin);
  add("Close", [] {
    return RoundBadge(Color::Hex(0xe8503a), [](cairo_t* cr) {
      cairo_move_to(cr, 26, 25);
      cairo_line_to(cr, 50, 49);
      cairo_move_to(cr, 50, 25);
      cairo_line_to(cr, 26, 49);
      Draw::Stroke(cr, kWhite, 7);
    });
  });
  add("ArrowLeft", [] { return Icon([](cairo_t* cr) { Arrow(cr, false); }); });
  add("ArrowRight", [] { return Icon([](cairo_t* cr) { Arrow(cr, true); }); });
  add("Checkmark", [] {
    auto c = std::make_unique<Canvas>(72, 72);
    cairo_move_to(c->cr(), 14, 38);
    cairo_line_to(c->cr(), 30, 54);
    cairo_line_to(c->cr(), 58, 20);
    Draw::Stroke(c->cr(), Color::Hex(0x1f7a2a), 14);
    // The same tick is traced again for a narrower stroke: 8 over 14 leaves a 3 pixel dark rim on
    // either side.
    cairo_move_to(c->cr(), 14, 38);
    cairo_line_to(c->cr(), 30, 54);
    cairo_line_to(c->cr(), 58, 20);
    Draw::Stroke(c->cr(), Color::Hex(0x5ad65a), 8);
    return c;
  });
  add("Lock", [] {
    auto c = std::make_unique<Canvas>(72, 72);
    cairo_t* cr = c->cr();
    cairo_new_sub_path(cr);
    // With y pointing down, the angles from pi to 2 pi pass over the top. Both ends stop at y 32,
    // the top edge of the body, which is drawn later and covers them.
    cairo_arc(cr, 36, 32, 14, M_PI, 2 * M_PI);
    Draw::Stroke(cr, Color::Hex(0x3a3a42), 7);
    Draw::RoundedRect(cr, 16, 32, 40, 32, 6);
    Draw::GradientAndOutline(cr, 32, 64, Color::Hex(0xf5c542), Color::Hex(0xc8901a), Color::Hex(0x6a4a0a), 3);
    Draw::Ellipse(cr, 36, 46, 4, 4);
    Draw::SetColor(cr, Color::Hex(0x3a2a0a));
    cairo_fill(cr);
    return c;
  });
  add("Star", [] {
    auto c = std::make_unique<Canvas>(72, 72);
    Draw::Star(c->cr(), 36, 38, 32, 14, 5, 0);
    Draw::FillRadial(c->cr(), 32, 30, 36, Color::Hex(0xfff4a0), Color::Hex(0xf5b512));
    Draw::Stroke(c->cr(), Color::Hex(0x8a5a0a), 3);
    return c;
  });
  add("TitleBanner", Banner);
  add("IconPlay", [] { return Icon([](cairo_t* cr) { Draw::Polygon(cr, {{22, 12}, {60, 36}, {22, 60}}); }); });
  add("IconStop", [] { return Icon([](cairo_t* cr) { Draw::RoundedRect(cr, 16, 16, 40, 40, 6); }); });
  add("IconShop", [] {
    return Icon([](cairo_t* cr) {
      Draw::Polygon(cr, {{12, 24}, {60, 24}, {54, 58}, {18, 58}});
      cairo_new_sub_path(cr);
      cairo_arc(cr, 36, 24, 12, M_PI, 2 * M_PI);
      // Returning along a smaller radius turns the handle into a closed band 5 pixels thick. A
      // single arc would be filled by Icon as a solid half disc.
      cairo_arc_negative(cr, 36, 24, 7, 2 * M_PI, M_PI);
      cairo_close_path(cr);
    });
  });
  add("IconBook", [] {
    return Icon([](cairo_t* cr) {
      Draw::Polygon(cr, {{10, 16}, {34, 20}, {34, 60}, {10, 56}});
      // The 4 pixel gap between the pages shrinks to a 1 pixel dark spine, as Icon's white stroke
      // takes 1.5 from each side.
      Draw::Polygon(cr, {{38, 20}, {62, 16}, {62, 56}, {38, 60}});
    });
  });
  add("IconSettings", [] { return Icon([](cairo_t* cr) { Gear(cr, 36, 36, 26); }); });
  add("IconVideo", [] {
    return Icon([](cairo_t* cr) {
      Draw::RoundedRect(cr, 8, 20, 40, 32, 6);
      Draw::Polygon(cr, {{50, 30}, {64, 20}, {64, 52}, {50, 42}});
    });
  });
  add("IconGift", [] {
    return Icon([](cairo_t* cr) {
      Draw::RoundedRect(cr, 12, 30, 48, 30, 3);
      Draw::RoundedRect(cr, 8, 22, 56, 10, 3);
      Draw::Ellipse(cr, 27, 16, 9, 6);
      Draw::Ellipse(cr, 45, 16, 9, 6);
    });
  });
  add("IconHeart", [] { return Icon([](cairo_t* cr) { Draw::Heart(cr, 36, 38, 24); }); });
  add("IconMusic", [] {
    return Icon([](cairo_t* cr) {
      Draw::Ellipse(cr, 22, 52, 10, 8);
      Draw::Ellipse(cr, 50, 46, 10, 8);
      Draw::Polygon(cr, {{28, 52}, {28, 16}, {60, 10}, {60, 46}, {55, 46}, {55, 20}, {33, 24}, {33, 52}});
    });
  });
  add("IconSound", [] {
    return Icon([](cairo_t* cr) {
      Draw::Polygon(cr, {{10, 28}, {22, 28}, {38, 14}, {38, 58}, {22, 44}, {10, 44}});
      cairo_new_sub_path(cr);
      cairo_arc(cr, 40, 36, 14, -0.9, 0.9);
      cairo_arc_negative(cr, 40, 36, 9, 0.9, -0.9);
      cairo_close_path(cr);
      cairo_new_sub_path(cr);
      // Both waves are 5 pixel bands. The 7 pixels between them, radius 14 to 21, narrow to 4 once
      // stroked, so they stay separate.
      cairo_arc(cr, 40, 36, 26, -0.8, 0.8);
      cairo_arc_negative(cr, 40, 36, 21, 0.8, -0.8);
      cairo_close_path(cr);
    });
  });
  add("IconLanguage", [] {
    auto c = std::make_unique<Canvas>(72, 72);
    cairo_t* cr = c->cr();
    // Painted without Icon, whose white fill would cover the blue globe and its grid.
    Draw::Ellipse(cr, 36, 36, 27, 27);
    Draw::FillRadial(cr, 28, 28, 34, Color::Hex(0x8adfff), Color::Hex(0x2a8ad8));
    Draw::Stroke(cr, kGlyphLine, 3);
    Draw::Ellipse(cr, 36, 36, 12, 27);
    cairo_move_to(cr, 9, 36);
    cairo_line_to(cr, 63, 36);
    cairo_move_to(cr, 14, 22);
    // At 14 pixels from the centre the globe's half width is about 23, so a line from 14 to 58
    // stays inside the rim.
    cairo_line_to(cr, 58, 22);
    cairo_move_to(cr, 14, 50);
    cairo_line_to(cr, 58, 50);
    Draw::Stroke(cr, kWhite, 2.5);
    return c;
  });
  add("IconReset", [] {
    return Icon([](cairo_t* cr) {
      cairo_new_sub_path(cr);
      // The band sweeps 1.75 pi, or 315 degrees, leaving a 45 degree gap near the top for the
      // arrowhead.
      cairo_arc(cr, 36, 38, 22, -M_PI * 0.3, M_PI * 1.45);
      cairo_arc_negative(cr, 36, 38, 14, M_PI * 1.45, -M_PI * 0.3);
      cairo_close_path(cr);
      Draw::Polygon(cr, {{44, 6}, {62, 20}, {40, 28}});
    });
  });
  add("IconHome", [] {
    return Icon([](cairo_t* cr) { Draw::Polygon(cr, {{36, 10}, {64, 34}, {56, 34}, {56, 60}, {16, 60}, {16, 34}, {8, 34}}); });
  });
  add("IconFish", [] {
    return Icon([](cairo_t* cr) {
      Draw::Ellipse(cr, 40, 36, 22, 14);
      Draw::Polygon(cr, {{20, 36}, {6, 22}, {6, 50}});
    });
  });
  add("IconDepth", [] {
    return Icon([](cairo_t* cr) { Draw::Polygon(cr, {{28, 8}, {44, 8}, {44, 40}, {58, 40}, {36, 64}, {14, 40}, {28, 40}}); });
  });
  add("IconLine", [] {
    return Icon([](cairo_t* cr) {
      Draw::RoundedRect(cr, 16, 14, 40, 10, 3);
      Draw::RoundedRect(cr, 22, 24, 28, 24, 2);
      Draw::RoundedRect(cr, 16, 48, 40, 10, 3);
    });
  });
  add("IconCapacity", [] {
    return Icon([](cairo_t* cr) {
      Draw::Polygon(cr, {{30, 10}, {42, 10}, {42, 30}, {62, 30}, {62, 42}, {42, 42}, {42, 62}, {30, 62}, {30, 42}, {10, 42}, {10, 30}, {30, 30}});
    });
  });
}
