// The button dialog's logic: load and labels, kind and property display, live capture
// from the pad, editing, key capture, layers, resetting and saving.

#include "ui/button_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/record_set.h"
#include "store/button_entry_text.h"
#include "store/scheme_db.h"
#include "tests/ui/window_fixture.h"

namespace tolvani::ui {
namespace {

using store::EntryFields;

constexpr const char* kScheme = "Probe";
constexpr const char* kNoNumber = "Sie haben keine Zahl eingegeben!";

class ButtonDialogTest : public testing::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ASSERT_TRUE(store::SchemaSpeichern(dialogs, {state.DatenbankPfad, kScheme}, ""));
    state.AktuellesSchema = kScheme;
  }

  store::TastenBelegung saved(const std::string& name = kScheme) {
    store::TastenBelegung t;
    store::TastaturLesen(dialogs, {state.DatenbankPfad, name}, t);
    return t;
  }
  std::string saved(int n, int layer) {
    return store::writeButtonEntry(saved()[static_cast<std::size_t>(n)][static_cast<std::size_t>(layer)]);
  }
  // Stores the entry text of pad button n in a layer, as the dialog would.
  void save(int n, int layer, const std::string& text) {
    auto t = saved();
    t[static_cast<std::size_t>(n)][static_cast<std::size_t>(layer)] = store::readButtonEntry(text);
    store::TastaturSpeichern(dialogs, {state.DatenbankPfad, kScheme}, t);
  }
  // Writes one stored column of the scheme's row as it is, for texts the dialog never writes.
  void setColumn(const char* table, const std::string& column, const std::string& text) {
    auto d = db();
    auto rs = d.select(table, {{"Schemaname", kScheme}});
    rs.set(column, text);
    rs.update();
  }
  void setKeyName(int code, const std::string& name) {
    auto d = db();
    auto rs = d.select("tblKeyCode", {{"Keyc", std::to_string(code)}});
    rs.set("Keye", name);
    rs.update();
  }

  std::string entry(int n) const {
    return store::writeButtonEntry(
        dlg.tastenBelegung()[static_cast<std::size_t>(n)][static_cast<std::size_t>(dlg.aktUmschalt())]);
  }
  const std::string& label(int n) const { return dlg.c.lblInfo[static_cast<std::size_t>(n)].caption; }
  std::vector<int> marks() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < dlg.c.Shape2.size(); ++i)
      if (dlg.c.Shape2[i].visible) out.push_back(static_cast<int>(i));
    return out;
  }
  std::vector<bool> frame() const {
    return {dlg.c.famAusgabe[0].visible, dlg.c.famAusgabe[1].visible, dlg.c.famAusgabe[2].visible};
  }
  int kind() const { return platform::selectedOption(dlg.c.Option1); }
  std::pair<bool, bool> shiftKinds() const { return {dlg.c.Option1[3].enabled, dlg.c.Option1[4].enabled}; }
  std::pair<int, int> shiftButtons() const { return {state.UmschaltTasten[0], state.UmschaltTasten[1]}; }
  void pressTick(std::uint32_t word) {
    pad.state.dwButtons = word;
    clock.advance(ButtonDialog::kTimer1Interval);
  }

  ButtonDialog dlg{store, clock.makeHost(), pad};
};

TEST_F(ButtonDialogTest, OpensOnTheStandardLayerWithNothingSelected) {
  dlg.Show();
  ASSERT_TRUE(dlg.loaded());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(label(i), ButtonDialog::kKeyNames[static_cast<std::size_t>(i)]);
  EXPECT_EQ(label(4), "L 1");
  EXPECT_EQ(label(7), "R 2");
  EXPECT_EQ(dlg.c.lblSchemaName[0].caption, kScheme);
  EXPECT_EQ(dlg.c.lblSchemaName[1].caption, "Standart");
  EXPECT_EQ(dlg.gewaehlteTaste(), -1);
  EXPECT_EQ(dlg.aktUmschalt(), 0);
  EXPECT_EQ(kind(), -1);
  EXPECT_EQ(frame(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(dlg.c.txtTaste.visible);
  EXPECT_FALSE(dlg.c.Text3[0].visible);
  EXPECT_TRUE(marks().empty());
  EXPECT_EQ(shiftButtons(), std::make_pair(-1, -1));
  EXPECT_EQ(shiftKinds(), std::make_pair(true, true));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ButtonDialogTest, LabelsAfterLoadFollowKindAndKey) {
  setKeyName(13, "  Eingabe ");
  struct Case {
    std::string stored;  // in tblTastatur btn6: button 5 "R 1", layer 0
    std::string label;
    std::pair<int, int> layer;
  };
  const std::vector<Case> cases = {
      {"10,0,0-0-0", "R 1", {-1, -1}},
      {"1,65,1-100-0", "A", {-1, -1}},
      {"1,13,0-0-0", "Eingabe", {-1, -1}},  // the name without its blanks
      {"1,250,0-0-0", "", {-1, -1}},        // a code without a name
      {"1,0,0-0-0", "R 1", {-1, -1}},
      {"1,,0-0-0", "R 1", {-1, -1}},
      {"0,65,0-0-0", "1,2,3,4...", {-1, -1}},  // the kind wins over the key
      {"2,0,0-0-0", "9,8,7,6...", {-1, -1}},
      {"3,65,0-0-0", "Umschalt 1", {5, -1}},
      {"4,0,1-0-0", "Umschalt 2", {-1, 5}},
      {"5,0,3-2-0", "Maus", {-1, -1}},
      {"7,0,0-0-0", "R 1", {-1, -1}},
      {"leer", "R 1", {-1, -1}},
      {"", "R 1", {-1, -1}},
      {"Unsinn", "R 1", {-1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    setColumn("tblTastatur", "btn6", c.stored);
    setColumn("tblTastatur", "btn106", "1,65,0-0-0");  // the same button in layer 1
    dlg.Show();
    EXPECT_EQ(label(5), c.label);
    EXPECT_EQ(shiftButtons(), c.layer);
    EXPECT_EQ(kind(), -1);
    dlg.Unload();
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ButtonDialogTest, LeerEntriesLoadAsUnassignedAndAreSavedSo) {
  setColumn("tblTastatur", "btn1", "leer");
  setColumn("tblSteuerKreuz", "KreuzLinks3", "");
  dlg.Show();
  EXPECT_EQ(entry(0), store::LeereTastenAktion);
  EXPECT_EQ(store::writeButtonEntry(dlg.tastenBelegung()[15][2]), store::LeereTastenAktion);
  dlg.Command1_Click(4);
  EXPECT_EQ(saved(0, 0), store::LeereTastenAktion);
  EXPECT_EQ(saved(15, 2), store::LeereTastenAktion);
}

// Entries written short by hand or by another program: their missing numbers are 0, so a
// label click shows them without asking for numbers, and a save writes them whole.
TEST_F(ButtonDialogTest, ShortStoredEntriesShowTheirMissingNumbersAsZeroAndSaveWhole) {
  const struct {
    const char* stored;
    int kind;
    std::string text1;
    std::string saved;
  } cases[] = {
      {"1,65", 1, "0", "1,65,0-0-0"},
      {"3", 3, "1", "3,0,0-0-0"},
      {"5,0,3", 5, "1", "5,0,3-0-0"},
      {"1,65,1-", 1, "0", "1,65,1-0-0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    setColumn("tblTastatur", "btn6", c.stored);
    dlg.Show();
    dlg.lblInfo_Click(5);
    EXPECT_EQ(kind(), c.kind);
    EXPECT_EQ(dlg.c.Text1[0].text, c.text1);
    EXPECT_EQ(dlg.c.txtScrollPlus.text, c.kind == 5 ? "0" : kOneNotch);
    dlg.Command1_Click(4);
    EXPECT_EQ(saved(5, 0), c.saved);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    dlg.Unload();
  }
}

TEST_F(ButtonDialogTest, TheShiftButtonsOfTheShownLayerAreTheHighestOfTheirKind) {
  save(2, 0, "3,0,0-0-0");
  save(9, 0, "3,0,1-0-0");
  save(4, 0, "4,0,0-0-0");
  save(6, 1, "3,0,0-0-0");
  dlg.Show();
  EXPECT_EQ(shiftButtons(), std::make_pair(9, 4));
  dlg.Command1_Click(1);
  EXPECT_EQ(shiftButtons(), std::make_pair(6, -1));
  EXPECT_EQ(label(6), "Umschalt 1");
  EXPECT_EQ(label(9), "Start");
}

// What a label click shows for the stored entry of the button: kind option, frames,
// key capture controls and the properties.
TEST_F(ButtonDialogTest, SelectingByLabelShowsTheKindAndItsProperties) {
  struct Case {
    std::string stored;
    int kind;  // selected kind option
    std::vector<bool> frames;
    int keyMode, mouse, shiftMode;  // selected key mode, mouse option, shift mode
    std::string text1, text2;
    int check;
    bool text1On, checkOn, text2On;
    std::string label, after;  // the label and the entry after the display
  };
  const std::vector<Case> cases = {
      {"1,65,1-100-250", 1, {true, false, false}, 1, -1, -1, "100", "250", 1, true, true, true, "A", "1,65,1-100-250"},
      {"1,65,1-100-0", 1, {true, false, false}, 1, -1, -1, "100", "0", 0, true, true, false, "A", "1,65,1-100-0"},
      // Key mode 0: the times are shown disabled; the repeat box shows "0" already, so
      // setting it raises nothing and the stored repeat stays.
      {"0,0,0-50-30", 0, {true, false, false}, 0, -1, -1, "50", "0", 0, false, false, false, "1,2,3,4...",
       "0,0,0-50-30"},
      {"2,0,1-30-0", 2, {true, false, false}, 1, -1, -1, "30", "0", 0, true, true, false, "9,8,7,6...", "2,0,1-30-0"},
      {"3,0,1-0-0", 3, {false, false, true}, -1, -1, 1, "1", "0", 0, true, true, true, "Umschalt 1", "3,0,1-0-0"},
      {"4,0,0-0-0", 4, {false, false, true}, -1, -1, 0, "1", "0", 0, true, true, true, "Umschalt 2", "4,0,0-0-0"},
      {"5,0,1-0-0", 5, {false, true, false}, -1, 1, -1, "1", "0", 0, true, true, true, "Maus", "5,0,1-0-0"},
      {"10,0,0-0-0", -1, {false, false, false}, -1, -1, -1, "1", "0", 0, true, true, true, "R 1", "10,0,0-0-0"},
      // Option values outside their group select no option and raise nothing.
      {"5,0,9-0-0", 5, {false, true, false}, -1, -1, -1, "1", "0", 0, true, true, true, "Maus", "5,0,9-0-0"},
      {"3,0,7-0-0", 3, {false, false, true}, -1, -1, -1, "1", "0", 0, true, true, true, "Umschalt 1", "3,0,7-0-0"},
      {"1,65,5-10-0", 1, {true, false, false}, -1, -1, -1, "10", "0", 0, true, true, true, "A", "1,65,5-10-0"},
      {"8,0,0-0-0", -1, {false, false, false}, -1, -1, -1, "1", "0", 0, true, true, true, "R 1", "8,0,0-0-0"},
      {"-1,0,0-0-0", -1, {false, false, false}, -1, -1, -1, "1", "0", 0, true, true, true, "R 1", "-1,0,0-0-0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    save(5, 0, c.stored);
    dlg.Show();
    dlg.lblInfo_Click(5);
    EXPECT_EQ(dlg.gewaehlteTaste(), 5);
    EXPECT_EQ(marks(), std::vector<int>{5});
    EXPECT_EQ(kind(), c.kind);
    EXPECT_EQ(frame(), c.frames);
    EXPECT_EQ(dlg.c.Text3[0].visible, c.kind == 1);
    EXPECT_EQ(dlg.c.txtTaste.visible, c.kind == 1);
    EXPECT_EQ(platform::selectedOption(dlg.c.optEig), c.keyMode);
    EXPECT_EQ(platform::selectedOption(dlg.c.Option2), c.mouse);
    EXPECT_EQ(platform::selectedOption(dlg.c.Option3), c.shiftMode);
    EXPECT_EQ(dlg.c.Text1[0].text, c.text1);
    EXPECT_EQ(dlg.c.Text2[0].text, c.text2);
    EXPECT_EQ(dlg.c.Check1[0].value, c.check);
    EXPECT_EQ(dlg.c.Text1[0].enabled, c.text1On);
    EXPECT_EQ(dlg.c.Check1[0].enabled, c.checkOn);
    EXPECT_EQ(dlg.c.Text2[0].enabled, c.text2On);
    EXPECT_EQ(label(5), c.label);
    EXPECT_EQ(entry(5), c.after);
    dlg.Unload();
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ButtonDialogTest, MouseWheelOptionsShowTheirStepInTheirOwnBox) {
  save(1, 0, "5,0,3-4-0");
  save(2, 0, "5,0,4-7-0");
  dlg.Show();
  dlg.lblInfo_Click(1);
  EXPECT_EQ(marks(), (std::vector<int>{1, 21}));
  EXPECT_EQ(dlg.c.txtScrollPlus.text, "4");
  EXPECT_TRUE(dlg.c.txtScrollPlus.enabled);
  EXPECT_FALSE(dlg.c.txtScrollMinus.enabled);
  dlg.lblInfo_Click(2);
  EXPECT_EQ(dlg.c.txtScrollMinus.text, "7");
  EXPECT_TRUE(dlg.c.txtScrollMinus.enabled);
  EXPECT_FALSE(dlg.c.txtScrollPlus.enabled);
  dlg.typeNumberBox(NumberBox::ScrollMinus, "12");
  EXPECT_EQ(entry(2), "5,0,4-12-0");
  // The other box is disabled and takes nothing.
  dlg.typeNumberBox(NumberBox::ScrollPlus, "3");
  EXPECT_EQ(entry(2), "5,0,4-12-0");
  // The other option takes the step its own box shows.
  dlg.selectOption2(3);
  EXPECT_EQ(entry(2), "5,0,3-4-0");
  EXPECT_TRUE(dlg.c.txtScrollPlus.enabled);
  dlg.typeNumberBox(NumberBox::ScrollPlus, "3");
  EXPECT_EQ(entry(2), "5,0,3-3-0");
}

// A wheel option chosen and saved without a word typed turns the wheel by the step its box
// shows: one notch, until the user types another.
TEST_F(ButtonDialogTest, AWheelOptionStoresTheStepItsBoxShows) {
  dlg.Show();
  dlg.lblInfo_Click(6);
  dlg.selectOption1(5);
  EXPECT_EQ(dlg.c.txtScrollPlus.text, "120");
  EXPECT_EQ(dlg.c.txtScrollMinus.text, "120");
  const struct {
    int option;
    NumberBox box;
    const char* typed;  // nullptr: the box as it stands
    const char* entry;
  } steps[] = {
      {3, NumberBox::ScrollPlus, nullptr, "5,0,3-120-0"},
      {3, NumberBox::ScrollPlus, "240", "5,0,3-240-0"},
      {4, NumberBox::ScrollMinus, nullptr, "5,0,4-120-0"},
      {4, NumberBox::ScrollMinus, "30", "5,0,4-30-0"},
      // Back to a box that kept what was typed into it.
      {3, NumberBox::ScrollPlus, nullptr, "5,0,3-240-0"},
      // A button option turns no wheel and keeps the step it finds.
      {0, NumberBox::ScrollPlus, nullptr, "5,0,0-240-0"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.entry);
    dlg.selectOption2(step.option);
    if (step.typed != nullptr) dlg.typeNumberBox(step.box, step.typed);
    EXPECT_EQ(entry(6), step.entry);
  }
  dlg.selectOption2(4);
  dlg.Command1_Click(4);
  EXPECT_EQ(saved(6, 0), "5,0,4-30-0");
  // A box that had to start over starts at one notch again.
  dlg.typeNumberBox(NumberBox::ScrollMinus, "viel");
  EXPECT_EQ(dlg.c.txtScrollMinus.text, "120");
  EXPECT_EQ(entry(6), "5,0,4-120-0");
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kNoNumber});
}

TEST_F(ButtonDialogTest, ChoosingAnotherKindStartsTheEntryAfresh) {
  save(3, 0, "1,65,1-100-250");
  dlg.Show();
  dlg.lblInfo_Click(3);
  dlg.selectOption1(5);
  EXPECT_EQ(entry(3), "5,0,0-0-0");
  EXPECT_EQ(label(3), "Maus");
  EXPECT_EQ(frame(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(platform::selectedOption(dlg.c.Option2), 0);
  EXPECT_FALSE(dlg.c.Text3[0].visible);

  // Shown with the kind it has, an entry keeps its option and times.
  save(4, 0, "5,0,2-0-0");
  dlg.Unload();
  dlg.Show();
  dlg.lblInfo_Click(4);
  EXPECT_EQ(kind(), 5);
  EXPECT_EQ(entry(4), "5,0,2-0-0");

  // A new key entry: mode "Real", no times.
  dlg.selectOption1(1);
  EXPECT_EQ(entry(4), "1,0,0-0-0");
  EXPECT_EQ(platform::selectedOption(dlg.c.optEig), 0);
  EXPECT_TRUE(dlg.c.Text3[0].visible);
  EXPECT_EQ(label(4), "L 1");
}

TEST_F(ButtonDialogTest, AKindChosenWithNoButtonSelectedStoresNothing) {
  dlg.Show();
  const auto before = dlg.tastenBelegung();
  dlg.selectOption1(2);
  EXPECT_EQ(kind(), 2);
  dlg.selectOptEig(1);
  dlg.setCheck1(true);
  dlg.typeNumberBox(NumberBox::Text1, "abc");
  dlg.selectOption3(1);
  dlg.Command10_Click();
  EXPECT_EQ(dlg.tastenBelegung(), before);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(shiftButtons(), std::make_pair(-1, -1));
}

TEST_F(ButtonDialogTest, KeyModeAndRepeatSetTheTimeBoxes) {
  save(0, 0, "1,65,1-100-250");
  dlg.Show();
  dlg.lblInfo_Click(0);
  dlg.setCheck1(false);
  EXPECT_EQ(entry(0), "1,65,1-100-0");
  EXPECT_EQ(dlg.c.Text2[0].text, "0");
  EXPECT_FALSE(dlg.c.Text2[0].enabled);
  dlg.setCheck1(true);
  EXPECT_TRUE(dlg.c.Text2[0].enabled);
  dlg.typeNumberBox(NumberBox::Text2, "300");
  EXPECT_EQ(entry(0), "1,65,1-100-300");

  dlg.selectOptEig(0);
  EXPECT_EQ(entry(0), "1,65,0-100-300");  // the times stay
  EXPECT_FALSE(dlg.c.Text1[0].enabled);
  EXPECT_FALSE(dlg.c.Check1[0].enabled);
  EXPECT_FALSE(dlg.c.Text2[0].enabled);
  // Disabled boxes take nothing.
  dlg.typeNumberBox(NumberBox::Text1, "5");
  dlg.setCheck1(false);
  EXPECT_EQ(entry(0), "1,65,0-100-300");

  dlg.selectOptEig(1);
  EXPECT_TRUE(dlg.c.Text1[0].enabled);
  EXPECT_TRUE(dlg.c.Check1[0].enabled);
  EXPECT_TRUE(dlg.c.Text2[0].enabled);  // still ticked
  dlg.setCheck1(false);
  dlg.selectOptEig(0);
  dlg.selectOptEig(1);
  EXPECT_FALSE(dlg.c.Text2[0].enabled);
}

TEST_F(ButtonDialogTest, NumberBoxesStoreWholeNumbersAndRefuseEverythingElse) {
  struct Case {
    std::string typed;
    std::string stored;  // "" when the text is no number: message, box and field "1"
  };
  const std::vector<Case> cases = {
      {"250", "250"},     {"0", "0"},         {" 42 ", "42"},     {"+7", "7"},     {"32767", "32767"},
      {"2,5", "2"},       {"3,5", "4"},       {"2.5", "2"},       {"0,5", "0"},    {"1,49", "1"},
      {"7,", "7"},        {",6", "1"},        {"32767,4", "32767"}, {"-0", "0"},
      {"32767,5", ""},    {"32768", ""},      {"99999999999999999999", ""},      {"-5", ""},
      {"-0,4", ""},       {"abc", ""},        {"", ""},           {"   ", ""},     {"1,2,3", ""},
      {"1e3", ""},        {"12a", ""},        {",", ""},          {"- 5", ""},
  };
  struct Box {
    NumberBox box;
    std::string entry;  // a selected entry whose box takes text
    std::size_t field;
    std::string reset;  // what the box starts over with
  };
  const std::vector<Box> boxes = {{NumberBox::Text1, "1,65,1-100-250", store::Zeit, "1"},
                                  {NumberBox::Text2, "1,65,1-100-250", store::Wiederholzeit, "1"},
                                  {NumberBox::ScrollPlus, "5,0,3-9-0", store::Zeit, kOneNotch},
                                  {NumberBox::ScrollMinus, "5,0,4-9-0", store::Zeit, kOneNotch}};
  for (const auto& b : boxes) {
    save(8, 0, b.entry);
    dlg.Show();
    dlg.lblInfo_Click(8);
    for (const auto& c : cases) {
      SCOPED_TRACE(b.entry + " <- '" + c.typed + "'");
      dialogs.shown.clear();
      dlg.typeNumberBox(b.box, "17");
      const void* focus = dlg.focusedControl();
      dlg.typeNumberBox(b.box, c.typed);
      const auto& fields = dlg.tastenBelegung()[8][0];
      if (c.stored.empty()) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, kNoNumber);
        EXPECT_EQ(dialogs.shown[0].title, "");
        EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::None);
        EXPECT_EQ(fields[b.field], b.reset);
        EXPECT_EQ(dlg.focusedControl(), &dlg.Box(b.box));
      } else {
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(fields[b.field], c.stored);
        EXPECT_EQ(dlg.focusedControl(), focus);
      }
    }
    dlg.Unload();
  }
}

TEST_F(ButtonDialogTest, ANumberBoxResetToOneAsksForTheFocusAndKeepsTheBoxText) {
  save(8, 0, "1,65,1-100-0");
  dlg.Show();
  dlg.lblInfo_Click(8);
  dlg.typeNumberBox(NumberBox::Text1, "x");
  EXPECT_EQ(dlg.c.Text1[0].text, "1");
  EXPECT_EQ(entry(8), "1,65,1-1-0");
  // A stored time that is no number (a hand-edited database) is reset the same way on display.
  save(9, 0, "1,65,1-abc-0");
  dlg.Unload();
  dlg.Show();
  dialogs.shown.clear();
  dlg.lblInfo_Click(9);
  EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kNoNumber});
  EXPECT_EQ(entry(9), "1,65,1-1-0");
  EXPECT_EQ(dlg.focusedControl(), &dlg.Box(NumberBox::Text1));
}

TEST_F(ButtonDialogTest, TheKeyCaptureBoxTakesReleasedKeysAndTabByDoubleClick) {
  setKeyName(13, " Eingabe ");
  save(10, 0, "1,0,0-0-0");
  dlg.Show();
  dlg.lblInfo_Click(10);
  ASSERT_TRUE(dlg.c.Text3[0].visible);
  EXPECT_EQ(dlg.c.Text3[0].text, "Hier Klicken");
  dlg.Text3_DblClick();  // not "Tab": nothing
  EXPECT_EQ(entry(10), "1,0,0-0-0");

  dlg.Text3_Click();
  EXPECT_EQ(dlg.c.Text3[0].text, "Tab");
  dlg.Text3_KeyUp(65);
  EXPECT_EQ(dlg.c.Text3[0].text, "65");
  EXPECT_EQ(dlg.c.txtTaste.caption, "A");
  EXPECT_EQ(label(10), "A");
  EXPECT_EQ(entry(10), "1,65,0-0-0");
  dlg.Text3_Click();  // only "Hier Klicken" becomes "Tab"
  EXPECT_EQ(dlg.c.Text3[0].text, "65");
  dlg.Text3_LostFocus();
  EXPECT_EQ(dlg.c.Text3[0].text, "Hier Klicken");

  dlg.Text3_Click();
  dlg.Text3_DblClick();
  EXPECT_EQ(dlg.c.Text3[0].text, "Tab");
  EXPECT_EQ(dlg.c.txtTaste.caption, "Tabulator");
  EXPECT_EQ(entry(10), "1,9,0-0-0");

  // Modifier keys are keys too; the name keeps its blanks until the next relabel.
  dlg.Text3_KeyUp(16);
  EXPECT_EQ(entry(10), "1,16,0-0-0");
  dlg.Text3_KeyUp(13);
  EXPECT_EQ(label(10), " Eingabe ");
  dlg.Command1_Click(0);
  EXPECT_EQ(label(10), "Eingabe");

  // A code without a name is stored all the same.
  dlg.lblInfo_Click(10);
  dlg.Text3_KeyUp(250);
  EXPECT_EQ(entry(10), "1,250,0-0-0");
  EXPECT_EQ(label(10), "");
  EXPECT_EQ(dlg.c.txtTaste.caption, "");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ButtonDialogTest, TheKeyNameStaysBesideTasteWhenAButtonWithoutKeyIsSelected) {
  save(0, 0, "1,65,0-0-0");
  save(1, 0, "1,0,0-0-0");
  dlg.Show();
  dlg.lblInfo_Click(0);
  dlg.lblInfo_Click(1);
  EXPECT_EQ(dlg.c.txtTaste.caption, "A");
  EXPECT_EQ(label(1), "Kreis");
  // A key released with no button selected only shows its name.
  dlg.Command1_Click(0);
  dlg.Text3_KeyUp(66);
  EXPECT_EQ(dlg.c.txtTaste.caption, "B");
  EXPECT_EQ(saved(), dlg.tastenBelegung());
}

TEST_F(ButtonDialogTest, ShiftKindsStayWithOnePadButtonOfTheStandardLayer) {
  dlg.Show();
  dlg.lblInfo_Click(5);
  dlg.selectOption1(3);
  EXPECT_EQ(shiftButtons(), std::make_pair(5, -1));
  EXPECT_EQ(label(5), "Umschalt 1");
  EXPECT_EQ(frame(), (std::vector<bool>{false, false, true}));

  dlg.lblInfo_Click(7);
  EXPECT_EQ(shiftKinds(), std::make_pair(false, true));
  dlg.selectOption1(3);  // not offered
  EXPECT_EQ(entry(7), store::LeereTastenAktion);
  dlg.selectOption1(4);
  EXPECT_EQ(shiftButtons(), std::make_pair(5, 7));
  dlg.lblInfo_Click(5);
  EXPECT_EQ(shiftKinds(), std::make_pair(true, false));

  // Giving the shift button another kind frees its shift kind.
  dlg.selectOption1(5);
  EXPECT_EQ(shiftButtons(), std::make_pair(-1, 7));

  // The d-pad never gets one.
  dlg.lblInfo_Click(12);
  EXPECT_EQ(shiftKinds(), std::make_pair(false, false));
  dlg.lblInfo_Click(0);
  EXPECT_EQ(shiftKinds(), std::make_pair(true, false));

  // A button pressed on the pad leaves the offer as it is.
  pressTick(1u << 7);
  EXPECT_EQ(dlg.gewaehlteTaste(), 7);
  EXPECT_EQ(shiftKinds(), std::make_pair(true, false));
}

TEST_F(ButtonDialogTest, ShiftKindsAreOfferedInTheStandardLayerOnly) {
  dlg.Show();
  struct Step {
    int command;  // Command1 index, or -1 for a click on label 3
    std::pair<bool, bool> offered;
  };
  const std::vector<Step> steps = {{1, {false, false}}, {-1, {false, false}}, {4, {false, false}},
                                   {5, {false, false}}, {2, {false, false}},  {0, {true, true}},
                                   {-1, {true, true}},  {2, {false, false}},  {0, {true, true}},
                                   {4, {true, true}},   {5, {true, true}}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    if (steps[i].command < 0)
      dlg.lblInfo_Click(3);
    else
      dlg.Command1_Click(steps[i].command);
    EXPECT_EQ(shiftKinds(), steps[i].offered);
  }
}

TEST_F(ButtonDialogTest, TasteNeuOnAShiftButtonKeepsItsShiftKindUntilTheNextFullRelabel) {
  save(6, 0, "3,0,1-0-0");
  dlg.Show();
  dlg.lblInfo_Click(6);
  dlg.Command10_Click();
  EXPECT_EQ(entry(6), store::LeereTastenAktion);
  EXPECT_EQ(label(6), "L 2");
  EXPECT_EQ(kind(), -1);
  EXPECT_EQ(shiftButtons(), std::make_pair(6, -1));
  dlg.lblInfo_Click(1);
  EXPECT_EQ(shiftKinds(), std::make_pair(false, true));
  dlg.Command1_Click(5);  // "Neu" relabels all
  EXPECT_EQ(shiftButtons(), std::make_pair(-1, -1));
  dlg.lblInfo_Click(1);
  EXPECT_EQ(shiftKinds(), std::make_pair(true, true));
}

TEST_F(ButtonDialogTest, APadButtonPressedAloneIsMarkedAndSelected) {
  save(2, 0, "5,0,1-0-0");
  save(4, 0, "1,65,1-100-0");
  dlg.Show();
  struct Case {
    std::uint32_t word;
    int selected;
    std::vector<int> markers;
  };
  const std::vector<Case> cases = {
      {1u << 0, 0, {0, 20}},      {1u << 3, 3, {3, 23}},      {1u << 2, 2, {2, 22}},
      {1u << 4, 4, {4}},          {1u << 11, 11, {11}},       {1u << 8, 8, {8}},
      // Several buttons, bits beyond the twelve, nothing: neither marker nor selection.
      {3, 8, {8}},                {1u << 12, 8, {8}},         {(1u << 0) | (1u << 12), 8, {8}},
      {0, 8, {8}},                {1u << 31, 8, {8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    pressTick(c.word);
    EXPECT_EQ(dlg.gewaehlteTaste(), c.selected);
    EXPECT_EQ(marks(), c.markers);
  }
  // Selected on the pad: its kind and properties show as after a label click.
  pressTick(1u << 2);
  EXPECT_EQ(kind(), 5);
  EXPECT_EQ(frame(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(platform::selectedOption(dlg.c.Option2), 1);
  pressTick(1u << 4);
  EXPECT_EQ(kind(), 1);
  EXPECT_EQ(dlg.c.Text1[0].text, "100");
  EXPECT_EQ(dlg.c.txtTaste.caption, "A");
  // Released: it stays selected and marked.
  pressTick(0);
  EXPECT_EQ(dlg.gewaehlteTaste(), 4);
  EXPECT_EQ(marks(), std::vector<int>{4});
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ButtonDialogTest, WhileButtonsAreHeldTheSelectedButtonIsRewrittenEveryTick) {
  save(12, 0, "1,65,1-100-0");
  dlg.Show();
  dlg.lblInfo_Click(12);
  dlg.c.lblInfo[12].caption = "alt";
  pressTick(0);
  EXPECT_EQ(label(12), "alt");
  pressTick(3);  // two buttons at once: d-pad "Oben" stays selected and is relabelled
  EXPECT_EQ(dlg.gewaehlteTaste(), 12);
  EXPECT_EQ(label(12), "A");
  EXPECT_EQ(marks(), std::vector<int>{12});
}

TEST_F(ButtonDialogTest, ThePadIsReadEveryTenMillisecondsFromLoadToUnload) {
  clock.advance(100);
  EXPECT_EQ(pad.reads, 0);
  dlg.Show();
  dlg.setEnabled(false);  // the preview of the scheme database dialog
  clock.advance(100);
  EXPECT_EQ(pad.reads, 10);
  pad.connected = false;
  pad.state.dwButtons = 1;
  clock.advance(10);
  EXPECT_EQ(dlg.gewaehlteTaste(), -1);
  dlg.Unload();
  clock.advance(100);
  EXPECT_EQ(pad.reads, 11);
}

TEST_F(ButtonDialogTest, LayerButtonsShowTheirLayerWithNothingSelected) {
  save(0, 2, "5,0,0-0-0");
  save(0, 0, "1,65,1-100-0");
  dlg.Show();
  dlg.lblInfo_Click(0);
  ASSERT_EQ(kind(), 1);
  dlg.setEnabled(false);
  dlg.Command1_Click(2);
  EXPECT_EQ(dlg.aktUmschalt(), 2);
  EXPECT_EQ(dlg.c.lblSchemaName[1].caption, "Umschalt2");
  EXPECT_EQ(dlg.gewaehlteTaste(), -1);
  EXPECT_EQ(label(0), "Maus");
  EXPECT_EQ(kind(), -1);
  EXPECT_TRUE(marks().empty());
  EXPECT_EQ(frame(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(dlg.c.Text3[0].visible);
  dlg.Command1_Click(1);
  EXPECT_EQ(dlg.c.lblSchemaName[1].caption, "Umschalt1");
  EXPECT_EQ(label(0), "Dreieck");
  dlg.Command1_Click(0);
  EXPECT_EQ(dlg.c.lblSchemaName[1].caption, "Standart");
  EXPECT_EQ(label(0), "A");
  // There is no Command1(3); a window not loaded ignores the call.
  dlg.Command1_Click(3);
  EXPECT_EQ(dlg.aktUmschalt(), 0);
  dlg.Unload();
  dlg.Command1_Click(2);
  EXPECT_FALSE(dlg.loaded());
}

TEST_F(ButtonDialogTest, NeuResetsThePadButtonsOfTheShownLayerOnly) {
  store::TastenBelegung t;
  for (std::size_t n = 0; n < 16; ++n)
    for (std::size_t l = 0; l < 3; ++l) t[n][l] = {"1", std::to_string(65 + n), "1", "10", "0"};
  store::TastaturSpeichern(dialogs, {state.DatenbankPfad, kScheme}, t);
  dlg.Show();
  dlg.Command1_Click(2);
  dlg.lblInfo_Click(4);
  dlg.Command1_Click(5);
  for (std::size_t n = 0; n < 16; ++n)
    for (std::size_t l = 0; l < 3; ++l) {
      SCOPED_TRACE(std::to_string(n) + "/" + std::to_string(l));
      const bool cleared = l == 2 && n < 12;
      EXPECT_EQ(store::writeButtonEntry(dlg.tastenBelegung()[n][l]),
                cleared ? std::string(store::LeereTastenAktion) : store::writeButtonEntry(t[n][l]));
    }
  EXPECT_EQ(label(4), "L 1");
  EXPECT_EQ(label(12), "M");
  // The selection, its kind option and its frame stay until the next selection.
  EXPECT_EQ(dlg.gewaehlteTaste(), 4);
  EXPECT_EQ(kind(), 1);
  EXPECT_TRUE(dlg.c.famAusgabe[0].visible);
  // Closing without "Speichern" leaves the database as it was.
  dlg.Unload();
  EXPECT_EQ(saved(), t);
}

TEST_F(ButtonDialogTest, SpeichernWritesAllLayersUnderTheSchemeReadAtLoad) {
  dlg.Show();
  state.AktuellesSchema = "Anderes";  // the main window moved on; the dialog keeps its scheme
  dlg.lblInfo_Click(0);
  dlg.selectOption1(1);
  dlg.selectOptEig(1);
  dlg.typeNumberBox(NumberBox::Text1, "100");
  dlg.setCheck1(true);
  dlg.typeNumberBox(NumberBox::Text2, "250");
  dlg.Text3_KeyUp(65);
  dlg.lblInfo_Click(9);
  dlg.selectOption1(3);
  dlg.selectOption3(1);
  dlg.Command1_Click(1);
  dlg.lblInfo_Click(15);
  dlg.selectOption1(5);
  dlg.selectOption2(4);
  dlg.typeNumberBox(NumberBox::ScrollMinus, "3");
  dlg.Command1_Click(2);
  dlg.lblInfo_Click(11);
  dlg.selectOption1(2);
  dlg.Command1_Click(4);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(saved(0, 0), "1,65,1-100-250");
  EXPECT_EQ(saved(9, 0), "3,0,1-0-0");
  EXPECT_EQ(saved(15, 1), "5,0,4-3-0");
  EXPECT_EQ(saved(11, 2), "2,0,0-0-0");
  EXPECT_EQ(saved(), dlg.tastenBelegung());
  // The window stays open with its state.
  EXPECT_TRUE(dlg.loaded());
  EXPECT_EQ(dlg.aktUmschalt(), 2);
  EXPECT_EQ(dlg.gewaehlteTaste(), 11);

  // Reopened, it reads the scheme named now; shown again while loaded, it reads nothing.
  dlg.Unload();
  state.AktuellesSchema = kScheme;
  dlg.Show();
  EXPECT_EQ(label(0), "A");
  EXPECT_EQ(label(9), "Umschalt 1");
  save(0, 0, store::LeereTastenAktion);
  dlg.Show();
  EXPECT_EQ(label(0), "A");
}

TEST_F(ButtonDialogTest, SpeichernForANameThatIsNoSchemeSaysSo) {
  state.AktuellesSchema = "Getippt";
  dlg.Show();
  dlg.lblInfo_Click(0);
  dlg.selectOption1(5);
  dlg.Command1_Click(4);
  ASSERT_EQ(dialogs.texts().size(), 1u);
  EXPECT_NE(dialogs.texts()[0].find("Getippt"), std::string::npos);
  EXPECT_NE(dialogs.texts()[0].find("nicht gespeichert"), std::string::npos);
  EXPECT_EQ(db().select("tblTastatur", {{"Schemaname", "Getippt"}}).count(), 0u);
  EXPECT_EQ(db().select("tblSteuerKreuz", {{"Schemaname", "Getippt"}}).count(), 0u);
}

TEST_F(ButtonDialogTest, DatabaseFailuresAreShownAndTheWindowStaysUsable) {
  withUnusableDatabase("DROP TABLE tblTastatur;", [&] {
    dlg.Show();
    EXPECT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(label(3), "Viereck");
    dlg.lblInfo_Click(3);
    dlg.selectOption1(1);
    dlg.Text3_KeyUp(65);
    EXPECT_EQ(entry(3), "1,65,0-0-0");
    dialogs.shown.clear();
    dlg.Command1_Click(4);
    EXPECT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(dlg.loaded());
    dlg.Unload();
  });
}

TEST_F(ButtonDialogTest, ASaveThatFailsChangesNothingStored) {
  save(0, 0, "1,65,0-0-0");
  writeFault("tblSteuerKreuz", "UPDATE");
  dlg.Show();
  dlg.lblInfo_Click(0);
  dlg.Command10_Click();
  dlg.Command1_Click(4);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::Critical);
  EXPECT_EQ(saved(0, 0), "1,65,0-0-0");
  // The edits are still there for another try.
  EXPECT_EQ(entry(0), store::LeereTastenAktion);
}

}  // namespace
}  // namespace tolvani::ui
