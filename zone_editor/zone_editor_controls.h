#pragma once
// The controls of a stick zone editor, with their design values. Positions on the
// square are in window units (joystick units), (0, 0) at the top left to
// (65535, 65535) at the bottom right of the client area.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/image.h"
#include "ui/action_panel.h"
#include "zone_editor/zone_symbols.h"

namespace tolvani::zone_editor {

// A line element: a line from (x1, y1) to (x2, y2).
struct LinienElement {
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // 255 (red) while the line is picked up, 0 (black) otherwise.
  std::int32_t BorderColor = 0;
  bool visible = true;
};

// An arrow handle, kPfeilGroesse twips square, by its left and top edge.
struct PfeilElement {
  std::int32_t left = 0, top = 0;
  bool visible = true;
};

// A shape laid over a rectangle of the square.
struct Rechteckform {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
};

// The live stick dot, by its left and top edge.
struct Punktform {
  double left = 0, top = 0;
};

// A panel docked at the bottom edge; only its caption strip shows while it is docked.
struct Leiste {
  double top = 0;
  double height = 0;
  bool enabled = true;
};

// The zone action frame fraAktion, by its left and top edge.
struct Aktionsrahmen {
  double left = 0, top = 0;
  bool visible = false;
};

// The action frame's shared property controls come from ActionPanel.
struct ZoneEditorControls : platform::Controls, ui::ActionPanel {
  // Layout the logic needs, in twips: the client area's height (its width is the stick's),
  // the action frame, the arrows and the dot.
  static constexpr int kClientHoehe = 11520;
  static constexpr int kAktionBreite = 7200;
  static constexpr int kAktionHoehe = 3000;
  static constexpr int kPfeilGroesse = 210;
  static constexpr int kPunktGroesse = 90;
  // The panels in window units: docked top, slide step, the height beyond which sliding stops,
  // and the docked heights.
  static constexpr double kAngedockt = 63828;
  static constexpr double kSchieben = 567;
  static constexpr double kUmschaltenGrenze = 6230;
  static constexpr double kSchaltflaecheGrenze = 7254;
  static constexpr double kUmschaltenHoehe = 1000;
  static constexpr double kSchaltflaecheHoehe = 900;

  std::string Caption = "Stick justieren";
  // The background picture, drawn unscaled from the top left corner.
  platform::Image Picture;
  // The symbols of the zone drawing, painted over the picture.
  std::vector<Symbol> Zeichnung;

  // Element i - 1 shows line i of its direction; element 20 is never a line.
  std::array<LinienElement, 21> LLinks{}, LRechts{}, LOben{}, LUnten{};
  std::array<PfeilElement, 21> LPfeil{}, RPfeil{}, OPfeil{}, UPfeil{};
  Punktform Punkt;
  // The zone selected by a click, and the zone under the live stick position.
  Rechteckform RechteckB{.visible = false};
  Rechteckform RechteckC;

  // In the panel "Umschalten": "Standart", "Umschalt 1", "Umschalt 2".
  std::array<platform::OptionButton, 3> Uschalt{};
  // Mirrors the layer-off bit of the edited layer; never shown.
  platform::CheckBox Check2{.visible = false};
  // In the panel "Schaltfläche".
  std::array<platform::CommandButton, 3> Command1{{{"End"}, {"Test"}, {"Hintergrund"}}};
  Leiste Umschalten{kAngedockt, kUmschaltenHoehe};
  Leiste Schaltflaeche{kAngedockt, kSchaltflaecheHoehe};

  // The zone action frame.
  Aktionsrahmen fraAktion;
  // The kinds, and per kind its property frame; Frame1(2)'s caption is the key display.
  std::array<platform::OptionButton, 6> Option1{};
  std::array<platform::Frame, 6> Frame1{{{ui::kEigenschaft, false},
                                         {ui::kEigenschaft, false},
                                         {ui::kTasteEnter, false},
                                         {ui::kEigenschaft, false},
                                         {ui::kEigenschaft, false},
                                         {ui::kEigenschaft, false}}};
  // Absolute position: the mode, and the sensitivities of mode 2 with their value boxes.
  std::array<platform::OptionButton, 3> Option3{};
  std::array<platform::ScrollBar, 2> HScroll1{{{.value = 1, .min = 1, .max = 3000},
                                               {.value = 1, .min = 1, .max = 3000}}};
  std::array<platform::TextBox, 2> Text1{{{"X-"}, {"Y-"}}};

 private:
  template <typename Self>
  static auto& linienVon(Self& self, int direction) {
    switch (direction) {
      case 0:
        return self.LLinks;
      case 1:
        return self.LRechts;
      case 2:
        return self.LOben;
      default:
        return self.LUnten;
    }
  }
  template <typename Self>
  static auto& pfeileVon(Self& self, int direction) {
    switch (direction) {
      case 0:
        return self.LPfeil;
      case 1:
        return self.RPfeil;
      case 2:
        return self.OPfeil;
      default:
        return self.UPfeil;
    }
  }

 public:
  // The line and arrow arrays of a direction (0 Links, 1 Rechts, 2 Oben, 3 Unten).
  auto& linien(int direction) { return linienVon(*this, direction); }
  auto& linien(int direction) const { return linienVon(*this, direction); }
  auto& pfeile(int direction) { return pfeileVon(*this, direction); }
  auto& pfeile(int direction) const { return pfeileVon(*this, direction); }
};

}  // namespace tolvani::zone_editor
