/*
 * Splits the recorded entries into one list per event kind for test expectations. Each getter
 * walks entries in the order they were sent, keeps only the alternative it asks for, and drops the
 * send times.
 */
#include "platform/fakes/recording_injector.h"

#include <string>

namespace tolvani::platform::fakes {

std::vector<KeyEvent> RecordingInjector::keys() const {
  std::vector<KeyEvent> out;
  for (const auto& e : entries)
    if (const auto* k = std::get_if<KeyEvent>(&e.event)) out.push_back(*k);
  return out;
}

std::vector<MouseEvent> RecordingInjector::mice() const {
  std::vector<MouseEvent> out;
  for (const auto& e : entries)
    if (const auto* m = std::get_if<MouseEvent>(&e.event)) out.push_back(*m);
  return out;
}

std::vector<Repeat> RecordingInjector::repeats() const {
  std::vector<Repeat> out;
  for (const auto& e : entries)
    if (const auto* r = std::get_if<Repeat>(&e.event)) out.push_back(*r);
  return out;
}

std::vector<std::string> RecordingInjector::keyTexts() const {
  std::vector<std::string> out;
  // Built from keys(), so the order matches it; the up flag picks the prefix and vk is written in
  // decimal.
  for (const auto& k : keys()) out.push_back((k.up ? "up " : "down ") + std::to_string(k.vk));
  return out;
}

}  // namespace tolvani::platform::fakes
