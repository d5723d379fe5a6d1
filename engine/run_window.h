#pragma once
// The run window VembFenster as a form that lives for the whole program: its
// load reads the scheme, its tick evaluates the pad every 5 ms, its buttons pause
// the evaluation, its unload stops the run. The Qt window is a thin view over it.

#include <optional>
#include <string>

#include "engine/button_actions.h"
#include "engine/dpad.h"
#include "engine/held_keys.h"
#include "engine/held_mouse_buttons.h"
#include "engine/key_repeat.h"
#include "engine/pad_round.h"
#include "engine/run_window_controls.h"
#include "engine/run_zones.h"
#include "engine/sampling.h"
#include "engine/shift_layers.h"
#include "engine/sticks.h"
#include "engine/throttle.h"
#include "engine/timers.h"
#include "platform/form.h"
#include "platform/timer_host.h"
#include "store/database.h"
#include "store/filter_settings.h"
#include "store/store.h"
#include "store/window_links.h"

namespace tolvani::engine {

// The main window as the run window sees it; does nothing until a main window is attached.
class MainWindowLink {
 public:
  virtual ~MainWindowLink() = default;
  virtual void setStartCaption(const std::string& /*caption*/) {}
  virtual void show() {}
  virtual void hide() {}
};

// The parts a run is made of.
struct RunParts {
  Timers& timers;
  KeyRepeat& keyRepeat;
  HeldKeys& heldKeys;
  HeldMouseButtons& mouseButtons;
  ButtonActions& buttons;
  Sampling& sampling;
  Sticks& sticks;
  ShiftLayers& shiftLayers;
  DPad& dpad;
  Throttle& throttle;
};

class RunWindow : public platform::FormWith<RunWindowControls>,
                  public store::FilterBars,
                  public store::OutputOptions {
 public:
  // windowTimers: the window's own timers (tmrSpiel). The parts are only kept here: they
  // may be made after the window, which gives them its controls.
  RunWindow(store::Store& store, PadRound& pad, platform::TimerHost& windowTimers,
            RunZones& zones, RunParts parts);

  // Loads the window for a run of scheme in the program's scheme database, every part of the
  // run from that scheme, its throttle and axes from its record of Gamepad.xml; a loaded
  // window goes on with the scheme it runs.
  void load(const std::string& scheme);
  // The scheme of the last load.
  const std::string& scheme() const { return place_.scheme; }

  // The evaluation tick (tmrSpiel).
  void tmrSpiel_Timer();
  bool tmrSpielActive() const { return tmrSpielActive_; }
  // Command1(0) "Stop"/"Start" and Command1(1) "SensiTast"/"Start". The pause lets go of
  // everything the run holds, as the stop does; the run then goes on as a fresh one.
  void Command1_Click(int index);

  // store::FilterBars: setting raises the change handler.
  int filterValue(int index) const override { return c.HScroll1[static_cast<std::size_t>(index)].value; }
  void setFilterValue(int index, int value) override;
  int repeatInterval() const override { return c.HScroll2.value; }
  void setRepeatInterval(int value) override;
  // store::OutputOptions: the option the scheme's file holds, selected at the load.
  void selectOption(int n) override;
  // The user picks Option1(index); the click handler stores it.
  void selectOption1(int index);

  void setCaption(const std::string& caption);
  // nullptr detaches the main window.
  void setMainWindow(MainWindowLink* link) { mainWindow_ = link != nullptr ? link : &noMainWindow_; }

  // The tick's pad record, and whether the last read failed.
  platform::JoyInfo JoyJetzt;
  bool padLost = false;

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void HScroll1_Change(int index);
  void HScroll2_Change();
  void Option1_Click(int index);
  void startTmrSpiel();
  // The stop: lets go of everything first, then writes the settings that changed.
  void beenden();
  // Ends every action of the run and lets go of whatever it holds.
  void endEverything();

  store::Store& store_;
  PadRound& pad_;
  platform::TimerHost& windowTimers_;
  RunZones& zones_;
  RunParts p_;
  store::SchemaOrt place_;
  // What the scheme's file holds, as far as the run knows: the stop writes the settings
  // that differ, a pick of the output option only another option.
  store::StoredSettings storedSettings_;
  std::optional<int> storedOption_;
  MainWindowLink noMainWindow_;
  MainWindowLink* mainWindow_ = &noMainWindow_;
  bool tmrSpielActive_ = false;
};

}  // namespace tolvani::engine
