#pragma once

namespace server {

/// Moments are milliseconds since 1970. Tokens and codes are kept only as their digests.
inline constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY, displayName TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL,
    authDigest TEXT NOT NULL UNIQUE, refreshDigest TEXT NOT NULL UNIQUE,
    handedOver INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS accessTokens (digest TEXT PRIMARY KEY, userId TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS accessTokensByUser ON accessTokens (userId);

CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS information (
    applicationId TEXT NOT NULL, title TEXT NOT NULL, summary TEXT NOT NULL DEFAULT '',
    content TEXT NOT NULL DEFAULT '', important INTEGER NOT NULL DEFAULT 0, publicDate INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS log (id INTEGER PRIMARY KEY, received INTEGER NOT NULL, record TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS scores (
    categoryId TEXT NOT NULL, userId TEXT NOT NULL, score REAL NOT NULL, PRIMARY KEY (categoryId, userId));

CREATE TABLE IF NOT EXISTS blocks (
    id INTEGER PRIMARY KEY AUTOINCREMENT, userId TEXT NOT NULL, shelf TEXT NOT NULL, name TEXT NOT NULL,
    created INTEGER NOT NULL, userName TEXT, deviceName TEXT, data BLOB NOT NULL);
CREATE INDEX IF NOT EXISTS blocksByUser ON blocks (userId, shelf, name);
CREATE TABLE IF NOT EXISTS handOvers (
    userId TEXT PRIMARY KEY, digest TEXT NOT NULL UNIQUE, created INTEGER NOT NULL, data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS clears (rank INTEGER PRIMARY KEY AUTOINCREMENT, userId TEXT NOT NULL UNIQUE);

CREATE TABLE IF NOT EXISTS histories (
    id INTEGER PRIMARY KEY AUTOINCREMENT, userId TEXT NOT NULL, uploaded INTEGER NOT NULL, record TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS historiesByUser ON histories (userId);
CREATE TABLE IF NOT EXISTS names (
    name TEXT NOT NULL, userId TEXT NOT NULL, typed INTEGER NOT NULL, PRIMARY KEY (name, userId));
CREATE INDEX IF NOT EXISTS namesByTime ON names (typed);

CREATE TABLE IF NOT EXISTS wrongTries (subject TEXT NOT NULL, moment INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS wrongTriesBySubject ON wrongTries (subject, moment);
CREATE TABLE IF NOT EXISTS signUps (address TEXT NOT NULL, moment INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS signUpsByAddress ON signUps (address, moment);
CREATE TABLE IF NOT EXISTS loginKeys (digest TEXT PRIMARY KEY, userId TEXT NOT NULL, moment INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS loginKeysByTime ON loginKeys (moment);
)";

/// What a database of an earlier version lacks, one step a version; `PRAGMA user_version` counts the steps taken.
inline constexpr const char* MIGRATIONS[] = {
    // A hand-over code is known by the digest of its first signs too, and is redeemed by one device only: that
    // device may fetch it again and finish it again, every other is refused. A history record is stored once.
    R"(
ALTER TABLE handOvers ADD COLUMN nameDigest TEXT;
ALTER TABLE handOvers ADD COLUMN receiver TEXT;
ALTER TABLE handOvers ADD COLUMN finished INTEGER NOT NULL DEFAULT 0;
CREATE INDEX handOversByName ON handOvers (nameDigest);
ALTER TABLE histories ADD COLUMN digest TEXT;
CREATE UNIQUE INDEX historiesOnce ON histories (userId, digest);
)",
    // The sizes by which blocks and the log are bounded; what was stored before counts as nothing.
    R"(
ALTER TABLE blocks ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
ALTER TABLE log ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
)",
    // The sizes are summed from indexes: read from the rows, each size would be found only behind its stored data.
    R"(
CREATE INDEX blocksBySize ON blocks (userId, shelf, id, bytes);
CREATE INDEX logBySize ON log (id, bytes);
)",
    // A write that the client sends again with its key is done once: the key is known by its caller and the digest of
    // the two, with the digest of its request and, where it is small, the first answer; two trees in all, for every
    // keyed write writes to each. A wrong code that the same request tries again counts once.
    R"(
CREATE TABLE callKeys (
    scope TEXT NOT NULL, digest TEXT NOT NULL, request TEXT NOT NULL, moment INTEGER NOT NULL, answer,
    PRIMARY KEY (scope, digest)) WITHOUT ROWID;
CREATE INDEX callKeysByTime ON callKeys (moment);
ALTER TABLE wrongTries ADD COLUMN once TEXT;
CREATE INDEX wrongTriesOnce ON wrongTries (once) WHERE once IS NOT NULL;
)",
    // The logins and wrong codes of the last hour and ten minutes are forgotten by their moment, at each login and each
    // wrong code: read row by row, a crowd's tens of thousands would hold every call up.
    R"(
CREATE INDEX signUpsByTime ON signUps (moment);
CREATE INDEX wrongTriesByTime ON wrongTries (moment);
)",
};

}  // namespace server
