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

void ButtonActions::Druecken(int n, int layer) {
  auto& eintrag = GedrueckterEintrag[static_cast<std::size_t>(n)];
  eintrag = Belegung[static_cast<std::size_t>(layer)][static_cast<std::size_t>(n)];
  PadTasteGedrueckt(eintrag, n);
}

void ButtonActions::Loslassen(int n) {
  const std::string eintrag = std::exchange(GedrueckterEintrag[static_cast<std::size_t>(n)], {});
  PadTasteLosgelassen(eintrag, n);
}

void ButtonActions::TastenAktionZerlegen(const std::string& entry) {
  TastenDaten = entry.empty() ? TastenFelder{} : TastenEintragLesen(entry);
}

void ButtonActions::PadTasteGedrueckt(const std::string& entry, int n) {
  TastenAktionZerlegen(entry);
  const int art = TastenArtLesen(TastenDaten[Art]);
  const bool zeitgesteuert =
      exactNumber(TastenDaten[Option]) == kDrueckenLoslassen && zahl(TastenDaten[Zeit]) > 0;
  if (art == kZifferAuf || art == kZifferAb) {
    if (art == kZifferAuf)
      Ziffer = static_cast<std::int16_t>(Ziffer == 9 ? 0 : Ziffer + 1);
    else
      Ziffer = static_cast<std::int16_t>(Ziffer == 0 ? 9 : Ziffer - 1);
    const std::int32_t taste = 48 + Ziffer;
    if (zeitgesteuert)
      ZeitgesteuertStarten(n, std::to_string(taste));
    else
      heldKeys_.Halten(n, taste);
  } else if (art == kTaste) {
    if (zeitgesteuert)
      ZeitgesteuertStarten(n, TastenDaten[Code]);
    else
      heldKeys_.Halten(n, zahl(TastenDaten[Code]));
  } else if (art == kMaus) {
    MausTasteDruecken(n);
  }
  heldKeys_.ListeZeigen();
}

void ButtonActions::ZeitgesteuertStarten(int n, const std::string& code) {
  auto& speicher = TastenSpeicher[static_cast<std::size_t>(n)];
  speicher = TastenDaten;
  speicher[Code] = code;
  PadTasteTakt(n);
}

void ButtonActions::PadTasteLosgelassen(const std::string& entry, int n) {
  TastenAktionZerlegen(entry);
  const int art = TastenArtLesen(TastenDaten[Art]);
  if (art == kZifferAuf || art == kTaste || art == kZifferAb) {
    const std::int32_t taste = art == kTaste ? zahl(TastenDaten[Code]) : 48 + Ziffer;
    const std::int32_t b = std::int32_t{1} << n;
    const int id = timer_id::TimerTaste(n);
    if (zahl(TastenDaten[Zeit]) > 0 && (DrueckMaske & b) != 0) {
      timers_.KillTimer(id);
      DrueckMaske &= ~b;
      maskeZeigen();
      heldKeys_.GehalteneTasteLoesen(n, taste);
    } else if (zahl(TastenDaten[Zeit]) > 0 && (WiederholMaske & b) != 0) {
      // The cycle waits for its repeat: its key is already up.
      timers_.KillTimer(id);
      WiederholMaske &= ~b;
      maskeZeigen();
    } else {
      heldKeys_.GehalteneTasteLoesen(n, taste);
    }
  } else if (art == kMaus) {
    MausTasteLoslassen(n);
  }
}

void ButtonActions::MausTasteDruecken(int n) {
  auto& gehalten = MausGedrueckt[static_cast<std::size_t>(n)];
  if (gehalten) return;  // the button's press was never let go
  const std::int32_t option = ganzeZahl(TastenDaten[Option]).value_or(-1);
  if (mouseButtons_.Druecken(option, zahl(TastenDaten[Zeit])) && istMausknopf(option)) gehalten = option;
}

void ButtonActions::MausTasteLoslassen(int n) {
  // What the press holds goes up; a wheel turn has no release.
  if (const auto gehalten = std::exchange(MausGedrueckt[static_cast<std::size_t>(n)], std::nullopt))
    mouseButtons_.Loslassen(*gehalten);
}

void ButtonActions::AlleBeenden() {
  for (int n = 0; n < 16; ++n) {
    timers_.KillTimer(timer_id::TimerTaste(n));
    MausTasteLoslassen(n);
  }
  DrueckMaske = 0;
  WiederholMaske = 0;
  maskeZeigen();
  GedrueckterEintrag.fill({});
}

void ButtonActions::maskeZeigen() {
  runWindow_.set(runWindow_.Erg[2].caption, std::to_string(DrueckMaske));
}

}  // namespace tolvani::engine
