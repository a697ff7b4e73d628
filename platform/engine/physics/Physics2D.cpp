/*
 * Holds the process-wide gravity and layer settings in one static object that the static methods
 * read and change.
 */
#include "engine/physics/Physics2D.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {
constexpr glm::vec2 kDefaultGravity{0.0f, -9.81f};

struct Settings {
    // One word per layer; bit n is set when that layer ignores layer n.
    std::array<std::uint32_t, Physics2D::kLayerCount> ignored{};
    glm::vec2 gravity = kDefaultGravity;
};

Settings& State() {
    static Settings settings;
    return settings;
}

// Must run before a layer is used as an index or a shift count; both are undefined outside the
// range.
void CheckLayer(int layer) {
    if (layer < 0 || layer >= Physics2D::kLayerCount)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0.." +
                                std::to_string(Physics2D::kLayerCount - 1));
}
}  // namespace

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    CheckLayer(a);
    CheckLayer(b);
    auto& ignored = State().ignored;
    if (ignore) {
        // Written both ways to keep the table symmetric: for layers 3 and 5, word 3 gets bit 5 and
        // word 5 gets bit 3.
        ignored[a] |= 1u << b;
        ignored[b] |= 1u << a;
    } else {
        ignored[a] &= ~(1u << b);
        ignored[b] &= ~(1u << a);
    }
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    CheckLayer(a);
    CheckLayer(b);
    return (State().ignored[a] >> b) & 1u;
}

glm::vec2 Physics2D::gravity() { return State().gravity; }
void Physics2D::SetGravity(const glm::vec2& gravity) { State().gravity = gravity; }

void Physics2D::ResetSettings() { State() = Settings{}; }
