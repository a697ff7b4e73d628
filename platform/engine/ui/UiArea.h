#pragma once
#include <algorithm>
#include <glm/glm.hpp>

// An axis-aligned rectangle by its corners, y up: the place of a UI rect, a clip, a hit area.
struct UiArea {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static UiArea FromPositionSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Grown outward by left, bottom, right and top.
    UiArea Expanded(const glm::vec4& by) const { return {{min.x - by.x, min.y - by.y}, {max.x + by.z, max.y + by.w}}; }
    UiArea Intersect(const UiArea& other) const {
        UiArea out{glm::max(min, other.min), glm::min(max, other.max)};
        out.max = glm::max(out.max, out.min);
        return out;
    }
    bool operator==(const UiArea&) const = default;
};
