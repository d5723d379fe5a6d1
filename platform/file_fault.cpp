/*
 * Maps errno values, std::error_code values and SQLite result codes onto the FileFault causes, and
 * turns a cause into the text a message shows. The SQLite mapping falls back to the errno mapping
 * where SQLite failed in a system call. faultText puts the fixed sentence from faultSentence ahead
 * of the system's words.
 */
#include "platform/file_fault.h"

#include <sqlite3.h>

#include <cerrno>

namespace tolvani::platform {

FileFault faultOfErrno(int error) {
  switch (error) {
    case EROFS:
      return FileFault::ReadOnly;
    case ENOSPC:
    case EDQUOT:
      return FileFault::Full;
    case EACCES:
    case EPERM:
      return FileFault::NoPermission;
    case EIO:
      return FileFault::InputOutput;
    default:
      return FileFault::Unknown;
  }
}

// Only these two categories carry errno values; a value of any other category, such as a stream
// error, could equal an errno by number alone.
FileFault faultOf(const std::error_code& error) {
  if (error.category() != std::generic_category() && error.category() != std::system_category())
    return FileFault::Unknown;
  return faultOfErrno(error.value());
}

FileFault faultOfSqlite(int code, int systemErrno) {
  // The low byte of an extended code is its primary code, so for example SQLITE_IOERR_WRITE lands
  // in the SQLITE_IOERR case and SQLITE_READONLY_DBMOVED in the SQLITE_READONLY case.
  switch (code & 0xff) {
    case SQLITE_READONLY:
      // A file renamed or deleted under the connection is no read-only one.
      return code == SQLITE_READONLY_DBMOVED ? FileFault::Unknown : FileFault::ReadOnly;
    case SQLITE_FULL:
      return FileFault::Full;
    case SQLITE_PERM:
      return FileFault::NoPermission;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return FileFault::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return FileFault::Damaged;
    // A file that cannot be opened takes its cause from the failed system call alone; with no
    // errno (0) that is Unknown.
    case SQLITE_CANTOPEN:
      return faultOfErrno(systemErrno);
    case SQLITE_IOERR: {
      // A write that found no space or no permission is that, not a failing device.
      const FileFault cause = faultOfErrno(systemErrno);
      return cause == FileFault::Unknown ? FileFault::InputOutput : cause;
    }
    default:
      return FileFault::Unknown;
  }
}

std::string_view faultSentence(FileFault fault) {
  switch (fault) {
    case FileFault::ReadOnly:
      return "Die Datei ist schreibgeschützt, oder sie liegt in einem schreibgeschützten Ordner oder "
             "auf einem schreibgeschützten Datenträger. Heben Sie den Schreibschutz auf und "
             "versuchen Sie es noch einmal.";
    case FileFault::Full:
      return "Auf dem Datenträger ist kein Platz mehr frei, oder Ihr Speicherkontingent ist "
             "erschöpft. Schaffen Sie Platz, etwa indem Sie nicht mehr benötigte Dateien löschen, "
             "und versuchen Sie es noch einmal.";
    case FileFault::NoPermission:
      return "Ihnen fehlt die Berechtigung, die Datei oder ihren Ordner zu öffnen oder zu ändern. "
             "Lassen Sie sich die Rechte geben und versuchen Sie es noch einmal.";
    case FileFault::Busy:
      return "Ein anderes Programm benutzt die Datei gerade. Bitte versuchen Sie es gleich noch "
             "einmal.";
    case FileFault::Damaged:
      return "Die Datei ist beschädigt. Stellen Sie sie aus einer Sicherung wieder her, oder "
             "benennen Sie sie um: Tolvani legt beim nächsten Start eine neue an.";
    case FileFault::InputOutput:
      return "Der Datenträger meldet einen Fehler beim Lesen oder Schreiben; vielleicht ist er "
             "beschädigt oder nicht mehr verbunden. Prüfen Sie ihn und versuchen Sie es noch "
             "einmal.";
    case FileFault::Unknown:
      break;
  }
  // Unknown reaches this line through the break and has no sentence; faultText relies on the empty
  // view.
  return {};
}

std::string faultText(FileFault fault, const std::string& systemWords) {
  const std::string_view sentence = faultSentence(fault);
  // For Unknown the system's words come back unchanged, with no empty first line.
  if (sentence.empty()) return systemWords;
  // The "\r\n" puts the system's words on a line of their own under the sentence.
  return std::string(sentence) + "\r\n" + systemWords;
}

}  // namespace tolvani::platform
