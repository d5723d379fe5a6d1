#pragma once
// The main window frmHaupt: the program's start-up window. It holds the scheme box
// whose text names the current scheme, creates, deletes, starts and stops schemes,
// and opens the dialogs, the stick zone editors and the help page.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/run_window.h"
#include "platform/file_opener.h"
#include "platform/form.h"
#include "store/database.h"
#include "store/store.h"

namespace tolvani::ui {

struct MainWindowControls : platform::Controls {
  // The window's outer heights in twips, title bar included: everything shown, or
  // cut below the help button.
  static constexpr int kHeightFull = 5250;
  static constexpr int kHeightCompact = 2700;
  // The captions that carry the create phase and the run state.
  static constexpr const char* kNewScheme = "Schema neu";
  static constexpr const char* kSaveScheme = "Schema Speichern";
  static constexpr const char* kStartScheme = "Schema starten";
  static constexpr const char* kStopScheme = "Schema stoppen";

  // 0 button dialog, 1 left and 6 right stick editor, 2 create in two phases,
  // 3 delete, 4 never shown, 5 start or stop the run window.
  std::array<platform::CommandButton, 7> Command1{{{"Button bearbeiten"},
                                                   {"Bearbeiten"},
                                                   {kNewScheme},
                                                   {"Schema löschen"},
                                                   {"Datenbank", false},
                                                   {kStartScheme},
                                                   {"Bearbeiten"}}};
  std::array<platform::Label, 2> Label1{{{"Schema wählen:"}, {"Programmpfad:", false}}};
  // The scheme box: the scheme names; its text names the current scheme.
  platform::ComboBox Combo1;
  // Text1(0): the program path of the scheme in the box, never shown.
  std::array<platform::TextBox, 1> Text1{{{.text = "", .visible = false}}};
  platform::CommandButton Command2{"Hilfe"};
  platform::Label Label3{"Die Hilfe ist mit Java geschrieben. Bitte lassen Sie diese in Ihrem Browser zu!"};
  std::array<platform::Label, 2> Label2{{{"Linken Stick"}, {"Rechten Stick"}}};
  platform::CommandButton Command3{"Achsen kalibrieren"};
  platform::CommandButton Command4{"Schubregler"};
  int Height = kHeightFull;
};

// The windows the main window opens. A window the program does not have yet is
// nullptr: its command then does the main window's own steps and opens nothing.
struct MainWindowDialogs {
  platform::Form* frmJoyKonfic = nullptr;       // button dialog
  platform::Form* AchzenKalib = nullptr;        // axis-assignment dialog
  platform::Form* SchubreglerKonfic = nullptr;  // throttle dialog
  platform::Form* frmJust = nullptr;            // left-stick zone editor
  platform::Form* frmJustr = nullptr;           // right-stick zone editor
};

class MainWindow : public platform::FormWith<MainWindowControls>, public engine::MainWindowLink {
 public:
  MainWindow(store::Store& store, engine::RunWindow& runWindow, platform::FileOpener& files);
  // The windows its commands open, given once they exist; until then a command does its own
  // steps and opens nothing. The editors take the window to show it again, so it is made first.
  void setDialogs(const MainWindowDialogs& dialogs) { dialogs_ = dialogs; }

  // The user types in the scheme box (every change of its text) or picks entry index.
  void typeCombo1(const std::string& text);
  void pickCombo1(int index);
  // The scheme box's list is about to drop down.
  void Combo1_DropDown();

  void Command1_Click(int index);
  // "Hilfe", "Achsen kalibrieren", "Schubregler".
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();

  // engine::MainWindowLink: the run window's load hides the window, its stop sets
  // the start caption back and shows it again.
  void setStartCaption(const std::string& caption) override;
  void show() override { Show(); }
  void hide() override { Hide(); }

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  // What reading the scheme list again at the user's act came to.
  enum class Reread : std::uint8_t {
    Failed,     // the list still cannot be read; the user has been told why
    FilledBox,  // the box was empty and shows the first scheme now
    Kept,       // the box shows what it showed
  };

  void Combo1_Change();
  void Combo1_Click();
  bool readList();
  Reread rereadList();
  // The list is read and the box names a scheme the user has seen: a command may work on it.
  bool commandReady();
  bool schemesListed();
  bool schemeStored();
  bool storedNameShown(bool* listRead);
  void createScheme();
  void removeScheme();
  void startStop();
  // The scheme the box names, in the program's scheme database.
  store::SchemaOrt place() const;
  void fillNames();
  void setHeight(int height);

  store::Store& store_;
  engine::RunWindow& runWindow_;
  platform::FileOpener& files_;
  MainWindowDialogs dialogs_;
  // The scheme list as last read: names and program paths side by side, each with
  // one closing empty element that is never shown.
  std::vector<std::string> schemaNamen_{""};
  std::vector<std::string> programmPfade_{""};
  // False while the last read of the list failed: the box then lacks the schemes the file holds.
  bool listRead_ = true;
};

}  // namespace tolvani::ui
