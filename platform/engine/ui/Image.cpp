/*
 * Paints a plain rectangle, a whole sprite or a sprite cut into nine parts, and reports which area
 * that covers and which part of it hides what lies beneath. Painting, bounds and opaque area all
 * start from DrawnArea, and the nine-part edges come from SliceEdges for both Draw and OpaqueArea,
 * so what is reported matches what is painted. The placement from the layout pass must be current
 * before any of them is used.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiPainter.h"

#include <algorithm>

UiArea Image::DrawnArea() const {
    UiArea area = placement().CanvasArea();
    // Proportions are kept only when the picture is drawn whole; one with slice borders fills its
    // rect.
    if (!sprite || !preserveAspect || !(type == Type::Simple || sliceBorder == glm::vec4(0.0f))) return area;
    const SDL_Rect& r = sprite->rect();
    if (r.w <= 0 || r.h <= 0 || area.empty()) return area;
    float aspect = static_cast<float>(r.w) / static_cast<float>(r.h);
    glm::vec2 size = area.size(), c = area.center();
    // The side that is too long is cut: a 200 by 100 sprite in a 300 by 300 rect has aspect 2, so
    // it keeps width 300 and gets height 150, centred.
    if (size.x / size.y > aspect) size.x = size.y * aspect;
    else size.y = size.x / aspect;
    return {c - size * 0.5f, c + size * 0.5f};
}

UiArea Image::OpaqueArea() const {
    // Tried before the whole-picture test, so a panel with see-through corners can still report
    // its middle.
    if (MiddleOpaque()) {
        float xs[4], ys[4];
        SliceEdges(DrawnArea(), xs, ys);
        return {{xs[1], ys[1]}, {xs[2], ys[2]}};
    }
    if (DrawColor().ToSDL().a != 255 || (sprite && (!sprite->opaque() || sprite->knownBroken()))) return {};
    return DrawnArea();
}

bool Image::MiddleOpaque() const {
    if (!sprite || type != Type::Sliced || sliceBorder == glm::vec4(0.0f) || sprite->knownBroken() ||
        DrawColor().ToSDL().a != 255)
        return false;
    const int inset = sprite->opaqueInset();
    const float borders = std::min({sliceBorder.x, sliceBorder.y, sliceBorder.z, sliceBorder.w});
    // The extra pixel is the one the filter reads past the edge. With a smallest border of 8, an
    // inset of 7 passes and 8 does not; a negative inset never does.
    return inset >= 0 && static_cast<float>(inset + 1) <= borders;
}

void Image::SliceEdges(const UiArea& area, float (&xs)[4], float (&ys)[4]) const {
    glm::vec2 scale = placement().scale * sliceScale;
    float left = sliceBorder.x * scale.x, bottom = sliceBorder.y * scale.y;
    float right = sliceBorder.z * scale.x, top = sliceBorder.w * scale.y;
    // Both borders shrink by one factor, keeping their ratio: 30 and 10 in a width of 20 become 15
    // and 5. The middle then has no width, and Draw skips empty parts.
    if (left + right > area.width()) {
        float f = area.width() / (left + right);
        left *= f, right *= f;
    }
    if (bottom + top > area.height()) {
        float f = area.height() / (bottom + top);
        bottom *= f, top *= f;
    }
    xs[0] = area.min.x, xs[1] = area.min.x + left, xs[2] = area.max.x - right, xs[3] = area.max.x;
    ys[0] = area.min.y, ys[1] = area.min.y + bottom, ys[2] = area.max.y - top, ys[3] = area.max.y;
}

void Image::Draw(UiPainter& painter) {
    UiArea area = DrawnArea();
    if (area.empty()) return;
    SDL_Color tint = DrawColor().ToSDL();
    if (tint.a == 0) return;
    if (!sprite) {
        painter.Rect(nullptr, area, {0, 0}, {0, 0}, tint, tint.a == 255);
        return;
    }
    const TextureRegion& region = painter.RegionOf(*sprite);
    if (!region.texture) return;
    const bool opaque = tint.a == 255 && sprite->opaque();
    // Sprite pixels to the region's texture coordinates.
    const SDL_Rect& r = sprite->rect();
    // Texture coordinates per sprite pixel, so borders given in sprite pixels can be found
    // wherever the region lies in its texture.
    const float du = (region.u1 - region.u0) / static_cast<float>(r.w),
                dv = (region.v1 - region.v0) / static_cast<float>(r.h);
    auto u = [&](float px) { return region.u0 + px * du; };
    auto v = [&](float px) { return region.v0 + px * dv; };
    glm::vec2 uv0(region.u0, region.v0), uv1(region.u1, region.v1);

    if (type == Type::Simple || sliceBorder == glm::vec4(0.0f)) {
        painter.Rect(region.texture, area, uv0, uv1, tint, opaque);
        return;
    }

    float xs[4], ys[4];
    SliceEdges(area, xs, ys);
    // The largest panel's opaque middle is drawn unblended.
    const bool middleOpaque = painter.paintsHidden() && MiddleOpaque();
    const float w = static_cast<float>(r.w), h = static_cast<float>(r.h);
    // Source cuts use the unscaled borders, while the canvas edges in xs and ys use the scaled
    // ones; that difference is what stretches each part.
    const float us[4] = {uv0.x, u(sliceBorder.x), u(w - sliceBorder.z), uv1.x};
    // Texture rows run downwards: the bottom border is at the end of the rect.
    const float vs[4] = {uv1.y, v(h - sliceBorder.y), v(sliceBorder.w), uv0.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            UiArea part{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            if (part.empty()) continue;
            // A part's top edge is ys[j + 1], so vs[j + 1] goes first, as uv0 does for a whole
            // picture. An opaque sprite makes all nine parts opaque; otherwise only the centre, i
            // and j both 1, can be.
            painter.Rect(region.texture, part, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, tint,
                         opaque || (middleOpaque && i == 1 && j == 1));
        }
}
