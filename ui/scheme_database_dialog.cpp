/*
 * Runs the scheme database dialog, in which the enabled command buttons carry the mode. Form_Load
 * fills both scheme boxes and leaves the dialog in the neutral mode. "Kopieren" or "Wechsel" opens
 * the fitting target frames. Ticking a target enables "OK", which copies or exchanges and returns
 * to neutral. "Info" opens a disabled preview window, and closePreviews later unloads it or
 * restores the state it had before.
 */
#include "ui/scheme_database_dialog.h"

#include <cstddef>
#include <vector>

#include "store/scheme_db.h"

namespace tolvani::ui {

namespace {

using C = SchemeDatabaseDialogControls;

constexpr const char* kFileTitle = "Datenbank öffnen";
const std::array<platform::FileFilter, 3> kFileFilters{
    {{"Datenbank", "*.qmb"}, {"Datenbank", "*.mdb"}, {"Alle Dateien", "*"}}};

// Turns a control index into an array position.
constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

SchemeDatabaseDialog::SchemeDatabaseDialog(store::Store& store, platform::FileDialog& files,
                                           StickPreview& frmJust,
                                           StickPreview& frmJustr,
                                           ButtonDialog& frmJoyKonfic)
    : store_(store),
      files_(files),
      frmJust_(frmJust),
      frmJustr_(frmJustr),
      frmJoyKonfic_(frmJoyKonfic) {}

void SchemeDatabaseDialog::Form_Load() {
  // Selecting option 0 runs Option1_Click, so the dialog starts in the neutral mode with every
  // command but "OK" enabled.
  select(c.Option1, 0, [this] { Option1_Click(0); });
  c.Text1[0].text = store_.state.DatenbankPfad;
  c.Text1[1].text = store_.state.DatenbankPfad;
  // Both lists come from the program's own database, whatever file a path box names later.
  std::vector<std::string> names;
  std::vector<std::string> paths;
  store::SchemaListeLesen(store_.dialogs, store_.state.DatenbankPfad, names, paths);
  // Stops one short of the end so that the list's closing empty element is not added. Each name
  // goes into both boxes.
  for (std::size_t k = 0; k + 1 < names.size(); ++k)
    for (auto& box : c.Combo1) addItem(box, names[k]);
  for (int i = 0; i < 2; ++i) setListIndex(c.Combo1[at(i)], 0, [this, i] { Combo1_Click(i); });
  changed();
}

void SchemeDatabaseDialog::Form_Unload() {
  // Disabled buttons make any further Command1_Click return at once while the windows close.
  for (auto& b : c.Command1) b.enabled = false;
  changed();
  closePreviews();
}

int SchemeDatabaseDialog::sourcePart() const {
  const int i = platform::selectedOption(c.Option1);
  // With no option selected, the returned value is at least 6, so frameEnable and InfoAusgabe
  // treat it like a right-stick part.
  return i < 0 ? store::kPartLayers : i;
}

store::SchemaOrt SchemeDatabaseDialog::place(int index) const {
  return {c.Text1[at(index)].text, c.Combo1[at(index)].text};
}

store::TargetParts SchemeDatabaseDialog::targets() const {
  store::TargetParts targets;
  for (int k = 0; k < store::kPartLayers; ++k) targets.set(at(k), c.Check1[at(k)].value != 0);
  return targets;
}

void SchemeDatabaseDialog::command1Enable(int mode) {
  // Copy mode disables "Wechsel" and exchange mode disables "Kopieren". The button left enabled is
  // the one "OK" later tests.
  c.Command1[mode == 0 ? C::kSwap : C::kCopy].enabled = false;
  c.Command1[C::kDelete].enabled = false;
  c.Command1[C::kInfo].enabled = false;
  changed();
}

void SchemeDatabaseDialog::frameEnable(int flag) {
  if (flag != 0) {
    for (int k = 3; k < 6; ++k) c.Frame3[at(k)].enabled = false;
    // Unticking may run Check1_Click, which enables "OK" and limits the boxes. The resets after
    // this loop undo both, so they must come last.
    for (int k = 0; k < store::kPartLayers; ++k)
      setValue(c.Check1[at(k)], 0, [this, k] { Check1_Click(k); });
    for (auto& b : c.Command1) b.enabled = true;
    for (auto& box : c.Check1) box.enabled = true;
    c.Command1[C::kOK].enabled = false;
    changed();
    return;
  }
  const int i = sourcePart();
  // Parts 0 to 2 are left-stick layers, 3 to 5 button layers, and 6 onward right-stick layers. For
  // example, source 7 opens target frames 3 and 4 and keeps frame 5 closed.
  const bool stick = i < 3 || i > 5;
  c.Frame3[3].enabled = stick;
  c.Frame3[4].enabled = stick;
  c.Frame3[5].enabled = !stick;
  changed();
}

void SchemeDatabaseDialog::Option1_Click(int /*index*/) {
  frameEnable(1);
  for (auto& b : c.Command1) b.enabled = true;
  c.Command1[C::kOK].enabled = false;
  changed();
}

void SchemeDatabaseDialog::Combo1_Click(int /*index*/) { frameEnable(1); }

void SchemeDatabaseDialog::Check1_Click(int index) {
  // "Wechsel" stays enabled in both the neutral and the exchange mode. In the neutral mode
  // clickCheck1 refuses every box, because the target frames are closed.
  c.Command1[C::kOK].enabled = true;
  // In the exchange mode one target only.
  if (c.Command1[C::kSwap].enabled)
    for (int k = 0; k < store::kPartLayers; ++k) c.Check1[at(k)].enabled = k == index;
  changed();
}

void SchemeDatabaseDialog::Command2_Click(int index) {
  if (index < 0 || index > 1 || !c.Command2[at(index)].enabled) return;
  // A new source or target file ends any copy or exchange in progress.
  frameEnable(1);
  // A cancelled dialog leaves the box as it was.
  if (const auto file = files_.openFile(kFileTitle, kFileFilters)) {
    c.Text1[at(index)].text = *file;
    changed();
  }
}

void SchemeDatabaseDialog::Command1_Click(int index) {
  if (index < 0 || index > 5 || !c.Command1[at(index)].enabled) return;
  // Undoes the lock that "Info" puts on the source file button and scheme box.
  c.Command2[0].enabled = true;
  c.Combo1[0].enabled = true;
  changed();
  switch (index) {
    case C::kCopy:
    case C::kSwap:
      frameEnable(0);
      command1Enable(index == C::kCopy ? 0 : 1);
      break;
    case C::kDelete:
      store::SchemaTeilLoeschen(store_.dialogs, place(0), sourcePart());
      break;
    case C::kInfo:
      // The previewed scheme stays chosen until the next command.
      c.Command2[0].enabled = false;
      c.Combo1[0].enabled = false;
      changed();
      InfoAusgabe();
      break;
    case C::kOK:
      // "Kopieren" is still enabled only in the copy mode, so "OK" exchanges otherwise.
      if (c.Command1[C::kCopy].enabled)
        store::SchemaTeilKopieren(store_.dialogs, place(0), sourcePart(), place(1), targets());
      else
        store::SchemaTeilTauschen(store_.dialogs, place(0), sourcePart(), place(1), targets());
      frameEnable(1);
      break;
    case C::kCancel:
      closePreviews();
      frameEnable(1);
      break;
    default:
      break;
  }
}

platform::Form& SchemeDatabaseDialog::preview(Window f) {
  switch (f) {
    case kJust:
      return frmJust_.form();
    case kJustr:
      return frmJustr_.form();
    case kJoyKonfic:
      break;
  }
  return frmJoyKonfic_;
}

template <typename Loader>
void SchemeDatabaseDialog::showPreview(Window f, Loader&& load) {
  platform::Form& window = preview(f);
  Preview& v = preview_[at(f)];
  // Records the first preview only. A later "Info" on a window that is already open keeps its
  // original state and does not record the disabled state set below.
  if (!window.loaded()) {
    v.kind = Preview::Kind::Loaded;
    load();
  } else if (v.kind == Preview::Kind::None) {
    v = {Preview::Kind::Open, window.enabled(), window.visible()};
  }
  window.setEnabled(false);
  window.Show();
  // The user goes on in this dialog; the preview is only to look at.
  setFocus(&c.Command1[C::kInfo]);
}

void SchemeDatabaseDialog::showStick(StickPreview& editor, Window f, int layer) {
  showPreview(f, [this, &editor] { editor.loadPreview(c.Combo1[0].text); });
  // Layer 0 selects no shift layer and leaves the editor on what it shows.
  if (layer > 0) editor.selectUschalt(layer);
}

void SchemeDatabaseDialog::InfoAusgabe() {
  const int i = sourcePart();
  if (i < 3) {
    showStick(frmJust_, kJust, i);
  } else if (i > 5) {
    showStick(frmJustr_, kJustr, i - 6);
  } else {
    showPreview(kJoyKonfic, [this] { frmJoyKonfic_.loadPreview(c.Combo1[0].text); });
    // Button layer 0 (part 3) clicks nothing in the button dialog. Parts 4 and 5 pick its layer 1
    // or 2.
    if (i > 3) frmJoyKonfic_.Command1_Click(i - 3);
  }
}

void SchemeDatabaseDialog::closePreviews() {
  for (const Window f : {kJust, kJustr, kJoyKonfic}) {
    platform::Form& window = preview(f);
    Preview& v = preview_[at(f)];
    if (v.kind == Preview::Kind::Loaded) {
      window.Unload();
    } else if (v.kind == Preview::Kind::Open && window.loaded()) {
      window.setEnabled(v.wasEnabled);
      if (!v.wasVisible) window.Hide();
    }
    // Every entry goes back to None, so the next preview records its window afresh.
    v = {};
  }
}

void SchemeDatabaseDialog::selectOption1(int index) {
  if (index < 0 || index >= store::kPartLayers || !c.Option1[at(index)].enabled) return;
  select(c.Option1, index, [this, index] { Option1_Click(index); });
}

void SchemeDatabaseDialog::clickCheck1(int k) {
  if (k < 0 || k >= store::kPartLayers) return;
  platform::CheckBox& box = c.Check1[at(k)];
  if (!box.enabled || !c.Frame3[at(C::targetFrame(k))].enabled) return;
  // Toggles between 0 and 1.
  setValue(box, box.value == 0 ? 1 : 0, [this, k] { Check1_Click(k); });
}

void SchemeDatabaseDialog::typeText1(int index, const std::string& text) {
  if (index < 0 || index > 1) return;
  setText(c.Text1[at(index)], text, [] {});
}

void SchemeDatabaseDialog::typeCombo1(int index, const std::string& text) {
  if (index < 0 || index > 1 || !c.Combo1[at(index)].enabled) return;
  // Typing runs no Combo1_Click, so the mode stays as it is. Only a pick from the list resets it.
  setText(c.Combo1[at(index)], text, [] {});
}

void SchemeDatabaseDialog::pickCombo1(int index, int entry) {
  if (index < 0 || index > 1 || !c.Combo1[at(index)].enabled) return;
  setListIndex(c.Combo1[at(index)], entry, [this, index] { Combo1_Click(index); });
}

}  // namespace tolvani::ui
