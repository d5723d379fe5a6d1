// Why a file failed, told the user in German: what the system and SQLite report, sorted into
// the causes a user can act on, each with a sentence of its own.

#include "platform/file_fault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <future>
#include <set>
#include <string>

namespace tolvani::platform {
namespace {

TEST(FileFault, WhatTheSystemAndSqliteReportIsSortedIntoItsCause) {
  const struct {
    const char* fall;
    FileFault fault;
    FileFault expected;
  } cases[] = {
      {"EROFS", faultOfErrno(EROFS), FileFault::ReadOnly},
      {"ENOSPC", faultOfErrno(ENOSPC), FileFault::Full},
      {"EDQUOT", faultOfErrno(EDQUOT), FileFault::Full},
      {"EACCES", faultOfErrno(EACCES), FileFault::NoPermission},
      {"EPERM", faultOfErrno(EPERM), FileFault::NoPermission},
      {"EIO", faultOfErrno(EIO), FileFault::InputOutput},
      {"ENOENT", faultOfErrno(ENOENT), FileFault::Unknown},
      {"error code EROFS", faultOf(std::make_error_code(std::errc::read_only_file_system)),
       FileFault::ReadOnly},
      {"error code of the system", faultOf(std::error_code(ENOSPC, std::system_category())),
       FileFault::Full},
      {"error code of another kind", faultOf(std::make_error_code(std::future_errc::no_state)),
       FileFault::Unknown},
      {"SQLITE_READONLY", faultOfSqlite(SQLITE_READONLY, 0), FileFault::ReadOnly},
      {"SQLITE_READONLY_DIRECTORY", faultOfSqlite(SQLITE_READONLY_DIRECTORY, 0), FileFault::ReadOnly},
      // Renamed or deleted under the connection: nothing a read-only file's remedy mends.
      {"SQLITE_READONLY_DBMOVED", faultOfSqlite(SQLITE_READONLY_DBMOVED, 0), FileFault::Unknown},
      {"SQLITE_FULL", faultOfSqlite(SQLITE_FULL, 0), FileFault::Full},
      {"SQLITE_PERM", faultOfSqlite(SQLITE_PERM, 0), FileFault::NoPermission},
      {"SQLITE_CANTOPEN EACCES", faultOfSqlite(SQLITE_CANTOPEN, EACCES), FileFault::NoPermission},
      {"SQLITE_CANTOPEN EROFS", faultOfSqlite(SQLITE_CANTOPEN, EROFS), FileFault::ReadOnly},
      {"SQLITE_CANTOPEN ENOENT", faultOfSqlite(SQLITE_CANTOPEN, ENOENT), FileFault::Unknown},
      {"SQLITE_BUSY", faultOfSqlite(SQLITE_BUSY, 0), FileFault::Busy},
      {"SQLITE_BUSY_SNAPSHOT", faultOfSqlite(SQLITE_BUSY_SNAPSHOT, 0), FileFault::Busy},
      {"SQLITE_LOCKED", faultOfSqlite(SQLITE_LOCKED, 0), FileFault::Busy},
      {"SQLITE_CORRUPT", faultOfSqlite(SQLITE_CORRUPT, 0), FileFault::Damaged},
      {"SQLITE_NOTADB", faultOfSqlite(SQLITE_NOTADB, 0), FileFault::Damaged},
      {"SQLITE_IOERR_READ EIO", faultOfSqlite(SQLITE_IOERR_READ, EIO), FileFault::InputOutput},
      {"SQLITE_IOERR_FSYNC", faultOfSqlite(SQLITE_IOERR_FSYNC, 0), FileFault::InputOutput},
      // A write that found no room is a full disk, whatever SQLite calls it.
      {"SQLITE_IOERR_WRITE EDQUOT", faultOfSqlite(SQLITE_IOERR_WRITE, EDQUOT), FileFault::Full},
      {"SQLITE_CONSTRAINT", faultOfSqlite(SQLITE_CONSTRAINT_NOTNULL, 0), FileFault::Unknown},
      {"SQLITE_ERROR", faultOfSqlite(SQLITE_ERROR, 0), FileFault::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fault, c.expected) << c.fall;
}

// Each cause a user can act on has a sentence of its own, and the system's words follow it on
// a line of their own; without a known cause they stand alone.
TEST(FileFault, EachCauseHasItsOwnSentenceAndTheSystemsWordsFollow) {
  std::set<std::string> sentences;
  for (const FileFault fault : {FileFault::ReadOnly, FileFault::Full, FileFault::NoPermission,
                                FileFault::Busy, FileFault::Damaged, FileFault::InputOutput}) {
    const std::string sentence(faultSentence(fault));
    EXPECT_TRUE(sentence.ends_with("noch einmal.") || sentence.ends_with("eine neue an."))
        << sentence;
    EXPECT_TRUE(sentences.insert(sentence).second) << sentence;
    EXPECT_EQ(faultText(fault, "No space left on device"), sentence + "\r\nNo space left on device");
  }
  EXPECT_EQ(faultSentence(FileFault::Unknown), "");
  EXPECT_EQ(faultText(FileFault::Unknown, "no such table: t"), "no such table: t");
}

}  // namespace
}  // namespace tolvani::platform
