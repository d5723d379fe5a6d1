/*
 * Constructs each window's logic and view in the order the header declares them, so every timer
 * host, the shared pictures, the background window and the main window already exist when the
 * editors and the database dialog receive references to them. Once all dialogs exist, the main
 * window learns them and the run window learns the main window; unloading and destruction undo
 * these links.
 */
#include "app/windows.h"

#include <initializer_list>

namespace tolvani::app {

Windows::Windows(store::Store& store, engine::Engine& engine, platform::PadReader& pad,
                 platform::FileOpener& files)
    : frmHaupt(store, engine.runWindow, files),
      frmHauptView(frmHaupt),
      runWindowView(engine.runWindow),
      frmJoyKonfic(store, buttonTimer, pad),
      frmJoyKonficView(frmJoyKonfic),
      AchzenKalib(store, axisTimer, pad),
      AchzenKalibView(AchzenKalib),
      SchubreglerKonfic(store, throttleTimer, engine.sampling),
      SchubreglerKonficView(SchubreglerKonfic),
      ScreenChecken(store, pad, screenTimer, screen, tones, pictures),
      ScreenCheckenView(ScreenChecken),
      frmJust(store, store::kLeftStick, engine.sampling, engine.runWindow, frmHaupt, justTimer,
              pictures, &ScreenChecken),
      frmJustView(frmJust),
      frmJustr(store, store::kRightStick, engine.sampling, engine.runWindow, frmHaupt, justrTimer,
               pictures, &ScreenChecken),
      frmJustrView(frmJustr),
      Uebersicht(store, fileDialog, frmJust, frmJustr, frmJoyKonfic),
      UebersichtView(Uebersicht),
      runWindow_(engine.runWindow) {
  // Pointers are handed over here rather than at construction, because the dialogs are declared
  // after frmHaupt and did not exist yet when it was built.
  frmHaupt.setDialogs({.frmJoyKonfic = &frmJoyKonfic,
                       .AchzenKalib = &AchzenKalib,
                       .SchubreglerKonfic = &SchubreglerKonfic,
                       .frmJust = &frmJust,
                       .frmJustr = &frmJustr});
  runWindow_.setMainWindow(&frmHaupt);
}

void Windows::unloadAll() {
  // The run window is unloaded before the editors and the main window it points back to, and
  // frmHaupt is unloaded last in the list.
  runWindow_.Unload();
  for (platform::Form* form : std::initializer_list<platform::Form*>{
           &frmJust, &frmJustr, &ScreenChecken, &Uebersicht, &frmJoyKonfic, &AchzenKalib,
           &SchubreglerKonfic, &frmHaupt})
    form->Unload();
}

Windows::~Windows() { runWindow_.setMainWindow(nullptr); }

}  // namespace tolvani::app
