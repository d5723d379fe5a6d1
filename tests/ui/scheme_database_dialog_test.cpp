// The scheme database dialog: its load, the modes and enabled states after each command,
// the target frames per source part, "OK" running the copy or the exchange on real files,
// the previews and their closing, the file dialog, and the messages.

#include "ui/scheme_database_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fakes/scripted_file_dialog.h"
#include "store/button_entry_text.h"
#include "store/database.h"
#include "store/database_schema.h"
#include "tests/zone_editor/editor_fixture.h"

namespace tolvani::ui {
namespace {

using C = SchemeDatabaseDialogControls;
using platform::Database;
using zone_editor::testing::Aktion;

// The enabled command buttons "Kopieren", "Wechsel", "Löschen", "Info", "OK", "Abbrechen".
constexpr const char* kNeutral = "111101";
constexpr const char* kCopyMode = "100001";
constexpr const char* kSwapMode = "010001";
constexpr const char* kSwapDone = "Aktion Wechsel ist durchgeführt!";

class SchemeDatabaseDialogTest : public zone_editor::testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    // "Flug" has its lines, with one line of its own in layer 2 of the right stick; "Auto" has
    // none.
    auto d = db();
    store::StandardLinienAnlegen(d, "tblStick", "Flug");
    store::StandardLinienAnlegen(d, "tblStickR", "Flug");
    auto row = d.select("tblStickR", {{"Schemaname", "Flug"}, {"Index", 2}});
    row.set("Links3", 20000);
    row.update();
    store::createDatabase(second);
    auto z = Database::openExisting(second);
    for (const char* table : {"tblTastatur", "tblSteuerKreuz"})
      z.insert(table, {{"Schemaname", "Flug"}});
  }

  std::string mode() const {
    std::string out;
    for (const auto& b : dlg.c.Command1) out += b.enabled ? '1' : '0';
    return out;
  }
  // The target frames "Linker Stick", "Rechter Stick", "Buttons und Steuerkreuz": open or closed.
  std::string targetFrame() const {
    std::string out;
    for (int k = 3; k < 6; ++k)
      out += dlg.c.Frame3[static_cast<std::size_t>(k)].enabled ? '1' : '0';
    return out;
  }
  // The nine target boxes: ticked, or enabled.
  std::string ticks() const {
    std::string out;
    for (const auto& b : dlg.c.Check1) out += b.value != 0 ? '1' : '0';
    return out;
  }
  std::string enabledTicks() const {
    std::string out;
    for (const auto& b : dlg.c.Check1) out += b.enabled ? '1' : '0';
    return out;
  }

  using EditorFixture::open;
  void open() {
    dlg.Load();
    dlg.Show();
  }

  // A button entry column of a scheme's tblTastatur row in a file.
  std::string key(const std::string& file, const char* column,
                  const std::string& name = "Flug") {
    return Database::openExisting(file)
        .select("tblTastatur", {{"Schemaname", name}})
        .get(column)
        .toText();
  }
  void setKey(const std::string& file, const char* column, const std::string& text,
              const std::string& name = "Flug") {
    auto d = Database::openExisting(file);
    auto row = d.select("tblTastatur", {{"Schemaname", name}});
    row.set(column, text);
    row.update();
  }
  bool lineRows(const char* table, const std::string& name) {
    return !db().select(table, {{"Schemaname", name}}).eof();
  }

  const std::string second = (dir / "Zweite.qmb").string();
  ButtonDialog frmJoyKonfic{store, clock.makeHost(), pad};
  platform::fakes::ScriptedFileDialog files;
  SchemeDatabaseDialog dlg{store, files, left, right, frmJoyKonfic};
};

TEST_F(SchemeDatabaseDialogTest, LoadStartsNeutralOnTheFirstSourcePartAndTheProgramsSchemes) {
  open();
  EXPECT_EQ(platform::selectedOption(dlg.c.Option1), 0);
  EXPECT_EQ(mode(), kNeutral);
  EXPECT_EQ(targetFrame(), "000");
  EXPECT_EQ(ticks(), "000000000");
  for (int i = 0; i < 2; ++i) {
    const auto& box = dlg.c.Combo1[static_cast<std::size_t>(i)];
    EXPECT_EQ(dlg.c.Text1[static_cast<std::size_t>(i)].text, state.DatenbankPfad);
    EXPECT_EQ(box.items, (std::vector<std::string>{"Flug", "Auto"}));
    EXPECT_EQ(box.text, "Flug");
    EXPECT_EQ(box.listIndex, 0);
  }
  EXPECT_TRUE(dialogs.shown.empty());

  // Without schemes both lists stay empty and nothing is picked.
  dlg.Unload();
  db().execute("DELETE FROM tblTastatur");
  open();
  EXPECT_EQ(mode(), kNeutral);
  for (const auto& box : dlg.c.Combo1) {
    EXPECT_TRUE(box.items.empty());
    EXPECT_EQ(box.text, "");
    EXPECT_EQ(box.listIndex, -1);
  }
}

TEST_F(SchemeDatabaseDialogTest, CopyAndExchangeModesOpenTheTargetFramesThatFitTheSource) {
  const struct {
    int source;
    int command;
    const char* mode;
    const char* frame;
  } cases[] = {
      {0, C::kCopy, kCopyMode, "110"}, {2, C::kSwap, kSwapMode, "110"},
      {3, C::kCopy, kCopyMode, "001"}, {5, C::kSwap, kSwapMode, "001"},
      {7, C::kCopy, kCopyMode, "110"}, {8, C::kSwap, kSwapMode, "110"},
  };
  open();
  for (const auto& f : cases) {
    SCOPED_TRACE(f.source);
    dlg.selectOption1(f.source);
    dlg.Command1_Click(f.command);
    EXPECT_EQ(mode(), f.mode);
    EXPECT_EQ(targetFrame(), f.frame);
    // Choosing another source goes back to the neutral mode.
    dlg.selectOption1(f.source == 0 ? 1 : 0);
    EXPECT_EQ(mode(), kNeutral);
    EXPECT_EQ(targetFrame(), "000");
  }
}

TEST_F(SchemeDatabaseDialogTest, CopyTicksAnyStickTargetsExchangeOnlyOne) {
  open();
  dlg.Command1_Click(C::kCopy);
  dlg.clickCheck1(0);
  dlg.clickCheck1(8);
  dlg.clickCheck1(4);  // in the closed button frame
  EXPECT_EQ(ticks(), "100000001");
  EXPECT_EQ(mode(), "100011");
  // Commands of the other modes take no click.
  dlg.Command1_Click(C::kDelete);
  dlg.Command1_Click(C::kSwap);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(mode(), "100011");
  // "Kopieren" again keeps the ticks.
  dlg.Command1_Click(C::kCopy);
  EXPECT_EQ(ticks(), "100000001");

  dlg.Command1_Click(C::kCancel);
  EXPECT_EQ(mode(), kNeutral);
  EXPECT_EQ(ticks(), "000000000");
  EXPECT_EQ(targetFrame(), "000");

  dlg.Command1_Click(C::kSwap);
  dlg.clickCheck1(6);
  EXPECT_EQ(enabledTicks(), "000000100");
  EXPECT_EQ(mode(), "010011");
  dlg.clickCheck1(1);
  EXPECT_EQ(ticks(), "000000100");
  // Unticked, the others stay disabled and "OK" enabled until the next reset.
  dlg.clickCheck1(6);
  EXPECT_EQ(ticks(), "000000000");
  EXPECT_EQ(enabledTicks(), "000000100");
  EXPECT_EQ(mode(), "010011");
  dlg.clickCheck1(6);
  // Picking a scheme resets, whichever box it is.
  dlg.pickCombo1(1, 1);
  EXPECT_EQ(mode(), kNeutral);
  EXPECT_EQ(ticks(), "000000000");
  EXPECT_EQ(enabledTicks(), "111111111");
}

TEST_F(SchemeDatabaseDialogTest, OkCopiesInCopyModeAndExchangesInExchangeModeThenResets) {
  addAction(store::kLeftStick, {"Flug", 0, {0, 0, 0, 0}, "4"});
  addAction(store::kRightStick, {"Auto", 1, {0, 0, 0, 0}, "1,0"});
  open();

  // Layer 0 of the left stick of "Flug" to layers 1 and 2 of the right stick of "Auto".
  dlg.typeCombo1(1, "Auto");
  dlg.Command1_Click(C::kCopy);
  dlg.clickCheck1(7);
  dlg.clickCheck1(8);
  dlg.Command1_Click(C::kOK);
  EXPECT_EQ(actions(store::kRightStick),
            (std::vector<Aktion>{{"Auto", 1, {0, 0, 0, 0}, "4"}, {"Auto", 2, {0, 0, 0, 0}, "4"}}));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(mode(), kNeutral);
  EXPECT_EQ(ticks(), "000000000");

  // Button layers 0 and 1 of "Flug" change places.
  setKey(state.DatenbankPfad, "btn1", "1,65,0-0-0");
  setKey(state.DatenbankPfad, "btn101", "5,0,1-0-0");
  dlg.selectOption1(3);
  dlg.typeCombo1(1, "Flug");
  dlg.Command1_Click(C::kSwap);
  dlg.clickCheck1(4);
  dlg.Command1_Click(C::kOK);
  EXPECT_EQ(key(state.DatenbankPfad, "btn1"), "5,0,1-0-0");
  EXPECT_EQ(key(state.DatenbankPfad, "btn101"), "1,65,0-0-0");
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kSwapDone});
  EXPECT_EQ(mode(), kNeutral);

  // Into the other file, chosen with "...": only its row changes.
  files.answers.push_back(second);
  dlg.Command2_Click(1);
  dlg.Command1_Click(C::kSwap);
  dlg.clickCheck1(5);
  dlg.Command1_Click(C::kOK);
  EXPECT_EQ(key(second, "btn1001"), "5,0,1-0-0");
  EXPECT_EQ(key(state.DatenbankPfad, "btn1"), store::LeereTastenAktion);
  EXPECT_EQ(key(state.DatenbankPfad, "btn101"), "1,65,0-0-0");
}

TEST_F(SchemeDatabaseDialogTest, DeleteEmptiesTheSourcePartAndKeepsTheMode) {
  setKey(state.DatenbankPfad, "btn1001", "1,65,0-0-0");
  setKey(state.DatenbankPfad, "btn1", "1,66,0-0-0");
  scheme = "Flug";
  setLine("tblStickR", 2, "Links2", 21000);
  addAction(store::kRightStick, {"Flug", 1, {0, 0, 0, 0}, "4"});
  addAction(store::kRightStick, {"Flug", 0, {0, 0, 0, 0}, "4"});
  open();

  dlg.selectOption1(5);
  dlg.Command1_Click(C::kDelete);
  EXPECT_EQ(key(state.DatenbankPfad, "btn1001"), store::LeereTastenAktion);
  EXPECT_EQ(key(state.DatenbankPfad, "btn1"), "1,66,0-0-0");
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(mode(), kNeutral);

  // A stick layer asks whether its lines go too; No keeps them.
  dialogs.answers.push_back(platform::Answer::No);
  dlg.selectOption1(7);
  dlg.Command1_Click(C::kDelete);
  EXPECT_EQ(dialogs.texts(),
            std::vector<std::string>{
                "Die Aktionen wurden gelöscht, möchten Sie die Felder auch löschen?"});
  EXPECT_EQ(actions(store::kRightStick), (std::vector<Aktion>{{"Flug", 0, {0, 0, 0, 0}, "4"}}));
  EXPECT_EQ(saved(store::kRightStick, 1, 2, 0), 21000);
}

TEST_F(SchemeDatabaseDialogTest,
       FileDialogPutsTheChosenFileIntoItsPathBoxAndACancelChangesNothing) {
  open();
  dlg.Command1_Click(C::kCopy);
  dlg.clickCheck1(1);
  files.answers.push_back(second);
  dlg.Command2_Click(0);
  EXPECT_EQ(dlg.c.Text1[0].text, second);
  EXPECT_EQ(dlg.c.Text1[1].text, state.DatenbankPfad);
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].title, "Datenbank öffnen");
  std::vector<std::string> filter;
  for (const auto& f : files.asked[0].filters) filter.push_back(f.name + " " + f.pattern);
  EXPECT_EQ(filter,
            (std::vector<std::string>{"Datenbank *.qmb", "Datenbank *.mdb", "Alle Dateien *"}));
  // "..." resets the mode, also when the dialog is cancelled.
  EXPECT_EQ(mode(), kNeutral);
  EXPECT_EQ(ticks(), "000000000");

  dlg.Command1_Click(C::kSwap);
  dlg.Command2_Click(1);
  EXPECT_EQ(files.asked.size(), 2u);
  EXPECT_EQ(dlg.c.Text1[1].text, state.DatenbankPfad);
  EXPECT_EQ(mode(), kNeutral);

  // A path typed by hand is used as it stands: a missing file is named and never made.
  const std::string missing = (dir / "fehlt.qmb").string();
  dlg.typeText1(1, missing);
  dlg.Command1_Click(C::kSwap);
  dlg.clickCheck1(1);
  dlg.Command1_Click(C::kOK);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find("fehlt.qmb"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(mode(), kNeutral);
}

TEST_F(SchemeDatabaseDialogTest, InfoShowsTheStickLayerDisabledUntilAbbrechenUnloadsIt) {
  open();
  state.AktuellesSchema = "Auto";
  state.StickFensterName = "frmJust";
  dlg.selectOption1(8);
  dlg.Command1_Click(C::kInfo);
  EXPECT_TRUE(right.loaded() && right.visible());
  EXPECT_FALSE(right.enabled());
  EXPECT_EQ(right.scheme(), "Flug");
  EXPECT_EQ(right.aktUmschalt(), 2);
  EXPECT_EQ(right.lines()[2][2][0], 20000);
  // The preview names its scheme to the editor alone; the editor names itself on opening.
  EXPECT_EQ(state.AktuellesSchema, "Auto");
  EXPECT_EQ(state.StickFensterName, "frmJustr");
  EXPECT_FALSE(left.loaded());
  EXPECT_FALSE(frmJoyKonfic.loaded());
  // The source stays as previewed until the next command; the focus is back here.
  EXPECT_FALSE(dlg.c.Combo1[0].enabled || dlg.c.Command2[0].enabled);
  EXPECT_TRUE(dlg.c.Text1[0].enabled);
  EXPECT_EQ(dlg.focusedControl(), &dlg.c.Command1[C::kInfo]);
  EXPECT_EQ(mode(), kNeutral);
  dlg.pickCombo1(0, 1);
  EXPECT_EQ(dlg.c.Combo1[0].text, "Flug");

  dlg.Command1_Click(C::kCancel);
  EXPECT_FALSE(right.loaded());
  EXPECT_TRUE(dlg.c.Combo1[0].enabled && dlg.c.Command2[0].enabled);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SchemeDatabaseDialogTest, APreviewOfASchemeWithoutLinesShowsTheDefaultLinesAndWritesNone) {
  open();
  dlg.typeCombo1(0, "Auto");
  dlg.selectOption1(1);
  dlg.Command1_Click(C::kInfo);
  EXPECT_EQ(left.scheme(), "Auto");
  EXPECT_EQ(left.aktUmschalt(), 1);
  EXPECT_EQ(left.lines()[1][1], store::StandardMittelzone);
  dlg.Unload();
  EXPECT_FALSE(left.loaded());
  EXPECT_FALSE(lineRows("tblStick", "Auto"));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SchemeDatabaseDialogTest, ClosingThePreviewsUnloadsWhatTheyLoadedAndGivesBackWhatWasOpen) {
  // The user's own windows: the left editor and the button dialog with an unsaved edit.
  setKey(state.DatenbankPfad, "btn1", "1,65,0-0-0");
  open(left, "Flug");
  state.AktuellesSchema = "Flug";
  frmJoyKonfic.Load();
  frmJoyKonfic.Show();
  frmJoyKonfic.Command1_Click(5);  // "Neu", not saved
  const auto edited = frmJoyKonfic.tastenBelegung();
  // Without a preview "Abbrechen" closes nothing.
  open();
  dlg.Command1_Click(C::kCancel);
  EXPECT_TRUE(frmJoyKonfic.loaded() && left.loaded());
  dlg.Unload();

  const struct {
    const char* was;
    bool closeWithCancel;
  } cases[] = {{"Abbrechen", true}, {"Schließen", false}};
  for (const auto& f : cases) {
    SCOPED_TRACE(f.was);
    open();
    dlg.typeCombo1(0, "Auto");
    // Each window the previews touched: the user's left editor, the right one loaded anew,
    // and the user's button dialog.
    for (const int part : {2, 6, 4}) {
      dlg.selectOption1(part);
      dlg.Command1_Click(C::kInfo);
    }
    EXPECT_FALSE(left.enabled() || right.enabled() || frmJoyKonfic.enabled());
    // An open window keeps its scheme and takes the layer.
    EXPECT_EQ(left.scheme(), "Flug");
    EXPECT_EQ(left.aktUmschalt(), 2);
    EXPECT_EQ(right.scheme(), "Auto");
    EXPECT_EQ(frmJoyKonfic.aktUmschalt(), 1);

    if (f.closeWithCancel)
      dlg.Command1_Click(C::kCancel);
    else
      dlg.Unload();
    EXPECT_TRUE(left.loaded() && left.enabled() && left.visible());
    EXPECT_FALSE(right.loaded());
    EXPECT_TRUE(frmJoyKonfic.loaded() && frmJoyKonfic.enabled() && frmJoyKonfic.visible());
    EXPECT_EQ(frmJoyKonfic.tastenBelegung(), edited);
    dlg.Unload();
  }
  EXPECT_EQ(mode(), "000000");

  // A window that was hidden and disabled before (its picture window is open) is so again.
  left.Hide();
  left.setEnabled(false);
  open();
  dlg.Command1_Click(C::kInfo);
  EXPECT_TRUE(left.visible());
  dlg.Command1_Click(C::kCancel);
  EXPECT_TRUE(left.loaded());
  EXPECT_FALSE(left.visible() || left.enabled());
}

TEST_F(SchemeDatabaseDialogTest, InfoOnAButtonLayerLoadsTheButtonDialogOnTheSourceScheme) {
  setKey(state.DatenbankPfad, "btn1001", "1,65,0-0-0", "Auto");
  open();
  state.AktuellesSchema = "Flug";
  state.StickFensterName = "frmJust";
  dlg.typeCombo1(0, "Auto");
  dlg.selectOption1(5);
  dlg.Command1_Click(C::kInfo);
  EXPECT_TRUE(frmJoyKonfic.loaded() && frmJoyKonfic.visible());
  EXPECT_FALSE(frmJoyKonfic.enabled());
  EXPECT_EQ(frmJoyKonfic.aktUmschalt(), 2);
  EXPECT_EQ(frmJoyKonfic.c.lblSchemaName[0].caption, "Auto");
  EXPECT_EQ(store::writeButtonEntry(frmJoyKonfic.tastenBelegung()[0][2]), "1,65,0-0-0");
  // The preview names its scheme to the dialog alone.
  EXPECT_EQ(state.AktuellesSchema, "Flug");
  EXPECT_EQ(state.StickFensterName, "frmJust");
  EXPECT_FALSE(left.loaded() || right.loaded());

  dlg.Command1_Click(C::kCancel);
  EXPECT_FALSE(frmJoyKonfic.loaded());
}

}  // namespace
}  // namespace tolvani::ui
