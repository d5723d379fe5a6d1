/*
 * Tests KeyCodeNachschlagen, which looks up a key's name by its code text in tblKeyCode, together
 * with keyDisplay and keyCode, which build and parse the "Taste: code - name" text. Codes match
 * only as written, and a database or table that cannot be read yields the code itself with no
 * message.
 */
#include "store/key_names.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "store_fixture.h"

namespace tolvani::store {
namespace {

using KeyNamesTest = StoreFixture;

TEST_F(KeyNamesTest, NamesAKnownCodeAndNothingForAnUnknownOne) {
  const auto* a = platform::findVirtualKey(65);
  ASSERT_NE(a, nullptr);
  // The stored name for code 65 equals the platform's own name for that key.
  EXPECT_EQ(KeyCodeNachschlagen(state.DatenbankPfad, 0, "65"), std::optional<std::string>(a->name));
  db().insert("tblKeyCode", {{"Keyc", "9999"}, {"Keye", "Sondertaste"}});
  EXPECT_EQ(KeyCodeNachschlagen(state.DatenbankPfad, 0, "9999"),
            std::optional<std::string>("Sondertaste"));
  // A leading zero, a leading space or a quoted condition finds nothing, since the code is
  // compared as exact text.
  for (const char* unknown : {"9998", "065", " 65", "", "65' OR '1'='1"})
    EXPECT_EQ(KeyCodeNachschlagen(state.DatenbankPfad, 0, unknown), std::nullopt) << unknown;
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(KeyNamesTest, AnUnreadableTableGivesTheCodeItselfSilently) {
  state.DatenbankPfad = (dir / "fehlt.qmb").string();
  // A missing file returns the code unchanged and, as checked below, is not created.
  EXPECT_EQ(KeyCodeNachschlagen(state.DatenbankPfad, 0, "13"), std::optional<std::string>("13"));
  state.DatenbankPfad = (dir / "Belegung.qmb").string();
  db().execute("DROP TABLE tblKeyCode");
  EXPECT_EQ(KeyCodeNachschlagen(state.DatenbankPfad, 0, "65"), std::optional<std::string>("65"));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "fehlt.qmb"));
}

TEST_F(KeyNamesTest, KeyDisplayShowsCodeAndNameAndGivesTheCodeBack) {
  EXPECT_EQ(keyDisplay(state.DatenbankPfad, "65"), "Taste: 65 - A");
  // A code without a name still gets the " - " separator, followed by nothing.
  EXPECT_EQ(keyDisplay(state.DatenbankPfad, "255"), "Taste: 255 - ");
  const struct {
    const char* display;
    const char* code;
  } cases[] = {
      {"Taste: 65 - A", "65"}, {"Taste: 255 - ", "255"}, {"Taste: 109 - - (Num)", "109"},
      {"Taste: 13", "13"},     {"Tast 13 - Enter", ""},  {"x Taste: 9 - Tab - y", "9"},
  };
  for (const auto& c : cases) EXPECT_EQ(keyCode(c.display), c.code) << c.display;
}

}  // namespace
}  // namespace tolvani::store
