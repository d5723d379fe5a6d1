#include "ui/throttle_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/gamepad_xml.h"
#include "store/axis_file.h"
#include "store/database.h"
#include "store/scheme_db.h"
#include "tests/ui/window_fixture.h"

namespace tolvani::ui {
namespace {

constexpr double H = ThrottleDialogControls::kBarHeight;
using Input = std::function<void(ThrottleDialog&)>;

class ThrottleDialogTest : public testing::WindowFixture {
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

  // The throttle configuration stored for the scheme.
  void save(const std::string& text) { store::ZuordnungSpeichern(store, kScheme, text); }
  std::string saved() {
    store::ZuordnungLaden(store, kScheme);
    return state.SchubreglerText;
  }
  // The names of the records in Gamepad.xml.
  std::vector<std::string> recordNames() const {
    std::vector<std::string> out;
    for (const auto& row : platform::readXmlTable(dir / "Gamepad.xml").rows) out.push_back(row[0].value_or(""));
    return out;
  }
  static std::vector<std::string> fieldList(const std::string& prefix, int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
  }
  // Lines 0 .. n - 1 shown and evenly spaced, the others hidden.
  void checkLines(int n) {
    for (int i = 0; i < 20; ++i) {
      const auto& line = dlg.c.Line1[static_cast<std::size_t>(i)];
      EXPECT_EQ(line.visible, i < n) << "line " << i;
      if (i < n) {
        EXPECT_DOUBLE_EQ(line.y, i * H / n) << "line " << i;
      }
    }
  }
  // Picks field index field, kind k and option m of that kind's group.
  static void choose(ThrottleDialog& d, int field, int k, int m) {
    d.pickList1(field);
    d.selectOption1(k);
    if (k == 0) d.selectOption2(m);
    if (k == 1) d.selectOptMaus(m);
    if (k == 2) d.selectOptEig(m);
  }
  int visiblePanel() const {
    int out = -1;
    for (int k = 0; k < 4; ++k)
      if (dlg.c.Frame1[static_cast<std::size_t>(k)].visible) out = out == -1 ? k : -2;
    return out;
  }

  ThrottleDialog dlg{store, clock.makeHost(), engine.sampling};
};

TEST_F(ThrottleDialogTest, WithoutAConfigurationTwentyEmptyFieldsAndSavingStoresTwenty) {
  dlg.Show();
  EXPECT_EQ(dlg.LinienAnzahl, 19);
  EXPECT_EQ(dlg.c.List1.items, fieldList("Feld:", 20));
  checkLines(20);
  EXPECT_TRUE(dlg.FeldAktionen.empty());
  EXPECT_EQ(visiblePanel(), -1);
  EXPECT_EQ(dlg.c.Check2.value, 0);
  dlg.Command3_Click();
  EXPECT_FALSE(dlg.loaded());
  EXPECT_EQ(saved(), "20");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ThrottleDialogTest, AStoredConfigurationShowsItsFieldsAndSavesUnchanged) {
  const std::string text = "4/0-2-2-1(65,200,)/0-1-3-(,,)";
  save(text);
  dlg.Show();
  EXPECT_EQ(dlg.LinienAnzahl, 3);
  EXPECT_EQ(dlg.c.List1.items, fieldList("Feld:", 4));
  checkLines(4);

  dlg.pickList1(1);
  EXPECT_TRUE(dlg.c.Option1[2].value);
  EXPECT_EQ(visiblePanel(), 2);
  EXPECT_EQ(dlg.c.txtTaste.text, "65");
  EXPECT_EQ(dlg.c.Frame1[2].caption, "Taste: 65 - A");
  EXPECT_TRUE(dlg.c.optEig[1].value);
  EXPECT_EQ(dlg.c.txtZeit[0].text, "200");
  EXPECT_EQ(dlg.c.txtZeit[1].text, "0");
  EXPECT_EQ(dlg.c.Check1.value, 0);

  dlg.pickList1(0);
  EXPECT_TRUE(dlg.c.Option1[3].value);
  EXPECT_EQ(visiblePanel(), 3);
  EXPECT_EQ(dlg.c.Check2.value, 0);

  dlg.Command3_Click();
  EXPECT_EQ(saved(), text);
}

// Load and save without a change. What the reader cannot take falls back the way the
// run reads it; nothing breaks and nothing is made up.
TEST_F(ThrottleDialogTest, StoredTextsComeBackAsTheyWereOrAsTheyCanBeRead) {
  const struct {
    std::string saved, after;
  } cases[] = {
      {"20/1-3-0-2(50,10,)/1-7-2-1(65,100,250)", "20/1-3-0-2(50,10,)/1-7-2-1(65,100,250)"},
      {"5/0-4-1-1(,,)/0-2-1-0(,,)", "5/0-4-1-1(,,)/0-2-1-0(,,)"},  // the parts keep their order
      {"1/0-1-2-0(65,,)", "1/0-1-2-0(65,,)"},
      {"5", "5"},
      {"3/0-1-9-7(a,b,c)", "3/0-1-9-7(a,b,c)"},  // kinds the dialog does not know are kept
      {"25/0-3-1-0(,,)/0-22-1-1(,,)", "20/0-3-1-0(,,)"},  // more fields than the bar shows
      {"x/0-1-1-0(,,)", "20"},
      {"0", "20"},
      {"-4/0-1-1-0(,,)", "20"},
      {"4/0-2-1-0(,,)/0-2-2-0(65,,)", "4/0-2-1-0(,,)"},  // a field named twice: the first part
      {"4/0-1-1-0(,,)/0-9-1-0(,,)/0-3-1-1(", "4/0-1-1-0(,,)"},
      {"4/0-1-1-0(,,)/1-2-1-0(,,)", "4/1-1-1-0(,,)/1-2-1-0(,,)"},  // the flag of the last part
      {"3/2-1-1-0(,,)", "3/0-1-1-0(,,)"},  // a flag other than 1 is not ticked
  };
  for (const auto& k : cases) {
    save(k.saved);
    dlg.Show();
    dlg.Command3_Click();
    EXPECT_EQ(saved(), k.after) << k.saved;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// Adding or deleting a line re-spaces all lines; the entries keep their field numbers.
TEST_F(ThrottleDialogTest, LineCommandsRespaceTheLinesAndDeletingDropsTheLastFieldsEntry) {
  save("4/0-4-1-0(,,)/0-2-3-(,,)");
  dlg.Show();
  dlg.pickList1(1);
  dlg.Command1_Click(0);
  EXPECT_EQ(dlg.LinienAnzahl, 4);
  EXPECT_EQ(dlg.c.List1.items, fieldList("Feld: ", 5));
  EXPECT_EQ(dlg.c.List1.listIndex, -1);
  checkLines(5);

  dlg.Command1_Click(1);  // field 5 has no entry
  dlg.Command1_Click(1);  // field 4's entry goes
  EXPECT_EQ(dlg.LinienAnzahl, 2);
  EXPECT_EQ(dlg.c.List1.items, fieldList("Feld: ", 3));
  checkLines(3);
  dlg.Command3_Click();
  EXPECT_EQ(saved(), "3/0-2-3-(,,)");
}

TEST_F(ThrottleDialogTest, NoLineBeyondTwentyFieldsOrBelowOneAndNotEvenAListRebuild) {
  dlg.Show();
  dlg.pickList1(4);
  dlg.Command1_Click(0);
  EXPECT_EQ(dlg.LinienAnzahl, 19);
  EXPECT_EQ(dlg.c.List1.items, fieldList("Feld:", 20));
  EXPECT_EQ(dlg.c.List1.listIndex, 4);
  dlg.Command4_Click();

  save("1/0-1-1-0(,,)");
  dlg.Show();
  dlg.Command1_Click(1);
  EXPECT_EQ(dlg.LinienAnzahl, 0);
  EXPECT_EQ(dlg.c.List1.items, fieldList("Feld:", 1));
  EXPECT_EQ(dlg.FeldAktionen.size(), 1u);
}

// The field under the marker is the one the run picks for the same position; the end of
// the travel shows the last field.
TEST_F(ThrottleDialogTest, TheMarkerAndTheFieldFollowTheThrottleEvery25Ms) {
  const struct {
    int N;
    std::uint32_t z;
    int field;
  } cases[] = {{20, 0, 1},     {20, 3276, 1},  {20, 3277, 2},  {20, 65535, 20}, {4, 16383, 1},
               {4, 16384, 2},  {4, 49151, 3},  {4, 49152, 4},  {4, 65534, 4},   {4, 65535, 4},
               {1, 0, 1},      {1, 65535, 1},  {3, 21844, 1},  {3, 21845, 2},   {3, 43690, 3}};
  for (const auto& k : cases) {
    save(std::to_string(k.N));
    dlg.Show();
    pad.state.dwUpos = k.z;
    clock.advance(24);
    EXPECT_EQ(dlg.c.Label1.caption, "Feld:") << "not before the first tick";
    clock.advance(1);
    EXPECT_EQ(dlg.c.Label1.caption, "Feld: " + std::to_string(k.field)) << k.N << " " << k.z;
    EXPECT_NEAR(dlg.c.Shape1Top, k.z * H / 65535 - 97.5, 1e-6) << k.z;
    dlg.Command4_Click();
  }
  // At the ends the marker's centre stands on the bar's edges.
  save("20");
  dlg.Show();
  pad.state.dwUpos = 65535;
  clock.advance(25);
  EXPECT_NEAR(dlg.c.Shape1Top, 6915 - 97.5, 1e-9);
  dlg.Command1_Click(1);
  clock.advance(25);
  EXPECT_EQ(dlg.c.Label1.caption, "Feld: 19") << "the label follows the new division";
}

// The dialog shows the field the run picks, on both edges of every field of every
// division the dialog makes, 0 and the end of the travel among them.
TEST_F(ThrottleDialogTest, TheDialogAndTheRunAgreeOnTheFieldAtEveryEdge) {
  engine::Throttle& throttle = engine.throttle;
  for (int N = 1; N <= 20; ++N) {
    // Every field holds an entry that the run starts and that sends nothing.
    std::string text = std::to_string(N);
    for (int f = 1; f <= N; ++f) text += "/0-" + std::to_string(f) + "-1-9(,,)";
    save(text);
    throttle.Schubregler_erstellen(kScheme);
    dlg.Show();
    // Field F begins at the first whole position not below (F - 1) x 65535 / N.
    const auto start = [N](int F) { return ((F - 1) * 65535 + N - 1) / N; };
    for (int F = 1; F <= N; ++F) {
      const int last = F == N ? 65535 : start(F + 1) - 1;
      for (const int p : {start(F), last}) {
        pad.state.dwUpos = static_cast<std::uint32_t>(p);
        clock.advance(25);
        EXPECT_EQ(dlg.c.Label1.caption, "Feld: " + std::to_string(F)) << N << " fields, " << p;
        throttle.endAll();
        throttle.Schubregler();
        EXPECT_EQ(throttle.LaufendeStufe, F) << N << " fields, " << p;
      }
    }
    dlg.Command4_Click();
  }
  EXPECT_TRUE(injector.entries.empty());
}

TEST_F(ThrottleDialogTest, AThrottleAtRestTellsTheViewNothing) {
  struct Counter : platform::FormListener {
    void formLoaded() override {}
    void formUnloaded() override {}
    void formChanged() override { ++changes; }
    int changes = 0;
  } view;
  dlg.setListener(&view);
  dlg.Show();
  pad.state.dwUpos = 40000;
  clock.advance(50);
  const int before = view.changes;
  clock.advance(1000);
  EXPECT_EQ(view.changes, before) << "40 ticks that find the marker where it stands";
  pad.state.dwUpos = 41000;
  clock.advance(25);
  EXPECT_GT(view.changes, before);
  dlg.setListener(nullptr);
}

TEST_F(ThrottleDialogTest, WithoutAThrottleAxisTheMarkerStaysWhereItIs) {
  dlg.Show();
  pad.state.dwUpos = 65535;
  clock.advance(25);
  const double top = dlg.c.Shape1Top;
  // The axis dialog takes the throttle's name from raw axis U while this dialog is open.
  state.Zuordnung = {"lx", "ly", "rx", "ry", "Z2", ""};
  pad.state.dwUpos = 0;
  clock.advance(100);
  EXPECT_EQ(dlg.c.Label1.caption, "Feld: 20");
  EXPECT_EQ(dlg.c.Shape1Top, top);
}

TEST_F(ThrottleDialogTest, AktionUebernehmenComposesTheEntryAndShowsIt) {
  const struct {
    const char* fall;
    Input input;
    std::string entry;
  } cases[] = {
      {"field 3 without action", [](ThrottleDialog& d) { d.pickList1(2); }, "3-3-(,,)"},
      {"right mouse button", [](ThrottleDialog& d) { choose(d, 0, 1, 1); }, "1-1-1(,,)"},
      {"wheel up",
       [](ThrottleDialog& d) {
         choose(d, 0, 1, 3);
         d.typeText(d.c.txtScrollPlus, "5");
         d.typeText(d.c.txtScrollMinus, "x");
       },
       "1-1-3(5,,)"},
      {"wheel down",
       [](ThrottleDialog& d) {
         choose(d, 0, 1, 4);
         d.typeText(d.c.txtScrollMinus, "7");
       },
       "1-1-4(7,,)"},
      // The wheel step box starts at one notch.
      {"wheel down as the box starts", [](ThrottleDialog& d) { choose(d, 0, 1, 4); }, "1-1-4(120,,)"},
      {"mouse movement up",
       [](ThrottleDialog& d) {
         choose(d, 19, 0, 2);
         d.typeText(d.c.txtSchritt[0], "50");
         d.typeText(d.c.txtSchritt[1], "10");
       },
       "20-0-2(50,10,)"},
      {"key held in the field",
       [](ThrottleDialog& d) {
         choose(d, 0, 2, 0);
         d.txtTaste_KeyUp(65);
         d.setCheck1(1);
         d.typeText(d.c.txtZeit[1], "x");
       },
       "1-2-0(65,,)"},
      {"key pressed and released",
       [](ThrottleDialog& d) {
         choose(d, 0, 2, 1);
         d.txtTaste_KeyUp(65);
         d.typeText(d.c.txtZeit[0], "100");
         d.typeText(d.c.txtZeit[1], "x");
       },
       "1-2-1(65,100,)"},
      {"key repeated",
       [](ThrottleDialog& d) {
         choose(d, 0, 2, 1);
         d.txtTaste_KeyUp(32);
         d.typeText(d.c.txtZeit[0], "100");
         d.setCheck1(1);
         d.typeText(d.c.txtZeit[1], "250");
       },
       "1-2-1(32,100,250)"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.fall);
    dialogs.shown.clear();
    dlg.Show();
    k.input(dlg);
    dlg.Command2_Click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{k.entry});
    EXPECT_EQ(dialogs.shown.at(0).title, "");
    ASSERT_EQ(dlg.FeldAktionen.size(), 1u);
    EXPECT_EQ(store::throttleFieldEntry(dlg.FeldAktionen[0]), k.entry);
    dlg.Command4_Click();
    EXPECT_TRUE(dlg.FeldAktionen.empty()) << "the unload empties the entries";
  }
}

// Decision: no text that breaks the stored configuration gets in; the values must be digits.
TEST_F(ThrottleDialogTest, AktionUebernehmenRefusesWithoutFieldKeyOrNumber) {
  const struct {
    const char* fall;
    Input input;
    std::string message;
    const void* (*focus)(const ThrottleDialog&);
  } cases[] = {
      {"no field", [](ThrottleDialog&) {}, "Es wurde kein Feld in der Liste makiert!",
       [](const ThrottleDialog&) -> const void* { return nullptr; }},
      {"no key", [](ThrottleDialog& d) { choose(d, 0, 2, 0); }, "Sie müssen eine Taste drücken!",
       [](const ThrottleDialog& d) -> const void* { return &d.c.txtTaste; }},
      {"no interval",
       [](ThrottleDialog& d) {
         choose(d, 0, 0, 0);
         d.typeText(d.c.txtSchritt[0], "");
       },
       "Sie müssen eine Zahl eingeben",
       [](const ThrottleDialog& d) -> const void* { return &d.c.txtSchritt[0]; }},
      {"no repeat pause",
       [](ThrottleDialog& d) {
         choose(d, 0, 2, 1);
         d.txtTaste_KeyUp(65);
         d.setCheck1(1);
         d.typeText(d.c.txtZeit[1], "2a");
       },
       "Sie müssen eine Zahl eingeben",
       [](const ThrottleDialog& d) -> const void* { return &d.c.txtZeit[1]; }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.fall);
    dialogs.shown.clear();
    dlg.Show();
    k.input(dlg);
    dlg.Command2_Click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{k.message});
    EXPECT_EQ(dlg.focusedControl(), k.focus(dlg));
    EXPECT_TRUE(dlg.FeldAktionen.empty());
    dlg.Command4_Click();
  }

  for (const std::string value :
       {"", "-5", "+5", " 5", "5 ", "1,5", "1.5", "5)", "(5", "1/2", "1-2", "a", "99999999999"}) {
    dialogs.shown.clear();
    dlg.Show();
    choose(dlg, 0, 0, 0);
    dlg.typeText(dlg.c.txtSchritt[1], value);
    dlg.Command2_Click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Sie müssen eine Zahl eingeben"}) << value;
    EXPECT_EQ(dlg.focusedControl(), &dlg.c.txtSchritt[1]);
    EXPECT_EQ(dlg.c.txtSchritt[1].text, value) << "the text stays";
    EXPECT_TRUE(dlg.FeldAktionen.empty()) << value;
    dlg.Command4_Click();
  }
}

TEST_F(ThrottleDialogTest, AValueBoxThatLosesTheFocusWithoutANumberTakesItBack) {
  const struct {
    const char* fall;
    std::function<void(ThrottleDialog&)> loss;
    platform::TextBox& (*box)(ThrottleDialog&);
  } cases[] = {
      {"txtSchritt(0)", [](ThrottleDialog& d) { d.txtSchritt_LostFocus(0); },
       [](ThrottleDialog& d) -> platform::TextBox& { return d.c.txtSchritt[0]; }},
      {"txtSchritt(1)", [](ThrottleDialog& d) { d.txtSchritt_LostFocus(1); },
       [](ThrottleDialog& d) -> platform::TextBox& { return d.c.txtSchritt[1]; }},
      {"txtScrollPlus", [](ThrottleDialog& d) { d.txtScrollPlus_LostFocus(); },
       [](ThrottleDialog& d) -> platform::TextBox& { return d.c.txtScrollPlus; }},
      {"txtScrollMinus", [](ThrottleDialog& d) { d.txtScrollMinus_LostFocus(); },
       [](ThrottleDialog& d) -> platform::TextBox& { return d.c.txtScrollMinus; }},
      {"txtZeit(0)", [](ThrottleDialog& d) { d.txtZeit_LostFocus(0); },
       [](ThrottleDialog& d) -> platform::TextBox& { return d.c.txtZeit[0]; }},
      {"txtZeit(1)", [](ThrottleDialog& d) { d.txtZeit_LostFocus(1); },
       [](ThrottleDialog& d) -> platform::TextBox& { return d.c.txtZeit[1]; }},
  };
  dlg.Show();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.fall);
    dialogs.shown.clear();
    platform::TextBox& value = k.box(dlg);
    dlg.typeText(value, "12");
    k.loss(dlg);
    EXPECT_TRUE(dialogs.shown.empty());
    dlg.typeText(value, "1a");
    k.loss(dlg);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Sie müssen eine Zahl eingeben"});
    EXPECT_EQ(dlg.focusedControl(), &value);
    EXPECT_EQ(value.text, "1a");
  }
  // A box that loses the focus to the click that closed the window says nothing.
  dialogs.shown.clear();
  dlg.Command4_Click();
  for (const auto& k : cases) k.loss(dlg);
  EXPECT_TRUE(dialogs.shown.empty());
}

// Decision: showing a field sets the repeat tick from the field, so confirming a stored
// field again keeps its repeat, or its lack of one.
TEST_F(ThrottleDialogTest, ShowingAKeyFieldTicksTheRepeatWhenItHasOne) {
  save("3/0-1-2-1(65,100,250)/0-2-2-1(66,120,)");
  dlg.Show();
  dlg.pickList1(0);
  EXPECT_EQ(dlg.c.Check1.value, 1);
  EXPECT_EQ(dlg.c.txtZeit[1].text, "250");
  dlg.Command2_Click();
  dlg.pickList1(1);
  EXPECT_EQ(dlg.c.Check1.value, 0);
  EXPECT_EQ(dlg.c.txtZeit[1].text, "250") << "an empty repeat leaves the box";
  dlg.Command2_Click();
  EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"1-2-1(65,100,250)", "2-2-1(66,120,)"}));
  dlg.Command3_Click();
  EXPECT_EQ(saved(), "3/0-1-2-1(65,100,250)/0-2-2-1(66,120,)");
}

// A kind or option outside its range (a hand-edited file) selects nothing and shows nothing.
TEST_F(ThrottleDialogTest, AnEntryWithUnknownKindOrOptionSelectsNothing) {
  save("4/0-1-9-7(a,b,c)/0-2-0-9(5,6,)/0-3-2-x(13,,)");
  dlg.Show();
  dlg.pickList1(0);
  EXPECT_TRUE(dlg.c.Option1[3].value);
  EXPECT_EQ(visiblePanel(), -1);
  dlg.pickList1(1);
  EXPECT_EQ(visiblePanel(), 0);
  EXPECT_TRUE(dlg.c.Option2[0].value);
  EXPECT_EQ(dlg.c.txtSchritt[0].text, "5");
  EXPECT_EQ(dlg.c.txtSchritt[1].text, "6");
  dlg.pickList1(2);
  EXPECT_EQ(visiblePanel(), 2);
  EXPECT_TRUE(dlg.c.optEig[0].value);
  EXPECT_EQ(dlg.c.Frame1[2].caption, "Taste: 13 - Eingabe");
}

TEST_F(ThrottleDialogTest, ThePartsStandInTheOrderOfAssignmentWithTheFlagOfTheDialog) {
  dlg.Show();
  dlg.pickList1(2);
  dlg.Command2_Click();
  choose(dlg, 0, 1, 1);
  dlg.Command2_Click();
  dlg.setCheck2(1);
  dlg.Command3_Click();
  EXPECT_EQ(saved(), "20/1-3-3-(,,)/1-1-1-1(,,)");

  // Assigning a field again moves its part to the end.
  dlg.Show();
  EXPECT_EQ(dlg.c.Check2.value, 1);
  dlg.pickList1(2);
  dlg.Command2_Click();
  dlg.Command3_Click();
  EXPECT_EQ(saved(), "20/1-1-1-1(,,)/1-3-3-(,,)");
}

TEST_F(ThrottleDialogTest, ACapturedKeyIsShownWithItsName) {
  dlg.Show();
  dlg.selectOption1(2);
  EXPECT_EQ(dlg.c.Frame1[2].caption, "Taste: 13 - Enter");
  const struct {
    int code;
    std::string caption;
  } cases[] = {{65, "Taste: 65 - A"}, {13, "Taste: 13 - Eingabe"}, {7, "Taste: 7 - "}};
  for (const auto& k : cases) {
    dlg.txtTaste_KeyUp(k.code);
    EXPECT_EQ(dlg.c.Frame1[2].caption, k.caption);
    EXPECT_EQ(dlg.c.txtTaste.text, std::to_string(k.code));
  }
  // A database that cannot be read names the key by its code; nothing stops.
  withUnusableDatabase("DROP TABLE tblKeyCode", [&] {
    dlg.txtTaste_KeyUp(66);
    EXPECT_EQ(dlg.c.Frame1[2].caption, "Taste: 66 - 66");
    EXPECT_TRUE(dialogs.shown.empty());
  });
}

TEST_F(ThrottleDialogTest, AbbrechenKeepsTheStoredConfigurationAndStopsTheTimer) {
  save("4/0-2-3-(,,)");
  dlg.Show();
  dlg.Command1_Click(0);
  dlg.pickList1(0);
  dlg.Command2_Click();
  dlg.setCheck2(1);
  dlg.Command4_Click();
  EXPECT_FALSE(dlg.loaded());
  const int reads = pad.reads;
  clock.advance(100);
  EXPECT_EQ(pad.reads, reads);
  EXPECT_EQ(saved(), "4/0-2-3-(,,)");

  dlg.Show();
  EXPECT_EQ(dlg.LinienAnzahl, 3);
  EXPECT_EQ(dlg.c.Check2.value, 0);
  ASSERT_EQ(dlg.FeldAktionen.size(), 1u);
  EXPECT_EQ(dlg.FeldAktionen[0].F, 2);

  // Saving writes into the record of the scheme the dialog opened on, whatever the main
  // window names meanwhile: a name typed there gets no record.
  state.AktuellesSchema = "Auto";
  dlg.setCheck2(1);
  dlg.Command3_Click();
  EXPECT_EQ(recordNames(), std::vector<std::string>{kScheme});
  EXPECT_EQ(saved(), "4/1-2-3-(,,)");
}

// The dialog writes only for a scheme that is still stored, in whatever letter case it opened:
// a scheme deleted in the main window meanwhile gets no record back, nor a new scheme of its name
// this configuration, and a file another program holds is said to be busy. The dialog then stays
// with its edit.
TEST_F(ThrottleDialogTest, SchemaSpeichernWritesOnlyForASchemeThatIsStillStored) {
  std::optional<platform::Database> other;
  const struct {
    const char* name;
    const char* opened;
    std::function<void()> meanwhile;
    std::string message;                // what the user is told; empty: nothing, the dialog saved
    std::optional<std::string> stored;  // the scheme's throttle afterwards; none: no record
  } cases[] = {
      {"in anderer Schreibung", "FLUG", [] {}, "", "3/0-1-3-(,,)"},
      {"Datei belegt", kScheme,
       [&] {
         other = db();
         other->execute("BEGIN EXCLUSIVE");
       },
       std::string("Die Schemaliste konnte nicht gelesen werden; es wurde nichts geändert.\r\n") +
           std::string(platform::faultSentence(platform::FileFault::Busy)) + "\r\ndatabase is locked",
       "2/0-1-3-(,,)"},
      {"gelöscht", kScheme,
       [&] {
         ASSERT_TRUE(store::SchemaLoeschen(store, {state.DatenbankPfad, kScheme}));
         store::ZuordnungLoeschen(store, kScheme);
       },
       "Das Schema \"Flug\" gibt es nicht.\nDer Schubregler wurde nicht gespeichert.", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    save("2/0-1-3-(,,)");
    state.AktuellesSchema = c.opened;
    dlg.Show();
    dlg.Command1_Click(0);
    c.meanwhile();
    dialogs.shown.clear();
    dlg.Command3_Click();
    other.reset();
    EXPECT_EQ(dialogs.texts(), c.message.empty() ? std::vector<std::string>{} : std::vector{c.message});
    EXPECT_EQ(dlg.loaded(), !c.message.empty());
    EXPECT_EQ(dlg.LinienAnzahl, 2);
    if (c.stored) {
      EXPECT_EQ(saved(), *c.stored);
    } else {
      EXPECT_EQ(recordNames(), std::vector<std::string>{});
    }
    dlg.Unload();
  }
}

TEST_F(ThrottleDialogTest, SchemaSpeichernKeepsTheSchemesAxesWhenTheMainWindowLoadedAnother) {
  using Auswahl = std::array<std::pair<std::string, std::string>, 6>;
  const Auswahl flight{{{"Rechts", "Oben/Unten"}, {"Links", "Links/Rechts"}, {"Z-Achse", ""},
                        {"", ""}, {"", ""}, {"Schubregler", ""}}};
  store::AchsenZuordnen(store, kScheme, flight);
  save("2/0-1-3-(,,)");
  const auto flightAxes = state.Zuordnung;
  ASSERT_TRUE(store::SchemaSpeichern(dialogs, {state.DatenbankPfad, "Zweites"}, ""));
  store::ZuordnungLaden(store, "Zweites");
  const auto secondAxes = state.Zuordnung;
  ASSERT_NE(flightAxes, secondAxes);

  store::ZuordnungLaden(store, kScheme);
  dlg.Show();
  dlg.Command1_Click(0);
  // The main window picks the other scheme while the dialog stays open.
  store::ZuordnungLaden(store, "Zweites");
  dlg.Command3_Click();

  store::ZuordnungLaden(store, kScheme);
  EXPECT_EQ(state.Zuordnung, flightAxes);
  EXPECT_EQ(state.SchubreglerText, "3/0-1-3-(,,)");
  store::ZuordnungLaden(store, "Zweites");
  EXPECT_EQ(state.Zuordnung, secondAxes);
  EXPECT_EQ(state.SchubreglerText, "");
}

// A record that went while the dialog was open (another program wrote the file without it):
// the save appends it, with the default axes and the dialog's text, and the axes in memory stay
// those of the scheme the main window shows, which the axis dialog opened next shows and stores.
TEST_F(ThrottleDialogTest, SchemaSpeichernAppendsAMissingRecordAndLeavesTheAxesInMemory) {
  using Auswahl = std::array<std::pair<std::string, std::string>, 6>;
  store::AchsenZuordnen(store, kScheme,
                        Auswahl{{{"Rechts", "Oben/Unten"}, {"Links", "Links/Rechts"}, {"Z-Achse", ""},
                                 {"", ""}, {"", ""}, {"Schubregler", ""}}});
  const auto flightAxes = state.Zuordnung;
  save("2/0-1-3-(,,)");
  dlg.Show();
  dlg.Command1_Click(0);
  store::ZuordnungLoeschen(store, kScheme);
  ASSERT_EQ(recordNames(), std::vector<std::string>{});
  dlg.Command3_Click();

  EXPECT_EQ(state.Zuordnung, flightAxes);
  EXPECT_EQ(recordNames(), std::vector<std::string>{kScheme});
  store::ZuordnungLaden(store, kScheme);
  EXPECT_EQ(state.Zuordnung, (std::array<std::string, 6>{"lx", "ly", "rx", "ry", "Z1", "Z2"}));
  EXPECT_EQ(state.SchubreglerText, "3/0-1-3-(,,)");
}

}  // namespace
}  // namespace tolvani::ui
