#include "engine/button_actions.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/text_fields.h"
#include "platform/injector.h"

namespace tolvani::engine {

namespace {

std::string posten(int quelle, const std::string& taste) {
  return std::to_string(quelle) + "-" + taste + ",";
}

}  // namespace

ButtonActions::ButtonActions(Engine& engine) : e_(engine) {}

void ButtonActions::TastenAktionZerlegen(const std::string& entry) {
  for (auto& feld : TastenDaten) feld.clear();
  if (entry.empty()) return;
  std::vector<std::string> stuecke = split(entry, ',');
  const std::vector<std::string> rest = split(stuecke.back(), '-');
  stuecke.pop_back();
  stuecke.insert(stuecke.end(), rest.begin(), rest.end());
  for (std::size_t i = 0; i < stuecke.size() && i < TastenDaten.size(); ++i)
    TastenDaten[i] = stuecke[i];
}

void ButtonActions::PadTasteGedrueckt(const std::string& entry, int n) {
  TastenAktionZerlegen(entry);
  const std::string& art = TastenDaten[Art];
  const bool zeitgesteuert = TastenDaten[Option] == "1" && zahl(TastenDaten[Zeit]) > 0;
  if (art == "0" || art == "2") {
    if (art == "0")
      Ziffer = static_cast<std::int16_t>(Ziffer == 9 ? 0 : Ziffer + 1);
    else
      Ziffer = static_cast<std::int16_t>(Ziffer == 0 ? 9 : Ziffer - 1);
    const std::int32_t taste = 48 + Ziffer;
    if (zeitgesteuert) {
      ZeitgesteuertStarten(n, std::to_string(taste));
    } else {
      e_.heldKeys.GehalteneTastenPflegen(posten(n, std::to_string(taste)), false);
      e_.heldKeys.TasteDruecken(taste);
    }
  } else if (art == "1") {
    if (zeitgesteuert) {
      ZeitgesteuertStarten(n, TastenDaten[Code]);
    } else {
      e_.heldKeys.GehalteneTastenPflegen(posten(n, TastenDaten[Code]), false);
      e_.heldKeys.TasteDruecken(zahl(TastenDaten[Code]));
    }
  } else if (art == "5") {
    MausTasteDruecken(n);
  }
  e_.runWindow.setCaption(e_.heldKeys.GehalteneTasten());
}

void ButtonActions::ZeitgesteuertStarten(int n, const std::string& code) {
  auto& speicher = TastenSpeicher[static_cast<std::size_t>(n)];
  for (std::size_t i = 0; i < speicher.size(); ++i) speicher[i] = TastenDaten[i];
  speicher[Code] = code;
  PadTasteTakt(n);
}

void ButtonActions::PadTasteLosgelassen(const std::string& entry, int n) {
  TastenAktionZerlegen(entry);
  const std::string& art = TastenDaten[Art];
  if (art == "0" || art == "1" || art == "2") {
    const std::int32_t taste = art == "1" ? zahl(TastenDaten[Code]) : 48 + Ziffer;
    const std::int32_t b = std::int32_t{1} << n;
    const int id = timer_id::TimerTaste(n);
    if (zahl(TastenDaten[Zeit]) > 0 && (DrueckMaske & b) != 0) {
      e_.timers.KillTimer(id);
      DrueckMaske &= ~b;
      e_.runWindow.Erg[2] = std::to_string(DrueckMaske);
      GehalteneTasteLoesen(n, taste);
    } else if (zahl(TastenDaten[Zeit]) > 0 && (WiederholMaske & b) != 0) {
      // The cycle waits for its repeat: its key is already up.
      e_.timers.KillTimer(id);
      WiederholMaske &= ~b;
      e_.runWindow.Erg[2] = std::to_string(DrueckMaske);
    } else {
      GehalteneTasteLoesen(n, taste);
    }
  } else if (art == "5") {
    MausTasteLoslassen(n);
  }
}

void ButtonActions::GehalteneTasteLoesen(int source, std::int32_t key) {
  auto& held = e_.heldKeys;
  if (held.GehalteneTasten().empty()) return;
  const std::string quelle = std::to_string(source);
  if (std::none_of(held.items().begin(), held.items().end(),
                   [&](const std::string& item) { return QuelleVon(item) == quelle; }))
    return;
  const std::string item = posten(source, std::to_string(key));
  e_.keyRepeat.TimerKill(item);
  held.GehalteneTastenPflegen(item, true);
  held.GehalteneTastenAlt = held.GehalteneTasten();
  e_.runWindow.setCaption(held.GehalteneTasten());
}

void ButtonActions::MausTasteDruecken(int n) {
  namespace mouse = platform::mouse;
  const std::string& option = TastenDaten[Option];
  std::uint32_t flags = 0;
  std::uint32_t hoch = 0;
  std::int32_t data = 0;
  if (option == "0") {
    flags = mouse::LeftDown;
    hoch = mouse::LeftUp;
  } else if (option == "1") {
    flags = mouse::RightDown;
    hoch = mouse::RightUp;
  } else if (option == "2") {
    flags = mouse::MiddleDown;
    hoch = mouse::MiddleUp;
  } else if (option == "3") {
    flags = mouse::Wheel;
    data = zahl(TastenDaten[Zeit]);
  } else if (option == "4") {
    flags = mouse::Wheel;
    data = -zahl(TastenDaten[Zeit]);
  } else {
    return;
  }
  e_.mouseEvent(flags, 0, 0, data);
  if (hoch != 0) MausGedrueckt[static_cast<std::size_t>(n)] = hoch;
}

void ButtonActions::MausTasteLoslassen(int n) {
  namespace mouse = platform::mouse;
  const std::string& option = TastenDaten[Option];
  std::uint32_t flags = 0;
  if (option == "0")
    flags = mouse::LeftUp;
  else if (option == "1")
    flags = mouse::RightUp;
  else if (option == "2")
    flags = mouse::MiddleUp;
  else
    return;
  e_.mouseEvent(flags, 0, 0, 0);
  MausGedrueckt[static_cast<std::size_t>(n)] = 0;
}

void ButtonActions::AlleBeenden() {
  for (int n = 0; n < 16; ++n) {
    e_.timers.KillTimer(timer_id::TimerTaste(n));
    auto& hoch = MausGedrueckt[static_cast<std::size_t>(n)];
    if (hoch != 0) e_.mouseEvent(hoch, 0, 0, 0);
    hoch = 0;
  }
  DrueckMaske = 0;
  WiederholMaske = 0;
  e_.runWindow.Erg[2] = std::to_string(DrueckMaske);
}

}  // namespace tolvani::engine
