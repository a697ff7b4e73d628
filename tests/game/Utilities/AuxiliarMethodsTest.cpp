#include "Utilities/AuxiliarMethods.h"

#include <gtest/gtest.h>

TEST(AuxiliarMethods, SigmoidalProbabilityAtTheDepthsTheSpawnerUses) {
    struct Case {
        float y, maxProbability, boostPoint, k, expected, tolerance;
    };
    const Case cases[] = {
        {-200, 8, -200, 0.004f, 0.04f, 1e-7f},      {-200, 40, -200, 0.01f, 0.2f, 1e-7f},
        {0, 8, -200, 0.004f, 0.0248f, 1e-4f},       {0, 40, -200, 0.01f, 0.0477f, 1e-4f},
        {-3000, 40, -200, 0.01f, 0.4f, 1e-6f},      {100000, 40, -200, 0.01f, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AuxiliarMethods::CalculateSigmoidalProbability(c.y, c.maxProbability, c.boostPoint, c.k),
                    c.expected, c.tolerance)
            << "y=" << c.y << " max=" << c.maxProbability;
}
