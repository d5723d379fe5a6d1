/*
 * Tests StickLinienLesen and StickLinienSpeichern through the StoreFixture's database, place,
 * stick pointer and scripted dialogs. The tests index a Linien value as layer, row and field. Rows
 * 1 to 19 carry lines, and row 20's layer-0 first field carries the layer-off mask, which is
 * passed separately. The cases cover the rows a first read creates, a look-only read, which table
 * each stick uses, what a save stores, incomplete row sets, and failures that must leave both
 * lines and database unchanged.
 */
#include "store/stick_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/store/store_fixture.h"

namespace tolvani::store {
namespace {

class StickLinesTest : public StoreFixture {
 protected:
  // Each test starts with scheme Flug; one test switches to a name containing an apostrophe.
  void SetUp() override {
    StoreFixture::SetUp();
    scheme = "Flug";
  }

  // The layer-off mask as the editor holds it.
  std::int32_t mask = 0;

  // Index values of the scheme's rows in ascending order, showing which rows exist.
  std::vector<std::int64_t> indices(const std::string& table) {
    std::vector<std::int64_t> out;
    auto rows = db().select(table, {{"Schemaname", scheme}}, "Index");
    for (; !rows.eof(); rows.moveNext()) out.push_back(rows.get("Index").toInt());
    return out;
  }

  std::int64_t value(const std::string& table, int index, const std::string& column) {
    auto rows = db().select(table, {{"Schemaname", scheme}, {"Index", index}});
    return rows.get(column).toInt();
  }

  // Every field of every row and layer set to v, so fields a read leaves untouched stand out.
  static Linien filled(std::int32_t v) {
    Linien l;
    for (auto& layer : l)
      for (auto& row : layer) row.fill(v);
    return l;
  }

  // What a read gives for a new scheme: row 1 of each layer holds StandardMittelzone and
  // everything else is zero.
  static Linien standard() {
    Linien l{};
    for (auto& layer : l) layer[1] = StandardMittelzone;
    return l;
  }

  // The Index values 1 to 20, the full row set of a new scheme.
  std::vector<std::int64_t> allIndices() {
    std::vector<std::int64_t> out;
    for (std::int64_t i = 1; i <= 20; ++i) out.push_back(i);
    return out;
  }
};

TEST_F(StickLinesTest, FirstReadCreatesDefaultRowsOncePerStick) {
  scheme = "O'Brien";
  mask = 7;
  Linien l = filled(99);
  // The first read finds no rows, so it creates all 20 for the left stick only, tells once with an
  // OK box, and overwrites both the lines and the mask.
  StickLinienLesen(dialogs, place(), *stick, l, mask);

  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Es wird ein neues Schema erstellen!");
  EXPECT_EQ(dialogs.shown[0].title, "");
  EXPECT_EQ(dialogs.shown[0].buttons, platform::Buttons::Ok);
  EXPECT_EQ(l, standard());
  EXPECT_EQ(mask, 0);
  EXPECT_EQ(indices("tblStick"), allIndices());
  EXPECT_TRUE(indices("tblStickR").empty());

  l = filled(5);
  // Rows now exist, so the second read neither creates rows nor shows another message.
  StickLinienLesen(dialogs, place(), *stick, l, mask);
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(l, standard());
  EXPECT_EQ(indices("tblStick"), allIndices());

  // The right stick gets its own rows; the left ones stay as they are.
  stick = &kRightStick;
  // The right stick has no rows yet, so it gets its own 20 with a second message.
  StickLinienLesen(dialogs, place(), *stick, l, mask);
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(indices("tblStickR"), allIndices());
  EXPECT_EQ(indices("tblStick"), allIndices());
}

TEST_F(StickLinesTest, ALookOnlyReadGivesTheDefaultLinesWithoutWritingOrTelling) {
  mask = 7;
  Linien l = filled(99);
  // WithoutRows::Default returns the standard lines and mask 0 without creating rows or telling.
  StickLinienLesen(dialogs, place(), *stick, l, mask, WithoutRows::Default);
  EXPECT_EQ(l, standard());
  EXPECT_EQ(mask, 0);
  EXPECT_TRUE(indices("tblStick").empty());
  EXPECT_TRUE(dialogs.shown.empty());

  // Stored lines are read as they are.
  defaultRows("tblStick");
  setLine("tblStick", 2, "Oben2", 12345);
  StickLinienLesen(dialogs, place(), *stick, l, mask, WithoutRows::Default);
  // Oben2 is read into layer 1, row 2, field 2.
  EXPECT_EQ(l[1][2][2], 12345);
}

TEST_F(StickLinesTest, TheStickChoosesTablesAndMask) {
  defaultRows("tblStick");
  defaultRows("tblStickR");
  setLine("tblStick", 1, "Links", 11111);
  // Row 20's Links holds each stick's mask, 1 for the left stick and 2 for the right, and each
  // read returns its own.
  setLine("tblStick", 20, "Links", 1);
  setLine("tblStickR", 1, "Links", 22222);
  setLine("tblStickR", 20, "Links", 2);

  int value2 = 1000;
  for (const StickTabelle* s : {&kLeftStick, &kRightStick}) {
    SCOPED_TRACE(s->lines);
    const bool left = s == &kLeftStick;
    stick = s;
    mask = -1;
    Linien l{};
    StickLinienLesen(dialogs, place(), *stick, l, mask);
    EXPECT_EQ(l[0][1][0], left ? 11111 : 22222);
    EXPECT_EQ(mask, left ? 1 : 2);

    l[0][2][0] = ++value2;
    // The save writes into the chosen stick's table only; the other table's row 2 keeps its old
    // value.
    StickLinienSpeichern(dialogs, place(), *stick, l, mask);
    EXPECT_EQ(value(left ? "tblStick" : "tblStickR", 2, "Links"), value2);
    EXPECT_NE(value(left ? "tblStickR" : "tblStick", 2, "Links"), value2);
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StickLinesTest, SaveWritesLinesOfRows1To19AndTheMask) {
  Linien l{};
  StickLinienLesen(dialogs, place(), *stick, l, mask);
  l[1][1] = {27000, 38500, 25900, 39700};
  l[1][2][0] = 20000;
  l[2][19][3] = 65000;
  l[0][0][0] = 123;   // never stored
  l[2][20][1] = 456;  // never stored: row 20 holds only the mask
  mask = 5;
  EXPECT_TRUE(StickLinienSpeichern(dialogs, place(), *stick, l, mask));

  const std::vector<std::string> layer0{"Links", "Rechts", "Oben", "Unten"};
  const std::vector<std::string> layer1{"Links2", "Rechts2", "Oben2", "Unten2"};
  for (std::size_t d = 0; d < 4; ++d) {
    EXPECT_EQ(value("tblStick", 1, layer0[d]), StandardMittelzone[d]);
    EXPECT_EQ(value("tblStick", 1, layer1[d]), l[1][1][d]);
  }
  EXPECT_EQ(value("tblStick", 2, "Links2"), 20000);
  EXPECT_EQ(value("tblStick", 19, "Unten3"), 65000);
  EXPECT_EQ(value("tblStick", 20, "Links"), 5);
  // Apart from layer 0's first field, row 20 is stored as zeros.
  for (int layer = 0; layer < 3; ++layer)
    for (int d = layer == 0 ? 1 : 0; d < 4; ++d)
      EXPECT_EQ(value("tblStick", 20, lineColumn(layer, d)), 0);
  EXPECT_EQ(indices("tblStick"), allIndices());

  mask = 0;
  Linien read = filled(1);
  // Reading back gives l except for row 0 and row 20's line values, which come back as 0.
  StickLinienLesen(dialogs, place(), *stick, read, mask);
  l[0][0][0] = 0;
  l[2][20][1] = 0;
  EXPECT_EQ(read, l);
  EXPECT_EQ(mask, 5);
}

TEST_F(StickLinesTest, IncompleteRowSetReadsMissingRowsAsEmptyAndIsNeverRefilled) {
  defaultRows("tblStick");
  deleteRows("tblStick", {3, 20});
  setLine("tblStick", 4, "Links", 12000);
  mask = 3;
  Linien l = filled(9);
  // Missing rows read as zero lines, and a missing row 20 reads as mask 0.
  StickLinienLesen(dialogs, place(), *stick, l, mask);
  Linien expected = standard();
  expected[0][4][0] = 12000;
  EXPECT_EQ(l, expected);
  EXPECT_EQ(mask, 0);

  l[0][3][0] = 15000;
  mask = 4;
  // Values for row 3 and the mask have no row to go to: the save adds none and shows nothing.
  StickLinienSpeichern(dialogs, place(), *stick, l, mask);
  EXPECT_EQ(indices("tblStick").size(), 18u);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StickLinesTest, DefaultRowsAreAddedAllOrNone) {
  // The trigger aborts the insert of Index 10, partway through creating the default rows.
  db().execute(
      "CREATE TRIGGER voll BEFORE INSERT ON tblStick WHEN NEW.\"Index\" = 10 "
      "BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END;");
  mask = 3;
  Linien l = filled(9);
  StickLinienLesen(dialogs, place(), *stick, l, mask);

  // None of the rows inserted before the abort remain, l and mask keep their values, and a
  // critical message follows the new-scheme note.
  EXPECT_TRUE(indices("tblStick").empty());
  EXPECT_EQ(l, filled(9));
  EXPECT_EQ(mask, 3);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].icon, platform::Icon::Critical);
  EXPECT_NE(dialogs.shown[1].text.find("Datenträger voll"), std::string::npos);
}

TEST_F(StickLinesTest, ASaveThatFailsHalfwayWritesNoLine) {
  Linien l{};
  StickLinienLesen(dialogs, place(), *stick, l, mask);
  l[0][1][0] = 20000;
  l[2][5][3] = 60000;
  mask = 2;
  // The update of row 20 fails, so the save returns false and none of the earlier rows keeps its
  // new value.
  writeFault("tblStick", "UPDATE", "NEW.\"Index\" = 20");
  EXPECT_FALSE(StickLinienSpeichern(dialogs, place(), *stick, l, mask));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].icon, platform::Icon::Critical);
  EXPECT_EQ(value("tblStick", 1, "Links"), StandardMittelzone[0]);
  EXPECT_EQ(value("tblStick", 5, "Unten3"), 0);
}

TEST_F(StickLinesTest, DatabaseFailuresAreReportedAndChangeNothing) {
  defaultRows("tblStick");
  // With tblStick dropped, the read leaves l and mask alone and the save returns false; each shows
  // a critical message.
  withUnusableDatabase("DROP TABLE tblStick", [&] {
    mask = 3;
    Linien l = filled(9);
    StickLinienLesen(dialogs, place(), *stick, l, mask);
    EXPECT_EQ(l, filled(9));
    EXPECT_EQ(mask, 3);
    EXPECT_FALSE(StickLinienSpeichern(dialogs, place(), *stick, l, mask));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const auto& shown : dialogs.shown) EXPECT_EQ(shown.icon, platform::Icon::Critical);
  });
  // No file named fehlt.qmb may appear in the fixture's folder.
  EXPECT_FALSE(std::filesystem::exists(dir / "fehlt.qmb"));
}

}  // namespace
}  // namespace tolvani::store
