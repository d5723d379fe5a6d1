// Tolvani: plays PC games with a PlayStation-layout pad. Makes the outside world
// (pad, injection, timers, message boxes), the store and the engine, then every
// window, and shows the main window. The program ends when its last window closes,
// or in the same order on a signal, without a box; the engine's end lets go of
// whatever a run still holds, and the guardian lets go of it when the program cannot.
// A start on a display where Tolvani runs already brings that one to the front and ends.

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/windows.h"
#include "engine/engine.h"
#include "platform/linux/guardian.h"
#include "platform/linux/qt_dialogs.h"
#include "platform/linux/qt_file_opener.h"
#include "platform/linux/qt_timer_host.h"
#include "platform/linux/qt_translations.h"
#include "platform/linux/sdl_pad.h"
#include "platform/linux/signal_watch.h"
#include "platform/linux/x_connection_loss.h"
#include "platform/linux/x_display_check.h"
#include "platform/linux/x_display_claim.h"
#include "platform/linux/x_to_front.h"
#include "platform/linux/xtest_injector.h"
#include "store/program_state.h"
#include "store/store.h"

namespace {

using namespace tolvani;

// The pad and the injector need SDL and the X display's XTest extension. The
// injector tells log (the guardian, when there is one) what it holds down, and takes in
// what its connection hears (the desktop's changes of the key repeat) as it comes.
struct Output {
  explicit Output(platform::HeldInputLog* log) : injector(log) {
    QObject::connect(&events, &QSocketNotifier::activated, [this] { injector.takeEvents(); });
  }
  platform::SdlPadReader pad;
  platform::XTestInjector injector;
  QSocketNotifier events{injector.connection(), QSocketNotifier::Read};
};

// A notice that leaves the program running: a box without a loop of its own, also
// while a run goes on.
void showNotice(const std::string& text) {
  std::cerr << text << '\n';
  auto* box =
      new QMessageBox(QMessageBox::Warning, platform::kProgramTitle, QString::fromStdString(text));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

int cannotStart(const std::runtime_error& e) {
  QMessageBox::critical(nullptr, platform::kProgramTitle,
                        QString("Tolvani kann nicht starten.\n") + QString::fromStdString(e.what()));
  return 1;
}

int run(QApplication& app, Output& output, platform::SignalWatch& signalWatch) {
  platform::QtTimerHost runTimers;
  platform::QtTimerHost runWindowTimers;
  platform::QtDialogService dialogs;
  platform::QtFileOpener files;
  store::ProgramState state;
  // Gamepad.xml lives beside the program file.
  store::Store store{.state = state,
                     .dialogs = dialogs,
                     .programFolder = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString())};
  engine::Engine engine{store, {output.pad, output.injector, runTimers, runWindowTimers}};
  app::Windows window{store, engine, output.pad, files};
  bool ended = false;
  const auto watch = signalWatch.watch([&] {
    ended = true;
    // Nobody may be there to answer a box: what fails is said on stderr.
    dialogs.unattended();
    window.unloadAll();
    // Every loop ends, a message box's included; quit() would wait for the main loop.
    QApplication::exit(0);
  });
  // A message box at the start runs a loop of its own before the main loop runs.
  window.frmHaupt.Load();
  window.frmHaupt.Show();
  return ended ? 0 : app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing works without an X display: one line says so before the guardian or Qt start.
  if (const auto missing = platform::missingXDisplay()) {
    std::cerr << *missing << '\n';
    return 1;
  }
  // Qt would choose Wayland by itself on some Wayland desktops; Tolvani's windows belong on
  // the X display its input goes to.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  // A closed connection is an error to handle, not the end: the X connections.
  std::signal(SIGPIPE, SIG_IGN);
  platform::SignalWatch signalWatch;
  QApplication app(argc, argv);
  // Qt's own texts (the buttons of a question, the file dialog) in German, as every window is.
  platform::loadGermanQtTexts(app);
  platform::endOnLostXConnection();
  // One Tolvani per display, settled before anything is written: a later start starts no
  // guardian, touches no file and no keyboard repeat, brings the running one to the front
  // and ends.
  std::unique_ptr<platform::DisplayClaim> display;
  try {
    display = std::make_unique<platform::DisplayClaim>(platform::bringToFront);
  } catch (const std::runtime_error& e) {
    return cannotStart(e);
  }
  if (!display->held()) {
    // The box comes once the running program stands in front, so that it stands above it.
    display->callHolder();
    platform::QtDialogService().show(platform::kAlreadyRunning, "", platform::Buttons::Ok,
                                     platform::Icon::Information);
    return 0;
  }
  // Installed beside the program.
  platform::Guardian guardian(
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
          platform::kGuardianName,
      showNotice);
  std::unique_ptr<Output> output;
  try {
    output = std::make_unique<Output>(&guardian);
  } catch (const std::runtime_error& e) {
    return cannotStart(e);
  }
  return run(app, *output, signalWatch);
}
