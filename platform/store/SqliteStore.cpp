#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include "platform/store/MemoryStore.h"

namespace {

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

void Report(const SqliteStore::ErrorLog& log, const std::string& message) {
  if (log) log(message);
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

bool SameName(const unsigned char* a, const char* b) {
  return a && sqlite3_stricmp(reinterpret_cast<const char*>(a), b) == 0;
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
  const unsigned char* text = sqlite3_column_text(stmt, col);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, col))};
}

// Floats compare by bits so that -0 replaces 0 and NaN does not rewrite itself forever.
bool SameStored(const StoredValue& a, const StoredValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// An SQLite failure while opening: these codes mean the file itself is no store, so it is
// moved aside; anything else (busy, I/O, full) leaves the file alone.
bool MeansNotAStore(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_CANTOPEN;
}

struct OpenFailure {
  bool notAStore;
  std::string why;
};

// Decodes one row's kind and value; on a mismatch says why instead.
std::optional<StoredValue> DecodeRow(sqlite3_stmt* row, std::string& why) {
  if (sqlite3_column_type(row, 1) != SQLITE_TEXT) {
    why = "its kind is not text";
    return std::nullopt;
  }
  const std::string kind = ColumnText(row, 1);
  const int type = sqlite3_column_type(row, 2);
  if (kind == "int") {
    if (type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(row, 2);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
      why = "its value does not fit an int";
      return std::nullopt;
    }
  } else if (kind == "float") {
    // SQLite turns a bound NaN into NULL, so NULL under 'float' is how NaN comes back.
    if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (type == SQLITE_FLOAT) {
      const double v = sqlite3_column_double(row, 2);
      if (!std::isfinite(v) || std::fabs(v) <= FLT_MAX) return static_cast<float>(v);
      why = "its value does not fit a float";
      return std::nullopt;
    }
  } else if (kind == "string") {
    if (type == SQLITE_TEXT) return ColumnText(row, 2);
  } else {
    why = "its kind " + Quoted(kind) + " is not int, float or string";
    return std::nullopt;
  }
  static const char* const typeNames[] = {"", "integer", "real", "text", "blob", "null"};
  why = "its value is " + std::string(typeNames[type]) + ", not " + kind;
  return std::nullopt;
}

// Whether an existing prefs table has the columns this store reads and writes, with the
// affinities that keep each value's SQLite type as written.
bool PrefsColumnsFit(sqlite3* db, std::string& why, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &raw, nullptr);
  Stmt stmt(raw);
  if (rc != SQLITE_OK) return false;
  bool key = false, kind = false, value = false;
  int columns = 0;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    ++columns;
    const unsigned char* name = sqlite3_column_text(stmt.get(), 1);
    const unsigned char* type = sqlite3_column_text(stmt.get(), 2);
    const bool pk = sqlite3_column_int(stmt.get(), 5) != 0;
    const bool untyped = !type || !*type || SameName(type, "BLOB");
    if (SameName(name, "key"))
      key = pk && SameName(type, "TEXT");
    else if (SameName(name, "kind"))
      kind = !pk && SameName(type, "TEXT");
    else if (SameName(name, "value"))
      value = !pk && untyped;
  }
  if (rc != SQLITE_DONE) return false;
  rc = SQLITE_OK;
  if (columns == 3 && key && kind && value) return true;
  why = "its prefs table does not have the columns key TEXT PRIMARY KEY, kind TEXT, value";
  return false;
}

}  // namespace

struct SqliteStore::Impl {
  Impl(const std::string& p, const ErrorLog& l) : path(p), log(l) {}

  std::string path;
  ErrorLog log;
  Db db;
  Stmt put, erase, eraseAll;
  std::map<std::string, StoredValue> values;
  // Keys whose last Set did not reach the file: setting the same value again retries it.
  std::set<std::string> unsaved;

  // Opens the file at path and loads it; on failure says why and whether it is no store.
  std::optional<OpenFailure> Load(std::vector<std::string>& rowErrors);
  bool Prepare(const char* sql, Stmt& out, int& rc);
  // Steps a write whose binding returned bound; on failure leaves SQLite's reason in error.
  bool Run(sqlite3_stmt* stmt, int bound, std::string& error);
  void WriteFailed(const std::string& what, const std::string& error) const {
    Report(log, "Could not " + what + " in " + Quoted(path) + ": " + error);
  }
};

bool SqliteStore::Impl::Prepare(const char* sql, Stmt& out, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return rc == SQLITE_OK;
}

std::optional<OpenFailure> SqliteStore::Impl::Load(std::vector<std::string>& rowErrors) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db.reset(raw);
  auto failed = [&](int code) {
    return OpenFailure{MeansNotAStore(code), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)};
  };
  if (rc != SQLITE_OK) return failed(rc);
  // Another copy of the game may hold the write lock for a moment.
  sqlite3_busy_timeout(raw, 2000);

  // Reading the schema first is what finds out whether this is an SQLite file at all.
  bool hasPrefs = false;
  std::string others;
  {
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(raw,
                            "SELECT type, name FROM sqlite_schema WHERE type IN ('table', 'view') "
                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                            -1, &s, nullptr);
    Stmt schema(s);
    if (rc != SQLITE_OK) return failed(rc);
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const unsigned char* type = sqlite3_column_text(s, 0);
      const unsigned char* name = sqlite3_column_text(s, 1);
      if (SameName(name, "prefs")) {
        if (!SameName(type, "table")) return OpenFailure{true, "its prefs is a view, not a table"};
        hasPrefs = true;
      } else {
        others += (others.empty() ? "" : ", ") + ColumnText(s, 1);
      }
    }
    if (rc != SQLITE_DONE) return failed(rc);
  }
  if (!hasPrefs && !others.empty()) return OpenFailure{true, "it has tables (" + others + ") but no prefs table"};
  if (hasPrefs) {
    std::string why;
    if (!PrefsColumnsFit(raw, why, rc)) return rc != SQLITE_OK ? failed(rc) : OpenFailure{true, why};
  }

  if (sqlite3_db_readonly(raw, "main") == 1) {
    rowErrors.push_back("Preferences file " + Quoted(path) + " is read-only: changes will not be kept");
  } else {
    // WAL appends each write and syncs once per commit; FULL makes that sync happen before
    // the call returns, so a write survives a killed process and a power cut alike.
    rc = sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
  }
  if (!hasPrefs) {
    rc = sqlite3_exec(raw, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
  }

  {
    Stmt rows;
    if (!Prepare("SELECT key, kind, value FROM prefs", rows, rc)) return failed(rc);
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
      const bool keyIsText = sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT;
      const std::string key = ColumnText(rows.get(), 0);
      std::string why = "its key is not text";
      std::optional<StoredValue> value = keyIsText ? DecodeRow(rows.get(), why) : std::nullopt;
      if (value) {
        values.emplace(key, std::move(*value));
      } else {
        // The row stays in the file for whatever wrote it; a Set of the key replaces it.
        rowErrors.push_back("Preference " + Quoted(key) + " in " + Quoted(path) + " is ignored: " + why);
      }
    }
    if (rc != SQLITE_DONE) return failed(rc);
  }

  if (!Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", put, rc) ||
      !Prepare("DELETE FROM prefs WHERE key = ?1", erase, rc) || !Prepare("DELETE FROM prefs", eraseAll, rc)) {
    return failed(rc);
  }
  return std::nullopt;
}

bool SqliteStore::Impl::Run(sqlite3_stmt* stmt, int bound, std::string& error) {
  const int rc = bound == SQLITE_OK ? sqlite3_step(stmt) : bound;
  const bool ok = rc == SQLITE_DONE;
  if (!ok) error = bound == SQLITE_OK ? sqlite3_errmsg(db.get()) : sqlite3_errstr(bound);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

namespace {

int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // The file system cannot refuse to replace by itself: check first, then rename.
  struct stat st;
  if (lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return -1;
  }
  return rename(from.c_str(), to.c_str());
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// SQLite's own side files carry part of the content, so they travel with the main file.
const char* const kSideFiles[] = {"-wal", "-shm", "-journal"};

// Moves path (and its side files) to the first free PATH.corrupt-YYYYMMDD-HHMMSS[-N].
bool MoveAside(const std::string& path, std::string& aside, std::string& why) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".corrupt-" + stamp;
  bool moved = false;
  for (int n = 1; n <= 1000 && !moved; ++n) {
    aside = n == 1 ? base : base + "-" + std::to_string(n);
    bool free = true;
    for (const char* side : kSideFiles) free = free && !Exists(aside + side);
    if (!free) continue;
    if (RenameNoReplace(path, aside) == 0) {
      moved = true;
    } else if (errno != EEXIST) {
      why = std::strerror(errno);
      return false;
    }
  }
  if (!moved) {
    why = "every name beside it is taken";
    return false;
  }
  for (const char* side : kSideFiles) {
    if (Exists(path + side) && RenameNoReplace(path + side, aside + side) != 0) {
      why = "moved the file but not its " + std::string(side) + " file: " + std::strerror(errno);
      return false;
    }
  }
  return true;
}

std::unique_ptr<KeyValueStore> InMemory(const SqliteStore::ErrorLog& log, const std::string& message) {
  Report(log, message + "; keeping preferences in memory only");
  return std::make_unique<MemoryStore>();
}

}  // namespace

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::string& path, const ErrorLog& logError) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) Report(logError, "Could not create folder " + Quoted(parent.string()) + ": " + ec.message());
  }

  std::vector<std::string> rowErrors;
  auto impl = std::make_unique<Impl>(path, logError);
  std::optional<OpenFailure> failure = impl->Load(rowErrors);
  if (failure) {
    // Closing must not checkpoint a foreign WAL into the file: it moves aside as it was.
    if (impl->db) sqlite3_db_config(impl->db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    impl.reset();
    if (!failure->notAStore || !Exists(path)) {
      return InMemory(logError, "Could not open preferences " + Quoted(path) + ": " + failure->why);
    }
    std::string aside, why;
    if (!MoveAside(path, aside, why)) {
      return InMemory(logError, "Preferences file " + Quoted(path) + " is not a valid store (" + failure->why +
                                    ") and could not be moved aside to " + Quoted(aside) + ": " + why);
    }
    Report(logError, "Preferences file " + Quoted(path) + " was not a valid store (" + failure->why +
                         "); moved it to " + Quoted(aside) + " and started a fresh store");
    rowErrors.clear();
    impl = std::make_unique<Impl>(path, logError);
    failure = impl->Load(rowErrors);
    if (failure) return InMemory(logError, "Could not create a fresh store at " + Quoted(path) + ": " + failure->why);
  }
  for (const std::string& e : rowErrors) Report(logError, e);
  return std::unique_ptr<KeyValueStore>(new SqliteStore(std::move(impl)));
}

SqliteStore::SqliteStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqliteStore::~SqliteStore() = default;

std::optional<StoredValue> SqliteStore::Get(const std::string& key) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return std::nullopt;
  return it->second;
}

void SqliteStore::Set(const std::string& key, const StoredValue& value) {
  Impl& s = *impl_;
  auto it = s.values.find(key);
  // Games set the same value every frame; only a change costs a disk sync.
  if (it != s.values.end() && SameStored(it->second, value) && !s.unsaved.contains(key)) return;
  s.values.insert_or_assign(key, value);

  sqlite3_stmt* put = s.put.get();
  int bound = sqlite3_bind_text64(put, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (const int* i = std::get_if<int>(&value)) {
    if (bound == SQLITE_OK) bound = sqlite3_bind_text(put, 2, "int", -1, SQLITE_STATIC);
    if (bound == SQLITE_OK) bound = sqlite3_bind_int(put, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    if (bound == SQLITE_OK) bound = sqlite3_bind_text(put, 2, "float", -1, SQLITE_STATIC);
    if (bound == SQLITE_OK) bound = sqlite3_bind_double(put, 3, static_cast<double>(*f));
  } else {
    const std::string& text = std::get<std::string>(value);
    if (bound == SQLITE_OK) bound = sqlite3_bind_text(put, 2, "string", -1, SQLITE_STATIC);
    if (bound == SQLITE_OK) bound = sqlite3_bind_text64(put, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  std::string error;
  if (s.Run(put, bound, error)) {
    s.unsaved.erase(key);
  } else {
    s.unsaved.insert(key);
    s.WriteFailed("save preference " + Quoted(key), error);
  }
}

void SqliteStore::Delete(const std::string& key) {
  Impl& s = *impl_;
  s.values.erase(key);
  s.unsaved.erase(key);
  const int bound = sqlite3_bind_text64(s.erase.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  std::string error;
  if (!s.Run(s.erase.get(), bound, error)) s.WriteFailed("delete preference " + Quoted(key), error);
}

void SqliteStore::DeleteAll() {
  Impl& s = *impl_;
  s.values.clear();
  s.unsaved.clear();
  std::string error;
  if (!s.Run(s.eraseAll.get(), SQLITE_OK, error)) s.WriteFailed("delete all preferences", error);
}

// Every write is already on disk when it returns.
void SqliteStore::Save() {}

std::vector<std::pair<std::string, StoredValue>> SqliteStore::All() const {
  return {impl_->values.begin(), impl_->values.end()};
}
