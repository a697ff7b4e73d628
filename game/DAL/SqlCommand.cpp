/*
 * Works through a text of SQL statements one at a time: Next compiles the statement at position_,
 * moves past it and binds its values, and Execute or Run steps it before asking for the next.
 * Compiling this late matters, since a statement may need a table that an earlier one in the same
 * text creates. position_ only moves forward, so a command runs its text once. An error throws at
 * the failing statement, and undoing the earlier ones is left to the caller's transaction.
 */
#include "DAL/SqlCommand.h"

#include <SQLiteCpp/Exception.h>
#include <stdexcept>
#include <type_traits>
#include <utility>

SqlCommand::SqlCommand(SQLite::Database& connection, std::string text, SqlParameters parameters)
    : connection_(connection), text_(std::move(text)), parameters_(std::move(parameters)) {}

SqlCommand::Statement SqlCommand::Next() {
    sqlite3* handle = connection_.getHandle();
    while (position_ < text_.size()) {
        const char* start = text_.c_str() + position_;
        const char* tail = nullptr;
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v2(handle, start, static_cast<int>(text_.size() - position_), &raw, &tail);
        Statement statement(raw);
        if (code != SQLITE_OK) throw SQLite::Exception(handle, code);
        // SQLite sets tail just past the statement it compiled: after the first pass over "A; B"
        // the position stands behind the semicolon, and the next call compiles B.
        position_ = tail ? static_cast<std::size_t>(tail - text_.c_str()) : text_.size();
        // White space or a comment between statements compiles to nothing.
        if (!statement) continue;
        Bind(*statement);
        return statement;
    }
    return nullptr;
}

void SqlCommand::Bind(sqlite3_stmt& statement) {
    sqlite3* handle = connection_.getHandle();
    const int count = sqlite3_bind_parameter_count(&statement);
    // Placeholder indexes start at 1. The name comes with its prefix, so "@id" in the text needs
    // the key "@id", and a bare "?" has no name and ends in the throw below.
    for (int index = 1; index <= count; ++index) {
        const char* name = sqlite3_bind_parameter_name(&statement, index);
        auto found = name ? parameters_.find(name) : parameters_.end();
        if (found == parameters_.end())
            throw std::invalid_argument(std::string("No value was given for the placeholder ") +
                                        (name ? name : "?" + std::to_string(index)));
        int code = SQLITE_OK;
        std::visit(
            [&](auto value) {
                using T = decltype(value);
                // Settled at compile time for each type of the variant; SQLite has no boolean
                // type, so a bool is stored as 1 or 0.
                if constexpr (std::is_same_v<T, std::nullptr_t>) code = sqlite3_bind_null(&statement, index);
                else if constexpr (std::is_same_v<T, bool>) code = sqlite3_bind_int(&statement, index, value ? 1 : 0);
                else if constexpr (std::is_same_v<T, float>)
                    code = sqlite3_bind_double(&statement, index, static_cast<double>(value));
                else code = sqlite3_bind_int(&statement, index, value);
            },
            found->second);
        if (code != SQLITE_OK) throw SQLite::Exception(handle, code);
    }
}

bool SqlCommand::Step(sqlite3_stmt& statement) {
    const int code = sqlite3_step(&statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw SQLite::Exception(connection_.getHandle(), code);
}

void SqlCommand::Execute(const std::function<void(const std::string& statement)>& afterEach) {
    while (Statement statement = Next()) {
        while (Step(*statement)) {
        }
        // Called before the statement is finalized, as the text from sqlite3_sql lives only as
        // long as the statement.
        if (afterEach) afterEach(sqlite3_sql(statement.get()));
    }
}

bool SqlCommand::Run(const RowCallback& onRow, bool firstRowOnly) {
    bool found = false;
    while (Statement statement = Next()) {
        // Having columns is what counts, not having rows: in "UPDATE; SELECT a; SELECT b" the
        // first SELECT is the result even when it is empty, and the second is stepped with its
        // rows ignored.
        const bool isResult = !found && sqlite3_column_count(statement.get()) > 0;
        found = found || isResult;
        while (Step(*statement)) {
            if (!isResult) continue;
            onRow(SqlRowReader(*statement));
            // Ends only this statement's stepping; the outer loop still runs the statements after
            // it.
            if (firstRowOnly) break;
        }
    }
    return found;
}

bool SqlCommand::ExecuteReader(const RowCallback& onRow) { return Run(onRow, false); }
bool SqlCommand::ExecuteForFirstRow(const RowCallback& onFirstRow) { return Run(onFirstRow, true); }
