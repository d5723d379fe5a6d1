#pragma once
// The scheme database dialog Uebersicht: names a source scheme in a database file and
// one part of it in one shift layer (a stick or the buttons and d-pad), and deletes that
// part ("Löschen"), shows it in its own window, disabled ("Info"), exchanges it with one
// part of a target scheme ("Wechsel", "OK") or copies a stick part to stick layers of the
// target ("Kopieren", "OK"). The enabled command buttons are the dialog's mode.

#include <array>
#include <string>

#include "platform/file_dialog.h"
#include "platform/form.h"
#include "store/database.h"
#include "store/scheme_parts.h"
#include "store/store.h"
#include "ui/button_dialog.h"
#include "ui/stick_preview.h"

namespace tolvani::ui {

struct SchemeDatabaseDialogControls : platform::Controls {
  // The command buttons; "OK" runs the copy while "Kopieren" is enabled, else the exchange.
  static constexpr int kCopy = 0;
  static constexpr int kSwap = 1;
  static constexpr int kDelete = 2;
  static constexpr int kInfo = 3;
  static constexpr int kOK = 4;
  static constexpr int kCancel = 5;

  std::array<platform::Frame, 1> Frame1{{{"Ursprungsschema"}}};
  // Frame2(1) holds the source path, Frame2(0) the target path.
  std::array<platform::Frame, 2> Frame2{{{"Pfad"}, {"Pfad"}}};
  // Schema(0) holds the source scheme box, Schema(1) the target one.
  std::array<platform::Frame, 2> Schema{{{"Schema"}, {"Schema"}}};
  // The part frames: (0) to (2) around the source options, (3) to (5) around the target
  // boxes, which stay closed until "Kopieren" or "Wechsel" opens those that fit the source.
  std::array<platform::Frame, 6> Frame3{{{"Linker Stick"},
                                         {"Rechter Stick"},
                                         {"Buttons und Steuerkreuz"},
                                         {.caption = "Linker Stick", .enabled = false},
                                         {.caption = "Rechter Stick", .enabled = false},
                                         {.caption = "Buttons und Steuerkreuz", .enabled = false}}};
  // The database files: (0) source, (1) target.
  std::array<platform::TextBox, 2> Text1{};
  // "..." beside each path box.
  std::array<platform::CommandButton, 2> Command2{{{"..."}, {"..."}}};
  // The scheme names: (0) source, (1) target.
  std::array<platform::ComboBox, 2> Combo1{};
  // The source part and layer, by TeilEbenenIndex; the target parts and layers likewise.
  std::array<platform::OptionButton, store::kPartLayers> Option1{};
  std::array<platform::CheckBox, store::kPartLayers> Check1{};
  std::array<platform::CommandButton, 6> Command1{{{.caption = "Kopieren", .enabled = false},
                                                   {.caption = "Wechsel", .enabled = false},
                                                   {.caption = "Löschen", .enabled = false},
                                                   {.caption = "Info", .enabled = false},
                                                   {.caption = "OK", .enabled = false},
                                                   {"Abbrechen"}}};

  // The frame that holds target box k.
  static constexpr int targetFrame(int k) { return k < 3 ? 3 : k < 6 ? 5 : 4; }
};

class SchemeDatabaseDialog : public platform::FormWith<SchemeDatabaseDialogControls> {
 public:
  // The preview shows a stick part in frmJust or frmJustr and a button part in frmJoyKonfic;
  // files asks for a database file at "...".
  SchemeDatabaseDialog(store::Store& store, platform::FileDialog& files,
                       StickPreview& frmJust, StickPreview& frmJustr,
                       ButtonDialog& frmJoyKonfic);

  // Opens the window of the selected source part and layer as a disabled preview.
  void InfoAusgabe();
  // 0: the copy mode; any other value: the exchange mode.
  void command1Enable(int mode);
  // Not 0: back to the neutral mode with every target box unticked; 0: opens the target
  // frames that fit the selected source part.
  void frameEnable(int flag);

  // What the user does; a disabled control, or one in a closed frame, takes nothing.
  void Command1_Click(int index);
  void Command2_Click(int index);
  void selectOption1(int index);
  // Ticks or unticks target box k.
  void clickCheck1(int k);
  void typeText1(int index, const std::string& text);
  void typeCombo1(int index, const std::string& text);
  void pickCombo1(int index, int entry);

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  // A window that a preview showed, and what closing the previews does to it: one the
  // preview loaded is unloaded; one that was open before gets back its enabled state and
  // visibility and keeps everything else.
  struct Preview {
    enum class Kind { None, Loaded, Open };
    Kind kind = Kind::None;
    bool wasEnabled = true;
    bool wasVisible = true;
  };
  enum Window { kJust, kJustr, kJoyKonfic };

  void Option1_Click(int index);
  void Check1_Click(int index);
  void Combo1_Click(int index);
  // The selected source option, 9 when none is.
  int sourcePart() const;
  store::SchemaOrt place(int index) const;
  store::TargetParts targets() const;
  platform::Form& preview(Window f);
  // Shows window f disabled, loading it with load when it is not loaded.
  template <typename Loader>
  void showPreview(Window f, Loader&& load);
  void showStick(StickPreview& editor, Window f, int layer);
  void closePreviews();

  store::Store& store_;
  platform::FileDialog& files_;
  StickPreview& frmJust_;
  StickPreview& frmJustr_;
  ButtonDialog& frmJoyKonfic_;
  std::array<Preview, 3> preview_{};
};

}  // namespace tolvani::ui
