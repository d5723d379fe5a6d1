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
constexpr int kTimer1Interval = 25;
constexpr int H = ThrottleDialogControls::kBarHeight;
constexpr int kMaxFields = ThrottleDialogControls::kMaxFields;

// A value of the configuration: digits only, so no separator and no sign gets into the
// text, and small enough for the run to read it.
bool isNumber(const std::string& text) {
  return text.find_first_not_of("0123456789") == std::string::npos && store::wholeNumber(text);
}

}  // namespace

ThrottleDialog::ThrottleDialog(store::Store& store, platform::TimerHost& timers,
                               engine::Sampling& sampling)
    : store_(store), timers_(timers), sampling_(sampling) {}

void ThrottleDialog::Form_Load() {
  scheme_ = store_.state.AktuellesSchema;
  store::ZuordnungLaden(store_, scheme_);
  const auto config = store::readThrottle(store_.state.SchubreglerText);
  // Without a configuration, and with a field count the reader could not take, all
  // twenty fields; more than the bar can show are cut to twenty.
  const int N = config && config->N >= 1 ? std::min(config->N, kMaxFields) : kMaxFields;
  LinienAnzahl = N - 1;
  setLines();
  for (int i = 0; i < N; ++i) addItem(c.List1, "Feld:" + std::to_string(i + 1));
  if (config) {
    // A field named twice keeps its first part, as the run does.
    for (const store::ThrottleField& field : config->fields)
      if (field.F <= N && fieldEntry(field.F) == nullptr) FeldAktionen.push_back(field);
    if (!config->fields.empty())
      c.Check2.value = config->fields.back().C == store::kOutwardOnly ? 1 : 0;
  }
  for (int k = store::kThrottleMouseMove; k <= store::kThrottleKeyboard; ++k)
    c.Frame1[static_cast<std::size_t>(k)].visible = false;
  c.changed();
  timers_.setTimer(kTimer1, kTimer1Interval, [this] { Timer1_Timer(); });
}

void ThrottleDialog::Form_Unload() {
  timers_.killTimer(kTimer1);
  FeldAktionen.clear();
}

// Lines 0 .. LinienAnzahl spaced evenly and shown, the others hidden.
void ThrottleDialog::setLines() {
  const int N = LinienAnzahl + 1;
  for (int i = 0; i < kMaxFields; ++i) {
    auto& line = c.Line1[static_cast<std::size_t>(i)];
    line.visible = i < N;
    if (i < N) line.y = static_cast<double>(i) * H / N;
  }
  c.changed();
}

void ThrottleDialog::buildList() {
  clearItems(c.List1);
  for (int i = 1; i <= LinienAnzahl + 1; ++i) addItem(c.List1, "Feld: " + std::to_string(i));
}

void ThrottleDialog::Timer1_Timer() {
  sampling_.AchsenLesen();
  // No raw axis is the throttle: the marker stays where it is.
  const auto z = sampling_.axis(store::Axis::Z1);
  if (!z) return;
  const double y = *z / (65535.0 / 100) * (H / 100.0);
  c.set(c.Shape1Top, y - ThrottleDialogControls::kMarkerHeight / 2.0);
  // The field the run picks for the same position.
  c.set(c.Label1.caption,
        "Feld: " + std::to_string(store::throttleFieldIndex(LinienAnzahl + 1, *z)));
}

void ThrottleDialog::Command1_Click(int index) {
  if (index == 0) {
    if (LinienAnzahl == kMaxFields - 1) return;
    ++LinienAnzahl;
  } else if (index == 1) {
    if (LinienAnzahl == 0) return;
    removeEntry(LinienAnzahl + 1);
    --LinienAnzahl;
  } else {
    return;
  }
  setLines();
  buildList();
}

void ThrottleDialog::Option1_Click(int index) { Eigenschaft(index); }

void ThrottleDialog::Eigenschaft(int index) {
  for (int k = 0; k < 4; ++k) c.Frame1[static_cast<std::size_t>(k)].visible = k == index;
  c.changed();
}

void ThrottleDialog::List1_Click() {
  const store::ThrottleField* entry = fieldEntry(c.List1.listIndex + 1);
  if (entry == nullptr) {
    select(c.Option1, store::kThrottleEmpty, [this] { Option1_Click(store::kThrottleEmpty); });
    return;
  }
  // A kind outside the four selects nothing and shows nothing.
  const int k = store::wholeNumber(entry->k).value_or(-1);
  select(c.Option1, k, [this, k] { Option1_Click(k); });
  Eigenschaftfestlegen(k, *entry);
}

void ThrottleDialog::Eigenschaftfestlegen(int k, const store::ThrottleField& entry) {
  const int m = store::wholeNumber(entry.m).value_or(-1);
  auto set = [this](platform::TextBox& box, const std::string& text) { setText(box, text, [] {}); };
  switch (k) {
    case store::kThrottleMouseMove:
      select(c.Option2, m, [] {});
      set(c.txtSchritt[0], entry.P1);
      set(c.txtSchritt[1], entry.P2);
      break;
    case store::kThrottleMouseButton:
      select(c.optMaus, m, [] {});
      if (entry.m == std::to_string(store::kWheelPlus)) set(c.txtScrollPlus, entry.P1);
      if (entry.m == std::to_string(store::kWheelMinus)) set(c.txtScrollMinus, entry.P1);
      break;
    case store::kThrottleKeyboard:
      select(c.optEig, m, [] {});
      showKey(entry.P1);
      if (entry.m == std::to_string(store::kPressRelease)) set(c.txtZeit[0], entry.P2);
      if (!entry.P3.empty()) set(c.txtZeit[1], entry.P3);
      // The tick follows the field, so confirming it again keeps its repeat, or its lack of one.
      setValue(c.Check1, entry.P3.empty() ? 0 : 1, [] {});
      break;
    default: break;
  }
}

void ThrottleDialog::txtTaste_KeyUp(int code) { showKey(std::to_string(code)); }

void ThrottleDialog::showKey(const std::string& code) {
  c.Frame1[store::kThrottleKeyboard].caption = store::keyDisplay(store_.state.DatenbankPfad, code);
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
  if (k == store::kThrottleKeyboard && showsPrompt(c.txtTaste)) {
    store_.dialogs.message("Sie müssen eine Taste drücken!");
    setFocus(&c.txtTaste);
    return;
  }
  store::ThrottleField field;
  field.F = index + 1;
  field.k = std::to_string(k);
  // The boxes whose values go into the entry, in their order; each must hold a number.
  std::vector<platform::TextBox*> values;
  switch (k) {
    case store::kThrottleMouseMove:
      field.m = std::to_string(platform::selectedOption(c.Option2));
      values = {&c.txtSchritt[0], &c.txtSchritt[1]};
      break;
    case store::kThrottleMouseButton: {
      const int m = platform::selectedOption(c.optMaus);
      field.m = std::to_string(m);
      if (m == store::kWheelPlus) values = {&c.txtScrollPlus};
      if (m == store::kWheelMinus) values = {&c.txtScrollMinus};
      break;
    }
    case store::kThrottleKeyboard: {
      const int m = platform::selectedOption(c.optEig);
      field.m = std::to_string(m);
      field.P1 = c.txtTaste.text;
      if (m == store::kPressRelease) {
        values = {&c.txtZeit[0]};
        if (c.Check1.value != 0) values.push_back(&c.txtZeit[1]);
      }
      break;
    }
    default: break;
  }
  for (platform::TextBox* box : values)
    if (!checkNumber(*box)) return;
  // The values follow the key code of a key, and stand first otherwise.
  std::string* target[] = {&field.P1, &field.P2, &field.P3};
  const std::size_t first = k == store::kThrottleKeyboard ? 1 : 0;
  for (std::size_t i = 0; i < values.size(); ++i) *target[first + i] = values[i]->text;

  removeEntry(field.F);
  FeldAktionen.push_back(field);
  store_.dialogs.message(store::throttleFieldEntry(field));
}

void ThrottleDialog::Command3_Click() {
  // A scheme deleted in the main window while the dialog was open gets no record back, which a
  // new scheme of its name would take for its own; the dialog stays with its edit.
  if (!store::schemeStored(store_.dialogs, {store_.state.DatenbankPfad, scheme_},
                                "Der Schubregler wurde nicht gespeichert."))
    return;
  store::ThrottleConfig config{.N = LinienAnzahl + 1, .fields = FeldAktionen};
  for (store::ThrottleField& field : config.fields) field.C = c.Check2.value;
  store::saveThrottle(store_, scheme_, store::writeThrottle(config));
  Unload();
}

void ThrottleDialog::Command4_Click() { Unload(); }

bool ThrottleDialog::checkNumber(platform::TextBox& box) {
  if (isNumber(box.text)) return true;
  store_.dialogs.message("Sie müssen eine Zahl eingeben");
  setFocus(&box);
  return false;
}

// A focus lost to a click that closed the window checks nothing.
void ThrottleDialog::txtSchritt_LostFocus(int index) {
  if (loaded() && (index == 0 || index == 1)) checkNumber(c.txtSchritt[static_cast<std::size_t>(index)]);
}

void ThrottleDialog::txtScrollPlus_LostFocus() {
  if (loaded()) checkNumber(c.txtScrollPlus);
}

void ThrottleDialog::txtScrollMinus_LostFocus() {
  if (loaded()) checkNumber(c.txtScrollMinus);
}

void ThrottleDialog::txtZeit_LostFocus(int index) {
  if (loaded() && (index == 0 || index == 1)) checkNumber(c.txtZeit[static_cast<std::size_t>(index)]);
}

const store::ThrottleField* ThrottleDialog::fieldEntry(int field) const {
  const auto it = std::find_if(FeldAktionen.begin(), FeldAktionen.end(),
                               [field](const store::ThrottleField& e) { return e.F == field; });
  return it == FeldAktionen.end() ? nullptr : &*it;
}

void ThrottleDialog::removeEntry(int field) {
  std::erase_if(FeldAktionen, [field](const store::ThrottleField& e) { return e.F == field; });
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
