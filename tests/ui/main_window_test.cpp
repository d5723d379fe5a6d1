#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/main_window_fixture.h"

namespace tolvani::ui::testing {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using C = MainWindowControls;
using Strings = std::vector<std::string>;

const Achsen kStandard = {"lx", "ly", "rx", "ry", "Z1", "Z2"};
const Achsen kRace = {"ly", "lx", "ry", "rx", "Z2", "Z1"};
const Achsen kFlight = {"rx", "ry", "lx", "ly", "Z1", ""};

class MainWindowTest : public MainWindowFixture {
 protected:
  // Rennen and Flug with their program paths and axis records, and Boot without either.
  void threeSchemes() {
    scheme("Rennen", "/spiele/rennen");
    scheme("Flug", "/spiele/flug");
    scheme("Boot");
    saveAxes("Rennen", kRace, "2/0-1-2-0(65,0,)");
    saveAxes("Flug", kFlight);
  }
  void start() {
    mw.Load();
    mw.Show();
  }
  // The texts of the messages shown since the last call.
  Strings messages() {
    Strings out = dialogs.texts();
    dialogs.shown.clear();
    return out;
  }
  // The messages since the last call are the one that tells of a database failure.
  void errorReported() {
    const Strings texts = messages();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("; es wurde nichts geändert.\r\n"), std::string::npos) << texts[0];
  }
  // "Schema neu", the name typed, "Schema Speichern".
  void create(const std::string& name) {
    mw.Command1_Click(2);
    mw.typeCombo1(name);
    mw.Command1_Click(2);
  }

  // The commands that work on the box's scheme, each with the window it opens.
  struct Command {
    const char* name;
    std::function<void()> click;
    TestWindow* window;  // nullptr: the run window
  };
  std::vector<Command> schemeCommands() {
    return {
        {"Schema starten", [&] { mw.Command1_Click(5); }, nullptr},
        {"Linken Stick", [&] { mw.Command1_Click(1); }, &frmJust},
        {"Rechten Stick", [&] { mw.Command1_Click(6); }, &frmJustr},
        {"Button bearbeiten", [&] { mw.Command1_Click(0); }, &frmJoyKonfic},
        {"Achsen kalibrieren", [&] { mw.Command3_Click(); }, &AchzenKalib},
        {"Schubregler", [&] { mw.Command4_Click(); }, &SchubreglerKonfic},
    };
  }
};

TEST_F(MainWindowTest, StartShowsTheFirstSchemeWithItsPathAndAxisAssignment) {
  threeSchemes();
  state.Zuordnung = {};
  start();
  EXPECT_EQ(mw.c.Combo1.items, (Strings{"Rennen", "Flug", "Boot"}));
  EXPECT_EQ(mw.c.Combo1.text, "Rennen");
  EXPECT_EQ(mw.c.Combo1.listIndex, 0);
  EXPECT_EQ(state.AktuellesSchema, "Rennen");
  EXPECT_EQ(mw.c.Text1[0].text, "/spiele/rennen");
  EXPECT_EQ(state.Zuordnung, kRace);
  EXPECT_EQ(state.SchubreglerText, "2/0-1-2-0(65,0,)");
  EXPECT_EQ(mw.c.Height, C::kHeightFull);
  EXPECT_TRUE(mw.visible());
  EXPECT_EQ(messages(), Strings{});
  // The paths are those of the current directory.
  const std::string here = fs::current_path().string();
  EXPECT_EQ(state.HilfePfad, here + "/Beschreibung/Startfenster.htm");
  EXPECT_EQ(state.DatenbankPfad, here + "/Belegung.qmb");
  EXPECT_EQ(state.BilderPfad, here + "/Bilder/");
  // Nothing of the hidden controls is shown.
  EXPECT_FALSE(mw.c.Command1[4].visible);
  EXPECT_FALSE(mw.c.Text1[0].visible);
  EXPECT_FALSE(mw.c.Label1[1].visible);
}

TEST_F(MainWindowTest, WithoutSchemesTheFirstIsCreatedInTwoPhases) {
  start();
  EXPECT_EQ(mw.c.Height, C::kHeightCompact);
  EXPECT_EQ(mw.c.Combo1.items, Strings{});
  EXPECT_EQ(mw.c.Combo1.text, "");

  mw.Command1_Click(2);
  EXPECT_EQ(mw.c.Command1[2].caption, "Schema Speichern");
  EXPECT_FALSE(mw.c.Command1[3].enabled);
  EXPECT_EQ(mw.c.Height, C::kHeightCompact);

  // Typing names the scheme at every keystroke.
  mw.typeCombo1("N");
  EXPECT_EQ(state.AktuellesSchema, "N");
  mw.typeCombo1("Neu");
  EXPECT_EQ(state.AktuellesSchema, "Neu");

  mw.Command1_Click(2);
  EXPECT_EQ(mw.c.Command1[2].caption, "Schema neu");
  EXPECT_TRUE(mw.c.Command1[3].enabled);
  EXPECT_EQ(mw.c.Height, C::kHeightFull);
  EXPECT_EQ(mw.c.Combo1.items, Strings{"Neu"});
  EXPECT_EQ(mw.c.Combo1.text, "Neu");
  EXPECT_EQ(state.AktuellesSchema, "Neu");
  EXPECT_EQ(savedSchemes(), Strings{"Neu"});
  EXPECT_EQ(axes("Neu"), kStandard);
  EXPECT_EQ(messages(), Strings{});
}

TEST_F(MainWindowTest, AMissingDatabaseIsCreatedAtStartAndSaidOnce) {
  fs::remove(dir / "Belegung.qmb");
  start();
  EXPECT_TRUE(fs::exists(dir / "Belegung.qmb"));
  const Strings texts = messages();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("neu angelegt"), std::string::npos);
  EXPECT_EQ(mw.c.Height, C::kHeightCompact);
  EXPECT_EQ(mw.c.Combo1.items, Strings{});
}

// A database that cannot be read: the store says why; the window starts empty and
// stays usable, and nothing is added that was not stored.
TEST_F(MainWindowTest, AnUnreadableDatabaseLeavesAnEmptyUsableWindow) {
  fs::remove(dir / "Belegung.qmb");
  std::ofstream(dir / "Belegung.qmb") << "keine Datenbank";
  start();
  errorReported();
  EXPECT_EQ(mw.c.Height, C::kHeightCompact);
  EXPECT_EQ(mw.c.Combo1.items, Strings{});

  // Each act tries the file again and says why it cannot use it: "Schema neu" begins no
  // phase, so a typed name is not stored.
  mw.Command1_Click(2);
  errorReported();
  mw.typeCombo1("Neu");
  mw.Command1_Click(2);
  errorReported();
  EXPECT_EQ(mw.c.Combo1.items, Strings{});
  EXPECT_EQ(mw.c.Command1[2].caption, "Schema neu");
  EXPECT_EQ(axes("Neu"), std::nullopt);

  mw.Command1_Click(5);
  errorReported();
  EXPECT_FALSE(engine.runWindow.loaded());
}

// A list that could not be read at the start, as while another program held the file, is read
// again at the user's next act in the window; while that fails, the act says why and does
// nothing more. Once the file answers, the act shows what a start shows: the names, and the
// first scheme with its path and assignment in the full window. It does nothing more, so no
// command works on a scheme the user did not see.
TEST_F(MainWindowTest, AListThatCouldNotBeReadIsReadAgainAtTheNextAct) {
  threeSchemes();
  const struct {
    const char* name;
    std::function<void(MainWindow&)> act;
  } acts[] = {
      {"Schema löschen", [](MainWindow& w) { w.Command1_Click(3); }},
      {"Liste aufklappen", [](MainWindow& w) { w.Combo1_DropDown(); }},
      {"Schema starten", [](MainWindow& w) { w.Command1_Click(5); }},
      {"Button bearbeiten", [](MainWindow& w) { w.Command1_Click(0); }},
      {"Linken Stick", [](MainWindow& w) { w.Command1_Click(1); }},
      {"Achsen kalibrieren", [](MainWindow& w) { w.Command3_Click(); }},
      {"Schubregler", [](MainWindow& w) { w.Command4_Click(); }},
  };
  for (const auto& a : acts) {
    SCOPED_TRACE(a.name);
    MainWindow window{store, engine.runWindow, files};
    window.setDialogs({&frmJoyKonfic, &AchzenKalib, &SchubreglerKonfic, &frmJust, &frmJustr});
    db().execute("ALTER TABLE tblTastatur RENAME TO spaeter");
    window.Load();
    window.Show();
    errorReported();
    a.act(window);
    errorReported();
    EXPECT_EQ(window.c.Height, C::kHeightCompact);
    EXPECT_EQ(window.c.Combo1.items, Strings{});

    db().execute("ALTER TABLE spaeter RENAME TO tblTastatur");
    state.Zuordnung = {};
    a.act(window);
    EXPECT_EQ(messages(), Strings{});
    EXPECT_EQ(window.c.Combo1.items, (Strings{"Rennen", "Flug", "Boot"}));
    EXPECT_EQ(window.c.Combo1.text, "Rennen");
    EXPECT_EQ(window.c.Text1[0].text, "/spiele/rennen");
    EXPECT_EQ(state.AktuellesSchema, "Rennen");
    EXPECT_EQ(state.Zuordnung, kRace);
    EXPECT_EQ(window.c.Height, C::kHeightFull);
    EXPECT_EQ(savedSchemes(), (Strings{"Rennen", "Flug", "Boot"}));
  }
  EXPECT_FALSE(engine.runWindow.loaded());
  for (const TestWindow* f : {&frmJoyKonfic, &frmJust, &frmJustr, &AchzenKalib, &SchubreglerKonfic})
    EXPECT_EQ(f->loads, 0);
}

// What the user did while the list could not be read stays when the next act reads it: a name
// typed into the box is the one the command works on, in the spelling it is stored with, and
// "Schema neu" goes on to its compact window for the new name.
TEST_F(MainWindowTest, WhatTheUserDidWhileTheListWasUnreadStaysWhenItIsRead) {
  threeSchemes();
  db().execute("ALTER TABLE tblTastatur RENAME TO spaeter");
  start();
  errorReported();
  mw.typeCombo1("flug");
  db().execute("ALTER TABLE spaeter RENAME TO tblTastatur");
  mw.Command1_Click(0);
  EXPECT_EQ(messages(), Strings{});
  EXPECT_EQ(frmJoyKonfic.loads, 1);
  EXPECT_EQ(frmJoyKonfic.scheme, "Flug");
  EXPECT_EQ(mw.c.Combo1.text, "Flug");
  EXPECT_EQ(mw.c.Combo1.items, (Strings{"Rennen", "Flug", "Boot"}));
  EXPECT_EQ(mw.c.Height, C::kHeightFull);

  MainWindow window{store, engine.runWindow, files};
  db().execute("ALTER TABLE tblTastatur RENAME TO spaeter");
  window.Load();
  errorReported();
  db().execute("ALTER TABLE spaeter RENAME TO tblTastatur");
  window.Command1_Click(2);
  EXPECT_EQ(messages(), Strings{});
  EXPECT_EQ(window.c.Command1[2].caption, "Schema Speichern");
  EXPECT_EQ(window.c.Height, C::kHeightCompact);
  EXPECT_EQ(window.c.Combo1.text, "");
  window.typeCombo1("Neu");
  window.Command1_Click(2);
  EXPECT_EQ(messages(), Strings{});
  EXPECT_EQ(window.c.Combo1.items, (Strings{"Rennen", "Flug", "Boot", "Neu"}));
  EXPECT_EQ(window.c.Combo1.text, "Neu");
  EXPECT_EQ(window.c.Height, C::kHeightFull);
  EXPECT_EQ(savedSchemes(), (Strings{"Rennen", "Flug", "Boot", "Neu"}));
}

TEST_F(MainWindowTest, TypingNamesTheSchemeAndLoadsNothing) {
  threeSchemes();
  start();
  mw.typeCombo1("Flu");
  mw.typeCombo1("Flug");
  EXPECT_EQ(state.AktuellesSchema, "Flug");
  EXPECT_EQ(mw.c.Combo1.listIndex, -1);
  EXPECT_EQ(mw.c.Text1[0].text, "/spiele/rennen");
  EXPECT_EQ(state.Zuordnung, kRace);

  // A command then works on the typed name: the window it opens finds it named.
  mw.Command1_Click(6);
  EXPECT_EQ(state.AktuellesSchema, "Flug");
  EXPECT_TRUE(frmJustr.visible());
}

// A typed name that is no scheme would get rows and an axis record that no list ever shows:
// every command on a scheme refuses it before its window opens, writes nothing and says why.
TEST_F(MainWindowTest, ANameThatIsNoSchemeOpensNothingAndWritesNothing) {
  threeSchemes();
  start();
  const auto rowCounts = [this] {
    std::vector<std::size_t> out;
    auto d = db();
    for (const char* t : {"tblTastatur", "tblSteuerKreuz", "tblStick", "tblStickR",
                          "tblStickAktion", "tblStickAktionR", "Sensible", "SensibleR"})
      out.push_back(d.select(t).count());
    return out;
  };
  const std::vector<std::size_t> before = rowCounts();
  const Strings recorded = recordNames();
  for (const std::string name : {"Gibtsnicht", "", "Flug "}) {
    mw.typeCombo1(name);
    for (const Command& b : schemeCommands()) {
      SCOPED_TRACE(name + ": " + b.name);
      b.click();
      EXPECT_EQ(messages(), Strings{"Das Schema \"" + name +
                                    "\" gibt es nicht.\nWählen Sie ein Schema aus der Liste, "
                                    "oder legen Sie es mit \"Schema neu\" an."});
      EXPECT_EQ(mw.c.Combo1.text, name);
    }
  }
  EXPECT_FALSE(engine.runWindow.loaded());
  EXPECT_EQ(mw.c.Command1[5].caption, "Schema starten");
  EXPECT_TRUE(mw.visible());
  for (const TestWindow* f :
       {&frmJoyKonfic, &frmJust, &frmJustr, &AchzenKalib, &SchubreglerKonfic})
    EXPECT_EQ(f->loads, 0);
  EXPECT_EQ(rowCounts(), before);
  EXPECT_EQ(recordNames(), recorded);
}

// A name that differs from a scheme's only in letter case, umlauts included, is that scheme:
// each command on it shows the stored name in the box, and the window it opens, the run and
// Gamepad.xml get that one name.
TEST_F(MainWindowTest, ANameInAnotherLetterCaseIsTheStoredScheme) {
  threeSchemes();
  scheme("Rallye Süd", "/spiele/rallye");
  saveAxes("Rallye Süd", kRace, "1/0-1-2-0(65,,)");
  start();
  for (const std::string name : {"rallye süd", "RALLYE SÜD", "Rallye süd"}) {
    for (const Command& b : schemeCommands()) {
      SCOPED_TRACE(name + ": " + b.name);
      mw.pickCombo1(0);
      mw.typeCombo1(name);
      b.click();
      EXPECT_EQ(messages(), Strings{});
      EXPECT_EQ(mw.c.Combo1.text, "Rallye Süd");
      EXPECT_EQ(state.AktuellesSchema, "Rallye Süd");
      if (b.window != nullptr) {
        EXPECT_TRUE(b.window->visible());
        EXPECT_EQ(b.window->scheme, "Rallye Süd");
        b.window->Unload();
      } else {
        ASSERT_TRUE(engine.runWindow.loaded());
        EXPECT_EQ(engine.runWindow.scheme(), "Rallye Süd");
        EXPECT_EQ(state.SchubreglerText, "1/0-1-2-0(65,,)");
        mw.Command1_Click(5);
      }
      EXPECT_EQ(recordNames(), (Strings{"Rennen", "Flug", "Rallye Süd"}));
    }
  }

  // Deleting takes the stored scheme too, with its record.
  mw.typeCombo1("RALLYE SÜD");
  mw.Command1_Click(3);
  const Strings texts = messages();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "Möchten Sie das Schema wirklich löschen?");
  EXPECT_EQ(savedSchemes(), (Strings{"Rennen", "Flug", "Boot"}));
  EXPECT_EQ(recordNames(), (Strings{"Rennen", "Flug"}));
}

TEST_F(MainWindowTest, PickingASchemeLoadsItsPathAndAxisAssignment) {
  threeSchemes();
  start();
  mw.pickCombo1(1);
  EXPECT_EQ(mw.c.Combo1.text, "Flug");
  EXPECT_EQ(state.AktuellesSchema, "Flug");
  EXPECT_EQ(mw.c.Text1[0].text, "/spiele/flug");
  EXPECT_EQ(state.Zuordnung, kFlight);

  // A scheme without a record gets the default one.
  mw.pickCombo1(2);
  EXPECT_EQ(mw.c.Text1[0].text, "");
  EXPECT_EQ(state.Zuordnung, kStandard);
  EXPECT_EQ(axes("Boot"), kStandard);

  mw.pickCombo1(0);
  EXPECT_EQ(state.Zuordnung, kRace);
  EXPECT_EQ(mw.c.Text1[0].text, "/spiele/rennen");
}

TEST_F(MainWindowTest, EveryCommandButNewAsksForASchemeWhileTheBoxIsEmpty) {
  scheme("Einzig");
  start();
  mw.Command1_Click(3);
  // The last scheme is gone: the box is empty and the window keeps its height.
  EXPECT_EQ(savedSchemes(), Strings{});
  EXPECT_EQ(mw.c.Combo1.items, Strings{});
  EXPECT_EQ(mw.c.Combo1.text, "");
  EXPECT_EQ(mw.c.Height, C::kHeightFull);
  messages();

  const struct {
    const char* command;
    std::function<void()> click;
  } commands[] = {
      {"Button bearbeiten", [&] { mw.Command1_Click(0); }},
      {"Linken Stick", [&] { mw.Command1_Click(1); }},
      {"Schema löschen", [&] { mw.Command1_Click(3); }},
      {"Datenbank", [&] { mw.Command1_Click(4); }},
      {"Schema starten", [&] { mw.Command1_Click(5); }},
      {"Rechten Stick", [&] { mw.Command1_Click(6); }},
      {"Achsen kalibrieren", [&] { mw.Command3_Click(); }},
      {"Schubregler", [&] { mw.Command4_Click(); }},
  };
  for (const auto& b : commands) {
    SCOPED_TRACE(b.command);
    b.click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Es muß ein Schema erstellt werden");
    EXPECT_EQ(dialogs.shown[0].title, "Kein Schema!");
    EXPECT_EQ(dialogs.shown[0].icon, Icon::Information);
    EXPECT_EQ(dialogs.shown[0].buttons, Buttons::Ok);
    EXPECT_EQ(mw.c.Height, C::kHeightCompact);
    dialogs.shown.clear();
  }
  EXPECT_FALSE(engine.runWindow.loaded());
  for (const TestWindow* f :
       {&frmJoyKonfic, &frmJust, &frmJustr, &AchzenKalib, &SchubreglerKonfic})
    EXPECT_EQ(f->loads, 0);
  EXPECT_EQ(state.StickFensterName, "");

  mw.Command1_Click(2);
  EXPECT_EQ(messages(), Strings{});
  EXPECT_EQ(mw.c.Command1[2].caption, "Schema Speichern");
}

TEST_F(MainWindowTest, DeletingDropsTheSchemeAndItsRecordAndShowsTheNextOne) {
  threeSchemes();
  start();
  mw.Command1_Click(3);
  const Strings texts = messages();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "Möchten Sie das Schema wirklich löschen?");
  EXPECT_EQ(savedSchemes(), (Strings{"Flug", "Boot"}));
  EXPECT_EQ(axes("Rennen"), std::nullopt);
  EXPECT_EQ(mw.c.Combo1.items, (Strings{"Flug", "Boot"}));
  EXPECT_EQ(mw.c.Combo1.text, "Flug");
  EXPECT_EQ(state.AktuellesSchema, "Flug");
  EXPECT_EQ(mw.c.Text1[0].text, "/spiele/flug");
  // The assignment in memory is the shown scheme's, so the dialogs never write the
  // deleted one's into it.
  EXPECT_EQ(state.Zuordnung, kFlight);
  EXPECT_EQ(mw.c.Height, C::kHeightFull);
}

TEST_F(MainWindowTest, AnsweringNoDeletesNothingAndShowsTheFirstScheme) {
  threeSchemes();
  start();
  mw.pickCombo1(1);
  dialogs.answers = {Answer::No};
  mw.Command1_Click(3);
  EXPECT_EQ(messages(), Strings{"Möchten Sie das Schema wirklich löschen?"});
  EXPECT_EQ(dialogs.shown.size(), 0u);
  EXPECT_EQ(savedSchemes(), (Strings{"Rennen", "Flug", "Boot"}));
  EXPECT_EQ(axes("Flug"), kFlight);
  EXPECT_EQ(mw.c.Combo1.items, (Strings{"Rennen", "Flug", "Boot"}));
  EXPECT_EQ(mw.c.Combo1.text, "Rennen");
  EXPECT_EQ(state.AktuellesSchema, "Rennen");
  EXPECT_EQ(state.Zuordnung, kRace);
}

// Saving under a name the database holds never adds it to the box again and never
// writes the assignment in memory (here Flug's) into that scheme's record.
TEST_F(MainWindowTest, SavingAnExistingNameNeitherAddsItNorWritesItsRecord) {
  struct Fall {
    const char* name;
    Answer answer;
  };
  threeSchemes();
  for (const Fall& f : {Fall{"Rennen", Answer::No}, Fall{"Rennen", Answer::Yes}, Fall{"rennen", Answer::Yes},
                        Fall{"RENNEN", Answer::No}}) {
    SCOPED_TRACE(std::string(f.name) + (f.answer == Answer::Yes ? " Ja" : " Nein"));
    mw.Unload();
    start();
    mw.pickCombo1(1);
    mw.Command1_Click(2);
    mw.typeCombo1(f.name);
    dialogs.shown.clear();
    dialogs.answers = {f.answer};
    mw.Command1_Click(2);
    EXPECT_EQ(messages(), Strings{"Dieses Schema gibt es schon\r\nMöchten Sie das Schema ändern"});
    EXPECT_EQ(mw.c.Combo1.items, (Strings{"Rennen", "Flug", "Boot"}));
    // The box names the scheme as it is stored.
    EXPECT_EQ(mw.c.Combo1.text, "Rennen");
    EXPECT_EQ(state.AktuellesSchema, "Rennen");
    EXPECT_EQ(axes("Rennen"), kRace);
    EXPECT_EQ(recordNames(), (Strings{"Rennen", "Flug"}));
    EXPECT_EQ(mw.c.Command1[2].caption, "Schema neu");
    EXPECT_EQ(mw.c.Height, C::kHeightFull);
  }
}

// The box may still hold a name whose rows went from the database meanwhile: storing
// it again adds no second entry.
TEST_F(MainWindowTest, ANameTheBoxHoldsIsNeverAddedTwice) {
  threeSchemes();
  start();
  db().execute("DELETE FROM tblTastatur WHERE Schemaname = 'Flug'");
  db().execute("DELETE FROM tblSteuerKreuz WHERE Schemaname = 'Flug'");
  create("Flug");
  EXPECT_EQ(messages(), Strings{});
  EXPECT_EQ(savedSchemes(), (Strings{"Rennen", "Boot", "Flug"}));
  EXPECT_EQ(mw.c.Combo1.items, (Strings{"Rennen", "Flug", "Boot"}));
}

TEST_F(MainWindowTest, AnEmptyNameStoresNothing) {
  // With schemes the window goes back to the first one, whole.
  threeSchemes();
  start();
  mw.pickCombo1(1);
  mw.Command1_Click(2);
  mw.Command1_Click(2);
  EXPECT_EQ(mw.c.Combo1.text, "Rennen");
  EXPECT_EQ(mw.c.Combo1.listIndex, 0);
  EXPECT_EQ(state.AktuellesSchema, "Rennen");
  EXPECT_EQ(state.Zuordnung, kRace);
  EXPECT_EQ(mw.c.Height, C::kHeightFull);
  EXPECT_TRUE(mw.c.Command1[3].enabled);
  EXPECT_EQ(savedSchemes(), (Strings{"Rennen", "Flug", "Boot"}));
  EXPECT_EQ(messages(), Strings{});
}

TEST_F(MainWindowTest, AnEmptyNameWithoutSchemesEndsCompact) {
  start();
  mw.Command1_Click(2);
  mw.Command1_Click(2);
  EXPECT_EQ(mw.c.Height, C::kHeightCompact);
  EXPECT_EQ(mw.c.Command1[2].caption, "Schema neu");
  EXPECT_TRUE(mw.c.Command1[3].enabled);
  EXPECT_EQ(savedSchemes(), Strings{});
}

TEST_F(MainWindowTest, StartAndStopFollowTheRunWindow) {
  threeSchemes();
  start();
  mw.pickCombo1(1);
  mw.Command1_Click(5);
  EXPECT_TRUE(engine.runWindow.loaded());
  EXPECT_TRUE(engine.runWindow.visible());
  EXPECT_FALSE(mw.visible());
  EXPECT_EQ(mw.c.Command1[5].caption, "Schema stoppen");
  EXPECT_EQ(state.AktuellesSchema, "Flug");

  mw.Command1_Click(5);
  EXPECT_FALSE(engine.runWindow.loaded());
  EXPECT_TRUE(mw.visible());
  EXPECT_EQ(mw.c.Command1[5].caption, "Schema starten");

  // The run window's own close box: the caption goes back and the window comes back.
  mw.Command1_Click(5);
  engine.runWindow.Unload();
  EXPECT_EQ(mw.c.Command1[5].caption, "Schema starten");
  EXPECT_TRUE(mw.visible());

  // Closing the main window ends the run.
  mw.Command1_Click(5);
  ASSERT_TRUE(engine.runWindow.loaded());
  mw.Unload();
  EXPECT_FALSE(engine.runWindow.loaded());
  EXPECT_FALSE(mw.loaded());
}

TEST_F(MainWindowTest, TheEditorsAndDialogsOpenOnceAndShowAgain) {
  threeSchemes();
  start();
  struct Fall {
    const char* name;
    std::function<void()> click;
    TestWindow& window;
  };
  const Fall cases[] = {
      {"Button bearbeiten", [&] { mw.Command1_Click(0); }, frmJoyKonfic},
      {"Linken Stick", [&] { mw.Command1_Click(1); }, frmJust},
      {"Rechten Stick", [&] { mw.Command1_Click(6); }, frmJustr},
      {"Achsen kalibrieren", [&] { mw.Command3_Click(); }, AchzenKalib},
      {"Schubregler", [&] { mw.Command4_Click(); }, SchubreglerKonfic},
  };
  for (const Fall& f : cases) {
    SCOPED_TRACE(f.name);
    f.click();
    EXPECT_TRUE(f.window.visible());
    f.window.Hide();
    f.click();
    EXPECT_TRUE(f.window.visible());
    EXPECT_EQ(f.window.loads, 1);
  }
  EXPECT_TRUE(mw.visible());
  // The editors name themselves when they open; the main window names only the scheme.
  EXPECT_EQ(state.StickFensterName, "");
}

TEST_F(MainWindowTest, AWindowNotInTheProgramYetOpensNothing) {
  MainWindow bare{store, engine.runWindow, files};
  scheme("Rennen");
  bare.Load();
  bare.Command1_Click(1);
  EXPECT_EQ(state.AktuellesSchema, "Rennen");
  bare.Command1_Click(0);
  bare.Command3_Click();
  bare.Command4_Click();
  EXPECT_TRUE(bare.loaded());
}

TEST_F(MainWindowTest, HelpOpensTheHelpPageOfTheCurrentDirectory) {
  start();
  const std::string side = fs::current_path().string() + "/Beschreibung/Startfenster.htm";
  const Strings where{"Die Hilfeseite " + side +
                      " kann nicht geöffnet werden: Die Datei fehlt, oder kein Programm ist "
                      "eingerichtet, das sie anzeigt."};
  mw.Command2_Click();
  EXPECT_EQ(files.opened, Strings{side});
  EXPECT_EQ(messages(), Strings{});

  // The opener fails after the click has long returned, as on a desktop without a browser:
  // the user learns where the page is all the same, once for each failed click.
  mw.Command2_Click();
  files.fail();
  EXPECT_EQ(messages(), where);
  files.fail();
  EXPECT_EQ(messages(), where);

  // With nothing on the desktop to open it, the user learns at once.
  files.opens = false;
  mw.Command2_Click();
  EXPECT_EQ(messages(), where);
}

// A database step that fails inside a command is told by a message; nothing is
// half-done and the window goes on working.
TEST_F(MainWindowTest, DatabaseFailuresInCommandsAreToldAndTheWindowGoesOn) {
  threeSchemes();
  start();
  writeFault("tblSteuerKreuz", "DELETE");
  mw.Command1_Click(3);
  // The question, then what failed.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  dialogs.shown.erase(dialogs.shown.begin());
  errorReported();
  EXPECT_EQ(savedSchemes(), (Strings{"Rennen", "Flug", "Boot"}));
  EXPECT_EQ(axes("Rennen"), kRace);
  EXPECT_EQ(mw.c.Combo1.items, (Strings{"Rennen", "Flug", "Boot"}));

  writeFault("tblSteuerKreuz", "INSERT");
  create("Neu");
  errorReported();
  EXPECT_EQ(savedSchemes(), (Strings{"Rennen", "Flug", "Boot"}));
  EXPECT_EQ(mw.c.Combo1.items, (Strings{"Rennen", "Flug", "Boot"}));
  EXPECT_EQ(axes("Neu"), std::nullopt);
  EXPECT_EQ(mw.c.Command1[2].caption, "Schema neu");

  // The window works on.
  db().execute("DROP TRIGGER \"fehler_tblSteuerKreuz_INSERT\"");
  create("Neu");
  EXPECT_EQ(messages(), Strings{});
  EXPECT_EQ(mw.c.Combo1.items, (Strings{"Rennen", "Flug", "Boot", "Neu"}));
  EXPECT_EQ(axes("Neu"), kStandard);
}

}  // namespace
}  // namespace tolvani::ui::testing
