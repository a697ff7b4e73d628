/*
 * Checks that the effect lifts the corners of visible glyphs along a sine wave and leaves x, z and
 * blanks alone. MakeWavyLabel builds the label and its mesh, the test copies those vertices as the
 * resting layout, and each later frame is compared with that copy.
 */
#include "GeneralScripts/TextEffectManager.h"
#include "engine/base/Time.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
class TextEffectManagerTest : public UiFixture {
protected:
    // A wide label, so its glyphs sit at x values far enough apart to be out of phase.
    Text& MakeWavyLabel(const std::string& content) {
        UiRect& rect = Child(MakeRoot().gameObject(), "Title", {0.5f, 0.5f}, {0, 0}, {700, 120});
        auto& text = rect.gameObject().AddComponent<Text>();
        text.SetText(content);
        text.SetFontSize(60.0f);
        text.SetAlignment(Text::Alignment::MiddleCenter);
        rect.gameObject().AddComponent<TextEffectManager>().textComponent = &text;
        // The rectangles are laid out first, because the mesh built on the next line takes its
        // glyph positions from them.
        UiLayout::RefreshAll();
        text.ForceMeshUpdate();
        return text;
    }
};
}  // namespace

TEST_F(TextEffectManagerTest, VisibleGlyphCornersBobFromTheLayoutEachFrameAndBlanksStay) {
    Text& text = MakeWavyLabel("Ola  de mar");
    const std::vector<glm::vec3> layout = text.mesh().vertices;
    // Eleven characters, blanks included, with four corners each make 44 vertices. Index 3 is the
    // first of the two blanks after "Ola".
    ASSERT_EQ(layout.size(), 11u * 4u);
    ASSERT_FALSE(text.characters()[3].isVisible);

    constexpr float dt = 0.25f;
    for (int frame = 0; frame < 4; ++frame) {
        const float t = Time::time;  // what the frame about to run sees
        Frames(1, dt);
        SCOPED_TRACE(t);
        const auto& moved = text.mesh().vertices;
        for (const auto& character : text.characters()) {
            for (int corner = 0; corner < 4; ++corner) {
                const std::size_t v = static_cast<std::size_t>(character.vertexIndex + corner);
                const glm::vec3 from = layout[v];
                // At t = 0.25 and x = 100 the lift is 10 * sin(0.5 + 1.0), about 9.97. It is
                // measured from the resting layout, so an effect that added to the previous
                // frame's position would drift off and fail.
                const float lift = character.isVisible ? 10.0f * std::sin(2.0f * t + 0.01f * from.x) : 0.0f;
                EXPECT_NEAR(moved[v].y, from.y + lift, 1e-3f) << "vertex " << v;
                EXPECT_EQ(moved[v].x, from.x);
                EXPECT_EQ(moved[v].z, from.z);
            }
        }
    }
    // Corners of one glyph move apart: the wave runs along x.
    const auto& o = text.characters()[0];
    // Corners 1 and 2 differ in x and so in phase; an effect that took one phase for the whole
    // glyph would lift both equally.
    EXPECT_NE(text.mesh().vertices[o.vertexIndex + 1].y - layout[o.vertexIndex + 1].y,
              text.mesh().vertices[o.vertexIndex + 2].y - layout[o.vertexIndex + 2].y);
}
