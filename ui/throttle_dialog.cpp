#include "ui/throttle_dialog.h"

#include <algorithm>

#include "store/axis_file.h"
#include "store/key_mode.h"
#include "store/key_names.h"
#include "store/mouse_options.h"
#include "store/scheme_db.h"
#include "store/text_fields.h"

namespace tolvani::ui {

namespace {

constexpr int kTimer1 = 0;
constexpr int kTimer1Intervall = 25;
constexpr int H = ThrottleDialogControls::kBalkenHoehe;
constexpr int kFelderMax = ThrottleDialogControls::kFelderMax;

// A value of the configuration: digits only, so no separator and no sign gets into the
// text, and small enough for the run to read it.
bool istZahl(const std::string& text) {
  return text.find_first_not_of("0123456789") == std::string::npos && store::ganzeZahl(text);
}

}  // namespace

ThrottleDialog::ThrottleDialog(store::Store& store, platform::TimerHost& timers,
                               engine::Sampling& sampling)
    : store_(store), timers_(timers), sampling_(sampling) {}

void ThrottleDialog::Form_Load() {
  schema_ = store_.state.AktuellesSchema;
  store::ZuordnungLaden(store_, schema_);
  const auto konfig = store::SchubreglerLesen(store_.state.SchubreglerText);
  // Without a configuration, and with a field count the reader could not take, all
  // twenty fields; more than the bar can show are cut to twenty.
  const int N = konfig && konfig->N >= 1 ? std::min(konfig->N, kFelderMax) : kFelderMax;
  LinienAnzahl = N - 1;
  LinienSetzen();
  for (int i = 0; i < N; ++i) addItem(c.List1, "Feld:" + std::to_string(i + 1));
  if (konfig) {
    // A field named twice keeps its first part, as the run does.
    for (const store::SchubFeld& feld : konfig->felder)
      if (feld.F <= N && Eintrag(feld.F) == nullptr) FeldAktionen.push_back(feld);
    if (!konfig->felder.empty())
      c.Check2.value = konfig->felder.back().C == store::kNurAuswaerts ? 1 : 0;
  }
  for (int k = store::kSchubMausbewegung; k <= store::kSchubTastatur; ++k)
    c.Frame1[static_cast<std::size_t>(k)].visible = false;
  c.changed();
  timers_.setTimer(kTimer1, kTimer1Intervall, [this] { Timer1_Timer(); });
}

void ThrottleDialog::Form_Unload() {
  timers_.killTimer(kTimer1);
  FeldAktionen.clear();
}

// Lines 0 .. LinienAnzahl spaced evenly and shown, the others hidden.
void ThrottleDialog::LinienSetzen() {
  const int N = LinienAnzahl + 1;
  for (int i = 0; i < kFelderMax; ++i) {
    auto& linie = c.Line1[static_cast<std::size_t>(i)];
    linie.visible = i < N;
    if (i < N) linie.y = static_cast<double>(i) * H / N;
  }
  c.changed();
}

void ThrottleDialog::ListeAufbauen() {
  clearItems(c.List1);
  for (int i = 1; i <= LinienAnzahl + 1; ++i) addItem(c.List1, "Feld: " + std::to_string(i));
}

void ThrottleDialog::Timer1_Timer() {
  sampling_.AchsenLesen();
  // No raw axis is the throttle: the marker stays where it is.
  const auto z = sampling_.achse(store::Achse::Z1);
  if (!z) return;
  const double y = *z / (65535.0 / 100) * (H / 100.0);
  c.set(c.Shape1Top, y - ThrottleDialogControls::kMarkerHoehe / 2.0);
  // The field the run picks for the same position.
  c.set(c.Label1.caption, "Feld: " + std::to_string(store::SchubFeldIndex(LinienAnzahl + 1, *z)));
}

void ThrottleDialog::Command1_Click(int index) {
  if (index == 0) {
    if (LinienAnzahl == kFelderMax - 1) return;
    ++LinienAnzahl;
  } else if (index == 1) {
    if (LinienAnzahl == 0) return;
    EintragEntfernen(LinienAnzahl + 1);
    --LinienAnzahl;
  } else {
    return;
  }
  LinienSetzen();
  ListeAufbauen();
}

void ThrottleDialog::Option1_Click(int index) { Eigenschaft(index); }

void ThrottleDialog::Eigenschaft(int index) {
  for (int k = 0; k < 4; ++k) c.Frame1[static_cast<std::size_t>(k)].visible = k == index;
  c.changed();
}

void ThrottleDialog::List1_Click() {
  const store::SchubFeld* eintrag = Eintrag(c.List1.listIndex + 1);
  if (eintrag == nullptr) {
    select(c.Option1, store::kSchubLeerfeld, [this] { Option1_Click(store::kSchubLeerfeld); });
    return;
  }
  // A kind outside the four selects nothing and shows nothing.
  const int k = store::ganzeZahl(eintrag->k).value_or(-1);
  select(c.Option1, k, [this, k] { Option1_Click(k); });
  Eigenschaftfestlegen(k, *eintrag);
}

void ThrottleDialog::Eigenschaftfestlegen(int k, const store::SchubFeld& eintrag) {
  const int m = store::ganzeZahl(eintrag.m).value_or(-1);
  auto setzen = [this](platform::TextBox& box, const std::string& text) { setText(box, text, [] {}); };
  switch (k) {
    case store::kSchubMausbewegung:
      select(c.Option2, m, [] {});
      setzen(c.txtSchritt[0], eintrag.P1);
      setzen(c.txtSchritt[1], eintrag.P2);
      break;
    case store::kSchubMaustaste:
      select(c.optMaus, m, [] {});
      if (eintrag.m == std::to_string(store::kScrollradPlus)) setzen(c.txtScrollPlus, eintrag.P1);
      if (eintrag.m == std::to_string(store::kScrollradMinus)) setzen(c.txtScrollMinus, eintrag.P1);
      break;
    case store::kSchubTastatur:
      select(c.optEig, m, [] {});
      TasteZeigen(eintrag.P1);
      if (eintrag.m == std::to_string(store::kDrueckenLoslassen)) setzen(c.txtZeit[0], eintrag.P2);
      if (!eintrag.P3.empty()) setzen(c.txtZeit[1], eintrag.P3);
      // The tick follows the field, so confirming it again keeps its repeat, or its lack of one.
      setValue(c.Check1, eintrag.P3.empty() ? 0 : 1, [] {});
      break;
    default: break;
  }
}

void ThrottleDialog::txtTaste_KeyUp(int code) { TasteZeigen(std::to_string(code)); }

void ThrottleDialog::TasteZeigen(const std::string& code) {
  c.Frame1[store::kSchubTastatur].caption = store::TastenAnzeige(store_.state.DatenbankPfad, code);
  c.changed();
  setText(c.txtTaste, code, [] {});
}

void ThrottleDialog::Command2_Click() {
  const int index = c.List1.listIndex;
  if (index < 0) {
    store_.dialogs.message("Es wurde kein Feld in der Liste makiert!");
    return;
  }
  const int k = platform::selectedOption(c.Option1);
  if (k == store::kSchubTastatur && showsPrompt(c.txtTaste)) {
    store_.dialogs.message("Sie müssen eine Taste drücken!");
    setFocus(&c.txtTaste);
    return;
  }
  store::SchubFeld feld;
  feld.F = index + 1;
  feld.k = std::to_string(k);
  // The boxes whose values go into the entry, in their order; each must hold a number.
  std::vector<platform::TextBox*> werte;
  switch (k) {
    case store::kSchubMausbewegung:
      feld.m = std::to_string(platform::selectedOption(c.Option2));
      werte = {&c.txtSchritt[0], &c.txtSchritt[1]};
      break;
    case store::kSchubMaustaste: {
      const int m = platform::selectedOption(c.optMaus);
      feld.m = std::to_string(m);
      if (m == store::kScrollradPlus) werte = {&c.txtScrollPlus};
      if (m == store::kScrollradMinus) werte = {&c.txtScrollMinus};
      break;
    }
    case store::kSchubTastatur: {
      const int m = platform::selectedOption(c.optEig);
      feld.m = std::to_string(m);
      feld.P1 = c.txtTaste.text;
      if (m == store::kDrueckenLoslassen) {
        werte = {&c.txtZeit[0]};
        if (c.Check1.value != 0) werte.push_back(&c.txtZeit[1]);
      }
      break;
    }
    default: break;
  }
  for (platform::TextBox* box : werte)
    if (!ZahlPruefen(*box)) return;
  // The values follow the key code of a key, and stand first otherwise.
  std::string* ziel[] = {&feld.P1, &feld.P2, &feld.P3};
  const std::size_t erster = k == store::kSchubTastatur ? 1 : 0;
  for (std::size_t i = 0; i < werte.size(); ++i) *ziel[erster + i] = werte[i]->text;

  EintragEntfernen(feld.F);
  FeldAktionen.push_back(feld);
  store_.dialogs.message(store::SchubFeldEintrag(feld));
}

void ThrottleDialog::Command3_Click() {
  // A scheme deleted in the main window while the dialog was open gets no record back, which a
  // new scheme of its name would take for its own; the dialog stays with its edit.
  if (!store::schemeStored(store_.dialogs, {store_.state.DatenbankPfad, schema_},
                                "Der Schubregler wurde nicht gespeichert."))
    return;
  store::SchubreglerKonfig konfig{.N = LinienAnzahl + 1, .felder = FeldAktionen};
  for (store::SchubFeld& feld : konfig.felder) feld.C = c.Check2.value;
  store::saveThrottle(store_, schema_, store::SchubreglerSchreiben(konfig));
  Unload();
}

void ThrottleDialog::Command4_Click() { Unload(); }

bool ThrottleDialog::ZahlPruefen(platform::TextBox& box) {
  if (istZahl(box.text)) return true;
  store_.dialogs.message("Sie müssen eine Zahl eingeben");
  setFocus(&box);
  return false;
}

// A focus lost to a click that closed the window checks nothing.
void ThrottleDialog::txtSchritt_LostFocus(int index) {
  if (loaded() && (index == 0 || index == 1)) ZahlPruefen(c.txtSchritt[static_cast<std::size_t>(index)]);
}

void ThrottleDialog::txtScrollPlus_LostFocus() {
  if (loaded()) ZahlPruefen(c.txtScrollPlus);
}

void ThrottleDialog::txtScrollMinus_LostFocus() {
  if (loaded()) ZahlPruefen(c.txtScrollMinus);
}

void ThrottleDialog::txtZeit_LostFocus(int index) {
  if (loaded() && (index == 0 || index == 1)) ZahlPruefen(c.txtZeit[static_cast<std::size_t>(index)]);
}

const store::SchubFeld* ThrottleDialog::Eintrag(int feld) const {
  const auto it = std::find_if(FeldAktionen.begin(), FeldAktionen.end(),
                               [feld](const store::SchubFeld& e) { return e.F == feld; });
  return it == FeldAktionen.end() ? nullptr : &*it;
}

void ThrottleDialog::EintragEntfernen(int feld) {
  std::erase_if(FeldAktionen, [feld](const store::SchubFeld& e) { return e.F == feld; });
}

void ThrottleDialog::pickList1(int index) {
  setListIndex(c.List1, index, [this] { List1_Click(); });
}
void ThrottleDialog::selectOption1(int index) {
  select(c.Option1, index, [this, index] { Option1_Click(index); });
}
void ThrottleDialog::selectOption2(int index) {
  select(c.Option2, index, [] {});
}
void ThrottleDialog::selectOptMaus(int index) {
  select(c.optMaus, index, [] {});
}
void ThrottleDialog::selectOptEig(int index) {
  select(c.optEig, index, [] {});
}
void ThrottleDialog::setCheck1(int value) {
  setValue(c.Check1, value, [] {});
}
void ThrottleDialog::setCheck2(int value) {
  setValue(c.Check2, value, [] {});
}
void ThrottleDialog::typeText(platform::TextBox& box, std::string text) {
  setText(box, std::move(text), [] {});
}

}  // namespace tolvani::ui
