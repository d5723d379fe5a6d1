/*
 * Drives AxisDialog through the window fixture, with a fake pad and clock. Before each test the
 * fixture stores the scheme "Flug", and records are read back by parsing Gamepad.xml. The tests
 * check how stored axis names turn into side and direction boxes. They check which six entries
 * "Übernehmen" (Command1_Click(0)) accepts, and what it writes to the file and to the assignment
 * in memory. They also check that "Abbrechen" (Command1_Click(1)) discards edits, and that the
 * bars follow the raw axes on a 200 ms timer.
 */
#include "ui/axis_dialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/gamepad_xml.h"
#include "store/axis_file.h"
#include "store/scheme_db.h"
#include "tests/ui/window_fixture.h"

namespace tolvani::ui {
namespace {

using Names = std::array<std::string, 6>;
using Auswahl = std::array<std::pair<std::string, std::string>, 6>;

// Rows in dialog order: left stick across and up, right stick across and up, then Z1 shown as
// "Z-Achse" and Z2 shown as "Schubregler".
const Names kStandard = {"lx", "ly", "rx", "ry", "Z1", "Z2"};
const std::string kLeftRight = "Links/Rechts";
const std::string kUpDown = "Oben/Unten";
// An assignment with each stick's axes and the throttles swapped, as the dialog shows it.
const Names kSwapped = {"ry", "rx", "ly", "lx", "Z2", "Z1"};
// Row by row, as kSwapped displays it: "ry" becomes Rechts with Oben/Unten, "lx" becomes Links
// with Links/Rechts, "Z2" becomes Schubregler and "Z1" becomes Z-Achse.
const Auswahl kSwappedShown = {
    {{"Rechts", kUpDown}, {"Rechts", kLeftRight}, {"Links", kUpDown}, {"Links", kLeftRight}, {"Schubregler", kLeftRight}, {"Z-Achse", kLeftRight}}};

class AxisDialogTest : public testing::WindowFixture {
 protected:
  static constexpr const char* kScheme = "Flug";

  // The main window names the stored scheme the dialog opens on; its load made the scheme's
  // record.
  void SetUp() override {
    WindowFixture::SetUp();
    ASSERT_TRUE(store::SchemaSpeichern(dialogs, {state.DatenbankPfad, kScheme}, ""));
    state.AktuellesSchema = kScheme;
    store::ZuordnungLaden(store, kScheme);
  }
  // The scheme's record holds names.
  void storeNames(const Names& names) {
    state.Zuordnung = names;
    // Writes both memory and the record, so a test that needs memory to differ from the record
    // must reassign state.Zuordnung afterwards.
    store::ZuordnungSpeichern(store, kScheme);
  }

  // The names stored in the record of the scheme called name.
  Names saved(const std::string& name) {
    // Column 0 of a row is the scheme name and columns 1 to 6 are the axis names; an absent cell
    // compares as "".
    const auto table = platform::readXmlTable(dir / "Gamepad.xml");
    for (const auto& row : table.rows) {
      if (row[0] != name) continue;
      Names out;
      for (std::size_t a = 0; a < 6; ++a) out[a] = row[a + 1].value_or("");
      return out;
    }
    // Without a matching row the test fails but goes on, comparing against six empty strings.
    ADD_FAILURE() << "no record " << name;
    return {};
  }
  Auswahl shown() const {
    Auswahl out;
    // Same shape as what enter() types and as kSwappedShown, so entries and display compare
    // directly.
    for (std::size_t i = 0; i < 6; ++i) out[i] = {dlg.c.Auswahl[i].text, dlg.c.Richtung[i].text};
    return out;
  }
  void enter(const Auswahl& choice) {
    // Types both boxes of every row, so no row keeps its earlier text, and texts outside the lists
    // reach the dialog unchanged.
    for (int i = 0; i < 6; ++i) {
      dlg.typeAuswahl(i, choice[static_cast<std::size_t>(i)].first);
      dlg.typeRichtung(i, choice[static_cast<std::size_t>(i)].second);
    }
  }

  // Built on the fixture's clock host and fake pad, which the bar tests drive.
  AxisDialog dlg{store, clock.makeHost(), pad};
};

TEST_F(AxisDialogTest, TheDefaultAssignmentLoadsAsBothSticksAndThrottlesAndPassesUnchanged) {
  dlg.Show();
  EXPECT_EQ(shown(), (Auswahl{{{"Links", kLeftRight},
                               {"Links", kUpDown},
                               {"Rechts", kLeftRight},
                               {"Rechts", kUpDown},
                               {"Z-Achse", kLeftRight},
                               {"Schubregler", kLeftRight}}}));
  // Accepting the unchanged default shows no message, unloads the dialog and leaves the record at
  // kStandard.
  dlg.Command1_Click(0);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(dlg.loaded());
  EXPECT_EQ(saved("Flug"), kStandard);
}

// Each name on raw axis Z, whose boxes start at "Schubregler" and "Links/Rechts".
TEST_F(AxisDialogTest, LoadShowsEachNameExactlyAndLeavesTheRestAtTheDesignTexts) {
  const struct {
    std::string name;
    std::string side, direction;
  } cases[] = {
      {"lx", "Links", kLeftRight},       {"ly", "Links", kUpDown},
      {"rx", "Rechts", kLeftRight},      {"ry", "Rechts", kUpDown},
      {"Z1", "Z-Achse", kLeftRight},     {"Z2", "Schubregler", kLeftRight},
      {"r", "Rechts", kLeftRight},       {"lz", "Links", kLeftRight},
      {"rxy", "Rechts", kUpDown},        {"Zx1", "Z-Achse", kLeftRight},
      {"LX", "Schubregler", kLeftRight}, {"Ry", "Schubregler", kLeftRight},
      {"Z3", "Schubregler", kLeftRight}, {"z1", "Schubregler", kLeftRight},
      {"", "Schubregler", kLeftRight},   {"Z", "Schubregler", kLeftRight},
      {"y", "Schubregler", kLeftRight},
  };
  for (const auto& k : cases) {
    // The name under test goes into row 2, and rows 0 and 1 hold "ly" and "lx", so row 0 must show
    // Oben/Unten whatever row 2 does. Near misses such as "r" or "rxy" still pick a side, while
    // "LX", "z1", "Z" or "" leave the design texts.
    storeNames({"ly", "lx", k.name, "", "", ""});
    dlg.Load();
    EXPECT_EQ(dlg.c.Auswahl[2].text, k.side) << k.name;
    EXPECT_EQ(dlg.c.Richtung[2].text, k.direction) << k.name;
    // The neighbours show theirs.
    EXPECT_EQ(dlg.c.Richtung[0].text, kUpDown);
    // Unloading between cases makes each Load start from the design texts, not from the previous
    // case's.
    dlg.Unload();
  }
}

TEST_F(AxisDialogTest, UebernehmenAcceptsEachCombinationExactlyOnce) {
  const struct {
    const char* fall;
    Auswahl choice;
    std::optional<Names> names;  // nothing: "Falsche Eingabe"
  } cases[] = {
      {"swapped sticks and throttles",
       {{{"Rechts", kLeftRight}, {"Rechts", kUpDown}, {"Links", kLeftRight}, {"Links", kUpDown}, {"Schubregler", ""}, {"Z-Achse", "x"}}},
       Names{"rx", "ry", "lx", "ly", "Z2", "Z1"}},
      {"any order, picked or typed",
       {{{"Z-Achse", kUpDown}, {"Links", kUpDown}, {"Rechts", kUpDown}, {"Schubregler", kLeftRight}, {"Links", kLeftRight}, {"Rechts", kLeftRight}}},
       Names{"Z1", "ly", "ry", "Z2", "lx", "rx"}},
      {"left across twice",
       {{{"Links", kLeftRight}, {"Links", kLeftRight}, {"Rechts", kLeftRight}, {"Rechts", kUpDown}, {"Z-Achse", kLeftRight}, {"Schubregler", kLeftRight}}},
       std::nullopt},
      {"left across three times",
       {{{"Links", kLeftRight}, {"Links", kLeftRight}, {"Links", kLeftRight}, {"Rechts", kUpDown}, {"Z-Achse", kLeftRight}, {"Schubregler", kLeftRight}}},
       std::nullopt},
      {"two Z-Achse",
       {{{"Links", kLeftRight}, {"Links", kUpDown}, {"Rechts", kLeftRight}, {"Rechts", kUpDown}, {"Z-Achse", kLeftRight}, {"Z-Achse", kLeftRight}}},
       std::nullopt},
      {"two Schubregler",
       {{{"Links", kLeftRight}, {"Links", kUpDown}, {"Rechts", kLeftRight}, {"Rechts", kUpDown}, {"Schubregler", kLeftRight}, {"Schubregler", kLeftRight}}},
       std::nullopt},
      {"typed in lower case",
       {{{"links", kLeftRight}, {"Links", kUpDown}, {"Rechts", kLeftRight}, {"Rechts", kUpDown}, {"Z-Achse", kLeftRight}, {"Schubregler", kLeftRight}}},
       std::nullopt},
      {"a direction typed empty",
       {{{"Links", ""}, {"Links", kUpDown}, {"Rechts", kLeftRight}, {"Rechts", kUpDown}, {"Z-Achse", kLeftRight}, {"Schubregler", kLeftRight}}},
       std::nullopt},
      {"a blank after the side",
       {{{"Links ", kLeftRight}, {"Links", kUpDown}, {"Rechts", kLeftRight}, {"Rechts", kUpDown}, {"Z-Achse", kLeftRight}, {"Schubregler", kLeftRight}}},
       std::nullopt},
  };
  // Each case restores the record to kStandard and clears the messages, so a rejected case can
  // check that nothing moved. The first case shows that the throttle rows pass with the direction
  // "" or "x", while "a direction typed empty" on row 0 is rejected.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.fall);
    dialogs.shown.clear();
    storeNames(kStandard);
    dlg.Show();
    enter(k.choice);
    dlg.Command1_Click(0);
    if (k.names) {
      EXPECT_TRUE(dialogs.texts().empty());
      EXPECT_FALSE(dlg.loaded());
      EXPECT_EQ(state.Zuordnung, *k.names) << "in effect at once";
      EXPECT_EQ(saved("Flug"), *k.names);
    } else {
      // Exactly one message, with an empty title and no icon.
      EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Falsche Eingabe"});
      EXPECT_EQ(dialogs.shown[0].title, "");
      EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::None);
      EXPECT_TRUE(dlg.loaded());
      EXPECT_EQ(shown(), k.choice) << "the entries stay as they are";
      EXPECT_EQ(state.Zuordnung, kStandard);
      EXPECT_EQ(saved("Flug"), kStandard);
      // Cancels, so the next case's Show loads afresh instead of keeping these entries.
      dlg.Command1_Click(1);
    }
  }
}

TEST_F(AxisDialogTest, PickingFromTheListSetsTheTextThatIsStored) {
  dlg.Show();
  // The list order is Links then Rechts for sides, with Links/Rechts at index 1 for directions.
  dlg.pickAuswahl(0, 1);   // "Rechts"
  dlg.pickAuswahl(2, 0);   // "Links"
  dlg.pickRichtung(2, 1);  // "Links/Rechts"
  // Index 7 is beyond the list, so row 5 keeps "Schubregler".
  dlg.pickAuswahl(5, 7);   // beyond the list: nothing
  EXPECT_EQ(dlg.c.Auswahl[0].text, "Rechts");
  EXPECT_EQ(dlg.c.Auswahl[5].text, "Schubregler");
  dlg.Command1_Click(0);
  EXPECT_FALSE(dlg.loaded());
  // Row 0 is now Rechts with its Links/Rechts direction, which stores "rx". Row 2 is Links with
  // Links/Rechts, which stores "lx". Untouched rows keep their defaults.
  EXPECT_EQ(saved("Flug"), (Names{"rx", "ly", "lx", "ry", "Z1", "Z2"}));
}

// The dialog shows the record of the scheme it opened on, not the assignment a run or a pick
// left in memory, and writes that record, not one for a name the main window shows meanwhile.
TEST_F(AxisDialogTest, ShowsAndWritesTheRecordOfTheSchemeItOpenedOn) {
  storeNames(kSwapped);
  // Memory now differs from the record, so the next expectation can tell which one Show reads.
  state.Zuordnung = kStandard;
  dlg.Show();
  EXPECT_EQ(shown(), kSwappedShown);
  enter({{{"Rechts", kLeftRight}, {"Rechts", kUpDown}, {"Links", kLeftRight}, {"Links", kUpDown}, {"Schubregler", ""}, {"Z-Achse", ""}}});
  // The main window renames after Show; the save must still go to "Flug" and add no row for "Neu".
  state.AktuellesSchema = "Neu";
  dlg.Command1_Click(0);
  EXPECT_EQ(saved("Flug"), (Names{"rx", "ry", "lx", "ly", "Z2", "Z1"}));
  EXPECT_EQ(platform::readXmlTable(dir / "Gamepad.xml").rows.size(), 1u);
}

// A scheme deleted in the main window while the dialog is open gets no record back, which a new
// scheme of its name would take for its own: "Übernehmen" says so, writes nothing and leaves
// the assignment in memory and the dialog as they were.
TEST_F(AxisDialogTest, UebernehmenForASchemeDeletedMeanwhileSaysSoAndWritesNothing) {
  dlg.Show();
  enter(kSwappedShown);
  // Removes both the scheme and its record while the dialog stays open.
  ASSERT_TRUE(store::SchemaLoeschen(store, {state.DatenbankPfad, kScheme}));
  store::ZuordnungLoeschen(store, kScheme);
  dialogs.shown.clear();
  dlg.Command1_Click(0);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Das Schema \"Flug\" gibt es nicht.\n"
                                                      "Die Achsenzuordnung wurde nicht gespeichert."});
  EXPECT_TRUE(dlg.loaded());
  EXPECT_EQ(shown(), kSwappedShown);
  EXPECT_EQ(state.Zuordnung, kStandard);
  // No record is recreated for the deleted name.
  EXPECT_TRUE(platform::readXmlTable(dir / "Gamepad.xml").rows.empty());
}

TEST_F(AxisDialogTest, AbbrechenStoresNothingAndTheNextOpeningStartsAfresh) {
  storeNames(kSwapped);
  dlg.Show();
  dlg.typeAuswahl(0, "Links");
  // A direction that is on no list, typed and then cancelled.
  dlg.typeRichtung(1, "quer");
  dlg.Command1_Click(1);
  EXPECT_FALSE(dlg.loaded());
  EXPECT_EQ(saved("Flug"), kSwapped);
  dlg.Show();
  // Reopening shows the stored texts, not the ones typed before cancelling.
  EXPECT_EQ(shown(), kSwappedShown);
  EXPECT_TRUE(dialogs.shown.empty());
}

// The bar's value is the position scaled to 0 .. 32767 and rounded to the nearest whole
// number. (An exact half cannot arise: p * 32767 / 65535 has an odd denominator.)
TEST_F(AxisDialogTest, TheBarsFollowTheRawAxesEvery200Ms) {
  const struct {
    std::uint32_t p;
    int value;
  } cases[] = {{0, 0},         {1, 0},         {2, 1},         {3, 1},        {32767, 16383},
               {32768, 16384}, {49151, 24575}, {65533, 32766}, {65534, 32767}, {65535, 32767}};
  dlg.Show();
  for (const auto& k : cases) {
    // Y gets the mirrored position, so its bar reads 32767 minus the value. For p = 2, Y is 65533
    // and its bar is 32766.
    pad.state = {.dwXpos = k.p, .dwYpos = 65535 - k.p, .dwZpos = k.p, .dwRpos = k.p, .dwUpos = k.p,
                 .dwVpos = k.p};
    clock.advance(200);
    for (std::size_t i = 0; i < 6; ++i)
      EXPECT_EQ(dlg.c.VScroll1[i].value, i == 1 ? 32767 - k.value : k.value)
          << k.p << " axis " << i;
  }

  // The last case left X at 65535, with its bar at 32767.
  pad.state.dwXpos = 0;
  clock.advance(199);
  EXPECT_EQ(dlg.c.VScroll1[0].value, 32767) << "not before the next tick";
  clock.advance(1);
  EXPECT_EQ(dlg.c.VScroll1[0].value, 0);
}

TEST_F(AxisDialogTest, WithoutAPadTheBarsStandAtZeroAndTheTimerEndsWithTheDialog) {
  dlg.Show();
  pad.state = {.dwXpos = 65535, .dwYpos = 65535, .dwZpos = 65535, .dwRpos = 65535, .dwUpos = 65535,
               .dwVpos = 65535};
  clock.advance(200);
  EXPECT_EQ(dlg.c.VScroll1[3].value, 32767);
  // Disconnected, every bar drops to 0 at the next tick.
  pad.connected = false;
  clock.advance(200);
  for (const auto& bar : dlg.c.VScroll1) EXPECT_EQ(bar.value, 0);

  // After the dialog closes, the pad's read count must stay unchanged for a second, so its timer
  // has stopped.
  dlg.Command1_Click(1);
  const int reads = pad.reads;
  clock.advance(1000);
  EXPECT_EQ(pad.reads, reads);
}

}  // namespace
}  // namespace tolvani::ui
