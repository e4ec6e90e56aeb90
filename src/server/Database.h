#pragma once

#include <map>
#include <memory>

#include "server/Prelude.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// An SQLite file. Values go in and come out as JSON (a blob is a binary value), so a query can shape a reply.
/// Statements are literals, prepared once; whatever fails throws an IoError. For one thread at a time.
class Database {
public:
    /// Makes the file and its folder if need be; ":memory:" is no file.
    explicit Database(const FilePath& file);

    /// Statements without arguments, such as a schema.
    void execute(const char* script);

    /// A list of objects, by column name.
    template <class... Arguments>
    Json rows(const char* sql, const Arguments&... arguments) {
        return query(sql, {Json(arguments)...});
    }
    /// The first row, or null.
    template <class... Arguments>
    Json row(const char* sql, const Arguments&... arguments) {
        Json found = rows(sql, arguments...);
        return found.empty() ? Json() : std::move(found.front());
    }
    /// The only column of the first row, or null.
    template <class... Arguments>
    Json value(const char* sql, const Arguments&... arguments) {
        Json found = row(sql, arguments...);
        return found.is_null() ? Json() : std::move(found.front());
    }
    template <class... Arguments>
    void run(const char* sql, const Arguments&... arguments) {
        rows(sql, arguments...);
    }

    /// Keeps all that `work` writes, or nothing when it throws.
    template <class Work>
    auto transaction(Work work) {
        run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            run("COMMIT");
            return result;
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    Json query(const char* sql, std::initializer_list<Json> arguments);
    sqlite3_stmt* prepared(const char* sql);
    void rollBack();
    void check(int status) const;

    FilePath _file;
    std::unique_ptr<sqlite3, Release> _connection;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Release>> _statements;
};

}  // namespace server
