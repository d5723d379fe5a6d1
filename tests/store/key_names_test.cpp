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
  EXPECT_EQ(KeyCodeNachschlagen(store, 0, "65"), std::optional<std::string>(a->name));
  db().insert("tblKeyCode", {{"Keyc", "9999"}, {"Keye", "Sondertaste"}});
  EXPECT_EQ(KeyCodeNachschlagen(store, 0, "9999"), std::optional<std::string>("Sondertaste"));
  for (const char* unknown : {"9998", "065", " 65", "", "65' OR '1'='1"})
    EXPECT_EQ(KeyCodeNachschlagen(store, 0, unknown), std::nullopt) << unknown;
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(KeyNamesTest, AnUnreadableTableGivesTheCodeItselfSilently) {
  state.DatenbankPfad = (dir / "fehlt.qmb").string();
  EXPECT_EQ(KeyCodeNachschlagen(store, 0, "13"), std::optional<std::string>("13"));
  state.DatenbankPfad = (dir / "Belegung.qmb").string();
  db().execute("DROP TABLE tblKeyCode");
  EXPECT_EQ(KeyCodeNachschlagen(store, 0, "65"), std::optional<std::string>("65"));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "fehlt.qmb"));
}

}  // namespace
}  // namespace tolvani::store
