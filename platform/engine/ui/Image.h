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
    // A plain colour, or a picture whose file has no transparency, drawn without any; of a sliced
    // picture whose middle is opaque (a panel), the middle.
    UiArea OpaqueArea() const override;

private:
    // The rect, or the part of it a picture that keeps its proportions fills.
    UiArea DrawnArea() const;
    // The canvas edges of a sliced picture's nine parts within the area, left to right and bottom
    // to top: the borders at their size, shrunk together when the area is too small for them.
    void SliceEdges(const UiArea& area, float (&xs)[4], float (&ys)[4]) const;
    // Sliced, untinted, and every pixel of the middle part and around it opaque (the filter reads
    // one pixel past a part's edge): nothing under the middle shows.
    bool MiddleOpaque() const;
};
