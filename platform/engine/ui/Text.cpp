/*
 * Turns a UTF-8 string into one quad per code point and draws the quads from a font atlas. The
 * setters only store values; EnsureMesh() compares them, with the rect and the scale, to the key
 * of the last layout and calls Layout() on a difference. Layout() tries sizes through LayoutAt(),
 * which breaks the lines and has PlaceQuads() fill the mesh, so the mesh belongs to the last size
 * tried. Draw() and DrawnBounds() call EnsureMesh() first and then read that mesh, including
 * vertices moved by others.
 */
#include "engine/ui/Text.h"

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaker.h"
#include "engine/ui/UiPainter.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace {
// Both helpers rely on the order of the enum, three columns to a row: MiddleRight is 5, which
// gives column 2 and row 1.
int Column(Text::Alignment a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(Text::Alignment a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower
}  // namespace

Text::Text() {
    // Labels sit on buttons and panels; they should not take the press from them.
    raycastTarget = false;
    color = Color(0.15f, 0.15f, 0.15f, 1.0f);
}

void Text::SetText(std::string text) { text_ = std::move(text); }
void Text::SetFont(std::string name) { font_ = std::move(name); }
void Text::SetFontSize(float size) { fontSize_ = std::max(0.0f, size); }
void Text::SetAlignment(Alignment alignment) { alignment_ = alignment; }
void Text::SetWrap(bool wrap) { wrap_ = wrap; }
void Text::SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
void Text::SetMinFontSize(float size) { minFontSize_ = std::max(0.0f, size); }

Text::LayoutKey Text::CurrentKey() const {
    LayoutKey key;
    key.text = text_;
    key.font = font_;
    key.fontSize = fontSize_;
    key.alignment = alignment_;
    key.wrap = wrap_;
    key.lineSpacing = lineSpacing_;
    key.minFontSize = minFontSize_;
    key.rectMin = placement().rect.min;
    key.rectMax = placement().rect.max;
    // Part of the key so that a change of scale alone also leads to a new layout, with glyphs made
    // for the new size.
    key.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * placement().pixelsPerUnit)));
    return key;
}

void Text::EnsureMesh() {
    LayoutKey key = CurrentKey();
    if (laidOut_ && key == key_) return;
    Layout(key);
}

// Skips the key comparison: moved vertices do not change the key, so EnsureMesh() would keep them.
void Text::ForceMeshUpdate() { Layout(CurrentKey()); }

void Text::Layout(const LayoutKey& key) {
    // Holds the size asked for, not the fitted one. With the fitted size here, a shrunken text
    // would differ from CurrentKey() and be laid out again on every call.
    key_ = key;
    laidOut_ = true;
    // LayoutAt() has to come first, as it builds the mesh and sets the preferredSize_ that the
    // shrinking below starts from.
    if (LayoutAt(key, key.fontSize) || key.minFontSize <= 0.0f || key.minFontSize >= key.fontSize) return;
    // Too big for its rect: a size scaled down by how much it overflows (width grows with the size,
    // a wrapped block's height about with its square), then a little less until it fits; then the
    // largest whole pixel size between that and the last that did not fit. Whole pixels, so that
    // few sizes of the font are made.
    const float pixelsPerUnit = std::max(placement().pixelsPerUnit, 1e-3f);
    const glm::vec2 room = key.rectMax - key.rectMin;
    float tooBig = key.fontSize, size = key.fontSize;
    bool fits = false;
    for (int attempt = 0; attempt < 16 && size > key.minFontSize && !fits; ++attempt) {
        tooBig = size;
        // With one pixel per unit, a text of size 40 that is 300 wide in a room of 200 gets a
        // scale of 0.667, and 26.67 is floored to size 26.
        float scale = preferredSize_.x > room.x ? room.x / preferredSize_.x : 1.0f;
        // A wrapped block 400 high in a room of 100 is tried at half its size, as the square root
        // of 0.25 is 0.5.
        if (key.wrap && preferredSize_.y > room.y) scale = std::min(scale, std::sqrt(room.y / preferredSize_.y));
        // The cap of 0.97 makes each try smaller than the one before, even when the measured
        // overflow asks for no change.
        const float pixels = std::floor(size * std::min(scale, 0.97f) * pixelsPerUnit);
        size = std::max(key.minFontSize, pixels / pixelsPerUnit);
        fits = LayoutAt(key, size);
    }
    // The smallest size or the last attempt was still too big: its layout stays and the text
    // overflows.
    if (!fits) return;
    int low = static_cast<int>(std::lround(size * pixelsPerUnit));
    // The small subtraction keeps a rounding error from lifting a whole pixel size to the next
    // one.
    int high = static_cast<int>(std::ceil(tooBig * pixelsPerUnit - 1e-3f));
    bool laidOutAtLow = true;
    // Halves the gap, with low known to fit and high taken as too big. From 26 and 40 it tries 33
    // next, and it ends when the two are neighbours.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        laidOutAtLow = LayoutAt(key, static_cast<float>(middle) / pixelsPerUnit);
        if (laidOutAtLow) low = middle;
        else high = middle;
    }
    // The last size tried did not fit and its quads are in the mesh, so the best size is laid out
    // once more.
    if (!laidOutAtLow) LayoutAt(key, std::max(key.minFontSize, static_cast<float>(low) / pixelsPerUnit));
}

bool Text::LayoutAt(const LayoutKey& sized, float fontSize) {
    LayoutKey key = sized;
    key.fontSize = fontSize;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * placement().pixelsPerUnit)));
    fittedFontSize_ = fontSize;
    fittedPixelSize_ = key.pixelSize;
    const std::u32string codes = Utf8::Decode(key.text);
    const std::size_t n = codes.size();
    // Every character gets four vertices, blanks and line breaks too, so character i starts at
    // vertex i * 4. Old colours and moved positions are dropped here.
    characters_.assign(n, {});
    mesh_.vertices.assign(n * 4, glm::vec3(0.0f));
    mesh_.colors.assign(n * 4, Color::white);
    mesh_.atlasPixels.assign(n * 4, glm::vec2(0.0f));
    preferredSize_ = {0.0f, 0.0f};
    for (std::size_t i = 0; i < n; ++i) {
        characters_[i].character = codes[i];
        characters_[i].vertexIndex = static_cast<int>(i * 4);
    }
    Font* font = FontLibrary::Get(key.font, key.pixelSize);
    // Reported as fitting, since no smaller size would help. Without a font the characters stay,
    // but none is visible.
    if (!font || n == 0) return true;

    // Local units per atlas pixel: glyphs are rasterised at the size they are shown at.
    const float unit = key.fontSize / static_cast<float>(key.pixelSize);
    // The line breaker works with glyph advances in pixels, so the width is converted to pixels as
    // well.
    const float maxWidth = (key.rectMax.x - key.rectMin.x) / unit;

    const LineBreaker::Metrics metrics{
        [font](char32_t c) { return font->GetGlyph(c).advance; },
        [font](char32_t previous, char32_t next) { return font->Kerning(previous, next); }};
    const LineBreaker::Result broken = LineBreaker::Break(codes, metrics, maxWidth, key.wrap);
    for (std::size_t i = 0; i < n; ++i) characters_[i].line = broken.line[i];
    PlaceQuads(key, *font, unit, codes, broken);
    // A little slack for rounding: a text that fills its rect exactly fits.
    const glm::vec2 room = key.rectMax - key.rectMin + glm::vec2(0.5f);
    // Without wrapping only the width counts, so a single line taller than its rect does not
    // shrink.
    return preferredSize_.x <= room.x && (!key.wrap || preferredSize_.y <= room.y);
}

void Text::PlaceQuads(const LayoutKey& key, Font& font, float unit, const std::u32string& codes,
                      const LineBreaker::Result& broken) {
    const auto& lines = broken.lines;
    const int lineHeight = static_cast<int>(std::lround(font.lineSkip() * key.lineSpacing));
    const int blockHeight = font.ascent() - font.descent() + static_cast<int>(lines.size() - 1) * lineHeight;
    float top = key.rectMax.y;
    // y runs up, so a centred block starts half its height above the middle of the rect. A block
    // taller than the rect sticks out equally at both ends.
    if (Row(key.alignment) == 1) top = (key.rectMin.y + key.rectMax.y) * 0.5f + blockHeight * unit * 0.5f;
    if (Row(key.alignment) == 2) top = key.rectMin.y + blockHeight * unit;
    int widest = 0;
    for (auto& line : lines) widest = std::max(widest, line.width);
    preferredSize_ = {widest * unit, blockHeight * unit};

    for (std::size_t i = 0; i < codes.size(); ++i) {
        CharacterInfo& info = characters_[i];
        const LineBreaker::Line& line = lines[static_cast<std::size_t>(info.line)];
        float left = key.rectMin.x;
        // Each line is aligned by its own width, so a short line is centred apart from the widest
        // one.
        if (Column(key.alignment) == 1) left = (key.rectMin.x + key.rectMax.x) * 0.5f - line.width * unit * 0.5f;
        if (Column(key.alignment) == 2) left = key.rectMax.x - line.width * unit;
        float baseline = top - (font.ascent() + info.line * lineHeight) * unit;
        float penLeft = left + broken.penX[i] * unit;
        glm::vec3* v = &mesh_.vertices[i * 4];
        glm::vec2* uv = &mesh_.atlasPixels[i * 4];
        // A line break has no glyph, so its box below gets no width.
        const Font::Glyph* glyph = codes[i] == U'\n' ? nullptr : &font.GetGlyph(codes[i]);
        if (glyph && glyph->atlas.w > 0 && !LineBreaker::IsBlank(codes[i])) {
            float x0 = penLeft + glyph->offsetX * unit, x1 = x0 + glyph->atlas.w * unit;
            float y1 = baseline - glyph->offsetY * unit, y0 = y1 - glyph->atlas.h * unit;
            v[0] = {x0, y0, 0}, v[1] = {x0, y1, 0}, v[2] = {x1, y1, 0}, v[3] = {x1, y0, 0};
            float ax0 = static_cast<float>(glyph->atlas.x), ay0 = static_cast<float>(glyph->atlas.y);
            float ax1 = ax0 + glyph->atlas.w, ay1 = ay0 + glyph->atlas.h;
            // Atlas rows count downwards while vertices count upwards, so the bottom vertices take
            // the larger atlas y.
            uv[0] = {ax0, ay1}, uv[1] = {ax0, ay0}, uv[2] = {ax1, ay0}, uv[3] = {ax1, ay1};
            info.isVisible = true;
        } else {
            // A blank keeps a box over its advance, from the descent to the ascent.
            float x0 = penLeft, x1 = penLeft + (glyph ? glyph->advance : 0) * unit;
            float y0 = baseline + font.descent() * unit, y1 = baseline + font.ascent() * unit;
            v[0] = {x0, y0, 0}, v[1] = {x0, y1, 0}, v[2] = {x1, y1, 0}, v[3] = {x1, y0, 0};
        }
    }
}

UiArea Text::DrawnBounds() {
    EnsureMesh();
    if (mesh_.vertices.empty()) return {};
    glm::vec2 lo(mesh_.vertices.front()), hi = lo;
    // The boxes of blanks count too, so leading and trailing spaces can widen the result.
    for (const glm::vec3& v : mesh_.vertices) {
        lo = glm::min(lo, glm::vec2(v));
        hi = glm::max(hi, glm::vec2(v));
    }
    const UiPlacement& place = placement();
    const glm::vec2 a = place.LocalToCanvas(lo), b = place.LocalToCanvas(hi);
    // Taking min and max again keeps the area in order if the placement flips an axis.
    return {glm::min(a, b), glm::max(a, b)};
}

void Text::Draw(UiPainter& painter) {
    EnsureMesh();
    Color base = DrawColor();
    if (base.a <= 0.0f || characters_.empty()) return;
    // The glyph positions in the mesh refer to the atlas of the fitted size, so the font must be
    // fetched at that size and not at the one asked for.
    Font* font = FontLibrary::Get(key_.font, fittedPixelSize_);
    if (!font) return;
    SDL_Texture* texture = font->Texture(painter.renderer());
    if (!texture) return;
    // Texture positions are kept in atlas pixels and become shares from 0 to 1 here, by the size
    // the atlas has at drawing time.
    const float aw = static_cast<float>(font->atlasWidth()), ah = static_cast<float>(font->atlasHeight());
    const UiPlacement& place = placement();
    for (const CharacterInfo& info : characters_) {
        if (!info.isVisible) continue;
        const std::size_t first = static_cast<std::size_t>(info.vertexIndex);
        SDL_FPoint corners[4];
        SDL_FPoint uv[4];
        SDL_Color colors[4];
        for (std::size_t k = 0; k < 4; ++k) {
            const glm::vec3& v = mesh_.vertices[first + k];
            corners[k] = painter.ToScreen(place.LocalToCanvas({v.x, v.y}));
            uv[k] = {mesh_.atlasPixels[first + k].x / aw, mesh_.atlasPixels[first + k].y / ah};
            const Color& c = mesh_.colors[first + k];
            colors[k] = Color(base.r * c.r, base.g * c.g, base.b * c.b, base.a * c.a).ToSDL();
        }
        // Whole output pixels under each glyph's corner keep its pixels sharp.
        SDL_FPoint snapped = painter.SnapToPixel(corners[1]);
        // All four corners shift by what the top-left one needs, so the glyph moves without being
        // stretched: if 10.4 snaps to 10, each x goes down by 0.4.
        float dx = snapped.x - corners[1].x, dy = snapped.y - corners[1].y;
        for (auto& c : corners) c.x += dx, c.y += dy;
        painter.Quad(texture, corners, uv, colors);
    }
}
