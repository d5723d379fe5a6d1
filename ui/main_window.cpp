#include "ui/main_window.h"

#include <algorithm>

#include "platform/process_priority.h"
#include "store/axis_file.h"
#include "store/database.h"
#include "store/database_schema.h"
#include "store/program_state.h"
#include "store/scheme_db.h"

namespace tolvani::ui {

namespace {

using C = MainWindowControls;

void open(platform::Form* window) {
  if (window == nullptr) return;
  window->Load();
  window->Show();
}

}  // namespace

MainWindow::MainWindow(store::Store& store, engine::RunWindow& runWindow,
                       platform::FileOpener& files)
    : store_(store), runWindow_(runWindow), files_(files) {}

void MainWindow::Form_Load() {
  platform::raiseProcessPriority();
  store::PfadeSetzen(store_.state);
  // A missing database is made fresh. When even that fails the user has been told,
  // and the window starts without schemes rather than saying it twice.
  if (store::prepareDatabase(store_.dialogs, store_.state.DatenbankPfad)) {
    readList();
  } else {
    schemaNamen_.assign(1, {});
    programmPfade_.assign(1, {});
  }
  fillNames();
  if (!c.Combo1.items.empty()) {
    setListIndex(c.Combo1, 0, [this] { Combo1_Click(); });
    c.Text1[0].text = programmPfade_[0];
  } else {
    setHeight(C::kHeightCompact);
  }
  store::ZuordnungLaden(store_, c.Combo1.text);
}

void MainWindow::Form_Unload() { runWindow_.Unload(); }

void MainWindow::typeCombo1(const std::string& text) {
  setText(c.Combo1, text, [this] { Combo1_Change(); });
}

void MainWindow::pickCombo1(int index) {
  setListIndex(c.Combo1, index, [this] { Combo1_Click(); });
}

// The one place that names the current scheme for the windows: every change of the box's
// text, by the user or by code, comes here.
void MainWindow::Combo1_Change() { store_.state.AktuellesSchema = c.Combo1.text; }

void MainWindow::Combo1_Click() {
  const auto it = std::find(schemaNamen_.begin(), schemaNamen_.end(), c.Combo1.text);
  if (it != schemaNamen_.end())
    c.Text1[0].text = programmPfade_[static_cast<std::size_t>(it - schemaNamen_.begin())];
  // A pick changes the text too.
  Combo1_Change();
  store::ZuordnungLaden(store_, c.Combo1.text);
}

void MainWindow::Combo1_DropDown() { rereadList(); }

void MainWindow::Command1_Click(int index) {
  if (index < 0 || index > 6) return;
  // "Schema neu" works on no scheme: it needs only the list. With no scheme, only it goes on.
  if (index == 2 ? rereadList() == Reread::Failed : !commandReady()) return;
  switch (index) {
    case 0:
      if (schemeStored()) open(dialogs_.frmJoyKonfic);
      break;
    case 1:
      if (schemeStored()) open(dialogs_.frmJust);
      break;
    case 2:
      createScheme();
      break;
    case 3:
      removeScheme();
      break;
    case 5:
      startStop();
      break;
    case 6:
      if (schemeStored()) open(dialogs_.frmJustr);
      break;
    default:
      break;
  }
}

// The scheme names and paths from the file; false when it could not be read (the user has
// been told why), and the next act in the window reads them again.
bool MainWindow::readList() {
  listRead_ = store::SchemaListeLesen(store_.dialogs, store_.state.DatenbankPfad, schemaNamen_,
                                      programmPfade_);
  return listRead_;
}

// A list that could not be read, as while another program held the file, is read again at the
// user's next act in the window, and the window then shows what a start shows: the names in the
// box, the first scheme in the full window. What the user did stays: a name typed into the box,
// and the phase of "Schema neu" with its compact window.
MainWindow::Reread MainWindow::rereadList() {
  if (listRead_) return Reread::Kept;
  if (!readList()) return Reread::Failed;
  fillNames();
  if (c.Combo1.items.empty() || c.Command1[2].caption == C::kSaveScheme) return Reread::Kept;
  setHeight(C::kHeightFull);
  if (!c.Combo1.text.empty()) return Reread::Kept;
  setListIndex(c.Combo1, 0, [this] { Combo1_Click(); });
  c.Text1[0].text = programmPfade_[0];
  return Reread::FilledBox;
}

// A scheme that the list's read has just put into the box is shown first: no command works
// on a scheme the user did not see when clicking.
bool MainWindow::commandReady() { return rereadList() == Reread::Kept && schemesListed(); }

// The common first step of every scheme command and dialog: it works on the scheme in the
// box, and with none the user is told to make one.
bool MainWindow::schemesListed() {
  if (!c.Combo1.items.empty()) return true;
  setHeight(C::kHeightCompact);
  store_.dialogs.show("Es muß ein Schema erstellt werden", "Kein Schema!", platform::Buttons::Ok,
                      platform::Icon::Information);
  return false;
}

// A command on a scheme works on the name the scheme is stored under, which the box then
// shows: the window it opens, the run and Gamepad.xml see one name. A name typed into the box
// that is no scheme would get rows and a record that no list ever shows: it is refused before
// anything opens, and the user told why.
bool MainWindow::schemeStored() {
  bool listRead = true;
  if (storedNameShown(&listRead)) return true;
  if (listRead)
    store_.dialogs.message(store::schemeMissing(c.Combo1.text) +
                           "\nWählen Sie ein Schema aus der Liste, oder legen Sie es mit \"" +
                           C::kNewScheme + "\" an.");
  return false;
}

// The box shows the name its scheme is stored under; false when it names no scheme.
bool MainWindow::storedNameShown(bool* listRead) {
  const auto name = store::storedSchemeName(store_.dialogs, place(), listRead);
  if (!name) return false;
  setText(c.Combo1, *name, [this] { Combo1_Change(); });
  return true;
}

void MainWindow::createScheme() {
  auto& schemeButton = c.Command1[2];
  if (schemeButton.caption == C::kNewScheme) {
    // Phase 1: the box empties for the new name; the view gives it the focus.
    c.Command1[3].enabled = false;
    setHeight(C::kHeightCompact);
    schemeButton.caption = C::kSaveScheme;
    c.Text1[0].text.clear();
    changed();
    setText(c.Combo1, "", [this] { Combo1_Change(); });
    return;
  }

  c.Command1[3].enabled = true;
  setHeight(C::kHeightFull);
  bool savedNew = false;
  if (!c.Combo1.text.empty()) {
    std::string storedName;
    savedNew = store::SchemaSpeichern(store_.dialogs, place(), c.Text1[0].text, &storedName);
    // A name that is a scheme already stands for it in the scheme's own spelling.
    if (!storedName.empty()) setText(c.Combo1, storedName, [this] { Combo1_Change(); });
  } else if (!c.Combo1.items.empty()) {
    // No name given: back to the first scheme, rather than a compact window that
    // hides the commands while schemes exist.
    setListIndex(c.Combo1, 0, [this] { Combo1_Click(); });
  } else {
    setHeight(C::kHeightCompact);
  }
  schemeButton.caption = C::kNewScheme;
  changed();
  if (!savedNew) return;
  const auto& items = c.Combo1.items;
  if (std::find(items.begin(), items.end(), c.Combo1.text) == items.end()) addItem(c.Combo1, c.Combo1.text);
  store::ZuordnungSpeichern(store_, c.Combo1.text);
}

void MainWindow::removeScheme() {
  // A name that is no scheme is still asked about; the deletion then finds nothing of it.
  bool listRead = true;
  storedNameShown(&listRead);
  if (!listRead) return;
  const bool deleted = store::SchemaLoeschenFragen(store_, place());
  readList();
  // Only the record of a scheme that is gone: the box still names it.
  if (deleted) store::ZuordnungLoeschen(store_, c.Combo1.text);
  setText(c.Combo1, schemaNamen_[0], [this] { Combo1_Change(); });
  c.Text1[0].text = programmPfade_[0];
  fillNames();
  // The dialogs work on the assignment in memory: it must be the shown scheme's,
  // never the deleted one's.
  if (!c.Combo1.text.empty()) store::ZuordnungLaden(store_, c.Combo1.text);
}

void MainWindow::startStop() {
  auto& button = c.Command1[5];
  if (button.caption == C::kStartScheme) {
    if (!schemeStored()) return;
    runWindow_.load(c.Combo1.text);
    runWindow_.Show();
    button.caption = C::kStopScheme;
  } else {
    runWindow_.Unload();
    button.caption = C::kStartScheme;
  }
  changed();
}

store::SchemaOrt MainWindow::place() const { return {store_.state.DatenbankPfad, c.Combo1.text}; }

void MainWindow::Command2_Click() {
  const std::string& page = store_.state.HilfePfad;
  // The desktop's opener may fail long after the click, when it finds nothing to show the page.
  files_.open(page, [this, page] {
    store_.dialogs.message("Die Hilfeseite " + page +
                           " kann nicht geöffnet werden: Die Datei fehlt, oder kein Programm ist "
                           "eingerichtet, das sie anzeigt.");
  });
}

void MainWindow::Command3_Click() {
  if (commandReady() && schemeStored()) open(dialogs_.AchzenKalib);
}

void MainWindow::Command4_Click() {
  if (commandReady() && schemeStored()) open(dialogs_.SchubreglerKonfic);
}

void MainWindow::setStartCaption(const std::string& caption) {
  c.Command1[5].caption = caption;
  changed();
}

// The scheme names into the emptied box, in list order, without the closing empty element.
void MainWindow::fillNames() {
  while (!c.Combo1.items.empty()) removeItem(c.Combo1, 0);
  for (std::size_t i = 0; i + 1 < schemaNamen_.size(); ++i) addItem(c.Combo1, schemaNamen_[i]);
}

void MainWindow::setHeight(int height) {
  c.Height = height;
  changed();
}

}  // namespace tolvani::ui
