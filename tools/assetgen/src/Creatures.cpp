#include <functional>
#include <string>
#include <vector>

#include "AssetCatalogue.h"
#include "Clips.h"
#include "CreaturePlans.h"
#include "FishPainter.h"
#include "Species.h"

namespace {

struct Creature {
  std::string name;  // the seed's base word: image name + ".png", clip address
  std::function<std::unique_ptr<Canvas>()> paint;
  Motion motion;
};

std::function<std::unique_ptr<Canvas>()> Fish(FishDesign (*design)()) {
  return [design] { return PaintFish(design()); };
}

std::vector<Creature> AllCreatures() {
  using namespace Species;
  using CreaturePlans::RayKind;
  return {
      {"AngelFish", Fish(AngelFish), Motion::Swim},
      {"ClownFish", Fish(ClownFish), Motion::Swim},
      {"Guppy", Fish(Guppy), Motion::Swim},
      {"BlueTang", Fish(BlueTang), Motion::Swim},
      {"YellowTang", Fish(YellowTang), Motion::Swim},
      {"SeaHorse", [] { return CreaturePlans::SeaHorse(); }, Motion::Hover},
      {"Basslet", Fish(Basslet), Motion::Swim},
      {"PufferFish", Fish(PufferFish), Motion::Hover},
      {"LionFish", Fish(LionFish), Motion::Swim},
      {"EagleRay", [] { return CreaturePlans::Ray(RayKind::Eagle); }, Motion::Flap},
      {"GoldFish", Fish(GoldFish), Motion::Swim},
      {"HermitCrab", [] { return CreaturePlans::HermitCrab(); }, Motion::Crawl},
      {"LaudTurtle", [] { return CreaturePlans::Turtle(true); }, Motion::Paddle},
      {"Mantaray", [] { return CreaturePlans::Ray(RayKind::Manta); }, Motion::Flap},
      {"SeaTurtle", [] { return CreaturePlans::Turtle(false); }, Motion::Paddle},
      {"Stingray", [] { return CreaturePlans::Ray(RayKind::Sting); }, Motion::Flap},
      {"Barracuda", Fish(Barracuda), Motion::Swim},
      {"Dolphin", [] { return CreaturePlans::Dolphin(); }, Motion::SwimLarge},
      {"MahiMahi", Fish(MahiMahi), Motion::Swim},
      {"WhaleShark", Fish(WhaleShark), Motion::SwimLarge},
      {"Sardina", Fish(Sardina), Motion::Swim},
      {"Perch", Fish(Perch), Motion::Swim},
      {"Pike", Fish(Pike), Motion::Swim},
      {"Tilapia", Fish(Tilapia), Motion::Swim},
      {"JellyFish", [] { return CreaturePlans::Jelly(false); }, Motion::Pulse},
      {"MoonJellyFish", [] { return CreaturePlans::Jelly(true); }, Motion::Pulse},
      {"Mackerel", Fish(Mackerel), Motion::Swim},
      {"Wahoo", Fish(Wahoo), Motion::Swim},
      {"Salmon", Fish(Salmon), Motion::Swim},
      {"KillerWhale", Fish(KillerWhale), Motion::SwimLarge},
      {"HammerHeadShark", Fish(HammerHeadShark), Motion::SwimLarge},
      {"WhiteShark", Fish(WhiteShark), Motion::SwimLarge},
      {"AlbacoreTuna", Fish(AlbacoreTuna), Motion::Swim},
      {"BlueWhale", Fish(BlueWhale), Motion::SwimLarge},
      {"Crappie", Fish(Crappie), Motion::Swim},
      {"LargeMouthBase", Fish(LargeMouthBase), Motion::Swim},
      {"Eel", Fish(Eel), Motion::Wriggle},
      {"Octopus", [] { return CreaturePlans::Octopus(); }, Motion::Hover},
      {"SwordFish", Fish(SwordFish), Motion::SwimLarge},
      {"GiantSquid", [] { return CreaturePlans::GiantSquid(); }, Motion::Pulse},
      {"Snapper", Fish(Snapper), Motion::Swim},
      {"CatFish", Fish(CatFish), Motion::Swim},
      {"Goby", Fish(Goby), Motion::Swim},
      {"SeaCucumber", [] { return CreaturePlans::SeaCucumber(); }, Motion::Crawl},
      {"OarFish", Fish(OarFish), Motion::Wriggle},
      {"Starfish", [] { return CreaturePlans::Starfish(); }, Motion::Spin},
      {"Manatee", [] { return CreaturePlans::Manatee(); }, Motion::Paddle},
      {"AnglerFish", Fish(AnglerFish), Motion::Hover},
      {"BarrelEye", Fish(BarrelEye), Motion::Swim},
      {"GulperEel", Fish(GulperEel), Motion::Wriggle},
      {"LanternFish", Fish(LanternFish), Motion::Swim},
      {"OgreFish", Fish(OgreFish), Motion::Swim},
      {"Oyster", [] { return CreaturePlans::Oyster(); }, Motion::Bob},
  };
}

}  // namespace

void RegisterCreatures(JobList& jobs) {
  for (const Creature& c : AllCreatures()) {
    jobs.AddSprite("Images/fishImages/" + c.name + ".png", c.paint);
    AddClip(jobs, c.name, c.motion);
  }
}
