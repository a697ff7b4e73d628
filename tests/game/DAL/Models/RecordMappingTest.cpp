/*
 * Covers the way from a SQLite column to a field of a record: GetValueByKey writes a value as text
 * by its column's declared type, and ColumnTextParser reads such text as a number or flag. The
 * fixture tests run selects on the started database, with the game's models or with a small record
 * that keeps one column's text. One of them changes the locale of the whole process for its
 * duration. The tests at the end call the parser directly and need no database.
 */
#include "DAL/ColumnTextParser.h"
#include "DAL/DataReaderExtensions.h"
#include "DAL/DatabaseManager.h"
#include "DAL/Models/CurrentEquipment.h"
#include "DAL/Models/Effect.h"
#include "DAL/Models/EffectType.h"
#include "DAL/Models/Fish.h"
#include "DAL/Models/Hooks.h"
#include "DAL/Models/Ships.h"
#include "DAL/Models/Statistics.h"
#include "DAL/Models/Trap.h"
#include "DAL/Models/Treasure.h"
#include "support/DatabaseFixture.h"

#include <clocale>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace Assets::Scripts::DAL;
using Assets::Scripts::Utilities::DataReaderExtensions;

namespace {
// The text that GetValueByKey gives for one column of each row.
class ColumnText : public Models::IMapable {
public:
    // ExecuteSelectQuery is given only a type and the SQL, so the column can't be handed to the
    // object. It has to be set here before the select, and it stays set for later ones.
    static inline std::string column;
    std::string text;
    void Map(const SqlRowReader& reader) override { text = DataReaderExtensions::GetValueByKey(reader, column); }
};

// A device that writes decimals with a comma. No such locale is installed on the build machine,
// so the C++ one is made with its own facet; a C locale with a comma is added where there is one.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character has the value 3, not the digit '3', and makes groups of three digits: 1234.5
    // is written as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

// Holds the comma locale for the length of a scope. It changes both the C++ and the C locale,
// which streams and the C number functions read separately.
class CommaLocale {
public:
    // global returns the locale it replaces, which is kept for the destructor. The new locale owns
    // the facet and deletes it.
    CommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {
        // setlocale returns null and changes nothing for a name that isn't installed, so the first
        // installed one is taken. If there is none, only the C++ locale has the comma.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"})
            if (std::setlocale(LC_ALL, name)) break;
    }
    ~CommaLocale() {
        // Putting back a named C++ locale sets the C locale too, so the C one is set last.
        std::locale::global(previous_);
        std::setlocale(LC_ALL, "C");
    }
    // A copy would put the old locale back a second time, at the end of its own scope.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    std::locale previous_;
};

// Runs a select that must give exactly one row. Another count is reported without ending the test.
// With no rows the caller still gets an empty record, so it can read fields without a null check;
// with several it gets the first. Exceptions from the mapping pass through, which the tests for
// bad columns rely on.
template <typename T>
std::shared_ptr<T> Row(DatabaseManager& db, const std::string& sql) {
    auto rows = db.ExecuteSelectQuery<T>(sql);
    EXPECT_EQ(rows.size(), 1u) << sql;
    return rows.empty() ? std::make_shared<T>() : rows.front();
}
}  // namespace

class RecordMappingTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        db = StartDatabase();
    }
    std::string TextOf(const std::string& column, int row) {
        // This must come before the select, as Map reads the column name while the rows are being
        // read.
        ColumnText::column = column;
        return Row<ColumnText>(*db, "SELECT * FROM Kinds WHERE RowId = " + std::to_string(row))->text;
    }
    std::shared_ptr<DatabaseManager> db;
};

TEST_F(RecordMappingTest, ColumnsAreWrittenAsTextByTheirDeclaredType) {
    // The mixed-case "Integer" checks that the case of a declared type makes no difference.
    // 2147483648 is one more than an int32 holds, yet it must come through whole, since nothing is
    // narrowed at this step.
    db->ExecuteQuery(
        "CREATE TABLE Kinds (RowId INTEGER, I INTEGER, J Integer, F FLOAT, B BOOLEAN, V VARCHAR(10), T TEXT);"
        "INSERT INTO Kinds VALUES (1, -5, 3, 0.5, 1, 'abc', 'x y'), (2, 2147483648, 0, 200, 0, '', NULL),"
        " (3, NULL, NULL, NULL, 2, NULL, 'last'), (4, 0, -1, -75, NULL, '12', '0.25');");
    struct Case {
        int row;
        const char* column;
        const char* text;
    };
    // The declared type decides the text: a 1 is "1" in an integer column but "True" in a boolean
    // one, where 2 is "True" as well. The real 200 is written without ".0". NULL gives an empty
    // text, the same as an empty string does. The last two cases find their column by a name in
    // the other case.
    for (const Case& c : {Case{1, "I", "-5"}, {1, "J", "3"}, {1, "F", "0.5"}, {1, "B", "True"}, {1, "V", "abc"},
                          {1, "T", "x y"}, {2, "I", "2147483648"}, {2, "J", "0"}, {2, "F", "200"}, {2, "B", "False"},
                          {2, "V", ""}, {2, "T", ""}, {3, "I", ""}, {3, "F", ""}, {3, "B", "True"}, {3, "V", ""},
                          {4, "J", "-1"}, {4, "F", "-75"}, {4, "B", ""}, {4, "V", "12"}, {4, "T", "0.25"},
                          {1, "f", "0.5"}, {1, "v", "abc"}}) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.column);
        EXPECT_EQ(TextOf(c.column, c.row), c.text);
    }
    EXPECT_THROW(TextOf("Missing", 1), std::out_of_range);
    // A computed column has no declared type, so this covers the text of a plain value. It is also
    // found by its alias in another case.
    ColumnText::column = "total";
    EXPECT_EQ(Row<ColumnText>(*db, "SELECT COUNT(*) AS Total FROM Kinds")->text, "4");
}

TEST_F(RecordMappingTest, EveryRecordMapsEveryColumnOfItsTable) {
    // The only fish whose speed isn't 1, so a speed that was not read from the row would show.
    auto fish = Row<Models::Fish>(*db, "SELECT * FROM Fish WHERE Id = 20");
    EXPECT_EQ(fish->Id, 20);
    EXPECT_EQ(fish->Name, "WhaleSharkName");
    EXPECT_EQ(fish->Image, "WhaleShark.png");
    EXPECT_EQ(fish->Animation, "WhaleShark");
    // Exact comparison is fine here, because whole numbers of this size and 0.5 have an exact
    // float value.
    EXPECT_EQ(fish->MinDepth, 40.0f);
    EXPECT_EQ(fish->MaxDepth, 980.0f);
    EXPECT_FALSE(fish->WasCaught);
    EXPECT_EQ(fish->Price, 50.0f);
    EXPECT_EQ(fish->Description, "WhaleSharkDescription");
    EXPECT_EQ(fish->FishCount, 0);
    EXPECT_EQ(fish->AnimationSpeed, 0.5f);

    auto door = Row<Models::Treasure>(*db, "SELECT * FROM Treasure WHERE Id = 10");
    EXPECT_EQ(door->Name, "TitanicDoorName");
    EXPECT_EQ(door->MinDepth, 200.0f);
    EXPECT_EQ(door->MaxDepth, 1450.0f);
    EXPECT_EQ(door->Price, 400.0f);
    EXPECT_EQ(door->Animation, "TitanicDoor");
    EXPECT_EQ(door->TreasureCount, 0);
    auto chest = Row<Models::Treasure>(*db, "SELECT * FROM Treasure WHERE Id = 12");
    EXPECT_EQ(chest->Name, "FinalTreasure");
    EXPECT_EQ(chest->Image, "Chest.png");
    EXPECT_EQ(chest->Animation, "");
    EXPECT_EQ(chest->Description, "FinalTreasureDescription");

    auto trap = Row<Models::Trap>(*db, "SELECT * FROM Trap WHERE Id = 6");
    EXPECT_EQ(trap->Name, "Sticky Algae");
    EXPECT_EQ(trap->Image, "SeaWeed.png");
    EXPECT_EQ(trap->Animation, "SeaWeed");
    EXPECT_EQ(trap->MinDepth, 10.0f);
    EXPECT_EQ(trap->MaxDepth, 1490.0f);
    EXPECT_EQ(trap->EffectId, 6);

    auto effect = Row<Models::Effect>(*db, "SELECT * FROM Effect WHERE Id = 2");
    EXPECT_EQ(effect->Name, "Vision Range Reduction");
    EXPECT_EQ(effect->EffectTypeId, 2);
    EXPECT_EQ(effect->Description, "The hook's vision range is reduced for a set duration.");
    EXPECT_EQ(effect->Strength, 10.0f);

    auto type = Row<Models::EffectType>(*db, "SELECT * FROM EffectType WHERE Id = 3");
    EXPECT_EQ(type->Name, "EscapeRandomFish");
    EXPECT_EQ(type->Image, "EscapeRandomFish.png");

    // The one hook that the seed marks as bought, so the flag is seen as true here, while the ship
    // and fish rows show it as false.
    auto hook = Row<Models::Hook>(*db, "SELECT * FROM Hooks WHERE Id = 1");
    EXPECT_EQ(hook->Name, "Base Hook 2");
    EXPECT_EQ(hook->Description, "BaseHook2Description");
    EXPECT_EQ(hook->Price, 600.0f);
    EXPECT_EQ(hook->Image, "HookBase2.png");
    EXPECT_TRUE(hook->IsBought);

    auto ship = Row<Models::Ships>(*db, "SELECT * FROM Ships WHERE Id = 5");
    EXPECT_EQ(ship->Name, "Family Boat");
    EXPECT_EQ(ship->Price, 18000.0f);
    EXPECT_EQ(ship->Image, "FifthBoat.png");
    EXPECT_EQ(ship->Animation, "FifthBoat");
    EXPECT_EQ(ship->KeyImage, "DiamondKey.png");
    EXPECT_FALSE(ship->IsBought);

    // No WHERE is needed: the seed has one row in this table, and Row reports a failure if there
    // are more.
    auto statistics = Row<Models::Statistics>(*db, "SELECT * FROM Statistics");
    EXPECT_EQ(statistics->Id, 1);
    EXPECT_EQ(statistics->UserMoney, 0.0f);
    EXPECT_EQ(statistics->CurrentTutorialStep, 1);
    EXPECT_FALSE(statistics->Completed);
    EXPECT_FALSE(statistics->IsSoundEffectsMuted);
    EXPECT_EQ(statistics->PreferredLanguage, -1);

    auto equipment = Row<Models::CurrentEquipment>(*db, "SELECT * FROM CurrentEquipment");
    EXPECT_EQ(equipment->HookId, 1);
    EXPECT_EQ(equipment->ShipId, 1);
    EXPECT_EQ(equipment->LineLength, -75.0f);
    EXPECT_EQ(equipment->HookCapacity, 1);
}

TEST_F(RecordMappingTest, ANullOrOutOfRangeNumberFailsTheWholeSelectButANullTextIsEmpty) {
    db->ExecuteQuery("UPDATE Fish SET Name = NULL WHERE Id = 1");
    EXPECT_EQ(Row<Models::Fish>(*db, "SELECT * FROM Fish WHERE Id = 1")->Name, "");
    struct Case {
        const char* change;
        bool overflow;
    };
    // A NULL column reads as an empty text, which the parser refuses as a number or flag with
    // invalid_argument. 2147483648 is a well-formed number but one past the largest int32, hence
    // the other exception.
    for (const Case& c : {Case{"UPDATE Fish SET Price = NULL WHERE Id = 2", false},
                          Case{"UPDATE Fish SET WasCaught = NULL WHERE Id = 2", false},
                          Case{"UPDATE Fish SET FishCount = NULL WHERE Id = 2", false},
                          Case{"UPDATE Fish SET FishCount = 2147483648 WHERE Id = 2", true}}) {
        SCOPED_TRACE(c.change);
        // Row 2 is made valid again before each change. Otherwise the NULL left by an earlier case
        // could throw first and hide the overflow.
        db->ExecuteQuery("UPDATE Fish SET Price = 10, WasCaught = 0, FishCount = 0 WHERE Id = 2");
        db->ExecuteQuery(c.change);
        // The select covers the whole table, so one bad row costs the caller the other 52 as well.
        if (c.overflow) EXPECT_THROW(db->ExecuteSelectQuery<Models::Fish>("SELECT * FROM Fish"), std::overflow_error);
        else EXPECT_THROW(db->ExecuteSelectQuery<Models::Fish>("SELECT * FROM Fish"), std::invalid_argument);
    }
}

TEST_F(RecordMappingTest, AHookMapsTheSameWhateverItsAnimationHolds) {
    auto before = Row<Models::Hook>(*db, "SELECT * FROM Hooks WHERE Id = 3");
    // These are pieces of SQL, so the text carries its own quotes. They store a NULL, a text and a
    // number in turn.
    for (const char* animation : {"NULL", "'other'", "42"}) {
        SCOPED_TRACE(animation);
        db->ExecuteQuery(std::string("UPDATE Hooks SET Animation = ") + animation + " WHERE Id = 3");
        auto after = Row<Models::Hook>(*db, "SELECT * FROM Hooks WHERE Id = 3");
        EXPECT_EQ(after->Name, before->Name);
        EXPECT_EQ(after->Description, before->Description);
        EXPECT_EQ(after->Price, before->Price);
        EXPECT_EQ(after->Image, before->Image);
        EXPECT_EQ(after->IsBought, before->IsBought);
    }
}

TEST_F(RecordMappingTest, NumbersReadTheSameUnderACommaDecimalLocale) {
    // In force until the end of the test, also when the ASSERT below leaves early. SetUp has
    // already run, so the seed was written before the change.
    CommaLocale comma;
    // A stream takes the global locale when it is constructed, so it has to be made after the
    // change.
    std::ostringstream probe;
    probe << 0.5;
    ASSERT_EQ(probe.str(), "0,5");  // the locale is really in force

    EXPECT_EQ(Row<Models::Fish>(*db, "SELECT * FROM Fish WHERE Id = 20")->AnimationSpeed, 0.5f);
    EXPECT_EQ(Row<Models::Treasure>(*db, "SELECT * FROM Treasure WHERE Id = 12")->Price, 120000.0f);
    EXPECT_EQ(Row<Models::CurrentEquipment>(*db, "SELECT * FROM CurrentEquipment")->LineLength, -75.0f);
    // This amount would be 1.234,5 in the locale, so both separators would do damage if it were
    // used on the way in or out.
    db->ExecuteQuery("UPDATE Statistics SET UserMoney = @money", {{"@money", 1234.5f}});
    EXPECT_EQ(Row<Models::Statistics>(*db, "SELECT * FROM Statistics")->UserMoney, 1234.5f);
    EXPECT_EQ(db->ExecuteScalarQuery<float>("SELECT UserMoney FROM Statistics"), 1234.5f);
    EXPECT_EQ(DataReaderExtensions::RealToText(0.5), "0.5");
    EXPECT_EQ(ColumnTextParser::ToFloat("0.5"), 0.5f);
    // The parser keeps to the point even here: "0,5" is no number, and "1.000" below is not read
    // as a thousand.
    EXPECT_THROW(ColumnTextParser::ToFloat("0,5"), std::invalid_argument);
    EXPECT_EQ(ColumnTextParser::ToInt("1000"), 1000);
    EXPECT_THROW(ColumnTextParser::ToInt("1.000"), std::invalid_argument);
}

// ---- parsing a column's text -------------------------------------------------------------------

TEST(ColumnTextParserTest, WholeNumbers) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Space around the number is skipped and one sign is allowed. Leading zeros don't make it
    // octal. Both ends of the int32 range must still fit.
    for (const Case& c : {Case{"0", 0}, {"-7", -7}, {" +7\t", 7}, {"\n42 ", 42}, {"2147483647", 2147483647},
                          {"-2147483648", std::numeric_limits<std::int32_t>::min()}, {"007", 7}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColumnTextParser::ToInt(c.text), c.value);
    }
    // The whole text has to be used up by an optional sign and at least one digit. So "1.0" and
    // "1e3" are refused too, although their values are whole.
    for (const char* text : {"", " ", "+", "-", "1.0", "+-7", "-+7", "--7", "7a", "1 2", "0x10", "1e3", "True"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ColumnTextParser::ToInt(text), std::invalid_argument);
    }
    // Well-formed numbers outside the range get an exception of their own. The last one doesn't
    // fit 64 bits either, so reading into a wider integer and comparing would not be enough.
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ColumnTextParser::ToInt(text), std::overflow_error);
    }
}

TEST(ColumnTextParserTest, Reals) {
    struct Case {
        const char* text;
        float value;
    };
    // Unlike whole numbers, reals may have an exponent and may leave out the digit before the
    // point.
    for (const Case& c : {Case{"0.5", 0.5f}, {" +1.5e2 ", 150.0f}, {"-0.25", -0.25f}, {"3", 3.0f}, {".5", 0.5f},
                          {"-75", -75.0f}, {"1E-3", 0.001f}, {"0.1", 0.1f}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColumnTextParser::ToFloat(c.text), c.value);
    }
    // Hexadecimal reals, an exponent without digits and anything left after the number are
    // refused.
    for (const char* text : {"", "  ", "1,5", "abc", "1.5.2", "+-1", "0x1p3", "1e", "5 $"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ColumnTextParser::ToFloat(text), std::invalid_argument);
    }
    // The text of a stored real reads back as that real, rounded once to single precision.
    const double stored = 0.1 + 1e-12;
    EXPECT_EQ(ColumnTextParser::ToFloat(DataReaderExtensions::RealToText(stored)), static_cast<float>(stored));
}

TEST(ColumnTextParserTest, RoundingBeyondTheFloatRange) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ColumnTextParser::NearestFloat(1e39), kInfinity);
    EXPECT_EQ(ColumnTextParser::NearestFloat(-1e39), -kInfinity);
    // Slightly above the largest float, but by less than half a step: the step there is about 6e-8
    // of the value and the excess is 1e-9. Rounding to nearest therefore gives the maximum, while
    // 1e39 is far beyond it and becomes infinity.
    EXPECT_EQ(ColumnTextParser::NearestFloat(static_cast<double>(kMax) * (1 + 1e-9)), kMax);
    EXPECT_EQ(ColumnTextParser::NearestFloat(-static_cast<double>(kMax) * (1 + 1e-9)), -kMax);
    EXPECT_EQ(ColumnTextParser::NearestFloat(0.5), 0.5f);
}

TEST(ColumnTextParserTest, Flags) {
    for (const char* text : {"True", "true", " TRUE ", "tRuE"}) EXPECT_TRUE(ColumnTextParser::ToBool(text)) << text;
    for (const char* text : {"False", "false", "\tFALSE\n"}) EXPECT_FALSE(ColumnTextParser::ToBool(text)) << text;
    // Only the two words count as flags. "1" and "0" are refused, as a boolean column has already
    // been written as True or False, and the empty text of a NULL flag fails here too.
    for (const char* text : {"", "1", "0", "yes", "Tru", "True!"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ColumnTextParser::ToBool(text), std::invalid_argument);
    }
}
