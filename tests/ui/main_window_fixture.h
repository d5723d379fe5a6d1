#pragma once
// The main window in the world of the window fixture, started in the folder of the
// temporary database (its load resolves the paths against the current directory),
// with small test forms for the windows it opens and a recording file opener.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fakes/recording_file_opener.h"
#include "platform/gamepad_xml.h"
#include "store/axis_file.h"
#include "store/scheme_db.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"

namespace tolvani::ui::testing {

// A window the main window opens; it counts its loads and keeps the scheme each was for.
class TestWindow : public platform::FormWith<platform::Controls> {
 public:
  explicit TestWindow(const store::ProgramState& state) : state_(state) {}
  int loads = 0;
  std::string scheme;

 protected:
  void Form_Load() override {
    ++loads;
    scheme = state_.AktuellesSchema;
  }

 private:
  const store::ProgramState& state_;
};

using Achsen = std::array<std::string, 6>;

class MainWindowFixture : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    mw.setDialogs({&frmJoyKonfic, &AchzenKalib, &SchubreglerKonfic, &frmJust, &frmJustr});
    engine.runWindow.setMainWindow(&mw);
  }
  void TearDown() override {
    engine.runWindow.setMainWindow(nullptr);
    std::filesystem::current_path(before_);
  }

  void scheme(const std::string& name, const std::string& path = {}) {
    ASSERT_TRUE(store::SchemaSpeichern(dialogs, {state.DatenbankPfad, name}, path)) << name;
  }

  // Writes the record of name in Gamepad.xml, as the axis and throttle dialogs do.
  void saveAxes(const std::string& name, const Achsen& axes, const std::string& throttle = {}) {
    store::ZuordnungLaden(store, name);
    state.Zuordnung = axes;
    store::ZuordnungSpeichern(store, name, throttle);
  }

  // The names of the records in Gamepad.xml, in file order.
  std::vector<std::string> recordNames() const {
    std::vector<std::string> out;
    const auto table = platform::readXmlTable(dir / "Gamepad.xml");
    const auto scheme = static_cast<std::size_t>(table.fieldIndex("Schema"));
    for (const auto& row : table.rows) out.push_back(row[scheme].value_or(""));
    return out;
  }

  // The axis names of name's record in Gamepad.xml; empty without one.
  std::optional<Achsen> axes(const std::string& name) const {
    const auto table = platform::readXmlTable(dir / "Gamepad.xml");
    const auto scheme = static_cast<std::size_t>(table.fieldIndex("Schema"));
    for (const auto& row : table.rows) {
      if (row[scheme] != name) continue;
      Achsen out;
      for (std::size_t a = 0; a < 6; ++a) {
        const std::string field = std::string("dw") + "XYZRUV"[a] + "Pos";
        out[a] = row[static_cast<std::size_t>(table.fieldIndex(field))].value_or("");
      }
      return out;
    }
    return std::nullopt;
  }

  // The scheme names the database holds, in its order.
  std::vector<std::string> savedSchemes() {
    std::vector<std::string> names, paths;
    store::SchemaListeLesen(dialogs, state.DatenbankPfad, names, paths);
    names.pop_back();
    return names;
  }

  platform::fakes::RecordingFileOpener files;
  TestWindow frmJoyKonfic{state}, AchzenKalib{state}, SchubreglerKonfic{state}, frmJust{state},
      frmJustr{state};
  MainWindow mw{store, engine.runWindow, files};

 private:
  std::filesystem::path before_;
};

}  // namespace tolvani::ui::testing
