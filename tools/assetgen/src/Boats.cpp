/*
 * Draws the five boats and the keys with cairo and queues their pictures as jobs. A drawing
 * function creates a Canvas, paints from back to front in pixels with y growing downwards, and
 * hands the Canvas over to its caller. Later shapes cover earlier ones, so the order of the calls
 * is part of the picture: the angler comes before the hull. RegisterBoats pairs the functions with
 * output names, adds a rocking clip per boat, and gets a locked and an unlocked picture out of one
 * set of key colours.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Clips.h"
#include "Draw.h"
#include "People.h"

namespace {

const Color kWoodLight = Color::Hex(0xc08a52), kWood = Color::Hex(0x9a6234), kWoodDark = Color::Hex(0x4a2a12);

// Splits the band y0..y1 into rows boards by drawing the rows - 1 seams between them. For y0 =
// 110, y1 = 166 and 4 rows the seams lie at 124, 138 and 152. They run straight from x0 to x1
// whatever the hull's shape, so the caller sets a clip first.
void Planks(cairo_t* cr, double x0, double x1, double y0, double y1, int rows) {
  for (int i = 1; i < rows; ++i) {
    const double y = y0 + (y1 - y0) * i / rows;
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
  }
  Draw::Stroke(cr, kWoodDark.WithAlpha(0.55), 1.6);
}

std::unique_ptr<Canvas> FirstBoat() {
  auto c = std::make_unique<Canvas>(240, 160);
  cairo_t* cr = c->cr();
  // The wood drawn next hides whatever of the figure reaches below its upper edge, which makes the
  // angler sit on it instead of in front of it.
  Person(cr, 110, 118, 1.0, Color::Hex(0xf2c12e), Color::Hex(0x3a6ab0), false);
  // A rough piece of driftwood, just big enough to sit on.
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 122);
  cairo_curve_to(cr, 60, 112, 160, 114, 214, 118);
  cairo_curve_to(cr, 224, 124, 222, 138, 210, 140);
  cairo_curve_to(cr, 150, 144, 70, 144, 24, 140);
  cairo_curve_to(cr, 14, 136, 12, 126, 20, 122);
  cairo_close_path(cr);
  // The gradient's 112 to 144 are the smallest and largest y of the points above. A Bezier curve
  // stays within its control points, so the whole shape lies inside that range; a changed outline
  // needs these two numbers changed with it.
  Draw::GradientAndOutline(cr, 112, 144, kWoodLight, kWood.Darker(0.2), kWoodDark, 2.5);
  // The three grain lines are gathered in one path and stroked once, so the half-transparent
  // colour does not darken where they cross.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 34 + i * 20, 126 + i * 4);
    cairo_curve_to(cr, 80, 124 + i * 4, 140, 132 - i * 3, 200, 126 + i * 4);
  }
  Draw::Stroke(cr, kWoodDark.WithAlpha(0.5), 1.4);
  Draw::Ellipse(cr, 160, 130, 6, 3.5);  // a knot
  Draw::Stroke(cr, kWoodDark, 1.5);
  return c;
}

std::unique_ptr<Canvas> SecondBoat() {
  auto c = std::make_unique<Canvas>(300, 190);
  cairo_t* cr = c->cr();
  Person(cr, 140, 120, 1.0, Color::Hex(0xf2c12e), Color::Hex(0x3a6ab0), false);
  // The oar is the same line stroked twice, 6 wide in dark and then 3.5 wide in light, which
  // leaves a dark rim of 1.25 px on both sides.
  cairo_move_to(cr, 80, 118);  // an oar resting across
  cairo_line_to(cr, 40, 160);
  Draw::Stroke(cr, kWoodDark, 6);
  cairo_move_to(cr, 80, 118);
  cairo_line_to(cr, 40, 160);
  Draw::Stroke(cr, kWoodLight, 3.5);
  cairo_new_path(cr);  // a small rowing boat
  cairo_move_to(cr, 30, 116);
  cairo_line_to(cr, 270, 108);
  cairo_curve_to(cr, 250, 150, 230, 164, 200, 166);
  cairo_line_to(cr, 70, 166);
  cairo_curve_to(cr, 50, 160, 38, 140, 30, 116);
  cairo_close_path(cr);
  // The clip below uses up the current path, but the outline needs it again, so a copy is taken
  // first. The copy belongs to this function and is released with cairo_path_destroy once it has
  // been appended.
  cairo_path_t* hull = cairo_copy_path(cr);
  Draw::FillVertical(cr, 108, 166, kWoodLight, kWood.Darker(0.15));
  // The clip limits the plank seams to the hull's shape, and the restore lifts it again. The
  // outline is stroked after that, since under the clip its outer half would be cut off.
  cairo_save(cr);
  cairo_clip(cr);
  Planks(cr, 20, 280, 110, 166, 4);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, hull);
  cairo_path_destroy(hull);
  Draw::Stroke(cr, kWoodDark, 2.5);
  // The top edge is stroked once more at double the outline's width, as the boat's rim.
  cairo_move_to(cr, 30, 116);
  cairo_line_to(cr, 270, 108);
  Draw::Stroke(cr, kWoodDark, 5);
  return c;
}

// The boats stand where the menu puts each of them (its own offset above the others), so every
// picture keeps its hull's bottom that far under its centre that the hull sits in the water: 0.1 m
// under the surface at the boats' scale of 1.1, with the menu's offsets.
std::unique_ptr<Canvas> ThirdBoat() {
  // The picture is not trimmed: TrimToContent would move the centre and with it the distance from
  // the centre to the hull's bottom.
  auto c = std::make_unique<Canvas>(340, 200);
  cairo_t* cr = c->cr();
  // The hull ends at y = 170, so it lands at 193 in the picture, and the centre of the 200 px
  // height is 100. Changing the height, the shift or the hull's lowest point changes the 93.
  cairo_translate(cr, 0, 23);  // the hull's bottom 93 px under the centre
  // Outboard motor at the stern.
  Draw::RoundedRect(cr, 18, 96, 26, 34, 6);
  Draw::GradientAndOutline(cr, 96, 130, Color::Hex(0x5a5a62), Color::Hex(0x2a2a30), Color::Hex(0x101014), 2);
  Draw::RoundedRect(cr, 26, 128, 8, 40, 2);
  Draw::FillAndOutline(cr, Color::Hex(0x3a3a40), Color::Hex(0x101014), 1.5);
  Person(cr, 170, 124, 1.0, Color::Hex(0xf2c12e), Color::Hex(0x3a6ab0), false);
  // Windshield.
  Draw::Polygon(cr, {{228, 116}, {240, 88}, {252, 88}, {254, 116}});
  // The windshield reaches down to 116 while the hull's top edge runs at about 112 there, so the
  // hull painted next covers its foot.
  Draw::FillAndOutline(cr, Color::Hex(0xbfefff, 0.7), Color::Hex(0x3a5a6a), 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 116);
  cairo_line_to(cr, 312, 110);
  cairo_curve_to(cr, 300, 140, 270, 168, 230, 170);
  cairo_line_to(cr, 60, 170);
  cairo_curve_to(cr, 48, 160, 42, 140, 40, 116);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 110, 170, Color::Hex(0xffffff), Color::Hex(0xd8e0e8), Color::Hex(0x2a3a4a), 2.5);
  cairo_move_to(cr, 44, 140);
  cairo_line_to(cr, 298, 136);
  Draw::Stroke(cr, Color::Hex(0x2a6ad8), 7);
  cairo_move_to(cr, 52, 156);
  cairo_line_to(cr, 270, 154);
  Draw::Stroke(cr, Color::Hex(0xd8322a), 3);
  for (int i = 0; i < 3; ++i) {  // portholes
    Draw::Ellipse(cr, 200 + i * 26, 124, 5, 5);
    Draw::FillAndOutline(cr, Color::Hex(0x9adfff), Color::Hex(0x2a3a4a), 1.8);
  }
  return c;
}

std::unique_ptr<Canvas> FourthBoat() {
  // Raised most of all by the menu: the hull's bottom 156 px under the centre, the cabins low
  // enough to leave the angler's thought above them clear, the mast at the stern, out of its way.
  auto c = std::make_unique<Canvas>(480, 316);
  cairo_t* cr = c->cr();
  // 240 + 74 puts the hull's bottom at 314, and half of the 316 px height is 158, which gives the
  // 156. The 2 px left below are room for the hull's outline.
  cairo_translate(cr, 0, 74);
  const Color hullDark = Color::Hex(0x1f2f4a);
  cairo_move_to(cr, 140, 118);  // antenna mast with a pennant
  cairo_line_to(cr, 140, 40);
  Draw::Stroke(cr, Color::Hex(0x5a6070), 3);
  Draw::Polygon(cr, {{140, 40}, {172, 48}, {140, 56}});
  Draw::FillAndOutline(cr, Color::Hex(0xd8322a), Color::Hex(0x5a0a0a), 1.5);
  // Upper and lower cabins.
  Draw::RoundedRect(cr, 170, 84, 150, 36, 14);
  Draw::GradientAndOutline(cr, 84, 120, Color::Hex(0xffffff), Color::Hex(0xdfe6ee), hullDark, 2.5);
  // Four windows of 26 px at a pitch of 33 run from 182 to 307, inside the cabin's 170 to 320.
  for (int i = 0; i < 4; ++i) {
    Draw::RoundedRect(cr, 182 + i * 33, 92, 26, 16, 5);
    Draw::FillAndOutline(cr, Color::Hex(0x3a6a9a), hullDark, 1.5);
    Draw::Glint(cr, 190 + i * 33, 96, 8, 3, 0.6);
  }
  // The lower cabin starts at 116, 4 px above the upper one's foot, and is painted later, so it
  // covers the seam between them. The hull does the same to this cabin's foot.
  Draw::RoundedRect(cr, 110, 116, 270, 52, 18);
  Draw::GradientAndOutline(cr, 116, 168, Color::Hex(0xffffff), Color::Hex(0xdfe6ee), hullDark, 2.5);
  for (int i = 0; i < 6; ++i) {
    Draw::RoundedRect(cr, 126 + i * 40, 128, 32, 22, 6);
    Draw::FillAndOutline(cr, Color::Hex(0x2a5a8a), hullDark, 1.5);
    Draw::Glint(cr, 136 + i * 40, 134, 10, 4, 0.6);
  }
  Person(cr, 84, 172, 1.0, Color::Hex(0xf2c12e), Color::Hex(0x3a6ab0), false);
  // Long sleek hull.
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 168);
  cairo_line_to(cr, 466, 160);
  cairo_curve_to(cr, 440, 200, 400, 236, 340, 240);
  cairo_line_to(cr, 60, 240);
  cairo_curve_to(cr, 40, 226, 34, 196, 30, 168);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 160, 240, Color::Hex(0xffffff), Color::Hex(0xcfd8e2), hullDark, 2.5);
  cairo_move_to(cr, 36, 204);
  cairo_line_to(cr, 440, 196);
  Draw::Stroke(cr, hullDark, 9);
  cairo_move_to(cr, 40, 218);
  cairo_line_to(cr, 410, 212);
  Draw::Stroke(cr, Color::Hex(0xf5c542), 3);
  // Railing along the deck.
  cairo_move_to(cr, 40, 150);
  cairo_line_to(cr, 110, 150);
  cairo_move_to(cr, 380, 146);
  cairo_line_to(cr, 460, 146);
  // The posts join the two rails in a single path, so one stroke draws the whole railing. It comes
  // after the hull because the posts end on the deck edge.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 44 + i * 20, 150);
    cairo_line_to(cr, 44 + i * 20, 168);
    cairo_move_to(cr, 390 + i * 20, 146);
    cairo_line_to(cr, 390 + i * 20, 164);
  }
  Draw::Stroke(cr, Color::Hex(0x8a94a4), 2.5);
  return c;
}

std::unique_ptr<Canvas> FifthBoat() {
  auto c = std::make_unique<Canvas>(440, 280);
  cairo_t* cr = c->cr();
  // 226 + 25 is 251, less 140 for half of the 280 px height.
  cairo_translate(cr, 0, 25);  // the hull's bottom 111 px under the centre
  const Color teal = Color::Hex(0x2aa8a0), tealDark = Color::Hex(0x0a4a46);
  // A striped awning on posts.
  for (double x : {130.0, 290.0}) {
    // The posts start at 80, behind the stripes that reach down to 92, so their round ends stay
    // hidden under the awning.
    cairo_move_to(cr, x, 80);
    cairo_line_to(cr, x, 150);
  }
  Draw::Stroke(cr, Color::Hex(0x5a4a3a), 4);
  // Eight stripes of 24 px cover 116 to 308, exactly the width of the 192 px frame stroked below.
  // Another number or width of stripes needs the frame and the posts adjusted too.
  for (int i = 0; i < 8; ++i) {
    Draw::Polygon(cr, {{116 + i * 24, 78}, {140 + i * 24, 78}, {140 + i * 24, 92}, {116 + i * 24, 92}});
    Draw::SetColor(cr, i % 2 ? Color::Hex(0xffffff) : Color::Hex(0xf2563a));
    cairo_fill(cr);
  }
  Draw::RoundedRect(cr, 116, 70, 192, 22, 8);
  Draw::Stroke(cr, Color::Hex(0x7a2a1a), 2.5);
  // The whole family aboard.
  Person(cr, 60, 158, 1.0, Color::Hex(0xf2c12e), Color::Hex(0x3a6ab0), false);
  Person(cr, 170, 158, 1.0, Color::Hex(0xe86a9a), Color::Hex(0xf5d56a), false);
  Person(cr, 215, 160, 0.7, Color::Hex(0x5ad65a), Color::Hex(0xd8322a), false);
  Person(cr, 250, 160, 0.62, Color::Hex(0x7a8aff), Color::Hex(0xf2a03a), false);
  Draw::Heart(cr, 208, 100, 9);
  Draw::SetColor(cr, Color::Hex(0xf2563a));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 24, 156);
  cairo_line_to(cr, 420, 148);
  cairo_curve_to(cr, 400, 190, 360, 222, 310, 226);
  cairo_line_to(cr, 60, 226);
  cairo_curve_to(cr, 40, 212, 30, 184, 24, 156);
  cairo_close_path(cr);
  Draw::GradientAndOutline(cr, 148, 226, teal.Lighter(0.25), teal.Darker(0.1), tealDark, 2.5);
  cairo_move_to(cr, 26, 160);
  cairo_line_to(cr, 418, 152);
  Draw::Stroke(cr, Color::Hex(0xffffff), 7);
  for (int i = 0; i < 3; ++i) {  // life rings on the side
    Draw::Ellipse(cr, 120 + i * 90, 186, 11, 11);
    Draw::Stroke(cr, Color::Hex(0xffffff), 6);
    Draw::Ellipse(cr, 120 + i * 90, 186, 11, 11);
    // A circle of radius 11 is about 69 px round, so a pattern of 8.6 on and 8.6 off repeats about
    // four times over the white ring.
    cairo_set_dash(cr, (const double[]){8.6, 8.6}, 2, 0);
    Draw::Stroke(cr, Color::Hex(0xf2563a), 6);
    // The dash pattern stays in the context until it is changed; without this reset the next
    // ring's white base would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  return c;
}

// A key with an ornamental bow, facing +x; locked keys are dulled and carry a padlock.
std::unique_ptr<Canvas> Key(const Color& metal, bool gem, bool unlocked) {
  auto c = std::make_unique<Canvas>(150, 90);
  cairo_t* cr = c->cr();
  // A locked key goes 65 percent of the way to grey: gold (245, 197, 66) becomes about (155, 138,
  // 97). The metal's later shades come from m, so this one mix dulls the whole key; the gem picks
  // its own duller colour.
  const Color m = unlocked ? metal : metal.Mix(Color::Hex(0x6a6a72), 0.65);
  const Color dark = m.Darker(0.55);
  Draw::RoundedRect(cr, 50, 38, 86, 12, 4);  // shaft
  Draw::GradientAndOutline(cr, 38, 50, m.Lighter(0.3), m.Darker(0.1), dark, 2);
  Draw::Polygon(cr, {{112, 48}, {112, 66}, {120, 66}, {120, 58}, {126, 58}, {126, 66}, {134, 66}, {134, 48}});
  Draw::GradientAndOutline(cr, 48, 66, m.Lighter(0.2), m.Darker(0.15), dark, 2);
  Draw::Ellipse(cr, 34, 44, 28, 28);  // bow
  Draw::Ellipse(cr, 34, 44, 14, 14);
  // The two circles form one path, and the even-odd rule leaves the inner one open as the hole of
  // the bow.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Draw::FillRadial(cr, 26, 34, 36, m.Lighter(0.4), m.Darker(0.15));
  // The fill rule is context state, so it goes back to cairo's default before the later fills. The
  // path is still there, and the stroke outlines both circles.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Draw::Stroke(cr, dark, 2);
  // The dots sit 45 degrees apart at radius 21, halfway between the hole's 14 and the rim's 28.
  // For i = 2 the dot is at (34, 65), straight below the centre.
  for (int i = 0; i < 8; ++i) {  // notched rim
    const double a = i * M_PI / 4;
    Draw::Ellipse(cr, 34 + std::cos(a) * 21, 44 + std::sin(a) * 21, 2.2, 2.2);
    Draw::SetColor(cr, m.Lighter(0.45));
    cairo_fill(cr);
  }
  if (gem) {
    // The gem's corners are at most 10 px from the bow's centre, so it fits in the hole of radius
    // 14.
    Draw::Polygon(cr, {{34, 34}, {42, 44}, {34, 54}, {26, 44}});
    Draw::FillRadial(cr, 32, 40, 12, Color::Hex(0xffffff), unlocked ? Color::Hex(0x6ae8ff) : Color::Hex(0x9aa4ae));
    Draw::Stroke(cr, dark, 1.5);
  }
  if (unlocked) {
    Draw::Sparkle(cr, 14, 16, 9, Color::Hex(0xffffff, 0.95));
    Draw::Sparkle(cr, 128, 32, 7, Color::Hex(0xffffff, 0.9));
  } else {
    Draw::RoundedRect(cr, 80, 54, 26, 22, 4);  // padlock
    Draw::FillAndOutline(cr, Color::Hex(0x4a4a52), Color::Hex(0x1a1a1e), 2);
    // A new sub-path keeps the arc from being joined by a line to an earlier point. With y
    // pointing down, the angles from pi to 2 pi trace the upper half, the padlock's shackle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 93, 54, 8, M_PI, 2 * M_PI);
    Draw::Stroke(cr, Color::Hex(0x1a1a1e), 3.5);
    Draw::Ellipse(cr, 93, 64, 2.5, 2.5);
    Draw::SetColor(cr, Color::Hex(0xd8d8d8));
    cairo_fill(cr);
  }
  // Keys have no waterline to keep, so blank borders are cut to 3 px. The locked and the unlocked
  // picture are measured separately, and their sizes can differ.
  c->TrimToContent(3);
  return c;
}

}  // namespace

// The boat's name serves both as the sprite's file name and as the clip's address, so a renamed
// entry moves both outputs.
void RegisterBoats(JobList& jobs) {
  const std::vector<std::pair<std::string, std::function<std::unique_ptr<Canvas>()>>> boats = {
      {"FirstBoat", FirstBoat}, {"SecondBoat", SecondBoat}, {"ThirdBoat", ThirdBoat},
      {"FourthBoat", FourthBoat}, {"FifthBoat", FifthBoat}};
  for (const auto& [name, make] : boats) {
    jobs.AddSprite("Images/Boats/" + name + ".png", make);
    AddClip(jobs, name, Motion::Rock);
  }
  struct KeyLook {
    std::string name;
    Color metal;
    bool gem;
  };
  const std::vector<KeyLook> keys = {{"WoodKey", Color::Hex(0xb07a42), false},
                                     {"BronceKey", Color::Hex(0xcd7f32), false},
                                     {"SilverKey", Color::Hex(0xd0d6de), false},
                                     {"GoldKey", Color::Hex(0xf5c542), false},
                                     {"DiamondKey", Color::Hex(0xa8eaff), true}};
  for (const KeyLook& k : keys) {
    // The look is captured by value, since the list it comes from ends with this function. One
    // look gives two files that differ by the suffix Unlocked.
    jobs.AddSprite("Images/Boats/Keys/" + k.name + ".png", [k] { return Key(k.metal, k.gem, false); });
    jobs.AddSprite("Images/Boats/Keys/" + k.name + "Unlocked.png", [k] { return Key(k.metal, k.gem, true); });
  }
}
