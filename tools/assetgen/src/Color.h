/*
 * Builds colours from packed hex values and derives new ones by linear mixing.
 */
#pragma once
#include <algorithm>
#include <cstdint>

// An RGBA colour with channels in 0..1, the unit cairo works in.
struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  // The target takes this colour's own alpha, so shading leaves the opacity unchanged.
  Color Darker(double amount) const { return Mix({0, 0, 0, a}, amount); }
  Color Lighter(double amount) const { return Mix({1, 1, 1, a}, amount); }
  Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Alpha is mixed too; t is not clamped, so 0 to 1 stays between both colours.
  Color Mix(const Color& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }
};
