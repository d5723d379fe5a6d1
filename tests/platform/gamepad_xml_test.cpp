/*
 * Tests reading and writing a table of named string fields as an XML recordset file. writeXmlTable
 * stores an XmlTable's fields and rows, readXmlTable turns a file back into one, and both report
 * failures as XmlTableError. The fixture gives each test one file path in its own temporary
 * folder, so a test that counts folder entries sees only what the code under test left there. The
 * checks cover exact round trips, the element and attribute layout, rows with pending changes, and
 * refusal of files that hold no saved recordset or are no regular file.
 */
#include "platform/gamepad_xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace tolvani::platform {
namespace {

namespace fs = std::filesystem;

class GamepadXmlTest : public ::testing::Test {
 protected:
  // Binary mode keeps the "\r\n" line ends of the handwritten files exactly as given.
  void put(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  std::string contents() const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Members initialise in declaration order, so temp exists before dir refers to its path, and
  // file is then built from dir.
  tests::TempFolder temp{"tolvani-gamepadxml"};
  const fs::path& dir = temp.path();
  const fs::path file = dir / "Gamepad.xml";
};

// The rows hold what a writer must escape: quotes, an apostrophe, angle brackets, an ampersand,
// non-ASCII letters, and a newline, tab and carriage return, which XML attribute parsing would
// otherwise turn into spaces. The values of 150 and 1500 characters exceed the declared maxLength
// of 100 and 1000, so a round trip shows that lengths are not enforced. An empty string and
// nullopt are kept apart.
XmlTable sampleTable() {
  XmlTable t;
  t.fields = {{"Schema", 100}, {"dwXPos", 100}, {"Schubregler", 1000}};
  t.rows = {
      {"O'Brien \"Bob\" <&> Größe", "lx", std::nullopt},
      {std::string(150, 'n'), "", std::string(1500, '7')},
      {"Zeilen\nmit\tTab und \r", std::nullopt, "20/0-1-1-0(,,)"},
  };
  return t;
}

TEST_F(GamepadXmlTest, WhatIsWrittenReadsBackUnchanged) {
  const XmlTable t = sampleTable();
  writeXmlTable(file, t);
  // Comparing the whole XmlTable covers field names, lengths and every cell, including empty
  // against absent.
  EXPECT_EQ(readXmlTable(file), t);

  // Writing again replaces the content and leaves no other file behind.
  XmlTable fewer = t;
  // Only the first row stays, so a write that appended to or kept the old content would fail the
  // next check.
  fewer.rows.resize(1);
  writeXmlTable(file, fewer);
  EXPECT_EQ(readXmlTable(file), fewer);
  // The one entry is Gamepad.xml itself; any helper file left behind by the write would raise the
  // count.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Other readers of the format rely on these declarations; only the names matter to us.
TEST_F(GamepadXmlTest, WritesTheRecordsetLayout) {
  writeXmlTable(file, sampleTable());
  pugi::xml_document doc;
  // A general XML parser is used here instead of readXmlTable, so the layout is checked apart from
  // what the reader accepts.
  ASSERT_TRUE(doc.load_file(file.c_str()));
  const pugi::xml_node root = doc.document_element();
  EXPECT_STREQ(root.name(), "xml");
  EXPECT_STREQ(root.attribute("xmlns:s").value(), "uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
  EXPECT_STREQ(root.attribute("xmlns:dt").value(), "uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
  EXPECT_STREQ(root.attribute("xmlns:rs").value(), "urn:schemas-microsoft-com:rowset");
  EXPECT_STREQ(root.attribute("xmlns:z").value(), "#RowsetSchema");

  const pugi::xml_node scheme = root.first_child();
  EXPECT_STREQ(scheme.name(), "s:Schema");
  EXPECT_STREQ(scheme.attribute("id").value(), "RowsetSchema");
  const pugi::xml_node rowType = scheme.child("s:ElementType");
  EXPECT_STREQ(rowType.attribute("name").value(), "row");
  const char* names[] = {"Schema", "dwXPos", "Schubregler"};
  const int lengths[] = {100, 100, 1000};
  int n = 0;
  for (pugi::xml_node at : rowType.children("s:AttributeType")) {
    ASSERT_LT(n, 3);
    EXPECT_STREQ(at.attribute("name").value(), names[n]);
    // rs:number counts the fields from 1, in table order.
    EXPECT_EQ(at.attribute("rs:number").as_int(), n + 1);
    EXPECT_STREQ(at.attribute("rs:nullable").value(), "true");
    EXPECT_STREQ(at.attribute("rs:write").value(), "true");
    EXPECT_STREQ(at.child("s:datatype").attribute("dt:type").value(), "string");
    EXPECT_EQ(at.child("s:datatype").attribute("dt:maxLength").as_int(), lengths[n]);
    ++n;
  }
  EXPECT_EQ(n, 3);
  // s:extends comes after every AttributeType, as the last child of the row type.
  EXPECT_STREQ(rowType.last_child().name(), "s:extends");
  EXPECT_STREQ(rowType.last_child().attribute("type").value(), "rs:rowbase");

  const pugi::xml_node data = scheme.next_sibling();
  EXPECT_STREQ(data.name(), "rs:data");
  const pugi::xml_node first = data.child("z:row");
  EXPECT_STREQ(first.attribute("Schema").value(), "O'Brien \"Bob\" <&> Größe");
  EXPECT_FALSE(first.attribute("Schubregler"));  // a field without value has no attribute
  EXPECT_TRUE(first.next_sibling().attribute("dwXPos"));  // the empty text is a value
}

// A file as the format's original writer leaves it after records were added and
// changed without being committed: the changes stand in rs:insert, rs:update and rs:delete.
TEST_F(GamepadXmlTest, ReadsRowsWithPendingChangesAsTheyStandAfterTheChange) {
  // Fields are declared in three ways here: directly, under the alias c1 whose rs:name gives the
  // real name, and as a top-level AttributeType that the row type only references through
  // s:attribute, whose maxLength of 1000 must still be found.
  put("<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\r\n"
      "\txmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\r\n"
      "\txmlns:rs='urn:schemas-microsoft-com:rowset'\r\n"
      "\txmlns:z='#RowsetSchema'>\r\n"
      "<s:Schema id='RowsetSchema'>\r\n"
      "\t<s:ElementType name='row' content='eltOnly' rs:updatable='true'>\r\n"
      "\t\t<s:AttributeType name='Schema' rs:number='1' rs:write='true'>\r\n"
      "\t\t\t<s:datatype dt:type='string' rs:dbtype='str' dt:maxLength='100' rs:precision='0'/>\r\n"
      "\t\t</s:AttributeType>\r\n"
      "\t\t<s:AttributeType name='c1' rs:name='dw X Pos' rs:number='2' rs:write='true'>\r\n"
      "\t\t\t<s:datatype dt:type='string' rs:dbtype='str' dt:maxLength='100'/>\r\n"
      "\t\t</s:AttributeType>\r\n"
      "\t\t<s:attribute type='Schubregler'/>\r\n"
      "\t\t<s:extends type='rs:rowbase'/>\r\n"
      "\t</s:ElementType>\r\n"
      "\t<s:AttributeType name='Schubregler' rs:number='3'>\r\n"
      "\t\t<s:datatype dt:type='string' dt:maxLength='1000'/>\r\n"
      "\t</s:AttributeType>\r\n"
      "</s:Schema>\r\n"
      "<rs:data>\r\n"
      "\t<z:row Schema='Basis' c1='lx'/>\r\n"
      "\t<rs:update>\r\n"
      "\t\t<rs:original><z:row Schema='Alt' c1='ly' Schubregler='5'/></rs:original>\r\n"
      "\t\t<z:row c1='rx'/>\r\n"
      "\t</rs:update>\r\n"
      "\t<rs:delete><z:row Schema='Weg' c1='lx'/></rs:delete>\r\n"
      "\t<rs:insert>\r\n"
      "\t\t<z:row Schema='Neu&apos;1' c1='Z1'/>\r\n"
      "\t\t<z:row Schema='Neu2' Schubregler='20/1-3-0-2(50,10,)'/>\r\n"
      "\t</rs:insert>\r\n"
      "</rs:data>\r\n"
      "</xml>\r\n");
  const XmlTable t = readXmlTable(file);
  // The alias c1 is not kept; the field carries its rs:name "dw X Pos".
  const std::vector<XmlField> fields = {{"Schema", 100}, {"dw X Pos", 100}, {"Schubregler", 1000}};
  EXPECT_EQ(t.fields, fields);
  // The plain row stays. The update lays its new z:row over rs:original, so Schema "Alt" and
  // Schubregler "5" remain while c1 becomes "rx". The deleted row is dropped, and both inserts
  // follow in file order, with &apos; decoded.
  const std::vector<std::vector<XmlValue>> rows = {
      {"Basis", "lx", std::nullopt},
      {"Alt", "rx", "5"},
      {"Neu'1", "Z1", std::nullopt},
      {"Neu2", std::nullopt, "20/1-3-0-2(50,10,)"},
  };
  EXPECT_EQ(t.rows, rows);

  // A field whose name cannot stand as an attribute is written under an alias and comes back.
  writeXmlTable(file, t);
  // Equality here also shows that the alias used when writing never appears in the fields read
  // back.
  EXPECT_EQ(readXmlTable(file), t);
}

TEST_F(GamepadXmlTest, RefusesWhatIsNoSavedRecordset) {
  // Each case that has a schema uses this minimal row type, so it fails only for the one flaw it
  // names.
  const std::string rowType =
      "<s:ElementType name='row'><s:AttributeType name='Schema'/></s:ElementType>";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty file", ""},
      {"not XML", "Schema=Flug;dwXPos=lx"},
      {"broken XML", "<xml><s:Schema id='RowsetSchema'>"},
      {"other root", "<root><s:Schema>" + rowType + "</s:Schema><rs:data/></root>"},
      {"no schema", "<xml><rs:data><z:row Schema='a'/></rs:data></xml>"},
      {"no fields", "<xml><s:Schema><s:ElementType name='row'/></s:Schema><rs:data/></xml>"},
      {"no data", "<xml><s:Schema>" + rowType + "</s:Schema></xml>"},
      {"field twice",
       "<xml><s:Schema><s:ElementType name='row'><s:AttributeType name='a'/>"
       "<s:AttributeType name='a'/></s:ElementType></s:Schema><rs:data/></xml>"},
  };
  // put overwrites the same file each time, so each case is read on its own.
  for (const auto& c : cases) {
    put(c.text);
    EXPECT_THROW(readXmlTable(file), XmlTableError) << c.what;
  }
  fs::remove(file);
  EXPECT_THROW(readXmlTable(file), XmlTableError) << "missing file";
}

// A folder or a device in the file's place is refused before it is read: the XML library
// would ask for memory to match a file of endless size.
TEST_F(GamepadXmlTest, RefusesWhatIsNoRegularFileBeforeReadingIt) {
  fs::create_directory(file);
  for (const fs::path& path : {file, fs::path("/dev/zero")}) {
    try {
      readXmlTable(path);
      ADD_FAILURE() << path << ": no error";
    } catch (const XmlTableError& e) {
      // The message must name both the refused path and the fixed phrase.
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("keine gewöhnliche Datei"), std::string::npos) << e.what();
    }
  }
}

TEST_F(GamepadXmlTest, AFailedWriteLeavesNoTraceAndSaysWhy) {
  // A folder in the place of the file: the new file cannot be renamed over it.
  fs::create_directory(file);
  // The file inside keeps the folder non-empty, so no rename can replace it.
  std::ofstream(file / "inside") << "x";
  try {
    writeXmlTable(file, sampleTable());
    FAIL() << "no error";
  } catch (const XmlTableError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
  // After the failure the folder still stands and is still the only entry, so no temporary file
  // remains.
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  // A missing parent folder is also reported as XmlTableError.
  EXPECT_THROW(writeXmlTable(dir / "missing" / "Gamepad.xml", sampleTable()), XmlTableError);
}

}  // namespace
}  // namespace tolvani::platform
