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

using store::kMouse;
using store::kWheelMinus;
using store::kWheelPlus;
using store::kShiftKey1;
using store::kShiftKey2;
using store::kUnassigned;
using store::EntryField;

namespace {

// The number a time or wheel-step box holds: blanks around it allowed, "," or "." as
// decimal separator, a half going to the even neighbour. A negative number or one
// beyond 32767 is no number here, so every stored time stays a valid one.
std::optional<std::int16_t> readNumber(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  std::string number = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::size_t i = number[0] == '+' || number[0] == '-' ? 1 : 0;
  bool digits = false;
  bool separator = false;
  for (; i < number.size(); ++i) {
    char& z = number[i];
    if (z >= '0' && z <= '9') {
      digits = true;
    } else if ((z == ',' || z == '.') && !separator) {
      separator = true;
      z = '.';
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  double value = 0;
  const char* start = number.data() + (number[0] == '+' ? 1 : 0);
  if (std::from_chars(start, number.data() + number.size(), value).ec != std::errc{} || value < 0) return std::nullopt;
  // nearbyint rounds a half to the even neighbour.
  const double whole = std::nearbyint(value);
  if (whole > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

}  // namespace

void ButtonDialog::lblInfo_Click(int i) {
  if (i < 0 || i > 15) return;
  GewaehlteTaste = static_cast<std::int16_t>(i);
  // Each shift kind stays with one pad button of the standard layer.
  const auto& shiftButtons = store_.state.UmschaltTasten;
  if (AktUmschalt == 0 && i < 12) {
    c.Option1[kShiftKey1].enabled = shiftButtons[0] == -1 || shiftButtons[0] == i;
    c.Option1[kShiftKey2].enabled = shiftButtons[1] == -1 || shiftButtons[1] == i;
    changed();
  } else {
    offerShiftKinds(false);
  }
  subShape2Steuern(i, i < 4 ? 20 + i : 100);
  labelBeschriften(false);
}

void ButtonDialog::selectOption1(int k) {
  if (k < 0 || k > kMouse || !c.Option1[static_cast<std::size_t>(k)].enabled) return;
  select(c.Option1, k, [this, k] { Option1_Click(k); });
}

void ButtonDialog::Option1_Click(int k) {
  if (!keyChosen()) return;
  const auto s = GewaehlteTaste;
  auto& shiftButtons = store_.state.UmschaltTasten;
  for (std::size_t j = 0; j < 2; ++j) {
    const int kind = kShiftKey1 + static_cast<int>(j);
    if (k == kind && shiftButtons[j] == -1) shiftButtons[j] = s;
    if (k != kind && shiftButtons[j] == s) shiftButtons[j] = -1;
  }
  // Another kind starts from the unassigned entry: key, option and times are lost.
  if (fieldNumber(chosenEntry()[EntryField::Art], kUnassigned) != k) SchemaNeu(1);
  chosenEntry()[EntryField::Art] = std::to_string(k);
  labelBeschriften(false);
}

void ButtonDialog::selectOptEig(int o) {
  select(c.optEig, o, [this, o] { optEig_Click(o); });
}

void ButtonDialog::optEig_Click(int o) {
  if (keyChosen()) chosenEntry()[EntryField::Option] = std::to_string(o);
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
  if (keyChosen()) chosenEntry()[EntryField::Wiederholzeit] = "0";
  setNumber(NumberBox::Text2, "0");
  c.Text2[0].enabled = false;
  changed();
}

void ButtonDialog::selectOption2(int o) {
  select(c.Option2, o, [this, o] { Option2_Click(o); });
}

void ButtonDialog::Option2_Click(int o) {
  if (keyChosen()) chosenEntry()[EntryField::Option] = std::to_string(o);
  c.txtScrollPlus.enabled = o == kWheelPlus;
  c.txtScrollMinus.enabled = o == kWheelMinus;
  changed();
  // A wheel option turns the wheel by the step its box shows, typed or not.
  if (o == kWheelPlus) NumberBox_Change(NumberBox::ScrollPlus);
  if (o == kWheelMinus) NumberBox_Change(NumberBox::ScrollMinus);
}

void ButtonDialog::selectOption3(int o) {
  select(c.Option3, o, [this, o] { Option3_Click(o); });
}

void ButtonDialog::Option3_Click(int o) {
  if (keyChosen()) chosenEntry()[EntryField::Option] = std::to_string(o);
}

platform::TextBox& ButtonDialog::Box(NumberBox box) {
  switch (box) {
    case NumberBox::Text1: return c.Text1[0];
    case NumberBox::Text2: return c.Text2[0];
    case NumberBox::ScrollPlus: return c.txtScrollPlus;
    case NumberBox::ScrollMinus: return c.txtScrollMinus;
  }
  return c.Text1[0];
}

void ButtonDialog::typeNumberBox(NumberBox box, const std::string& text) {
  if (!Box(box).enabled) return;
  setNumber(box, text);
}

void ButtonDialog::setNumber(NumberBox box, const std::string& text) {
  setText(Box(box), text, [this, box] { NumberBox_Change(box); });
}

void ButtonDialog::NumberBox_Change(NumberBox box) {
  if (!keyChosen()) return;
  // The repeat box holds the repeat time; the others the hold time or the wheel step.
  const EntryField field = box == NumberBox::Text2 ? EntryField::Wiederholzeit : EntryField::Zeit;
  if (const auto number = readNumber(Box(box).text)) {
    chosenEntry()[field] = std::to_string(*number);
    return;
  }
  store_.dialogs.message("Sie haben keine Zahl eingegeben!");
  // A wheel step box starts over where it started: at one notch.
  const bool wheel = box == NumberBox::ScrollPlus || box == NumberBox::ScrollMinus;
  setNumber(box, wheel ? kOneNotch : "1");
  setFocus(&Box(box));
}

void ButtonDialog::Text3_Click() {
  if (offerTab(c.Text3[0])) changed();
}

void ButtonDialog::Text3_DblClick() {
  // Tab leaves the box instead of reaching it: a double click takes it.
  if (offersTab(c.Text3[0])) applyKey(kTabCode);
}

void ButtonDialog::Text3_KeyUp(int code) {
  c.Text3[0].text = std::to_string(code);
  changed();
  applyKey(code);
}

void ButtonDialog::Text3_LostFocus() {
  showPrompt(c.Text3[0]);
  changed();
}

void ButtonDialog::applyKey(int code) {
  const std::string text = std::to_string(code);
  const std::string name = keyName(text);
  c.txtTaste.caption = name;
  if (keyChosen()) {
    chosenEntry()[EntryField::Code] = text;
    c.lblInfo[static_cast<std::size_t>(GewaehlteTaste)].caption = name;
  }
  changed();
}

void ButtonDialog::offerShiftKinds(bool offer) {
  c.Option1[kShiftKey1].enabled = offer;
  c.Option1[kShiftKey2].enabled = offer;
  changed();
}

void ButtonDialog::Command1_Click(int index) {
  if (!loaded() || index < 0 || index > 5 || index == 3) return;
  if (index == 1 || index == 2)
    offerShiftKinds(false);
  else
    offerShiftKinds((index == 0 ? 0 : AktUmschalt) == 0);

  if (index <= 2) {
    c.lblSchemaName[1].caption = c.Command1[static_cast<std::size_t>(index)].caption;
    GewaehlteTaste = -1;
    hideMarks();
    TextEinAus(false);
    TastenEreignissFestlegen();
    AktUmschalt = static_cast<std::int16_t>(index);
    labelBeschriften(true);
    hideFrames();
  } else if (index == 4) {
    save();
  } else {
    SchemaNeu(0);
    labelBeschriften(true);
  }
}

void ButtonDialog::save() {
  // A name typed in the main window that is no scheme has no row to write into.
  if (!store::TastaturSpeichern(store_.dialogs, {store_.state.DatenbankPfad, SchemaText},
                                TastenBelegung))
    store_.dialogs.message(store::schemeMissing(SchemaText) +
                           "\nDie Tastenbelegung wurde nicht gespeichert.");
}

void ButtonDialog::Command10_Click() {
  if (!keyChosen()) return;
  SchemaNeu(1);
  labelBeschriften(false);
}

void ButtonDialog::SchemaNeu(int onlyChosen) {
  if (onlyChosen != 0) {
    if (keyChosen()) chosenEntry() = emptyEntry();
    return;
  }
  for (int i = 0; i < 12; ++i) entry(i) = emptyEntry();
}

}  // namespace tolvani::ui
