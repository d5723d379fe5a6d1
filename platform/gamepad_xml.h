#pragma once
// A table of text records in the XML format that a recordset writes when it
// is saved as XML: a scheme part that declares the fields, then one row
// element per record whose attributes carry the values. Gamepad.xml is kept
// in this format so that files written by earlier versions stay readable and
// the files we write stay readable by the format's other readers.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_fault.h"

namespace tolvani::platform {

class XmlTableError : public std::runtime_error {
 public:
  explicit XmlTableError(const std::string& message, FileFault fault = FileFault::Unknown)
      : std::runtime_error(message), fault_(fault) {}
  // Why, where a user can act on it.
  FileFault fault() const { return fault_; }

 private:
  FileFault fault_;
};

struct XmlField {
  std::string name;
  int maxLength = 0;  // declared length; values are never cut to it
  bool operator==(const XmlField&) const = default;
};

// A value without text (nullopt) is a field without value: no attribute in the row.
using XmlValue = std::optional<std::string>;

struct XmlTable {
  std::vector<XmlField> fields;
  // Every row holds one value per field, in the order of fields.
  std::vector<std::vector<XmlValue>> rows;

  // Position of the field called name, or -1.
  int fieldIndex(std::string_view name) const;
  bool operator==(const XmlTable&) const = default;
};

// Reads the table from path. Rows with pending changes count as they stand
// after the change (inserted and updated rows are in, deleted ones are out).
// Throws XmlTableError when the file cannot be read or holds no such table.
XmlTable readXmlTable(const std::filesystem::path& path);

// Writes the table to path as text fields (variable-length, not wide). The file
// is written beside path under another name and then renamed over it, so a
// failed write leaves the former file as it was. Throws XmlTableError.
void writeXmlTable(const std::filesystem::path& path, const XmlTable& table);

}  // namespace tolvani::platform
