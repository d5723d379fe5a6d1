/*
 * Holds the key table in code order and answers lookups against it three ways. A code is found
 * through an index built at compile time, with no search. A keysym is found by first folding
 * modifier keysyms onto their generic codes and otherwise taking the first table row that carries
 * it. A scan code gives every row that shares it. All results point into the one static table, so
 * they stay valid for the whole run.
 */
#include "platform/virtual_keys.h"

#include <X11/keysym.h>

#include <array>

namespace tolvani::platform {

namespace {

// Scan codes are those of the German layout (Y and Z swapped against the US
// positions), without the E0 prefix, as a key-to-scan-code mapping reports them.
constexpr VirtualKey kKeys[] = {
    {8, "Rücktaste", XK_BackSpace, 0x0E},
    {9, "Tabulator", XK_Tab, 0x0F},
    {13, "Eingabe", XK_Return, 0x1C},
    {16, "Umschalt", XK_Shift_L, 0x2A},
    {17, "Strg", XK_Control_L, 0x1D},
    {18, "Alt", XK_Alt_L, 0x38},
    {19, "Pause", XK_Pause, 0x45},
    {20, "Feststelltaste", XK_Caps_Lock, 0x3A},
    {27, "Esc", XK_Escape, 0x01},
    {32, "Leertaste", XK_space, 0x39},
    {33, "Bild auf", XK_Prior, 0x49},
    {34, "Bild ab", XK_Next, 0x51},
    {35, "Ende", XK_End, 0x4F},
    {36, "Pos1", XK_Home, 0x47},
    {37, "Pfeil links", XK_Left, 0x4B},
    {38, "Pfeil oben", XK_Up, 0x48},
    {39, "Pfeil rechts", XK_Right, 0x4D},
    {40, "Pfeil unten", XK_Down, 0x50},
    // The mapping gives the code of the SysRq position for the print key.
    {44, "Druck", XK_Print, 0x54},
    {45, "Einfg", XK_Insert, 0x52},
    {46, "Entf", XK_Delete, 0x53},
    {48, "0", XK_0, 0x0B},
    {49, "1", XK_1, 0x02},
    {50, "2", XK_2, 0x03},
    {51, "3", XK_3, 0x04},
    {52, "4", XK_4, 0x05},
    {53, "5", XK_5, 0x06},
    {54, "6", XK_6, 0x07},
    {55, "7", XK_7, 0x08},
    {56, "8", XK_8, 0x09},
    {57, "9", XK_9, 0x0A},
    {65, "A", XK_a, 0x1E},
    {66, "B", XK_b, 0x30},
    {67, "C", XK_c, 0x2E},
    {68, "D", XK_d, 0x20},
    {69, "E", XK_e, 0x12},
    {70, "F", XK_f, 0x21},
    {71, "G", XK_g, 0x22},
    {72, "H", XK_h, 0x23},
    {73, "I", XK_i, 0x17},
    {74, "J", XK_j, 0x24},
    {75, "K", XK_k, 0x25},
    {76, "L", XK_l, 0x26},
    {77, "M", XK_m, 0x32},
    {78, "N", XK_n, 0x31},
    {79, "O", XK_o, 0x18},
    {80, "P", XK_p, 0x19},
    {81, "Q", XK_q, 0x10},
    {82, "R", XK_r, 0x13},
    {83, "S", XK_s, 0x1F},
    {84, "T", XK_t, 0x14},
    {85, "U", XK_u, 0x16},
    {86, "V", XK_v, 0x2F},
    {87, "W", XK_w, 0x11},
    {88, "X", XK_x, 0x2D},
    {89, "Y", XK_y, 0x2C},
    {90, "Z", XK_z, 0x15},
    {91, "Windows links", XK_Super_L, 0x5B},
    {92, "Windows rechts", XK_Super_R, 0x5C},
    {93, "Kontextmenü", XK_Menu, 0x5D},
    {96, "Num 0", XK_KP_0, 0x52},
    {97, "Num 1", XK_KP_1, 0x4F},
    {98, "Num 2", XK_KP_2, 0x50},
    {99, "Num 3", XK_KP_3, 0x51},
    {100, "Num 4", XK_KP_4, 0x4B},
    {101, "Num 5", XK_KP_5, 0x4C},
    {102, "Num 6", XK_KP_6, 0x4D},
    {103, "Num 7", XK_KP_7, 0x47},
    {104, "Num 8", XK_KP_8, 0x48},
    {105, "Num 9", XK_KP_9, 0x49},
    {106, "Num *", XK_KP_Multiply, 0x37},
    {107, "Num +", XK_KP_Add, 0x4E},
    {109, "Num -", XK_KP_Subtract, 0x4A},
    {110, "Num ,", XK_KP_Decimal, 0x53},
    {111, "Num /", XK_KP_Divide, 0x35},
    {112, "F1", XK_F1, 0x3B},
    {113, "F2", XK_F2, 0x3C},
    {114, "F3", XK_F3, 0x3D},
    {115, "F4", XK_F4, 0x3E},
    {116, "F5", XK_F5, 0x3F},
    {117, "F6", XK_F6, 0x40},
    {118, "F7", XK_F7, 0x41},
    {119, "F8", XK_F8, 0x42},
    {120, "F9", XK_F9, 0x43},
    {121, "F10", XK_F10, 0x44},
    {122, "F11", XK_F11, 0x57},
    {123, "F12", XK_F12, 0x58},
    {144, "Num", XK_Num_Lock, 0x45},
    {145, "Rollen", XK_Scroll_Lock, 0x46},
    {160, "Umschalt links", XK_Shift_L, 0x2A},
    {161, "Umschalt rechts", XK_Shift_R, 0x36},
    {162, "Strg links", XK_Control_L, 0x1D},
    {163, "Strg rechts", XK_Control_R, 0x1D},
    {164, "Alt links", XK_Alt_L, 0x38},
    // On the German layout the right Alt key is AltGr.
    {165, "Alt Gr", XK_ISO_Level3_Shift, 0x38},
    {186, "Ü", XK_udiaeresis, 0x1A},
    {187, "+", XK_plus, 0x1B},
    {188, "Komma", XK_comma, 0x33},
    {189, "Minus", XK_minus, 0x35},
    {190, "Punkt", XK_period, 0x34},
    {191, "#", XK_numbersign, 0x2B},
    {192, "Ö", XK_odiaeresis, 0x27},
    {219, "ß", XK_ssharp, 0x0C},
    {220, "^", XK_dead_circumflex, 0x29},
    {221, "´", XK_dead_acute, 0x0D},
    {222, "Ä", XK_adiaeresis, 0x28},
    {226, "<", XK_less, 0x56},
};

// Row index + 1 per code; 0 where the code has no row.
constexpr auto kIndex = [] {
  // Zero-initialised, so a code with no row reads 0. Codes run up to 226 here, so 256 slots hold
  // every one.
  std::array<std::uint8_t, 256> index{};
  // Stores i + 1 so that 0 can mean "no row". For example, code 8 is row 0 and is stored as 1.
  for (std::size_t i = 0; i < std::size(kKeys); ++i)
    index[kKeys[i].vk] = static_cast<std::uint8_t>(i + 1);
  return index;
}();

// Index values are i + 1 in a uint8_t with 0 reserved, so at most 254 rows fit; 255 or more would
// wrap or collide with the empty mark.
static_assert(std::size(kKeys) < 255);

// Which side a modifier was pressed on is not kept: both give the generic code.
constexpr struct {
  // Compared against the keysym the capture reports; a keysym may appear here and also on its own
  // row of the table.
  std::uint32_t keysym;
  // One of the generic codes 16, 17 or 18, each of which has a row, so the lookup through it never
  // yields nullptr.
  std::uint16_t vk;
} kModifiers[] = {
    {XK_Shift_L, 16},   {XK_Shift_R, 16}, {XK_Control_L, 17},
    {XK_Control_R, 17}, {XK_Alt_L, 18},   {XK_Alt_R, 18},
    {XK_Meta_L, 18},    {XK_Meta_R, 18},  {XK_ISO_Level3_Shift, 18},
};

}  // namespace

std::span<const VirtualKey> virtualKeys() { return kKeys; }

const VirtualKey* findVirtualKey(std::uint16_t vk) {
  // Codes of 256 and above fall outside the index and cannot have a row.
  if (vk >= kIndex.size() || kIndex[vk] == 0) return nullptr;
  // Undoes the + 1 of the index. For example, code 8 reads 1 and gives kKeys[0], "Rücktaste".
  return &kKeys[kIndex[vk] - 1];
}

const VirtualKey* findVirtualKeyByKeysym(std::uint32_t keysym) {
  // Checked before the table, because the table also lists XK_Shift_L under both 16 and 160.
  // Without this, Shift_R would give row 161 instead of the generic code 16.
  for (const auto& modifier : kModifiers)
    if (modifier.keysym == keysym) return findVirtualKey(modifier.vk);
  // Linear search in table order, so when two rows share a keysym the earlier row wins.
  for (const auto& key : kKeys)
    if (key.keysym == keysym) return &key;
  return nullptr;
}

std::vector<const VirtualKey*> findVirtualKeysByScan(std::uint16_t scan) {
  std::vector<const VirtualKey*> keys;
  // Gathers every match rather than stopping at the first. For example, the scan code of "Strg"
  // also gives "Strg links" and "Strg rechts", in that order.
  for (const auto& key : kKeys)
    if (key.scan == scan) keys.push_back(&key);
  // Empty when no row has this scan code.
  return keys;
}

}  // namespace tolvani::platform
