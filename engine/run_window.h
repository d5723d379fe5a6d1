#pragma once
// The run window VembFenster as a plain object that lives for the whole
// program: its controls' values and captions, its evaluation state, its load,
// tick, buttons and unload. The Qt window is a thin view over it.

#include <array>
#include <cstdint>
#include <string>

#include "platform/pad.h"
#include "store/button_entries.h"
#include "store/window_links.h"

namespace tolvani::engine {

class Engine;

class RunWindow : public store::FilterBars, public store::OutputOptions {
 public:
  explicit RunWindow(Engine& engine);

  // Form_Load / Form_Unload; loading a loaded window and unloading one that is not loaded do nothing.
  void Load();
  void Unload();
  bool loaded() const { return loaded_; }
  // The evaluation tick (tmrSpiel).
  void tmrSpiel_Timer();

  // store::FilterBars / store::OutputOptions: setting raises the change / click handler.
  int filterValue(int index) const override { return HScroll1[static_cast<std::size_t>(index)]; }
  void setFilterValue(int index, int value) override;
  int repeatInterval() const override { return HScroll2; }
  void setRepeatInterval(int value) override;
  void selectOption(int n) override;

  void setCaption(const std::string& caption);

  // Controls.
  std::string Caption = "Schema gestartet";
  std::array<int, 12> HScroll1{};
  int HScroll2 = 0;
  std::array<std::string, 9> Erg;
  std::array<std::string, 4> Text3;

  // Evaluation state.
  store::BelegungTabelle Belegung;
  std::int16_t Ebene = 0;

 private:
  Engine& e_;
  bool loaded_ = false;
};

}  // namespace tolvani::engine
