#pragma once
// A stick zone editor: frmJust edits the left stick, frmJustr the right one, both
// from this one class and a stick table. The client area is the stick's square of
// travel; lines divide it into zones, each zone has an action per shift layer, a
// symbol shows each action over the background picture, a dot follows the live
// stick, and two panels at the bottom edge switch the layer and hold the commands.
//
// The editor keeps the scheme it loaded, its own stick and its own layer-off mask, and
// hands them to every store operation and drawing, whatever another window names meanwhile.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/run_window.h"
#include "engine/sampling.h"
#include "platform/form.h"
#include "platform/pictures.h"
#include "platform/timer_host.h"
#include "store/database.h"
#include "store/stick_lines.h"
#include "store/stick_table.h"
#include "store/store.h"
#include "store/zone_actions.h"
#include "ui/stick_preview.h"
#include "zone_editor/background_opener.h"
#include "zone_editor/hit_test.h"
#include "zone_editor/mouse_buttons.h"
#include "zone_editor/square.h"
#include "zone_editor/zone_editor_controls.h"

namespace tolvani::zone_editor {

class ZoneEditor : public platform::FormWith<ZoneEditorControls>, public ui::StickPreview {
 public:
  // mainWindow is hidden when the action frame opens and shown when the editor closes;
  // timers are the editor's own window timers; background opens the background-picture
  // window, nullptr while there is none.
  ZoneEditor(store::Store& store, const store::StickTabelle& stick, engine::Sampling& sampling,
             engine::RunWindow& runWindow, platform::Form& mainWindow, platform::TimerHost& timers,
             platform::PictureFiles& pictures, BackgroundOpener* background);

  platform::Form& form() override { return *this; }
  const store::StickTabelle& stick() const { return stick_; }
  // The scheme of the last load, shown as the caption.
  const std::string& scheme() const { return scheme_; }

  // Loads the window on scheme for a look only, as the scheme database dialog's preview does:
  // a scheme without line rows shows the default lines and gets neither rows nor a message.
  void loadPreview(const std::string& scheme) override;

  // The window. Other windows switch the layer through selectUschalt as a click does.
  void selectUschalt(int n) override;
  void Command1_Click(int n);
  // The pointer moves over a panel's own area (not over a control in it).
  void ShiftPanel_MouseMove();
  void ButtonPanel_MouseMove();

  // The square, in window units: a press (button kLeftButton, kRightButton or kMiddleButton)
  // anywhere but on an arrow, a panel or the action frame; every pointer move over it; a press
  // on any arrow of a direction.
  void Form_MouseDown(int button, double x, double y);
  void Form_MouseMove(double x, double y);
  void Pfeil_MouseDown(int direction, int button);

  // The action frame.
  void selectOption1(int k);
  void selectOption2(int d);
  void selectOptMaus(int m);
  void selectOptEig(int e);
  void selectOption3(int m);
  void setCheck1(int value);
  void setHScroll1(int i, int value);
  // Typing into a number box: it keeps the digits, held to its range.
  void typeTxtSchritt(int i, const std::string& text);
  void typeTxtScrollPlus(const std::string& text);
  void typeTxtScrollMinus(const std::string& text);
  void typeTxtZeit(int i, const std::string& text);
  void txtTaste_KeyDown(std::uint16_t keyCode);
  void txtTaste_Click();
  void txtTaste_DblClick();
  void txtTaste_LostFocus();

  // Redraws the zone symbols of the edited layer.
  void Zeichnen();

  // The window's state.
  const store::Linien& lines() const { return Linien_; }
  int aktUmschalt() const { return AktUmschalt_; }
  // The zone key of the last click: Links, Rechts, Oben, Unten.
  const std::array<std::int32_t, 4>& area() const { return Bereich_; }
  // The number of the picked-up line of a direction, 0 for none.
  int auswahlLinie(int direction) const { return AuswahlLinie_[slot(direction)]; }
  bool sperreWaagrecht() const { return SperreWaagrecht_; }
  bool sperreSenkrecht() const { return SperreSenkrecht_; }
  // The action frame's own width and height in window units.
  double actionWidth() const;
  double actionHeight() const;

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  // The window, its layer, commands, live tick and panels (zone_editor.cpp).
  struct LeistenArt;
  static const LeistenArt kShiftPanel;
  static const LeistenArt kButtonPanel;
  // The edited scheme in the program's scheme database.
  store::SchemaOrt place() const;
  // Whether the edited scheme is still stored; if not, the user is told so and notDone.
  bool schemeStored(std::string_view notDone);
  bool saveLines();
  bool dropLines(std::span<const store::LineMove> moves);
  bool BildLaden(const std::string& file);
  void loadBackground(int layer);
  void PositionFestlegen(int d, int i);
  void Uschalt_Click(int n);
  void Check2_Click();
  void Timer1_Timer();
  void panelMoved(const LeistenArt& kind);
  void slidePanel(const LeistenArt& kind);
  void collapsePanel(const LeistenArt& kind);
  // Frees both panels, or docks and locks them.
  void releasePanels(bool free);

  // Lines and zones (line_editing.cpp).
  static std::size_t slot(int direction);
  static int axis(int direction);
  EbenenLinien& layer() { return Linien_[static_cast<std::size_t>(AktUmschalt_)]; }
  void putLineBack(int d);
  void BereichFestlegen();
  void BereichFestlegen2();

  // The action frame (action_frame.cpp).
  void AktionBearbeiten();
  void AktionSpeichern();
  bool isActionText(std::string& text);
  void Option1_Click(int k);
  void Option3_Click(int m);
  void optEig_Click(int e);
  void Check1_Click();
  void HScroll1_Change(int i);
  void showKey(const std::string& code);
  void setField(platform::TextBox& box, std::string_view field);

  store::Store& store_;
  const store::StickTabelle& stick_;
  engine::Sampling& sampling_;
  engine::RunWindow& runWindow_;
  platform::Form& mainWindow_;
  platform::TimerHost& timers_;
  platform::PictureFiles& pictures_;
  BackgroundOpener* background_;

  std::string scheme_;
  // The scheme of the preview whose load is under way.
  std::optional<std::string> preview_;
  // The stick's layer-off mask as this editor read it.
  std::int32_t mask_ = 0;
  store::Linien Linien_{};
  int AktUmschalt_ = 0;
  std::array<std::int32_t, 4> Bereich_{};
  LiveHighlight live_;
  std::int32_t KlickX_ = 0;
  std::int32_t KlickY_ = 0;
  // In the slot order Links, Oben, Rechts, Unten.
  std::array<std::int16_t, 4> AuswahlLinie_{};
  // 0 for the Links or Rechts line, 1 for the Oben or Unten line.
  std::array<std::int32_t, 2> AltePosition_{};
  bool SperreWaagrecht_ = false;
  bool SperreSenkrecht_ = false;
};

}  // namespace tolvani::zone_editor
