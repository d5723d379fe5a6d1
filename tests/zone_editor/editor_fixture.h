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
class Hauptfenster : public platform::FormWith<platform::Controls> {};

// What the run window does to the main window, done to the test's form.
class HauptfensterVerbindung : public engine::MainWindowLink {
 public:
  explicit HauptfensterVerbindung(platform::Form& form) : form_(form) {}
  void show() override { form_.Show(); }
  void hide() override { form_.Hide(); }

 private:
  platform::Form& form_;
};

// A picture told apart from the others by its width.
inline platform::Image bild(int breite) {
  return {breite, 1, std::vector<std::uint32_t>(static_cast<std::size_t>(breite), 0xff000000u)};
}

class HintergrundAttrappe : public HintergrundOeffner {
 public:
  void HintergrundOeffnen(ZoneEditor& opener) override { geoeffnetVon.push_back(&opener); }
  std::vector<ZoneEditor*> geoeffnetVon;
};

// One zone action row: layer, key (Links, Rechts, Oben, Unten), action.
struct Aktion {
  std::string schema;
  std::int64_t umschalt;
  std::array<std::int64_t, 4> schluessel;
  std::string aktion;
  bool operator==(const Aktion&) const = default;
  bool operator<(const Aktion& o) const {
    return std::tie(schema, umschalt, schluessel, aktion) < std::tie(o.schema, o.umschalt, o.schluessel, o.aktion);
  }
};

inline void PrintTo(const Aktion& a, std::ostream* os) {
  *os << a.schema << "/" << a.umschalt << " (" << a.schluessel[0] << "," << a.schluessel[1] << ","
      << a.schluessel[2] << "," << a.schluessel[3] << ") \"" << a.aktion << "\"";
}

class EditorFixture : public ui::testing::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    for (const char* name : {"Flug", "Auto"})
      for (const char* table : {"tblTastatur", "tblSteuerKreuz", "Sensible", "SensibleR"})
        db().insert(table, {{"Schemaname", name}});
    state.Zuordnung = {"lx", "ly", "rx", "ry", "Z1", "Z2"};
    hauptfenster.Show();
    engine.runWindow.setMainWindow(&verbindung);
  }

  void TearDown() override { engine.runWindow.setMainWindow(nullptr); }

  // Opens an editor on a scheme as the main window does.
  void oeffnen(ZoneEditor& editor, const std::string& name = "Flug") {
    state.AktuellesSchema = name;
    this->schema = name;
    editor.Load();
    editor.Show();
  }

  void aktionHinzu(const store::StickTabelle& table, const Aktion& a) {
    db().insertInOrder(table.aktionen, {a.schema, a.umschalt, a.schluessel[0], a.schluessel[1],
                                        a.schluessel[2], a.schluessel[3], a.aktion});
  }

  // Every zone action row of a table, sorted.
  std::vector<Aktion> aktionen(const store::StickTabelle& table) {
    std::vector<Aktion> out;
    auto d = db();
    for (auto rows = d.select(table.aktionen); !rows.eof(); rows.moveNext())
      out.push_back({rows.get(0).toText(), rows.get(1).toInt(),
                     {rows.get(2).toInt(), rows.get(3).toInt(), rows.get(4).toInt(), rows.get(5).toInt()},
                     rows.get(6).toText()});
    std::sort(out.begin(), out.end());
    return out;
  }

  // The stored position of line `linie` of direction d in layer `layer` of a scheme.
  std::int64_t gespeichert(const store::StickTabelle& table, int layer, int linie, int d,
                           const std::string& name = "Flug") {
    auto d1 = db();
    auto rows = d1.select(table.linien, {{"Schemaname", name}, {"Index", linie}});
    return rows.eof() ? -1 : rows.get(store::LinienSpalte(layer, d)).toInt();
  }

  // A click on the square, in window units.
  static void klick(ZoneEditor& editor, double x, double y, int button = kLinkeTaste) {
    editor.Form_MouseDown(button, x, y);
  }

  platform::fakes::MemoryPictures pictures;
  Hauptfenster hauptfenster;
  HauptfensterVerbindung verbindung{hauptfenster};
  HintergrundAttrappe hintergrund;
  ZoneEditor links{store,       store::kLinkerStick, engine.sampling, engine.runWindow,
                   hauptfenster, clock.makeHost(),   pictures,        &hintergrund};
  ZoneEditor rechts{store,       store::kRechterStick, engine.sampling, engine.runWindow,
                    hauptfenster, clock.makeHost(),    pictures,        &hintergrund};
};

}  // namespace tolvani::zone_editor::testing
