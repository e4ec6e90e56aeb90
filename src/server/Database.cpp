#include "server/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {
namespace {

constexpr int BUSY_TIMEOUT_MILLIS = 5000;

int bindArgument(sqlite3_stmt* statement, int place, const Json& value) {
    if (value.is_null()) return sqlite3_bind_null(statement, place);
    if (value.is_boolean()) return sqlite3_bind_int(statement, place, value.get<bool>());
    if (value.is_number_integer()) return sqlite3_bind_int64(statement, place, value.get<std::int64_t>());
    if (value.is_number()) return sqlite3_bind_double(statement, place, value.get<double>());
    if (value.is_binary()) {
        const Bytes& bytes = value.get_binary();
        if (bytes.empty()) return sqlite3_bind_zeroblob(statement, place, 0);
        return sqlite3_bind_blob64(statement, place, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
    const std::string text = value.is_string() ? value.get<std::string>() : writeJson(value);
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json columnValue(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return nullptr;
    if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    const auto* first = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    const ByteView bytes(first, sqlite3_column_bytes(statement, column));
    return type == SQLITE_TEXT ? Json(asText(bytes)) : Json::binary(Bytes(bytes.begin(), bytes.end()));
}

}  // namespace

void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const FilePath& file) : _file(file) {
    std::error_code reportedByOpen;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), reportedByOpen);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MILLIS);
    // A commit has reached the operating system before it returns, so it survives the end of this process.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void Database::execute(const char* script) {
    check(sqlite3_exec(_connection.get(), script, nullptr, nullptr, nullptr));
}

Json Database::query(const char* sql, std::initializer_list<Json> arguments) {
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> inUse(prepared(sql), sqlite3_reset);
    sqlite3_stmt* statement = inUse.get();
    for (int place = 1; const Json& argument : arguments) check(bindArgument(statement, place++, argument));

    Json found = Json::array();
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Json& fields = found.emplace_back(Json::object());
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            fields[sqlite3_column_name(statement, column)] = columnValue(statement, column);
    }
    if (status != SQLITE_DONE) check(status);
    return found;
}

sqlite3_stmt* Database::prepared(const char* sql) {
    auto& kept = _statements[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v3(_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        kept.reset(statement);
    }
    return kept.get();
}

void Database::rollBack() {
    // It fails only when SQLite has rolled back by itself.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::check(int status) const {
    if (status != SQLITE_OK) throw IoError(fmt::format("{}: {}", _file.string(), sqlite3_errmsg(_connection.get())));
}

}  // namespace server
