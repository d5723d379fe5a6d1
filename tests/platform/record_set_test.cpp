/*
 * Tests the SQLite-backed Database and its record sets, prepared selects and read locks against a
 * file built fresh for each test. The fixture creates table t in memory and saves it to a file.
 * names() reads that file through a new connection, so it sees only committed rows. The tests
 * cover bound values, row order, reading and writing by column, error kinds, locks held by other
 * connections, attached files, prepared queries, and whether a file still carries its name.
 */
#include "platform/record_set.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace tolvani::platform {
namespace {

namespace fs = std::filesystem;

class RecordSetTest : public ::testing::Test {
 protected:
  // name is UNIQUE and NOT NULL, n defaults to 7, note to 'x', and extra has no default; later
  // tests rely on these.
  void SetUp() override {
    auto db = Database::createInMemory();
    db.execute(
        "CREATE TABLE \"t\" (\"name\" TEXT NOT NULL UNIQUE, \"n\" INTEGER DEFAULT 7,"
        " \"note\" TEXT DEFAULT 'x', \"extra\" TEXT);");
    db.saveAsNewFile(path);
  }

  Database open() { return Database::openExisting(path); }

  std::vector<std::string> names(const std::vector<Condition>& where = {},
                                 const std::string& orderBy = {}) {
    auto db = open();
    std::vector<std::string> out;
    for (auto rs = db.select("t", where, orderBy); !rs.eof(); rs.moveNext())
      out.push_back(rs.get("name").toText());
    return out;
  }

  tests::TempFolder temp{"tolvani-recordset"};
  const fs::path& dir = temp.path();
  const std::string path = (dir / "test.db").string();
};

TEST_F(RecordSetTest, SelectBindsValuesSoQuotesAreOrdinaryText) {
  auto db = open();
  for (const char* name : {"O'Brien", "x' OR '1'='1", "\"quoted\"", "plain"})
    db.insert("t", {{"name", name}, {"n", 1}});
  // Values are bound, so a quote or SQL text in them only has to match a stored name exactly.
  EXPECT_EQ(names({{"name", "O'Brien"}}), std::vector<std::string>{"O'Brien"});
  EXPECT_EQ(names({{"name", "x' OR '1'='1"}}), std::vector<std::string>{"x' OR '1'='1"});
  EXPECT_EQ(names({{"name", "\"quoted\""}}), std::vector<std::string>{"\"quoted\""});
  // The comparison is case-sensitive, so "o'brien" finds nothing.
  EXPECT_TRUE(names({{"name", "o'brien"}}).empty());
  EXPECT_EQ(names({{"name", "plain"}, {"n", 1}}), std::vector<std::string>{"plain"});
  // All conditions must hold: plain has n 1, so n 2 finds nothing.
  EXPECT_TRUE(names({{"name", "plain"}, {"n", 2}}).empty());
}

TEST_F(RecordSetTest, RowsComeInInsertOrderOrByColumnWithTiesInInsertOrder) {
  auto db = open();
  db.insert("t", {{"name", "c"}, {"n", 2}});
  db.insert("t", {{"name", "a"}, {"n", 3}});
  db.insert("t", {{"name", "d"}, {"n", 1}});
  db.insert("t", {{"name", "b"}, {"n", 2}});
  EXPECT_EQ(names(), (std::vector<std::string>{"c", "a", "d", "b"}));
  // Sorted by n: d (1) comes first, then the tie c and b (2) in insert order, then a (3).
  EXPECT_EQ(names({}, "n"), (std::vector<std::string>{"d", "c", "b", "a"}));
}

TEST_F(RecordSetTest, ReadsByNameAndPositionWithDefaultsAndMissingValues) {
  auto db = open();
  db.insert("t", {{"name", "a"}});
  auto rs = db.select("t");
  ASSERT_EQ(rs.count(), 1u);
  EXPECT_EQ(rs.columnNames(), (std::vector<std::string>{"name", "n", "note", "extra"}));
  EXPECT_EQ(rs.get(0).toText(), "a");
  // Only name was given, so n and note take their defaults 7 and 'x'.
  EXPECT_EQ(rs.get("n").toInt(), 7);
  EXPECT_EQ(rs.get(2).toText(), "x");
  EXPECT_TRUE(rs.get("extra").isNull());
  // A missing value reads as empty text and as 0, yet isNull still tells it apart.
  EXPECT_EQ(rs.get("extra").toText(), "");
  EXPECT_EQ(rs.get("extra").toInt(), 0);
  EXPECT_THROW(rs.get("nosuch"), DbError);
  // Positions run from 0 to 3 for four columns, so 4 is out of range.
  EXPECT_THROW(rs.get(4), DbError);
  rs.moveNext();
  // Past the only row the set is at eof and has no current row to read.
  EXPECT_THROW(rs.get(0), DbError);
}

TEST_F(RecordSetTest, UpdateWritesOnlyTheColumnsThatWereSet) {
  auto db = open();
  db.insert("t", {{"name", "a"}, {"n", 1}, {"note", "old"}});
  // Two views of the same row: each writes its own column and leaves the other's alone.
  auto first = db.select("t");
  auto second = db.select("t");
  first.set("n", 5);
  second.set(2, "new");
  // first writes only n and second only note, so neither overwrites the other's change with the
  // value it had read.
  first.update();
  second.update();
  auto rs = db.select("t");
  EXPECT_EQ(rs.get("n").toInt(), 5);
  EXPECT_EQ(rs.get("note").toText(), "new");
  // A set value can be a missing value again.
  rs.set("note", Value());
  rs.update();
  EXPECT_TRUE(db.select("t").get("note").isNull());
}

TEST_F(RecordSetTest, RemoveDeletesTheCurrentRowAndMovesToTheNext) {
  auto db = open();
  for (const char* name : {"a", "b", "c"}) db.insert("t", {{"name", name}});
  auto rs = db.select("t");
  // moveNext puts the set on b; removing b leaves c as the current row.
  rs.moveNext();
  rs.remove();
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.get("name").toText(), "c");
  rs.remove();
  EXPECT_TRUE(rs.eof());
  // At eof there is no row to delete, so remove throws.
  EXPECT_THROW(rs.remove(), DbError);
  EXPECT_EQ(names(), std::vector<std::string>{"a"});
}

TEST_F(RecordSetTest, FailuresCarryTheirKind) {
  auto db = open();
  db.insert("t", {{"name", "a"}});
  try {
    db.insert("t", {{"name", "a"}});
    FAIL() << "a duplicate was accepted";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::Duplicate);
  }
  try {
    db.insert("t", {{"n", 1}});  // name is NOT NULL: refused, but no duplicate
    FAIL() << "a row without its name was accepted";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::Other);
  }
  try {
    db.select("missing");
    FAIL() << "a missing table was read";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::Other);
    // The statement is for the developer; the user reads SQLite's own words.
    EXPECT_NE(std::string(e.what()).find("SELECT"), std::string::npos) << e.what();
    // detail holds SQLite's message alone, while what() also holds the statement.
    EXPECT_EQ(e.detail(), "no such table: missing");
  }
  EXPECT_EQ(names(), std::vector<std::string>{"a"});
}

// A file that another connection holds locked opens, as it may be free a moment later; a
// query that waited for it in vain says it is busy, not unreadable.
TEST_F(RecordSetTest, AFileAnotherConnectionHoldsLockedIsBusyNotUnreadable) {
  auto other = open();
  // The exclusive transaction keeps every other connection from reading until COMMIT.
  other.execute("BEGIN EXCLUSIVE");
  auto db = Database::openExisting(path);
  try {
    db.select("t", {});
    FAIL() << "read while locked";
  } catch (const DbError& e) {
    EXPECT_EQ(e.fault(), FileFault::Busy) << e.what();
  }
  other.execute("COMMIT");
  EXPECT_NO_THROW(db.select("t", {}));
}

TEST_F(RecordSetTest, OpenExistingAndAttachNeverCreateOrAlterAFile) {
  const fs::path missing = dir / "missing.db";
  const fs::path text = dir / "text.db";
  std::ofstream(text) << "no database here";
  auto db = open();
  // Four paths are tried: a missing file, a text file, a folder and an empty path.
  for (const fs::path& p : {missing, text, dir, fs::path()}) {
    SCOPED_TRACE(p.string());
    try {
      Database::openExisting(p.string());
      FAIL() << "opened";
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::CannotOpen);
    }
    try {
      db.attach(p.string(), "other");
      FAIL() << "attached";
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::CannotOpen);
      EXPECT_NE(e.detail().find(p.string()), std::string::npos) << e.detail();
    }
  }
  // Each failed attach leaves the name "other" free, so attaching the real file under it succeeds.
  EXPECT_NO_THROW(db.attach(path, "other")) << "a failed attach keeps the name";
  EXPECT_FALSE(fs::exists(missing));
  std::ifstream in(text);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "no database here");
  // saveAsNewFile refuses an existing path, and names() shows the file's table is still empty.
  EXPECT_THROW(Database::createInMemory().saveAsNewFile(path), DbError);
  EXPECT_EQ(names(), std::vector<std::string>{});
}

// The attached file's table has the name of the connection's own: every operation reaches
// the file of the Database it goes through, and one transaction holds both.
TEST_F(RecordSetTest, AnAttachedFileIsReachedThroughItsOwnDatabaseAndCommitsWithTheConnection) {
  const std::string second = (dir / "zweite.db").string();
  {
    auto d = Database::createInMemory();
    d.execute(
        "CREATE TABLE \"t\" (\"name\" TEXT NOT NULL UNIQUE, \"n\" INTEGER DEFAULT 7,"
        " \"note\" TEXT DEFAULT 'x', \"extra\" TEXT);");
    d.insert("t", {{"name", "dort"}});
    d.saveAsNewFile(second);
  }
  const auto namesIn = [](const std::string& file) {
    std::vector<std::string> out;
    for (auto rs = Database::openExisting(file).select("t"); !rs.eof(); rs.moveNext())
      out.push_back(rs.get("name").toText());
    return out;
  };
  // In the attached file, neu is inserted and then removed, dort gets n 1, and auch is added with
  // its other columns at their defaults; the main file gets only hier. Only one row has n 1,
  // because hier, with n 7, is in the other file.
  const auto change = [](Database& db, Database& other) {
    db.insert("t", {{"name", "hier"}});
    other.insert("t", {{"name", "neu"}});
    auto rs = other.select("t", {{"name", "dort"}});
    rs.set("n", 1);
    rs.update();
    other.select("t", {{"name", "neu"}}).remove();
    other.insertInOrder("t", {"auch"});
    EXPECT_EQ(other.columns("t").size(), 4u);
    EXPECT_EQ(other.select("t", {{"n", 1}}).count(), 1u);
  };
  {
    auto db = open();
    Database other = db.attach(second, "zweite");
    // One transaction begun on the main connection also covers the attached file.
    db.execute("BEGIN IMMEDIATE");
    change(db, other);
    // The rollback undoes the changes in both files, as the next two checks show.
    db.execute("ROLLBACK");
  }
  EXPECT_EQ(names(), std::vector<std::string>{});
  EXPECT_EQ(namesIn(second), std::vector<std::string>{"dort"});
  {
    auto db = open();
    Database other = db.attach(second, "zweite");
    db.execute("BEGIN IMMEDIATE");
    change(db, other);
    db.execute("COMMIT");
  }
  EXPECT_EQ(names(), std::vector<std::string>{"hier"});
  EXPECT_EQ(namesIn(second), (std::vector<std::string>{"dort", "auch"}));
}

TEST_F(RecordSetTest, InsertInOrderFillsLeadingColumnsAndLeavesDefaults) {
  auto db = open();
  // Values fill the columns from the left, here name and n; note and extra keep 'x' and null.
  db.insertInOrder("t", {"a", 3});
  // An explicit Value() stores null in n instead of its default 7.
  db.insertInOrder("t", {"b", Value(), "y", "z"});
  // Five values for four columns are refused and nothing is stored, so the count stays 2.
  EXPECT_THROW(db.insertInOrder("t", {"c", 1, "y", "z", "too many"}), DbError);
  auto rs = db.select("t");
  ASSERT_EQ(rs.count(), 2u);
  EXPECT_EQ(rs.get("n").toInt(), 3);
  EXPECT_EQ(rs.get("note").toText(), "x");
  EXPECT_TRUE(rs.get("extra").isNull());
  rs.moveNext();
  EXPECT_TRUE(rs.get("n").isNull());
  EXPECT_EQ(rs.get("extra").toText(), "z");
}

TEST_F(RecordSetTest, PreparedSelectRunsAgainWithNewValuesAndSeesLaterChanges) {
  auto db = open();
  db.insert("t", {{"name", "b"}, {"n", 1}, {"note", "O'Brien"}});
  db.insert("t", {{"name", "a"}, {"n", 1}});
  db.insert("t", {{"name", "c"}, {"n", 2}});
  // Selects name and note, with one condition on n, ordered by name.
  auto query = db.prepareSelect("t", {"name", "note"}, {"n"}, "name");
  auto read = [&](Value n) {
    std::vector<std::string> out;
    query.run({std::move(n)}, [&](const std::vector<Value>& row) {
      out.push_back(row[0].toText() + "/" + row[1].toText());
    });
    return out;
  };
  // n 1 matches a and b; ordering by name puts a first, and a's note is its default 'x'.
  EXPECT_EQ(read(1), (std::vector<std::string>{"a/x", "b/O'Brien"}));
  EXPECT_EQ(read(2), std::vector<std::string>{"c/x"});
  db.insert("t", {{"name", "d"}, {"n", 2}});
  // The prepared query sees a row inserted after it was prepared.
  EXPECT_EQ(read(2), (std::vector<std::string>{"c/x", "d/x"}));
  // A value that reads like SQL is only ever compared.
  EXPECT_TRUE(read("1 OR 1=1").empty());
  // Every condition needs its value.
  EXPECT_THROW(query.run({}, [](const std::vector<Value>&) {}), DbError);
  // One condition takes exactly one value, so none or two are refused.
  EXPECT_THROW(query.run({1, 2}, [](const std::vector<Value>&) {}), DbError);
  EXPECT_THROW(db.prepareSelect("t", {"missing"}, {}), DbError);
  // Unknown result or condition columns are refused when the query is prepared.
  EXPECT_THROW(db.prepareSelect("t", {"name"}, {"missing"}), DbError);
}

TEST_F(RecordSetTest, PreparedSelectHoldsNoReadBetweenRunsHoweverTheyEnd) {
  auto db = open();
  db.insert("t", {{"name", "a"}});
  db.insert("t", {{"name", "b"}});
  auto query = db.prepareSelect("t", {"name"}, {});
  query.run({}, [](const std::vector<Value>&) {});
  // A row handler that gives up half way.
  EXPECT_THROW(
      query.run({},
                [](const std::vector<Value>&) { throw DbError(DbError::Kind::Other, "halt"); }),
      DbError);
  // Another connection writes at once: an open read would keep it waiting and then refuse it.
  auto other = open();
  // With no busy timeout, the insert fails at once if a read on db is still open.
  other.execute("PRAGMA busy_timeout = 0");
  EXPECT_NO_THROW(other.insert("t", {{"name", "c"}}));
  int rows = 0;
  query.run({}, [&](const std::vector<Value>&) { ++rows; });
  EXPECT_EQ(rows, 3);
}

// Another connection in the middle of a write: its lock on the whole file until COMMIT.
Database lockedForWriting(const std::string& path) {
  // The connection is returned with its transaction still open, so the lock lasts until COMMIT.
  auto db = Database::openExisting(path);
  db.execute("BEGIN EXCLUSIVE");
  return db;
}

TEST_F(RecordSetTest, AReadLockWaitsForNoWriterAndHoldsOffWritersWhileHeld) {
  auto db = open();
  {
    auto writer = lockedForWriting(path);
    writer.insert("t", {{"name", "ungesehen"}});
    // The file opens at once, and is no unreadable file for being held.
    const auto start = std::chrono::steady_clock::now();
    auto meanwhile = open();
    {
      ReadLock lock(meanwhile);
      // The writer's exclusive lock keeps the read lock from being taken, and held() reports this.
      EXPECT_FALSE(lock.held());
    }
    // Less than a second passed, so the lock was not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // Nothing was begun: the connection writes on its own once the writer is done.
    writer.execute("COMMIT");
    meanwhile.insert("t", {{"name", "danach"}});
  }
  // ungesehen was committed before danach was inserted, so it comes first.
  EXPECT_EQ(names(), (std::vector<std::string>{"ungesehen", "danach"}));

  auto other = open();
  other.execute("PRAGMA busy_timeout = 0");
  {
    ReadLock lock(db);
    ASSERT_TRUE(lock.held());
    // While db holds the read lock, a writer with no busy timeout is refused at once.
    EXPECT_THROW(other.insert("t", {{"name", "warten"}}), DbError);
  }
  EXPECT_NO_THROW(other.insert("t", {{"name", "jetzt"}}));
}

TEST_F(RecordSetTest, MovedSaysWhetherTheFileStillCarriesItsName) {
  const std::string copy = (dir / "kopie.db").string();
  const std::string gone = (dir / "weg.db").string();
  const struct {
    const char* name;
    std::function<void()> act;
    bool moved;
  } cases[] = {
      {"left as it is", [] {}, false},
      {"written by another connection", [&] { open().insert("t", {{"name", "a"}}); }, false},
      {"a copy renamed onto its name", [&] {
         fs::copy_file(path, copy);
         fs::rename(copy, path);
       }, true},
      {"renamed away", [&] { fs::rename(path, gone); }, true},
      {"deleted", [&] { fs::remove(path); }, true},
  };
  const fs::path original = dir / "vorlage.db";
  fs::copy_file(path, original);
  // Each case starts from a fresh copy of the template, and a file left at gone by an earlier case
  // is removed first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path);
    fs::remove(gone);
    fs::copy_file(original, path);
    auto db = open();
    c.act();
    // moved is true once the name no longer leads to the file the connection opened: after a copy
    // takes its name, after a rename away or after a delete, but not after a write through another
    // connection.
    EXPECT_EQ(db.moved(), c.moved);
  }
}

TEST(ValueTest, ConvertsBetweenTextAndNumber) {
  EXPECT_EQ(Value(42).toText(), "42");
  EXPECT_EQ(Value("42").toInt(), 42);
  // A leading space is skipped and the sign is kept; text with no number reads as 0.
  EXPECT_EQ(Value(" -3").toInt(), -3);
  EXPECT_EQ(Value("abc").toInt(), 0);
  EXPECT_EQ(Value("").toInt(), 0);
  EXPECT_TRUE(Value().isNull());
  // Empty text is a value and differs from null.
  EXPECT_FALSE(Value("") == Value());
}

}  // namespace
}  // namespace tolvani::platform
