#pragma once
// The button dialog frmJoyKonfic: gives the twelve pad buttons and the four d-pad
// directions of a scheme their entries, one per shift layer. It reads the scheme once
// at load, keeps every edit in its record and writes the record on "Speichern" only.
// While loaded it reads the pad every 10 ms: a pad button pressed alone is marked on
// the picture and becomes the selected button.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/form.h"
#include "platform/pad.h"
#include "platform/timer_host.h"
#include "store/button_entries.h"
#include "store/store.h"
#include "ui/action_panel.h"
#include "ui/key_box.h"

namespace tolvani::ui {

struct ButtonDialogControls : platform::Controls {
  // A mark on the pad picture.
  struct Shape {
    bool visible = false;
  };

  std::string Caption = "Quorvel";
  // lblInfo(i): what pad button i does, by pad button number (12..15 the d-pad).
  std::array<platform::Label, 16> lblInfo{};
  // Shape2(n) on the drawn control of pad button n, Shape2(20 + n) on the arm of face
  // button n (0..3) of the right arrow cross; there are no marks 16..19.
  std::array<Shape, 24> Shape2{};
  // (0) the scheme, (1) the shift layer shown.
  std::array<platform::Label, 2> lblSchemaName{};
  // The kinds, by kind number: 0 "1,2,3,4...", 1 "Taste:", 2 "0,9,8,7...",
  // 3 "Umschalttaste1", 4 "Umschalttaste2", 5 "Maus".
  std::array<platform::OptionButton, 6> Option1{};
  platform::Label txtTaste{};
  // The key capture box.
  std::array<platform::TextBox, 1> Text3{{{kClickHere}}};
  // The property frames: (0) key timing, (1) mouse, (2) shift button.
  std::array<platform::Frame, 3> famAusgabe{{{""}, {"Mausdruckeigenschaft"}, {"Eigenschaften Umschalttaste"}}};
  // Key mode: 0 "Real (Ereignis bei Aktion)", 1 "Taste bei Tastendruck drücken und loslassen".
  std::array<platform::OptionButton, 2> optEig{};
  // Hold time, "Tastendruck wiederholen", repeat time.
  std::array<platform::TextBox, 1> Text1{{{"1"}}};
  std::array<platform::CheckBox, 1> Check1{};
  std::array<platform::TextBox, 1> Text2{{{"0"}}};
  // Mouse options 0..4, and the wheel steps of options 3 and 4.
  std::array<platform::OptionButton, 5> Option2{};
  platform::TextBox txtScrollPlus{kOneNotch};
  platform::TextBox txtScrollMinus{kOneNotch};
  // Shift mode: 0 "Halten ---> Loslassen", 1 "Feststellen".
  std::array<platform::OptionButton, 2> Option3{};
  // The layer buttons 0..2, "Speichern" (4) and "Neu" (5); there is no Command1(3).
  std::array<platform::CommandButton, 6> Command1{{{"Standart"},
                                                   {"Umschalt1"},
                                                   {"Umschalt2"},
                                                   {.caption = "", .visible = false},
                                                   {"Speichern"},
                                                   {"Neu"}}};
  std::array<platform::CommandButton, 1> Command10{{{"Taste neu"}}};
};

// The number boxes: Text1(0), Text2(0), txtScrollPlus, txtScrollMinus.
enum class NumberBox : std::uint8_t { Text1, Text2, ScrollPlus, ScrollMinus };

class ButtonDialog : public platform::FormWith<ButtonDialogControls> {
 public:
  // timers: the dialog's own timer host, for Timer1.
  ButtonDialog(store::Store& store, platform::TimerHost& timers, platform::PadReader& pad);

  // Loads the dialog on scheme, as the scheme database dialog's preview does; a plain load
  // takes the scheme the main window names.
  void loadPreview(const std::string& scheme);

  // The names the labels show for buttons without a key, by pad button number.
  static constexpr std::array<const char*, 16> kKeyNames = {
      "Dreieck", "Kreis", "Kreuz",   "Viereck", "L 1",  "R 1",    "L 2",   "R 2",
      "Select",  "Start", "L-Stick", "R-Stick", "Oben", "Rechts", "Unten", "Links"};
  static constexpr int kTimer1 = 1;
  static constexpr int kTimer1Interval = 10;

  // The command buttons: 0, 1, 2 show a shift layer, 4 "Speichern", 5 "Neu". Other
  // windows call it with 1 or 2 to show a layer as a preview.
  void Command1_Click(int index);
  // "Taste neu".
  void Command10_Click();
  // A click on the label of pad button i.
  void lblInfo_Click(int i);

  // What the user does with the other controls; each runs the control's handler when
  // the value changes, as a setting from code does. A disabled control takes nothing.
  void selectOption1(int k);
  void selectOptEig(int o);
  void setCheck1(bool ticked);
  void selectOption2(int o);
  void selectOption3(int o);
  void typeNumberBox(NumberBox box, const std::string& text);

  // The key capture box: clicked, double-clicked, a key (virtual-key code) released in
  // it, focus lost.
  void Text3_Click();
  void Text3_DblClick();
  void Text3_KeyUp(int code);
  void Text3_LostFocus();

  // The window's own state.
  int gewaehlteTaste() const { return GewaehlteTaste; }
  int aktUmschalt() const { return AktUmschalt; }
  const store::TastenBelegung& tastenBelegung() const { return TastenBelegung; }

  // A number box's control: the view gives it the focus when the dialog asks.
  platform::TextBox& Box(NumberBox box);

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  // Display and the live capture tick (button_dialog.cpp).
  void Timer1_Timer();
  void labelBeschriften(bool all);
  void TastenEreignissFestlegen();
  void Eigenschaftfestlegen(const std::string& kind);
  void subButtonsAuswerten();
  void subShape2Steuern(int n, int m);
  template <std::size_t N, typename Handler>
  void showOption(std::array<platform::OptionButton, N>& group, int index, Handler&& click);
  void TextEinAus(bool on);
  void hideMarks();
  void hideFrames();
  std::string keyName(const std::string& code);
  store::EntryFields& entry(int key);
  store::EntryFields& chosenEntry() { return entry(GewaehlteTaste); }
  bool keyChosen() const { return GewaehlteTaste >= 0 && GewaehlteTaste <= 15; }

  // A stored field as a number; fallback when it is empty or no whole number.
  static int fieldNumber(const std::string& field, int fallback);
  static store::EntryFields emptyEntry();

  // Editing and saving (button_dialog_edit.cpp).
  void Option1_Click(int k);
  void optEig_Click(int o);
  void Check1_Click();
  void Option2_Click(int o);
  void Option3_Click(int o);
  // Text1_Change, Text2_Change, txtScrollPlus_Change and txtScrollMinus_Change.
  void NumberBox_Change(NumberBox box);
  void setNumber(NumberBox box, const std::string& text);
  void applyKey(int code);
  void offerShiftKinds(bool offer);
  void SchemaNeu(int onlyChosen);
  void save();

  store::Store& store_;
  platform::TimerHost& timers_;
  platform::PadReader& pad_;

  std::int16_t GewaehlteTaste = -1;
  std::int16_t AktUmschalt = 0;
  std::string SchemaText;
  // The scheme of the preview whose load is under way.
  std::optional<std::string> preview_;
  store::TastenBelegung TastenBelegung{};
  platform::JoyInfo PadStatus;
};

}  // namespace tolvani::ui
