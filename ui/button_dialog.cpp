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

using store::kMouse;
using store::kReal;
using store::kWheelMinus;
using store::kWheelPlus;
using store::kKey;
using store::kShiftKey1;
using store::kShiftKey2;
using store::kUnassigned;
using store::kDigitDown;
using store::kDigitUp;
using store::EntryField;

namespace {

// Trims blanks only at both ends; an empty or all-blank text gives the empty string. For "  F1 "
// start is 2 and the last non-blank is 3, so the length is 2 and the result is "F1".
std::string withoutSpaces(const std::string& text) {
  const auto start = text.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

}  // namespace

int ButtonDialog::fieldNumber(const std::string& field, int fallback) { return store::wholeNumber(field).value_or(fallback); }

// The unassigned entry, parsed from store::LeereTastenAktion; loading, "Neu" and "Taste neu" put
// it in place of an entry.
store::EntryFields ButtonDialog::emptyEntry() { return store::readButtonEntry(store::LeereTastenAktion); }

ButtonDialog::ButtonDialog(store::Store& store, platform::TimerHost& timers, platform::PadReader& pad)
    : store_(store), timers_(timers), pad_(pad) {}

// The scheme is fixed before the record is read, and the selection is reset before the labels are
// drawn. The timer starts last, so a capture tick never sees a record that is not yet loaded.
void ButtonDialog::Form_Load() {
  hideMarks();
  clear(c.Option1);
  // preview_ is set only while loadPreview runs Load.
  SchemaText = preview_ ? *preview_ : store_.state.AktuellesSchema;
  hideFrames();
  TextEinAus(false);
  c.lblSchemaName[0].caption = SchemaText;
  c.lblSchemaName[1].caption = c.Command1[0].caption;
  store::TastaturLesen(store_.dialogs, {store_.state.DatenbankPfad, SchemaText}, TastenBelegung);
  // An entry stored as "leer" or empty is held as the unassigned entry.
  for (auto& row : TastenBelegung)
    for (auto& fields : row)
      if (std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); }))
        fields = emptyEntry();
  GewaehlteTaste = -1;
  AktUmschalt = 0;
  labelBeschriften(true);
  timers_.setTimer(kTimer1, kTimer1Interval, [this] { Timer1_Timer(); });
}

// preview_ is cleared right after Load, so the next plain load takes the main window's scheme
// again.
void ButtonDialog::loadPreview(const std::string& scheme) {
  preview_ = scheme;
  Load();
  preview_.reset();
}

void ButtonDialog::Form_Unload() { timers_.killTimer(kTimer1); }

// The entry of pad button key on the layer shown now; callers keep key within 0..15, as keyChosen
// checks.
store::EntryFields& ButtonDialog::entry(int key) {
  return TastenBelegung[static_cast<std::size_t>(key)][static_cast<std::size_t>(AktUmschalt)];
}

std::string ButtonDialog::keyName(const std::string& code) {
  return store::KeyCodeNachschlagen(store_.state.DatenbankPfad, 0, code).value_or("");
}

// With all, all 16 labels of the current layer are redrawn and the shift buttons are found again.
// Without it, only the selected button's label is redrawn, and then its kind and properties.
void ButtonDialog::labelBeschriften(bool all) {
  if (all) {
    auto& shiftButtons = store_.state.UmschaltTasten;
    // Reset before the scan, so a button that is no longer a shift kind on this layer stops
    // holding its shift kind.
    shiftButtons = {-1, -1};
    for (int i = 0; i < 16; ++i) {
      const auto& e = entry(i);
      auto& label = c.lblInfo[static_cast<std::size_t>(i)].caption;
      // A positive code shows the key's name; 0, empty or no number shows the pad name. The kind
      // labels set below override both.
      label = fieldNumber(e[EntryField::Code], 0) > 0 ? withoutSpaces(keyName(e[EntryField::Code]))
                                                : kKeyNames[static_cast<std::size_t>(i)];
      switch (fieldNumber(e[EntryField::Art], kUnassigned)) {
        case kDigitUp:
          label = "1,2,3,4...";
          break;
        case kDigitDown:
          label = "9,8,7,6...";
          break;
        case kShiftKey1:
          label = "Umschalt 1";
          shiftButtons[0] = static_cast<std::int16_t>(i);
          break;
        case kShiftKey2:
          label = "Umschalt 2";
          shiftButtons[1] = static_cast<std::int16_t>(i);
          break;
        case kMouse:
          label = "Maus";
          break;
        default: break;
      }
    }
    changed();
    return;
  }
  if (!keyChosen()) return;
  const auto& code = chosenEntry()[EntryField::Code];
  auto& label = c.lblInfo[static_cast<std::size_t>(GewaehlteTaste)].caption;
  // Code 0 means no key: the pad name returns and the property frames hide.
  if (fieldNumber(code, 0) == 0) {
    label = kKeyNames[static_cast<std::size_t>(GewaehlteTaste)];
    hideFrames();
  } else {
    label = withoutSpaces(keyName(code));
    c.txtTaste.caption = label;
  }
  changed();
  TastenEreignissFestlegen();
}

template <std::size_t N, typename Handler>
void ButtonDialog::showOption(std::array<platform::OptionButton, N>& group, int index, Handler&& click) {
  // A stored value outside the group (a hand-edited database) selects no option.
  if (index < 0 || static_cast<std::size_t>(index) >= N)
    clear(group);
  else
    select(group, index, std::forward<Handler>(click));
}

void ButtonDialog::TastenEreignissFestlegen() {
  // The kind number is also the index of its Option1 button; no selected button counts as
  // unassigned.
  const int k = keyChosen() ? fieldNumber(chosenEntry()[EntryField::Art], kUnassigned) : kUnassigned;
  if (k == kUnassigned)
    clear(c.Option1);
  else
    showOption(c.Option1, k, [this, k] { Option1_Click(k); });
  TextEinAus(k == kKey);
  // GewaehlteTaste is valid here: label is called only for a kind, and a kind needs a selected
  // button.
  auto label = [this](const char* text) {
    c.lblInfo[static_cast<std::size_t>(GewaehlteTaste)].caption = text;
    changed();
  };
  switch (k) {
    case kDigitUp:
      label("1,2,3,4...");
      Eigenschaftfestlegen("Taste");
      break;
    case kKey:
      Eigenschaftfestlegen("Taste");
      break;
    case kDigitDown:
      label("9,8,7,6...");
      Eigenschaftfestlegen("Taste");
      break;
    case kShiftKey1:
      label("Umschalt 1");
      Eigenschaftfestlegen("Um");
      break;
    case kShiftKey2:
      label("Umschalt 2");
      Eigenschaftfestlegen("Um");
      break;
    case kMouse:
      label("Maus");
      Eigenschaftfestlegen("Maus");
      break;
    default: break;
  }
}

// kind chooses at most one frame: "Taste" frame 0, "Maus" frame 1, "Um" frame 2. All three option
// groups read and write the same Option field.
void ButtonDialog::Eigenschaftfestlegen(const std::string& kind) {
  // The fields are read anew at each use: the handlers raised here store into them.
  auto field = [this](EntryField f) { return chosenEntry()[f]; };
  const int o = fieldNumber(field(EntryField::Option), -1);

  if (kind != "Taste") {
    c.famAusgabe[0].visible = false;
  } else {
    showOption(c.optEig, o, [this, o] { optEig_Click(o); });
    setNumber(NumberBox::Text1, field(EntryField::Zeit));
    // Real mode turns off hold and repeat and sets the repeat to 0. Check1_Click and the Text2
    // change handler store that 0.
    if (o == kReal) {
      c.Text1[0].enabled = false;
      c.Check1[0].enabled = false;
      c.Text2[0].enabled = false;
      setValue(c.Check1[0], 0, [this] { Check1_Click(); });
      setNumber(NumberBox::Text2, "0");
    } else {
      setNumber(NumberBox::Text1, field(EntryField::Zeit));
      const std::string r = field(EntryField::Wiederholzeit);
      // A repeat time above 0 ticks the box; 0, empty or no number leaves it unticked and shows 0.
      if (fieldNumber(r, 0) > 0) {
        setValue(c.Check1[0], 1, [this] { Check1_Click(); });
        setNumber(NumberBox::Text2, r);
      } else {
        setValue(c.Check1[0], 0, [this] { Check1_Click(); });
        setNumber(NumberBox::Text2, "0");
      }
    }
    c.famAusgabe[0].visible = true;
  }

  if (kind != "Um") {
    c.famAusgabe[2].visible = false;
  } else {
    c.famAusgabe[2].visible = true;
    showOption(c.Option3, o, [this, o] { Option3_Click(o); });
  }

  if (kind != "Maus") {
    c.famAusgabe[1].visible = false;
  } else {
    // The stored step first: the option's handler stores the step its box shows.
    if (o == kWheelPlus) setNumber(NumberBox::ScrollPlus, field(EntryField::Zeit));
    if (o == kWheelMinus) setNumber(NumberBox::ScrollMinus, field(EntryField::Zeit));
    showOption(c.Option2, o, [this, o] { Option2_Click(o); });
    c.famAusgabe[1].visible = true;
  }
  changed();
}

// The key capture box and its key name are shown only for the "Taste" kind.
void ButtonDialog::TextEinAus(bool on) {
  c.txtTaste.visible = on;
  for (auto& box : c.Text3) box.visible = on;
  changed();
}

void ButtonDialog::hideMarks() {
  for (auto& mark : c.Shape2) mark.visible = false;
  changed();
}

void ButtonDialog::hideFrames() {
  for (auto& frame : c.famAusgabe) frame.visible = false;
  changed();
}

// m = 100 means no second mark; the face buttons 0..3 also mark their arm, 20..23.
void ButtonDialog::subShape2Steuern(int n, int m) {
  hideMarks();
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
    // For example, w = 0x0004 selects button 2 and marks 2 and 22. w = 0x0005, two buttons at
    // once, selects nothing, and bits 12 and up never select.
    if (w != (1u << n)) continue;
    subShape2Steuern(n, n < 4 ? 20 + n : 100);
    GewaehlteTaste = static_cast<std::int16_t>(n);
    break;
  }
  // Any pressed button redraws the selected button, even one chosen earlier; with none selected
  // labelBeschriften returns at once.
  if (w > 0) labelBeschriften(false);
}

}  // namespace tolvani::ui
