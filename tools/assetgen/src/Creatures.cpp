/*
 * Turns a table of sea animals into jobs: one sprite and one animation clip per row.
 * RegisterCreatures walks the table and wraps each row in a callable that paints it at a size
 * derived from the animal's real length. That size comes from a power curve, and the painter is
 * run again with a corrected scale when the first result misses it. Rows reach their drawing code
 * through one common signature, a function from scale to canvas, whether they use a fish design or
 * a body plan of their own.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Clips.h"
#include "CreaturePlans.h"
#include "FishPainter.h"
#include "Species.h"

namespace {

using Painter = std::function<std::unique_ptr<Canvas>(double scale)>;

// One row of the table. The name feeds both the image path and the clip, so renaming a row changes
// both together.
struct Creature {
  std::string name;  // the seed's base word: image name + ".png", clip address
  double metres;     // the real animal's longest side in the pose drawn, a typical adult
  // Called up to three times for one sprite, and the sizes of those canvases are compared, so the
  // drawing must depend on the scale alone.
  Painter paint;
  Motion motion;
};

// Adapts a design function to the painter signature. The design is built afresh on each call, so
// repeated paints share no state.
Painter Fish(FishDesign (*design)()) {
  return [design](double k) { return PaintFish(design(), k); };
}

// Drawn length grows as a small power of the real one: the order holds from the guppy to the blue whale, the
// smallest still reads at a glance on a phone and the largest spans no more than a third of the 7.9 m view.
double DrawnMetres(double realMetres) {
  // Nothing is clamped: these pairs are the two points the curve passes through, and a length
  // outside them continues along it. The exponent comes to about 0.293, so a 1 m animal is drawn
  // 0.38 * 25^0.293, about 0.97 m long.
  constexpr double kSmallestReal = 0.04, kSmallestDrawn = 0.38;
  constexpr double kLargestReal = 25.0, kLargestDrawn = 2.5;
  const double power = std::log(kLargestDrawn / kSmallestDrawn) / std::log(kLargestReal / kSmallestReal);
  return kSmallestDrawn * std::pow(realMetres / kSmallestReal, power);
}

// Taking the larger side lets upright animals be sized by height and the others by length.
int Longest(const Canvas& c) { return std::max(c.Width(), c.Height()); }

// Paints at the scale that makes the sprite's longest side the drawn length. The trim margin and the one-pixel
// line floor do not scale, so the first guess is corrected once along the line through both measurements.
std::unique_ptr<Canvas> PaintAtSize(const Creature& c) {
  constexpr double kPixelsPerMetre = 100;
  const double target = DrawnMetres(c.metres) * kPixelsPerMetre;
  // The full-size canvas is painted only to be measured.
  const double full = Longest(*c.paint(1.0));
  const double guess = target / full;
  auto first = c.paint(guess);
  const double measured = Longest(*first);
  // A miss of one pixel is accepted. A guess of exactly 1 must leave here too, because the slope
  // below divides by 1 - guess.
  if (std::fabs(measured - target) <= 1 || guess == 1.0) return first;
  // With full 400, target 97.5 and measured 101.5, the guess is 0.244 and the slope about 395
  // pixels per unit of scale, so the last paint uses about 0.234.
  const double pixelsPerScale = (full - measured) / (1.0 - guess);
  return c.paint(guess + (target - measured) / pixelsPerScale);
}

std::vector<Creature> AllCreatures() {
  using namespace Species;
  using CreaturePlans::RayKind;
  // The smallest and largest lengths here, 0.04 and 25, are the ends of the size curve; a longer
  // animal would be drawn beyond 2.5 m. The lambdas for rays, turtles and jellies also fix the
  // argument that picks the variant.
  return {
      {"AngelFish", 0.35, Fish(AngelFish), Motion::Swim},
      {"ClownFish", 0.1, Fish(ClownFish), Motion::Swim},
      {"Guppy", 0.04, Fish(Guppy), Motion::Swim},
      {"BlueTang", 0.3, Fish(BlueTang), Motion::Swim},
      {"YellowTang", 0.2, Fish(YellowTang), Motion::Swim},
      {"SeaHorse", 0.15, [](double k) { return CreaturePlans::SeaHorse(k); }, Motion::Hover},
      {"Basslet", 0.08, Fish(Basslet), Motion::Swim},
      {"PufferFish", 0.3, Fish(PufferFish), Motion::Hover},
      {"LionFish", 0.35, Fish(LionFish), Motion::Swim},
      {"EagleRay", 2.5, [](double k) { return CreaturePlans::Ray(RayKind::Eagle, k); }, Motion::Flap},
      {"GoldFish", 0.15, Fish(GoldFish), Motion::Swim},
      {"HermitCrab", 0.1, [](double k) { return CreaturePlans::HermitCrab(k); }, Motion::Crawl},
      {"LaudTurtle", 1.8, [](double k) { return CreaturePlans::Turtle(true, k); }, Motion::Paddle},
      {"Mantaray", 5.0, [](double k) { return CreaturePlans::Ray(RayKind::Manta, k); }, Motion::Flap},
      {"SeaTurtle", 1.0, [](double k) { return CreaturePlans::Turtle(false, k); }, Motion::Paddle},
      {"Stingray", 1.5, [](double k) { return CreaturePlans::Ray(RayKind::Sting, k); }, Motion::Flap},
      {"Barracuda", 1.3, Fish(Barracuda), Motion::Swim},
      {"Dolphin", 2.5, [](double k) { return CreaturePlans::Dolphin(k); }, Motion::SwimLarge},
      {"MahiMahi", 1.2, Fish(MahiMahi), Motion::Swim},
      {"WhaleShark", 12.0, Fish(WhaleShark), Motion::SwimLarge},
      {"Sardina", 0.2, Fish(Sardina), Motion::Swim},
      {"Perch", 0.3, Fish(Perch), Motion::Swim},
      {"Pike", 1.0, Fish(Pike), Motion::Swim},
      {"Tilapia", 0.35, Fish(Tilapia), Motion::Swim},
      {"JellyFish", 0.6, [](double k) { return CreaturePlans::Jelly(false, k); }, Motion::Pulse},
      {"MoonJellyFish", 0.35, [](double k) { return CreaturePlans::Jelly(true, k); }, Motion::Pulse},
      {"Mackerel", 0.35, Fish(Mackerel), Motion::Swim},
      {"Wahoo", 1.6, Fish(Wahoo), Motion::Swim},
      {"Salmon", 0.75, Fish(Salmon), Motion::Swim},
      {"KillerWhale", 7.0, Fish(KillerWhale), Motion::SwimLarge},
      {"HammerHeadShark", 4.0, Fish(HammerHeadShark), Motion::SwimLarge},
      {"WhiteShark", 4.5, Fish(WhiteShark), Motion::SwimLarge},
      {"AlbacoreTuna", 1.0, Fish(AlbacoreTuna), Motion::Swim},
      {"BlueWhale", 25.0, Fish(BlueWhale), Motion::SwimLarge},
      {"Crappie", 0.3, Fish(Crappie), Motion::Swim},
      {"LargeMouthBase", 0.45, Fish(LargeMouthBase), Motion::Swim},
      {"Eel", 1.0, Fish(Eel), Motion::Wriggle},
      {"Octopus", 0.9, [](double k) { return CreaturePlans::Octopus(k); }, Motion::Hover},
      {"SwordFish", 3.0, Fish(SwordFish), Motion::SwimLarge},
      {"GiantSquid", 10.0, [](double k) { return CreaturePlans::GiantSquid(k); }, Motion::Pulse},
      {"Snapper", 0.6, Fish(Snapper), Motion::Swim},
      {"CatFish", 0.8, Fish(CatFish), Motion::Swim},
      {"Goby", 0.08, Fish(Goby), Motion::Swim},
      {"SeaCucumber", 0.3, [](double k) { return CreaturePlans::SeaCucumber(k); }, Motion::Crawl},
      {"OarFish", 8.0, Fish(OarFish), Motion::Wriggle},
      {"Starfish", 0.25, [](double k) { return CreaturePlans::Starfish(k); }, Motion::Spin},
      {"Manatee", 3.0, [](double k) { return CreaturePlans::Manatee(k); }, Motion::Paddle},
      {"AnglerFish", 0.2, Fish(AnglerFish), Motion::Hover},
      {"BarrelEye", 0.15, Fish(BarrelEye), Motion::Swim},
      {"GulperEel", 0.75, Fish(GulperEel), Motion::Wriggle},
      {"LanternFish", 0.08, Fish(LanternFish), Motion::Swim},
      {"OgreFish", 0.16, Fish(OgreFish), Motion::Swim},
      {"Oyster", 0.1, [](double k) { return CreaturePlans::Oyster(k); }, Motion::Bob},
  };
}

}  // namespace

void RegisterCreatures(JobList& jobs) {
  for (const Creature& c : AllCreatures()) {
    // The row is captured by copy because the table is a temporary that dies with this loop, while
    // the callable may outlive it.
    jobs.AddSprite("Images/fishImages/" + c.name + ".png", [c] { return PaintAtSize(c); });
    AddClip(jobs, c.name, c.motion);
  }
}
