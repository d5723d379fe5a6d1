// The button dialog's handlers: selecting a button by its label, choosing the kind and
// its properties, the number boxes, the key capture box, the layer buttons, resetting
// entries and saving.

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "store/button_entry_text.h"
#include "store/mouse_options.h"
#include "store/scheme_db.h"
#include "ui/action_panel.h"
#include "ui/button_dialog.h"

namespace tolvani::ui {

using store::kMaus;
using store::kScrollradMinus;
using store::kScrollradPlus;
using store::kUmschalttaste1;
using store::kUmschalttaste2;
using store::kUnbelegt;
using store::TastenFeld;

namespace {

// The number a time or wheel-step box holds: blanks around it allowed, "," or "." as
// decimal separator, a half going to the even neighbour. A negative number or one
// beyond 32767 is no number here, so every stored time stays a valid one.
std::optional<std::int16_t> ZahlLesen(const std::string& text) {
  const auto anfang = text.find_first_not_of(' ');
  if (anfang == std::string::npos) return std::nullopt;
  std::string zahl = text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
  std::size_t i = zahl[0] == '+' || zahl[0] == '-' ? 1 : 0;
  bool ziffern = false;
  bool trenner = false;
  for (; i < zahl.size(); ++i) {
    char& z = zahl[i];
    if (z >= '0' && z <= '9') {
      ziffern = true;
    } else if ((z == ',' || z == '.') && !trenner) {
      trenner = true;
      z = '.';
    } else {
      return std::nullopt;
    }
  }
  if (!ziffern) return std::nullopt;
  double wert = 0;
  const char* start = zahl.data() + (zahl[0] == '+' ? 1 : 0);
  if (std::from_chars(start, zahl.data() + zahl.size(), wert).ec != std::errc{} || wert < 0) return std::nullopt;
  // nearbyint rounds a half to the even neighbour.
  const double ganz = std::nearbyint(wert);
  if (ganz > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(ganz);
}

}  // namespace

void ButtonDialog::lblInfo_Click(int i) {
  if (i < 0 || i > 15) return;
  GewaehlteTaste = static_cast<std::int16_t>(i);
  // Each shift kind stays with one pad button of the standard layer.
  const auto& umschalt = store_.state.UmschaltTasten;
  if (AktUmschalt == 0 && i < 12) {
    c.Option1[kUmschalttaste1].enabled = umschalt[0] == -1 || umschalt[0] == i;
    c.Option1[kUmschalttaste2].enabled = umschalt[1] == -1 || umschalt[1] == i;
    changed();
  } else {
    UmschaltartenAnbieten(false);
  }
  subShape2Steuern(i, i < 4 ? 20 + i : 100);
  labelBeschriften(false);
}

void ButtonDialog::selectOption1(int k) {
  if (k < 0 || k > kMaus || !c.Option1[static_cast<std::size_t>(k)].enabled) return;
  select(c.Option1, k, [this, k] { Option1_Click(k); });
}

void ButtonDialog::Option1_Click(int k) {
  if (!TasteGewaehlt()) return;
  const auto s = GewaehlteTaste;
  auto& umschalt = store_.state.UmschaltTasten;
  for (std::size_t j = 0; j < 2; ++j) {
    const int art = kUmschalttaste1 + static_cast<int>(j);
    if (k == art && umschalt[j] == -1) umschalt[j] = s;
    if (k != art && umschalt[j] == s) umschalt[j] = -1;
  }
  // Another kind starts from the unassigned entry: key, option and times are lost.
  if (FeldZahl(GewaehlterEintrag()[TastenFeld::Art], kUnbelegt) != k) SchemaNeu(1);
  GewaehlterEintrag()[TastenFeld::Art] = std::to_string(k);
  labelBeschriften(false);
}

void ButtonDialog::selectOptEig(int o) {
  select(c.optEig, o, [this, o] { optEig_Click(o); });
}

void ButtonDialog::optEig_Click(int o) {
  if (TasteGewaehlt()) GewaehlterEintrag()[TastenFeld::Option] = std::to_string(o);
  enableForMode(o, c.Check1[0], c.Text1[0], c.Text2[0]);
  changed();
}

void ButtonDialog::setCheck1(bool ticked) {
  if (!c.Check1[0].enabled) return;
  setValue(c.Check1[0], ticked ? 1 : 0, [this] { Check1_Click(); });
}

void ButtonDialog::Check1_Click() {
  if (c.Check1[0].value != 0) {
    c.Text2[0].enabled = true;
    changed();
    return;
  }
  if (TasteGewaehlt()) GewaehlterEintrag()[TastenFeld::Wiederholzeit] = "0";
  ZahlSetzen(Zahlenbox::Text2, "0");
  c.Text2[0].enabled = false;
  changed();
}

void ButtonDialog::selectOption2(int o) {
  select(c.Option2, o, [this, o] { Option2_Click(o); });
}

void ButtonDialog::Option2_Click(int o) {
  if (TasteGewaehlt()) GewaehlterEintrag()[TastenFeld::Option] = std::to_string(o);
  c.txtScrollPlus.enabled = o == kScrollradPlus;
  c.txtScrollMinus.enabled = o == kScrollradMinus;
  changed();
  // A wheel option turns the wheel by the step its box shows, typed or not.
  if (o == kScrollradPlus) Zahlenbox_Change(Zahlenbox::ScrollPlus);
  if (o == kScrollradMinus) Zahlenbox_Change(Zahlenbox::ScrollMinus);
}

void ButtonDialog::selectOption3(int o) {
  select(c.Option3, o, [this, o] { Option3_Click(o); });
}

void ButtonDialog::Option3_Click(int o) {
  if (TasteGewaehlt()) GewaehlterEintrag()[TastenFeld::Option] = std::to_string(o);
}

platform::TextBox& ButtonDialog::Box(Zahlenbox box) {
  switch (box) {
    case Zahlenbox::Text1: return c.Text1[0];
    case Zahlenbox::Text2: return c.Text2[0];
    case Zahlenbox::ScrollPlus: return c.txtScrollPlus;
    case Zahlenbox::ScrollMinus: return c.txtScrollMinus;
  }
  return c.Text1[0];
}

void ButtonDialog::typeZahlenbox(Zahlenbox box, const std::string& text) {
  if (!Box(box).enabled) return;
  ZahlSetzen(box, text);
}

void ButtonDialog::ZahlSetzen(Zahlenbox box, const std::string& text) {
  setText(Box(box), text, [this, box] { Zahlenbox_Change(box); });
}

void ButtonDialog::Zahlenbox_Change(Zahlenbox box) {
  if (!TasteGewaehlt()) return;
  // The repeat box holds the repeat time; the others the hold time or the wheel step.
  const TastenFeld feld = box == Zahlenbox::Text2 ? TastenFeld::Wiederholzeit : TastenFeld::Zeit;
  if (const auto zahl = ZahlLesen(Box(box).text)) {
    GewaehlterEintrag()[feld] = std::to_string(*zahl);
    return;
  }
  store_.dialogs.message("Sie haben keine Zahl eingegeben!");
  // A wheel step box starts over where it started: at one notch.
  const bool wheel = box == Zahlenbox::ScrollPlus || box == Zahlenbox::ScrollMinus;
  ZahlSetzen(box, wheel ? kOneNotch : "1");
  setFocus(&Box(box));
}

void ButtonDialog::Text3_Click() {
  if (offerTab(c.Text3[0])) changed();
}

void ButtonDialog::Text3_DblClick() {
  // Tab leaves the box instead of reaching it: a double click takes it.
  if (offersTab(c.Text3[0])) TasteUebernehmen(kTabCode);
}

void ButtonDialog::Text3_KeyUp(int code) {
  c.Text3[0].text = std::to_string(code);
  changed();
  TasteUebernehmen(code);
}

void ButtonDialog::Text3_LostFocus() {
  showPrompt(c.Text3[0]);
  changed();
}

void ButtonDialog::TasteUebernehmen(int code) {
  const std::string text = std::to_string(code);
  const std::string name = Tastenname(text);
  c.txtTaste.caption = name;
  if (TasteGewaehlt()) {
    GewaehlterEintrag()[TastenFeld::Code] = text;
    c.lblInfo[static_cast<std::size_t>(GewaehlteTaste)].caption = name;
  }
  changed();
}

void ButtonDialog::UmschaltartenAnbieten(bool anbieten) {
  c.Option1[kUmschalttaste1].enabled = anbieten;
  c.Option1[kUmschalttaste2].enabled = anbieten;
  changed();
}

void ButtonDialog::Command1_Click(int index) {
  if (!loaded() || index < 0 || index > 5 || index == 3) return;
  if (index == 1 || index == 2)
    UmschaltartenAnbieten(false);
  else
    UmschaltartenAnbieten((index == 0 ? 0 : AktUmschalt) == 0);

  if (index <= 2) {
    c.lblSchemaName[1].caption = c.Command1[static_cast<std::size_t>(index)].caption;
    GewaehlteTaste = -1;
    MarkenVerbergen();
    TextEinAus(false);
    TastenEreignissFestlegen();
    AktUmschalt = static_cast<std::int16_t>(index);
    labelBeschriften(true);
    RahmenVerbergen();
  } else if (index == 4) {
    Speichern();
  } else {
    SchemaNeu(0);
    labelBeschriften(true);
  }
}

void ButtonDialog::Speichern() {
  // A name typed in the main window that is no scheme has no row to write into.
  if (!store::TastaturSpeichern(store_.dialogs, {store_.state.DatenbankPfad, SchemaText},
                                TastenBelegung))
    store_.dialogs.message(store::SchemaFehlt(SchemaText) +
                           "\nDie Tastenbelegung wurde nicht gespeichert.");
}

void ButtonDialog::Command10_Click() {
  if (!TasteGewaehlt()) return;
  SchemaNeu(1);
  labelBeschriften(false);
}

void ButtonDialog::SchemaNeu(int nurGewaehlte) {
  if (nurGewaehlte != 0) {
    if (TasteGewaehlt()) GewaehlterEintrag() = LeererEintrag();
    return;
  }
  for (int i = 0; i < 12; ++i) Eintrag(i) = LeererEintrag();
}

}  // namespace tolvani::ui
