#include "DAL/ProgressRowCheck.h"

#include "DAL/DataReaderExtensions.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <vector>

namespace {
using Assets::Scripts::Utilities::DataReaderExtensions;

enum class Kind { Whole, Number, Flag };

struct Column {
    const char* name;
    Kind kind;
    double min;
    double max;
    // The table whose Id it must name, if any.
    const char* refersTo = nullptr;
};

constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();

const std::vector<Column> kStatistics = {
    {"Id", Kind::Whole, kInt32Min, kInt32Max},
    {"UserMoney", Kind::Number, -FLT_MAX, FLT_MAX},
    // Written by nothing but the seed and the reset, and read by no component.
    {"TotalFish", Kind::Whole, kInt32Min, kInt32Max},
    {"CurrentTutorialStep", Kind::Whole, 0, ProgressRowCheck::kLastTutorialStep},
    {"Completed", Kind::Flag, 0, 1},
    {"ComicCompleted", Kind::Flag, 0, 1},
    {"IsMusicMuted", Kind::Flag, 0, 1},
    {"IsSoundEffectsMuted", Kind::Flag, 0, 1},
    // -1 is none; any index outside the locales on hand is taken as none too, as the loader does.
    {"PreferredLanguage", Kind::Whole, kInt32Min, kInt32Max},
};

const std::vector<Column> kEquipment = {
    {"Id", Kind::Whole, kInt32Min, kInt32Max},
    {"HookId", Kind::Whole, kInt32Min, kInt32Max, "Hooks"},
    {"ShipId", Kind::Whole, kInt32Min, kInt32Max, "Ships"},
    {"LineLength", Kind::Number, -ProgressRowCheck::kDeepestLine, 0},
    {"HookCapacity", Kind::Whole, 0, ProgressRowCheck::kLargestHook},
};

std::string NumberText(double value) { return DataReaderExtensions::RealToText(value); }

std::string Wanted(const Column& column) {
    switch (column.kind) {
        case Kind::Flag: return "0 or 1";
        case Kind::Number:
            if (column.max == FLT_MAX) return "a number";
            return "a number from " + NumberText(column.min) + " to " + NumberText(column.max);
        case Kind::Whole:
            if (column.min == kInt32Min) return "a whole number of 32 bits";
            return "a whole number from " + NumberText(column.min) + " to " + NumberText(column.max);
    }
    return "";
}

std::string Found(const SQLite::Column& value) {
    switch (value.getType()) {
        case SQLITE_NULL: return "NULL";
        case SQLITE_BLOB: return "a blob";
        case SQLITE_TEXT: {
            std::string text = value.getString();
            if (text.size() > 24) text = text.substr(0, 24) + "...";
            return "the text \"" + text + "\"";
        }
        case SQLITE_INTEGER: return std::to_string(value.getInt64());
        default: return NumberText(value.getDouble());
    }
}

bool Fits(const Column& column, const SQLite::Column& value) {
    const int type = value.getType();
    if (type == SQLITE_INTEGER) {
        const auto number = static_cast<double>(value.getInt64());
        // Beyond 2^53 the double may round into the range: such a number is out of it anyway.
        if (value.getInt64() > (std::int64_t{1} << 53) || value.getInt64() < -(std::int64_t{1} << 53)) return false;
        return number >= column.min && number <= column.max;
    }
    // Reals stay reals only where they are not whole: a whole column or a flag never holds one.
    if (type == SQLITE_FLOAT && column.kind == Kind::Number) {
        const double number = value.getDouble();
        return number >= column.min && number <= column.max;
    }
    return false;
}

// The first bad column of the row the statement selects; "" when it has none.
std::string RowProblem(SQLite::Database& connection, const char* table, const std::vector<Column>& columns,
                       const std::string& whichRow) {
    std::string names;
    for (const Column& column : columns) names += std::string(names.empty() ? "" : ", ") + column.name;
    SQLite::Statement row(connection, "SELECT " + names + " FROM " + table + " " + whichRow + ";");
    if (!row.executeStep()) return std::string(table) + " has no row";
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const Column& column = columns[static_cast<std::size_t>(i)];
        const SQLite::Column value = row.getColumn(i);
        const std::string where = std::string(table) + "." + column.name;
        if (!Fits(column, value)) return where + " holds " + Found(value) + ", where " + Wanted(column) + " belongs";
        if (column.refersTo) {
            SQLite::Statement lookup(connection, std::string("SELECT 1 FROM ") + column.refersTo + " WHERE Id = ?;");
            lookup.bind(1, value.getInt64());
            if (!lookup.executeStep())
                return where + " holds " + Found(value) + ", the id of no row of " + column.refersTo;
        }
    }
    return "";
}
}  // namespace

std::string ProgressRowCheck::Problem(SQLite::Database& connection) {
    // The rows the repositories read: the last statistics row, the first equipment row.
    if (std::string problem =
            RowProblem(connection, "Statistics", kStatistics, "WHERE Id = (SELECT MAX(Id) FROM Statistics)");
        !problem.empty())
        return problem;
    return RowProblem(connection, "CurrentEquipment", kEquipment, "ORDER BY Id LIMIT 1");
}
