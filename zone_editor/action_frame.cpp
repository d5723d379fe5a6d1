// The zone action frame fraAktion: opened with the selected zone's stored action, edited by
// its kind options and boxes, and stored for the zone and layer when it closes.

#include <algorithm>
#include <numeric>

#include "store/key_mode.h"
#include "store/key_names.h"
#include "store/mouse_options.h"
#include "store/text_fields.h"
#include "store/zone_action_text.h"
#include "store/zone_actions.h"
#include "zone_editor/action_boxes.h"
#include "zone_editor/zone_editor.h"

namespace tolvani::zone_editor {

namespace {

// The kinds are the indices of Option1 and Frame1, the absolute-position modes those of
// Option3, the mouse options those of optMaus.
using store::kAbsolutePosition;
using store::kEgoshooter;
using store::kLeerfeld;
using store::kMausbewegung;
using store::kMaustaste;
using store::kScrollradMinus;
using store::kScrollradPlus;
using store::kSperrfeld;
using store::kTastatur;
// Virtual-key codes.
constexpr std::int32_t kHoechsterCode = 255;

// A stored number field as an index into options 0..hoechster; anything else the nearest one.
int auswahl(const std::string& feld, int hoechster) { return std::clamp(store::zahl(feld), 0, hoechster); }

std::string keineZahl(const std::string& feld) {
  return "Im Feld \"" + feld + "\" steht keine Zahl. Die Aktion der Zone bleibt, wie sie war.";
}

}  // namespace

void ZoneEditor::AktionBearbeiten() {
  const std::array<std::int32_t, 5> schluessel{AktUmschalt_, Bereich_[0], Bereich_[1], Bereich_[2],
                                               Bereich_[3]};
  c.Option3[kEgoshooter].visible =
      std::accumulate(Bereich_.begin(), Bereich_.end(), std::int64_t{0}) == 0;
  bool gelesen = true;
  const std::string aktion =
      store::ZonenAktionLesen(store_.dialogs, Ort(), stick_, schluessel, &gelesen).value_or("");
  // A zone whose action could not be read gets no frame, which would store over it.
  if (!gelesen) {
    changed();
    return;
  }
  c.fraAktion.visible = true;
  changed();
  if (aktion.empty()) {
    selectOption1(kLeerfeld);
    return;
  }

  const std::vector<std::string> a = store::split(aktion, ',');
  selectOption1(std::clamp(store::zahl(a[0]), 0, static_cast<int>(kAbsolutePosition)));
  // The kind's fields are read when field 0 is its digit alone.
  const int art = a[0].size() == 1 ? store::ZonenArt(a[0]) : -1;
  if (art == kMausbewegung) {
    selectOption2(auswahl(store::feld(a, 1), 3));
    FeldSetzen(c.txtSchritt[0], store::feld(a, 3));
    FeldSetzen(c.txtSchritt[1], store::feld(a, 2));
  } else if (art == kMaustaste) {
    const int m = auswahl(store::feld(a, 1), kScrollradMinus);
    selectOptMaus(m);
    if (m == kScrollradPlus) FeldSetzen(c.txtScrollPlus, store::feld(a, 2));
    if (m == kScrollradMinus) FeldSetzen(c.txtScrollMinus, store::feld(a, 2));
  } else if (art == kTastatur) {
    const int modus = auswahl(store::feld(a, 1), store::kDrueckenLoslassen);
    selectOptEig(modus);
    const auto code = store::ganzeZahl(store::feld(a, 2));
    if (code && *code >= 0 && *code <= kHoechsterCode) TasteAnzeigen(std::to_string(*code));
    if (modus == store::kDrueckenLoslassen) FeldSetzen(c.txtZeit[0], store::feld(a, 3));
    if (store::zahl(store::feld(a, 4)) == 1) {
      setCheck1(1);
      FeldSetzen(c.txtZeit[1], store::feld(a, 5));
    } else {
      setCheck1(0);
    }
  } else if (art == kAbsolutePosition) {
    const int modus = auswahl(store::feld(a, 1), kEgoshooter);
    selectOption3(modus);
    if (modus == kEgoshooter)
      for (std::size_t i = 0; i < 2; ++i)
        // The bars hold their range: a stored value outside it takes the nearest end.
        if (const auto wert = store::ganzeZahl(store::feld(a, 2 + i)))
          setHScroll1(static_cast<int>(i), *wert);
  }
  changed();
}

void ZoneEditor::AktionSpeichern() {
  std::string text;
  if (!AktionText(text)) return;
  // A move without a direction is no action.
  if (!text.empty() && text != store::ZonenArtText(kMausbewegung) &&
      schemeStored("Die Aktion des Feldes wurde nicht gespeichert.")) {
    store::ZonenAktionSpeichern(store_.dialogs, Ort(), stick_,
                                {static_cast<std::int16_t>(AktUmschalt_), Bereich_[0], Bereich_[1],
                                 Bereich_[2], Bereich_[3], text});
  }
  Zeichnen();
}

bool ZoneEditor::AktionText(std::string& text) {
  // The number a box holds; a box without one is named to the user.
  const auto zahl = [this](const platform::TextBox& box, const char* name) {
    const auto wert = FeldZahl(box.text);
    if (!wert) store_.dialogs.message(keineZahl(name));
    return wert;
  };
  // Within a kind the first chosen option counts; a kind without one stores nothing.
  switch (platform::selectedOption(c.Option1)) {
    case kMausbewegung: {
      const int d = platform::selectedOption(c.Option2);
      if (d < 0) return true;
      const auto schritt = zahl(c.txtSchritt[1], "Schrittlänge");
      if (!schritt) return false;
      const auto intervall = zahl(c.txtSchritt[0], "Geschwindigkeit");
      if (!intervall) return false;
      text = store::MausBewegungSchreiben({d, *schritt, *intervall});
      return true;
    }
    case kMaustaste: {
      const int m = platform::selectedOption(c.optMaus);
      if (m < 0) return true;
      std::optional<std::int32_t> rad;
      if (store::istScrollrad(m)) {
        rad = zahl(m == kScrollradPlus ? c.txtScrollPlus : c.txtScrollMinus, "Scrollsprung");
        if (!rad) return false;
      }
      text = store::MausTasteSchreiben({m, rad});
      return true;
    }
    case kTastatur: {
      const int modus = platform::selectedOption(c.optEig);
      if (modus < 0) return true;
      store::ZonenTaste taste;
      taste.taste = store::zahl(store::TastenCode(c.Frame1[kTastatur].caption));
      taste.real = modus == store::kReal;
      if (!taste.real) {
        const auto halten = zahl(c.txtZeit[0], "Zeit");
        if (!halten) return false;
        taste.haltezeit = *halten;
        taste.wiederholen = c.Check1.value == 1;
        if (taste.wiederholen) {
          const auto pause = zahl(c.txtZeit[1], "Zeit (Tastendruck wiederholen)");
          if (!pause) return false;
          taste.pause = *pause;
        }
      }
      text = store::ZonenTasteSchreiben(taste);
      return true;
    }
    case kLeerfeld:
      text = store::ZonenArtText(kLeerfeld);
      return true;
    case kSperrfeld:
      text = store::ZonenArtText(kSperrfeld);
      return true;
    case kAbsolutePosition: {
      const int modus = platform::selectedOption(c.Option3);
      text = modus == store::kImFeldZentrieren || modus == store::kImFeldBinden
                 ? store::AbsolutePositionSchreiben(modus)
                 : store::AbsolutePositionSchreiben(kEgoshooter, c.HScroll1[0].value,
                                                    c.HScroll1[1].value);
      return true;
    }
    default:
      return true;
  }
}

void ZoneEditor::selectOption1(int k) { select(c.Option1, k, [this, k] { Option1_Click(k); }); }
void ZoneEditor::selectOption2(int d) { select(c.Option2, d, [] {}); }
void ZoneEditor::selectOptMaus(int m) { select(c.optMaus, m, [] {}); }
void ZoneEditor::selectOptEig(int e) { select(c.optEig, e, [this, e] { optEig_Click(e); }); }
void ZoneEditor::selectOption3(int m) { select(c.Option3, m, [this, m] { Option3_Click(m); }); }
void ZoneEditor::setCheck1(int value) { setValue(c.Check1, value, [this] { Check1_Click(); }); }

void ZoneEditor::setHScroll1(int i, int value) {
  if (i < 0 || i > 1) return;
  setValue(c.HScroll1[static_cast<std::size_t>(i)], value, [this, i] { HScroll1_Change(i); });
}

void ZoneEditor::Option1_Click(int k) {
  for (platform::Frame& rahmen : c.Frame1) rahmen.visible = false;
  c.Frame1[static_cast<std::size_t>(k)].visible = true;
  switch (k) {
    case kMausbewegung:
      selectOption2(0);
      break;
    case kMaustaste:
      selectOptMaus(store::kLinkeMaustaste);
      break;
    case kTastatur:
      selectOptEig(store::kReal);
      setFocus(&c.txtTaste);
      break;
    case kAbsolutePosition:
      selectOption3(store::kImFeldZentrieren);
      break;
    default:
      break;
  }
  changed();
}

void ZoneEditor::Option3_Click(int m) {
  const bool ego = m == kEgoshooter;
  for (std::size_t i = 0; i < 2; ++i) {
    c.HScroll1[i].enabled = ego;
    c.Text1[i].visible = ego;
  }
  changed();
}

void ZoneEditor::optEig_Click(int e) {
  setFocus(&c.txtTaste);
  ui::enableForMode(e, c.Check1, c.txtZeit[0], c.txtZeit[1]);
  changed();
}

void ZoneEditor::Check1_Click() {
  c.enableRepeatTime();
  changed();
}

void ZoneEditor::HScroll1_Change(int i) {
  const auto k = static_cast<std::size_t>(i);
  c.Text1[k].text = std::to_string(c.HScroll1[k].value);
}

void ZoneEditor::typeTxtSchritt(int i, const std::string& text) {
  if (i < 0 || i > 1) return;
  c.txtSchritt[static_cast<std::size_t>(i)].text = Ziffernfeld(text);
  changed();
}

void ZoneEditor::typeTxtScrollPlus(const std::string& text) {
  c.txtScrollPlus.text = Ziffernfeld(text);
  changed();
}

void ZoneEditor::typeTxtScrollMinus(const std::string& text) {
  c.txtScrollMinus.text = Ziffernfeld(text);
  changed();
}

void ZoneEditor::typeTxtZeit(int i, const std::string& text) {
  if (i < 0 || i > 1) return;
  c.txtZeit[static_cast<std::size_t>(i)].text = Ziffernfeld(text);
  changed();
}

void ZoneEditor::FeldSetzen(platform::TextBox& box, std::string_view feld) {
  if (const auto text = FeldAusAktion(feld)) box.text = *text;
}

void ZoneEditor::TasteAnzeigen(const std::string& code) {
  c.Frame1[kTastatur].caption = store::TastenAnzeige(store_.state.DatenbankPfad, code);
  changed();
}

void ZoneEditor::txtTaste_KeyDown(std::uint16_t keyCode) {
  TasteAnzeigen(std::to_string(keyCode));
  c.txtTaste.text = std::to_string(keyCode);
  changed();
}

void ZoneEditor::txtTaste_Click() {
  if (ui::offerTab(c.txtTaste)) changed();
}

// Tab never reaches the box as a key: a double click on the offer takes it as one.
void ZoneEditor::txtTaste_DblClick() {
  if (ui::offersTab(c.txtTaste)) txtTaste_KeyDown(ui::kTabCode);
}

void ZoneEditor::txtTaste_LostFocus() {
  ui::showPrompt(c.txtTaste);
  changed();
}

}  // namespace tolvani::zone_editor
