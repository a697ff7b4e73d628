/*
 * Measures the menu picture by pixels instead of trusting object positions. PaintedBy finds what
 * one renderer contributes by capturing the frame with and without it, and Overlap counts the
 * pixels two such masks share. The test restarts the game with each of five ships, checks that the
 * thought covers neither boat nor hook, and turns the hull's lowest painted row into a world
 * height to compare with the water.
 */
#include "DAL/Repositories/CurrentEquipmentRepository.h"
#include "DAL/Repositories/ShipRepository.h"
#include "e2e/DiveFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
using Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository;
using Assets::Scripts::DAL::Repositories::ShipRepository;

// Each boat in the menu as the player sees it, with the angler's thought shown.
class BoatTest : public DiveFixture {
protected:
    // The pixels that a picture paints: those that change when it is not drawn.
    struct Painted {
        // One flag per pixel at index y * w + x, with row 0 at the bottom of the picture.
        std::vector<bool> pixels;
        int w = 0, h = 0;
        // The lowest painted row, in logical pixels from the bottom; h when none.
        int lowest = 0;
        int count = 0;
    };
    // No frame is stepped between the two captures, so the renderer is the only thing switched
    // between them. It is left enabled afterwards, whatever its state was before. A failed capture
    // gives an empty mask with count 0.
    static Painted PaintedBy(SpriteRenderer& renderer) {
        SurfacePtr with = Screenshot::Capture();
        renderer.SetEnabled(false);
        SurfacePtr without = Screenshot::Capture();
        renderer.SetEnabled(true);
        Painted out;
        if (!with || !without) return out;
        out.w = with->w, out.h = with->h, out.lowest = with->h;
        out.pixels.assign(static_cast<std::size_t>(out.w * out.h), false);
        for (int y = 0; y < out.h; ++y)
            for (int x = 0; x < out.w; ++x) {
                // Surface rows run from the top while y counts from the bottom: in a picture 4
                // rows high, y = 0 reads row 3. Each pixel takes 4 bytes.
                const auto offset = (out.h - 1 - y) * with->pitch + x * 4;
                const auto* p = static_cast<const Uint8*>(with->pixels) + offset;
                const auto* q = static_cast<const Uint8*>(without->pixels) + offset;
                // Sums the differences of three channels: 20 in each makes 60 and counts as
                // painted, 19 in each makes 57 and does not.
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 60) continue;
                out.pixels[static_cast<std::size_t>(y * out.w + x)] = true;
                out.lowest = std::min(out.lowest, y);
                ++out.count;
            }
        return out;
    }
    // An empty mask overlaps nothing and gives 0, which is why the test first asserts that boat
    // and thought painted something.
    static int Overlap(const Painted& a, const Painted& b) {
        int n = 0;
        for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) n += a.pixels[i] && b.pixels[i];
        return n;
    }
    static SpriteRenderer& RendererOf(const std::string& name) {
        GameObject* object = Scenes::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<SpriteRenderer>();
    }
};
}  // namespace

TEST_F(BoatTest, EveryHullSitsInTheWaterAndTheThoughtStandsClearOfTheBoatAndTheRestingHook) {
    for (int ship = 1; ship <= 5; ++ship) {
        SCOPED_TRACE("ship " + std::to_string(ship));
        ShipRepository::Instance().BuyShip(ship);
        CurrentEquipmentRepository::Instance().UpdateShipSelected(ship);
        RestartGame();
        // SetUp fetched its camera before this restart, so the pointer is fetched again.
        camera = Camera::main();
        // The boat's own rocking clip, and a thought fully shown.
        Step(30 * 12);
        // A half-faded thought would change its pixels less and could fall below the threshold, so
        // the alpha must be exactly 1.
        ASSERT_EQ(RendererOf("ThoughtManager").color.a, 1.0f);
        ASSERT_TRUE(Screenshot::Save("boat_" + std::to_string(ship) + ".png"));

        const Painted boat = PaintedBy(RendererOf("BoatManager"));
        const Painted thought = PaintedBy(RendererOf("ThoughtManager"));
        const Painted hook = PaintedBy(RendererOf("Hook"));
        ASSERT_GT(boat.count, 0);
        ASSERT_GT(thought.count, 0);
        EXPECT_LE(Overlap(thought, boat), 10) << "the thought covers the boat";
        EXPECT_LE(Overlap(thought, hook), 10) << "the thought covers the resting hook";

        // The hull's bottom as drawn, with the waves in front of it out of the way.
        SpriteRenderer& waves = RendererOf("BoatWaves");
        waves.SetEnabled(false);
        const Painted hull = PaintedBy(RendererOf("BoatManager"));
        waves.SetEnabled(true);
        // Only the height is used, so the 360 for x does not matter. The water line is y = 0: a
        // bottom at -0.2 passes, 0.1 floats and -0.4 is too deep.
        const float bottom = camera->ScreenToWorldPoint({360.0f, static_cast<float>(hull.lowest), 0.0f}).y;
        EXPECT_LE(bottom, 0.0f) << "the hull floats above the water";
        EXPECT_GE(bottom, -0.35f) << "the hull sinks too deep";
    }
}
