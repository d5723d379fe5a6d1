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
struct LineElement {
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // 255 (red) while the line is picked up, 0 (black) otherwise.
  std::int32_t BorderColor = 0;
  bool visible = true;
};

// An arrow handle, kArrowSize twips square, by its left and top edge.
struct ArrowElement {
  std::int32_t left = 0, top = 0;
  bool visible = true;
};

// A shape laid over a rectangle of the square.
struct RectShape {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
};

// The live stick dot, by its left and top edge.
struct PointShape {
  double left = 0, top = 0;
};

// A panel docked at the bottom edge; only its caption strip shows while it is docked.
struct Panel {
  double top = 0;
  double height = 0;
  bool enabled = true;
};

// The zone action frame fraAktion, by its left and top edge.
struct ActionFrame {
  double left = 0, top = 0;
  bool visible = false;
};

// The action frame's shared property controls come from ActionPanel.
struct ZoneEditorControls : platform::Controls, ui::ActionPanel {
  // Layout the logic needs, in twips: the client area's height (its width is the stick's),
  // the action frame, the arrows and the dot.
  static constexpr int kClientHeight = 11520;
  static constexpr int kActionWidth = 7200;
  static constexpr int kActionHeight = 3000;
  static constexpr int kArrowSize = 210;
  static constexpr int kPointSize = 90;
  // The panels in window units: docked top, slide step, the height beyond which sliding stops,
  // and the docked heights.
  static constexpr double kDocked = 63828;
  static constexpr double kSlideStep = 567;
  static constexpr double kShiftPanelLimit = 6230;
  static constexpr double kButtonPanelLimit = 7254;
  static constexpr double kShiftPanelHeight = 1000;
  static constexpr double kButtonPanelHeight = 900;

  std::string Caption = "Stick justieren";
  // The background picture, drawn unscaled from the top left corner.
  platform::Image Picture;
  // The symbols of the zone drawing, painted over the picture.
  std::vector<Symbol> Drawing;

  // Element i - 1 shows line i of its direction; element 20 is never a line.
  std::array<LineElement, 21> LLinks{}, LRechts{}, LOben{}, LUnten{};
  std::array<ArrowElement, 21> LPfeil{}, RPfeil{}, OPfeil{}, UPfeil{};
  PointShape Punkt;
  // The zone selected by a click, and the zone under the live stick position.
  RectShape RechteckB{.visible = false};
  RectShape RechteckC;

  // In the panel "Umschalten": "Standart", "Umschalt 1", "Umschalt 2".
  std::array<platform::OptionButton, 3> Uschalt{};
  // Mirrors the layer-off bit of the edited layer; never shown.
  platform::CheckBox Check2{.visible = false};
  // In the panel "Schaltfläche".
  std::array<platform::CommandButton, 3> Command1{{{"End"}, {"Test"}, {"Hintergrund"}}};
  Panel ShiftPanel{kDocked, kShiftPanelHeight};
  Panel ButtonPanel{kDocked, kButtonPanelHeight};

  // The zone action frame.
  ActionFrame fraAktion;
  // The kinds, and per kind its property frame; Frame1(2)'s caption is the key display.
  std::array<platform::OptionButton, 6> Option1{};
  std::array<platform::Frame, 6> Frame1{{{ui::kProperty, false},
                                         {ui::kProperty, false},
                                         {ui::kKeyEnter, false},
                                         {ui::kProperty, false},
                                         {ui::kProperty, false},
                                         {ui::kProperty, false}}};
  // Absolute position: the mode, and the sensitivities of mode 2 with their value boxes.
  std::array<platform::OptionButton, 3> Option3{};
  std::array<platform::ScrollBar, 2> HScroll1{{{.value = 1, .min = 1, .max = 3000},
                                               {.value = 1, .min = 1, .max = 3000}}};
  std::array<platform::TextBox, 2> Text1{{{"X-"}, {"Y-"}}};

 private:
  template <typename Self>
  static auto& linesOf(Self& self, int direction) {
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
  static auto& arrowsOf(Self& self, int direction) {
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
  auto& lines(int direction) { return linesOf(*this, direction); }
  auto& lines(int direction) const { return linesOf(*this, direction); }
  auto& arrows(int direction) { return arrowsOf(*this, direction); }
  auto& arrows(int direction) const { return arrowsOf(*this, direction); }
};

}  // namespace tolvani::zone_editor
