#include "engine/run_window.h"

#include "store/button_entries.h"
#include "store/program_state.h"

namespace tolvani::engine {

RunWindow::RunWindow(store::Store& store, PadRunde& pad, platform::TimerHost& windowTimers,
                     RunZones& zones, RunParts parts)
    : store_(store), pad_(pad), windowTimers_(windowTimers), zones_(zones), p_(parts) {}

void RunWindow::Laden(const std::string& schema) {
  if (loaded()) return;
  ort_ = {store_.state.DatenbankPfad, schema};
  Load();
}

void RunWindow::Form_Load() {
  store::UmschaltTastenLoeschen(store_.state);
  storedSettings_ = store::loadFilterSettings(store_.dialogs, ort_, *this);
  p_.shiftLayers.MaskenLoeschen();
  store::BelegungLesen(store_.dialogs, ort_, p_.buttons.Belegung);
  p_.shiftLayers.TasteBelegen();
  storedOption_.reset();
  store::FunktionLesen(store_.dialogs, ort_, *this);
  p_.throttle.Schubregler_erstellen(ort_.schema);
  zones_.schemaSetzen(ort_);
  zones_.laden(0);
  // The shift layers too, so that a switch in the game reads no table.
  zones_.vorladen();
  mainWindow_->hide();
  tmrSpielStarten();
}

void RunWindow::tmrSpielStarten() {
  windowTimers_.setTimer(window_timer_id::tmrSpiel, 5, [this] { tmrSpiel_Timer(); });
  tmrSpielAktiv_ = true;
}

void RunWindow::tmrSpiel_Timer() {
  const PadRunde::Runde runde(pad_);
  platform::JoyInfo joy;
  const bool gelesen = pad_.read(joy);
  // A pad that cannot be read counts as a pad at rest, so whatever it held is let go.
  JoyJetzt = gelesen ? joy : platform::JoyInfo::neutral();
  if (!gelesen && !PadVerloren) {
    p_.sticks.AlleBeenden();
    p_.throttle.AlleBeenden();
  }
  PadVerloren = !gelesen;
  p_.shiftLayers.Beschriften(JoyJetzt, !PadVerloren);
  if (!PadVerloren) p_.sticks.StickAuswerten(p_.shiftLayers.Ebene);
  p_.dpad.Steuerkreuz(JoyJetzt.dwPOV, p_.shiftLayers.Ebene);
  if (!PadVerloren) p_.throttle.Schubregler();
}

void RunWindow::Command1_Click(int index) {
  if (!loaded() || index < 0 || index > 1) return;
  auto& caption = c.Command1[static_cast<std::size_t>(index)].caption;
  const bool pausieren = caption == (index == 0 ? "Stop" : "SensiTast");
  if (pausieren) {
    windowTimers_.killTimer(window_timer_id::tmrSpiel);
    tmrSpielAktiv_ = false;
    caption = "Start";
    // Nothing the run holds outlives the pause; the caption shows the list as it is now.
    allesBeenden();
    p_.heldKeys.ListeZeigen();
    if (index == 1) c.Hoehe = RunWindowControls::kHoeheTestfeld;
  } else {
    tmrSpielStarten();
    caption = index == 0 ? "Stop" : "SensiTast";
    if (index == 1) c.Hoehe = RunWindowControls::kHoeheKompakt;
  }
  changed();
}

void RunWindow::setFilterValue(int index, int value) {
  if (index < 0 || index > 11) return;
  setValue(c.HScroll1[static_cast<std::size_t>(index)], value, [this, index] { HScroll1_Change(index); });
}

void RunWindow::HScroll1_Change(int index) {
  p_.sampling.AbtastungBeenden(false);
  const auto i = static_cast<std::size_t>(index);
  c.Label3[i].caption = std::to_string(c.HScroll1[i].value);
}

void RunWindow::setRepeatInterval(int value) { setValue(c.HScroll2, value, [this] { HScroll2_Change(); }); }

void RunWindow::HScroll2_Change() { c.Label4.caption = std::to_string(c.HScroll2.value); }

void RunWindow::selectOption(int n) {
  storedOption_ = n;
  selectOption1(n);
}

void RunWindow::selectOption1(int index) {
  select(c.Option1, index, [this, index] { Option1_Click(index); });
}

void RunWindow::Option1_Click(int index) {
  // The option the file holds is not written again.
  if (storedOption_ == index) return;
  store::FunktionSpeichern(store_.dialogs, ort_, index);
  storedOption_ = index;
}

void RunWindow::setCaption(const std::string& caption) {
  c.Caption = caption;
  changed();
}

void RunWindow::Form_Unload() { beenden(); }

void RunWindow::beenden() {
  // Whatever the write of the settings waits for (a box, a file that another program
  // holds), the run has let go of everything by then, reads the pad no more and is out
  // of sight.
  p_.throttle.StufenLeeren();
  windowTimers_.killTimer(window_timer_id::tmrSpiel);
  tmrSpielAktiv_ = false;
  allesBeenden();
  Hide();
  mainWindow_->setStartCaption("Schema starten");
  if (store_.state.OffenerStickEditor == 0) mainWindow_->show();
  store::storeFilterSettings(store_.dialogs, ort_, *this, storedSettings_);
}

void RunWindow::allesBeenden() {
  p_.sampling.AbtastungBeenden(false);
  p_.timers.AlleTimerKillen();
  // Nothing the run pressed stays pressed.
  p_.sticks.AlleBeenden();
  p_.throttle.AlleBeenden();
  p_.buttons.AlleBeenden();
  p_.heldKeys.AlleLoslassen();
  p_.mouseButtons.AlleLoslassen();
  // No slot outlives the run: a key held at the next start repeats only as its press says.
  p_.keyRepeat.SlotsLeeren();
  // Every timer of the run ends, whatever its id; the next tick begins afresh.
  p_.timers.AlleKillen();
  p_.shiftLayers.frischBeginnen();
  p_.dpad.frischBeginnen();
  PadVerloren = false;
}

}  // namespace tolvani::engine
