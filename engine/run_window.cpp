#include "engine/run_window.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "store/button_entries.h"
#include "store/filter_settings.h"
#include "store/program_state.h"

namespace tolvani::engine {

namespace {

// HScroll1 index groups: window length, minimum count, tolerance.
bool istFensterlaenge(int index) { return index == 0 || index == 2 || index == 6 || index == 8; }
bool istMindestzahl(int index) { return index == 1 || index == 3 || index == 7 || index == 9; }

}  // namespace

RunWindow::RunWindow(Engine& engine) : e_(engine) { designWerte(); }

int RunWindow::filterMinimum(int index) { return istFensterlaenge(index) ? 1 : 0; }

int RunWindow::filterMaximum(int index) {
  if (istFensterlaenge(index)) return 30;
  return istMindestzahl(index) ? 15 : 1000;
}

void RunWindow::designWerte() {
  Caption = "Schema gestartet";
  for (int i = 0; i < 12; ++i) {
    HScroll1[static_cast<std::size_t>(i)] = filterMinimum(i);
    Label3[static_cast<std::size_t>(i)] = std::to_string(filterMinimum(i));
  }
  HScroll2 = 0;
  Label4 = "0";
  Erg.fill({});
  Text3.fill("Text3");
  lblUmschalt.clear();
  Label1.fill("Label1");
  Option1 = -1;
  Command1 = {"Stop", "SensiTast"};
  Hoehe = kHoeheKompakt;
}

void RunWindow::Load() {
  if (loaded_) return;
  loaded_ = true;
  designWerte();
  store::UmschaltTastenLoeschen(e_.store.state);
  e_.keyRepeat.Laden();
  store::SensibleLesenSchreiben(e_.store, *this, 0);
  store::SensibleRLesenSchreiben(e_.store, *this, 0);
  Umschalt1Maske = 0;
  Umschalt2Maske = 0;
  store::BelegungLesen(e_.store, Belegung);
  TasteBelegen();
  store::FunktionLesen(e_.store, *this);
  e_.throttle.Schubregler_erstellen();
  e_.zoneTables.ZonenTabellenLadenLinks(0);
  e_.mainWindow->hide();
  e_.platform.windowTimers.setTimer(window_timer_id::tmrSpiel, 5, [this] { tmrSpiel_Timer(); });
  tmrSpielAktiv_ = true;
  if (listener_ != nullptr) listener_->runWindowLoaded();
}

void RunWindow::tmrSpiel_Timer() {
  platform::JoyInfo joy;
  const bool gelesen = e_.platform.pad.read(joy);
  // A pad that cannot be read counts as a pad at rest, so whatever it held is let go.
  JoyJetzt = gelesen ? joy : platform::JoyInfo::neutral();
  if (!gelesen && !PadVerloren) {
    e_.sticks.AlleBeenden();
    e_.throttle.AlleBeenden();
  }
  PadVerloren = !gelesen;
  Beschriften();
  SticksAuswerten();
  Steuerkreuz();
  if (!PadVerloren) e_.throttle.Schubregler();
  melden();
}

void RunWindow::SticksAuswerten() {
  if (!PadVerloren) e_.sticks.StickAuswerten();
}

void RunWindow::Druecken(int n) {
  auto& eintrag = GedrueckterEintrag[static_cast<std::size_t>(n)];
  eintrag = Belegung[static_cast<std::size_t>(Ebene)][static_cast<std::size_t>(n)];
  e_.buttons.PadTasteGedrueckt(eintrag, n);
}

void RunWindow::Loslassen(int n) {
  const std::string eintrag = std::exchange(GedrueckterEintrag[static_cast<std::size_t>(n)], {});
  e_.buttons.PadTasteLosgelassen(eintrag, n);
}

void RunWindow::Command1_Click(int index) {
  if (!loaded_ || index < 0 || index > 1) return;
  auto& caption = Command1[static_cast<std::size_t>(index)];
  const bool pausieren = caption == (index == 0 ? "Stop" : "SensiTast");
  if (pausieren) {
    e_.platform.windowTimers.killTimer(window_timer_id::tmrSpiel);
    tmrSpielAktiv_ = false;
    caption = "Start";
    if (e_.sampling.AbtastungAktiv()) {
      e_.sampling.AbtastungBeenden(false);
      e_.timers.KillTimer(timer_id::TimerAbsolutRechts);
      e_.timers.KillTimer(timer_id::TimerAbsolutLinks);
    }
    if (index == 1) Hoehe = kHoeheTestfeld;
  } else {
    e_.platform.windowTimers.setTimer(window_timer_id::tmrSpiel, 5, [this] { tmrSpiel_Timer(); });
    tmrSpielAktiv_ = true;
    caption = index == 0 ? "Stop" : "SensiTast";
    if (index == 1) Hoehe = kHoeheKompakt;
  }
  melden();
}

void RunWindow::setFilterValue(int index, int value) {
  if (index < 0 || index > 11) return;
  // A scroll bar holds no value outside its range.
  value = std::clamp(value, filterMinimum(index), filterMaximum(index));
  auto& bar = HScroll1[static_cast<std::size_t>(index)];
  if (bar == value) return;
  bar = value;
  HScroll1_Change(index);
  melden();
}

void RunWindow::HScroll1_Change(int index) {
  e_.sampling.AbtastungBeenden(false);
  Label3[static_cast<std::size_t>(index)] = std::to_string(HScroll1[static_cast<std::size_t>(index)]);
}

void RunWindow::setRepeatInterval(int value) {
  value = std::clamp(value, 0, kWiederholMaximum);
  if (HScroll2 == value) return;
  HScroll2 = value;
  HScroll2_Change();
  melden();
}

void RunWindow::HScroll2_Change() { Label4 = std::to_string(HScroll2); }

void RunWindow::selectOption(int n) {
  if (n < 0 || n > 2 || Option1 == n) return;
  Option1 = n;
  Option1_Click(n);
  melden();
}

void RunWindow::Option1_Click(int index) { store::FunktionSpeichern(e_.store, index); }

void RunWindow::setCaption(const std::string& caption) {
  Caption = caption;
  melden();
}

void RunWindow::Unload() {
  if (!loaded_) return;
  e_.throttle.StufenLeeren();
  e_.keyRepeat.Entladen();
  beenden();
  // The window goes, and every timer set on it with it.
  e_.platform.timers.killAll();
  loaded_ = false;
  if (listener_ != nullptr) listener_->runWindowUnloaded();
}

void RunWindow::beenden() {
  e_.mainWindow->setStartCaption("Schema starten");
  if (e_.store.state.OffenerStickEditor == 0) e_.mainWindow->show();
  e_.sampling.AbtastungBeenden(false);
  store::SensibleLesenSchreiben(e_.store, *this, 1);
  store::SensibleRLesenSchreiben(e_.store, *this, 1);
  e_.timers.AlleTimerKillen();
  e_.platform.windowTimers.killTimer(window_timer_id::tmrSpiel);
  tmrSpielAktiv_ = false;
  // Nothing the run pressed stays pressed.
  e_.sticks.AlleBeenden();
  e_.throttle.AlleBeenden();
  e_.buttons.AlleBeenden();
  e_.heldKeys.AlleLoslassen();
  frischBeginnen();
}

void RunWindow::frischBeginnen() {
  Ebene = 0;
  Umschalt1Fest = 0;
  Umschalt2Fest = 0;
  LoesenVorgemerkt = 0;
  JoyVorher = platform::JoyInfo::neutral();
  KreuzCode = -1;
  KreuzCodeVorher = -1;
  KreuzWinkelVorher = 65535;
  GedrueckterEintrag.fill({});
  PadVerloren = false;
}

void RunWindow::melden() {
  if (listener_ != nullptr) listener_->runWindowChanged();
}

}  // namespace tolvani::engine
