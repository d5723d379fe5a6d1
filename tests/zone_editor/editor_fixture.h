#pragma once
// Both stick zone editors in the world of the windows' tests: a real scheme database
// with the schemes "Flug" and "Auto", scripted message boxes, a simulated clock, a
// scripted pad, the engine with its run window, picture files in memory, a plain
// form as the main window, and a background-picture window that only records who
// opened it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/fakes/memory_pictures.h"
#include "store/stick_table.h"
#include "tests/ui/window_fixture.h"
#include "zone_editor/zone_editor.h"

namespace tolvani::zone_editor::testing {

// The main window as the editors see it.
class MainWindowForm : public platform::FormWith<platform::Controls> {};

// What the run window does to the main window, done to the test's form.
class MainWindowStub : public engine::MainWindowLink {
 public:
  explicit MainWindowStub(platform::Form& form) : form_(form) {}
  void show() override { form_.Show(); }
  void hide() override { form_.Hide(); }

 private:
  platform::Form& form_;
};

// A picture told apart from the others by its width.
inline platform::Image picture(int width) {
  return {width, 1, std::vector<std::uint32_t>(static_cast<std::size_t>(width), 0xff000000u)};
}

class BackgroundStub : public BackgroundOpener {
 public:
  void openBackground(ZoneEditor& opener) override { openedBy.push_back(&opener); }
  std::vector<ZoneEditor*> openedBy;
};

// One zone action row: layer, key (Links, Rechts, Oben, Unten), action.
struct Aktion {
  std::string scheme;
  std::int64_t layer;
  std::array<std::int64_t, 4> key;
  std::string action;
  bool operator==(const Aktion&) const = default;
  bool operator<(const Aktion& o) const {
    return std::tie(scheme, layer, key, action) < std::tie(o.scheme, o.layer, o.key, o.action);
  }
};

inline void PrintTo(const Aktion& a, std::ostream* os) {
  *os << a.scheme << "/" << a.layer << " (" << a.key[0] << "," << a.key[1] << ","
      << a.key[2] << "," << a.key[3] << ") \"" << a.action << "\"";
}

class EditorFixture : public ui::testing::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    for (const char* name : {"Flug", "Auto"})
      for (const char* table : {"tblTastatur", "tblSteuerKreuz", "Sensible", "SensibleR"})
        db().insert(table, {{"Schemaname", name}});
    state.Zuordnung = {"lx", "ly", "rx", "ry", "Z1", "Z2"};
    mainWindow.Show();
    engine.runWindow.setMainWindow(&link);
  }

  void TearDown() override { engine.runWindow.setMainWindow(nullptr); }

  // Opens an editor on a scheme as the main window does.
  void open(ZoneEditor& editor, const std::string& name = "Flug") {
    state.AktuellesSchema = name;
    this->scheme = name;
    editor.Load();
    editor.Show();
  }

  void addAction(const store::StickTabelle& table, const Aktion& a) {
    db().insertInOrder(table.actions, {a.scheme, a.layer, a.key[0], a.key[1],
                                       a.key[2], a.key[3], a.action});
  }

  // Every zone action row of a table, sorted.
  std::vector<Aktion> actions(const store::StickTabelle& table) {
    std::vector<Aktion> out;
    auto d = db();
    for (auto rows = d.select(table.actions); !rows.eof(); rows.moveNext())
      out.push_back({rows.get(0).toText(), rows.get(1).toInt(),
                     {rows.get(2).toInt(), rows.get(3).toInt(), rows.get(4).toInt(), rows.get(5).toInt()},
                     rows.get(6).toText()});
    std::sort(out.begin(), out.end());
    return out;
  }

  // The stored position of line `line` of direction d in layer `layer` of a scheme.
  std::int64_t saved(const store::StickTabelle& table, int layer, int line, int d,
                     const std::string& name = "Flug") {
    auto d1 = db();
    auto rows = d1.select(table.lines, {{"Schemaname", name}, {"Index", line}});
    return rows.eof() ? -1 : rows.get(store::lineColumn(layer, d)).toInt();
  }

  // A click on the square, in window units.
  static void click(ZoneEditor& editor, double x, double y, int button = kLeftButton) {
    editor.Form_MouseDown(button, x, y);
  }

  platform::fakes::MemoryPictures pictures;
  MainWindowForm mainWindow;
  MainWindowStub link{mainWindow};
  BackgroundStub background;
  ZoneEditor left{store,      store::kLeftStick, engine.sampling, engine.runWindow,
                  mainWindow, clock.makeHost(),  pictures,        &background};
  ZoneEditor right{store,      store::kRightStick, engine.sampling, engine.runWindow,
                   mainWindow, clock.makeHost(),   pictures,        &background};
};

}  // namespace tolvani::zone_editor::testing
