#include "app/fenster.h"

#include <string>

namespace tolvani::app {

Fenster::Fenster(store::Store& store, engine::Engine& engine, platform::FileOpener& files)
    : frmHaupt(store, engine.runWindow, files, ui::MainWindowDialogs{}),
      frmHauptView(frmHaupt),
      runWindowView(engine.runWindow),
      store_(store),
      runWindow_(engine.runWindow) {
  // The axis-assignment file keys its records by the text of the main window's scheme box.
  store_.schemeBoxText = [this] { return frmHaupt.c.Combo1.text; };
  runWindow_.setMainWindow(&frmHaupt);
}

Fenster::~Fenster() {
  runWindow_.setMainWindow(nullptr);
  store_.schemeBoxText = [] { return std::string{}; };
}

}  // namespace tolvani::app
