#include "zone_editor/zone_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/store/store_fixture.h"
#include "zone_editor/colours.h"

namespace tolvani::zone_editor {
namespace {

class ZoneDrawing : public store::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    scheme = "Flug";
    for (const char* table : {"tblStick", "tblStickR"}) {
      defaultRows(table);
      setLine(table, 2, "Links", 20000);
    }
  }

  // Writes one action row for scheme Flug; key holds Links, Rechts, Oben and Unten in that order.
  void add(const char* table, int layer, std::array<int, 4> key, const char* action) {
    std::vector<platform::Condition> row{{"Schemaname", "Flug"}, {"Umschalt", layer}, {"Links", key[0]},
                                         {"Rechts", key[1]},     {"Oben", key[2]},    {"Unten", key[3]}};
    // No text at all: the column stays NULL.
    if (action != nullptr) row.emplace_back("Aktion", action);
    db().insert(table, row);
  }

  // Gives each row as "layer:text", sorted, so the check does not depend on row order.
  std::vector<std::string> texts(const char* table) {
    std::vector<std::string> out;
    auto d = db();
    for (auto rows = d.select(table); !rows.eof(); rows.moveNext())
      out.push_back(std::to_string(rows.get("Umschalt").toInt()) + ":" + rows.get("Aktion").toText());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(ZoneDrawing, ThreePassesDrawEveryActionAndDeleteTheEmptyFields) {
  for (const char* table : {"tblStickAktion", "tblStickAktionR"}) {
    add(table, 0, {27072, 0, 0, 0}, "0,0,1,1");
    add(table, 0, {20000, 0, 25941, 0}, "4");
    add(table, 0, {0, 38399, 0, 39679}, "1,0");
    add(table, 0, {0, 0, 0, 0}, "2,0,13,0,0");
    add(table, 0, {27072, 0, 25941, 0}, "9");
    add(table, 0, {0, 0, 25941, 0}, "3");
    // The empty text, the NULL text and the layer-0 "3" are deleted; "9" draws nothing but is
    // kept.
    add(table, 0, {0, 0, 0, 39679}, "");
    add(table, 0, {1, 0, 0, 0}, nullptr);
    // This row is on layer 1, which is not drawn, so it is left alone.
    add(table, 1, {0, 0, 0, 0}, "3");
  }
  // A symbol drawn before is gone with the next drawing.
  std::vector<Symbol> drawing{*buildSymbol("4", Box{0, 0, 1, 1})};
  const Box centreRow{27072, 25941, 38399, 39679};
  const std::vector<Symbol> expected{
      // Pass Links, by Links: the corner zone first, then the zone beside the centre field.
      *buildSymbol("4", Box{0, 0, 20000, 25941}),
      *buildSymbol("0,0,1,1", Box{20000, centreRow.y0, 27072, centreRow.y1}),
      // Pass Rechts, then the centre column.
      *buildSymbol("1,0", Box{38399, 39679, 65535, 65535}),
      *buildSymbol("2,0,13,0,0", centreRow),
  };
  const std::vector<std::string> kept{"0:0,0,1,1", "0:1,0", "0:2,0,13,0,0", "0:4", "0:9", "1:3"};

  for (const store::StickTabelle* s : {&store::kLeftStick, &store::kRightStick}) {
    SCOPED_TRACE(s->actions);
    stick = s;
    // The same drawing vector serves both sticks, so the second call must also drop the first
    // call's symbols.
    BereicheZeichnen(dialogs, place(), *stick, 0, drawing);
    EXPECT_EQ(drawing, expected);
    EXPECT_EQ(texts(s->actions), kept);
  }
  // The first symbol is the "4" cross, which is drawn red.
  EXPECT_EQ(drawing[0].colour, kRed);
  EXPECT_TRUE(dialogs.shown.empty());

  // A layer without actions is drawn empty.
  BereicheZeichnen(dialogs, place(), *stick, 2, drawing);
  EXPECT_TRUE(drawing.empty());
}

TEST_F(ZoneDrawing, ASchemeWithoutLineRowsIsDrawnOnTheDefaultLinesAndGetsNoRows) {
  // No tblStick rows exist for Neu, so the action is drawn on the default lines, and the test
  // checks that drawing writes none.
  scheme = "Neu";
  add("tblStickAktion", 0, {0, 0, 0, 0}, "4");
  db().execute("UPDATE tblStickAktion SET Schemaname = 'Neu'");
  std::vector<Symbol> drawing;
  BereicheZeichnen(dialogs, place(), *stick, 0, drawing);
  EXPECT_EQ(drawing, std::vector<Symbol>{*buildSymbol("4", Box{27072, 25941, 38399, 39679})});
  EXPECT_TRUE(db().select("tblStick", {{"Schemaname", "Neu"}}).eof());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ZoneDrawing, ADatabaseThatCannotBeReadIsReportedAndDrawsNothing) {
  // With the action table dropped, one dialog reports it and the old symbol is cleared.
  withUnusableDatabase("DROP TABLE tblStickAktion", [&] {
    std::vector<Symbol> drawing{*buildSymbol("4", Box{0, 0, 1, 1})};
    BereicheZeichnen(dialogs, place(), *stick, 0, drawing);
    EXPECT_TRUE(drawing.empty());
    EXPECT_EQ(dialogs.shown.size(), 1u);
  });
}

}  // namespace
}  // namespace tolvani::zone_editor
