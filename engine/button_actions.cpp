/*
 * Carries out pad button and d-pad row entries. press copies the active layer's entry into
 * pressedEntry, and release hands that same entry on, so a layer switch while the button is held
 * cannot change what the release undoes. Key entries are either held or run as timed presses on
 * the row's own timer; mouse entries go to HeldMouseButtons. Digit kinds step the shared Ziffer
 * and use key 48 plus it.
 */
#include "engine/button_actions.h"

#include <utility>

#include "store/key_mode.h"
#include "store/mouse_options.h"
#include "store/text_fields.h"

namespace tolvani::engine {

using namespace store;

ButtonActions::ButtonActions(HeldKeys& heldKeys, HeldMouseButtons& mouseButtons, Timers& timers,
                             RunWindowControls& runWindow)
    : heldKeys_(heldKeys), mouseButtons_(mouseButtons), timers_(timers), runWindow_(runWindow) {}

void ButtonActions::press(int n, int layer) {
  auto& entry = pressedEntry[static_cast<std::size_t>(n)];
  entry = Belegung[static_cast<std::size_t>(layer)][static_cast<std::size_t>(n)];
  PadTasteGedrueckt(entry, n);
}

void ButtonActions::release(int n) {
  // std::exchange empties the row's stored entry before its release runs.
  const std::string entry = std::exchange(pressedEntry[static_cast<std::size_t>(n)], {});
  PadTasteLosgelassen(entry, n);
}

void ButtonActions::TastenAktionZerlegen(const std::string& entry) {
  TastenDaten = entry.empty() ? EntryFields{} : readButtonEntry(entry);
}

void ButtonActions::PadTasteGedrueckt(const std::string& entry, int n) {
  TastenAktionZerlegen(entry);
  const int kind = readEntryKind(TastenDaten[Art]);
  // A press is timed only when its option is exactly kPressRelease and its time is above zero;
  // otherwise the key is held until the release.
  const bool timed =
      exactNumber(TastenDaten[Option]) == kPressRelease && number(TastenDaten[Zeit]) > 0;
  if (kind == kDigitUp || kind == kDigitDown) {
    // Ziffer wraps around: up from 9 gives 0, and down from 0 gives 9. With Ziffer at 3, an up
    // press leaves it at 4 and uses key 52.
    if (kind == kDigitUp)
      Ziffer = static_cast<std::int16_t>(Ziffer == 9 ? 0 : Ziffer + 1);
    else
      Ziffer = static_cast<std::int16_t>(Ziffer == 0 ? 9 : Ziffer - 1);
    const std::int32_t key = 48 + Ziffer;
    if (timed)
      startTimed(n, std::to_string(key));
    else
      heldKeys_.hold(n, key);
  } else if (kind == kKey) {
    if (timed)
      startTimed(n, TastenDaten[Code]);
    else
      heldKeys_.hold(n, number(TastenDaten[Code]));
  } else if (kind == kMouse) {
    MausTasteDruecken(n);
  }
  heldKeys_.showList();
}

void ButtonActions::startTimed(int n, const std::string& code) {
  auto& memory = TastenSpeicher[static_cast<std::size_t>(n)];
  memory = TastenDaten;
  memory[Code] = code;
  PadTasteTakt(n);
}

void ButtonActions::PadTasteLosgelassen(const std::string& entry, int n) {
  TastenAktionZerlegen(entry);
  const int kind = readEntryKind(TastenDaten[Art]);
  if (kind == kDigitUp || kind == kKey || kind == kDigitDown) {
    const std::int32_t key = kind == kKey ? number(TastenDaten[Code]) : 48 + Ziffer;
    // Row n's bit in both masks: row 3 gives 8.
    const std::int32_t b = std::int32_t{1} << n;
    const int id = timer_id::TimerTaste(n);
    // A timed press still holding its key stops its timer and lets the key go. One waiting for its
    // repeat only stops its timer. Every other case releases the held key.
    if (number(TastenDaten[Zeit]) > 0 && (DrueckMaske & b) != 0) {
      timers_.KillTimer(id);
      DrueckMaske &= ~b;
      showMask();
      heldKeys_.GehalteneTasteLoesen(n, key);
    } else if (number(TastenDaten[Zeit]) > 0 && (WiederholMaske & b) != 0) {
      // The cycle waits for its repeat: its key is already up.
      timers_.KillTimer(id);
      WiederholMaske &= ~b;
      showMask();
    } else {
      heldKeys_.GehalteneTasteLoesen(n, key);
    }
  } else if (kind == kMouse) {
    MausTasteLoslassen(n);
  }
}

void ButtonActions::MausTasteDruecken(int n) {
  auto& held = mousePressed[static_cast<std::size_t>(n)];
  if (held) return;  // the button's press was never let go
  // A non-numeric option becomes -1. The row counts as holding a button only when the press
  // succeeds and the option names a mouse button.
  const std::int32_t option = wholeNumber(TastenDaten[Option]).value_or(-1);
  if (mouseButtons_.press(option, number(TastenDaten[Zeit])) && isMouseButton(option)) held = option;
}

void ButtonActions::MausTasteLoslassen(int n) {
  // What the press holds goes up; a wheel turn has no release.
  if (const auto held = std::exchange(mousePressed[static_cast<std::size_t>(n)], std::nullopt))
    mouseButtons_.release(*held);
}

void ButtonActions::endAll() {
  for (int n = 0; n < 16; ++n) {
    timers_.KillTimer(timer_id::TimerTaste(n));
    MausTasteLoslassen(n);
  }
  DrueckMaske = 0;
  WiederholMaske = 0;
  showMask();
  pressedEntry.fill({});
}

void ButtonActions::showMask() {
  // Only DrueckMaske is shown, though changes to WiederholMaske refresh it too.
  runWindow_.set(runWindow_.Erg[2].caption, std::to_string(DrueckMaske));
}

}  // namespace tolvani::engine
