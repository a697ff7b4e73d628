/*
 * Checks the text NumberFormat::Plain gives for floats, doubles and integers: no exponent, no
 * trailing zeros and no sign on zero.
 */
#include "engine/base/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NumberFormatTest, WholeAmountsHaveNoDecimalsAndFractionsUseAPoint) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.1f is not exactly a tenth, yet must print as 0.1; 1e10f is exact in a float, so its digits
    // end in true zeros.
    for (const auto& c : std::vector<Case>{{45.0f, "45"},
                                           {0.0f, "0"},
                                           {-0.0f, "0"},
                                           {123.5f, "123.5"},
                                           {0.1f, "0.1"},
                                           {-75.0f, "-75"},
                                           {-12.25f, "-12.25"},
                                           {10000000.0f, "10000000"},
                                           {1e10f, "10000000000"}})
        EXPECT_EQ(NumberFormat::Plain(c.value), c.text) << c.text;
    EXPECT_EQ(NumberFormat::Plain(2.5), "2.5");
    EXPECT_EQ(NumberFormat::Plain(7), "7");
    EXPECT_EQ(NumberFormat::Plain(-3LL), "-3");
}
