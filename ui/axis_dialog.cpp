#include "ui/axis_dialog.h"

#include <cmath>
#include <cstdint>

#include "store/axis_file.h"
#include "store/scheme_db.h"

namespace tolvani::ui {

namespace {

constexpr int kTimer1 = 0;
constexpr int kTimer1Intervall = 200;

bool gueltig(int i) { return i >= 0 && i < 6; }

}  // namespace

AxisDialog::AxisDialog(store::Store& store, platform::TimerHost& timers, platform::PadReader& pad)
    : store_(store), timers_(timers), pad_(pad) {}

void AxisDialog::Form_Load() {
  schema_ = store_.state.AktuellesSchema;
  // The scheme's own record: the assignment in memory may be another scheme's, as a run or
  // the last pick in the main window left it. Axis names compare exactly and case-sensitively.
  store::ZuordnungLaden(store_, schema_);
  for (std::size_t i = 0; i < 6; ++i) {
    const std::string& n = store_.state.Zuordnung[i];
    if (n.empty()) continue;
    auto& seite = c.Auswahl[i];
    auto& richtung = c.Richtung[i];
    if (n.front() == 'l' || n.front() == 'r') {
      setText(seite, n.front() == 'l' ? "Links" : "Rechts", [] {});
      if (n.back() == 'x') setText(richtung, "Links/Rechts", [] {});
      if (n.back() == 'y') setText(richtung, "Oben/Unten", [] {});
    } else if (n.front() == 'Z') {
      if (n.back() == '1') setText(seite, "Z-Achse", [] {});
      if (n.back() == '2') setText(seite, "Schubregler", [] {});
    }
  }
  timers_.setTimer(kTimer1, kTimer1Intervall, [this] { Timer1_Timer(); });
}

void AxisDialog::Form_Unload() { timers_.killTimer(kTimer1); }

void AxisDialog::Timer1_Timer() {
  platform::JoyInfo joy;
  // A pad that cannot be read leaves every position at 0.
  const bool gelesen = pad_.read(joy);
  const std::array<std::uint32_t, 6> roh{joy.dwXpos, joy.dwYpos, joy.dwZpos,
                                         joy.dwRpos, joy.dwUpos, joy.dwVpos};
  const double maximum = c.VScroll1[0].max;
  for (std::size_t i = 0; i < 6; ++i) {
    const double p = gelesen ? roh[i] : 0.0;
    // nearbyint rounds a half to the even neighbour.
    const auto wert = static_cast<int>(std::nearbyint(p / (65535.0 / 100) * (maximum / 100)));
    setValue(c.VScroll1[i], wert, [] {});
  }
}

void AxisDialog::Command1_Click(int index) {
  if (index == 1) {
    Unload();
    return;
  }
  if (index != 0) return;
  if (!AuswahlVollstaendig()) {
    store_.dialogs.message("Falsche Eingabe");
    return;
  }
  // A scheme deleted in the main window while the dialog was open gets no record back, which a
  // new scheme of its name would take for its own.
  if (!store::schemeStored(store_.dialogs, {store_.state.DatenbankPfad, schema_},
                                "Die Achsenzuordnung wurde nicht gespeichert."))
    return;
  std::array<std::pair<std::string, std::string>, 6> auswahl;
  for (std::size_t i = 0; i < 6; ++i) auswahl[i] = {c.Auswahl[i].text, c.Richtung[i].text};
  store::AchsenZuordnen(store_, schema_, auswahl);
  Unload();
}

// Each of the six combinations (either stick across and up-down, "Z-Achse", "Schubregler")
// exactly once: each counter reaches 0 only through one axis of weight 1 and one of weight 2.
bool AxisDialog::AuswahlVollstaendig() const {
  int links = 3;
  int rechts = 3;
  int schub = 3;
  for (std::size_t i = 0; i < 6; ++i) {
    const std::string& s = c.Auswahl[i].text;
    const std::string& d = c.Richtung[i].text;
    const int gewicht = d == "Links/Rechts" ? 1 : d == "Oben/Unten" ? 2 : 0;
    if (s == "Links") links -= gewicht;
    else if (s == "Rechts") rechts -= gewicht;
    else if (s == "Schubregler") schub -= 2;
    else if (s == "Z-Achse") schub -= 1;
  }
  return links == 0 && rechts == 0 && schub == 0;
}

void AxisDialog::typeAuswahl(int i, std::string text) {
  if (gueltig(i)) setText(c.Auswahl[static_cast<std::size_t>(i)], std::move(text), [] {});
}

void AxisDialog::pickAuswahl(int i, int index) {
  if (gueltig(i)) setListIndex(c.Auswahl[static_cast<std::size_t>(i)], index, [] {});
}

void AxisDialog::typeRichtung(int i, std::string text) {
  if (gueltig(i)) setText(c.Richtung[static_cast<std::size_t>(i)], std::move(text), [] {});
}

void AxisDialog::pickRichtung(int i, int index) {
  if (gueltig(i)) setListIndex(c.Richtung[static_cast<std::size_t>(i)], index, [] {});
}

}  // namespace tolvani::ui
