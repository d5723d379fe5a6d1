#include "engine/run_window.h"

#include "store/button_entries.h"
#include "store/program_state.h"

namespace tolvani::engine {

RunWindow::RunWindow(store::Store& store, PadRound& pad, platform::TimerHost& windowTimers,
                     RunZones& zones, RunParts parts)
    : store_(store), pad_(pad), windowTimers_(windowTimers), zones_(zones), p_(parts) {}

void RunWindow::load(const std::string& scheme) {
  if (loaded()) return;
  place_ = {store_.state.DatenbankPfad, scheme};
  Load();
}

void RunWindow::Form_Load() {
  store::UmschaltTastenLoeschen(store_.state);
  storedSettings_ = store::loadFilterSettings(store_.dialogs, place_, *this);
  p_.shiftLayers.clearMasks();
  store::BelegungLesen(store_.dialogs, place_, p_.buttons.Belegung);
  p_.shiftLayers.TasteBelegen();
  storedOption_.reset();
  store::FunktionLesen(store_.dialogs, place_, *this);
  p_.throttle.Schubregler_erstellen(place_.scheme);
  zones_.setScheme(place_);
  zones_.load(0);
  // The shift layers too, so that a switch in the game reads no table.
  zones_.preload();
  mainWindow_->hide();
  startTmrSpiel();
}

void RunWindow::startTmrSpiel() {
  windowTimers_.setTimer(window_timer_id::tmrSpiel, 5, [this] { tmrSpiel_Timer(); });
  tmrSpielActive_ = true;
}

void RunWindow::tmrSpiel_Timer() {
  const PadRound::Wakeup wakeup(pad_);
  platform::JoyInfo joy;
  const bool read = pad_.read(joy);
  // A pad that cannot be read counts as a pad at rest, so whatever it held is let go.
  JoyJetzt = read ? joy : platform::JoyInfo::neutral();
  if (!read && !padLost) {
    p_.sticks.endAll();
    p_.throttle.endAll();
  }
  padLost = !read;
  p_.shiftLayers.Beschriften(JoyJetzt, !padLost);
  if (!padLost) p_.sticks.StickAuswerten(p_.shiftLayers.Ebene);
  p_.dpad.Steuerkreuz(JoyJetzt.dwPOV, p_.shiftLayers.Ebene);
  if (!padLost) p_.throttle.Schubregler();
}

void RunWindow::Command1_Click(int index) {
  if (!loaded() || index < 0 || index > 1) return;
  auto& caption = c.Command1[static_cast<std::size_t>(index)].caption;
  const bool pause = caption == (index == 0 ? "Stop" : "SensiTast");
  if (pause) {
    windowTimers_.killTimer(window_timer_id::tmrSpiel);
    tmrSpielActive_ = false;
    caption = "Start";
    // Nothing the run holds outlives the pause; the caption shows the list as it is now.
    endEverything();
    p_.heldKeys.showList();
    if (index == 1) c.Height = RunWindowControls::kHeightTestPanel;
  } else {
    startTmrSpiel();
    caption = index == 0 ? "Stop" : "SensiTast";
    if (index == 1) c.Height = RunWindowControls::kHeightCompact;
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
  store::FunktionSpeichern(store_.dialogs, place_, index);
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
  p_.throttle.clearStages();
  windowTimers_.killTimer(window_timer_id::tmrSpiel);
  tmrSpielActive_ = false;
  endEverything();
  Hide();
  mainWindow_->setStartCaption("Schema starten");
  if (store_.state.OffenerStickEditor == 0) mainWindow_->show();
  store::storeFilterSettings(store_.dialogs, place_, *this, storedSettings_);
}

void RunWindow::endEverything() {
  p_.sampling.AbtastungBeenden(false);
  p_.timers.AlleTimerKillen();
  // Nothing the run pressed stays pressed.
  p_.sticks.endAll();
  p_.throttle.endAll();
  p_.buttons.endAll();
  p_.heldKeys.releaseAll();
  p_.mouseButtons.releaseAll();
  // No slot outlives the run: a key held at the next start repeats only as its press says.
  p_.keyRepeat.SlotsLeeren();
  // Every timer of the run ends, whatever its id; the next tick begins afresh.
  p_.timers.killAll();
  p_.shiftLayers.beginAfresh();
  p_.dpad.beginAfresh();
  padLost = false;
}

}  // namespace tolvani::engine
