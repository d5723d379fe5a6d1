#pragma once
// Key injection and the held-key list: which source holds which key. The list
// is the run window's caption. Two sources may hold the same key: it goes down at
// its first holder and up at its last (PressedKeys).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/key_repeat.h"
#include "engine/pressed_keys.h"
#include "engine/run_window_controls.h"

namespace tolvani::engine {

class HeldKeys {
 public:
  HeldKeys(PressedKeys& keys, KeyRepeat& keyRepeat, RunWindowControls& runWindow);

  // A source presses a key it holds: adds the item, shows the list and presses the key.
  // A source that holds that key already changes nothing.
  void hold(int source, std::int32_t key);
  // Releases the held key of one source (removes its item, lets go of the key it
  // stored) and shows the list; nothing when the source holds none.
  void GehalteneTasteLoesen(int source, std::int32_t key);

  // Presses a key: the items new in the list take their repeat slots, then the key-down
  // goes out for its first holder. A holder outside the list (a throttle field) presses
  // and lets go of its keys this way too; the key-up goes out for the last holder.
  void TasteDruecken(std::int32_t key);
  void TasteLoslassen(std::int32_t key);

  // All items concatenated in list order; "" when empty.
  const std::string& GehalteneTasten() const { return text_; }
  const std::vector<std::string>& items() const { return items_; }
  // Whether any holder holds key down.
  bool pressed(std::int32_t key) const { return keys_.pressed(key); }

  // Lets go of every held key and empties the list (the stop, the end of the program).
  void releaseAll();
  // The run window's caption := the list.
  void showList();

 private:
  // Adds item when absent (true), or removes the first item of its source and lets go of
  // the key that item stored.
  bool GehalteneTastenPflegen(const std::string& item, bool remove);
  void rebuild();

  PressedKeys& keys_;
  KeyRepeat& keyRepeat_;
  RunWindowControls& runWindow_;
  std::vector<std::string> items_;
  std::string text_;
};

}  // namespace tolvani::engine
