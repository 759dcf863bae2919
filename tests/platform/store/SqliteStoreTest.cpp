/*
 * Exercises the SQLite-backed key-value store from outside, by what it returns, what it logs and
 * what it leaves on disk. Most tests open a store on a path in a fresh temporary folder, write,
 * close it, and look again through a second store or a plain SQLite connection, so that an
 * in-memory copy cannot hide a lost write. Damaged, foreign or unreachable files are prepared
 * first, and the tests check whether they are moved aside or left alone. Cases that need other
 * rights, few descriptors or a sudden death run in a forked child, which answers through a pipe or
 * by what it saved.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <regex>
#include <sstream>

#include "platform/store/SqliteStore.h"

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A plain SQLite connection, the way a person with the sqlite3 tool would see the file.
class RawDb {
 public:
  // sqlite3_open creates a missing file, so the cases also use this class to make databases.
  // SQLite normally hands back a handle even when opening fails, which is what sqlite3_errmsg
  // reads and the destructor closes.
  explicit RawDb(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
  }
  ~RawDb() { sqlite3_close(db_); }
  // The object owns its handle. A copy would close the same connection a second time.
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  void Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << sql << ": " << error;
    // SQLite allocates the error text, so it has to go back through sqlite3_free, which does
    // nothing for null.
    sqlite3_free(error);
  }
  Rows Query(const std::string& sql) {
    Rows rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      // A failed prepare leaves the statement null, so there is nothing to finalize on this path.
      return rows;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      auto& row = rows.emplace_back();
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        // A null pointer stands for SQL NULL, shown as the word NULL. The text belongs to the
        // statement and is valid only until the next step, so it is copied into the row at once.
        const unsigned char* text = sqlite3_column_text(stmt, c);
        row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
    }
    sqlite3_finalize(stmt);
    return rows;
  }
  // Reads the number as a double, since Query turns it into text and could round it. A missing key
  // gives -1, so this suits only values other than -1.
  double Real(const std::string& key) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const double value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_double(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return value;
  }
  sqlite3* get() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// Returns the raw bytes, and an empty string when the file cannot be opened.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are written before the next line opens the file.
void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string RandomBytes(size_t n) {
  std::mt19937 rng(1234);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// Floats must come back bit for bit; NaN only has to stay NaN.
bool SameValue(const StoredValue& a, const StoredValue& b) {
  // Kinds are compared first, so the int 1 and the float 1 count as different.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    // Comparing bits tells 0.0f from -0.0f, which the == operator calls equal.
    return std::isnan(*fa) ? std::isnan(fb) : std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(fb);
  }
  return a == b;
}

// Whether a log line names the path or key the way the store quotes them.
bool Names(const std::string& message, const std::string& name) {
  // The quotes keep a short key such as k from matching inside a longer word such as kept.
  std::string quoted = "'";
  quoted += name;
  quoted += '\'';
  return message.find(quoted) != std::string::npos;
}

std::string Describe(const std::optional<StoredValue>& v) {
  if (!v) return "absent";
  std::ostringstream out;
  switch (v->index()) {
    case 0:
      out << "int " << std::get<int>(*v);
      break;
    case 1:
      // Hexadecimal output shows each bit of the float, so two neighbouring values or the two
      // zeros do not print alike in a failure message.
      out << "float " << std::hexfloat << std::get<float>(*v);
      break;
    default:
      out << "string '" << std::get<std::string>(*v) << "'";
      break;
  }
  return out.str();
}

// What sits at the store's path before it opens.
struct FileCase {
  const char* name;
  std::function<void(const std::string&)> make;
};

// Each test gets its own folder, with path_ as the store's usual place in it. Messages from stores
// opened through Open gather in errors_, so a test that expects silence compares it with an empty
// list, and one that opens several stores clears it in between.
class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "sqlitestore-XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer itself, so pattern holds the real folder
    // name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "prefs.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::unique_ptr<KeyValueStore> Open(const std::string& path) {
    // The callback keeps a pointer to the fixture, so a store opened here must not outlive it.
    return SqliteStore::Open(path, [this](const std::string& message) { errors_.push_back(message); });
  }
  std::unique_ptr<KeyValueStore> Open() { return Open(path_); }

  // Files beside the store that were moved aside, by name.
  std::vector<fs::path> Asides() const {
    static const std::regex name(R"(prefs\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      // The whole name has to match, so a side file such as one ending in -wal is not counted as a
      // store of its own.
      if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  // The store at path_ works and keeps what it is given across a reopen, quietly.
  void ExpectWorkingStore() {
    // Earlier messages are dropped here, so a test must check its own log lines before calling
    // this.
    errors_.clear();
    {
      auto store = Open();
      // The memory fallback would accept the write too. The cast tells the two apart, because it
      // gives null for any other kind of store.
      ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
      store->Set("after", 7);
    }
    auto store = Open();
    EXPECT_EQ(store->Get("after"), StoredValue(7));
    EXPECT_EQ(errors_, std::vector<std::string>{});
  }

  fs::path dir_;
  std::string path_;
  std::vector<std::string> errors_;
};

TEST_F(SqliteStoreTest, EveryKindRoundTripsAcrossReopen) {
  const std::vector<std::pair<std::string, StoredValue>> cases = {
      {"int.zero", 0},
      {"int.negative", -17},
      {"int.max", std::numeric_limits<int>::max()},
      {"int.min", std::numeric_limits<int>::min()},
      {"float.tenth", 0.1f},
      {"float.negative-zero", -0.0f},
      {"float.max", std::numeric_limits<float>::max()},
      {"float.lowest", std::numeric_limits<float>::lowest()},
      {"float.denormal", std::numeric_limits<float>::denorm_min()},
      {"float.epsilon", std::numeric_limits<float>::epsilon()},
      {"float.infinity", std::numeric_limits<float>::infinity()},
      {"float.minus-infinity", -std::numeric_limits<float>::infinity()},
      {"float.nan", std::numeric_limits<float>::quiet_NaN()},
      {"string.empty", std::string()},
      {"string.unicode", std::string("Z\xC3\xBCrich \xE2\x86\x92 \xE6\x9D\xB1\xE4\xBA\xAC")},
      {"string.embedded-nul", std::string("a\0b", 3)},
      {"string.quotes", std::string("it's \"quoted\"; DROP TABLE prefs")},
      {"string.long", std::string(100000, 'x')},
      {std::string("key with spaces/and\0nul", 23), 1},
      {"", std::string("empty key")},
  };
  {
    // The inner scope closes the store before the next one opens, so the values read below come
    // from the file.
    auto store = Open();
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    for (const auto& [key, value] : cases) store->Set(key, value);
  }
  auto store = Open();
  for (const auto& [key, value] : cases) {
    const auto got = store->Get(key);
    EXPECT_TRUE(got && SameValue(*got, value)) << "key '" << key << "': " << Describe(got) << " vs " << Describe(value);
  }
  const auto all = store->All();
  // The count shows that no key was merged with another or dropped, including the empty key and
  // the one with a NUL inside.
  ASSERT_EQ(all.size(), cases.size());
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; }));
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

// The number 1, the number 1.0 and the text 1 are easily mixed up by SQLite's type conversion, so
// the stored kind has to keep them apart.
TEST_F(SqliteStoreTest, KindsStayDistinctAndALaterSetReplacesKindAndValue) {
  {
    auto store = Open();
    store->Set("as-int", 1);
    store->Set("as-float", 1.0f);
    store->Set("as-string", std::string("1"));
  }
  {
    auto store = Open();
    EXPECT_EQ(store->Get("as-int")->index(), 0u);
    EXPECT_EQ(store->Get("as-float")->index(), 1u);
    EXPECT_EQ(store->Get("as-string")->index(), 2u);
  }
  // Each step reopens, so what counts is the file; 0 then -0 checks a change in sign alone is kept.
  const std::vector<StoredValue> steps = {1, 2.5f, std::string("two"), 3, 0.0f, -0.0f, std::string("")};
  for (const StoredValue& value : steps) {
    // The temporary store is closed at the end of this statement, before the next line opens its
    // own.
    Open()->Set("k", value);
    const auto got = Open()->Get("k");
    EXPECT_TRUE(got && SameValue(*got, value)) << Describe(got) << " vs " << Describe(value);
  }
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(SqliteStoreTest, DeleteAndDeleteAllPersist) {
  {
    auto store = Open();
    store->Set("a", 1);
    store->Set("b", 2.0f);
    store->Set("c", std::string("3"));
    store->Delete("b");
    store->Delete("never-there");
  }
  {
    auto store = Open();
    EXPECT_EQ(store->All(), (std::vector<std::pair<std::string, StoredValue>>{{"a", 1}, {"c", std::string("3")}}));
    store->DeleteAll();
    EXPECT_TRUE(store->All().empty());
    store->Set("d", 4);
  }
  EXPECT_EQ(Open()->All(), (std::vector<std::pair<std::string, StoredValue>>{{"d", 4}}));
  // The raw query shows that the deleted rows have left the file and are not just hidden by the
  // store.
  EXPECT_EQ(RawDb(path_).Query("SELECT key FROM prefs"), (Rows{{"d"}}));
}

TEST_F(SqliteStoreTest, FileHoldsOnePrefsTableWithNativeSqliteTypes) {
  {
    auto store = Open();
    store->Set("coins", 42);
    store->Set("volume", 0.1f);
    store->Set("name", std::string("Ada"));
    store->Set("nan", std::numeric_limits<float>::quiet_NaN());
  }
  RawDb db(path_);
  EXPECT_EQ(db.Query("SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite%'"), (Rows{{"table", "prefs"}}));
  // The columns are name, type, not-null flag and primary key position. The value column has no
  // declared type, so SQLite keeps an integer, a real or a text as it was given. The key column
  // shows 0 for not-null because SQLite does not imply that flag for a text primary key.
  EXPECT_EQ(db.Query("SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')"),
            (Rows{{"key", "TEXT", "0", "1"}, {"kind", "TEXT", "1", "0"}, {"value", "", "0", "0"}}));
  // SQLite has no NaN and stores it as NULL. The kind column still says float, which lets the
  // store give NaN back.
  EXPECT_EQ(
      db.Query("SELECT key, kind, typeof(value), quote(value) FROM prefs WHERE key <> 'volume' ORDER BY key"),
      (Rows{{"coins", "int", "integer", "42"}, {"name", "string", "text", "'Ada'"}, {"nan", "float", "null", "NULL"}}));
  EXPECT_EQ(db.Query("SELECT kind, typeof(value) FROM prefs WHERE key = 'volume'"), (Rows{{"float", "real"}}));
  // The REAL is the float widened exactly, not the decimal 0.1.
  EXPECT_EQ(db.Real("volume"), static_cast<double>(0.1f));
}

TEST_F(SqliteStoreTest, EmptyAndForeignButUsableFilesOpenQuietly) {
  const std::vector<FileCase> cases = {
      {"no file", [](const std::string&) {}},
      {"empty file", [](const std::string& p) { WriteFile(p, ""); }},
      {"sqlite file without tables", [](const std::string& p) { RawDb(p).Exec("PRAGMA user_version = 3"); }},
      {"prefs beside another table",
       [](const std::string& p) {
         RawDb db(p);
         db.Exec(
             "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
             "INSERT INTO prefs VALUES('coins', 'int', 5);"
             "CREATE TABLE notes(text); INSERT INTO notes VALUES('keep me')");
       }},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, so a file moved aside in one case cannot be counted
    // in the next.
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    errors_.clear();
    c.make(path_);
    {
      auto store = Open();
      ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
      store->Set("level", 3);
    }
    EXPECT_EQ(errors_, std::vector<std::string>{});
    EXPECT_EQ(Asides(), std::vector<fs::path>{});
    EXPECT_EQ(Open()->Get("level"), StoredValue(3));
  }
  // This looks at the file left by the last case in the table, so the case with the notes table
  // has to stay last.
  RawDb db(path_);
  EXPECT_EQ(db.Query("SELECT text FROM notes"), (Rows{{"keep me"}}));
  EXPECT_EQ(db.Query("SELECT value FROM prefs WHERE key = 'coins'"), (Rows{{"5"}}));
}

TEST_F(SqliteStoreTest, InvalidFileIsMovedAsideIntactAndAFreshStoreStarts) {
  const std::vector<FileCase> cases = {
      {"random bytes", [](const std::string& p) { WriteFile(p, RandomBytes(8192)); }},
      {"other table, no prefs",
       [](const std::string& p) {
         RawDb(p).Exec("CREATE TABLE scores(name, points); INSERT INTO scores VALUES('a', 1)");
       }},
      {"prefs with other columns",
       [](const std::string& p) { RawDb(p).Exec("CREATE TABLE prefs(name TEXT, number)"); }},
      {"prefs with a typed value column",
       [](const std::string& p) {
         // A REAL column would turn the integer 5 into 5.0 on the way in, so ints would no longer
         // come back as integers. The store treats such a table as not its own.
         RawDb(p).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value REAL)");
       }},
      {"prefs without a primary key",
       [](const std::string& p) { RawDb(p).Exec("CREATE TABLE prefs(key TEXT, kind TEXT NOT NULL, value)"); }},
      {"prefs is a view",
       [](const std::string& p) {
         RawDb(p).Exec("CREATE VIEW prefs AS SELECT 'a' AS key, 'int' AS kind, 1 AS value");
       }},
      {"sqlite header over damaged pages",
       [](const std::string& p) {
         {
           RawDb db(p);
           db.Exec(
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
               "INSERT INTO prefs VALUES('a', 'int', 1)");
         }
         std::string bytes = ReadFile(p);
         // The first 100 bytes are the SQLite file header. Keeping them makes the file look
         // genuine at first, so the damage shows only when the pages behind it are read.
         const std::string noise = RandomBytes(bytes.size() - 100);
         bytes.replace(100, noise.size(), noise);
         WriteFile(p, bytes);
       }},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    errors_.clear();
    c.make(path_);
    // The copy has to be taken before the open, which moves the file away and puts a new one in
    // its place.
    const std::string original = ReadFile(path_);

    auto store = Open();
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_TRUE(store->All().empty());
    store.reset();

    const auto asides = Asides();
    ASSERT_EQ(asides.size(), 1u);
    EXPECT_EQ(ReadFile(asides[0]), original);
    // One move gives one message, and that message has to name both the old path and the new one
    // so that a player can find the file.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(Names(errors_[0], path_)) << errors_[0];
    EXPECT_TRUE(Names(errors_[0], asides[0].string())) << errors_[0];
    ExpectWorkingStore();
  }
}

TEST_F(SqliteStoreTest, ForeignWalDatabaseMovesAsideWithItsLog) {
  {
    RawDb db(path_);
    db.Exec("PRAGMA journal_mode = WAL; CREATE TABLE scores(points); INSERT INTO scores VALUES(99)");
    // Leaves the rows in the -wal file, as a crashed writer would.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  ASSERT_TRUE(fs::exists(path_ + "-wal"));
  const std::string mainFile = ReadFile(path_);
  const std::string walFile = ReadFile(path_ + "-wal");

  auto store = Open();
  ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
  EXPECT_TRUE(store->All().empty());
  store.reset();

  const auto asides = Asides();
  ASSERT_EQ(asides.size(), 1u);
  // The bytes are compared before the file is queried, since opening it with SQLite may fold the
  // log into the main file and remove it.
  EXPECT_EQ(ReadFile(asides[0]), mainFile);
  // SQLite finds a log by the database's name plus -wal, so the log has to move under the matching
  // new name. If it stayed behind, the row would be lost, and the log would lie next to the fresh
  // store.
  EXPECT_EQ(ReadFile(asides[0].string() + "-wal"), walFile);
  EXPECT_EQ(RawDb(asides[0].string()).Query("SELECT points FROM scores"), (Rows{{"99"}}));
  ExpectWorkingStore();
}

TEST_F(SqliteStoreTest, MovingAsideNeverReplacesAnEarlierAsideFile) {
  // Take every plain name the next minute could produce, so the move has to add a counter.
  std::vector<fs::path> taken;
  // Covers 61 seconds, from one second ago, so the names stay taken even if the clock ticks over
  // while the test runs.
  for (std::time_t t = std::time(nullptr) - 1, end = t + 60; t <= end; ++t) {
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    taken.push_back(path_ + ".corrupt-" + stamp);
    WriteFile(taken.back(), "earlier");
  }
  WriteFile(path_, "not a database, first");
  // Opening moves the bad file and creates a fresh store at path_. Closing it at once lets the
  // next line overwrite that store with a second bad file.
  Open().reset();
  WriteFile(path_, "not a database, second");
  Open().reset();

  for (const fs::path& p : taken) EXPECT_EQ(ReadFile(p), "earlier") << p;
  std::vector<std::string> moved;
  for (const fs::path& p : Asides()) {
    const std::string content = ReadFile(p);
    // The content tells the files the store moved from the ones this test placed, as both kinds
    // match the name pattern.
    if (content != "earlier") {
      EXPECT_TRUE(std::regex_search(p.filename().string(), std::regex(R"(-\d+$)"))) << p;
      moved.push_back(content);
    }
  }
  std::sort(moved.begin(), moved.end());
  EXPECT_EQ(moved, (std::vector<std::string>{"not a database, first", "not a database, second"}));
}

TEST_F(SqliteStoreTest, RowsThatDoNotMatchTheirKindAreIgnoredLoggedAndKept) {
  // The kind and value are pasted into the SQL as literals, so a row can hold a blob, a NULL or a
  // number of the wrong type, which the store's own Set would not write.
  struct BadRow {
    const char* key;
    const char* kind;   // SQL literal
    const char* value;  // SQL literal
  };
  const std::vector<BadRow> bad = {
      {"unknown-kind", "'bool'", "1"},
      {"kind-in-capitals", "'INT'", "1"},
      {"kind-as-blob", "x'696e74'", "1"},
      {"int-as-text", "'int'", "'seven'"},
      {"int-as-real", "'int'", "1.5"},
      {"int-out-of-range", "'int'", "4294967296"},
      {"int-null", "'int'", "NULL"},
      {"float-as-integer", "'float'", "1"},
      {"float-out-of-range", "'float'", "1e300"},
      {"string-as-integer", "'string'", "5"},
      {"string-as-blob", "'string'", "x'6869'"},
  };
  // quote and typeof show the exact stored type, so a row that was quietly converted would differ
  // even if it printed the same.
  const std::string snapshotSql = "SELECT key, quote(kind), typeof(value), quote(value) FROM prefs ORDER BY key";
  Rows before;
  {
    Open()->Set("fine", 3);
    RawDb db(path_);
    for (const BadRow& row : bad) {
      db.Exec(std::string("INSERT INTO prefs VALUES('") + row.key + "', " + row.kind + ", " + row.value + ")");
    }
    before = db.Query(snapshotSql);
  }

  {
    auto store = Open();
    for (const BadRow& row : bad) EXPECT_EQ(store->Get(row.key), std::nullopt) << row.key;
    EXPECT_EQ(store->All(), (std::vector<std::pair<std::string, StoredValue>>{{"fine", 3}}));
    // There is one message for each bad row, although both Get and All have met them by now.
    ASSERT_EQ(errors_.size(), bad.size());
    for (const BadRow& row : bad) {
      EXPECT_EQ(std::count_if(errors_.begin(), errors_.end(), [&](const std::string& e) { return Names(e, row.key); }),
                1)
          << row.key;
    }
    // Writing to a key whose row was ignored must replace that row and leave the other ten
    // untouched.
    store->Set("unknown-kind", 9);
  }
  {
    Rows expected = before;
    for (auto& row : expected) {
      if (row[0] == "unknown-kind") row = {"unknown-kind", "'int'", "integer", "9"};
    }
    EXPECT_EQ(RawDb(path_).Query(snapshotSql), expected);
  }
  errors_.clear();
  EXPECT_EQ(Open()->Get("unknown-kind"), StoredValue(9));
  // The repaired row is no longer reported, so 10 of the 11 messages remain when the file is
  // opened again.
  EXPECT_EQ(errors_.size(), bad.size() - 1);
}

TEST_F(SqliteStoreTest, MissingFoldersAreCreated) {
  path_ = (dir_ / "a" / "b" / "c" / "prefs.db").string();
  // The folders a, b and c do not exist yet, so the first open has to create the whole chain.
  Open()->Set("k", 1);
  EXPECT_EQ(Open()->Get("k"), StoredValue(1));
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(SqliteStoreTest, NoUsablePathFallsBackToMemoryAndSaysSo) {
  const fs::path blocker = dir_ / "blocker";
  WriteFile(blocker, "a file where a folder should be");
  // A path below a regular file cannot be created by any user, so this case does not depend on the
  // rights of the account that runs it.
  path_ = (blocker / "prefs.db").string();

  auto store = Open();
  ASSERT_NE(store, nullptr);
  // Null means that the store is not the SQLite one. It must still hold values for the session.
  EXPECT_EQ(dynamic_cast<SqliteStore*>(store.get()), nullptr);
  store->Set("k", std::string("v"));
  EXPECT_EQ(store->Get("k"), StoredValue(std::string("v")));
  ASSERT_FALSE(errors_.empty());
  EXPECT_TRUE(Names(errors_.back(), path_)) << errors_.back();
  EXPECT_EQ(ReadFile(blocker), "a file where a folder should be");
}

TEST_F(SqliteStoreTest, FailedWritesAreLoggedAndTheGameKeepsItsValues) {
  auto store = Open();
  store->Set("kept", 1);
  store->Set("k", 1);
  // Another connection makes every write fail, as a full disk would.
  RawDb db(path_);
  // RAISE(FAIL) stops the statement with the given text, which should then appear in each of the
  // store's messages.
  db.Exec(
      "CREATE TRIGGER no_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'disk is full'); END;"
      "CREATE TRIGGER no_delete BEFORE DELETE ON prefs BEGIN SELECT RAISE(FAIL, 'disk is full'); END");

  store->Set("k", 2);
  store->Delete("kept");
  store->DeleteAll();
  store->Set("k", 2);
  // Memory follows the calls although the file does not: k becomes 2, kept goes, everything goes,
  // and the last Set brings k back as 2. Each of the four failed writes logs one message.
  EXPECT_EQ(store->All(), (std::vector<std::pair<std::string, StoredValue>>{{"k", 2}}));
  ASSERT_EQ(errors_.size(), 4u);
  for (const std::string& e : errors_) EXPECT_NE(e.find("disk is full"), std::string::npos) << e;
  EXPECT_TRUE(Names(errors_[0], "k")) << errors_[0];
  EXPECT_TRUE(Names(errors_[1], "kept")) << errors_[1];

  // Once the disk has room again, setting the same value writes it rather than skipping it.
  db.Exec("DROP TRIGGER no_insert; DROP TRIGGER no_delete");
  errors_.clear();
  // The store already holds 2 in memory. If it skipped a Set that changes nothing there, the file
  // would keep the old 1.
  store->Set("k", 2);
  EXPECT_EQ(errors_, std::vector<std::string>{});
  store.reset();
  // The failed deletes are not made up for later, so kept is still in the file with its old value.
  EXPECT_EQ(db.Query("SELECT key, value FROM prefs ORDER BY key"), (Rows{{"k", "2"}, {"kept", "1"}}));
}

TEST_F(SqliteStoreTest, WritesSurviveTheProcessBeingKilled) {
  // This store is closed before the fork. An SQLite connection must not be carried into a child
  // process.
  Open()->Set("old", 1);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto store = SqliteStore::Open(path_, {});
    store->Set("coins", 250);
    store->Set("volume", 0.75f);
    store->Set("name", std::string("Ada"));
    store->Delete("old");
    // SIGKILL cannot be caught and no destructor runs, so only what each call had already handed
    // to the file can survive. The parent checks for this signal, so reaching _exit would fail the
    // test.
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  auto store = Open();
  EXPECT_EQ(store->All(), (std::vector<std::pair<std::string, StoredValue>>{
                              {"coins", 250}, {"name", std::string("Ada")}, {"volume", 0.75f}}));
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(SqliteStoreTest, AnotherProcessChangingAKeyDoesNotSwallowALaterSetOfTheOldValue) {
  auto mine = Open();
  mine->Set("car", 1);
  Open()->Set("car", 2);  // the other copy of the game
  // The first store last wrote 1 itself, so comparing with its own copy alone would make this call
  // look needless and leave the other store's 2 in the file.
  mine->Set("car", 1);    // the player's choice again: it must reach the file
  EXPECT_EQ(Open()->Get("car"), StoredValue(1));
  EXPECT_EQ(mine->Get("car"), StoredValue(1));
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(SqliteStoreTest, AWriteThatFailedIsNamedWithItsReasonUntilItIsSaved) {
  auto store = Open();
  RawDb db(path_);
  db.Exec("CREATE TRIGGER no_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'disk is full'); END");
  store->Set("coins", 5);
  // The failed write still counts for the running game, and the reason is kept per key until a
  // later Set of that key gets through.
  EXPECT_EQ(store->Get("coins"), StoredValue(5));
  EXPECT_NE(store->UnsavedReason("coins").find("disk is full"), std::string::npos) << store->UnsavedReason("coins");
  db.Exec("DROP TRIGGER no_insert");
  store->Set("coins", 5);
  EXPECT_EQ(store->UnsavedReason("coins"), "");
}

// Each case puts something at (or in place of) the store's path, then opens it in a child
// process, as a player (or a stranger, or a process short of descriptors) would, and does
// one write. The parent then looks at what is left on disk and what the log said.
enum class Opener { Owner, Stranger, FewDescriptors };

// The child's answers as text: one line for each of the first three fields, then the log, which
// may have several lines or none.
struct OpenOutcome {
  std::string store;  // "sqlite" or "memory"
  std::string coinsAtOpen;
  std::string unsaved;  // why the write of coins did not reach the file
  std::string log;
};

struct OpenCase {
  const char* name;
  // Makes the case's files in dir; returns the path to open.
  std::function<std::string(const fs::path& dir)> make;
  Opener opener;
  const char* store;
  const char* coinsAtOpen;
  const char* unsaved;  // a part of the reason, or "" when the write must be saved
  const char* log;      // a part of the log, or "" for a quiet open
  std::function<void(const fs::path& dir, const std::string& path)> onDisk;
  // When this is left out, the child sets coins to 2, which is the write most cases look for
  // afterwards.
  std::function<void(KeyValueStore&, const fs::path& dir)> act = {};
};

// GoogleTest finds this function by its name and argument type. Without it, a failure would print
// the bytes of the struct in place of the case name.
void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

// Makes the store that several cases start from, with the rows listed in kStoredRows. The empty
// callback drops the messages.
void MakeStore(const std::string& path) {
  auto store = SqliteStore::Open(path, {});
  store->Set("coins", 1);
  store->Set("name", std::string("Ada"));
  store->Set("car", 3);
}

// Lists whatever is in the folder, side files included, so a result of just prefs.db also shows
// that no journal and no moved file was left.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The store file holds exactly these rows (key=value, sorted).
void ExpectRows(const std::string& path, const Rows& rows) {
  // RawDb would create a missing file, so its presence has to be checked before the query.
  ASSERT_TRUE(fs::is_regular_file(path)) << path;
  EXPECT_EQ(RawDb(path).Query("SELECT key, value FROM prefs ORDER BY key"), rows);
}

// Store files moved aside in dir (not their side files), by name.
std::vector<fs::path> AsidesIn(const fs::path& dir) {
  static const std::regex name(R"(prefs\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
  return found;
}

const Rows kStoredRows = {{"car", "3"}, {"coins", "1"}, {"name", "Ada"}};

// Runs one open in a forked child so that changed rights or limits do not touch the test process.
// The child reads coins, performs act or the default write, then sends its answers through the
// pipe. Its exit code tells what went wrong: 3 for the change of user, 4 for the limit, 5 for the
// pipe.
OpenOutcome OpenInChild(const std::string& path, const fs::path& dir, Opener opener,
                        const std::function<void(KeyValueStore&, const fs::path&)>& act) {
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    // Root ignores file permissions, so a run as root has to give them up first. The group goes
    // before the user, because without root's rights the group could no longer be changed.
    if (opener == Opener::Stranger && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    rlimit normal{};
    getrlimit(RLIMIT_NOFILE, &normal);
    if (opener == Opener::FewDescriptors) {
      // No descriptor below the limit is free: the store can open nothing.
      const int lowestFree = dup(0);
      close(lowestFree);
      // The limit is one above the highest number allowed. If the lowest free descriptor is 5, a
      // limit of 5 permits only 0 to 4, and those are all in use.
      const rlimit limit{static_cast<rlim_t>(lowestFree), normal.rlim_max};
      if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(4);
    }
    std::string log;
    auto store = SqliteStore::Open(path, [&](const std::string& line) { log += line + "\n"; });
    // The sanitizers need descriptors of their own to check what follows.
    setrlimit(RLIMIT_NOFILE, &normal);
    std::string report = dynamic_cast<SqliteStore*>(store.get()) ? "sqlite\n" : "memory\n";
    // Read before the write, so this shows what the open found in the file.
    const auto coins = store->Get("coins");
    report += (coins ? Describe(coins) : std::string("absent")) + "\n";
    if (act)
      act(*store, dir);
    else
      store->Set("coins", 2);
    // The log is added last, after act, so it holds the messages of the open and of the write
    // alike.
    report += store->UnsavedReason("coins") + "\n" + log;
    store.reset();
    const char* p = report.data();
    // A pipe may take only a part of the data in one call, so the loop goes on from where the last
    // write stopped.
    for (size_t left = report.size(); left > 0;) {
      const ssize_t n = write(out[1], p, left);
      if (n <= 0) _exit(5);
      p += n;
      left -= static_cast<size_t>(n);
    }
    // Leaves without running the exit handlers or flushing the output buffers that were copied
    // from the test process.
    _exit(0);
  }
  // The parent must close its own writing end, or the read loop below would never see the end of
  // the data.
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  // The wait comes after the pipe is drained. In the other order, a child with more output than
  // the pipe holds would block, and both would wait forever.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  // Three lines of answers, then the log.
  OpenOutcome outcome;
  // The order has to match the order in which the child builds its report.
  std::string* fields[] = {&outcome.store, &outcome.coinsAtOpen, &outcome.unsaved};
  size_t at = 0;
  for (std::string* field : fields) {
    // The limits keep this in range when the child sent too little: with no newline left, the
    // field takes the rest of the text and the later ones stay empty.
    const size_t end = std::min(text.find('\n', at), text.size());
    *field = text.substr(at, end - at);
    at = std::min(end + 1, text.size());
  }
  outcome.log = text.substr(at);
  return outcome;
}

class StoreOpenTest : public ::testing::TestWithParam<OpenCase> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "storeopen-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // A stranger must be able to reach the files the case makes.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  }
  // Removing a file needs write access to its folder, so the owner's rights taken away by a case
  // are put back before the tree is deleted.
  void TearDown() override {
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
      if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

const fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
const fs::perms kReadOnlyFile = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

TEST_P(StoreOpenTest, LeavesOnDiskWhatItShouldAndSaysWhy) {
  const OpenCase& c = GetParam();
  const std::string path = c.make(dir_);
  const OpenOutcome outcome = OpenInChild(path, dir_, c.opener, c.act);
  EXPECT_EQ(outcome.store, c.store);
  EXPECT_EQ(outcome.coinsAtOpen, c.coinsAtOpen);
  if (*c.unsaved)
    EXPECT_NE(outcome.unsaved.find(c.unsaved), std::string::npos) << outcome.unsaved;
  else
    EXPECT_EQ(outcome.unsaved, "");
  if (*c.log) {
    EXPECT_NE(outcome.log.find(c.log), std::string::npos) << outcome.log;
    // Each message ends in a newline, so one newline means that exactly one message was logged
    // over the open and the write together.
    EXPECT_EQ(std::count(outcome.log.begin(), outcome.log.end(), '\n'), 1) << "said once:\n" << outcome.log;
  } else {
    EXPECT_EQ(outcome.log, "");
  }
  // The disk is examined after the child has ended, so the store is closed and nothing changes the
  // files meanwhile.
  c.onDisk(dir_, path);
}

const OpenCase kOpenCases[] = {
    {"Folder",
     [](const fs::path& dir) {
       fs::create_directory(dir / "prefs.db");
       WriteFile(dir / "prefs.db" / "inside.txt", "mine");
       return (dir / "prefs.db").string();
     },
     Opener::Owner, "memory", "absent", "", "is a folder, not a file",
     [](const fs::path& dir, const std::string& path) {
       EXPECT_EQ(Names(dir), std::vector<std::string>{"prefs.db"});
       EXPECT_EQ(ReadFile(fs::path(path) / "inside.txt"), "mine");
     }},
    {"Fifo",
     [](const fs::path& dir) {
       const std::string path = (dir / "prefs.db").string();
       // Opening a FIFO to read normally waits for a writer, so a store that did so without
       // looking at the file's type first would hang here.
       mkfifo(path.c_str(), 0644);
       return path;
     },
     Opener::Owner, "memory", "absent", "", "is a FIFO, not a file",
     [](const fs::path& dir, const std::string& path) {
       EXPECT_EQ(Names(dir), std::vector<std::string>{"prefs.db"});
       EXPECT_TRUE(fs::is_fifo(path));
     }},
    {"EmptyPath", [](const fs::path&) { return std::string(); }, Opener::Owner, "memory", "absent", "",
     "no path was given",
     [](const fs::path& dir, const std::string&) { EXPECT_EQ(Names(dir), std::vector<std::string>{}); }},
    {"OneByteFile",
     [](const fs::path& dir) {
       WriteFile(dir / "prefs.db", "x");
       return (dir / "prefs.db").string();
     },
     Opener::Owner, "sqlite", "absent", "", "is not an SQLite file",
     [](const fs::path& dir, const std::string& path) {
       // Only the child's write is present, so the fresh store took nothing from the one-byte
       // file.
       ExpectRows(path, {{"coins", "2"}});
       const std::vector<fs::path> asides = AsidesIn(dir);
       ASSERT_EQ(asides.size(), 1u);
       EXPECT_EQ(ReadFile(asides[0]), "x");
     }},
    {"UnreadableFileOfAnotherKind",
     [](const fs::path& dir) {
       WriteFile(dir / "prefs.db", "a text file, not a store");
       fs::permissions(dir / "prefs.db", fs::perms::none);
       return (dir / "prefs.db").string();
     },
     Opener::Stranger, "memory", "absent", "", "Permission denied",
     [](const fs::path& dir, const std::string& path) {
       // The store could not look inside, so it must leave the file in place and not move it aside
       // as damaged.
       EXPECT_EQ(Names(dir), std::vector<std::string>{"prefs.db"});
       EXPECT_EQ(ReadFile(path), "a text file, not a store");
     }},
    {"ReadOnlyValidStore",
     [](const fs::path& dir) {
       const std::string path = (dir / "prefs.db").string();
       MakeStore(path);
       // The rights are taken away only after MakeStore has finished. With the folder closed as
       // well, no side file can be created next to the store.
       fs::permissions(path, kReadOnlyFile);
       fs::permissions(dir, kReadOnlyFolder);
       return path;
     },
     Opener::Stranger, "sqlite", "int 1", "readonly database", "changes will not be saved",
     [](const fs::path& dir, const std::string& path) {
       EXPECT_EQ(Names(dir), std::vector<std::string>{"prefs.db"});
       ExpectRows(path, kStoredRows);
     }},
    {"DamagedIndex",
     [](const fs::path& dir) {
       const std::string path = (dir / "prefs.db").string();
       MakeStore(path);
       // This is the index SQLite makes by itself for the text primary key. Its root page is what
       // the case destroys, so the table's own rows stay whole.
       const Rows root =
           RawDb(path).Query("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
       const Rows pageSize = RawDb(path).Query("PRAGMA page_size");
       std::string bytes = ReadFile(path);
       const size_t size = std::stoul(pageSize.at(0).at(0));
       // SQLite counts pages from 1, so page n starts at (n - 1) * size. Page 3 with 4096-byte
       // pages, for example, starts at byte 8192.
       const size_t at = (std::stoul(root.at(0).at(0)) - 1) * size;
       bytes.replace(at, size, RandomBytes(size));
       WriteFile(path, bytes);
       WriteFile(dir / "damaged-copy", bytes);
       return path;
     },
     Opener::Owner, "sqlite", "int 1", "", "saving the 3 rows that still read back",
     [](const fs::path& dir, const std::string& path) {
       // The rebuilt store holds the three rescued rows, with coins already changed by the child's
       // write.
       ExpectRows(path, {{"car", "3"}, {"coins", "2"}, {"name", "Ada"}});
       EXPECT_EQ(RawDb(path).Query("PRAGMA quick_check"), (Rows{{"ok"}}));
       const std::vector<fs::path> asides = AsidesIn(dir);
       ASSERT_EQ(asides.size(), 1u);
       EXPECT_EQ(ReadFile(asides[0]), ReadFile(dir / "damaged-copy"));
     }},
    {"FolderRemovedWhileRunning",
     [](const fs::path& dir) {
       const std::string path = (dir / "game" / "prefs.db").string();
       MakeStore(path);
       return path;
     },
     Opener::Owner, "sqlite", "int 1", "", "was removed while the game ran",
     [](const fs::path& dir, const std::string& path) {
       EXPECT_EQ(Names(dir), std::vector<std::string>{"game"});
       // The child set only coins after the folder was gone, so car and name can be here only if
       // the store wrote back all it held in memory.
       ExpectRows(path, {{"car", "3"}, {"coins", "2"}, {"name", "Ada"}});
     },
     [](KeyValueStore& store, const fs::path& dir) {
       fs::remove_all(dir / "game");
       // A custom act replaces the default write, so it has to set coins itself.
       store.Set("coins", 2);
     }},
    {"TooFewDescriptors",
     [](const fs::path& dir) {
       const std::string path = (dir / "prefs.db").string();
       MakeStore(path);
       return path;
     },
     Opener::FewDescriptors, "memory", "absent", "", "Too many open files",
     [](const fs::path& dir, const std::string& path) {
       // A lack of descriptors says nothing about the file, so a good store must not be moved
       // aside for it.
       EXPECT_EQ(Names(dir), std::vector<std::string>{"prefs.db"});
       // The child's write went to memory only, so coins is still 1 in the file.
       ExpectRows(path, kStoredRows);
     }},
};

// The names become parts of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StoreOpenTest, ::testing::ValuesIn(kOpenCases),
                         [](const ::testing::TestParamInfo<OpenCase>& param) { return std::string(param.param.name); });

}  // namespace
