#include "ui/scheme_database_dialog.h"

#include <cstddef>
#include <vector>

#include "store/scheme_db.h"

namespace tolvani::ui {

namespace {

using C = SchemeDatabaseDialogControls;

constexpr const char* kDateiTitel = "Datenbank öffnen";
const std::array<platform::FileFilter, 3> kDateiFilter{
    {{"Datenbank", "*.qmb"}, {"Datenbank", "*.mdb"}, {"Alle Dateien", "*"}}};

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

SchemeDatabaseDialog::SchemeDatabaseDialog(store::Store& store, platform::FileDialog& files,
                                           StickVorschau& frmJust,
                                           StickVorschau& frmJustr,
                                           ButtonDialog& frmJoyKonfic)
    : store_(store),
      files_(files),
      frmJust_(frmJust),
      frmJustr_(frmJustr),
      frmJoyKonfic_(frmJoyKonfic) {}

void SchemeDatabaseDialog::Form_Load() {
  select(c.Option1, 0, [this] { Option1_Click(0); });
  c.Text1[0].text = store_.state.DatenbankPfad;
  c.Text1[1].text = store_.state.DatenbankPfad;
  // Both lists come from the program's own database, whatever file a path box names later.
  std::vector<std::string> namen;
  std::vector<std::string> pfade;
  store::SchemaListeLesen(store_.dialogs, store_.state.DatenbankPfad, namen, pfade);
  for (std::size_t k = 0; k + 1 < namen.size(); ++k)
    for (auto& box : c.Combo1) addItem(box, namen[k]);
  for (int i = 0; i < 2; ++i) setListIndex(c.Combo1[at(i)], 0, [this, i] { Combo1_Click(i); });
  changed();
}

void SchemeDatabaseDialog::Form_Unload() {
  for (auto& b : c.Command1) b.enabled = false;
  changed();
  VorschauSchliessen();
}

int SchemeDatabaseDialog::Quellteil() const {
  const int i = platform::selectedOption(c.Option1);
  return i < 0 ? store::kTeilEbenen : i;
}

store::SchemaOrt SchemeDatabaseDialog::Ort(int index) const {
  return {c.Text1[at(index)].text, c.Combo1[at(index)].text};
}

store::ZielTeile SchemeDatabaseDialog::Ziele() const {
  store::ZielTeile ziele;
  for (int k = 0; k < store::kTeilEbenen; ++k) ziele.set(at(k), c.Check1[at(k)].value != 0);
  return ziele;
}

void SchemeDatabaseDialog::command1Enable(int mode) {
  c.Command1[mode == 0 ? C::kWechsel : C::kKopieren].enabled = false;
  c.Command1[C::kLoeschen].enabled = false;
  c.Command1[C::kInfo].enabled = false;
  changed();
}

void SchemeDatabaseDialog::frameEnable(int flag) {
  if (flag != 0) {
    for (int k = 3; k < 6; ++k) c.Frame3[at(k)].enabled = false;
    for (int k = 0; k < store::kTeilEbenen; ++k)
      setValue(c.Check1[at(k)], 0, [this, k] { Check1_Click(k); });
    for (auto& b : c.Command1) b.enabled = true;
    for (auto& box : c.Check1) box.enabled = true;
    c.Command1[C::kOK].enabled = false;
    changed();
    return;
  }
  const int i = Quellteil();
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
  c.Command1[C::kOK].enabled = true;
  // In the exchange mode one target only.
  if (c.Command1[C::kWechsel].enabled)
    for (int k = 0; k < store::kTeilEbenen; ++k) c.Check1[at(k)].enabled = k == index;
  changed();
}

void SchemeDatabaseDialog::Command2_Click(int index) {
  if (index < 0 || index > 1 || !c.Command2[at(index)].enabled) return;
  frameEnable(1);
  // A cancelled dialog leaves the box as it was.
  if (const auto datei = files_.openFile(kDateiTitel, kDateiFilter)) {
    c.Text1[at(index)].text = *datei;
    changed();
  }
}

void SchemeDatabaseDialog::Command1_Click(int index) {
  if (index < 0 || index > 5 || !c.Command1[at(index)].enabled) return;
  c.Command2[0].enabled = true;
  c.Combo1[0].enabled = true;
  changed();
  switch (index) {
    case C::kKopieren:
    case C::kWechsel:
      frameEnable(0);
      command1Enable(index == C::kKopieren ? 0 : 1);
      break;
    case C::kLoeschen:
      store::SchemaTeilLoeschen(store_.dialogs, Ort(0), Quellteil());
      break;
    case C::kInfo:
      // The previewed scheme stays chosen until the next command.
      c.Command2[0].enabled = false;
      c.Combo1[0].enabled = false;
      changed();
      InfoAusgabe();
      break;
    case C::kOK:
      if (c.Command1[C::kKopieren].enabled)
        store::SchemaTeilKopieren(store_.dialogs, Ort(0), Quellteil(), Ort(1), Ziele());
      else
        store::SchemaTeilTauschen(store_.dialogs, Ort(0), Quellteil(), Ort(1), Ziele());
      frameEnable(1);
      break;
    case C::kAbbrechen:
      VorschauSchliessen();
      frameEnable(1);
      break;
    default:
      break;
  }
}

platform::Form& SchemeDatabaseDialog::Vorschau(Fenster f) {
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

template <typename Laden>
void SchemeDatabaseDialog::VorschauZeigen(Fenster f, Laden&& laden) {
  platform::Form& fenster = Vorschau(f);
  Vorschaufenster& v = vorschau_[at(f)];
  if (!fenster.loaded()) {
    v.art = Vorschaufenster::Art::Geladen;
    laden();
  } else if (v.art == Vorschaufenster::Art::Keine) {
    v = {Vorschaufenster::Art::Offen, fenster.enabled(), fenster.visible()};
  }
  fenster.setEnabled(false);
  fenster.Show();
  // The user goes on in this dialog; the preview is only to look at.
  setFocus(&c.Command1[C::kInfo]);
}

void SchemeDatabaseDialog::StickZeigen(StickVorschau& editor, Fenster f, int layer) {
  VorschauZeigen(f, [this, &editor] { editor.LoadVorschau(c.Combo1[0].text); });
  if (layer > 0) editor.selectUschalt(layer);
}

void SchemeDatabaseDialog::InfoAusgabe() {
  const int i = Quellteil();
  if (i < 3) {
    StickZeigen(frmJust_, kJust, i);
  } else if (i > 5) {
    StickZeigen(frmJustr_, kJustr, i - 6);
  } else {
    VorschauZeigen(kJoyKonfic, [this] { frmJoyKonfic_.LoadVorschau(c.Combo1[0].text); });
    if (i > 3) frmJoyKonfic_.Command1_Click(i - 3);
  }
}

void SchemeDatabaseDialog::VorschauSchliessen() {
  for (const Fenster f : {kJust, kJustr, kJoyKonfic}) {
    platform::Form& fenster = Vorschau(f);
    Vorschaufenster& v = vorschau_[at(f)];
    if (v.art == Vorschaufenster::Art::Geladen) {
      fenster.Unload();
    } else if (v.art == Vorschaufenster::Art::Offen && fenster.loaded()) {
      fenster.setEnabled(v.warAktiv);
      if (!v.warSichtbar) fenster.Hide();
    }
    v = {};
  }
}

void SchemeDatabaseDialog::selectOption1(int index) {
  if (index < 0 || index >= store::kTeilEbenen || !c.Option1[at(index)].enabled) return;
  select(c.Option1, index, [this, index] { Option1_Click(index); });
}

void SchemeDatabaseDialog::clickCheck1(int k) {
  if (k < 0 || k >= store::kTeilEbenen) return;
  platform::CheckBox& box = c.Check1[at(k)];
  if (!box.enabled || !c.Frame3[at(C::zielRahmen(k))].enabled) return;
  setValue(box, box.value == 0 ? 1 : 0, [this, k] { Check1_Click(k); });
}

void SchemeDatabaseDialog::typeText1(int index, const std::string& text) {
  if (index < 0 || index > 1) return;
  setText(c.Text1[at(index)], text, [] {});
}

void SchemeDatabaseDialog::typeCombo1(int index, const std::string& text) {
  if (index < 0 || index > 1 || !c.Combo1[at(index)].enabled) return;
  setText(c.Combo1[at(index)], text, [] {});
}

void SchemeDatabaseDialog::pickCombo1(int index, int entry) {
  if (index < 0 || index > 1 || !c.Combo1[at(index)].enabled) return;
  setListIndex(c.Combo1[at(index)], entry, [this, index] { Combo1_Click(index); });
}

}  // namespace tolvani::ui
