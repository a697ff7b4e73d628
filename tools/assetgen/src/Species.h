#pragma once
#include "FishSpec.h"

// The streamlined species of the seed, one look each.
namespace Species {
FishSpec AngelFish();
FishSpec ClownFish();
FishSpec Guppy();
FishSpec BlueTang();
FishSpec YellowTang();
FishSpec Basslet();
FishSpec PufferFish();
FishSpec LionFish();
FishSpec GoldFish();
FishSpec Barracuda();
FishSpec MahiMahi();
FishSpec WhaleShark();
FishSpec Sardina();
FishSpec Perch();
FishSpec Pike();
FishSpec Tilapia();
FishSpec Mackerel();
FishSpec Wahoo();
FishSpec Salmon();
FishSpec KillerWhale();
FishSpec HammerHeadShark();
FishSpec WhiteShark();
FishSpec AlbacoreTuna();
FishSpec BlueWhale();
FishSpec Crappie();
FishSpec LargeMouthBase();
FishSpec Eel();
FishSpec SwordFish();
FishSpec Snapper();
FishSpec CatFish();
FishSpec Goby();
FishSpec OarFish();
FishSpec AnglerFish();
FishSpec BarrelEye();
FishSpec GulperEel();
FishSpec LanternFish();
FishSpec OgreFish();
}  // namespace Species
