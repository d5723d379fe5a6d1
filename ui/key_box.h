#pragma once
// A key capture box. Tab moves the focus on and never reaches the box, so a click on
// the box's prompt offers "Tab" and a double click on that offer takes the Tab key;
// leaving the box brings the prompt back.

#include "platform/form.h"

namespace tolvani::ui {

inline constexpr const char* kClickHere = "Hier Klicken";
inline constexpr const char* kTab = "Tab";
// The virtual-key code that a double click on the offer takes.
inline constexpr int kTabCode = 9;

// Whether the box still shows its prompt: no key reached it since it was entered.
inline bool showsPrompt(const platform::TextBox& box) { return box.text == kClickHere; }
// Whether a double click now takes the Tab key.
inline bool offersTab(const platform::TextBox& box) { return box.text == kTab; }

// A click: the prompt turns into the offer. Whether the text changed.
inline bool offerTab(platform::TextBox& box) {
  if (!showsPrompt(box)) return false;
  box.text = kTab;
  return true;
}

// The focus left the box.
inline void showPrompt(platform::TextBox& box) { box.text = kClickHere; }

}  // namespace tolvani::ui
