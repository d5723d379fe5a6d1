#pragma once
// What a pad button or d-pad row does on its press and release, including
// timed presses on the button's own timer.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/held_keys.h"
#include "engine/held_mouse_buttons.h"
#include "engine/run_window_controls.h"
#include "engine/timers.h"
#include "store/button_entries.h"

namespace tolvani::engine {

class ButtonActions {
 public:
  // The run window's Erg(2) shows the mask of the timed presses that hold their key.
  ButtonActions(HeldKeys& heldKeys, HeldMouseButtons& mouseButtons, Timers& timers,
                RunWindowControls& runWindow);

  // The press of row n (0..11 buttons, 12..15 d-pad rows) in the given layer, and its
  // release with the entry its press used, whatever layer is active by then.
  void press(int n, int layer);
  void release(int n);

  void PadTasteGedrueckt(const std::string& entry, int n);
  void PadTasteLosgelassen(const std::string& entry, int n);

  // Splits an entry into TastenDaten; an empty entry leaves every field empty.
  void TastenAktionZerlegen(const std::string& entry);

  // The timed press of PadTaste n: called by its press, then by its timer.
  void PadTasteTakt(int n);

  // Ends every timed press, releases every mouse button a button holds and clears the
  // masks and the pressed entries (the stop, the end of the program). Held keys go
  // with the held-key list.
  void endAll();

  // The scheme's entries: [layer][row], texts as stored.
  store::AssignmentTable Belegung;
  // Per row: the entry its press used, which its release uses too.
  std::array<std::string, 16> pressedEntry;

  std::int16_t Ziffer = 0;
  std::int32_t DrueckMaske = 0;
  std::int32_t WiederholMaske = 0;
  store::EntryFields TastenDaten;
  // Per PadTaste: the fields of its last timed press, Code holding the key to press.
  std::array<store::EntryFields, 16> TastenSpeicher;
  // Per PadTaste: the mouse option whose button it holds down.
  std::array<std::optional<std::int32_t>, 16> mousePressed{};

 private:
  void MausTasteDruecken(int n);
  void MausTasteLoslassen(int n);
  void startTimed(int n, const std::string& code);
  void showMask();

  HeldKeys& heldKeys_;
  HeldMouseButtons& mouseButtons_;
  Timers& timers_;
  RunWindowControls& runWindow_;
};

}  // namespace tolvani::engine
