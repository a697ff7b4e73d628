/*
 * Opens one library that is expected to be installed and one that does not exist, each with and
 * without StartLoading before Wait, then checks Wait's answer, symbol lookup and the error text.
 * The SDL2_ttf library must be present where the test runs.
 */
#include "engine/base/SharedLibrary.h"

#include <gtest/gtest.h>

TEST(SharedLibraryTest, OpensInTheBackgroundOrOnDemandAndSaysWhyNot) {
    struct Case {
        const char* soname;
        bool inBackground;
        bool opens;
    };
    const Case cases[] = {
        {"libSDL2_ttf-2.0.so.0", true, true},
        {"libSDL2_ttf-2.0.so.0", false, true},
        {"libno-such-library-here.so.0", true, false},
        {"libno-such-library-here.so.0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.soname << (c.inBackground ? " in the background" : " on demand"));
        SharedLibrary library(c.soname);
        if (c.inBackground) {
            library.StartLoading();
            library.StartLoading();  // once is enough
        }
        EXPECT_EQ(library.Wait(), c.opens);
        // Wait can be asked repeatedly and must keep its first answer.
        EXPECT_EQ(library.Wait(), c.opens) << "asked again";
        if (c.opens) {
            EXPECT_TRUE(library.error().empty()) << library.error();
            // Only the address is compared with null; the function is never called.
            int (*init)() = nullptr;
            EXPECT_TRUE(library.Bind(init, "TTF_Init"));
            EXPECT_NE(init, nullptr);
            void (*missing)() = nullptr;
            EXPECT_FALSE(library.Bind(missing, "TTF_NoSuchFunction"));
            EXPECT_NE(library.error().find("TTF_NoSuchFunction"), std::string::npos) << library.error();
        } else {
            EXPECT_NE(library.error().find(c.soname), std::string::npos) << library.error();
            // Looking up a symbol after a failed open gives null.
            EXPECT_EQ(library.Symbol("TTF_Init"), nullptr);
        }
    }
}
