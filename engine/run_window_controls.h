#pragma once
// The run window's controls: what it shows, and the scroll bars that hold the
// scheme's filter and repeat settings. The engine's parts are given this struct,
// not the window; a part that writes a label or reads a bar takes it.

#include <array>
#include <string>

#include "platform/form.h"
#include "store/filter_bars.h"

namespace tolvani::engine {

struct RunWindowControls : platform::Controls {
  // Layout in twips: the width and the two window heights.
  static constexpr int kWidth = 5835;
  static constexpr int kHeightCompact = 2800;
  static constexpr int kHeightTestPanel = 7605;

  std::string Caption = "Schema gestartet";
  // HScroll1(0..11): the filter bars, each at its minimum; Label3(i) shows bar i's value.
  std::array<platform::ScrollBar, 12> HScroll1 = filterBars();
  std::array<platform::Label, 12> Label3 = filterValues();
  // HScroll2: the key-repeat interval, shown by Label4.
  platform::ScrollBar HScroll2{.value = store::kRepeatBar.min,
                               .min = store::kRepeatBar.min,
                               .max = store::kRepeatBar.max};
  platform::Label Label4{"0"};
  // The stick and button read-outs.
  std::array<platform::Label, 9> Erg{};
  // The filters' reports, one per stick axis.
  std::array<platform::TextBox, 4> Text3{{{"Text3"}, {"Text3"}, {"Text3"}, {"Text3"}}};
  platform::Label lblUmschalt;
  std::array<platform::Label, 2> Label1{{{"Label1"}, {"Label1"}}};
  // "Standart", "Spezial 1", "Spezial 2".
  std::array<platform::OptionButton, 3> Option1{};
  // "Stop" and "SensiTast"; each reads "Start" while it pauses.
  std::array<platform::CommandButton, 2> Command1{{{"Stop"}, {"SensiTast"}}};
  int Height = kHeightCompact;  // window height

 private:
  static std::array<platform::ScrollBar, 12> filterBars() {
    std::array<platform::ScrollBar, 12> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto& b = store::kFilterBars[i];
      out[i] = {.value = b.min, .min = b.min, .max = b.max};
    }
    return out;
  }
  static std::array<platform::Label, 12> filterValues() {
    std::array<platform::Label, 12> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i].caption = std::to_string(store::kFilterBars[i].min);
    return out;
  }
};

}  // namespace tolvani::engine
