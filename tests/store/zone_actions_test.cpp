/*
 * Checks the zone action rows of the left stick in tblStickAktion and of the right stick in
 * tblStickAktionR. It covers storing and reading by layer and four-part key, finding a line that
 * only cleared actions use, moving a line with the keys that follow it, dropping lines together
 * with their re-keyed actions, and how failures are reported. Each test writes rows on a
 * connection of its own and calls the store functions for scheme "Flug" and the left stick unless
 * it changes them. It then compares whole tables, in the order select returns them, against
 * expected rows.
 */
#include "store/zone_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/store/store_fixture.h"

namespace tolvani::store {
namespace {

// Mirrors the seven columns in the order add writes them; the defaulted == lets whole tables be
// compared in one EXPECT_EQ.
struct Row {
  std::string scheme;
  std::int64_t layer, left, right, top, bottom;
  std::string action;
  bool operator==(const Row&) const = default;
};

// Found by gtest, so a failed comparison prints each row as scheme/layer (left,right,top,bottom)
// action.
void PrintTo(const Row& z, std::ostream* os) {
  *os << z.scheme << "/" << z.layer << " (" << z.left << "," << z.right << "," << z.top
      << "," << z.bottom << ") " << z.action;
}

class ZoneActionsTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    scheme = "Flug";
    stick = &kLeftStick;
  }

  // Inserts by position, so the order of Row's fields must match the table's column order.
  void add(const std::string& table, const Row& z) {
    db().insertInOrder(table, {z.scheme, z.layer, z.left, z.right, z.top, z.bottom, z.action});
  }

  std::vector<Row> rows(const std::string& table) {
    std::vector<Row> out;
    auto d = db();
    for (auto rows = d.select(table); !rows.eof(); rows.moveNext())
      out.push_back({rows.get(0).toText(), rows.get(1).toInt(), rows.get(2).toInt(),
                     rows.get(3).toInt(), rows.get(4).toInt(), rows.get(5).toInt(),
                     rows.get(6).toText()});
    return out;
  }

  // Empties both action tables so that each loop case starts from no rows; the line tables are
  // left alone.
  void clear() {
    db().execute("DELETE FROM tblStickAktion; DELETE FROM tblStickAktionR;");
  }
};

TEST_F(ZoneActionsTest, StoreAddsOrReplacesAndReadFindsByLayerAndKey) {
  // The second store has the same layer and key, so it replaces "1,0" with "4" instead of adding a
  // row.
  ZonenAktionSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, *stick, {1, 0, 0, 0, 0, "1,0"});
  ZonenAktionSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, *stick, {1, 0, 0, 0, 0, "4"});
  ZonenAktionSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, *stick,
                       {0, 27072, 0, 25941, 0, "2,1,65,100,1,250"});
  EXPECT_EQ(rows("tblStickAktion"), (std::vector<Row>{{"Flug", 1, 0, 0, 0, 0, "4"},
                                                      {"Flug", 0, 27072, 0, 25941, 0,
                                                       "2,1,65,100,1,250"}}));
  EXPECT_TRUE(rows("tblStickAktionR").empty());

  EXPECT_EQ(ZonenAktionLesen(dialogs, place(), *stick, {1, 0, 0, 0, 0}), "4");
  EXPECT_EQ(ZonenAktionLesen(dialogs, place(), *stick, {0, 0, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(ZonenAktionLesen(dialogs, place(), *stick, {0, 27072, 0, 25941, 0}),
            "2,1,65,100,1,250");
  // Reads match layer and all four key parts exactly, so the same values under other parts find
  // nothing.
  EXPECT_EQ(ZonenAktionLesen(dialogs, place(), *stick, {0, 0, 27072, 0, 25941}), std::nullopt);

  // Another scheme and the other stick keep their own rows.
  scheme = "O'Brien";
  // A scheme name with an apostrophe finds nothing, and by the end no message has been shown.
  EXPECT_EQ(ZonenAktionLesen(dialogs, place(), *stick, {1, 0, 0, 0, 0}), std::nullopt);
  scheme = "Flug";
  stick = &kRightStick;
  EXPECT_EQ(ZonenAktionLesen(dialogs, place(), *stick, {1, 0, 0, 0, 0}), std::nullopt);
  ZonenAktionSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, *stick, {1, 0, 0, 0, 0, "5,1"});
  EXPECT_EQ(ZonenAktionLesen(dialogs, place(), *stick, {1, 0, 0, 0, 0}), "5,1");
  // Storing on the right stick left the left table at its two rows.
  EXPECT_EQ(rows("tblStickAktion").size(), 2u);

  // A record of another scheme is found under that scheme, so storing it twice adds one row.
  ZonenAktionSpeichern(dialogs, {state.DatenbankPfad, "Andere"}, *stick, {0, 0, 0, 0, 0, "4"});
  ZonenAktionSpeichern(dialogs, {state.DatenbankPfad, "Andere"}, *stick, {0, 0, 0, 0, 0, "1,2"});
  EXPECT_EQ(rows("tblStickAktionR").back(), (Row{"Andere", 0, 0, 0, 0, 0, "1,2"}));
  // The second store under "Andere" replaced the first, so the right table holds the "Flug" row
  // and one "Andere" row.
  EXPECT_EQ(rows("tblStickAktionR").size(), 2u);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ZoneActionsTest, LineIsUnusedWhenOnlyClearedActionsUseIt) {
  // Each row differs from the line under test, layer 0, left column at 27072, in exactly one
  // respect, and must survive every call.
  const std::vector<Row> untouched{
      {"Flug", 1, 27072, 0, 0, 0, "3"},      // other layer
      {"Flug", 0, 0, 27072, 0, 0, "3"},      // other direction
      {"Andere", 0, 27072, 0, 0, 0, "3"},    // other scheme
      {"Flug", 0, 20000, 0, 0, 0, "1,0"},    // other line
  };
  const struct {
    const char* name;
    std::vector<std::string> onLine;
    bool unused;
    std::vector<std::string> kept;
  } cases[] = {
      {"nichts", {}, true, {}},
      {"nur geleerte", {"3", "3"}, true, {}},
      {"geleert und Taste", {"3", "2,0,65,0,0"}, false, {"2,0,65,0,0"}},
      {"Text ohne Format", {"xyz", "3"}, false, {"xyz"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clear();
    for (const auto& z : untouched) add("tblStickAktion", z);
    // The cleared row in the right table matches the line but belongs to the other stick, so it
    // must stay.
    add("tblStickAktionR", {"Flug", 0, 27072, 0, 25941, 0, "3"});
    for (const auto& a : c.onLine) add("tblStickAktion", {"Flug", 0, 27072, 0, 25941, 0, a});

    // Cleared rows ("3") on the line are deleted in each case; the result is true only when
    // nothing else was on the line. Any other text, even one without the action format, keeps the
    // line in use.
    EXPECT_EQ(GrenzeUnbenutzt(dialogs, place(), *stick, 0, 0, 27072), c.unused);
    std::vector<Row> expected = untouched;
    for (const auto& a : c.kept) expected.push_back({"Flug", 0, 27072, 0, 25941, 0, a});
    EXPECT_EQ(rows("tblStickAktion"), expected);
    EXPECT_EQ(rows("tblStickAktionR").size(), 1u);
  }
  // A direction that names no key column leaves the line where it is.
  EXPECT_FALSE(GrenzeUnbenutzt(dialogs, place(), *stick, 0, 4, 27072));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ZoneActionsTest, MovedLineTakesTheKeysOfItsOldPosition) {
  for (std::int16_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(d);
    clear();
    Row z{"Flug", 2, 0, 0, 0, 0, "4"};
    // Indexing the key parts by d runs the same case for left, right, top and bottom.
    std::int64_t* column[] = {&z.left, &z.right, &z.top, &z.bottom};
    *column[d] = 30000;
    add("tblStickAktion", z);
    *column[d] = 30002;  // near, but an exact key exists
    add("tblStickAktion", z);

    // Layer 2, direction d, new value 31000, old value 30000: only the row exactly at 30000 moves;
    // the row at 30002 keeps its key.
    GrenzeVerschieben(dialogs, place(), *stick, 2, d, 31000, 30000);
    std::vector<Row> expected;
    *column[d] = 31000;
    expected.push_back(z);
    *column[d] = 30002;
    expected.push_back(z);
    EXPECT_EQ(rows("tblStickAktion"), expected);
  }
}

TEST_F(ZoneActionsTest, WithoutExactKeyMoveTakesNearKeysButNotOtherLines) {
  defaultRows("tblStick");
  // Lines of layer 0 after the drop: the moved line now at 19000, a neighbour at 20005.
  setLine("tblStick", 2, "Links", 19000);
  setLine("tblStick", 3, "Links", 20005);
  const std::int64_t a = 20000;
  const std::vector<std::int64_t> before{a + 2, a - 9, a + 10, a - 10, a + 5, 0};
  for (std::int64_t v : before) add("tblStickAktion", {"Flug", 0, v, 0, 25941, 0, "1,1"});
  add("tblStickAktion", {"Flug", 1, a + 2, 0, 0, 0, "1,1"});
  add("tblStickAktionR", {"Flug", 0, a + 2, 0, 0, 0, "1,1"});

  // With no row exactly at 20000, the rows at +2 and −9 move to 19000, while ±10, the neighbour's
  // 20005 and 0 stay. Layer 1 and the right table are not touched.
  GrenzeVerschieben(dialogs, place(), *stick, 0, 0, 19000, 20000);

  std::vector<Row> expected;
  for (std::int64_t v : {std::int64_t{19000}, std::int64_t{19000}, a + 10, a - 10, a + 5,
                         std::int64_t{0}})
    expected.push_back({"Flug", 0, v, 0, 25941, 0, "1,1"});
  expected.push_back({"Flug", 1, a + 2, 0, 0, 0, "1,1"});
  EXPECT_EQ(rows("tblStickAktion"), expected);
  EXPECT_EQ(rows("tblStickAktionR"), (std::vector<Row>{{"Flug", 0, a + 2, 0, 0, 0, "1,1"}}));

  // A key part of 0 is the centre column: a line near 0 never takes it.
  GrenzeVerschieben(dialogs, place(), *stick, 0, 0, 100, 5);
  EXPECT_EQ(rows("tblStickAktion"), expected);
  EXPECT_TRUE(dialogs.shown.empty());
}

// A failure after some rows were changed leaves every row as it was.
TEST_F(ZoneActionsTest, LineOperationsThatFailHalfwayChangeNoRow) {
  // The third row has rowid 3, so each trigger aborts only the last row a line operation reaches,
  // after the earlier rows were changed.
  const std::vector<Row> before{{"Flug", 0, 30000, 0, 0, 0, "3"},
                                {"Flug", 0, 30000, 0, 0, 0, "1,0"},
                                {"Flug", 0, 30000, 0, 0, 0, "3"}};
  for (const auto& z : before) add("tblStickAktion", z);
  writeFault("tblStickAktion", "DELETE", "OLD.rowid = 3");
  writeFault("tblStickAktion", "UPDATE", "OLD.rowid = 3");

  EXPECT_FALSE(GrenzeUnbenutzt(dialogs, place(), *stick, 0, 0, 30000));
  GrenzeVerschieben(dialogs, place(), *stick, 0, 0, 31000, 30000);
  // One message for each of the two failed calls.
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(rows("tblStickAktion"), before);
}

TEST_F(ZoneActionsTest, DatabaseFailuresAreReportedAndChangeNothing) {
  add("tblStickAktion", {"Flug", 0, 27072, 0, 0, 0, "3"});
  // The lambda runs twice, with the file missing and with the action table renamed. Each time
  // every one of the four calls shows one critical message, and read is preset to true to show
  // that a failed read sets it to false.
  withUnusableDatabase("ALTER TABLE tblStickAktion RENAME TO weg", [&] {
    bool read = true;
    EXPECT_EQ(ZonenAktionLesen(dialogs, place(), *stick, {0, 27072, 0, 0, 0}, &read),
              std::nullopt);
    EXPECT_FALSE(read);
    ZonenAktionSpeichern(dialogs, {state.DatenbankPfad, "Flug"}, *stick, {0, 27072, 0, 0, 0, "4"});
    read = true;
    EXPECT_FALSE(GrenzeUnbenutzt(dialogs, place(), *stick, 0, 0, 27072, &read));
    EXPECT_FALSE(read);
    GrenzeVerschieben(dialogs, place(), *stick, 0, 0, 27000, 27072);
    ASSERT_EQ(dialogs.shown.size(), 4u);
    for (const auto& shown : dialogs.shown) EXPECT_EQ(shown.icon, platform::Icon::Critical);
  });
  // The row kept under the renamed table shows that the store during the failed run wrote nothing.
  EXPECT_EQ(rows("weg"), (std::vector<Row>{{"Flug", 0, 27072, 0, 0, 0, "3"}}));
}

TEST_F(ZoneActionsTest, ReadsTellAZoneWithoutActionFromAFailure) {
  add("tblStickAktion", {"Flug", 0, 27072, 0, 0, 0, "4"});
  bool read = false;
  EXPECT_EQ(ZonenAktionLesen(dialogs, place(), *stick, {0, 0, 0, 0, 0}, &read), std::nullopt);
  // read comes back true when the read worked but found nothing, which tells "no action" apart
  // from a failure.
  EXPECT_TRUE(read);
  read = false;
  EXPECT_FALSE(GrenzeUnbenutzt(dialogs, place(), *stick, 0, 0, 27072, &read));
  EXPECT_TRUE(read);
  EXPECT_TRUE(dialogs.shown.empty());
}

// Dropped lines go to the database together with the keys of their actions, or not at all.
TEST_F(ZoneActionsTest, DroppedLinesAreStoredWithTheirReKeyedActionsAllOrNothing) {
  Linien l{};
  std::int32_t mask = 0;
  StickLinienLesen(dialogs, place(), *stick, l, mask);
  // Clears whatever the first read showed, so that the counts below are the drop's alone.
  dialogs.shown.clear();
  add("tblStickAktion", {"Flug", 1, 27072, 0, 25941, 0, "4"});
  add("tblStickAktion", {"Flug", 0, 27072, 0, 25941, 0, "1,0"});
  l[1][1][0] = 25000;
  l[1][1][2] = 24000;
  // Each move is {direction, new value, old value}, matching the two edits to l above.
  const LineMove both[] = {{0, 25000, 27072}, {2, 24000, 25941}};

  // The second move on the layer-1 row aborts after the first one changed that row. The lines and
  // the action keys must both come back unchanged.
  writeFault("tblStickAktion", "UPDATE", "NEW.Oben = 24000");
  EXPECT_FALSE(dropLines(dialogs, place(), *stick, l, mask, 1, both));
  EXPECT_EQ(dialogs.shown.size(), 1u);
  Linien saved{};
  StickLinienLesen(dialogs, place(), *stick, saved, mask);
  EXPECT_EQ(saved[1][1][0], 27072);
  EXPECT_EQ(rows("tblStickAktion")[0].left, 27072);

  db().execute("DROP TRIGGER \"fehler_tblStickAktion_UPDATE\"");
  // With the trigger gone both moves apply to the layer-1 row; the layer-0 row with the same key
  // stays, for the drop was for layer 1.
  EXPECT_TRUE(dropLines(dialogs, place(), *stick, l, mask, 1, both));
  StickLinienLesen(dialogs, place(), *stick, saved, mask);
  EXPECT_EQ(saved, l);
  EXPECT_EQ(rows("tblStickAktion"), (std::vector<Row>{{"Flug", 1, 25000, 0, 24000, 0, "4"},
                                                      {"Flug", 0, 27072, 0, 25941, 0, "1,0"}}));
}

}  // namespace
}  // namespace tolvani::store
