#pragma once
// A small record-set layer over SQLite, shaped after what the scheme store needs:
// open an existing database file, select rows by equal values (optionally ordered),
// walk them, read and write columns by name or by position, store the current row,
// delete it, add rows; keep a select that runs again and again prepared. Every value
// travels as a bound parameter; table and column names come only from the program's
// own constants and are quoted.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/file_fault.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tolvani::platform {

class DbError : public std::runtime_error {
 public:
  enum class Kind {
    CannotOpen,  // file missing, unreadable or not a database
    Duplicate,   // a unique column refused the row
    Other,       // anything else: read-only, damaged, busy, missing table
  };
  // detail: what a user can read of it, where message says more (SQLite's own words
  // without the statement); empty when it is the message itself. fault: why, where a user
  // can act on it (Busy: another connection holds the file locked).
  DbError(Kind kind, const std::string& message, std::string detail = {},
          FileFault fault = FileFault::Unknown)
      : std::runtime_error(message), kind_(kind), detail_(std::move(detail)), fault_(fault) {}
  Kind kind() const { return kind_; }
  std::string detail() const { return detail_.empty() ? what() : detail_; }
  FileFault fault() const { return fault_; }

 private:
  Kind kind_;
  std::string detail_;
  FileFault fault_;
};

// One column value. A missing value (NULL) is its own state: readers of the
// store treat it as the empty text or as 0, as their format says.
class Value {
 public:
  Value() = default;
  Value(std::int64_t v) : v_(v) {}
  Value(int v) : v_(static_cast<std::int64_t>(v)) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(const char* v) : v_(std::string(v)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool isText() const { return std::holds_alternative<std::string>(v_); }
  // The empty text for a missing value; numbers in decimal.
  std::string toText() const;
  // 0 for a missing value or a text that does not begin with a whole number.
  std::int64_t toInt() const;

  bool operator==(const Value& other) const { return v_ == other.v_; }

 private:
  friend class RecordSet;
  friend class Database;
  std::variant<std::monostate, std::int64_t, std::string> v_;
};

using Condition = std::pair<std::string, Value>;  // column name, value it must equal

class RecordSet;
class PreparedSelect;

class Database {
 public:
  // Opens a database file that exists; never creates one. Throws DbError(CannotOpen).
  static Database openExisting(const std::string& path);
  // A new, empty database in memory: a file is made from it whole by saveAsNewFile.
  static Database createInMemory();

  // Attaches the database file at path, which must exist (none is created), to this
  // connection under name; throws DbError(CannotOpen). The result reaches that file's
  // tables through this connection and must not outlive it. A transaction begun on this
  // connection covers both files, and SQLite commits it in both or in neither (so long
  // as both keep the rollback journal, not a write-ahead log).
  Database attach(const std::string& path, const std::string& name);

  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;
  ~Database();

  // Rows of table whose columns equal the given values, in the table's order or by orderBy
  // (a column name, ascending). The rows are read at once; nothing stays open afterwards.
  RecordSet select(const std::string& table, const std::vector<Condition>& where = {},
                   const std::string& orderBy = {});
  // A select of the named columns of table, prepared once to run many times: the rows
  // whose columns named in whereColumns equal the values of a run, in the table's order
  // or by orderBy.
  PreparedSelect prepareSelect(const std::string& table, const std::vector<std::string>& columns,
                               const std::vector<std::string>& whereColumns,
                               const std::string& orderBy = {});
  // Adds a row; columns not named take their defaults. Throws DbError(Duplicate) on a unique refusal.
  void insert(const std::string& table, const std::vector<Condition>& values);
  // Adds a row from values in column order (position 0 first); further columns take their defaults.
  void insertInOrder(const std::string& table, const std::vector<Value>& values);
  // Column names of table in their order.
  std::vector<std::string> columns(const std::string& table);
  // Runs a statement without parameters; only for the program's own schema text.
  void execute(const std::string& sql);
  // A number that changes whenever another connection commits a change to the file, and
  // only then: what was read stays valid while it stays the same. Numbers of two
  // connections say nothing about each other.
  std::int64_t dataVersion();
  // Whether the file this connection reads no longer carries the name it was opened by:
  // renamed, deleted, or replaced by another file renamed onto its name.
  bool moved() const;
  // Writes this database to a new file at path, whole or not at all, as createWholeFile
  // makes it (which says what a kill can leave). Throws DbError when a file has the name
  // already, which is left as it is, or the file cannot be made.
  void saveAsNewFile(const std::string& path);

  sqlite3* handle() const { return db_; }

 private:
  friend class ReadLock;
  Database(sqlite3* db, std::string schema, bool owner)
      : db_(db), schema_(std::move(schema)), owner_(owner) {}
  // The name SQLite knows this file by on the connection.
  std::string schemaName() const;
  // A table of this file as SQL: quoted, and qualified by the schema of an attached file.
  std::string tableSql(const std::string& table) const;
  // Throws DbError(CannotOpen) naming path when this file holds no readable database. A file
  // that another connection is writing passes without a wait: its first query waits its turn.
  void checkReadable(const std::string& path);

  sqlite3* db_ = nullptr;
  std::string schema_;  // empty for the connection's own file
  bool owner_ = true;   // an attached file's Database leaves the connection to its owner
};

// A read of a database file in one state, taken without waiting. While it is held, what
// its Database reads comes from one state of the file, and no other connection writes the
// file (a writer waits until it ends). It is not taken while another connection holds the
// file for writing: a caller that must not wait keeps what it read before. It must not
// outlive its Database, and nothing but reads may happen while it is held.
class ReadLock {
 public:
  // Takes the read; throws DbError when the file cannot be read for another reason.
  explicit ReadLock(Database& db);
  ~ReadLock();
  ReadLock(const ReadLock&) = delete;
  ReadLock& operator=(const ReadLock&) = delete;

  // False while another connection holds the file for writing: nothing was taken.
  bool held() const { return held_; }

 private:
  sqlite3* db_;
  bool held_ = false;
};

// A select kept prepared on its Database, which it must not outlive. A run reads
// its rows at once, handing each over as it comes, and leaves nothing open.
class PreparedSelect {
 public:
  PreparedSelect(PreparedSelect&& other) noexcept;
  PreparedSelect& operator=(PreparedSelect&& other) noexcept;
  ~PreparedSelect();

  // values: one for each where column, in their order; anything else throws DbError
  // before the database is asked. onRow gets each row's values of the selected columns,
  // in their order.
  void run(const std::vector<Value>& values,
           const std::function<void(const std::vector<Value>&)>& onRow);
  const std::string& table() const { return table_; }

 private:
  friend class Database;
  PreparedSelect() = default;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  std::string table_;
  std::string sql_;
  std::size_t parameters_ = 0;
};

// The rows of one select, with a current row. Changes made with set() reach the
// file when update() is called, column by column for the columns that were set.
// A record set writes through the connection of its Database, so it must not
// outlive it (no update() on a set taken from a temporary Database).
class RecordSet {
 public:
  bool eof() const { return pos_ >= rows_.size(); }
  std::size_t count() const { return rows_.size(); }
  void moveFirst() { pos_ = 0; }
  void moveNext() { ++pos_; }
  // Moves to row n (0-based); eof() when n is past the end.
  void move(std::size_t n) { pos_ = n; }

  const Value& get(const std::string& column) const;
  const Value& get(int position) const;
  void set(const std::string& column, Value v);
  void set(int position, Value v);
  // Writes the columns set since the last update into the current row.
  void update();
  // Deletes the current row; the cursor stays on the position (the next row, if any).
  void remove();

  const std::vector<std::string>& columnNames() const { return columns_; }

 private:
  friend class Database;
  int indexOf(const std::string& column) const;

  sqlite3* db_ = nullptr;  // owned by the Database that made this set
  std::string table_;
  std::string tableSql_;
  std::vector<std::string> columns_;
  struct Row {
    std::int64_t rowid;
    std::vector<Value> values;
    std::vector<bool> dirty;
  };
  std::vector<Row> rows_;
  std::size_t pos_ = 0;
};

}  // namespace tolvani::platform
