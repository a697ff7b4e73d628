#pragma once
#include "engine/base/Color.h"
#include "engine/text/LineBreaker.h"
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

class Font;

// A label: UTF-8 text in a font from <Resources>/Fonts/, laid out in its rect with an alignment
// and optional word wrapping. Each character has its own quad of four vertices, which a
// component may move after ForceMeshUpdate(); the moved vertices are drawn until the text is
// laid out again (when its text, font, size, alignment, rect or scale changes).
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight
    };

    // One character of the text, in order of the code points.
    struct CharacterInfo {
        char32_t character = 0;
        // False for blanks, line breaks and characters the font cannot draw; they keep vertices.
        bool isVisible = false;
        // The first of the character's four vertices in the mesh.
        int vertexIndex = 0;
        int line = 0;
    };
    // Four vertices per character: bottom-left, top-left, top-right, bottom-right, in the rect's
    // local units (canvas units around its pivot), y up.
    struct Mesh {
        std::vector<glm::vec3> vertices;
        // Multiplied with the label's colour, per vertex.
        std::vector<Color> colors;
        // Atlas pixel corners of each vertex.
        std::vector<glm::vec2> atlasPixels;
    };

    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    // A font name in <Resources>/Fonts/ without ".ttf".
    void SetFont(std::string name);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    bool wrap() const { return wrap_; }
    // Breaks lines between words (and inside a word longer than the rect) to fit the rect's width.
    void SetWrap(bool wrap);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    float minFontSize() const { return minFontSize_; }
    // Lets the text shrink, down to this size, where it would not fit its rect at its own size:
    // wider than the rect (or, wrapped, taller than it). 0 (the default): it keeps its size.
    void SetMinFontSize(float size);
    // The size the last layout used: the font size, or less where the text had to shrink to fit.
    float fittedFontSize() const { return fittedFontSize_; }

    // Lays the text out again now from its own settings, dropping any moved vertices.
    void ForceMeshUpdate();
    // Lays out only when something changed since the last layout.
    void EnsureMesh();
    const std::vector<CharacterInfo>& characters() const { return characters_; }
    Mesh& mesh() { return mesh_; }
    const Mesh& mesh() const { return mesh_; }
    // Width of the widest line and height of all lines, in local units, from the last layout.
    glm::vec2 preferredSize() const { return preferredSize_; }

    void Draw(UiPainter& painter) override;
    // Its glyphs, which may reach past the rect.
    UiArea DrawnBounds() override;

private:
    struct LayoutKey {
        std::string text;
        std::string font;
        float fontSize = 0;
        Alignment alignment = Alignment::UpperLeft;
        bool wrap = false;
        float lineSpacing = 0;
        float minFontSize = 0;
        glm::vec2 rectMin{0.0f}, rectMax{0.0f};
        int pixelSize = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey CurrentKey() const;
    void Layout(const LayoutKey& key);
    // Lays the text out at one size; false when it does not fit the rect.
    bool LayoutAt(const LayoutKey& key, float fontSize);
    // Gives every character its quad once the lines are known; unit is local units per pixel.
    void PlaceQuads(const LayoutKey& key, Font& font, float unit, const std::u32string& codes,
                    const LineBreaker::Result& broken);

    std::string text_;
    std::string font_;
    float fontSize_ = 32.0f;
    Alignment alignment_ = Alignment::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    float minFontSize_ = 0.0f;
    float fittedFontSize_ = 32.0f;
    int fittedPixelSize_ = 1;

    bool laidOut_ = false;
    LayoutKey key_;
    Font* layoutFont_ = nullptr;
    std::vector<CharacterInfo> characters_;
    Mesh mesh_;
    glm::vec2 preferredSize_{0.0f};
};
