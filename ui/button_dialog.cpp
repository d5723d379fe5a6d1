// The button dialog's load, its display of labels, kind and properties, and the
// live capture of a pressed pad button.

#include "ui/button_dialog.h"

#include <algorithm>

#include "store/button_entry_text.h"
#include "store/key_mode.h"
#include "store/key_names.h"
#include "store/mouse_options.h"
#include "store/text_fields.h"

namespace tolvani::ui {

using store::kMaus;
using store::kReal;
using store::kScrollradMinus;
using store::kScrollradPlus;
using store::kTaste;
using store::kUmschalttaste1;
using store::kUmschalttaste2;
using store::kUnbelegt;
using store::kZifferAb;
using store::kZifferAuf;
using store::TastenFeld;

namespace {

std::string ohneLeerzeichen(const std::string& text) {
  const auto anfang = text.find_first_not_of(' ');
  if (anfang == std::string::npos) return {};
  return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

}  // namespace

int ButtonDialog::FeldZahl(const std::string& feld, int sonst) { return store::ganzeZahl(feld).value_or(sonst); }

store::TastenFelder ButtonDialog::LeererEintrag() { return store::TastenEintragLesen(store::LeereTastenAktion); }

ButtonDialog::ButtonDialog(store::Store& store, platform::TimerHost& timers, platform::PadReader& pad)
    : store_(store), timers_(timers), pad_(pad) {}

void ButtonDialog::Form_Load() {
  MarkenVerbergen();
  clear(c.Option1);
  SchemaText = vorschau_ ? *vorschau_ : store_.state.AktuellesSchema;
  RahmenVerbergen();
  TextEinAus(false);
  c.lblSchemaName[0].caption = SchemaText;
  c.lblSchemaName[1].caption = c.Command1[0].caption;
  store::TastaturLesen(store_.dialogs, {store_.state.DatenbankPfad, SchemaText}, TastenBelegung);
  // An entry stored as "leer" or empty is held as the unassigned entry.
  for (auto& zeile : TastenBelegung)
    for (auto& felder : zeile)
      if (std::all_of(felder.begin(), felder.end(), [](const std::string& f) { return f.empty(); }))
        felder = LeererEintrag();
  GewaehlteTaste = -1;
  AktUmschalt = 0;
  labelBeschriften(true);
  timers_.setTimer(kTimer1, kTimer1Intervall, [this] { Timer1_Timer(); });
}

void ButtonDialog::LoadVorschau(const std::string& schema) {
  vorschau_ = schema;
  Load();
  vorschau_.reset();
}

void ButtonDialog::Form_Unload() { timers_.killTimer(kTimer1); }

store::TastenFelder& ButtonDialog::Eintrag(int taste) {
  return TastenBelegung[static_cast<std::size_t>(taste)][static_cast<std::size_t>(AktUmschalt)];
}

std::string ButtonDialog::Tastenname(const std::string& code) {
  return store::KeyCodeNachschlagen(store_.state.DatenbankPfad, 0, code).value_or("");
}

void ButtonDialog::labelBeschriften(bool alle) {
  if (alle) {
    auto& umschalt = store_.state.UmschaltTasten;
    umschalt = {-1, -1};
    for (int i = 0; i < 16; ++i) {
      const auto& e = Eintrag(i);
      auto& label = c.lblInfo[static_cast<std::size_t>(i)].caption;
      label = FeldZahl(e[TastenFeld::Code], 0) > 0 ? ohneLeerzeichen(Tastenname(e[TastenFeld::Code]))
                                                : kTastenNamen[static_cast<std::size_t>(i)];
      switch (FeldZahl(e[TastenFeld::Art], kUnbelegt)) {
        case kZifferAuf:
          label = "1,2,3,4...";
          break;
        case kZifferAb:
          label = "9,8,7,6...";
          break;
        case kUmschalttaste1:
          label = "Umschalt 1";
          umschalt[0] = static_cast<std::int16_t>(i);
          break;
        case kUmschalttaste2:
          label = "Umschalt 2";
          umschalt[1] = static_cast<std::int16_t>(i);
          break;
        case kMaus:
          label = "Maus";
          break;
        default: break;
      }
    }
    changed();
    return;
  }
  if (!TasteGewaehlt()) return;
  const auto& code = GewaehlterEintrag()[TastenFeld::Code];
  auto& label = c.lblInfo[static_cast<std::size_t>(GewaehlteTaste)].caption;
  if (FeldZahl(code, 0) == 0) {
    label = kTastenNamen[static_cast<std::size_t>(GewaehlteTaste)];
    RahmenVerbergen();
  } else {
    label = ohneLeerzeichen(Tastenname(code));
    c.txtTaste.caption = label;
  }
  changed();
  TastenEreignissFestlegen();
}

template <std::size_t N, typename Handler>
void ButtonDialog::OptionZeigen(std::array<platform::OptionButton, N>& group, int index, Handler&& click) {
  // A stored value outside the group (a hand-edited database) selects no option.
  if (index < 0 || static_cast<std::size_t>(index) >= N)
    clear(group);
  else
    select(group, index, std::forward<Handler>(click));
}

void ButtonDialog::TastenEreignissFestlegen() {
  const int k = TasteGewaehlt() ? FeldZahl(GewaehlterEintrag()[TastenFeld::Art], kUnbelegt) : kUnbelegt;
  if (k == kUnbelegt)
    clear(c.Option1);
  else
    OptionZeigen(c.Option1, k, [this, k] { Option1_Click(k); });
  TextEinAus(k == kTaste);
  auto beschriften = [this](const char* text) {
    c.lblInfo[static_cast<std::size_t>(GewaehlteTaste)].caption = text;
    changed();
  };
  switch (k) {
    case kZifferAuf:
      beschriften("1,2,3,4...");
      Eigenschaftfestlegen("Taste");
      break;
    case kTaste:
      Eigenschaftfestlegen("Taste");
      break;
    case kZifferAb:
      beschriften("9,8,7,6...");
      Eigenschaftfestlegen("Taste");
      break;
    case kUmschalttaste1:
      beschriften("Umschalt 1");
      Eigenschaftfestlegen("Um");
      break;
    case kUmschalttaste2:
      beschriften("Umschalt 2");
      Eigenschaftfestlegen("Um");
      break;
    case kMaus:
      beschriften("Maus");
      Eigenschaftfestlegen("Maus");
      break;
    default: break;
  }
}

void ButtonDialog::Eigenschaftfestlegen(const std::string& art) {
  // The fields are read anew at each use: the handlers raised here store into them.
  auto feld = [this](TastenFeld f) { return GewaehlterEintrag()[f]; };
  const int o = FeldZahl(feld(TastenFeld::Option), -1);

  if (art != "Taste") {
    c.famAusgabe[0].visible = false;
  } else {
    OptionZeigen(c.optEig, o, [this, o] { optEig_Click(o); });
    ZahlSetzen(Zahlenbox::Text1, feld(TastenFeld::Zeit));
    if (o == kReal) {
      c.Text1[0].enabled = false;
      c.Check1[0].enabled = false;
      c.Text2[0].enabled = false;
      setValue(c.Check1[0], 0, [this] { Check1_Click(); });
      ZahlSetzen(Zahlenbox::Text2, "0");
    } else {
      ZahlSetzen(Zahlenbox::Text1, feld(TastenFeld::Zeit));
      const std::string r = feld(TastenFeld::Wiederholzeit);
      if (FeldZahl(r, 0) > 0) {
        setValue(c.Check1[0], 1, [this] { Check1_Click(); });
        ZahlSetzen(Zahlenbox::Text2, r);
      } else {
        setValue(c.Check1[0], 0, [this] { Check1_Click(); });
        ZahlSetzen(Zahlenbox::Text2, "0");
      }
    }
    c.famAusgabe[0].visible = true;
  }

  if (art != "Um") {
    c.famAusgabe[2].visible = false;
  } else {
    c.famAusgabe[2].visible = true;
    OptionZeigen(c.Option3, o, [this, o] { Option3_Click(o); });
  }

  if (art != "Maus") {
    c.famAusgabe[1].visible = false;
  } else {
    // The stored step first: the option's handler stores the step its box shows.
    if (o == kScrollradPlus) ZahlSetzen(Zahlenbox::ScrollPlus, feld(TastenFeld::Zeit));
    if (o == kScrollradMinus) ZahlSetzen(Zahlenbox::ScrollMinus, feld(TastenFeld::Zeit));
    OptionZeigen(c.Option2, o, [this, o] { Option2_Click(o); });
    c.famAusgabe[1].visible = true;
  }
  changed();
}

void ButtonDialog::TextEinAus(bool ein) {
  c.txtTaste.visible = ein;
  for (auto& box : c.Text3) box.visible = ein;
  changed();
}

void ButtonDialog::MarkenVerbergen() {
  for (auto& marke : c.Shape2) marke.visible = false;
  changed();
}

void ButtonDialog::RahmenVerbergen() {
  for (auto& rahmen : c.famAusgabe) rahmen.visible = false;
  changed();
}

void ButtonDialog::subShape2Steuern(int n, int m) {
  MarkenVerbergen();
  c.Shape2[static_cast<std::size_t>(n)].visible = true;
  if (m != 100) c.Shape2[static_cast<std::size_t>(m)].visible = true;
}

void ButtonDialog::Timer1_Timer() {
  // A failed read leaves the pad at rest, which selects nothing.
  pad_.read(PadStatus);
  subButtonsAuswerten();
}

void ButtonDialog::subButtonsAuswerten() {
  const std::uint32_t w = PadStatus.dwButtons;
  // Only a word with exactly one of the twelve button bits selects.
  for (int n = 0; n < 12; ++n) {
    if (w != (1u << n)) continue;
    subShape2Steuern(n, n < 4 ? 20 + n : 100);
    GewaehlteTaste = static_cast<std::int16_t>(n);
    break;
  }
  if (w > 0) labelBeschriften(false);
}

}  // namespace tolvani::ui
