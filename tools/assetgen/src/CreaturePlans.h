#pragma once
#include <memory>

#include "Canvas.h"

// Body plans that are not streamlined: each drawn facing +x (or upright, head to the right).
namespace CreaturePlans {
enum class RayKind { Eagle, Manta, Sting };
std::unique_ptr<Canvas> Ray(RayKind kind);
std::unique_ptr<Canvas> Turtle(bool leatherback);
std::unique_ptr<Canvas> Jelly(bool moon);
std::unique_ptr<Canvas> HermitCrab();
std::unique_ptr<Canvas> Octopus();
std::unique_ptr<Canvas> GiantSquid();
std::unique_ptr<Canvas> SeaHorse();
std::unique_ptr<Canvas> Starfish();
std::unique_ptr<Canvas> SeaCucumber();
std::unique_ptr<Canvas> Oyster();
// Mammals whose shape a fish body cannot give: the beaked, arched dolphin and the chubby, whiskered manatee.
std::unique_ptr<Canvas> Dolphin();
std::unique_ptr<Canvas> Manatee();
}  // namespace CreaturePlans
