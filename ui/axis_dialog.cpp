#include "ui/axis_dialog.h"

#include <cmath>
#include <cstdint>

#include "store/axis_file.h"
#include "store/scheme_db.h"

namespace tolvani::ui {

namespace {

constexpr int kTimer1 = 0;
constexpr int kTimer1Interval = 200;

bool valid(int i) { return i >= 0 && i < 6; }

}  // namespace

AxisDialog::AxisDialog(store::Store& store, platform::TimerHost& timers, platform::PadReader& pad)
    : store_(store), timers_(timers), pad_(pad) {}

void AxisDialog::Form_Load() {
  scheme_ = store_.state.AktuellesSchema;
  // The scheme's own record: the assignment in memory may be another scheme's, as a run or
  // the last pick in the main window left it. Axis names compare exactly and case-sensitively.
  store::ZuordnungLaden(store_, scheme_);
  for (std::size_t i = 0; i < 6; ++i) {
    const std::string& n = store_.state.Zuordnung[i];
    if (n.empty()) continue;
    auto& side = c.Auswahl[i];
    auto& direction = c.Richtung[i];
    if (n.front() == 'l' || n.front() == 'r') {
      setText(side, n.front() == 'l' ? "Links" : "Rechts", [] {});
      if (n.back() == 'x') setText(direction, "Links/Rechts", [] {});
      if (n.back() == 'y') setText(direction, "Oben/Unten", [] {});
    } else if (n.front() == 'Z') {
      if (n.back() == '1') setText(side, "Z-Achse", [] {});
      if (n.back() == '2') setText(side, "Schubregler", [] {});
    }
  }
  timers_.setTimer(kTimer1, kTimer1Interval, [this] { Timer1_Timer(); });
}

void AxisDialog::Form_Unload() { timers_.killTimer(kTimer1); }

void AxisDialog::Timer1_Timer() {
  platform::JoyInfo joy;
  // A pad that cannot be read leaves every position at 0.
  const bool read = pad_.read(joy);
  const std::array<std::uint32_t, 6> raw{joy.dwXpos, joy.dwYpos, joy.dwZpos,
                                         joy.dwRpos, joy.dwUpos, joy.dwVpos};
  const double maximum = c.VScroll1[0].max;
  for (std::size_t i = 0; i < 6; ++i) {
    const double p = read ? raw[i] : 0.0;
    // nearbyint rounds a half to the even neighbour.
    const auto value = static_cast<int>(std::nearbyint(p / (65535.0 / 100) * (maximum / 100)));
    setValue(c.VScroll1[i], value, [] {});
  }
}

void AxisDialog::Command1_Click(int index) {
  if (index == 1) {
    Unload();
    return;
  }
  if (index != 0) return;
  if (!choiceComplete()) {
    store_.dialogs.message("Falsche Eingabe");
    return;
  }
  // A scheme deleted in the main window while the dialog was open gets no record back, which a
  // new scheme of its name would take for its own.
  if (!store::schemeStored(store_.dialogs, {store_.state.DatenbankPfad, scheme_},
                                "Die Achsenzuordnung wurde nicht gespeichert."))
    return;
  std::array<std::pair<std::string, std::string>, 6> choice;
  for (std::size_t i = 0; i < 6; ++i) choice[i] = {c.Auswahl[i].text, c.Richtung[i].text};
  store::AchsenZuordnen(store_, scheme_, choice);
  Unload();
}

// Each of the six combinations (either stick across and up-down, "Z-Achse", "Schubregler")
// exactly once: each counter reaches 0 only through one axis of weight 1 and one of weight 2.
bool AxisDialog::choiceComplete() const {
  int left = 3;
  int right = 3;
  int throttle = 3;
  for (std::size_t i = 0; i < 6; ++i) {
    const std::string& s = c.Auswahl[i].text;
    const std::string& d = c.Richtung[i].text;
    const int weight = d == "Links/Rechts" ? 1 : d == "Oben/Unten" ? 2 : 0;
    if (s == "Links") left -= weight;
    else if (s == "Rechts") right -= weight;
    else if (s == "Schubregler") throttle -= 2;
    else if (s == "Z-Achse") throttle -= 1;
  }
  return left == 0 && right == 0 && throttle == 0;
}

void AxisDialog::typeAuswahl(int i, std::string text) {
  if (valid(i)) setText(c.Auswahl[static_cast<std::size_t>(i)], std::move(text), [] {});
}

void AxisDialog::pickAuswahl(int i, int index) {
  if (valid(i)) setListIndex(c.Auswahl[static_cast<std::size_t>(i)], index, [] {});
}

void AxisDialog::typeRichtung(int i, std::string text) {
  if (valid(i)) setText(c.Richtung[static_cast<std::size_t>(i)], std::move(text), [] {});
}

void AxisDialog::pickRichtung(int i, int index) {
  if (valid(i)) setListIndex(c.Richtung[static_cast<std::size_t>(i)], index, [] {});
}

}  // namespace tolvani::ui
