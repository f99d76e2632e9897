/*
 * Keeps the server's records in one SQLite file over a single connection. Opening it applies the
 * schema; after that every statement, including those that bracket a transaction, goes through
 * Query, which binds the parameters and copies the rows out. SQLite failures surface as
 * StoreError. Transaction state and the last insert id belong to the connection, so callers must
 * not interleave their work on one Store.
 */
#include "standin/Store.h"

#include <sqlite3.h>

namespace standin {
namespace {

// Run at every opening, hence IF NOT EXISTS. A column added here does not reach a table that
// already exists in a player's file.
const char* const schema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS players (
    user_id INTEGER PRIMARY KEY,
    token TEXT NOT NULL,
    openid TEXT NOT NULL UNIQUE,
    state TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS saves (
    user_id INTEGER PRIMARY KEY,
    data TEXT NOT NULL,
    saved INTEGER NOT NULL,
    count INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS start_keys (
    skey TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL,
    ad_id TEXT NOT NULL,
    created INTEGER NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS rewarded_keys (
    skey TEXT PRIMARY KEY);
CREATE TABLE IF NOT EXISTS pieces (
    user_id INTEGER NOT NULL,
    category TEXT NOT NULL,
    state TEXT NOT NULL,
    PRIMARY KEY (user_id, category));
CREATE TABLE IF NOT EXISTS withdrawals (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL,
    tier_id INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    optime INTEGER NOT NULL,
    day INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS ledger (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL,
    day INTEGER NOT NULL,
    time INTEGER NOT NULL,
    code TEXT NOT NULL,
    event TEXT NOT NULL,
    kind TEXT NOT NULL,
    amount INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS calls (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    code TEXT NOT NULL,
    at_ms INTEGER NOT NULL);
)";

}  // namespace

// Owns the connection. Statements must be finalized before it goes, since sqlite3_close refuses
// while any remain.
struct Store::Handle {
    sqlite3* db = nullptr;
    ~Handle() {
        if (db) sqlite3_close(db);
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw StoreError(what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
    }
};

// The handle is a complete member before the body runs, so a throw from here still closes the
// connection. SQLite usually supplies one even when opening fails, which lets Fail read its
// message.
Store::Store(const std::filesystem::path& file) : handle(std::make_unique<Handle>()) {
    if (sqlite3_open_v2(file.c_str(), &handle->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        handle->Fail("cannot open " + file.string());
    // Waits up to two seconds for another connection's lock before reporting busy.
    sqlite3_busy_timeout(handle->db, 2000);
    char* message = nullptr;
    if (sqlite3_exec(handle->db, schema, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "schema";
        sqlite3_free(message);
        throw StoreError("cannot set up " + file.string() + ": " + text);
    }
}

Store::~Store() = default;

// Commits when the work returns true; false or an exception rolls back. IMMEDIATE takes the write
// lock before the work reads anything. Calls cannot nest, as SQLite rejects a BEGIN inside a
// transaction.
bool Store::Transaction(const std::function<bool()>& work) {
    Execute("BEGIN IMMEDIATE");
    bool commit = false;
    try {
        commit = work();
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
    Execute(commit ? "COMMIT" : "ROLLBACK");
    return commit;
}

// Runs only the first statement in the text. Values bind by position, so the first fills parameter
// 1.
std::vector<Store::Row> Store::Query(std::string_view sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle->db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK)
        handle->Fail("statement");
    // Finalizes on every way out, including a throw from Fail.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);
    int index = 1;
    for (const Value& value : parameters) {
        if (const auto* number = std::get_if<std::int64_t>(&value))
            sqlite3_bind_int64(statement, index, *number);
        else if (const auto* text = std::get_if<std::string>(&value))
            sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                              SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(statement, index);
        ++index;
    }
    std::vector<Row> rows;
    for (;;) {
        const int step = sqlite3_step(statement);
        // A statement without result rows, such as a plain INSERT, ends here at once and returns
        // an empty list.
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) handle->Fail("step");
        Row row;
        const int columns = sqlite3_column_count(statement);
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(statement, column)) {
                case SQLITE_NULL: row.emplace_back(nullptr); break;
                case SQLITE_INTEGER:
                    row.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
                    break;
                // Reals and blobs also arrive as text. The byte count is asked for after the text,
                // because that conversion can change it; using it keeps embedded zero bytes.
                default: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                    row.emplace_back(std::string(
                        text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void Store::Execute(std::string_view sql, std::initializer_list<Value> parameters) {
    Query(sql, parameters);
}

// Read it right after the insert: a later one on this connection replaces it.
std::int64_t Store::LastInsertId() {
    return sqlite3_last_insert_rowid(handle->db);
}

// Text is not parsed: "12" gives the fallback, as null does.
std::int64_t Store::Integer(const Value& value, std::int64_t fallback) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    return fallback;
}

// Integers are written in decimal, 42 as "42"; null becomes an empty string.
std::string Store::Text(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return {};
}

}  // namespace standin
