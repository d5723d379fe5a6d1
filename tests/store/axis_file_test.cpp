#include "store/axis_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fakes/scripted_dialogs.h"
#include "platform/gamepad_xml.h"
#include "tests/support/read_only_file.h"
#include "tests/support/temp_folder.h"

namespace tolvani::store {
namespace {

namespace fs = std::filesystem;
using platform::XmlValue;
using Row = std::vector<XmlValue>;

const std::array<std::string, 6> kStandard = {"lx", "ly", "rx", "ry", "Z1", "Z2"};

class AxisFileTest : public ::testing::Test {
 protected:
  // The records of the file, each as its eight values.
  std::vector<Row> records() const { return platform::readXmlTable(file).rows; }
  static Row record(const std::string& name, const std::array<std::string, 6>& axes,
                    XmlValue throttle) {
    Row r{name};
    r.insert(r.end(), axes.begin(), axes.end());
    r.push_back(std::move(throttle));
    return r;
  }
  std::string bytes() const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Loads a scheme's record the way selecting it in the scheme box does.
  void select(const std::string& name) {
    box = name;
    ZuordnungLaden(store, box);
  }

  tests::TempFolder temp{"tolvani-axisfile"};
  const fs::path& dir = temp.path();
  const fs::path file = dir / "Gamepad.xml";
  std::string box;
  ProgramState state;
  platform::fakes::ScriptedDialogs dialogs;
  Store store{.state = state, .dialogs = dialogs, .programFolder = dir};
};

TEST_F(AxisFileTest, FirstLoadCreatesTheFileWithTheDefaultRecord) {
  state.SchubreglerText = "5";
  select("Flug");
  EXPECT_EQ(state.Zuordnung, kStandard);
  EXPECT_EQ(state.SchubreglerText, "");
  const platform::XmlTable t = platform::readXmlTable(file);
  const std::vector<platform::XmlField> fields = {
      {"Schema", 100}, {"dwXPos", 100}, {"dwYPos", 100}, {"dwZPos", 100},
      {"dwRPos", 100}, {"dwUPos", 100}, {"dwVPos", 100}, {"Schubregler", 1000}};
  EXPECT_EQ(t.fields, fields);
  EXPECT_EQ(t.rows, std::vector<Row>{record("Flug", kStandard, std::nullopt)});
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AxisFileTest, SelectingASchemeWithoutRecordAddsItsDefaultRecordAtTheEnd) {
  select("");  // an empty scheme list: the record of the empty name
  select("Flug");
  state.Zuordnung = {"ly", "lx", "", "", "Z1", "Z2"};
  ZuordnungSpeichern(store, box, "5/0-1-1-0(,,)");
  select("Auto");
  EXPECT_EQ(state.Zuordnung, kStandard);
  EXPECT_EQ(state.SchubreglerText, "");
  EXPECT_EQ(records(), (std::vector<Row>{record("", kStandard, std::nullopt),
                                         record("Flug", {"ly", "lx", "", "", "Z1", "Z2"},
                                                "5/0-1-1-0(,,)"),
                                         record("Auto", kStandard, "")}));
  select("Flug");
  EXPECT_EQ(state.Zuordnung, (std::array<std::string, 6>{"ly", "lx", "", "", "Z1", "Z2"}));
  EXPECT_EQ(state.SchubreglerText, "5/0-1-1-0(,,)");
}

// The name is compared as a value: quotes, markup characters, umlauts, blanks and
// lengths beyond the declared 100 characters (letter case below).
TEST_F(AxisFileTest, EachNameFindsOnlyItsOwnRecord) {
  const std::vector<std::string> names = {
      "O'Neil", "Say \"hi\"", "a<b&c>", "Größe", "Grösse", "alpha", "alpha ",
      std::string(100, 'x') + "1", std::string(100, 'x') + "2"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    select(names[i]);
    state.Zuordnung[0] = "n" + std::to_string(i);
    ZuordnungSpeichern(store, box, std::to_string(i + 1));
  }
  std::string longText = "20";
  while (longText.size() <= 1000) longText += "/0-1-1-0(,,)";
  select(names.back());
  ZuordnungSpeichern(store, box, longText);  // longer than the declared 1000 characters

  ASSERT_EQ(records().size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    select(names[i]);
    EXPECT_EQ(state.Zuordnung[0], "n" + std::to_string(i)) << names[i];
    EXPECT_EQ(state.SchubreglerText, i + 1 == names.size() ? longText : std::to_string(i + 1))
        << names[i];
  }

  box = "O'Neil";
  ZuordnungLoeschen(store, box);
  const auto left = records();
  ASSERT_EQ(left.size(), names.size() - 1);
  for (std::size_t i = 1; i < names.size(); ++i) EXPECT_EQ(left[i - 1][0], names[i]);
}

// A name that differs from a record's only in letter case, umlauts included, is that
// record's scheme, as in the scheme database: loading, saving and deleting find the record,
// which keeps its spelling, and add none. A record spelt exactly so wins.
TEST_F(AxisFileTest, ANameInAnotherLetterCaseFindsItsSchemesRecord) {
  const std::array<std::string, 6> axes = {"ly", "lx", "ry", "rx", "Z2", "Z1"};
  select("Rallye Süd");
  state.Zuordnung = axes;
  ZuordnungSpeichern(store, box, "1/0-1-2-0(65,,)");
  // Two spellings of one name, as an older file may hold them.
  select("öl");
  platform::XmlTable t = platform::readXmlTable(file);
  t.rows.push_back(record("Öl", kStandard, ""));
  platform::writeXmlTable(file, t);
  for (const char* name : {"rallye süd", "RALLYE SÜD", "Rallye süd"}) {
    SCOPED_TRACE(name);
    state.Zuordnung = {};
    select(name);
    EXPECT_EQ(state.Zuordnung, axes);
    EXPECT_EQ(state.SchubreglerText, "1/0-1-2-0(65,,)");
    ZuordnungSpeichern(store, box, "2");
    EXPECT_EQ(records(), (std::vector<Row>{record("Rallye Süd", axes, "2"),
                                           record("öl", kStandard, ""), record("Öl", kStandard, "")}));
    ZuordnungSpeichern(store, box, "1/0-1-2-0(65,,)");
  }

  state.Zuordnung = axes;
  ZuordnungSpeichern(store, "Öl");
  ZuordnungLoeschen(store, "RALLYE SÜD");
  EXPECT_EQ(records(), (std::vector<Row>{record("öl", kStandard, ""), record("Öl", axes, "")}));
  ZuordnungLoeschen(store, "ÖL");
  EXPECT_EQ(records(), (std::vector<Row>{record("Öl", axes, "")}));
}

TEST_F(AxisFileTest, SavingKeepsTheStoredThrottleTextUnlessANewOneIsGiven) {
  select("Flug");
  ZuordnungSpeichern(store, box, "20/0-1-1-0(,,)");
  state.Zuordnung = {"rx", "ry", "lx", "ly", "Z2", "Z1"};
  ZuordnungSpeichern(store, box);
  ZuordnungSpeichern(store, box, "");
  EXPECT_EQ(records(), std::vector<Row>{record("Flug", {"rx", "ry", "lx", "ly", "Z2", "Z1"},
                                               "20/0-1-1-0(,,)")});
}

// A record that does not exist yet gets the default names, not what Zuordnung
// holds, and Zuordnung follows; a given throttle text is stored with it.
TEST_F(AxisFileTest, SavingASchemeWithoutRecordStoresTheDefaults) {
  select("Flug");
  box = "Neu";
  state.Zuordnung = {"rx", "ry", "lx", "ly", "Z2", "Z1"};
  ZuordnungSpeichern(store, box, "4");
  EXPECT_EQ(state.Zuordnung, kStandard);
  EXPECT_EQ(records().back(), record("Neu", kStandard, "4"));
}

TEST_F(AxisFileTest, WithoutAFileSavingAndDeletingChangeNothing) {
  box = "Flug";
  state.Zuordnung = {"rx", "ry", "lx", "ly", "Z2", "Z1"};
  const auto before = state.Zuordnung;
  ZuordnungSpeichern(store, box, "4");
  ZuordnungLoeschen(store, box);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(state.Zuordnung, before);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AxisFileTest, DeletingASchemeWithoutRecordLeavesTheFileAlone) {
  select("Flug");
  const std::string before = bytes();
  box = "Flu";
  ZuordnungLoeschen(store, box);
  EXPECT_EQ(bytes(), before);
}

TEST_F(AxisFileTest, AxisChoicesBecomeNamesAndAreSaved) {
  select("Flug");
  AchsenZuordnen(store, box,
                 {{{"Links", "Links/Rechts"},
                   {"Links", "Oben/Unten"},
                   {"Rechts", "Oben/Unten"},
                   {"Z-Achse", "Oben/Unten"},
                   {"Schubregler", ""},
                   {"Rechts", ""}}});
  const std::array<std::string, 6> expected = {"lx", "ly", "ry", "Z1", "Z2", "r"};
  EXPECT_EQ(state.Zuordnung, expected);
  EXPECT_EQ(records(), std::vector<Row>{record("Flug", expected, std::nullopt)});

  AchsenZuordnen(store, box,
                 {{{"links", "Links/Rechts"},
                   {"", ""},
                   {"Rechts", "Links/Rechts"},
                   {"Links", "oben/unten"},
                   {"Z-achse", ""},
                   {"Schubregler ", ""}}});
  EXPECT_EQ(state.Zuordnung, (std::array<std::string, 6>{"", "", "rx", "l", "", ""}));
}

// The axis dialog's choice for a scheme that has no record yet (the scheme box was
// changed to a new name) is stored as chosen, not replaced by the default names.
TEST_F(AxisFileTest, AxisChoicesForASchemeWithoutRecordAreStoredAsChosen) {
  select("Flug");
  box = "Neu";
  const std::array<std::pair<std::string, std::string>, 6> choice = {{{"Rechts", "Links/Rechts"},
                                                                        {"Rechts", "Oben/Unten"},
                                                                        {"Links", "Links/Rechts"},
                                                                        {"Links", "Oben/Unten"},
                                                                        {"Schubregler", ""},
                                                                        {"Z-Achse", ""}}};
  AchsenZuordnen(store, box, choice);
  const std::array<std::string, 6> chosen = {"rx", "ry", "lx", "ly", "Z2", "Z1"};
  EXPECT_EQ(state.Zuordnung, chosen);
  EXPECT_EQ(records(), (std::vector<Row>{record("Flug", kStandard, std::nullopt),
                                         record("Neu", chosen, "")}));
  select("Neu");
  EXPECT_EQ(state.Zuordnung, chosen);
}

// Gamepad.xml as the format's original writer leaves it: single quotes, CRLF,
// a record still pending as an insert. Its records survive our save.
TEST_F(AxisFileTest, ReadsAndKeepsAFileWrittenElsewhere) {
  std::ofstream(file, std::ios::binary)
      << "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\r\n"
         "\txmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\r\n"
         "\txmlns:rs='urn:schemas-microsoft-com:rowset'\r\n\txmlns:z='#RowsetSchema'>\r\n"
         "<s:Schema id='RowsetSchema'>\r\n"
         "\t<s:ElementType name='row' content='eltOnly' rs:updatable='true'>\r\n"
         "\t\t<s:AttributeType name='Schema' rs:number='1' rs:write='true'>\r\n"
         "\t\t\t<s:datatype dt:type='string' rs:dbtype='str' dt:maxLength='100' "
         "rs:precision='0'/>\r\n\t\t</s:AttributeType>\r\n"
         "\t\t<s:AttributeType name='dwXPos' rs:number='2' rs:write='true'>\r\n"
         "\t\t\t<s:datatype dt:type='string' rs:dbtype='str' dt:maxLength='100'/>\r\n"
         "\t\t</s:AttributeType>\r\n"
         "\t\t<s:extends type='rs:rowbase'/>\r\n\t</s:ElementType>\r\n</s:Schema>\r\n"
         "<rs:data>\r\n\t<z:row Schema='Alt' dwXPos='ry'/>\r\n"
         "\t<rs:insert>\r\n\t\t<z:row Schema='Fl&#252;g' dwXPos='rx'/>\r\n\t</rs:insert>\r\n"
         "</rs:data>\r\n</xml>\r\n";
  select("Flüg");
  EXPECT_EQ(state.Zuordnung, (std::array<std::string, 6>{"rx", "", "", "", "", ""}));
  EXPECT_EQ(state.SchubreglerText, "");
  ZuordnungSpeichern(store, box, "3");  // the file lacks the field: it is added

  const auto t = platform::readXmlTable(file);
  ASSERT_EQ(t.fields.size(), 8u);
  EXPECT_EQ(t.fields[0].name, "Schema");
  EXPECT_EQ(t.fields[1].name, "dwXPos");
  EXPECT_EQ(t.rows, (std::vector<Row>{
                        {"Alt", "ry", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                         std::nullopt, std::nullopt},
                        {"Flüg", "rx", "", "", "", "", "", "3"},
                    }));
  EXPECT_TRUE(dialogs.shown.empty());
}

// A file that is there but cannot be read is never overwritten; the program
// goes on with the defaults and says so once per run, naming the file.
TEST_F(AxisFileTest, AnUnreadableFileIsLeftAloneAndReportedOnce) {
  const std::string broken = "<xml><s:Schema id='RowsetSchema'>";
  std::ofstream(file, std::ios::binary) << broken;
  state.Zuordnung = {"x", "x", "x", "x", "x", "x"};
  state.SchubreglerText = "5";
  select("Flug");
  EXPECT_EQ(state.Zuordnung, kStandard);
  EXPECT_EQ(state.SchubreglerText, "");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find(file.string()), std::string::npos) << dialogs.shown[0].text;

  AchsenZuordnen(store, box, {{{"Rechts", "Links/Rechts"}, {}, {}, {}, {}, {}}});
  ZuordnungSpeichern(store, box, "4");
  ZuordnungLoeschen(store, box);
  select("Auto");
  EXPECT_EQ(bytes(), broken);
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(state.gamepadXmlUnreadableTold);
}

// A folder in the file's place is reported as an unreadable file is, and stays as it is.
TEST_F(AxisFileTest, AFolderInTheFilesPlaceIsReportedAsUnreadable) {
  fs::create_directory(file);
  select("Flug");
  EXPECT_EQ(state.Zuordnung, kStandard);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find("Die Achsenzuordnung kann nicht gelesen werden."),
            std::string::npos);
  EXPECT_NE(dialogs.shown[0].text.find(file.string()), std::string::npos) << dialogs.shown[0].text;
  ZuordnungSpeichern(store, box, "4");
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_TRUE(fs::is_empty(file));
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

// A file that cannot be read or written names its cause and what to do before the system's words.
TEST_F(AxisFileTest, ABoxNamesTheCauseAndWhatToDoBeforeTheSystemsWords) {
  select("Flug");
  {
    // A folder the program may not write into.
    tests::ReadOnlyFile readOnly(dir);
    if (std::ofstream(dir / "probe")) GTEST_SKIP() << "the file system cannot keep the superuser from writing";
    ZuordnungSpeichern(store, box, "4");
  }
  std::ofstream(file, std::ios::trunc) << "<xml><s:Schema id='RowsetSchema'>";
  select("Auto");
  const struct {
    const char* firstRow;
    platform::FileFault fault;
  } boxes[] = {{"Die Achsenzuordnung konnte nicht gespeichert werden.", platform::FileFault::NoPermission},
               {"Die Achsenzuordnung kann nicht gelesen werden.", platform::FileFault::Damaged}};
  ASSERT_EQ(dialogs.shown.size(), std::size(boxes));
  for (std::size_t i = 0; i < std::size(boxes); ++i) {
    const std::string start = std::string(boxes[i].firstRow) + "\r\n" +
                               std::string(platform::faultSentence(boxes[i].fault)) + "\r\n" +
                               file.string() + ": ";
    EXPECT_EQ(dialogs.shown[i].text.substr(0, start.size()), start);
  }
}

// Lets no file of this process grow past limit bytes while it lives, as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &before_);
    signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit tight{limit, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signalBefore_);
  }

 private:
  rlimit before_{};
  void (*signalBefore_)(int) = nullptr;
};

TEST_F(AxisFileTest, AFailedSaveIsReportedAndKeepsTheFormerFile) {
  select("Flug");
  select("Auto");
  const std::string before = bytes();
  state.Zuordnung = {"rx", "ry", "lx", "ly", "Z2", "Z1"};
  {
    FileSizeLimit full(200);
    ZuordnungSpeichern(store, box, "20/0-1-1-0(,,)");
  }
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::Critical);
  EXPECT_NE(dialogs.shown[0].text.find(file.string()), std::string::npos) << dialogs.shown[0].text;
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  // A program folder that is gone: creating the file fails and says so, the defaults hold.
  store.programFolder = dir / "gone";
  select("Flug");
  EXPECT_EQ(state.Zuordnung, kStandard);
  EXPECT_EQ(dialogs.shown.size(), 2u);
}

}  // namespace
}  // namespace tolvani::store
