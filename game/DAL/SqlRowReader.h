#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <string>

// The current row of a running select: column names, declared types and values.
// It only lives for the duration of one row callback, so it never outlives its statement.
class SqlRowReader {
public:
    explicit SqlRowReader(sqlite3_stmt& statement) : statement_(statement) {}

    int ColumnCount() const { return sqlite3_column_count(&statement_); }
    std::string ColumnName(int index) const { return Text(sqlite3_column_name(&statement_, index)); }
    // Empty for a computed column (an expression has no declared type).
    std::string DeclaredType(int index) const { return Text(sqlite3_column_decltype(&statement_, index)); }
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int StorageType(int index) const { return sqlite3_column_type(&statement_, index); }
    std::int64_t Integer(int index) const { return sqlite3_column_int64(&statement_, index); }
    double Real(int index) const { return sqlite3_column_double(&statement_, index); }
    std::string String(int index) const {
        const auto* bytes = sqlite3_column_text(&statement_, index);
        if (!bytes) return {};
        return std::string(reinterpret_cast<const char*>(bytes),
                           static_cast<std::size_t>(sqlite3_column_bytes(&statement_, index)));
    }

private:
    static std::string Text(const char* raw) { return raw ? std::string(raw) : std::string(); }
    sqlite3_stmt& statement_;
};
