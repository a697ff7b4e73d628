#pragma once
#include "engine/scene/Component.h"
#include "engine/render/Sprite.h"

#include <array>
#include <glm/glm.hpp>
#include <memory>

// Where it is active, renderers marked visible-inside-mask show through its sprite's alpha.
class SpriteMask : public Component {
public:
    std::shared_ptr<Sprite> sprite;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const override { return enabled_; }

    // The mask quad's world corners, in the same order as SpriteRenderer::WorldCorners.
    std::array<glm::vec2, 4> WorldCorners() const;

    void OnCreate() final;

private:
    bool enabled_ = true;
};
