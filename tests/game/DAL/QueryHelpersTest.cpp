/*
 * Tests the query calls of DatabaseManager on a real SQLite file: scalar reads, reads into
 * records, and statements with named values. Each QueryHelpersTest starts a manager and creates
 * the table Sample, whose columns cover the kinds of value a call can bind or convert. Where the
 * stored form matters, the file is read back over a separate connection, so the helpers' own
 * conversions cannot hide a wrong write. The tests at the end cover the connection string and the
 * path taken from it.
 */
#include "DAL/DatabaseManager.h"
#include "DAL/Models/IMapable.h"
#include "DAL/Models/RecordFieldReader.h"
#include "support/DatabaseFixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using Assets::Scripts::DAL::Models::IMapable;
using Assets::Scripts::DAL::Models::RecordFieldReader;

namespace {
// A record of the test table; Count must be a number, as a record's int property requires.
class SampleRow : public IMapable {
public:
    std::int32_t Id = 0;
    std::int32_t Count = 0;
    // Fields are looked up by column name, so a query for this record must return Id and Count,
    // while further columns of a SELECT * do no harm. A NULL in Count throws std::invalid_argument
    // out of Map.
    void Map(const SqlRowReader& reader) override {
        Id = RecordFieldReader::Int(reader, "Id");
        Count = RecordFieldReader::Int(reader, "Count");
    }
};
}  // namespace

class QueryHelpersTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db = StartDatabase();
        db->ExecuteQuery("CREATE TABLE Sample (Id INTEGER PRIMARY KEY, Count INTEGER, Amount FLOAT, Flag BOOLEAN, Label TEXT)");
    }
    // Reads the file as it is, past the helpers, on a connection closed again at once.
    template <typename Read>
    auto Stored(const std::string& sql, Read read) {
        // The statement is declared after the connection and therefore destroyed before it, as
        // SQLite needs for a clean close. The column belongs to the statement, so the reader has
        // to return a value of its own, such as a string or a number, and not the column itself.
        SQLite::Database file(DatabaseFile(), SQLite::OPEN_READONLY);
        SQLite::Statement statement(file, sql);
        // ASSERT_TRUE is only allowed in functions returning void, hence EXPECT_TRUE in this one.
        EXPECT_TRUE(statement.executeStep());
        return read(statement.getColumn(0));
    }
    std::shared_ptr<DatabaseManager> db;
};

TEST_F(QueryHelpersTest, ScalarReadsGiveZeroForNoRowAndForNull) {
    struct Case {
        const char* name;
        const char* rows;
        std::int32_t expected;
    };
    // An empty rows text leaves the table empty. The stored 0 stands beside "no row" and NULL
    // because a caller of a scalar read cannot tell the three apart.
    for (const Case& c : {Case{"no row", "", 0}, Case{"NULL", "INSERT INTO Sample (Id) VALUES (1)", 0},
                          Case{"stored 0", "INSERT INTO Sample (Id, Count) VALUES (1, 0)", 0},
                          Case{"stored -12", "INSERT INTO Sample (Id, Count) VALUES (1, -12)", -12},
                          Case{"text digits", "INSERT INTO Sample (Id, Label) VALUES (1, ' 12 ')", 12}}) {
        SCOPED_TRACE(c.name);
        db->ExecuteQuery("DELETE FROM Sample");
        if (*c.rows) db->ExecuteQuery(c.rows);
        // Only the last case reads Label: the text ' 12 ' must convert to 12 in spite of the
        // spaces around it.
        const char* column = std::string(c.name) == "text digits" ? "Label" : "Count";
        EXPECT_EQ(db->ExecuteScalarQuery<std::int32_t>(std::string("SELECT ") + column + " FROM Sample"), c.expected);
    }
    // The last case left just the row with Id 1, so this finds no row and checks the float form of
    // the same rule.
    EXPECT_EQ(db->ExecuteScalarQuery<float>("SELECT Amount FROM Sample WHERE Id = 99"), 0.0f);
}

TEST_F(QueryHelpersTest, ScalarReadsConvertByTheStoredValue) {
    // 4294967296 is 2 to the power of 32: it fits SQLite's 64-bit integer but not an int32.
    // Cutting it down to 32 bits would give 0, which looks like a missing row, so the read has to
    // throw instead.
    db->ExecuteQuery("INSERT INTO Sample (Id, Count, Amount, Label) VALUES (1, 3, -75.0, 'abc'), (2, 4294967296, 0.1, NULL)");
    EXPECT_EQ(db->ExecuteScalarQuery<float>("SELECT Amount FROM Sample WHERE Id = 1"), -75.0f);
    // An integer in the column is still readable as a float; the type asked for decides the
    // result.
    EXPECT_EQ(db->ExecuteScalarQuery<float>("SELECT Count FROM Sample WHERE Id = 1"), 3.0f);
    EXPECT_EQ(db->ExecuteScalarQuery<float>("SELECT Amount FROM Sample WHERE Id = 2"), 0.1f);
    EXPECT_EQ(db->ExecuteScalarQuery<std::int32_t>("SELECT COUNT(*) FROM Sample"), 2);
    EXPECT_THROW(db->ExecuteScalarQuery<std::int32_t>("SELECT Count FROM Sample WHERE Id = 2"), std::overflow_error);
    // Text that is no number is an error, unlike NULL, which reads as 0.
    EXPECT_THROW(db->ExecuteScalarQuery<std::int32_t>("SELECT Label FROM Sample WHERE Id = 1"), std::invalid_argument);
}

TEST_F(QueryHelpersTest, RowReadsKeepTheOrderAndGiveAnEmptyListForNoRow) {
    EXPECT_TRUE(db->ExecuteSelectQuery<SampleRow>("SELECT * FROM Sample").empty());
    db->ExecuteQuery("INSERT INTO Sample (Id, Count) VALUES (1, 10), (2, 20), (3, 30)");
    // Descending order runs against the primary key, so 30 in front and 10 at the end show that
    // the query's own order is kept.
    auto rows = db->ExecuteSelectQuery<SampleRow>("SELECT * FROM Sample ORDER BY Id DESC");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Count, 30);
    EXPECT_EQ(rows[2]->Count, 10);
    // Every read makes new records.
    EXPECT_NE(db->ExecuteSelectQuery<SampleRow>("SELECT * FROM Sample")[0], rows[2]);
}

TEST_F(QueryHelpersTest, ARowThatFailsToMapFailsTheWholeRead) {
    // The bad row is the second of three, so the mapping fails after one record was already read.
    // The caller must get the exception and not a list of one.
    db->ExecuteQuery("INSERT INTO Sample (Id, Count) VALUES (1, 10), (2, NULL), (3, 30)");
    EXPECT_THROW(db->ExecuteSelectQuery<SampleRow>("SELECT * FROM Sample ORDER BY Id"), std::invalid_argument);
    // The failed call held nothing open: the next one works.
    db->ExecuteQuery("UPDATE Sample SET Count = 20 WHERE Id = 2");
    EXPECT_EQ(db->ExecuteSelectQuery<SampleRow>("SELECT * FROM Sample").size(), 3u);
}

TEST_F(QueryHelpersTest, ValuesAreBoundByNameAsTheirKind) {
    // The values are listed in the reverse order of the placeholders, so binding by position would
    // put them into the wrong columns.
    db->ExecuteQuery("INSERT INTO Sample (Id, Count, Amount, Flag, Label) VALUES (@id, @count, @amount, @flag, @label)",
                     {{"@label", nullptr}, {"@flag", true}, {"@amount", 0.1f}, {"@count", -3}, {"@id", 1}});
    auto text = [](const SQLite::Column& c) { return c.getString(); };
    auto integer = [](const SQLite::Column& c) { return c.getInt(); };
    // SQLite has no storage class for booleans; true has to arrive as the integer 1 and false as
    // 0.
    EXPECT_EQ(Stored("SELECT typeof(Flag) FROM Sample", text), "integer");
    EXPECT_EQ(Stored("SELECT Flag FROM Sample", integer), 1);
    EXPECT_EQ(Stored("SELECT Count FROM Sample", integer), -3);
    EXPECT_TRUE(Stored("SELECT Label FROM Sample", [](const SQLite::Column& c) { return c.isNull(); }));
    // The float's own value, widened: not the double nearest to 0.1.
    const double amount = Stored("SELECT Amount FROM Sample", [](const SQLite::Column& c) { return c.getDouble(); });
    EXPECT_EQ(amount, static_cast<double>(0.1f));
    // 0.1f widened to double is about 0.10000000149, so the two comparisons tell a widened float
    // from a double parsed from the text "0.1".
    EXPECT_NE(amount, 0.1);
    db->ExecuteQuery("UPDATE Sample SET Flag = @flag", {{"@flag", false}});
    EXPECT_EQ(Stored("SELECT Flag FROM Sample", integer), 0);
}

TEST_F(QueryHelpersTest, APlaceholderWithoutAValueIsAnErrorAndChangesNothing) {
    db->ExecuteQuery("INSERT INTO Sample (Id, Count) VALUES (1, 5)");
    // The first statement lacks a value for @count. The second has an anonymous "?", which no key
    // can name, so it can never be filled from the list.
    for (const char* sql : {"UPDATE Sample SET Count = @count WHERE Id = @id", "UPDATE Sample SET Count = ? WHERE Id = @id"}) {
        SCOPED_TRACE(sql);
        // The message is checked as well as the type, so the exception has to be caught by hand;
        // without ADD_FAILURE a call that does not throw would pass.
        try {
            db->ExecuteQuery(sql, {{"@id", 1}});
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("placeholder"), std::string::npos) << e.what();
        }
        // The key is the whole name, "@" included.
        EXPECT_THROW(db->ExecuteQuery("UPDATE Sample SET Count = @count", {{"count", 1}}), std::invalid_argument);
        // Had the unfilled placeholder been left as NULL and the statement run, Count would now
        // read 0 instead of 5.
        EXPECT_EQ(db->ExecuteScalarQuery<std::int32_t>("SELECT Count FROM Sample"), 5);
    }
}

TEST_F(QueryHelpersTest, SeveralStatementsRunInOrderEachTakingTheValuesItNames) {
    // Run in order this gives 2 * 5 = 10; with the update first, the row would keep 2. Neither
    // statement names both values, so a value unknown to one of them must not be an error. The
    // blanks and the comment after the last semicolon must not count as a third statement.
    db->ExecuteQuery("INSERT INTO Sample (Id, Count) VALUES (1, @first);\n"
                     "  UPDATE Sample SET Count = Count * @factor WHERE Id = 1;  -- done\n",
                     {{"@first", 2}, {"@factor", 5}});
    EXPECT_EQ(db->ExecuteScalarQuery<std::int32_t>("SELECT Count FROM Sample"), 10);
}

TEST_F(QueryHelpersTest, AnUpdateThatMatchesNothingIsNoErrorAndAFailedCallLeavesNothingBehind) {
    db->ExecuteQuery("INSERT INTO Sample (Id, Count) VALUES (1, 5)");
    db->ExecuteQuery("UPDATE Sample SET Count = 9 WHERE Id = 42");
    EXPECT_EQ(db->ExecuteScalarQuery<std::int32_t>("SELECT Count FROM Sample"), 5);
    // Two ways to fail before anything runs: an unknown table and a misspelled keyword. The read
    // after them shows that the manager is still usable.
    EXPECT_THROW(db->ExecuteQuery("UPDATE Missing SET Count = 1"), SQLite::Exception);
    EXPECT_THROW(db->ExecuteScalarQuery<std::int32_t>("SELEC Count FROM Sample"), SQLite::Exception);
    EXPECT_EQ(db->ExecuteScalarQuery<std::int32_t>("SELECT Count FROM Sample"), 5);
}

TEST_F(QueryHelpersTest, AQueryOnAMissingFileFailsInsteadOfMakingAnEmptyOne) {
    // On Linux a connection held open would go on reading a deleted file, so the exception also
    // shows that the query opens the path anew. Opened with leave to create, SQLite would put a
    // new empty database there.
    fs::remove(DatabaseFile());
    EXPECT_THROW(db->ExecuteScalarQuery<std::int32_t>("SELECT COUNT(*) FROM Fish"), SQLite::Exception);
    EXPECT_FALSE(fs::exists(DatabaseFile()));
}

// Starts no manager in SetUp, because FilePathOf is static and the other test must set the folder
// before it creates its own manager.
class ConnectionPathTest : public DatabaseFixture {};

TEST_F(ConnectionPathTest, TheConnectionStringNamesAnAbsolutePathAfterItsPrefix) {
    // The path is what follows "URI=file:" and has to begin with "/". A missing prefix, a relative
    // path and an empty path are each refused.
    EXPECT_EQ(DatabaseManager::FilePathOf("URI=file:/data/dorv-fishing.db"), "/data/dorv-fishing.db");
    EXPECT_THROW(DatabaseManager::FilePathOf("file:/data/dorv-fishing.db"), std::invalid_argument);
    EXPECT_THROW(DatabaseManager::FilePathOf("URI=file:data/dorv-fishing.db"), std::invalid_argument);
    EXPECT_THROW(DatabaseManager::FilePathOf("URI=file:"), std::invalid_argument);
    // std::logic_error is the base class of std::invalid_argument, so this line accepts either of
    // them.
    EXPECT_THROW(DatabaseManager::FilePathOf(""), std::logic_error);
}

TEST_F(ConnectionPathTest, NoCharacterOfTheFolderChangesWhatIsOpened) {
    // In an SQLite URI these characters have a meaning: "?mode=ro" would open read-only, "#" would
    // end the path and "%41" would become "A". The folder name must reach SQLite as a plain path.
    const std::string folder = TestDataFolder::Path() + "/odd?mode=ro&cache=shared#x%41";
    ::setenv("FISHING_DATA_DIR", folder.c_str(), 1);
    auto odd = DatabaseManager::CreateAndCheckAtStartup();
    EXPECT_EQ(odd->dbName(), "URI=file:" + folder + "/dorv-fishing.db");
    EXPECT_TRUE(fs::exists(folder + "/dorv-fishing.db"));
    // Written, so not opened read-only.
    odd->ExecuteQuery("UPDATE Statistics SET UserMoney = 3");
    EXPECT_EQ(odd->ExecuteScalarQuery<float>("SELECT UserMoney FROM Statistics"), 3.0f);
    fs::remove_all(folder);
}
