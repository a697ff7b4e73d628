/*
 * Checks ResourceFolderCheck::Problem, which answers an empty string for a usable resources folder
 * and otherwise a message with the folder's path and what it lacks. The cases build temporary
 * folders from chosen subfolders, and the last test puts the build's own resources through the
 * same check.
 */
#include "ResourceFolderCheck.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

TEST(ResourceFolderCheckTest, AFolderThatIsMissingOrLacksContentIsNamedWithWhatItLacks) {
    struct Case {
        std::vector<std::string> present;
        // Pieces the message holds besides the folder's name; none: no problem.
        std::vector<std::string> expected;
    };
    const std::vector<std::string> all = {"Animations", "Audio", "Fonts", "Images", "Localization"};
    const std::vector<Case> cases = {
        {all, {}},
        {{}, {"Fonts/", "Images/", "Localization/"}},
        {{"Animations", "Audio", "Fonts", "Localization"}, {"Images/"}},
        {{"Animations", "Audio", "Images", "Localization"}, {"Fonts/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.present));
        // A new folder for each case, so that subfolders made for one cannot hide what the next
        // one lacks.
        TempFolder temp;
        // The subfolders are left empty, and the first case still passes: their presence is enough
        // for the check.
        for (const auto& part : c.present) std::filesystem::create_directories(temp.path() / part);
        const std::string problem = ResourceFolderCheck::Problem(temp.path().string());
        if (c.expected.empty()) {
            EXPECT_EQ(problem, "");
            continue;
        }
        EXPECT_NE(problem.find(temp.path().string()), std::string::npos) << problem;
        for (const auto& piece : c.expected) EXPECT_NE(problem.find(piece), std::string::npos) << problem;
    }
}

TEST(ResourceFolderCheckTest, AMissingFolderIsNamed) {
    TempFolder temp;
    // The parent exists but this path is never created, which separates a missing folder from an
    // incomplete one.
    const std::string missing = (temp.path() / "nowhere").string();
    const std::string problem = ResourceFolderCheck::Problem(missing);
    EXPECT_NE(problem.find(missing), std::string::npos) << problem;
    EXPECT_NE(problem.find("does not exist"), std::string::npos) << problem;
}

TEST(ResourceFolderCheckTest, TheBuildsResourcesPass) {
    EXPECT_EQ(ResourceFolderCheck::Problem(FISHING_TEST_RESOURCES), "");
}
