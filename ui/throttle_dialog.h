#pragma once
// The throttle dialog SchubreglerKonfic: divides the travel of the throttle axis "Z1"
// into 1 to 20 equal fields, gives each field an action and sets the one flag of the
// throttle. A bar shows the division lines and a marker that follows the throttle
// live; "Schema speichern" writes the throttle configuration into the scheme's record
// of Gamepad.xml.

#include <array>
#include <string>
#include <vector>

#include "engine/sampling.h"
#include "platform/form.h"
#include "platform/timer_host.h"
#include "store/store.h"
#include "store/throttle_text.h"
#include "ui/action_panel.h"

namespace tolvani::ui {

// The action frame's panels 0 to 2 hold the shared property controls of ActionPanel; there
// each option group starts with its first option chosen.
struct ThrottleDialogControls : platform::Controls, ActionPanel {
  ThrottleDialogControls() { Option2[0].value = optMaus[0].value = optEig[0].value = true; }

  // H, the outer height of the bar Picture1 in twips: the throttle's travel on screen.
  static constexpr int kBarHeight = 6915;
  static constexpr int kMarkerHeight = 195;
  static constexpr int kMaxFields = 20;

  // A division line Line1(i): its place in twips below the bar's inner top edge.
  struct Line {
    double y = 0;
    bool visible = true;
    bool operator==(const Line&) const = default;
  };

  // The flag C of the configuration.
  platform::CheckBox Check2;
  // "Feld:", then the field under the marker.
  platform::Label Label1{"Feld:"};
  std::array<Line, kMaxFields> Line1 = lines();
  // Shape1, the marker: the top of its circle in twips, its centre where the throttle stands.
  double Shape1Top = -kMarkerHeight / 2.0;
  // One entry per field, the top field first.
  platform::ListBox List1;
  // The kind: 0 "Mausbewegung", 1 "Maustaste drücken", 2 "Tastatur drücken", 3 "Leerfeld".
  std::array<platform::OptionButton, 4> Option1{{{}, {}, {}, {.value = true}}};
  // The property panel of each kind; panel 2's caption names the captured key.
  std::array<platform::Frame, 4> Frame1{
      {{kProperty}, {kProperty}, {kKeyEnter}, {kProperty, false}}};

 private:
  static std::array<Line, kMaxFields> lines() {
    std::array<Line, kMaxFields> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i].y = static_cast<double>(i) * kBarHeight / kMaxFields;
    return out;
  }
};

class ThrottleDialog : public platform::FormWith<ThrottleDialogControls> {
 public:
  // timers: the dialog's own window timer Timer1; sampling: the throttle read through the
  // axis assignment.
  ThrottleDialog(store::Store& store, platform::TimerHost& timers, engine::Sampling& sampling);

  // Every 25 ms: the marker and the field number follow the throttle.
  void Timer1_Timer();
  // 0 "Neue Linie", 1 "Linie löschen".
  void Command1_Click(int index);
  // "Aktion übernehmen".
  void Command2_Click();
  // "Schema speichern".
  void Command3_Click();
  // "Abbrechen".
  void Command4_Click();
  // A key released in the key box, as a virtual-key code.
  void txtTaste_KeyUp(int code);
  // The number checks when a value box loses the focus.
  void txtSchritt_LostFocus(int index);
  void txtScrollPlus_LostFocus();
  void txtScrollMinus_LostFocus();
  void txtZeit_LostFocus(int index);

  // Shows the panel of kind index, hides the others.
  void Eigenschaft(int index);
  // Shows a field's entry on the panel of its kind k.
  void Eigenschaftfestlegen(int k, const store::ThrottleField& entry);

  // What the user does: picks a field or an option, ticks a box, types into a box.
  void pickList1(int index);
  void selectOption1(int index);
  void selectOption2(int index);
  void selectOptMaus(int index);
  void selectOptEig(int index);
  void setCheck1(int value);
  void setCheck2(int value);
  void typeText(platform::TextBox& box, std::string text);

  // The number of division lines, the number of fields less one.
  int LinienAnzahl = 0;
  // The field entries in the order they were made; each field at most once, its F the
  // field number. C is written at saving.
  std::vector<store::ThrottleField> FeldAktionen;

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void Option1_Click(int index);
  void List1_Click();
  void showKey(const std::string& code);
  void setLines();
  void buildList();
  // Says so and gives box the focus when its text is no number; false then.
  bool checkNumber(platform::TextBox& box);
  const store::ThrottleField* fieldEntry(int field) const;
  void removeEntry(int field);

  store::Store& store_;
  platform::TimerHost& timers_;
  engine::Sampling& sampling_;
  // The scheme the opener named; its record is shown and written, whatever the main
  // window names meanwhile.
  std::string scheme_;
};

}  // namespace tolvani::ui
