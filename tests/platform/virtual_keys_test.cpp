/*
 * Tests the virtual-key table that virtualKeys() returns. Each row must have a unique code and
 * name, a non-zero keysym and a one-byte make code. The table must hold exactly the codes a user
 * can assign. Three lookups are checked against the table: by code, by keysym and by scan code.
 * The sided modifier rows are found by their code, but their keysyms lead to the generic
 * modifier's row, and a scan code gives every row that shares it.
 */
#include "platform/virtual_keys.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tolvani::platform {
namespace {

TEST(VirtualKeys, EveryRowIsCompleteAndFoundByItsCode) {
  std::set<std::uint16_t> codes;
  std::set<std::string> names;
  for (const auto& key : virtualKeys()) {
    SCOPED_TRACE(key.vk);
    // insert().second is false when the code is already in the set, so a repeated code fails here.
    EXPECT_TRUE(codes.insert(key.vk).second) << "code twice";
    ASSERT_NE(key.name, nullptr);
    EXPECT_FALSE(std::string(key.name).empty());
    EXPECT_TRUE(names.insert(key.name).second) << "name twice: " << key.name;
    EXPECT_NE(key.keysym, 0u);
    EXPECT_NE(key.scan, 0u);
    // Scan codes are kept as single-byte make codes, so a prefixed value or one with the break bit
    // set fails.
    EXPECT_LT(key.scan, 0x80u) << "a make code, without prefix";
    // The lookup must return the address of this very row in the table, not an equal copy.
    EXPECT_EQ(findVirtualKey(key.vk), &key);
  }
}

TEST(VirtualKeys, EveryAssignableKeyHasARow) {
  std::vector<std::uint16_t> wanted = {
      8,   9,   13,  16,  17,  18,  19,  20,  27,  32,  33,  34,  35,  36,  37,  38,  39,
      40,  44,  45,  46,  91,  92,  93,  106, 107, 109, 110, 111, 144, 145, 160, 161, 162,
      163, 164, 165, 186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222, 226};
  // Adds the ranges that KnownRows spot-checks: digits 0–9 (48–57), letters A–Z (65–90), Num 0–9
  // (96–105) and F1–F12 (112–123).
  for (std::uint16_t vk = 48; vk <= 57; ++vk) wanted.push_back(vk);
  for (std::uint16_t vk = 65; vk <= 90; ++vk) wanted.push_back(vk);
  for (std::uint16_t vk = 96; vk <= 105; ++vk) wanted.push_back(vk);
  for (std::uint16_t vk = 112; vk <= 123; ++vk) wanted.push_back(vk);
  for (auto vk : wanted) EXPECT_NE(findVirtualKey(vk), nullptr) << vk;
  // Every wanted code is found, codes are unique and the sizes match, so the table holds exactly
  // these codes. A duplicate in wanted would also break the count.
  EXPECT_EQ(virtualKeys().size(), wanted.size()) << "a row for a key nobody assigns";
}

TEST(VirtualKeys, UnknownCodesHaveNoRow) {
  // 108 and 124 lie just outside assigned ranges; 256 and 65535 exceed one byte.
  for (int vk : {0, 1, 108, 124, 255, 256, 65535})
    EXPECT_EQ(findVirtualKey(static_cast<std::uint16_t>(vk)), nullptr) << vk;
}

TEST(VirtualKeys, KnownRows) {
  struct Row {
    std::uint16_t vk;
    const char* name;
    std::uint32_t keysym;
    std::uint16_t scan;
  };
  // Letter and umlaut rows carry the unshifted keysym, for example XK_a and XK_udiaeresis.
  const Row rows[] = {
      {65, "A", XK_a, 0x1E},
      {89, "Y", XK_y, 0x2C},  // German positions: Y and Z swapped
      {90, "Z", XK_z, 0x15},
      {48, "0", XK_0, 0x0B},
      {13, "Eingabe", XK_Return, 0x1C},
      {32, "Leertaste", XK_space, 0x39},
      {37, "Pfeil links", XK_Left, 0x4B},
      {40, "Pfeil unten", XK_Down, 0x50},
      {33, "Bild auf", XK_Prior, 0x49},
      {46, "Entf", XK_Delete, 0x53},
      {16, "Umschalt", XK_Shift_L, 0x2A},
      {163, "Strg rechts", XK_Control_R, 0x1D},
      {96, "Num 0", XK_KP_0, 0x52},
      {123, "F12", XK_F12, 0x58},
      {186, "Ü", XK_udiaeresis, 0x1A},
      {219, "ß", XK_ssharp, 0x0C},
      {226, "<", XK_less, 0x56},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.vk);
    const VirtualKey* key = findVirtualKey(row.vk);
    ASSERT_NE(key, nullptr);
    EXPECT_STREQ(key->name, row.name);
    EXPECT_EQ(key->keysym, row.keysym);
    EXPECT_EQ(key->scan, row.scan);
  }
}

TEST(VirtualKeys, EveryRowIsFoundByItsKeysymButSidedModifiersGiveTheGenericCode) {
  // Maps each sided modifier code to the code its keysym lookup yields. For example, 163 with
  // XK_Control_R is found as 17.
  const std::map<std::uint16_t, std::uint16_t> generic = {{160, 16}, {161, 16}, {162, 17},
                                                          {163, 17}, {164, 18}, {165, 18}};
  for (const auto& key : virtualKeys()) {
    SCOPED_TRACE(key.name);
    const VirtualKey* found = findVirtualKeyByKeysym(key.keysym);
    ASSERT_NE(found, nullptr);
    const auto it = generic.find(key.vk);
    // Rows outside the map must find themselves, so no two of them share a keysym.
    EXPECT_EQ(found->vk, it != generic.end() ? it->second : key.vk);
  }
}

TEST(VirtualKeys, KeysymsWithoutARowOfTheirOwn) {
  // Alt and Meta of either side are Alt; shifted and Num-Lock-off symbols find
  // nothing, as capture reads the key's own symbols.
  const std::pair<std::uint32_t, std::uint16_t> cases[] = {
      {XK_Alt_R, 18},     {XK_Meta_L, 18}, {XK_Meta_R, 18},     {0, 0},         {XK_A, 0},
      {XK_Udiaeresis, 0}, {XK_exclam, 0},  {XK_bracketleft, 0}, {XK_KP_End, 0}, {XK_F13, 0}};
  for (const auto& [keysym, vk] : cases) {
    const VirtualKey* found = findVirtualKeyByKeysym(keysym);
    // A missing row reads as code 0, which is what the zero entries expect, keysym 0 among them.
    EXPECT_EQ(found != nullptr ? found->vk : 0, vk) << keysym;
  }
}

TEST(VirtualKeys, ScanCodesGiveEveryRowAtThatPositionInTableOrder) {
  // Collects the codes of the returned rows, keeping the order the lookup gives.
  auto codes = [](std::uint16_t scan) {
    std::vector<std::uint16_t> vks;
    for (const VirtualKey* key : findVirtualKeysByScan(scan)) vks.push_back(key->vk);
    return vks;
  };
  const std::pair<std::uint16_t, std::vector<std::uint16_t>> cases[] = {
      {0x1E, {65}},       {0x15, {90}}, {0x4F, {35, 97}}, {0x1D, {17, 162, 163}},
      {0x35, {111, 189}}, {0x7F, {}},   {0, {}}};
  for (const auto& [scan, vks] : cases) EXPECT_EQ(codes(scan), vks) << scan;
  // Every row must also appear among the rows returned for its own scan code.
  for (const auto& key : virtualKeys()) {
    const auto at = findVirtualKeysByScan(key.scan);
    EXPECT_NE(std::find(at.begin(), at.end(), &key), at.end()) << key.name;
  }
}

}  // namespace
}  // namespace tolvani::platform
