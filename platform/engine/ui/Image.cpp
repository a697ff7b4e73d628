#include "engine/ui/Image.h"

#include "engine/ui/UiPainter.h"

#include <algorithm>

UiArea Image::DrawnArea() const {
    UiArea area = placement().CanvasArea();
    if (!sprite || !preserveAspect || !(type == Type::Simple || sliceBorder == glm::vec4(0.0f))) return area;
    const SDL_Rect& r = sprite->rect();
    if (r.w <= 0 || r.h <= 0 || area.empty()) return area;
    float aspect = static_cast<float>(r.w) / static_cast<float>(r.h);
    glm::vec2 size = area.size(), c = area.center();
    if (size.x / size.y > aspect) size.x = size.y * aspect;
    else size.y = size.x / aspect;
    return {c - size * 0.5f, c + size * 0.5f};
}

UiArea Image::OpaqueArea() const {
    if (DrawColor().ToSDL().a != 255 || (sprite && (!sprite->opaque() || sprite->knownBroken()))) return {};
    return DrawnArea();
}

void Image::Draw(UiPainter& painter) {
    UiArea area = DrawnArea();
    if (area.empty()) return;
    SDL_Color tint = DrawColor().ToSDL();
    if (tint.a == 0) return;
    if (!sprite) {
        painter.Rect(nullptr, area, {0, 0}, {0, 0}, tint);
        return;
    }
    SDL_Texture* texture = sprite->Texture(painter.renderer());
    if (!texture) return;
    const SDL_Rect& r = sprite->rect();
    float tw = static_cast<float>(sprite->textureWidth()), th = static_cast<float>(sprite->textureHeight());
    glm::vec2 uv0(r.x / tw, r.y / th), uv1((r.x + r.w) / tw, (r.y + r.h) / th);

    if (type == Type::Simple || sliceBorder == glm::vec4(0.0f)) {
        painter.Rect(texture, area, uv0, uv1, tint);
        return;
    }

    // Nine parts: the border sizes on the canvas, shrunk together when the rect is too small for them.
    glm::vec2 scale = placement().scale * sliceScale;
    float left = sliceBorder.x * scale.x, bottom = sliceBorder.y * scale.y;
    float right = sliceBorder.z * scale.x, top = sliceBorder.w * scale.y;
    if (left + right > area.width()) {
        float f = area.width() / (left + right);
        left *= f, right *= f;
    }
    if (bottom + top > area.height()) {
        float f = area.height() / (bottom + top);
        bottom *= f, top *= f;
    }
    const float xs[4] = {area.min.x, area.min.x + left, area.max.x - right, area.max.x};
    const float ys[4] = {area.min.y, area.min.y + bottom, area.max.y - top, area.max.y};
    const float us[4] = {uv0.x, (r.x + sliceBorder.x) / tw, (r.x + r.w - sliceBorder.z) / tw, uv1.x};
    // Texture rows run downwards: the bottom border is at the end of the rect.
    const float vs[4] = {uv1.y, (r.y + r.h - sliceBorder.y) / th, (r.y + sliceBorder.w) / th, uv0.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            UiArea part{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            if (part.empty()) continue;
            painter.Rect(texture, part, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, tint);
        }
}
