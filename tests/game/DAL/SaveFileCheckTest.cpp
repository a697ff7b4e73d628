/*
 * Checks three things about a save file: the list of seed tables, the checks that find a complete
 * database healthy, and the proof that the file can be written. Real SQLite files in a temporary
 * folder are used, because the proof is judged by its traces on disk. The bytes are compared
 * before and after, and the path of the rollback journal is looked at directly.
 */
#include "DAL/SaveFileCheck.h"
#include "DAL/Helpers/InitDatabaseComands.h"
#include "support/TempFolder.h"

#include <SQLiteCpp/Database.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using Assets::Scripts::DAL::Helpers::InitDatabaseComands;

namespace {
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(SaveFileCheckTest, TheSeedTablesAreEveryTableTheBatchDrops) {
    // The same nine the batch drops before it creates them, in its order.
    EXPECT_EQ(SaveFileCheck::SeedTables(),
              (std::vector<std::string>{"Fish", "Treasure", "EffectType", "Effect", "Trap", "Hooks", "Ships",
                                        "CurrentEquipment", "Statistics"}));
    // Rebuilds the batch text from the list, each table adding a line such as "\nDROP TABLE IF
    // EXISTS Fish;", so a missing, extra or reordered table makes the strings differ.
    std::string drops;
    for (const std::string& table : SaveFileCheck::SeedTables()) drops += "\nDROP TABLE IF EXISTS " + table + ";";
    EXPECT_EQ(drops + "\n", InitDatabaseComands::DropTables);
}

TEST(SaveFileCheckTest, TheWriteProofLeavesTheFileAsItWasAndFailsWhereNothingCanBeWritten) {
    TempFolder folder;
    const std::string path = (folder.path() / "save.db").string();
    {
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(InitDatabaseComands::RebuildBatch());
    }
    // Read after the creating connection has closed, so the bytes are the finished file.
    const std::string before = ReadBytes(path);
    {
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        EXPECT_NO_THROW(SaveFileCheck::ProveWritable(db));
        EXPECT_TRUE(SaveFileCheck::MissingTables(db).empty());
        EXPECT_EQ(SaveFileCheck::IntegrityProblem(db), "");
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));

    // It makes the journal beside the file for real: where no journal can be made, it fails.
    std::filesystem::create_directory(path + "-journal");
    {
        // The directory now occupies the journal's name, so SQLite cannot create a file there and
        // the proof has to throw.
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        EXPECT_THROW(SaveFileCheck::ProveWritable(db), SQLite::Exception);
    }
    std::filesystem::remove(path + "-journal");
    EXPECT_EQ(ReadBytes(path), before);

    SQLite::Database readOnly(path, SQLite::OPEN_READONLY);
    EXPECT_THROW(SaveFileCheck::ProveWritable(readOnly), SQLite::Exception);
    // And no transaction is left open behind the failure.
    EXPECT_NO_THROW(readOnly.exec("BEGIN; ROLLBACK;"));
}
