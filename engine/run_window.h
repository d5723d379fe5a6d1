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

// What a view of the run window is told. Each call comes after the state changed.
class RunWindowListener {
 public:
  virtual ~RunWindowListener() = default;
  virtual void runWindowLoaded() = 0;
  virtual void runWindowUnloaded() = 0;
  // A caption, label, value or the height changed.
  virtual void runWindowChanged() = 0;
};

class RunWindow : public store::FilterBars, public store::OutputOptions {
 public:
  explicit RunWindow(Engine& engine);

  // Layout in twips: the client area at design time, and the two window heights.
  static constexpr int kBreite = 5835;
  static constexpr int kClientHoehe = 2415;
  static constexpr int kHoeheKompakt = 2800;
  static constexpr int kHoeheTestfeld = 7605;
  // Ranges of HScroll1(index) and HScroll2.
  static int filterMinimum(int index);
  static int filterMaximum(int index);
  static constexpr int kWiederholMaximum = 500;

  // Form_Load / Form_Unload; loading a loaded window and unloading one that is not loaded do nothing.
  void Load();
  void Unload();
  bool loaded() const { return loaded_; }
  // The evaluation tick (tmrSpiel).
  void tmrSpiel_Timer();
  bool tmrSpielAktiv() const { return tmrSpielAktiv_; }
  // Command1(0) "Stop"/"Start" and Command1(1) "SensiTast"/"Start".
  void Command1_Click(int index);

  // store::FilterBars / store::OutputOptions: setting raises the change / click handler.
  int filterValue(int index) const override { return HScroll1[static_cast<std::size_t>(index)]; }
  void setFilterValue(int index, int value) override;
  int repeatInterval() const override { return HScroll2; }
  void setRepeatInterval(int value) override;
  void selectOption(int n) override;

  void setCaption(const std::string& caption);
  // At most one view listens; nullptr detaches it.
  void setListener(RunWindowListener* listener) { listener_ = listener; }

  // Button and shift-layer evaluation, d-pad evaluation.
  void TasteBelegen();
  void Beschriften();
  void Steuerkreuz();

  // Controls.
  std::string Caption = "Schema gestartet";
  std::array<int, 12> HScroll1{};
  std::array<std::string, 12> Label3;
  int HScroll2 = 0;
  std::string Label4;
  std::array<std::string, 9> Erg;
  std::array<std::string, 4> Text3;
  std::string lblUmschalt;
  std::array<std::string, 2> Label1;
  int Option1 = -1;  // the selected option button, -1 for none
  std::array<std::string, 2> Command1;
  int Hoehe = kHoeheKompakt;  // window height in twips

  // Evaluation state.
  store::BelegungTabelle Belegung;
  std::int16_t Umschalt1Maske = 0;
  std::int16_t Umschalt2Maske = 0;
  std::int16_t Umschalt1Modus = 0;
  std::int16_t Umschalt2Modus = 0;
  std::int16_t Ebene = 0;
  std::int16_t Umschalt1Fest = 0;
  std::int16_t Umschalt2Fest = 0;
  std::int16_t LoesenVorgemerkt = 0;
  platform::JoyInfo JoyJetzt;
  platform::JoyInfo JoyVorher;  // no buttons, d-pad centred until the first tick
  std::int32_t KreuzCode = -1;
  std::int16_t KreuzCodeVorher = -1;
  std::int32_t KreuzWinkelVorher = 65535;
  // Per PadTaste: the entry its press used, which its release uses too.
  std::array<std::string, 16> GedrueckterEintrag;
  // The last pad read failed.
  bool PadVerloren = false;

 private:
  void designWerte();
  void HScroll1_Change(int index);
  void HScroll2_Change();
  void Option1_Click(int index);
  void beenden();
  void frischBeginnen();
  void EbeneEinschalten(int layer, std::uint32_t& buttons);
  void SticksAuswerten();
  void Druecken(int n);
  void Loslassen(int n);
  void melden();

  Engine& e_;
  RunWindowListener* listener_ = nullptr;
  bool loaded_ = false;
  bool tmrSpielAktiv_ = false;
};

}  // namespace tolvani::engine
