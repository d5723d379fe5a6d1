#include "platform/record_set.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/whole_file.h"

namespace tolvani::platform {

namespace {

// How long a statement waits for a file that another connection holds before it fails.
constexpr int kBusyWaitMs = 2000;

// Waits for nothing while it lives: a statement meets a file another connection holds with
// SQLITE_BUSY at once. Afterwards the connection waits as every connection does.
struct NoBusyWait {
  explicit NoBusyWait(sqlite3* connection) : db(connection) { sqlite3_busy_timeout(db, 0); }
  ~NoBusyWait() { sqlite3_busy_timeout(db, kBusyWaitMs); }
  NoBusyWait(const NoBusyWait&) = delete;
  NoBusyWait& operator=(const NoBusyWait&) = delete;
  sqlite3* db;
};

std::string quoteName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Finalises a statement whatever way the scope is left.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

// Why the last call on the connection failed.
FileFault connectionFault(sqlite3* db) {
  return faultOfSqlite(sqlite3_extended_errcode(db), sqlite3_system_errno(db));
}

[[noreturn]] void fail(sqlite3* db, const std::string& what) {
  const int code = sqlite3_extended_errcode(db);
  const std::string detail = sqlite3_errmsg(db);
  const std::string message = what + ": " + detail;
  if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
    throw DbError(DbError::Kind::Duplicate, message, detail);
  throw DbError(DbError::Kind::Other, message, detail, connectionFault(db));
}

Statement prepare(sqlite3* db, const std::string& sql) {
  Statement s;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s.stmt, nullptr) != SQLITE_OK) fail(db, sql);
  return s;
}

void bindValue(sqlite3* db, sqlite3_stmt* stmt, int index, const Value& v, const std::string& sql) {
  int rc = SQLITE_OK;
  if (v.isNull()) {
    rc = sqlite3_bind_null(stmt, index);
  } else if (v.isText()) {
    const std::string text = v.toText();
    rc = sqlite3_bind_text(stmt, index, text.c_str(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT);
  } else {
    rc = sqlite3_bind_int64(stmt, index, v.toInt());
  }
  if (rc != SQLITE_OK) fail(db, sql);
}

void runToEnd(sqlite3* db, sqlite3_stmt* stmt, const std::string& sql) {
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) fail(db, sql);
}

Value columnValue(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
      return Value();
    case SQLITE_INTEGER:
      return Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
      return Value(static_cast<std::int64_t>(sqlite3_column_double(stmt, column)));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      const int size = sqlite3_column_bytes(stmt, column);
      return Value(std::string(text != nullptr ? text : "", static_cast<std::size_t>(size)));
    }
  }
}

// columns and tableSql are SQL already: "rowid, *" or a list of quoted names, and a quoted table.
std::string selectSql(const std::string& columns, const std::string& tableSql,
                      const std::vector<std::string>& whereColumns, const std::string& orderBy) {
  std::string sql = "SELECT " + columns + " FROM " + tableSql;
  for (std::size_t i = 0; i < whereColumns.size(); ++i)
    sql += (i == 0 ? " WHERE " : " AND ") + quoteName(whereColumns[i]) + " = ?" +
           std::to_string(i + 1);
  // rowid keeps rows with equal order values in the order they were added.
  return sql +
         (orderBy.empty() ? " ORDER BY rowid" : " ORDER BY " + quoteName(orderBy) + ", rowid");
}

// A database file that cannot be opened, and SQLite's or the system's reason.
DbError cannotOpen(const std::string& path, const std::string& reason, FileFault fault) {
  return DbError(DbError::Kind::CannotOpen,
                 "Die Datenbank " + path + " kann nicht geöffnet werden: " + reason, {}, fault);
}

sqlite3* openFile(const std::string& path, int flags) {
  sqlite3* db = nullptr;
  // A connection is used on one thread only, so it needs no lock of its own around
  // every call (which a row-by-row read pays for each column).
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    DbError error = db != nullptr ? cannotOpen(path, sqlite3_errmsg(db), connectionFault(db))
                                  : cannotOpen(path, sqlite3_errstr(rc), faultOfSqlite(rc, 0));
    sqlite3_close(db);
    throw error;
  }
  sqlite3_busy_timeout(db, kBusyWaitMs);
  sqlite3_extended_result_codes(db, 1);
  // A quoted name that names no column is an error, not a text that reads its own name.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  return db;
}

// A path that names no regular file is refused before SQLite would make a new file there.
void requireFile(const std::string& path) {
  std::error_code ec;
  if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return;
  // A folder on the way that may not be searched hides whether the file is there.
  if (faultOf(ec) != FileFault::Unknown) throw cannotOpen(path, ec.message(), faultOf(ec));
  throw DbError(DbError::Kind::CannotOpen, "Die Datenbank " + path + " ist nicht vorhanden.");
}

}  // namespace

std::string Value::toText() const {
  if (const auto* s = std::get_if<std::string>(&v_)) return *s;
  if (const auto* i = std::get_if<std::int64_t>(&v_)) return std::to_string(*i);
  return {};
}

std::int64_t Value::toInt() const {
  if (const auto* i = std::get_if<std::int64_t>(&v_)) return *i;
  if (const auto* s = std::get_if<std::string>(&v_)) {
    std::int64_t out = 0;
    const char* begin = s->data();
    const char* end = s->data() + s->size();
    while (begin < end && *begin == ' ') ++begin;
    if (begin < end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc() || ptr == begin) return 0;
    return out;
  }
  return 0;
}

Database Database::openExisting(const std::string& path) {
  requireFile(path);
  Database db(openFile(path, SQLITE_OPEN_READWRITE), {}, true);
  db.checkReadable(path);
  return db;
}

Database Database::attach(const std::string& path, const std::string& name) {
  requireFile(path);
  const std::string sql = "ATTACH DATABASE ?1 AS " + quoteName(name);
  try {
    Statement s = prepare(db_, sql);
    bindValue(db_, s.stmt, 1, Value(path), sql);
    runToEnd(db_, s.stmt, sql);
  } catch (const DbError& e) {
    throw cannotOpen(path, e.detail(), e.fault());
  }
  Database db(db_, name, false);
  try {
    db.checkReadable(path);
  } catch (const DbError&) {
    // The name is free again for another try.
    sqlite3_exec(db_, ("DETACH DATABASE " + quoteName(name)).c_str(), nullptr, nullptr, nullptr);
    throw;
  }
  return db;
}

// A file that is not a database shows here, not only at the first query.
void Database::checkReadable(const std::string& path) {
  const NoBusyWait noBusyWait(db_);
  try {
    execute("SELECT count(*) FROM " + tableSql("sqlite_master"));
  } catch (const DbError& e) {
    // A file that another program holds locked is busy, not unreadable: the first query
    // waits its turn, and says so when it must give up.
    if (e.fault() == FileFault::Busy) return;
    throw DbError(DbError::Kind::CannotOpen,
                  "Die Datei " + path + " ist keine lesbare Datenbank: " + e.detail(), {}, e.fault());
  }
}

std::string Database::schemaName() const { return schema_.empty() ? "main" : schema_; }

std::string Database::tableSql(const std::string& table) const {
  return schema_.empty() ? quoteName(table) : quoteName(schema_) + "." + quoteName(table);
}

Database Database::createInMemory() {
  return Database(openFile(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), {}, true);
}

void Database::saveAsNewFile(const std::string& path) {
  sqlite3_int64 size = 0;
  unsigned char* bytes = sqlite3_serialize(db_, schemaName().c_str(), &size, 0);
  // A database without a page is a file without a byte.
  if (bytes == nullptr && size != 0) fail(db_, "sqlite3_serialize");
  const std::string image(bytes != nullptr ? reinterpret_cast<const char*>(bytes) : "",
                          static_cast<std::size_t>(size));
  sqlite3_free(bytes);
  bool made = false;
  try {
    made = createWholeFile(path, image);
  } catch (const std::system_error& e) {
    throw DbError(DbError::Kind::Other,
                  "Die Datei " + path + " kann nicht angelegt werden: " + e.code().message(), {},
                  faultOf(e.code()));
  }
  if (!made) throw DbError(DbError::Kind::Other, "Die Datei " + path + " gibt es schon.");
}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      schema_(std::move(other.schema_)),
      owner_(other.owner_) {}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    if (owner_) sqlite3_close(db_);
    db_ = std::exchange(other.db_, nullptr);
    schema_ = std::move(other.schema_);
    owner_ = other.owner_;
  }
  return *this;
}

Database::~Database() {
  if (owner_) sqlite3_close(db_);
}

void Database::execute(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    sqlite3_free(error);
    fail(db_, sql);
  }
}

std::int64_t Database::dataVersion() {
  const std::string sql = "PRAGMA " + quoteName(schemaName()) + ".data_version";
  Statement s = prepare(db_, sql);
  if (sqlite3_step(s.stmt) != SQLITE_ROW) fail(db_, sql);
  return sqlite3_column_int64(s.stmt, 0);
}

bool Database::moved() const {
  int moved = 0;
  return sqlite3_file_control(db_, schemaName().c_str(), SQLITE_FCNTL_HAS_MOVED, &moved) ==
             SQLITE_OK &&
         moved != 0;
}

ReadLock::ReadLock(Database& db) : db_(db.db_) {
  const NoBusyWait noBusyWait(db_);
  db.execute("BEGIN");
  // A deferred transaction takes the file with its first read.
  try {
    db.execute("SELECT count(*) FROM " + db.tableSql("sqlite_master"));
    held_ = true;
  } catch (const DbError& e) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (e.fault() != FileFault::Busy) throw;
  }
}

ReadLock::~ReadLock() {
  if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::vector<std::string> Database::columns(const std::string& table) {
  const std::string sql = "SELECT * FROM " + tableSql(table) + " LIMIT 0";
  Statement s = prepare(db_, sql);
  std::vector<std::string> out;
  const int n = sqlite3_column_count(s.stmt);
  for (int i = 0; i < n; ++i) out.emplace_back(sqlite3_column_name(s.stmt, i));
  return out;
}

RecordSet Database::select(const std::string& table, const std::vector<Condition>& where,
                           const std::string& orderBy) {
  std::vector<std::string> whereColumns;
  for (const auto& condition : where) whereColumns.push_back(condition.first);
  const std::string sql = selectSql("rowid, *", tableSql(table), whereColumns, orderBy);

  Statement s = prepare(db_, sql);
  for (std::size_t i = 0; i < where.size(); ++i)
    bindValue(db_, s.stmt, static_cast<int>(i + 1), where[i].second, sql);

  RecordSet rs;
  rs.db_ = db_;
  rs.table_ = table;
  rs.tableSql_ = tableSql(table);
  const int n = sqlite3_column_count(s.stmt);
  for (int i = 1; i < n; ++i) rs.columns_.emplace_back(sqlite3_column_name(s.stmt, i));
  int rc;
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
    RecordSet::Row row;
    row.rowid = sqlite3_column_int64(s.stmt, 0);
    for (int i = 1; i < n; ++i) row.values.push_back(columnValue(s.stmt, i));
    row.dirty.assign(row.values.size(), false);
    rs.rows_.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) fail(db_, sql);
  return rs;
}

PreparedSelect Database::prepareSelect(const std::string& table,
                                       const std::vector<std::string>& columns,
                                       const std::vector<std::string>& whereColumns,
                                       const std::string& orderBy) {
  std::string columnList;
  for (const std::string& column : columns)
    columnList += (columnList.empty() ? "" : ", ") + quoteName(column);
  PreparedSelect p;
  p.sql_ = selectSql(columnList, tableSql(table), whereColumns, orderBy);
  Statement s = prepare(db_, p.sql_);
  p.stmt_ = std::exchange(s.stmt, nullptr);
  p.db_ = db_;
  p.table_ = table;
  p.parameters_ = whereColumns.size();
  return p;
}

PreparedSelect::PreparedSelect(PreparedSelect&& other) noexcept
    : db_(other.db_),
      stmt_(std::exchange(other.stmt_, nullptr)),
      table_(std::move(other.table_)),
      sql_(std::move(other.sql_)),
      parameters_(other.parameters_) {}

PreparedSelect& PreparedSelect::operator=(PreparedSelect&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    db_ = other.db_;
    stmt_ = std::exchange(other.stmt_, nullptr);
    table_ = std::move(other.table_);
    sql_ = std::move(other.sql_);
    parameters_ = other.parameters_;
  }
  return *this;
}

PreparedSelect::~PreparedSelect() { sqlite3_finalize(stmt_); }

void PreparedSelect::run(const std::vector<Value>& values,
                         const std::function<void(const std::vector<Value>&)>& onRow) {
  if (values.size() != parameters_)
    throw DbError(DbError::Kind::Other, std::to_string(values.size()) + " Werte für " +
                                            std::to_string(parameters_) + " Bedingungen: " + sql_);
  // However the run ends, the statement lets go of its read and its values.
  struct Reset {
    sqlite3_stmt* stmt;
    ~Reset() {
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
    }
  } reset{stmt_};
  for (std::size_t i = 0; i < values.size(); ++i)
    bindValue(db_, stmt_, static_cast<int>(i + 1), values[i], sql_);
  std::vector<Value> row(static_cast<std::size_t>(sqlite3_column_count(stmt_)));
  int rc;
  while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    for (std::size_t i = 0; i < row.size(); ++i)
      row[i] = columnValue(stmt_, static_cast<int>(i));
    onRow(row);
  }
  if (rc != SQLITE_DONE) fail(db_, sql_);
}

void Database::insert(const std::string& table, const std::vector<Condition>& values) {
  std::string names;
  std::string marks;
  for (std::size_t i = 0; i < values.size(); ++i) {
    names += (i == 0 ? "" : ", ") + quoteName(values[i].first);
    marks += (i == 0 ? "?" : ", ?") + std::to_string(i + 1);
  }
  const std::string sql =
      values.empty() ? "INSERT INTO " + tableSql(table) + " DEFAULT VALUES"
                     : "INSERT INTO " + tableSql(table) + " (" + names + ") VALUES (" + marks + ")";
  Statement s = prepare(db_, sql);
  for (std::size_t i = 0; i < values.size(); ++i)
    bindValue(db_, s.stmt, static_cast<int>(i + 1), values[i].second, sql);
  runToEnd(db_, s.stmt, sql);
}

void Database::insertInOrder(const std::string& table, const std::vector<Value>& values) {
  const std::vector<std::string> names = columns(table);
  if (values.size() > names.size())
    throw DbError(DbError::Kind::Other, "Zu viele Werte für " + table);
  std::vector<Condition> named;
  for (std::size_t i = 0; i < values.size(); ++i) named.emplace_back(names[i], values[i]);
  insert(table, named);
}

int RecordSet::indexOf(const std::string& column) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i] == column) return static_cast<int>(i);
  throw DbError(DbError::Kind::Other, "Die Spalte " + column + " fehlt in " + table_);
}

const Value& RecordSet::get(const std::string& column) const { return get(indexOf(column)); }

const Value& RecordSet::get(int position) const {
  if (eof()) throw DbError(DbError::Kind::Other, "Kein aktueller Datensatz in " + table_);
  if (position < 0 || position >= static_cast<int>(columns_.size()))
    throw DbError(DbError::Kind::Other,
                  "Die Spalte " + std::to_string(position) + " fehlt in " + table_);
  return rows_[pos_].values[static_cast<std::size_t>(position)];
}

void RecordSet::set(const std::string& column, Value v) { set(indexOf(column), std::move(v)); }

void RecordSet::set(int position, Value v) {
  get(position);  // checks the row and the position
  auto& row = rows_[pos_];
  row.values[static_cast<std::size_t>(position)] = std::move(v);
  row.dirty[static_cast<std::size_t>(position)] = true;
}

void RecordSet::update() {
  if (eof()) throw DbError(DbError::Kind::Other, "Kein aktueller Datensatz in " + table_);
  auto& row = rows_[pos_];
  std::string assignments;
  std::vector<const Value*> values;
  for (std::size_t i = 0; i < row.values.size(); ++i) {
    if (!row.dirty[i]) continue;
    assignments += (values.empty() ? "" : ", ") + quoteName(columns_[i]) + " = ?" +
                   std::to_string(values.size() + 1);
    values.push_back(&row.values[i]);
  }
  if (values.empty()) return;
  const std::string sql = "UPDATE " + tableSql_ + " SET " + assignments + " WHERE rowid = ?" +
                          std::to_string(values.size() + 1);
  sqlite3* db = db_;
  Statement s = prepare(db, sql);
  for (std::size_t i = 0; i < values.size(); ++i)
    bindValue(db, s.stmt, static_cast<int>(i + 1), *values[i], sql);
  bindValue(db, s.stmt, static_cast<int>(values.size() + 1), Value(row.rowid), sql);
  runToEnd(db, s.stmt, sql);
  row.dirty.assign(row.dirty.size(), false);
}

void RecordSet::remove() {
  if (eof()) throw DbError(DbError::Kind::Other, "Kein aktueller Datensatz in " + table_);
  const std::string sql = "DELETE FROM " + tableSql_ + " WHERE rowid = ?1";
  sqlite3* db = db_;
  Statement s = prepare(db, sql);
  bindValue(db, s.stmt, 1, Value(rows_[pos_].rowid), sql);
  runToEnd(db, s.stmt, sql);
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(pos_));
}

}  // namespace tolvani::platform
