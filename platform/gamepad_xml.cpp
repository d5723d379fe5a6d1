#include "platform/gamepad_xml.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <system_error>

namespace tolvani::platform {

namespace fs = std::filesystem;

namespace {

// The namespaces of the format; its readers expect these prefixes.
constexpr const char* kSchemaNs = "uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882";
constexpr const char* kDatatypeNs = "uuid:C2F41010-65B3-11d1-A29F-00AA00C14882";
constexpr const char* kRowsetNs = "urn:schemas-microsoft-com:rowset";
constexpr const char* kRowNs = "#RowsetSchema";

[[noreturn]] void fail(const fs::path& path, const std::string& why,
                       FileFault fault = FileFault::Unknown) {
  throw XmlTableError(path.string() + ": " + why, fault);
}

// A file that holds no table of the format, or a damaged one.
[[noreturn]] void damaged(const fs::path& path, const std::string& why) {
  fail(path, why, FileFault::Damaged);
}

// A system call that failed with error: what could not be done, and the system's words.
[[noreturn]] void failed(const fs::path& path, const std::string& what, int error) {
  fail(path, what + ": " + std::strerror(error), faultOfErrno(error));
}

// Whether name can stand as an attribute name in a row; other field names are
// written under an alias and carried in rs:name.
bool isPlainXmlName(const std::string& name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
    const bool more = (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!letter && (i == 0 || !more)) return false;
  }
  return true;
}

// The field declarations of the row type, in order: the attribute name used in
// the rows and the field itself.
struct Declared {
  std::string xmlName;
  XmlField field;
};

Declared declaration(pugi::xml_node attributeType) {
  Declared d;
  d.xmlName = attributeType.attribute("name").value();
  const pugi::xml_attribute alias = attributeType.attribute("rs:name");
  d.field.name = alias ? alias.value() : d.xmlName;
  d.field.maxLength = attributeType.child("s:datatype").attribute("dt:maxLength").as_int();
  return d;
}

std::vector<Declared> readSchema(const fs::path& path, pugi::xml_node root) {
  const pugi::xml_node schema = root.child("s:Schema");
  const pugi::xml_node rowType = schema.find_child_by_attribute("s:ElementType", "name", "row");
  if (!rowType) damaged(path, "keine Felddeklaration (s:Schema/s:ElementType name=\"row\")");
  std::vector<Declared> out;
  std::set<std::string> names;
  for (pugi::xml_node child : rowType.children()) {
    pugi::xml_node attributeType;
    if (std::strcmp(child.name(), "s:AttributeType") == 0) {
      attributeType = child;
    } else if (std::strcmp(child.name(), "s:attribute") == 0) {
      // A reference to a field declared on the schema level.
      attributeType =
          schema.find_child_by_attribute("s:AttributeType", "name", child.attribute("type").value());
      if (!attributeType) damaged(path, std::string("unbekanntes Feld ") + child.attribute("type").value());
    } else {
      continue;
    }
    Declared d = declaration(attributeType);
    if (d.xmlName.empty()) damaged(path, "ein Feld ohne Namen");
    if (!names.insert(d.xmlName).second) damaged(path, "das Feld " + d.xmlName + " ist doppelt");
    out.push_back(std::move(d));
  }
  if (out.empty()) damaged(path, "keine Felder");
  return out;
}

// Fills values from the attributes of row; fields without attribute keep what they hold.
void takeValues(pugi::xml_node row, const std::vector<Declared>& declared,
                std::vector<XmlValue>& values) {
  for (std::size_t i = 0; i < declared.size(); ++i) {
    const pugi::xml_attribute a = row.attribute(declared[i].xmlName.c_str());
    if (a) values[i] = std::string(a.value());
  }
}

constexpr const char* kNotWritten = "kann nicht geschrieben werden";

// The whole content of the regular file at path.
std::string readWhole(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) failed(path, "kann nicht gelesen werden", errno);
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      failed(path, "kann nicht gelesen werden", error);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

// Writes text to a new file beside path and renames it over path.
void replaceFile(const fs::path& path, const std::string& text) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) failed(path, kNotWritten, errno);

  auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    failed(path, kNotWritten, error);
  };
  struct stat former {};
  const mode_t mode = ::stat(path.c_str(), &former) == 0 ? (former.st_mode & 07777) : 0644;
  if (::fchmod(fd, mode) != 0) abandon(errno);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing without an error found no room.
    if (n <= 0) abandon(n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) abandon(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    failed(path, kNotWritten, error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    failed(path, "kann nicht ersetzt werden", error);
  }
  // Make the rename itself outlast a crash; a folder that cannot be synced changes nothing.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace

int XmlTable::fieldIndex(std::string_view name) const {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == name) return static_cast<int>(i);
  return -1;
}

XmlTable readXmlTable(const fs::path& path) {
  // The XML library would take a folder or a device for a file of endless size and ask for
  // memory to match, and a pipe would keep it waiting; only a regular file is read.
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // A folder on the way that may not be searched hides whether the file is there.
  if (faultOf(ec) != FileFault::Unknown)
    fail(path, "kann nicht gelesen werden: " + ec.message(), faultOf(ec));
  if (!fs::exists(status)) fail(path, "nicht vorhanden");
  if (!fs::is_regular_file(status))
    fail(path, "keine gewöhnliche Datei (ein Ordner, ein Gerät oder eine Pipe)");
  const std::string text = readWhole(path);
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
  if (!parsed) damaged(path, std::string("kein lesbares XML (") + parsed.description() + ")");
  const pugi::xml_node root = doc.document_element();
  if (std::strcmp(root.name(), "xml") != 0) damaged(path, "kein gespeicherter Datensatz");

  const std::vector<Declared> declared = readSchema(path, root);
  const pugi::xml_node data = root.child("rs:data");
  if (!data) damaged(path, "kein Datenteil (rs:data)");

  XmlTable table;
  for (const auto& d : declared) table.fields.push_back(d.field);
  const std::vector<XmlValue> empty(declared.size());
  for (pugi::xml_node node : data.children()) {
    const std::string_view kind = node.name();
    if (kind == "z:row") {
      table.rows.push_back(empty);
      takeValues(node, declared, table.rows.back());
    } else if (kind == "rs:insert") {
      for (pugi::xml_node row : node.children("z:row")) {
        table.rows.push_back(empty);
        takeValues(row, declared, table.rows.back());
      }
    } else if (kind == "rs:update") {
      // The original row, then the fields that the change gave new values.
      table.rows.push_back(empty);
      takeValues(node.child("rs:original").child("z:row"), declared, table.rows.back());
      takeValues(node.child("z:row"), declared, table.rows.back());
    }
    // rs:delete holds rows that are gone.
  }
  return table;
}

void writeXmlTable(const fs::path& path, const XmlTable& table) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("xml");
  root.append_attribute("xmlns:s") = kSchemaNs;
  root.append_attribute("xmlns:dt") = kDatatypeNs;
  root.append_attribute("xmlns:rs") = kRowsetNs;
  root.append_attribute("xmlns:z") = kRowNs;

  pugi::xml_node schema = root.append_child("s:Schema");
  schema.append_attribute("id") = "RowsetSchema";
  pugi::xml_node rowType = schema.append_child("s:ElementType");
  rowType.append_attribute("name") = "row";
  rowType.append_attribute("content") = "eltOnly";
  rowType.append_attribute("rs:updatable") = "true";

  std::vector<std::string> xmlNames;
  std::set<std::string> used;
  for (std::size_t i = 0; i < table.fields.size(); ++i) {
    const XmlField& f = table.fields[i];
    const bool plain = isPlainXmlName(f.name);
    xmlNames.push_back(plain ? f.name : "c" + std::to_string(i));
    if (!used.insert(xmlNames.back()).second) fail(path, "das Feld " + xmlNames.back() + " ist doppelt");

    pugi::xml_node at = rowType.append_child("s:AttributeType");
    at.append_attribute("name") = xmlNames.back().c_str();
    if (!plain) at.append_attribute("rs:name") = f.name.c_str();
    at.append_attribute("rs:number") = static_cast<unsigned>(i + 1);
    at.append_attribute("rs:nullable") = "true";
    at.append_attribute("rs:write") = "true";
    pugi::xml_node type = at.append_child("s:datatype");
    type.append_attribute("dt:type") = "string";
    type.append_attribute("rs:dbtype") = "str";
    type.append_attribute("dt:maxLength") = f.maxLength;
  }
  rowType.append_child("s:extends").append_attribute("type") = "rs:rowbase";

  pugi::xml_node data = root.append_child("rs:data");
  for (const auto& values : table.rows) {
    if (values.size() != table.fields.size()) fail(path, "eine Zeile passt nicht zu den Feldern");
    pugi::xml_node row = data.append_child("z:row");
    for (std::size_t i = 0; i < values.size(); ++i)
      if (values[i]) row.append_attribute(xmlNames[i].c_str()) = values[i]->c_str();
  }

  std::ostringstream text;
  doc.save(text, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  replaceFile(path, text.str());
}

}  // namespace tolvani::platform
