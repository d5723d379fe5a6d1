/*
 * Drives the run window through load, pause, test panel, stop and end of program on the fixture's
 * engine, with a fake pad, clock, injector and database. The checks cover the window's controls,
 * what it stores for the scheme and what it sends. Settings come from the scheme's tables at load.
 * The chosen option is stored as soon as it is picked, and moved bars are checked after the stop,
 * which lets go of held keys, mouse buttons and repeats before it writes. Two recording fakes
 * stand in for the main window and the form's listener, and a helper makes the tables refuse
 * writes so that failing saves can be exercised.
 */
#include "engine/run_window.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/gamepad_xml.h"
#include "store/axis_file.h"
#include "store/scheme_db.h"

namespace tolvani::engine::testing {
namespace {

namespace mouse = platform::mouse;

// Logs each call the run window makes on the main window as a string, with a caption's text
// appended.
class RecordingMainWindow : public MainWindowLink {
 public:
  void setStartCaption(const std::string& caption) override { calls.push_back("caption " + caption); }
  void show() override { calls.push_back("show"); }
  void hide() override { calls.push_back("hide"); }
  std::vector<std::string> calls;
};

// Logs load and unload in order. Changes are only counted, so calls never fills up with them.
class RecordingListener : public platform::FormListener {
 public:
  void formLoaded() override { calls.push_back("loaded"); }
  void formUnloaded() override { calls.push_back("unloaded"); }
  void formChanged() override { ++changes; }
  std::vector<std::string> calls;
  int changes = 0;
};

class RunWindowTest : public EngineFixture {
 protected:
  // Reads one column of the scheme's row in the given table as an integer, to check what a run
  // stored.
  std::int64_t stored(const std::string& table, const std::string& column) {
    auto d = db();
    return d.select(table, {{"Schemaname", kScheme}}).get(column).toInt();
  }
  // Stores option in the Funktion column of the scheme's tblTastatur row, so that the next load
  // reads it.
  void setFunction(int option) {
    auto d = db();
    auto rs = d.select("tblTastatur", {{"Schemaname", kScheme}});
    rs.set("Funktion", option);
    rs.update();
  }
  // Every write to the tables a run writes fails from now on, as on a read-only file.
  void refuseWrites() {
    // One trigger per table and statement aborts with SQLite's read-only message, so every insert
    // and update fails while reads still work.
    auto d = db();
    for (const char* table : {"tblTastatur", "Sensible", "SensibleR"})
      for (const char* op : {"INSERT", "UPDATE"})
        d.execute(std::string("CREATE TRIGGER \"nur_lesen_") + table + "_" + op + "\" BEFORE " +
                  op + " ON \"" + table +
                  "\" BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END;");
  }
};

TEST_F(RunWindowTest, LoadShowsTheSchemesSettingsAndStartsTheTick) {
  // Bar 0 shows FensterLY and bar 11 shows ToleranzRY, and each bar's label repeats its value as
  // text.
  setSetting("Sensible", "FensterLY", 12);
  setSetting("SensibleR", "ToleranzRY", 650);
  setSetting("Sensible", "Wiederholrate", 250);
  setFunction(2);
  load();
  EXPECT_EQ(rw().c.Caption, "Schema gestartet");
  EXPECT_EQ(rw().c.HScroll1[0].value, 12);
  EXPECT_EQ(rw().c.Label3[0].caption, "12");
  EXPECT_EQ(rw().c.HScroll1[11].value, 650);
  EXPECT_EQ(rw().c.Label3[11].caption, "650");
  EXPECT_EQ(rw().c.HScroll2.value, 250);
  EXPECT_EQ(rw().c.Label4.caption, "250");
  EXPECT_EQ(platform::selectedOption(rw().c.Option1), 2);
  EXPECT_EQ(stored("tblTastatur", "Funktion"), 2);
  EXPECT_TRUE(rw().tmrSpielActive());
  // After a tick with button mask 5, the first label shows that value.
  tick(5);
  EXPECT_EQ(rw().c.Label1[0].caption, "5");
}

// Every part of a run comes from the scheme it runs: its throttle and its axes from its own
// record of Gamepad.xml, whichever scheme the main window names and last loaded, and no
// record is written for that other name.
TEST_F(RunWindowTest, TheThrottleAndAxesAreThoseOfTheSchemeRun) {
  // These are the scheme's own axis names, in the order state.Zuordnung keeps them, and they are
  // saved into its Gamepad.xml record below.
  const std::array<std::string, 6> ownAxes = {"lx", "ly", "rx", "ry", "Z2", "Z1"};
  store::ZuordnungLaden(store, kScheme);
  state.Zuordnung = ownAxes;
  store::ZuordnungSpeichern(store, kScheme, "1/0-1-2-0(65,,)");
  // A second scheme gets its own record and a throttle on key 66 and is loaded last. The main
  // window then names Neu, which has no record.
  store::ZuordnungLaden(store, "Andere");
  store::ZuordnungSpeichern(store, "Andere", "1/0-1-2-0(66,,)");
  state.AktuellesSchema = "Neu";
  // The other scheme's throttle axis U in no field, the run's own V in its one field.
  pad.state.dwUpos = 65535;
  pad.state.dwVpos = 0;
  load();
  tick();
  EXPECT_EQ(keys(), std::vector<std::string>{"down 65"});
  // The run leaves the axis names as the scheme's own record holds them.
  EXPECT_EQ(state.Zuordnung, ownAxes);
  // There are two records, one for kScheme and one for Andere, and none was written for Neu.
  EXPECT_EQ(platform::readXmlTable(folder / "Gamepad.xml").rows.size(), 2u);
}

TEST_F(RunWindowTest, ChosenOptionAndMovedBarsAreStored) {
  load();
  // The option is stored as soon as it is picked, with no stop needed.
  rw().selectOption1(1);
  EXPECT_EQ(stored("tblTastatur", "Funktion"), 1);
  rw().setFilterValue(4, 77);
  // 99 is clamped to the bar's maximum of 30, and 30 is what gets stored.
  rw().setFilterValue(0, 99);  // beyond the bar's maximum
  rw().setRepeatInterval(120);
  EXPECT_EQ(rw().c.Label3[4].caption, "77");
  EXPECT_EQ(rw().c.HScroll1[0].value, 30);
  EXPECT_EQ(rw().c.Label4.caption, "120");
  rw().Unload();
  // Bar 4 is stored as ToleranzLY and bar 0 as FensterLY.
  EXPECT_EQ(stored("Sensible", "ToleranzLY"), 77);
  EXPECT_EQ(stored("Sensible", "FensterLY"), 30);
  EXPECT_EQ(stored("Sensible", "Wiederholrate"), 120);
}

TEST_F(RunWindowTest, ARunThatChangesNothingWritesNothingAndEachFailedWriteIsSaidOnce) {
  setSetting("Sensible", "FensterLY", 12);
  setSetting("Sensible", "Wiederholrate", 250);
  setFunction(2);
  // Every write fails from here on, so any write the run tries shows up as a dialog.
  refuseWrites();
  load();
  // The option picked as it is, a bar moved and moved back: as the file holds them.
  rw().selectOption1(2);
  rw().setFilterValue(0, 20);
  // The bar is back at 12, the value the file holds, so there is nothing to write for it.
  rw().setFilterValue(0, 12);
  rw().Unload();
  // No dialog appears, because with nothing changed the run tried no write.
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{});

  load();
  rw().selectOption1(1);
  // Wiederholrate lives in Sensible and bar 11 in SensibleR, so both tables need a write.
  rw().setRepeatInterval(100);
  rw().setFilterValue(11, 5);
  rw().Unload();
  // There are two dialogs: one for the option, and a single one that covers both setting tables.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  // rfind with position 0 matches the expected text as a prefix.
  EXPECT_EQ(dialogs.shown[0].text.rfind("Die Ausgabeoption konnte nicht gespeichert werden", 0), 0u)
      << dialogs.shown[0].text;
  EXPECT_EQ(dialogs.shown[1].text.rfind(store::kBothNotSaved, 0), 0u) << dialogs.shown[1].text;
}

// A scheme deleted while it ran gets back none of its settings: a new scheme of its name
// starts with the defaults.
TEST_F(RunWindowTest, TheStopWritesNothingForASchemeDeletedWhileItRan) {
  load();
  // The scheme is deleted in the middle of the run. Dialogs shown up to here are dropped, so only
  // the stop's dialogs are counted.
  ASSERT_TRUE(store::SchemaLoeschen(store, {state.DatenbankPfad, kScheme}));
  dialogs.shown.clear();
  rw().setRepeatInterval(120);
  rw().setFilterValue(0, 12);
  rw().Unload();
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{});
  // Both tables stay empty, and the stop neither inserts rows nor reports that they are missing.
  for (const char* table : {"Sensible", "SensibleR"}) EXPECT_EQ(db().select(table).count(), 0u) << table;
}

TEST_F(RunWindowTest, TheStopLetsGoAndReadsThePadNoMoreBeforeItWritesAndRunsOnce) {
  setEntry(0, 0, "1,65,0-0-0");
  refuseWrites();
  load();
  tick(1);
  // The changed interval makes the stop try a write, which fails and shows the one box.
  rw().setRepeatInterval(100);
  int boxes = 0;
  // This runs while the box is up, in the middle of the stop. By then the key is up, the list is
  // empty, and both the tick timer and the sampling are off.
  dialogs.whileShown = [&] {
    ++boxes;
    EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65"}));
    EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "");
    EXPECT_FALSE(windowTimers.isRunning(window_timer_id::tmrSpiel));
    EXPECT_FALSE(engine->sampling.AbtastungAktiv());
    // The pad let go and pressed again while the box waits: the stopped run sees none of it.
    tick(0);
    tick(1);
    clock.advance(100);
    EXPECT_EQ(keys().size(), 2u);
    // A signal's end unloads every window, this one too.
    rw().Unload();
  };
  // The nested Unload inside the box shows no second box, and afterwards the window is not loaded.
  rw().Unload();
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(rw().loaded());
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65"}));
}

TEST_F(RunWindowTest, LoadingALoadedWindowAndUnloadingAnUnloadedOneDoNothing) {
  RecordingMainWindow main;
  rw().setMainWindow(&main);
  // Unloading a window that was never loaded makes no call on the main window.
  rw().Unload();
  EXPECT_TRUE(main.calls.empty());
  load();
  // The setting is changed after the first load, so a second load that read settings would show
  // 300.
  setSetting("Sensible", "Wiederholrate", 300);
  rw().load(kScheme);
  // The bar is still 0 from the first load and there is no second hide, so the repeated load did
  // nothing.
  EXPECT_EQ(rw().c.HScroll2.value, 0);
  EXPECT_EQ(main.calls, (std::vector<std::string>{"hide"}));
  // Detaches the local recorder before it goes out of scope.
  rw().setMainWindow(nullptr);
}

TEST_F(RunWindowTest, StopShowsTheMainWindowUnlessAStickEditorIsOpen) {
  RecordingMainWindow main;
  rw().setMainWindow(&main);
  for (int editor = 0; editor <= 2; ++editor) {
    main.calls.clear();
    // With editor 0 the stop shows the main window; with 1 or 2 the main window stays hidden.
    state.OffenerStickEditor = static_cast<std::uint8_t>(editor);
    load();
    rw().Unload();
    std::vector<std::string> expected{"hide", "caption Schema starten"};
    if (editor == 0) expected.push_back("show");
    EXPECT_EQ(main.calls, expected) << editor;
  }
  rw().setMainWindow(nullptr);
}

TEST_F(RunWindowTest, StopButtonPausesAndResumesTheTick) {
  load();
  // The two absolute-position timers are set by hand, to see which of them the pause stops.
  timers.setTimer(timer_id::TimerAbsolutLinks, 2, [] {});
  timers.setTimer(timer_id::TimerAbsolutRechts, 1, [] {});
  tick();
  // Whether the sampling ran after the first tick decides what the pause does to those timers.
  const bool sampling = engine->sampling.AbtastungAktiv();
  rw().Command1_Click(0);
  EXPECT_EQ(rw().c.Command1[0].caption, "Start");
  EXPECT_FALSE(rw().tmrSpielActive());
  EXPECT_FALSE(engine->sampling.AbtastungAktiv());
  EXPECT_FALSE(timers.isRunning(timer_id::TimerAbtastung));
  // The absolute-position timers go with a running sampling only.
  EXPECT_EQ(timers.isRunning(timer_id::TimerAbsolutLinks), !sampling);
  EXPECT_EQ(timers.isRunning(timer_id::TimerAbsolutRechts), !sampling);
  tick(5);
  EXPECT_EQ(rw().c.Label1[0].caption, "0");  // no tick while paused
  rw().Command1_Click(0);
  EXPECT_EQ(rw().c.Command1[0].caption, "Stop");
  // Resuming keeps the compact height.
  EXPECT_EQ(rw().c.Height, RunWindowControls::kHeightCompact);
  tick(5);
  EXPECT_EQ(rw().c.Label1[0].caption, "5");
}

TEST_F(RunWindowTest, TestPanelPausesAndTheStopButtonResumesWithThePanelShown) {
  load();
  // Button 1 opens the test panel and pauses. Its own caption becomes Start, while button 0 keeps
  // Stop.
  rw().Command1_Click(1);
  EXPECT_EQ(rw().c.Height, 7605);
  EXPECT_EQ(rw().c.Command1[1].caption, "Start");
  EXPECT_EQ(rw().c.Command1[0].caption, "Stop");
  EXPECT_FALSE(rw().tmrSpielActive());
  rw().Command1_Click(0);  // "Stop" pauses again
  rw().Command1_Click(0);  // "Start" resumes
  EXPECT_TRUE(rw().tmrSpielActive());
  EXPECT_EQ(rw().c.Height, 7605);
  // Closing the panel restores the compact height of 2800 and resumes the tick.
  rw().Command1_Click(1);
  EXPECT_EQ(rw().c.Command1[1].caption, "SensiTast");
  EXPECT_EQ(rw().c.Height, 2800);
  EXPECT_TRUE(rw().tmrSpielActive());
}

TEST_F(RunWindowTest, MovingAFilterBarRestartsTheSampling) {
  load();
  tick();
  // Moving bar 6 switches off the sampling and its timer at once.
  rw().setFilterValue(6, 20);
  EXPECT_EQ(rw().c.Label3[6].caption, "20");
  EXPECT_FALSE(engine->sampling.AbtastungAktiv());
  EXPECT_FALSE(timers.isRunning(timer_id::TimerAbtastung));
}

TEST_F(RunWindowTest, UnloadResetsTheControlsForTheNextLoad) {
  load();
  rw().Command1_Click(1);
  tick(1);
  // The window is unloaded with the test panel open, paused by that panel, after a tick.
  rw().Unload();
  EXPECT_FALSE(windowTimers.isRunning(window_timer_id::tmrSpiel));
  load();
  EXPECT_EQ(rw().c.Command1[0].caption, "Stop");
  EXPECT_EQ(rw().c.Command1[1].caption, "SensiTast");
  EXPECT_EQ(rw().c.Height, 2800);
  EXPECT_EQ(rw().c.Caption, "Schema gestartet");
  // The first label is back to its initial caption, as before any tick.
  EXPECT_EQ(rw().c.Label1[0].caption, "Label1");
}

TEST_F(RunWindowTest, StopLetsGoOfEverythingAndTheNextRunStartsFresh) {
  setEntry(0, 0, "1,65,0-0-0");
  setEntry(0, 1, "1,66,1-500-0");  // timed
  setEntry(0, 2, "5,0,1-0-0");     // right mouse button
  setEntry(0, 3, "3,0,1-0-0");     // latching shift key 1
  setEntry(0, 4, "0,0,0-0-0");     // next digit
  setEntry(0, 13, "1,68,0-0-0");
  setSetting("Sensible", "Wiederholrate", 50);
  load();
  // Button 4 (mask 16) presses next digit, then button 3 (mask 8) latches layer 1.
  tick(16);
  tick(0);  // digit 1
  tick(8);
  tick(0);  // layer 1 locked
  ASSERT_EQ(engine->shiftLayers.Ebene, 1);
  engine->runWindow.Unload();
  load();
  // The new run starts in layer 0 with the latch off.
  ASSERT_EQ(engine->shiftLayers.Ebene, 0);
  ASSERT_EQ(engine->shiftLayers.Umschalt1Fest, 0);

  // Buttons 0, 1 and 2 are down, and the d-pad at 9000 reaches row 13, which holds key 68.
  tick(1 | 2 | 4, 9000);
  ASSERT_EQ(engine->heldKeys.GehalteneTasten(), "0-65,1-66,13-68,");
  injector.clear();
  rw().Unload();
  EXPECT_EQ(keys(), (std::vector<std::string>{"up 65", "up 66", "up 68"}));
  // The right mouse button held by button 2 goes up as well.
  EXPECT_EQ(injector.mice(), (std::vector<platform::MouseEvent>{{mouse::RightUp, 0, 0, 0}}));
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "");
  EXPECT_EQ(engine->buttons.DrueckMaske | engine->buttons.WiederholMaske, 0);
  // The keys that repeated do not any more.
  EXPECT_EQ(injector.repeats(), (std::vector<platform::fakes::Repeat>{{65, 0}, {66, 0}, {68, 0}}));
  injector.clear();
  // A second later there is still nothing: neither the timed key's 500 ms nor the repeats leave a
  // late event.
  clock.advance(1000);
  EXPECT_TRUE(injector.entries.empty());

  // What the pad still holds at the first tick acts as newly pressed; the digits go on.
  load();
  // Button 4 again: the digit counter carried on across the stop, so after the first run's 49 it
  // sends 50.
  tick(1 | 16, 9000);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "down 50", "down 68"}));
}

TEST_F(RunWindowTest, EndOfProgramStopsALoadedRunWindow) {
  setEntry(0, 0, "1,65,0-0-0");
  load();
  rw().setFilterValue(5, 55);
  tick(1);
  // Ending the engine with the window loaded acts like a stop: the key goes up and bar 5 is stored
  // as ToleranzLX.
  engine.reset();
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65"}));
  EXPECT_EQ(stored("Sensible", "ToleranzLX"), 55);
}

TEST_F(RunWindowTest, LostPadCountsAsAPadAtRest) {
  setEntry(0, 0, "1,65,0-0-0");
  setEntry(0, 12, "1,87,0-0-0");
  load();
  // Button 0 and the d-pad at 0 hold keys 65 and 87.
  tick(1, 0);
  pad.connected = false;
  // The first tick without the pad lets both keys go, as if everything were released.
  tick(1, 0);
  EXPECT_TRUE(rw().padLost);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "down 87", "up 65", "up 87"}));
  // Further ticks while the pad is lost send nothing.
  tick(1, 0);
  EXPECT_EQ(keys().size(), 4U);
  pad.connected = true;
  // With the pad back, both keys are pressed anew, taking the count of events from four to six.
  tick(1, 0);
  EXPECT_FALSE(rw().padLost);
  EXPECT_EQ(keys().size(), 6U);
}

TEST_F(RunWindowTest, LostPadEndsStickActionsAndEvaluatesNoStickUntilItIsBack) {
  // Key 65 goes in the zone with left bound 27072, and key 75 goes in a row that leaves the bounds
  // at their defaults.
  db().insert("tblStickAktion", {{"Schemaname", kScheme}, {"Umschalt", 0}, {"Links", 27072},
                                  {"Aktion", "2,0,65,0,0"}});
  db().insert("tblStickAktion", {{"Schemaname", kScheme}, {"Umschalt", 0}, {"Aktion", "2,0,75,0,0"}});
  // X at 0 puts the left stick in the key-65 zone.
  pad.state.dwXpos = 0;
  load();
  clock.advance(100);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65"}));
  pad.connected = false;
  clock.advance(100);  // the sampling now reads a centred stick, whose zone holds key 75
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65"}));
  pad.connected = true;
  clock.advance(100);
  // Once reconnected, the stick is evaluated again and source 17 holds key 65 once more.
  EXPECT_EQ(engine->heldKeys.GehalteneTasten(), "17-65,");
}

TEST_F(RunWindowTest, ARunAtRestTellsItsViewNothingUntilWhatItShowsChanges) {
  // A centred stick in a zone that holds a key, a button held: read-outs that stand still.
  db().insert("tblStickAktion", {{"Schemaname", kScheme}, {"Umschalt", 0}, {"Aktion", "2,0,75,0,0"}});
  db().insert("tblStickAktion", {{"Schemaname", kScheme}, {"Umschalt", 0}, {"Links", 27072},
                                  {"Aktion", "2,0,65,0,0"}});
  setEntry(0, 0, "1,66,0-0-0");
  RecordingListener view;
  rw().setListener(&view);
  load();
  // Button 0 is held throughout, so key 66 and the zone's key stay down and nothing on view
  // changes.
  pad.state.dwButtons = 1;
  clock.advance(200);
  for (const bool testPanel : {false, true}) {
    SCOPED_TRACE(testPanel ? "with the test panel" : "compact");
    const int before = view.changes;
    clock.advance(1000);
    EXPECT_EQ(view.changes, before) << "200 ticks and 1,000 samplings that change nothing";
    if (!testPanel) {
      // The panel pauses the run; "Stop" twice runs it on with the panel shown.
      rw().Command1_Click(1);
      rw().Command1_Click(0);
      rw().Command1_Click(0);
      clock.advance(200);
    }
  }
  const int quiet = view.changes;
  // Moving X to 0 enters the left zone: the view hears a change and the result label names that
  // zone.
  pad.state.dwXpos = 0;
  clock.advance(20);
  EXPECT_GT(view.changes, quiet) << "the stick in another zone";
  EXPECT_EQ(rw().c.Erg[0].caption.substr(0, 6), "Links:");
  rw().setListener(nullptr);
}

TEST_F(RunWindowTest, ListenerHearsLoadChangesAndUnload) {
  RecordingListener view;
  rw().setListener(&view);
  load();
  tick();
  rw().Command1_Click(0);
  const int changes = view.changes;
  // A caption change gives exactly one change notification.
  rw().setCaption("x");
  EXPECT_EQ(view.changes, changes + 1);
  rw().Unload();
  // The pause logs neither load nor unload, so only the real load and unload appear.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"loaded", "unloaded"}));
  rw().setListener(nullptr);
}

}  // namespace
}  // namespace tolvani::engine::testing
