#pragma once
// Why a file could not be read or written, as far as a user can do something about it, and
// what the user is told of it: one German sentence per cause that says what happened and what
// to do. The system's own words follow it, for whoever wants to know more.

#include <string>
#include <string_view>
#include <system_error>

namespace tolvani::platform {

enum class FileFault {
  Unknown,       // no cause a user can act on: the system's words alone tell it
  ReadOnly,      // the file, its folder or its file system is read-only
  Full,          // no space left on the device, or the user's quota is used up
  NoPermission,  // the user may not open or change the file or its folder
  Busy,          // another program holds the file
  Damaged,       // the file does not hold what it should
  InputOutput,   // the device failed to read or write
};

// The cause of a failed system call by its errno.
FileFault faultOfErrno(int error);
// The cause of an error code of the system or generic category; Unknown for any other.
FileFault faultOf(const std::error_code& error);
// The cause of an SQLite result code (primary or extended); systemErrno is the errno of the
// system call that failed under SQLite (sqlite3_system_errno), 0 for none.
FileFault faultOfSqlite(int code, int systemErrno);

// The sentence for fault; empty for Unknown.
std::string_view faultSentence(FileFault fault);

// What a message says of a failure: the sentence of its cause, then the system's words on a
// line of their own; the system's words alone when the cause is unknown.
std::string faultText(FileFault fault, const std::string& systemWords);

}  // namespace tolvani::platform
