#include "app/fenster.h"

#include <initializer_list>
#include <string>

namespace tolvani::app {

Fenster::Fenster(store::Store& store, engine::Engine& engine, platform::PadReader& pad,
                 platform::FileOpener& files)
    : frmJoyKonfic(store, tastenTimer, pad),
      frmJoyKonficView(frmJoyKonfic),
      AchzenKalib(store, achsenTimer, pad),
      AchzenKalibView(AchzenKalib),
      SchubreglerKonfic(store, schubTimer, engine.sampling),
      SchubreglerKonficView(SchubreglerKonfic),
      frmHaupt(store, engine.runWindow, files,
               ui::MainWindowDialogs{.frmJoyKonfic = &frmJoyKonfic,
                                     .AchzenKalib = &AchzenKalib,
                                     .SchubreglerKonfic = &SchubreglerKonfic,
                                     .frmJust = &frmJust,
                                     .frmJustr = &frmJustr}),
      frmHauptView(frmHaupt),
      runWindowView(engine.runWindow),
      ScreenChecken(store, pad, screenTimer, bildschirm, toene, bilder),
      ScreenCheckenView(ScreenChecken),
      frmJust(store, store::kLinkerStick, engine.sampling, engine.runWindow, frmHaupt, justTimer, bilder,
              &ScreenChecken),
      frmJustView(frmJust),
      frmJustr(store, store::kRechterStick, engine.sampling, engine.runWindow, frmHaupt, justrTimer, bilder,
               &ScreenChecken),
      frmJustrView(frmJustr),
      Uebersicht(store, dateiDialog, frmJust, frmJustr, frmJoyKonfic),
      UebersichtView(Uebersicht),
      store_(store),
      runWindow_(engine.runWindow) {
  // The axis-assignment file keys its records by the text of the main window's scheme box.
  store_.schemeBoxText = [this] { return frmHaupt.c.Combo1.text; };
  runWindow_.setMainWindow(&frmHaupt);
}

void Fenster::alleEntladen() {
  runWindow_.Unload();
  for (platform::Form* form : std::initializer_list<platform::Form*>{
           &frmJust, &frmJustr, &ScreenChecken, &Uebersicht, &frmJoyKonfic, &AchzenKalib,
           &SchubreglerKonfic, &frmHaupt})
    form->Unload();
}

Fenster::~Fenster() {
  runWindow_.setMainWindow(nullptr);
  store_.schemeBoxText = [] { return std::string{}; };
}

}  // namespace tolvani::app
