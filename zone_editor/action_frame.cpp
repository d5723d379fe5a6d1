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
using store::kWheelMinus;
using store::kWheelPlus;
using store::kSperrfeld;
using store::kTastatur;
// Virtual-key codes.
constexpr std::int32_t kHighestCode = 255;

// A stored number field as an index into options 0..highest; anything else the nearest one.
int choice(const std::string& field, int highest) { return std::clamp(store::number(field), 0, highest); }

// The message for a box without a number, named by its field label; the save is then dropped.
std::string notANumber(const std::string& field) {
  return "Im Feld \"" + field + "\" steht keine Zahl. Die Aktion der Zone bleibt, wie sie war.";
}

}  // namespace

// The stored action is looked up by the layer key AktUmschalt_ followed by the four Bereich_
// values, and the frame's options and boxes are filled from its comma-separated fields.
void ZoneEditor::AktionBearbeiten() {
  const std::array<std::int32_t, 5> key{AktUmschalt_, Bereich_[0], Bereich_[1], Bereich_[2],
                                        Bereich_[3]};
  // The Egoshooter mode is offered only when the four Bereich_ values sum to zero; the sum is
  // taken in 64 bits so that it cannot overflow.
  c.Option3[kEgoshooter].visible =
      std::accumulate(Bereich_.begin(), Bereich_.end(), std::int64_t{0}) == 0;
  bool read = true;
  // read turns false when the action could not be read; a missing text counts as an empty action.
  const std::string action =
      store::ZonenAktionLesen(store_.dialogs, place(), stick_, key, &read).value_or("");
  // A zone whose action could not be read gets no frame, which would store over it.
  if (!read) {
    changed();
    return;
  }
  c.fraAktion.visible = true;
  changed();
  // An empty action opens the frame on the empty-field kind.
  if (action.empty()) {
    selectOption1(kLeerfeld);
    return;
  }

  const std::vector<std::string> a = store::split(action, ',');
  // Option1 shows field 0's number held to the kinds 0..kAbsolutePosition, even when the fields
  // that follow are not read.
  selectOption1(std::clamp(store::number(a[0]), 0, static_cast<int>(kAbsolutePosition)));
  // The kind's fields are read when field 0 is its digit alone.
  const int kind = a[0].size() == 1 ? store::zoneKind(a[0]) : -1;
  if (kind == kMausbewegung) {
    // Field 1 picks the direction 0..3; field 3 fills txtSchritt[0] and field 2 fills
    // txtSchritt[1], the same pairing that isActionText writes back.
    selectOption2(choice(store::field(a, 1), 3));
    setField(c.txtSchritt[0], store::field(a, 3));
    setField(c.txtSchritt[1], store::field(a, 2));
  } else if (kind == kMaustaste) {
    // Field 1 is held to the mouse options, so "9" picks kWheelMinus; only the two wheel options
    // read field 2 into their step box.
    const int m = choice(store::field(a, 1), kWheelMinus);
    selectOptMaus(m);
    if (m == kWheelPlus) setField(c.txtScrollPlus, store::field(a, 2));
    if (m == kWheelMinus) setField(c.txtScrollMinus, store::field(a, 2));
  } else if (kind == kTastatur) {
    const int mode = choice(store::field(a, 1), store::kPressRelease);
    selectOptEig(mode);
    // A key code that is not a whole number, or lies outside 0..255, leaves the key caption as it
    // is.
    const auto code = store::wholeNumber(store::field(a, 2));
    if (code && *code >= 0 && *code <= kHighestCode) showKey(std::to_string(*code));
    if (mode == store::kPressRelease) setField(c.txtZeit[0], store::field(a, 3));
    // Field 4 equal to 1 turns repeat on and reads the pause from field 5; any other value turns
    // repeat off.
    if (store::number(store::field(a, 4)) == 1) {
      setCheck1(1);
      setField(c.txtZeit[1], store::field(a, 5));
    } else {
      setCheck1(0);
    }
  } else if (kind == kAbsolutePosition) {
    const int mode = choice(store::field(a, 1), kEgoshooter);
    selectOption3(mode);
    // The two bar values stand in fields 2 and 3.
    if (mode == kEgoshooter)
      for (std::size_t i = 0; i < 2; ++i)
        // The bars hold their range: a stored value outside it takes the nearest end.
        if (const auto value = store::wholeNumber(store::field(a, 2 + i)))
          setHScroll1(static_cast<int>(i), *value);
  }
  changed();
}

void ZoneEditor::AktionSpeichern() {
  std::string text;
  // When a box lacks a number, the user has already been told and nothing is stored or redrawn.
  if (!isActionText(text)) return;
  // A move without a direction is no action.
  if (!text.empty() && text != store::zoneKindText(kMausbewegung) &&
      schemeStored("Die Aktion des Feldes wurde nicht gespeichert.")) {
    store::ZonenAktionSpeichern(store_.dialogs, place(), stick_,
                                {static_cast<std::int16_t>(AktUmschalt_), Bereich_[0], Bereich_[1],
                                 Bereich_[2], Bereich_[3], text});
  }
  Zeichnen();
}

bool ZoneEditor::isActionText(std::string& text) {
  // The number a box holds; a box without one is named to the user.
  const auto number = [this](const platform::TextBox& box, const char* name) {
    const auto value = fieldNumber(box.text);
    if (!value) store_.dialogs.message(notANumber(name));
    return value;
  };
  // Within a kind the first chosen option counts; a kind without one stores nothing.
  switch (platform::selectedOption(c.Option1)) {
    case kMausbewegung: {
      const int d = platform::selectedOption(c.Option2);
      if (d < 0) return true;
      // The step length comes from txtSchritt[1] and the interval from txtSchritt[0], matching the
      // field order that AktionBearbeiten reads.
      const auto step = number(c.txtSchritt[1], "Schrittlänge");
      if (!step) return false;
      const auto interval = number(c.txtSchritt[0], "Geschwindigkeit");
      if (!interval) return false;
      text = store::writeMouseMove({d, *step, *interval});
      return true;
    }
    case kMaustaste: {
      const int m = platform::selectedOption(c.optMaus);
      if (m < 0) return true;
      std::optional<std::int32_t> wheel;
      if (store::isWheel(m)) {
        // Only the wheel options need a step, taken from the box of their own direction.
        wheel = number(m == kWheelPlus ? c.txtScrollPlus : c.txtScrollMinus, "Scrollsprung");
        if (!wheel) return false;
      }
      text = store::writeMouseButton({m, wheel});
      return true;
    }
    case kTastatur: {
      const int mode = platform::selectedOption(c.optEig);
      if (mode < 0) return true;
      store::ZoneKey key;
      // The key code is read back from the Tastatur frame's caption, where showKey put it.
      key.key = store::number(store::keyCode(c.Frame1[kTastatur].caption));
      key.real = mode == store::kReal;
      // The real mode stores the key alone; the other modes need a hold time and, with Check1
      // ticked, a pause.
      if (!key.real) {
        const auto hold = number(c.txtZeit[0], "Zeit");
        if (!hold) return false;
        key.holdTime = *hold;
        key.repeat = c.Check1.value == 1;
        if (key.repeat) {
          const auto pause = number(c.txtZeit[1], "Zeit (Tastendruck wiederholen)");
          if (!pause) return false;
          key.pause = *pause;
        }
      }
      text = store::writeZoneKey(key);
      return true;
    }
    case kLeerfeld:
      text = store::zoneKindText(kLeerfeld);
      return true;
    case kSperrfeld:
      text = store::zoneKindText(kSperrfeld);
      return true;
    case kAbsolutePosition: {
      const int mode = platform::selectedOption(c.Option3);
      // The centre and follow modes store no bar values; any other mode, even none chosen, stores
      // Egoshooter with both bar values.
      text = mode == store::kCentre || mode == store::kFollow
                 ? store::writeAbsolutePosition(mode)
                 : store::writeAbsolutePosition(kEgoshooter, c.HScroll1[0].value,
                                                c.HScroll1[1].value);
      return true;
    }
    // With no kind chosen there is nothing to store.
    default:
      return true;
  }
}

// Choosing a kind also runs Option1_Click, which shows the kind's frame and sets its default
// option; Option2 and optMaus picks run no handler.
void ZoneEditor::selectOption1(int k) { select(c.Option1, k, [this, k] { Option1_Click(k); }); }
void ZoneEditor::selectOption2(int d) { select(c.Option2, d, [] {}); }
void ZoneEditor::selectOptMaus(int m) { select(c.optMaus, m, [] {}); }
void ZoneEditor::selectOptEig(int e) { select(c.optEig, e, [this, e] { optEig_Click(e); }); }
void ZoneEditor::selectOption3(int m) { select(c.Option3, m, [this, m] { Option3_Click(m); }); }
void ZoneEditor::setCheck1(int value) { setValue(c.Check1, value, [this] { Check1_Click(); }); }

// Only bars 0 and 1 exist; any other index is ignored.
void ZoneEditor::setHScroll1(int i, int value) {
  if (i < 0 || i > 1) return;
  setValue(c.HScroll1[static_cast<std::size_t>(i)], value, [this, i] { HScroll1_Change(i); });
}

void ZoneEditor::Option1_Click(int k) {
  // Exactly one kind frame is left visible: the others are all hidden first.
  for (platform::Frame& frame : c.Frame1) frame.visible = false;
  c.Frame1[static_cast<std::size_t>(k)].visible = true;
  // Each kind starts on its default option; when AktionBearbeiten is loading, it picks the stored
  // option right after this.
  switch (k) {
    case kMausbewegung:
      selectOption2(0);
      break;
    case kMaustaste:
      selectOptMaus(store::kLeftMouseButton);
      break;
    case kTastatur:
      selectOptEig(store::kReal);
      setFocus(&c.txtTaste);
      break;
    case kAbsolutePosition:
      selectOption3(store::kCentre);
      break;
    default:
      break;
  }
  changed();
}

void ZoneEditor::Option3_Click(int m) {
  // The bars are enabled and their number labels shown only for the Egoshooter mode.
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
  // The label beside a bar shows its current value as text.
  c.Text1[k].text = std::to_string(c.HScroll1[k].value);
}

void ZoneEditor::typeTxtSchritt(int i, const std::string& text) {
  if (i < 0 || i > 1) return;
  // Typed text is reduced to its digits and held to the range before the box keeps it.
  c.txtSchritt[static_cast<std::size_t>(i)].text = digitsOnly(text);
  changed();
}

void ZoneEditor::typeTxtScrollPlus(const std::string& text) {
  c.txtScrollPlus.text = digitsOnly(text);
  changed();
}

void ZoneEditor::typeTxtScrollMinus(const std::string& text) {
  c.txtScrollMinus.text = digitsOnly(text);
  changed();
}

void ZoneEditor::typeTxtZeit(int i, const std::string& text) {
  if (i < 0 || i > 1) return;
  c.txtZeit[static_cast<std::size_t>(i)].text = digitsOnly(text);
  changed();
}

// A field that is no whole number leaves the box's text unchanged.
void ZoneEditor::setField(platform::TextBox& box, std::string_view field) {
  if (const auto text = fieldFromAction(field)) box.text = *text;
}

void ZoneEditor::showKey(const std::string& code) {
  // The caption shows the key as looked up under the database path; isActionText later reads the
  // code back from it.
  c.Frame1[kTastatur].caption = store::keyDisplay(store_.state.DatenbankPfad, code);
  changed();
}

void ZoneEditor::txtTaste_KeyDown(std::uint16_t keyCode) {
  showKey(std::to_string(keyCode));
  // The box itself shows the key's numeric code.
  c.txtTaste.text = std::to_string(keyCode);
  changed();
}

void ZoneEditor::txtTaste_Click() {
  if (ui::offerTab(c.txtTaste)) changed();
}

// Tab never reaches the box as a key: a double click on the offer takes it as one.
void ZoneEditor::txtTaste_DblClick() {
  // Only while the box offers Tab does a double click take the Tab code as the pressed key.
  if (ui::offersTab(c.txtTaste)) txtTaste_KeyDown(ui::kTabCode);
}

void ZoneEditor::txtTaste_LostFocus() {
  // After focus is lost, the box shows its prompt again.
  ui::showPrompt(c.txtTaste);
  changed();
}

}  // namespace tolvani::zone_editor
