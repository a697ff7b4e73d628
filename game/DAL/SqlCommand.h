#pragma once
#include "DAL/SqlRowReader.h"
#include "DAL/SqlValue.h"

#include <SQLiteCpp/Database.h>
#include <functional>
#include <memory>
#include <string>

// Runs a text of one or more statements, in order, on one open connection. Every placeholder of
// each statement is bound by name from the parameters; one without a value is an error, since
// SQLite would otherwise read it silently as NULL.
class SqlCommand {
public:
    using RowCallback = std::function<void(const SqlRowReader&)>;

    SqlCommand(SQLite::Database& connection, std::string text, SqlParameters parameters);

    // Steps every statement to its end; afterEach (when given) hears each finished statement's text.
    void Execute(const std::function<void(const std::string& statement)>& afterEach = {});
    // Every statement runs; the rows of the first statement that returns columns go to onRow.
    // Returns whether such a statement was found.
    bool ExecuteReader(const RowCallback& onRow);
    // Like ExecuteReader, but stops reading the result after its first row (stepping stops
    // there, as no more rows are wanted). onFirstRow is not called when there is no row.
    bool ExecuteForFirstRow(const RowCallback& onFirstRow);

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

    // Prepares and binds the statement that starts at the current position; empty when the
    // rest of the text holds no statement.
    Statement Next();
    void Bind(sqlite3_stmt& statement);
    // Returns true on a row, false when done; throws on an error.
    bool Step(sqlite3_stmt& statement);
    bool Run(const RowCallback& onRow, bool firstRowOnly);

    SQLite::Database& connection_;
    std::string text_;
    SqlParameters parameters_;
    std::size_t position_ = 0;
};
