// Tolvani: plays PC games with a PlayStation-layout pad. Makes the outside world
// (pad, injection, timers, message boxes), the store and the engine, then every
// window, and shows the main window. The program ends when its last window closes;
// the engine's end lets go of whatever a run still holds.

#include <QApplication>
#include <QMessageBox>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/fenster.h"
#include "engine/engine.h"
#include "platform/linux/qt_dialogs.h"
#include "platform/linux/qt_file_opener.h"
#include "platform/linux/qt_timer_host.h"
#include "platform/linux/sdl_pad.h"
#include "platform/linux/xtest_injector.h"
#include "store/program_state.h"
#include "store/store.h"

namespace {

using namespace tolvani;

// The pad and the injector need SDL and the X display's XTest extension.
struct Ausgabe {
  platform::SdlPadReader pad;
  platform::XTestInjector injector;
};

int laufen(QApplication& anwendung, Ausgabe& ausgabe) {
  platform::QtTimerHost runTimers;
  platform::QtTimerHost runWindowTimers;
  platform::QtDialogService dialogs;
  platform::QtFileOpener files;
  store::ProgramState state;
  // Gamepad.xml lives beside the program file.
  store::Store store{.state = state,
                     .dialogs = dialogs,
                     .programFolder = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString())};
  engine::Engine engine{store, {ausgabe.pad, ausgabe.injector, runTimers, runWindowTimers}};
  app::Fenster fenster{store, engine, ausgabe.pad, files};
  fenster.frmHaupt.Load();
  fenster.frmHaupt.Show();
  return anwendung.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::unique_ptr<Ausgabe> ausgabe;
  try {
    ausgabe = std::make_unique<Ausgabe>();
  } catch (const std::runtime_error& e) {
    QMessageBox::critical(nullptr, platform::kProgramTitle,
                          QString("Tolvani kann nicht starten.\n") + QString::fromStdString(e.what()));
    return 1;
  }
  return laufen(app, *ausgabe);
}
