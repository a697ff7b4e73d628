/*
 * Declares a set of parameterless functions, one per species, that each return a FishDesign by
 * value, so every call hands its caller an object of its own. Calling one needs the complete
 * FishDesign type, which is why its header is included here instead of a forward declaration.
 */
#pragma once
#include "FishDesign.h"

// The streamlined species of the seed, one look each.
namespace Species {
FishDesign AngelFish();
FishDesign ClownFish();
FishDesign Guppy();
FishDesign BlueTang();
FishDesign YellowTang();
FishDesign Basslet();
FishDesign PufferFish();
FishDesign LionFish();
FishDesign GoldFish();
FishDesign Barracuda();
FishDesign MahiMahi();
FishDesign WhaleShark();
FishDesign Sardina();
FishDesign Perch();
FishDesign Pike();
FishDesign Tilapia();
FishDesign Mackerel();
FishDesign Wahoo();
FishDesign Salmon();
FishDesign KillerWhale();
FishDesign HammerHeadShark();
FishDesign WhiteShark();
FishDesign AlbacoreTuna();
FishDesign BlueWhale();
FishDesign Crappie();
FishDesign LargeMouthBase();
FishDesign Eel();
FishDesign SwordFish();
FishDesign Snapper();
FishDesign CatFish();
FishDesign Goby();
FishDesign OarFish();
FishDesign AnglerFish();
FishDesign BarrelEye();
FishDesign GulperEel();
FishDesign LanternFish();
FishDesign OgreFish();
}  // namespace Species
