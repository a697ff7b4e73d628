#pragma once
#include <memory>

#include "Canvas.h"

// Body plans that are not streamlined: each drawn facing +x (or upright, head to the right), at `scale` times its
// full size.
namespace CreaturePlans {
enum class RayKind { Eagle, Manta, Sting };
std::unique_ptr<Canvas> Ray(RayKind kind, double scale = 1.0);
std::unique_ptr<Canvas> Turtle(bool leatherback, double scale = 1.0);
std::unique_ptr<Canvas> Jelly(bool moon, double scale = 1.0);
std::unique_ptr<Canvas> HermitCrab(double scale = 1.0);
std::unique_ptr<Canvas> Octopus(double scale = 1.0);
std::unique_ptr<Canvas> GiantSquid(double scale = 1.0);
std::unique_ptr<Canvas> SeaHorse(double scale = 1.0);
std::unique_ptr<Canvas> Starfish(double scale = 1.0);
std::unique_ptr<Canvas> SeaCucumber(double scale = 1.0);
std::unique_ptr<Canvas> Oyster(double scale = 1.0);
// Mammals whose shape a fish body cannot give: the beaked, arched dolphin and the chubby, whiskered manatee.
std::unique_ptr<Canvas> Dolphin(double scale = 1.0);
std::unique_ptr<Canvas> Manatee(double scale = 1.0);
}  // namespace CreaturePlans
