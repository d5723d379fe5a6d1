#pragma once
// Every window of the program, each as its logic and its view, made once at start-up
// and kept to the end of the program. The main window comes first: the editors show it
// again when they close, and it learns which windows its commands open once they exist.
// A window with timers has a timer host of its own.

#include "engine/engine.h"
#include "platform/file_opener.h"
#include "platform/linux/bmp_pictures.h"
#include "platform/linux/qt_file_dialog.h"
#include "platform/linux/qt_timer_host.h"
#include "platform/linux/sdl_tone_player.h"
#include "platform/linux/x_screen_grabber.h"
#include "platform/pad.h"
#include "store/store.h"
#include "ui/axis_dialog.h"
#include "ui/button_dialog.h"
#include "ui/main_window.h"
#include "ui/scheme_database_dialog.h"
#include "ui/throttle_dialog.h"
#include "ui/view/axis_dialog_view.h"
#include "ui/view/button_dialog_view.h"
#include "ui/view/main_window_view.h"
#include "ui/view/run_window_view.h"
#include "ui/view/scheme_database_dialog_view.h"
#include "ui/view/throttle_dialog_view.h"
#include "zone_editor/background_window.h"
#include "zone_editor/view/background_window_view.h"
#include "zone_editor/view/zone_editor_view.h"
#include "zone_editor/zone_editor.h"

namespace tolvani::app {

struct Windows {
  Windows(store::Store& store, engine::Engine& engine, platform::PadReader& pad, platform::FileOpener& files);
  // Detaches the main window from the run window, which outlives it.
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  // Unloads every window as its close box would, the run window first: it lets go of
  // what it holds and writes the scheme's settings back. The end of the program on a signal.
  void unloadAll();

  ui::MainWindow frmHaupt;
  ui::MainWindowView frmHauptView;
  ui::RunWindowView runWindowView;

  platform::QtTimerHost buttonTimer;
  ui::ButtonDialog frmJoyKonfic;
  ui::ButtonDialogView frmJoyKonficView;
  platform::QtTimerHost axisTimer;
  ui::AxisDialog AchzenKalib;
  ui::AxisDialogView AchzenKalibView;
  platform::QtTimerHost throttleTimer;
  ui::ThrottleDialog SchubreglerKonfic;
  ui::ThrottleDialogView SchubreglerKonficView;

  // The stick zone editors hide and show the main window, which opens them; each opens
  // the background-picture window with "Hintergrund".
  platform::BmpPictureFiles pictures;
  platform::QtTimerHost screenTimer;
  platform::XScreenGrabber screen;
  platform::SdlTonePlayer tones;
  zone_editor::BackgroundWindow ScreenChecken;
  zone_editor::BackgroundWindowView ScreenCheckenView;
  platform::QtTimerHost justTimer;
  zone_editor::ZoneEditor frmJust;
  zone_editor::ZoneEditorView frmJustView;
  platform::QtTimerHost justrTimer;
  zone_editor::ZoneEditor frmJustr;
  zone_editor::ZoneEditorView frmJustrView;

  // The scheme database dialog, which shows its previews in the editors and the button
  // dialog. No window opens it.
  platform::QtFileDialog fileDialog;
  ui::SchemeDatabaseDialog Uebersicht;
  ui::SchemeDatabaseDialogView UebersichtView;

 private:
  engine::RunWindow& runWindow_;
};

}  // namespace tolvani::app
