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
constexpr int kLiveIntervall = 5;
constexpr int kSchiebeIntervall = 25;
constexpr int kEinklappIntervall = 2000;
// What a line edit for a scheme that is gone leaves undone.
constexpr const char* kLinesNotSaved = "Die Linien wurden nicht gespeichert.";

// Where the dot stands until the first live tick.
constexpr double kPunktMitte = 65535.0 / 2 - 3;

}  // namespace

// A panel with its timers and sizes.
struct ZoneEditor::LeistenArt {
  Leiste ZoneEditorControls::*leiste;
  int schiebeTimer;
  int einklappTimer;
  double grenze;
  double hoehe;
};

const ZoneEditor::LeistenArt ZoneEditor::kUmschalten{&ZoneEditorControls::Umschalten, kTimer2, kTimer3,
                                                     ZoneEditorControls::kUmschaltenGrenze,
                                                     ZoneEditorControls::kUmschaltenHoehe};
const ZoneEditor::LeistenArt ZoneEditor::kSchaltflaeche{
    &ZoneEditorControls::Schaltflaeche, kTimer4, kTimer5, ZoneEditorControls::kSchaltflaecheGrenze,
    ZoneEditorControls::kSchaltflaecheHoehe};

ZoneEditor::ZoneEditor(store::Store& store, const store::StickTabelle& stick,
                       engine::Sampling& sampling, engine::RunWindow& runWindow,
                       platform::Form& mainWindow, platform::TimerHost& timers,
                       platform::PictureFiles& pictures, HintergrundOeffner* hintergrund)
    : store_(store),
      stick_(stick),
      sampling_(sampling),
      runWindow_(runWindow),
      mainWindow_(mainWindow),
      timers_(timers),
      pictures_(pictures),
      hintergrund_(hintergrund) {}

double ZoneEditor::aktionBreite() const {
  return ZoneEditorControls::kAktionBreite * 65535.0 / stick_.clientBreite;
}

double ZoneEditor::aktionHoehe() const {
  return ZoneEditorControls::kAktionHoehe * 65535.0 / ZoneEditorControls::kClientHoehe;
}

store::SchemaOrt ZoneEditor::Ort() const { return {store_.state.DatenbankPfad, schema_}; }

// A scheme deleted in the main window while the editor was open gets nothing written or run
// for it, so a new scheme of its name starts without this one's zones.
bool ZoneEditor::schemeStored(std::string_view notDone) {
  return store::schemeStored(store_.dialogs, Ort(), notDone);
}

bool ZoneEditor::LinienSpeichern() {
  return schemeStored(kLinesNotSaved) &&
         store::StickLinienSpeichern(store_.dialogs, Ort(), stick_, Linien_, maske_);
}

bool ZoneEditor::LinienAblegen(std::span<const store::GrenzVerschiebung> verschiebungen) {
  return schemeStored(kLinesNotSaved) &&
         store::LinienAblegen(store_.dialogs, Ort(), stick_, Linien_, maske_,
                              static_cast<std::int16_t>(AktUmschalt_), verschiebungen);
}

void ZoneEditor::Form_Load() {
  // The scheme the opener named is this editor's until the next load.
  schema_ = vorschau_ ? *vorschau_ : store_.state.AktuellesSchema;
  store_.state.StickFensterName = stick_.fenster;
  store_.state.OffenerStickEditor = stick_.editor;
  AuswahlLinie_ = {};
  SperreWaagrecht_ = false;
  SperreSenkrecht_ = false;
  HintergrundLaden(0);
  for (int d = 0; d < 4; ++d)
    for (std::size_t i = 1; i < c.LLinks.size(); ++i) {
      c.linien(d)[i].visible = false;
      c.pfeile(d)[i].visible = false;
    }
  store::StickLinienLesen(store_.dialogs, Ort(), stick_, Linien_, maske_,
                          vorschau_ ? store::OhneZeilen::Vorgabe : store::OhneZeilen::Melden);
  c.Caption = schema_;
  selectUschalt(0);
  c.Punkt = {kPunktMitte, kPunktMitte};
  Zeichnen();
  timers_.setTimer(kTimer1, kLiveIntervall, [this] { Timer1_Timer(); });
  changed();
}

void ZoneEditor::LoadVorschau(const std::string& schema) {
  vorschau_ = schema;
  Load();
  vorschau_.reset();
}

void ZoneEditor::Form_Unload() {
  // The next load places the live highlight again, wherever it lay.
  live_.vergessen();
  store_.state.OffenerStickEditor = 0;
  for (const int id : {kTimer1, kTimer2, kTimer3, kTimer4, kTimer5}) timers_.killTimer(id);
  mainWindow_.Show();
}

bool ZoneEditor::BildLaden(const std::string& datei) {
  platform::Image bild = pictures_.read(store_.state.BilderPfad, datei);
  if (bild.empty()) return false;
  c.Picture = std::move(bild);
  changed();
  return true;
}

void ZoneEditor::HintergrundLaden(int layer) {
  // A scheme name that names no file reads as no picture: the default one shows.
  if (!BildLaden(store::HintergrundBild(schema_, layer, stick_))) BildLaden(store::kStandardBild);
}

void ZoneEditor::PositionFestlegen(int d, int i) {
  const auto platz = LinieUndPfeilPlatzieren(ebene(), d, i);
  if (!platz) return;
  LinienElement& linie = c.linien(d)[static_cast<std::size_t>(i - 1)];
  PfeilElement& pfeil = c.pfeile(d)[static_cast<std::size_t>(i - 1)];
  linie.visible = platz->sichtbar;
  pfeil.visible = platz->sichtbar;
  linie.x1 = platz->x1;
  linie.y1 = platz->y1;
  linie.x2 = platz->x2;
  linie.y2 = platz->y2;
  pfeil.left = platz->pfeilLinks;
  pfeil.top = platz->pfeilOben;
  changed();
}

void ZoneEditor::selectUschalt(int n) { select(c.Uschalt, n, [this, n] { Uschalt_Click(n); }); }

void ZoneEditor::Uschalt_Click(int n) {
  // A line picked up in the layer that goes away goes back where it was.
  for (int d = 0; d < 4; ++d)
    if (AuswahlLinie_[slot(d)] != 0) LinieZuruecklegen(d);
  // An open action frame belongs to the layer it was opened in.
  if (c.fraAktion.visible) {
    c.fraAktion.visible = false;
    AktionSpeichern();
  }
  setValue(c.Check2, (maske_ >> n) & 1, [this] { Check2_Click(); });
  c.RechteckB.visible = false;
  AktUmschalt_ = n;
  HintergrundLaden(n);
  for (int i = 1; i <= 20; ++i)
    for (int d = 0; d < 4; ++d) PositionFestlegen(d, i);
  Zeichnen();
}

void ZoneEditor::Check2_Click() {
  const int n = platform::selectedOption(c.Uschalt);
  if (n < 0) return;
  const std::int32_t bit = std::int32_t{1} << n;
  const bool gesetzt = (maske_ & bit) != 0;
  if (gesetzt && c.Check2.value == 0) maske_ &= ~bit;
  if (!gesetzt && c.Check2.value == 1) maske_ |= bit;
}

void ZoneEditor::Zeichnen() {
  BereicheZeichnen(store_.dialogs, Ort(), stick_, AktUmschalt_, c.Zeichnung);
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
      LinienSpeichern();
      // The run is this editor's scheme's.
      runWindow_.Laden(schema_);
      runWindow_.Show();
      break;
    default:
      if (hintergrund_ == nullptr) return;
      hintergrund_->HintergrundOeffnen(*this);
      Hide();
      setEnabled(false);
      break;
  }
}

void ZoneEditor::Timer1_Timer() {
  sampling_.AchsenLesen();
  const auto x = sampling_.achse(stick_.achseX);
  const auto y = sampling_.achse(stick_.achseY);
  // An axis assignment without the stick's axes leaves the dot where it is.
  if (!x || !y) return;
  if (c.Punkt.left != *x || c.Punkt.top != *y) {
    c.Punkt = {static_cast<double>(*x), static_cast<double>(*y)};
    changed();
  }
  BereichFestlegen2();
}

void ZoneEditor::Umschalten_MouseMove() { LeisteBewegt(kUmschalten); }
void ZoneEditor::Schaltflaeche_MouseMove() { LeisteBewegt(kSchaltflaeche); }

void ZoneEditor::LeisteBewegt(const LeistenArt& art) {
  if (!(c.*art.leiste).enabled) return;
  timers_.setTimer(art.schiebeTimer, kSchiebeIntervall, [this, &art] { LeisteSchieben(art); });
  timers_.killTimer(art.einklappTimer);
}

void ZoneEditor::LeisteSchieben(const LeistenArt& art) {
  Leiste& leiste = c.*art.leiste;
  if (leiste.height <= art.grenze) {
    leiste.top -= ZoneEditorControls::kSchieben;
    leiste.height += ZoneEditorControls::kSchieben;
    changed();
    return;
  }
  timers_.killTimer(art.schiebeTimer);
  timers_.setTimer(art.einklappTimer, kEinklappIntervall, [this, &art] { LeisteEinklappen(art); });
}

void ZoneEditor::LeisteEinklappen(const LeistenArt& art) {
  Leiste& leiste = c.*art.leiste;
  leiste.top = ZoneEditorControls::kAngedockt;
  leiste.height = art.hoehe;
  timers_.killTimer(art.einklappTimer);
  changed();
}

void ZoneEditor::LeistenFreigeben(bool frei) {
  for (const LeistenArt* art : {&kUmschalten, &kSchaltflaeche}) {
    Leiste& leiste = c.*art->leiste;
    leiste.enabled = frei;
    if (frei) continue;
    // Docked for good: a slide or collapse under way would undo it.
    timers_.killTimer(art->schiebeTimer);
    timers_.killTimer(art->einklappTimer);
    leiste.top = ZoneEditorControls::kAngedockt;
    leiste.height = ZoneEditorControls::kUmschaltenHoehe;
  }
  changed();
}

}  // namespace tolvani::zone_editor
