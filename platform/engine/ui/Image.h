#pragma once
#include "engine/ui/Graphic.h"
#include "engine/render/Sprite.h"

#include <memory>

// A sprite stretched over its rect, or a plain colour without one. A sliced image keeps its
// borders at their size and stretches only the middle, for panels and buttons of any size.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    // Border widths in sprite pixels: left, bottom, right, top.
    glm::vec4 sliceBorder{0.0f};
    // Canvas units per border pixel.
    float sliceScale = 1.0f;
    // A simple image keeps the sprite's proportions, centred in its rect.
    bool preserveAspect = false;

    void Draw(UiPainter& painter) override;
    Sprite* DrawnSprite() const override { return sprite.get(); }
    UiArea DrawnBounds() override { return DrawnArea(); }
    // A plain colour, or a picture whose file has no transparency, drawn without any.
    UiArea OpaqueArea() const override;

private:
    // The rect, or the part of it a picture that keeps its proportions fills.
    UiArea DrawnArea() const;
};
