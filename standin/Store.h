#pragma once
// The stand-in server's one SQLite file: players, save copies, start keys, pieces, withdrawals, the
// ledger of every balance change it grants or takes, and the time of every game-server call. A thin layer
// over statements with text and integer parameters; every request runs inside one transaction, so a refused
// request leaves the file as it was (its ledger lines too).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace standin {

/// A statement that SQLite refused, or a file that it could not open.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Store {
public:
    using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;
    using Row = std::vector<Value>;

    /// Opens (creating if need be) the database and its tables. Throws StoreError.
    explicit Store(const std::filesystem::path& file);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// Runs `work` in one transaction: committed when it returns true, rolled back when it returns false
    /// or throws (the exception goes on to the caller).
    bool Transaction(const std::function<bool()>& work);

    std::vector<Row> Query(std::string_view sql, std::initializer_list<Value> parameters = {});
    void Execute(std::string_view sql, std::initializer_list<Value> parameters = {});
    std::int64_t LastInsertId();

    /// Typed reads of a query cell; a null or another kind gives the fallback.
    static std::int64_t Integer(const Value& value, std::int64_t fallback = 0);
    static std::string Text(const Value& value);

    struct Handle;

private:
    std::unique_ptr<Handle> handle;
};

}  // namespace standin
