#pragma once
// Key injection and the held-key list: which source holds which key.

#include <cstdint>
#include <string>
#include <vector>

namespace tolvani::engine {

class Engine;

class HeldKeys {
 public:
  explicit HeldKeys(Engine& engine);

  // One key-down (then the auto-repeat of newly held keys starts) / one key-up.
  void TasteDruecken(std::int32_t key);
  void TasteLoslassen(std::int32_t key);
  // item: source "-" key ","; adds it when absent, or removes the first item of its
  // source and sends the key-up for the key that item stored.
  void GehalteneTastenPflegen(const std::string& item, bool remove);

  // All items concatenated in list order; "" when empty.
  const std::string& GehalteneTasten() const { return text_; }
  const std::vector<std::string>& items() const { return items_; }
  std::string GehalteneTastenAlt;

  // Sends the key-up for every held key and empties the list and GehalteneTastenAlt
  // (the stop, the end of the program).
  void AlleLoslassen();

 private:
  void rebuild();
  Engine& e_;
  std::vector<std::string> items_;
  std::string text_;
};

// The parts of a held-key item: the text before its first "-", and the text between
// that "-" and the next ",".
std::string QuelleVon(const std::string& item);
std::string TasteVon(const std::string& item);

}  // namespace tolvani::engine
