#include "platform/virtual_keys.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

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
    EXPECT_TRUE(codes.insert(key.vk).second) << "code twice";
    ASSERT_NE(key.name, nullptr);
    EXPECT_FALSE(std::string(key.name).empty());
    EXPECT_TRUE(names.insert(key.name).second) << "name twice: " << key.name;
    EXPECT_NE(key.keysym, 0u);
    EXPECT_NE(key.scan, 0u);
    EXPECT_LT(key.scan, 0x80u) << "a make code, without prefix";
    EXPECT_EQ(findVirtualKey(key.vk), &key);
  }
}

TEST(VirtualKeys, EveryAssignableKeyHasARow) {
  std::vector<std::uint16_t> wanted = {
      8,   9,   13,  16,  17,  18,  19,  20,  27,  32,  33,  34,  35,  36,  37,  38,  39,
      40,  44,  45,  46,  91,  92,  93,  106, 107, 109, 110, 111, 144, 145, 160, 161, 162,
      163, 164, 165, 186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222, 226};
  for (std::uint16_t vk = 48; vk <= 57; ++vk) wanted.push_back(vk);
  for (std::uint16_t vk = 65; vk <= 90; ++vk) wanted.push_back(vk);
  for (std::uint16_t vk = 96; vk <= 105; ++vk) wanted.push_back(vk);
  for (std::uint16_t vk = 112; vk <= 123; ++vk) wanted.push_back(vk);
  for (auto vk : wanted) EXPECT_NE(findVirtualKey(vk), nullptr) << vk;
  EXPECT_EQ(virtualKeys().size(), wanted.size()) << "a row for a key nobody assigns";
}

TEST(VirtualKeys, UnknownCodesHaveNoRow) {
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

}  // namespace
}  // namespace tolvani::platform
