#pragma once
// Key injection and the held-key list: which source holds which key. The list
// is the run window's caption; the keys on it repeat while they are held.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/key_repeat.h"
#include "engine/run_window_controls.h"
#include "platform/injector.h"

namespace tolvani::engine {

class HeldKeys {
 public:
  HeldKeys(platform::Injector& injector, KeyRepeat& keyRepeat, RunWindowControls& runWindow);

  // A source presses a key it holds: adds the item, shows the list and sends the key-down.
  void Halten(int quelle, std::int32_t key);
  // Releases the held key of one source (stops its repeat, removes its item, key-up)
  // and shows the list; nothing when the source holds none.
  void GehalteneTasteLoesen(int quelle, std::int32_t key);

  // One key-down (then the auto-repeat of newly held keys starts) / one key-up.
  void TasteDruecken(std::int32_t key);
  void TasteLoslassen(std::int32_t key);
  // item: source "-" key ","; adds it when absent, or removes the first item of its
  // source and sends the key-up for the key that item stored.
  void GehalteneTastenPflegen(const std::string& item, bool remove);

  // All items concatenated in list order; "" when empty.
  const std::string& GehalteneTasten() const { return text_; }
  const std::vector<std::string>& items() const { return items_; }

  // Sends the key-up for every held key and empties the list (the stop, the end of the program).
  void AlleLoslassen();
  // The run window's caption := the list.
  void ListeZeigen();

 private:
  void rebuild();

  platform::Injector& injector_;
  KeyRepeat& keyRepeat_;
  RunWindowControls& runWindow_;
  std::vector<std::string> items_;
  std::string text_;
};

}  // namespace tolvani::engine
