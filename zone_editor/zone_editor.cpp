// The zone editor's window: load and unload, the background picture, the placement of
// lines and arrows, the layer switch, the commands, the live tick and the sliding panels.

#include "zone_editor/zone_editor.h"

#include <cstddef>

#include "store/scheme_db.h"
#include "zone_editor/line_placement.h"
#include "zone_editor/zone_drawing.h"

namespace tolvani::zone_editor {

namespace {

// The window's timers.
constexpr int kTimer1 = 1;  // live position
constexpr int kTimer2 = 2;  // "Umschalten": slide out
constexpr int kTimer3 = 3;  // "Umschalten": collapse
constexpr int kTimer4 = 4;  // "Schaltfläche": slide out
constexpr int kTimer5 = 5;  // "Schaltfläche": collapse
constexpr int kLiveInterval = 5;
constexpr int kSlideInterval = 25;
constexpr int kCollapseInterval = 2000;
// What a line edit for a scheme that is gone leaves undone.
constexpr const char* kLinesNotSaved = "Die Linien wurden nicht gespeichert.";

// Where the dot stands until the first live tick.
constexpr double kPointCentre = 65535.0 / 2 - 3;

}  // namespace

// A panel with its timers and sizes.
struct ZoneEditor::LeistenArt {
  Panel ZoneEditorControls::*panel;
  int slideTimer;
  int collapseTimer;
  double bound;
  double height;
};

const ZoneEditor::LeistenArt ZoneEditor::kShiftPanel{&ZoneEditorControls::ShiftPanel, kTimer2, kTimer3,
                                                     ZoneEditorControls::kShiftPanelLimit,
                                                     ZoneEditorControls::kShiftPanelHeight};
const ZoneEditor::LeistenArt ZoneEditor::kButtonPanel{
    &ZoneEditorControls::ButtonPanel, kTimer4, kTimer5, ZoneEditorControls::kButtonPanelLimit,
    ZoneEditorControls::kButtonPanelHeight};

ZoneEditor::ZoneEditor(store::Store& store, const store::StickTabelle& stick,
                       engine::Sampling& sampling, engine::RunWindow& runWindow,
                       platform::Form& mainWindow, platform::TimerHost& timers,
                       platform::PictureFiles& pictures, BackgroundOpener* background)
    : store_(store),
      stick_(stick),
      sampling_(sampling),
      runWindow_(runWindow),
      mainWindow_(mainWindow),
      timers_(timers),
      pictures_(pictures),
      background_(background) {}

double ZoneEditor::actionWidth() const {
  return ZoneEditorControls::kActionWidth * 65535.0 / stick_.clientWidth;
}

double ZoneEditor::actionHeight() const {
  return ZoneEditorControls::kActionHeight * 65535.0 / ZoneEditorControls::kClientHeight;
}

store::SchemaOrt ZoneEditor::place() const { return {store_.state.DatenbankPfad, scheme_}; }

// A scheme deleted in the main window while the editor was open gets nothing written or run
// for it, so a new scheme of its name starts without this one's zones.
bool ZoneEditor::schemeStored(std::string_view notDone) {
  return store::schemeStored(store_.dialogs, place(), notDone);
}

bool ZoneEditor::saveLines() {
  return schemeStored(kLinesNotSaved) &&
         store::StickLinienSpeichern(store_.dialogs, place(), stick_, Linien_, mask_);
}

bool ZoneEditor::dropLines(std::span<const store::LineMove> moves) {
  return schemeStored(kLinesNotSaved) &&
         store::dropLines(store_.dialogs, place(), stick_, Linien_, mask_,
                          static_cast<std::int16_t>(AktUmschalt_), moves);
}

void ZoneEditor::Form_Load() {
  // The scheme the opener named is this editor's until the next load.
  scheme_ = preview_ ? *preview_ : store_.state.AktuellesSchema;
  store_.state.StickFensterName = stick_.window;
  store_.state.OffenerStickEditor = stick_.editor;
  AuswahlLinie_ = {};
  SperreWaagrecht_ = false;
  SperreSenkrecht_ = false;
  loadBackground(0);
  for (int d = 0; d < 4; ++d)
    for (std::size_t i = 1; i < c.LLinks.size(); ++i) {
      c.lines(d)[i].visible = false;
      c.arrows(d)[i].visible = false;
    }
  store::StickLinienLesen(store_.dialogs, place(), stick_, Linien_, mask_,
                          preview_ ? store::WithoutRows::Default : store::WithoutRows::Report);
  c.Caption = scheme_;
  selectUschalt(0);
  c.Punkt = {kPointCentre, kPointCentre};
  Zeichnen();
  timers_.setTimer(kTimer1, kLiveInterval, [this] { Timer1_Timer(); });
  changed();
}

void ZoneEditor::loadPreview(const std::string& scheme) {
  preview_ = scheme;
  Load();
  preview_.reset();
}

void ZoneEditor::Form_Unload() {
  // The next load places the live highlight again, wherever it lay.
  live_.forget();
  store_.state.OffenerStickEditor = 0;
  for (const int id : {kTimer1, kTimer2, kTimer3, kTimer4, kTimer5}) timers_.killTimer(id);
  mainWindow_.Show();
}

bool ZoneEditor::BildLaden(const std::string& file) {
  platform::Image picture = pictures_.read(store_.state.BilderPfad, file);
  if (picture.empty()) return false;
  c.Picture = std::move(picture);
  changed();
  return true;
}

void ZoneEditor::loadBackground(int layer) {
  // A scheme name that names no file reads as no picture: the default one shows.
  if (!BildLaden(store::backgroundPicture(scheme_, layer, stick_)))
    BildLaden(store::kDefaultPicture);
}

void ZoneEditor::PositionFestlegen(int d, int i) {
  const auto place = placeLineAndArrow(layer(), d, i);
  if (!place) return;
  LineElement& line = c.lines(d)[static_cast<std::size_t>(i - 1)];
  ArrowElement& arrow = c.arrows(d)[static_cast<std::size_t>(i - 1)];
  line.visible = place->visible;
  arrow.visible = place->visible;
  line.x1 = place->x1;
  line.y1 = place->y1;
  line.x2 = place->x2;
  line.y2 = place->y2;
  arrow.left = place->arrowLeft;
  arrow.top = place->arrowTop;
  changed();
}

void ZoneEditor::selectUschalt(int n) { select(c.Uschalt, n, [this, n] { Uschalt_Click(n); }); }

void ZoneEditor::Uschalt_Click(int n) {
  // A line picked up in the layer that goes away goes back where it was.
  for (int d = 0; d < 4; ++d)
    if (AuswahlLinie_[slot(d)] != 0) putLineBack(d);
  // An open action frame belongs to the layer it was opened in.
  if (c.fraAktion.visible) {
    c.fraAktion.visible = false;
    AktionSpeichern();
  }
  setValue(c.Check2, (mask_ >> n) & 1, [this] { Check2_Click(); });
  c.RechteckB.visible = false;
  AktUmschalt_ = n;
  loadBackground(n);
  for (int i = 1; i <= 20; ++i)
    for (int d = 0; d < 4; ++d) PositionFestlegen(d, i);
  Zeichnen();
}

void ZoneEditor::Check2_Click() {
  const int n = platform::selectedOption(c.Uschalt);
  if (n < 0) return;
  const std::int32_t bit = std::int32_t{1} << n;
  const bool masked = (mask_ & bit) != 0;
  if (masked && c.Check2.value == 0) mask_ &= ~bit;
  if (!masked && c.Check2.value == 1) mask_ |= bit;
}

void ZoneEditor::Zeichnen() {
  BereicheZeichnen(store_.dialogs, place(), stick_, AktUmschalt_, c.Drawing);
  changed();
}

void ZoneEditor::Command1_Click(int n) {
  if (!loaded() || n < 0 || n > 2) return;
  switch (n) {
    case 0:
      runWindow_.Unload();
      Unload();
      break;
    case 1:
      if (!schemeStored("Der Testlauf wurde nicht gestartet.")) return;
      saveLines();
      // The run is this editor's scheme's.
      runWindow_.load(scheme_);
      runWindow_.Show();
      break;
    default:
      if (background_ == nullptr) return;
      background_->openBackground(*this);
      Hide();
      setEnabled(false);
      break;
  }
}

void ZoneEditor::Timer1_Timer() {
  sampling_.AchsenLesen();
  const auto x = sampling_.axis(stick_.axisX);
  const auto y = sampling_.axis(stick_.axisY);
  // An axis assignment without the stick's axes leaves the dot where it is.
  if (!x || !y) return;
  if (c.Punkt.left != *x || c.Punkt.top != *y) {
    c.Punkt = {static_cast<double>(*x), static_cast<double>(*y)};
    changed();
  }
  BereichFestlegen2();
}

void ZoneEditor::ShiftPanel_MouseMove() { panelMoved(kShiftPanel); }
void ZoneEditor::ButtonPanel_MouseMove() { panelMoved(kButtonPanel); }

void ZoneEditor::panelMoved(const LeistenArt& kind) {
  if (!(c.*kind.panel).enabled) return;
  timers_.setTimer(kind.slideTimer, kSlideInterval, [this, &kind] { slidePanel(kind); });
  timers_.killTimer(kind.collapseTimer);
}

void ZoneEditor::slidePanel(const LeistenArt& kind) {
  Panel& panel = c.*kind.panel;
  if (panel.height <= kind.bound) {
    panel.top -= ZoneEditorControls::kSlideStep;
    panel.height += ZoneEditorControls::kSlideStep;
    changed();
    return;
  }
  timers_.killTimer(kind.slideTimer);
  timers_.setTimer(kind.collapseTimer, kCollapseInterval, [this, &kind] { collapsePanel(kind); });
}

void ZoneEditor::collapsePanel(const LeistenArt& kind) {
  Panel& panel = c.*kind.panel;
  panel.top = ZoneEditorControls::kDocked;
  panel.height = kind.height;
  timers_.killTimer(kind.collapseTimer);
  changed();
}

void ZoneEditor::releasePanels(bool free) {
  for (const LeistenArt* kind : {&kShiftPanel, &kButtonPanel}) {
    Panel& panel = c.*kind->panel;
    panel.enabled = free;
    if (free) continue;
    // Docked for good: a slide or collapse under way would undo it.
    timers_.killTimer(kind->slideTimer);
    timers_.killTimer(kind->collapseTimer);
    panel.top = ZoneEditorControls::kDocked;
    panel.height = ZoneEditorControls::kShiftPanelHeight;
  }
  changed();
}

}  // namespace tolvani::zone_editor
