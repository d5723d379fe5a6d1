#pragma once
// The axis-assignment dialog AchzenKalib: per raw axis X, Y, Z, R, U, V the side and
// the direction it stands for, and a bar that follows the axis live, so that the user
// moves a control on the pad and sees which raw axis answers. "Übernehmen" stores a
// complete assignment in the scheme's record of Gamepad.xml.

#include <array>
#include <string>

#include "platform/form.h"
#include "platform/pad.h"
#include "platform/timer_host.h"
#include "store/store.h"

namespace tolvani::ui {

struct AxisDialogControls : platform::Controls {
  // Index i: raw axis 0 X, 1 Y, 2 Z, 3 R, 4 U, 5 V.
  // Auswahl(i): the side; the design texts stay where the assignment names no side.
  std::array<platform::ComboBox, 6> Auswahl{side("Links"),  side("Links"),  side("Schubregler"),
                                            side("Rechts"), side("Rechts"), side("Z-Achse")};
  // Richtung(i): the direction.
  std::array<platform::ComboBox, 6> Richtung{direction(), direction(), direction(),
                                             direction(), direction(), direction()};
  // VScroll1(i): the live position of raw axis i; all six share the maximum of bar 0.
  std::array<platform::ScrollBar, 6> VScroll1{};

 private:
  static platform::ComboBox side(const char* text) {
    return {.items = {"Links", "Rechts", "Z-Achse", "Schubregler"}, .text = text};
  }
  static platform::ComboBox direction() {
    return {.items = {"Oben/Unten", "Links/Rechts"}, .text = "Links/Rechts"};
  }
};

class AxisDialog : public platform::FormWith<AxisDialogControls> {
 public:
  // timers: the dialog's own window timer Timer1; pad: joystick 0 for the bars.
  AxisDialog(store::Store& store, platform::TimerHost& timers, platform::PadReader& pad);

  // Every 200 ms: the bars follow the six raw axes.
  void Timer1_Timer();
  // 0 "Übernehmen", 1 "Abbrechen".
  void Command1_Click(int index);

  // The user types into a side or direction box, or picks an entry of its list.
  void typeAuswahl(int i, std::string text);
  void pickAuswahl(int i, int index);
  void typeRichtung(int i, std::string text);
  void pickRichtung(int i, int index);

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  bool choiceComplete() const;

  store::Store& store_;
  platform::TimerHost& timers_;
  platform::PadReader& pad_;
  // The scheme the opener named; its record is shown and written, whatever the main
  // window names meanwhile.
  std::string scheme_;
};

}  // namespace tolvani::ui
