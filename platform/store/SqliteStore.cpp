#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <filesystem>
#include <limits>
#include <map>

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

// How a failed open is answered: a file that SQLite reads and finds to be no store (or
// damaged) is moved aside; anything else (no permission, no descriptors, busy, I/O) leaves
// the file alone.
bool MeansNotAStore(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

struct OpenFailure {
  OpenFailure(bool n, std::string w) : notAStore(n), why(std::move(w)) {}
  bool notAStore;
  std::string why;
  // Rows that still read back from a damaged store, to seed the fresh one.
  std::map<std::string, StoredValue> salvaged;
  bool damaged = false;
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
  Stmt put, erase, eraseAll, dataVersion;
  std::map<std::string, StoredValue> values;
  // Keys whose last Set did not reach the file, with SQLite's reason: setting the same
  // value again retries it.
  std::map<std::string, std::string> unsaved;
  bool readOnly = false;
  // What the file's data version was when this copy last matched it.
  sqlite3_int64 lastDataVersion = 0;
  // The file that was opened, so that its removal is noticed at the next write.
  dev_t device = 0;
  ino_t inode = 0;

  // Opens the file at path with SQLite's open flags and loads it; on failure says why,
  // whether it is no store and what could still be read from it.
  std::optional<OpenFailure> Load(int flags, std::vector<std::string>& rowErrors) {
    return Load(path, flags, rowErrors);
  }
  // The same through another name for the file (an SQLite URI).
  std::optional<OpenFailure> Load(const std::string& name, int flags, std::vector<std::string>& rowErrors);
  bool Prepare(const char* sql, Stmt& out, int& rc);
  // Reads every row of prefs; rows that do not decode are reported through `bad`.
  int ReadRows(std::map<std::string, StoredValue>& into,
               const std::function<void(const std::string&, const std::string&)>& bad);
  // Steps a write whose binding returned bound; on failure leaves SQLite's reason in error.
  bool Run(sqlite3_stmt* stmt, int bound, std::string& error);
  bool WriteRow(const std::string& key, const StoredValue& value, std::string& error);
  void WriteFailed(const std::string& what, const std::string& error) const {
    // A read-only store said so once when it opened.
    if (!readOnly) Report(log, "Could not " + what + " in " + Quoted(path) + ": " + error);
  }
  // Another process wrote the file: the copy in memory takes its rows again. True when
  // it did.
  bool ReloadIfChanged();
  // The file was removed under the game: a fresh store at the same path takes every value.
  void RecreateIfRemoved();
  void CloseDb();
};

bool SqliteStore::Impl::Prepare(const char* sql, Stmt& out, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return rc == SQLITE_OK;
}

int SqliteStore::Impl::ReadRows(std::map<std::string, StoredValue>& into,
                                const std::function<void(const std::string&, const std::string&)>& bad) {
  Stmt rows;
  int rc = SQLITE_OK;
  if (!Prepare("SELECT key, kind, value FROM prefs", rows, rc)) return rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const bool keyIsText = sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT;
    const std::string key = ColumnText(rows.get(), 0);
    std::string why = "its key is not text";
    std::optional<StoredValue> value = keyIsText ? DecodeRow(rows.get(), why) : std::nullopt;
    // In row order, so that of two rows for one key the later write wins.
    if (value)
      into.insert_or_assign(key, std::move(*value));
    else if (bad)
      bad(key, why);
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::optional<OpenFailure> SqliteStore::Impl::Load(const std::string& target, int flags,
                                                   std::vector<std::string>& rowErrors) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(target.c_str(), &raw, flags, nullptr);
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

  // A damaged page or index reads without complaint until a write goes astray.
  {
    Stmt check;
    if (!Prepare("PRAGMA quick_check(1)", check, rc)) return failed(rc);
    rc = sqlite3_step(check.get());
    const std::string verdict = rc == SQLITE_ROW ? ColumnText(check.get(), 0) : "";
    if (rc != SQLITE_ROW && !MeansNotAStore(rc)) return failed(rc);
    if (rc != SQLITE_ROW || verdict != "ok") {
      std::string what = rc == SQLITE_ROW ? verdict : std::string(sqlite3_errmsg(raw));
      std::replace(what.begin(), what.end(), '\n', ' ');
      OpenFailure damage{true, "it is damaged: " + what};
      damage.damaged = true;
      check.reset();
      if (hasPrefs) ReadRows(damage.salvaged, nullptr);
      return damage;
    }
  }

  readOnly = sqlite3_db_readonly(raw, "main") == 1;
  if (readOnly && !hasPrefs) return OpenFailure{false, "it cannot be written and holds no preferences"};
  if (!readOnly) {
    // WAL appends each commit to the log before the call returns: a killed process loses
    // nothing. NORMAL syncs the log only at checkpoints, not at every write (a sync costs
    // ten times the write), so a power cut may lose the last writes but never the file.
    rc = sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
  }
  if (!hasPrefs) {
    rc = sqlite3_exec(raw, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
  }

  rc = ReadRows(values, [&](const std::string& key, const std::string& why) {
    // The row stays in the file for whatever wrote it; a Set of the key replaces it.
    rowErrors.push_back("Preference " + Quoted(key) + " in " + Quoted(path) + " is ignored: " + why);
  });
  if (rc != SQLITE_OK) return failed(rc);

  if (!Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", put, rc) ||
      !Prepare("DELETE FROM prefs WHERE key = ?1", erase, rc) || !Prepare("DELETE FROM prefs", eraseAll, rc) ||
      !Prepare("PRAGMA data_version", dataVersion, rc)) {
    return failed(rc);
  }
  if (sqlite3_step(dataVersion.get()) == SQLITE_ROW) lastDataVersion = sqlite3_column_int64(dataVersion.get(), 0);
  sqlite3_reset(dataVersion.get());
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    device = st.st_dev;
    inode = st.st_ino;
  }
  return std::nullopt;
}

bool SqliteStore::Impl::Run(sqlite3_stmt* stmt, int bound, std::string& error) {
  if (!stmt) {
    error = "the store has no open file";
    return false;
  }
  const int rc = bound == SQLITE_OK ? sqlite3_step(stmt) : bound;
  const bool ok = rc == SQLITE_DONE;
  if (!ok) error = bound == SQLITE_OK ? sqlite3_errmsg(db.get()) : sqlite3_errstr(bound);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

bool SqliteStore::Impl::WriteRow(const std::string& key, const StoredValue& value, std::string& error) {
  sqlite3_stmt* stmt = put.get();
  if (!stmt) return Run(stmt, SQLITE_OK, error);
  int bound = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (const int* i = std::get_if<int>(&value)) {
    if (bound == SQLITE_OK) bound = sqlite3_bind_text(stmt, 2, "int", -1, SQLITE_STATIC);
    if (bound == SQLITE_OK) bound = sqlite3_bind_int(stmt, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    if (bound == SQLITE_OK) bound = sqlite3_bind_text(stmt, 2, "float", -1, SQLITE_STATIC);
    if (bound == SQLITE_OK) bound = sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
  } else {
    const std::string& text = std::get<std::string>(value);
    if (bound == SQLITE_OK) bound = sqlite3_bind_text(stmt, 2, "string", -1, SQLITE_STATIC);
    if (bound == SQLITE_OK) bound = sqlite3_bind_text64(stmt, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return Run(stmt, bound, error);
}

bool SqliteStore::Impl::ReloadIfChanged() {
  sqlite3_stmt* stmt = dataVersion.get();
  if (!stmt) return false;
  sqlite3_int64 version = lastDataVersion;
  if (sqlite3_step(stmt) == SQLITE_ROW) version = sqlite3_column_int64(stmt, 0);
  sqlite3_reset(stmt);
  if (version == lastDataVersion) return false;
  std::map<std::string, StoredValue> fresh;
  if (ReadRows(fresh, nullptr) != SQLITE_OK) return false;
  lastDataVersion = version;
  // What never reached the file stays as the game last set it.
  for (const auto& [key, why] : unsaved) {
    if (auto it = values.find(key); it != values.end()) fresh.insert_or_assign(key, it->second);
  }
  values = std::move(fresh);
  return true;
}

void SqliteStore::Impl::CloseDb() {
  put.reset();
  erase.reset();
  eraseAll.reset();
  dataVersion.reset();
  db.reset();
}

void SqliteStore::Impl::RecreateIfRemoved() {
  if (readOnly || !db) return;
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode) return;
  Report(log, "Preferences file " + Quoted(path) +
                  " was removed while the game ran; writing a fresh store there with every value in memory");
  CloseDb();
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::vector<std::string> ignored;
  if (std::optional<OpenFailure> failure = Load(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, ignored)) {
    CloseDb();
    Report(log, "Could not write a fresh store at " + Quoted(path) + ": " + failure->why);
    return;
  }
  sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr);
  unsaved.clear();
  for (const auto& [key, value] : values) {
    std::string error;
    if (!WriteRow(key, value, error)) unsaved.insert_or_assign(key, error);
  }
  if (sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    const std::string error = sqlite3_errmsg(db.get());
    for (const auto& [key, value] : values) unsaved.insert_or_assign(key, error);
    WriteFailed("save the fresh store", error);
  }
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

// What an existing non-empty file at path is before SQLite touches it: SQLite would take
// a file shorter than its header as a new database and write over it.
enum class Content { Absent, Empty, SqliteHeader, Other, Unreadable };

Content Inspect(const std::string& path, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Content::Absent;
    why = std::strerror(errno);
    return Content::Unreadable;
  }
  static constexpr char kHeader[] = "SQLite format 3";  // with its NUL: 16 bytes
  char head[sizeof kHeader] = {};
  ssize_t got = 0;
  while (got < static_cast<ssize_t>(sizeof head)) {
    const ssize_t n = ::read(fd, head + got, sizeof head - static_cast<size_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      ::close(fd);
      return Content::Unreadable;
    }
    if (n == 0) break;
    got += n;
  }
  ::close(fd);
  if (got == 0) return Content::Empty;
  return got == sizeof head && std::memcmp(head, kHeader, sizeof head) == 0 ? Content::SqliteHeader : Content::Other;
}

std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

std::string SqliteStore::CheckPath(const std::string& path) {
  if (path.empty()) return "no path was given";
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
  if (S_ISDIR(st.st_mode)) return "it is a folder, not a file";
  if (S_ISFIFO(st.st_mode)) return "it is a FIFO, not a file";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device, not a file";
  return "it is not a regular file";
}

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::string& path, const ErrorLog& logError) {
  if (const std::string wrong = CheckPath(path); !wrong.empty()) {
    return InMemory(logError, "Preferences path " + Quoted(path) + " cannot hold a store (" + wrong +
                                  "); it is left as it is");
  }
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty() && !Exists(path)) {
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) Report(logError, "Could not create folder " + Quoted(parent.string()) + ": " + ec.message());
  }

  std::vector<std::string> rowErrors;
  auto impl = std::make_unique<Impl>(path, logError);
  std::optional<OpenFailure> failure;
  std::string why;
  switch (Inspect(path, why)) {
    case Content::Unreadable:
      return InMemory(logError, "Could not read preferences " + Quoted(path) + ": " + why + "; it is left as it is");
    case Content::Other:
      failure = OpenFailure{true, "it is not an SQLite file"};
      break;
    default:
      failure = impl->Load(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rowErrors);
  }
  // Closing must not checkpoint a foreign WAL into the file: it moves aside as it was.
  auto discard = [&] {
    if (impl->db) sqlite3_db_config(impl->db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    impl = std::make_unique<Impl>(path, logError);
    rowErrors.clear();
  };
  if (failure && !failure->notAStore && Exists(path)) {
    // It may still be read: the progress shows even where it cannot be saved.
    const std::string writeError = failure->why;
    discard();
    failure = impl->Load(SQLITE_OPEN_READONLY, rowErrors);
    if (failure && !failure->notAStore && !Exists(path + "-wal")) {
      // A store in WAL mode cannot be read where its shared-memory file cannot be made.
      // With no log file beside it, the file alone holds every row and cannot change
      // under a folder nobody may write to.
      discard();
      failure = impl->Load(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rowErrors);
    }
    if (!failure) {
      impl->readOnly = true;
      rowErrors.insert(rowErrors.begin(), "Preferences file " + Quoted(path) + " cannot be written (" + writeError +
                                              "); it is opened read-only and changes will not be saved");
    }
  } else if (!failure && impl->readOnly) {
    rowErrors.insert(rowErrors.begin(),
                     "Preferences file " + Quoted(path) + " is read-only; changes will not be saved");
  }
  if (failure) {
    discard();
    if (!failure->notAStore || !Exists(path)) {
      return InMemory(logError, "Could not open preferences " + Quoted(path) + ": " + failure->why +
                                    "; it is left as it is");
    }
    std::string aside;
    if (!MoveAside(path, aside, why)) {
      return InMemory(logError, "Preferences file " + Quoted(path) + " is not a valid store (" + failure->why +
                                    ") and could not be moved aside to " + Quoted(aside) + ": " + why);
    }
    std::string note = "Preferences file " + Quoted(path) + " was not a valid store (" + failure->why +
                       "); moved it to " + Quoted(aside) + " and started a fresh store";
    if (failure->damaged)
      note += ", saving the " + std::to_string(failure->salvaged.size()) + " rows that still read back";
    Report(logError, note);
    std::optional<OpenFailure> fresh = impl->Load(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rowErrors);
    if (fresh) return InMemory(logError, "Could not create a fresh store at " + Quoted(path) + ": " + fresh->why);
    for (const auto& [key, value] : failure->salvaged) {
      impl->values.insert_or_assign(key, value);
      std::string error;
      if (!impl->WriteRow(key, value, error)) {
        impl->unsaved.insert_or_assign(key, error);
        impl->WriteFailed("save preference " + Quoted(key), error);
      }
    }
  }
  for (const std::string& e : rowErrors) Report(logError, e);
  return std::unique_ptr<KeyValueStore>(new SqliteStore(std::move(impl)));
}

SqliteStore::SqliteStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqliteStore::~SqliteStore() = default;

const StoredValue* SqliteStore::Find(const std::string& key) const {
  auto it = impl_->values.find(key);
  return it == impl_->values.end() ? nullptr : &it->second;
}

void SqliteStore::Set(const std::string& key, const StoredValue& value) {
  Impl& s = *impl_;
  // Games set the same value every frame; only a change costs a disk sync. The copy is
  // checked against the file first, in case another process changed the key meanwhile.
  auto same = [&] {
    auto it = s.values.find(key);
    return it != s.values.end() && SameStored(it->second, value) && !s.unsaved.contains(key);
  };
  if (same()) {
    if (s.ReloadIfChanged()) Changed();
    if (same()) return;
  }
  s.values.insert_or_assign(key, value);
  Changed();
  s.RecreateIfRemoved();
  std::string error;
  if (s.WriteRow(key, value, error)) {
    s.unsaved.erase(key);
  } else {
    s.unsaved.insert_or_assign(key, error);
    s.WriteFailed("save preference " + Quoted(key), error);
  }
}

void SqliteStore::Delete(const std::string& key) {
  Impl& s = *impl_;
  s.values.erase(key);
  s.unsaved.erase(key);
  Changed();
  s.RecreateIfRemoved();
  sqlite3_stmt* erase = s.erase.get();
  const int bound =
      erase ? sqlite3_bind_text64(erase, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) : SQLITE_OK;
  std::string error;
  if (!s.Run(erase, bound, error)) s.WriteFailed("delete preference " + Quoted(key), error);
}

void SqliteStore::DeleteAll() {
  Impl& s = *impl_;
  s.values.clear();
  s.unsaved.clear();
  Changed();
  s.RecreateIfRemoved();
  std::string error;
  if (!s.Run(s.eraseAll.get(), SQLITE_OK, error)) s.WriteFailed("delete all preferences", error);
}

// Every write is already in the file's log when it returns.
void SqliteStore::Save() {}

std::vector<std::pair<std::string, StoredValue>> SqliteStore::All() const {
  return {impl_->values.begin(), impl_->values.end()};
}

std::string SqliteStore::UnsavedReason(const std::string& key) const {
  auto it = impl_->unsaved.find(key);
  return it == impl_->unsaved.end() ? "" : it->second;
}
