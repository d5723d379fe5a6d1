/*
 * Checks the list of held keys: each item pairs a source with a key, the list reads as
 * "source-key," items in order, and a key goes down with its first holder and up with its last.
 * Key events are read back from the injector. TasteDruecken and TasteLoslassen press and release a
 * key outside the list, and such a press counts as one more holder.
 */
#include "engine/held_keys.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/injector.h"

namespace tolvani::engine::testing {
namespace {

using HeldKeysTest = EngineFixture;

TEST_F(HeldKeysTest, AddingKeepsOrderAndRefusesAnIdenticalItem) {
  auto& h = engine->heldKeys;
  h.hold(3, 65);
  h.hold(17, 87);
  // This repeats the first item's source and key, so it is refused. Source 5 with the same key 65
  // is a new item.
  h.hold(3, 65);
  h.hold(5, 65);
  EXPECT_EQ(h.GehalteneTasten(), "3-65,17-87,5-65,");
  EXPECT_EQ(rw().c.Caption, "3-65,17-87,5-65,");
  // A key that a second source holds is down already.
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "down 87"}));
}

TEST_F(HeldKeysTest, ReleasingGoesBySourceAndTheKeyGoesUpWithItsLastHolder) {
  struct Holder {
    int source;
    std::int32_t key;
  };
  struct Case {
    const char* name;
    std::vector<Holder> held;
    Holder released;
    std::string left;
    std::vector<std::string> sent;
  };
  // Release goes by source alone. The first item whose source matches exactly is removed, and its
  // stored key goes up, whatever key is passed, unless another holder keeps it down.
  const Case cases[] = {
      {"same key held twice", {{3, 65}, {5, 65}}, {3, 65}, "5-65,", {}},
      {"source 1 is not source 11", {{11, 65}}, {1, 65}, "11-65,", {}},
      {"stored key wins", {{0, 50}}, {0, 51}, "", {"up 50"}},
      {"first item of the source only", {{2, 10}, {2, 11}}, {2, 0}, "2-11,", {"up 10"}},
      {"empty list", {}, {4, 65}, "", {}},
  };
  for (const auto& c : cases) {
    auto& h = engine->heldKeys;
    h.releaseAll();
    for (const auto& holder : c.held) h.hold(holder.source, holder.key);
    // The injector is cleared after the holds, so only the release's events are compared.
    injector.clear();
    h.GehalteneTasteLoesen(c.released.source, c.released.key);
    EXPECT_EQ(h.GehalteneTasten(), c.left) << c.name;
    EXPECT_EQ(keys(), c.sent) << c.name;
  }
}

TEST_F(HeldKeysTest, NoKeyUpForAKeyThatIsNotDown) {
  auto& h = engine->heldKeys;
  h.TasteLoslassen(65);
  h.GehalteneTasteLoesen(3, 65);
  EXPECT_TRUE(injector.entries.empty());
  // A holder outside the list and a source share the key.
  h.TasteDruecken(65);
  h.hold(3, 65);
  h.GehalteneTasteLoesen(3, 65);
  EXPECT_TRUE(h.pressed(65));
  h.TasteLoslassen(65);
  // The second call finds the key already up and sends nothing.
  h.TasteLoslassen(65);
  EXPECT_EQ(keys(), (std::vector<std::string>{"down 65", "up 65"}));
}

TEST_F(HeldKeysTest, KeyEventsCarryScanCodeAndExtendedFlag) {
  struct Case {
    std::int32_t key;
    std::uint16_t scan;
    bool extended;
  };
  // Each case gives a key and the scan code and extended flag that its down and up events both
  // carry. The two events differ only in the up flag.
  const Case cases[] = {{33, 0x49, true},  {46, 0x53, true},  {37, 0x4B, true}, {47, 0, true},
                        {48, 0x0B, false}, {32, 0x39, false}, {65, 0x1E, false}, {32000, 0, false}};
  for (const auto& c : cases) {
    injector.clear();
    engine->heldKeys.TasteDruecken(c.key);
    engine->heldKeys.TasteLoslassen(c.key);
    const auto sent = injector.keys();
    ASSERT_EQ(sent.size(), 2U);
    const auto vk = static_cast<std::uint16_t>(c.key);
    EXPECT_EQ(sent[0], (platform::KeyEvent{vk, c.scan, false, c.extended})) << c.key;
    EXPECT_EQ(sent[1], (platform::KeyEvent{vk, c.scan, true, c.extended})) << c.key;
  }
}

TEST_F(HeldKeysTest, ReleaseAllReleasesEveryHeldKeyOnceAndForgetsTheList) {
  auto& h = engine->heldKeys;
  h.hold(3, 65);
  h.hold(5, 65);
  h.hold(12, 38);
  h.TasteDruecken(70);
  injector.clear();
  h.releaseAll();
  // Each key goes up once, however many hold it, in rising key order, and this includes the key
  // pressed outside the list.
  EXPECT_EQ(keys(), (std::vector<std::string>{"up 38", "up 65", "up 70"}));
  EXPECT_EQ(h.GehalteneTasten(), "");
  EXPECT_FALSE(h.pressed(65));
}

}  // namespace
}  // namespace tolvani::engine::testing
