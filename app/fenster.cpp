/*
 * Creates every window of the program as a logic object plus its view, wiring each to the store,
 * the engine's run window or sampling, the pad, a timer host and the shared pictures. Once all of
 * them exist, the main window gets pointers to the dialogs its commands open, and the run window
 * gets the main window. Unloading closes the run window first and the main window last, and
 * destruction clears the run window's pointer again.
 */
#include "app/fenster.h"

#include <initializer_list>

namespace tolvani::app {

Fenster::Fenster(store::Store& store, engine::Engine& engine, platform::PadReader& pad,
                 platform::FileOpener& files)
    : frmHaupt(store, engine.runWindow, files),
      frmHauptView(frmHaupt),
      runWindowView(engine.runWindow),
      frmJoyKonfic(store, tastenTimer, pad),
      frmJoyKonficView(frmJoyKonfic),
      AchzenKalib(store, achsenTimer, pad),
      AchzenKalibView(AchzenKalib),
      SchubreglerKonfic(store, schubTimer, engine.sampling),
      SchubreglerKonficView(SchubreglerKonfic),
      ScreenChecken(store, pad, screenTimer, bildschirm, toene, bilder),
      ScreenCheckenView(ScreenChecken),
      frmJust(store, store::kLinkerStick, engine.sampling, engine.runWindow, frmHaupt, justTimer,
              bilder, &ScreenChecken),
      frmJustView(frmJust),
      frmJustr(store, store::kRechterStick, engine.sampling, engine.runWindow, frmHaupt, justrTimer,
               bilder, &ScreenChecken),
      frmJustrView(frmJustr),
      Uebersicht(store, dateiDialog, frmJust, frmJustr, frmJoyKonfic),
      UebersichtView(Uebersicht),
      runWindow_(engine.runWindow) {
  // Done in the body rather than the initializer list so that every dialog named here is already
  // constructed.
  frmHaupt.setDialogs({.frmJoyKonfic = &frmJoyKonfic,
                       .AchzenKalib = &AchzenKalib,
                       .SchubreglerKonfic = &SchubreglerKonfic,
                       .frmJust = &frmJust,
                       .frmJustr = &frmJustr});
  runWindow_.setMainWindow(&frmHaupt);
}

void Fenster::alleEntladen() {
  runWindow_.Unload();
  for (platform::Form* form : std::initializer_list<platform::Form*>{
           &frmJust, &frmJustr, &ScreenChecken, &Uebersicht, &frmJoyKonfic, &AchzenKalib,
           &SchubreglerKonfic, &frmHaupt})
    form->Unload();
}

// The run window belongs to the engine rather than to this object, so its pointer to the main
// window member is cleared before that member is destroyed.
Fenster::~Fenster() { runWindow_.setMainWindow(nullptr); }

}  // namespace tolvani::app
