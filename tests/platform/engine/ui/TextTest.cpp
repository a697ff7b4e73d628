/*
 * Lays out labels and checks the mesh and character list that come out: four vertices a character,
 * alignment, wrapping, a missing font and shrinking to fit. A label is built under a new root and
 * laid out once; a test then changes a property, calls EnsureMesh and reads the result. Positions
 * are relative to the pivot at the rect's centre, with y upwards, so a 400-wide rect runs from
 * -200 to 200.
 */
#include "engine/ui/Text.h"
#include "engine/text/Utf8.h"
#include "support/UiFixture.h"

#include <string>
#include <vector>

namespace {
class TextTest : public UiFixture {
protected:
    // The rects are refreshed before the mesh is forced, because alignment and wrapping depend on
    // the size of the rect. Callers that change a property afterwards have to call EnsureMesh
    // before reading vertices or characters.
    Text& MakeLabel(const std::string& content, glm::vec2 size, float fontSize = 40.0f) {
        UiRect& rect = Child(MakeRoot().gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, size);
        auto& text = rect.gameObject().AddComponent<Text>();
        text.SetText(content);
        text.SetFontSize(fontSize);
        UiLayout::RefreshAll();
        text.ForceMeshUpdate();
        return text;
    }
    // The quad's corners run bottom-left, top-left, top-right, bottom-right, so offset 1 gives the
    // top edge, 0 the left and 2 the right.
    static float Top(const Text& t, int i) { return t.mesh().vertices[t.characters()[i].vertexIndex + 1].y; }
    static float Left(const Text& t, int i) { return t.mesh().vertices[t.characters()[i].vertexIndex].x; }
    static float Right(const Text& t, int i) { return t.mesh().vertices[t.characters()[i].vertexIndex + 2].x; }
};
}  // namespace

TEST_F(TextTest, EveryCharacterHasFourVerticesAndOnlyGlyphsAreVisible) {
    const std::string phrase = "¡Pingüino, año, café!";
    Text& text = MakeLabel(phrase, {700, 100});
    const auto& chars = text.characters();
    // The string is longer in bytes than in characters, so the count is compared with the decoded
    // text and not with phrase.size().
    ASSERT_EQ(chars.size(), Utf8::Decode(phrase).size());
    ASSERT_EQ(chars.size(), 21u) << "accented letters are one character each";
    EXPECT_EQ(text.mesh().vertices.size(), 84u);
    EXPECT_EQ(chars[0].character, U'¡');
    EXPECT_EQ(chars[5].character, U'ü');

    for (std::size_t i = 0; i < chars.size(); ++i) {
        const bool blank = chars[i].character == U' ';
        EXPECT_EQ(chars[i].isVisible, !blank) << i;
        // Blanks keep their four vertices too, which is what lets a character's index times 4 find
        // its quad.
        EXPECT_EQ(chars[i].vertexIndex, static_cast<int>(i * 4));
        const auto* v = &text.mesh().vertices[i * 4];
        // bottom-left, top-left, top-right, bottom-right
        EXPECT_LT(v[0].x, v[3].x) << "a blank still covers its advance: " << i;
        EXPECT_LT(v[0].y, v[1].y) << i;
        EXPECT_EQ(v[0].x, v[1].x);
        EXPECT_EQ(v[1].y, v[2].y);
        if (i > 0) {
            EXPECT_GE(Left(text, static_cast<int>(i)), Left(text, static_cast<int>(i) - 1)) << "left to right";
        }
    }
    // The diaeresis and the accent reach above the plain letters; ¡ hangs below the baseline.
    EXPECT_GT(Top(text, 5), Top(text, 7)) << "ü above n";
    EXPECT_GT(Top(text, 19), Top(text, 16)) << "é above a";
    // Vertex 0 is the bottom-left of ¡, and vertex 4 * 3 = 12 that of the n at index 3.
    EXPECT_LT(text.mesh().vertices[0].y, text.mesh().vertices[4 * 3].y) << "¡ below n";
    // Left-aligned at the top of a 700-wide rect centred on its pivot.
    EXPECT_NEAR(Left(text, 0), -350.0f, 8.0f);
    // The rect is 100 high about its centre, so its top edge is at 50.
    EXPECT_LE(Top(text, 5), 50.0f);
}

TEST_F(TextTest, MovedVerticesStayUntilTheTextIsLaidOutAgain) {
    Text& text = MakeLabel("a b", {400, 100});
    // A copy, not a reference: the loop below changes the vertices in place, and the old height is
    // needed for both comparisons.
    glm::vec3 original = text.mesh().vertices[0];
    for (auto& v : text.mesh().vertices) v.y += 10.0f;
    text.EnsureMesh();
    EXPECT_FLOAT_EQ(text.mesh().vertices[0].y, original.y + 10.0f) << "nothing changed: no new layout";
    // Forcing lays the text out even though nothing changed, which throws away the edits made to
    // the vertices.
    text.ForceMeshUpdate();
    EXPECT_FLOAT_EQ(text.mesh().vertices[0].y, original.y);
    text.SetText("a c");
    // New text is a change, so here EnsureMesh is enough to rebuild the mesh.
    text.EnsureMesh();
    EXPECT_EQ(text.characters()[2].character, U'c');
}

TEST_F(TextTest, AlignmentAndWrappingPlaceTheLines) {
    struct Case {
        Text::Alignment alignment;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 top, 1 middle, 2 bottom
    };
    for (const Case& c : std::vector<Case>{{Text::Alignment::UpperLeft, 0, 0},
                                           {Text::Alignment::MiddleCenter, 1, 1},
                                           {Text::Alignment::LowerRight, 2, 2}}) {
        Text& text = MakeLabel("Hola", {400, 300});
        text.SetAlignment(c.alignment);
        text.EnsureMesh();
        float left = Left(text, 0), right = Right(text, 3), width = text.preferredSize().x;
        // The rect runs from -200 to 200. A text 80 wide would start at -200 on the left, at -40
        // when centred and at 200 - 80 = 120 on the right.
        float expectedLeft = c.column == 0 ? -200.0f : c.column == 1 ? -width / 2 : 200.0f - width;
        EXPECT_NEAR(left, expectedLeft, 4.0f) << c.column;
        EXPECT_LE(right, 200.0f + 1.0f);
        float top = Top(text, 0);
        // The capital's top sits a little below the top of the line box.
        const float boxTop = c.row == 0 ? 150.0f : c.row == 1 ? text.preferredSize().y / 2 : -150.0f + text.preferredSize().y;
        // The window runs from 16 below the top of the line box up to the top itself, since the
        // gap above the capital depends on the font.
        EXPECT_NEAR(top, boxTop - 8.0f, 8.0f) << c.row;
        Start(config);
    }

    Text& wrapped = MakeLabel("uno dos tres cuatro cinco seis", {200, 400}, 30);
    // Lines are numbered from 0, so the last character's line plus one is the number of lines.
    int lines = wrapped.characters().back().line + 1;
    EXPECT_GE(lines, 3);
    for (std::size_t i = 0; i < wrapped.characters().size(); ++i) {
        // Blanks are skipped because one left at the end of a line may reach past the right edge,
        // which is at 100 for this 200-wide rect.
        if (wrapped.characters()[i].isVisible) {
            EXPECT_LE(Right(wrapped, static_cast<int>(i)), 100.0f + 1.0f) << i;
        }
    }
    // Words stay whole: every line starts with a letter after a blank (or the text's start).
    for (std::size_t i = 1; i < wrapped.characters().size(); ++i) {
        if (wrapped.characters()[i].line != wrapped.characters()[i - 1].line) {
            // The blank that allowed the break stays on the earlier line, so it is the last
            // character before the line number changes.
            EXPECT_EQ(wrapped.characters()[i - 1].character, U' ') << i;
        }
    }
    wrapped.SetWrap(false);
    wrapped.EnsureMesh();
    EXPECT_EQ(wrapped.characters().back().line, 0);
}

TEST_F(TextTest, AMissingFontIsReportedOnceAndTheTextStaysInvisible) {
    Text& text = MakeLabel("Hola", {400, 100});
    text.SetFont("NoSuchFont");
    text.EnsureMesh();
    // A second change forces another layout with the same missing font, which must not log a
    // second error.
    text.SetText("Adiós");
    text.EnsureMesh();
    // The characters are still listed without a font, five for "Adiós", but none of them is drawn.
    EXPECT_EQ(text.characters().size(), 5u);
    for (auto& c : text.characters()) EXPECT_FALSE(c.isVisible);
    auto errors = log.Texts(LogCapture::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchFont.ttf"), std::string::npos) << errors[0];
}

TEST_F(TextTest, AShrinkingTextKeepsItsSizeWhereItFitsAndShrinksOnlyAsFarAsItMustOrMay) {
    const std::string words = "Capacidad del anzuelo";
    struct Case {
        const char* what;
        glm::vec2 rect;
        bool wrap;
        float minimum;
    };
    const Case cases[] = {
        {"room enough", {900, 60}, false, 20.0f},
        {"one line too wide", {260, 60}, false, 16.0f},
        {"wrapped, too many lines for the height", {200, 90}, true, 12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Text& text = MakeLabel(words, c.rect, 40.0f);
        text.SetWrap(c.wrap);
        // A minimum size switches shrinking on: 40 is then the largest size to be used and this
        // the smallest. The height is checked below only for the wrapped case.
        text.SetMinFontSize(c.minimum);
        text.EnsureMesh();
        const glm::vec2 size = text.preferredSize();
        EXPECT_LE(size.x, c.rect.x + 0.5f);
        if (c.wrap) {
            EXPECT_LE(size.y, c.rect.y + 0.5f);
        }
        EXPECT_GE(text.fittedFontSize(), c.minimum);
        if (c.rect.x >= 900) {
            EXPECT_EQ(text.fittedFontSize(), 40.0f) << "a text that fits keeps its size";
        } else {
            EXPECT_LT(text.fittedFontSize(), 40.0f);
            // Not smaller than it has to be: a size a tenth larger would not fit.
            Text& bigger = MakeLabel(words, c.rect, text.fittedFontSize() * 1.1f);
            bigger.SetWrap(c.wrap);
            bigger.EnsureMesh();
            const glm::vec2 big = bigger.preferredSize();
            EXPECT_TRUE(big.x > c.rect.x || (c.wrap && big.y > c.rect.y)) << text.fittedFontSize();
        }
    }
    // The least size is kept even where the text still does not fit; without one, no shrinking.
    Text& least = MakeLabel(words, {60, 40}, 40.0f);
    least.SetWrap(false);
    least.SetMinFontSize(30.0f);
    least.EnsureMesh();
    // Exactly the minimum: the text is still too wide for 60 at this size, but shrinking ends
    // here.
    EXPECT_EQ(least.fittedFontSize(), 30.0f);
    Text& fixed = MakeLabel(words, {60, 40}, 40.0f);
    fixed.SetWrap(false);
    fixed.EnsureMesh();
    EXPECT_EQ(fixed.fittedFontSize(), 40.0f);
}
