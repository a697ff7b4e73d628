#pragma once
#include <glm/glm.hpp>

// An axis-aligned box by centre and size, as sprites and renderers report their extent.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 extents() const { return size * 0.5f; }
    glm::vec3 min() const { return center - extents(); }
    glm::vec3 max() const { return center + extents(); }
};
