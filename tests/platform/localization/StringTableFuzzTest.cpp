// The game's own string tables, damaged many times over: a damaged table is read as far as it is
// sound or refused with a logged error, and never throws.
#include "engine/testing/LogCapture.h"
#include "localization/StringTable.h"
#include "support/Mutation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

TEST(StringTableFuzzTest, DamagedTablesAreReadOrLoggedNeverThrown) {
    constexpr int kMutations = 3000;
    std::vector<std::string> originals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(FISHING_TEST_RESOURCES) / "Localization")) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream bytes;
        // Read in binary so the bytes reach the mutation unchanged, with a new stream for each
        // file so that one file's contents or error state cannot carry over.
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        originals.push_back(bytes.str());
    }
    ASSERT_FALSE(originals.empty());
    LogCapture log;
    int logged = 0;
    for (int run = 0; run < kMutations; ++run) {
        Mutation mutation(static_cast<std::uint32_t>(run));
        // Takes the originals in turn: with two files, runs 0, 2 and 4 damage the first. The run
        // number goes into both the Mutation and the trace, which ties a failure to its input.
        const std::string damaged = mutation.Apply(originals[static_cast<std::size_t>(run) % originals.size()]);
        SCOPED_TRACE("mutation " + std::to_string(run) + ": " + mutation.done());
        log.Clear();
        StringTable table;
        ASSERT_NO_THROW(table = StringTable::Parse(damaged, "Fuzz.json"));
        // The result does not matter; the lookup only has to survive whatever was read.
        table.Find("MenuPlay");
        const auto errors = log.Texts(LogCapture::Level::Error);
        if (!errors.empty()) ++logged;
        // Searching backwards from position 0 matches only at the start, so this demands the
        // prefix that names the file.
        for (const std::string& error : errors) EXPECT_EQ(error.rfind("String table Fuzz.json", 0), 0u) << error;
    }
    std::printf("string table fuzz: %d damaged tables, %d logged\n", kMutations, logged);
    EXPECT_GT(logged, 0) << "no damage was ever logged: the mutations do not reach the parser";
}
