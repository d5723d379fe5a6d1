// Lines and zones under the mouse: the arrows add and remove lines, a press picks up or
// drops a line, selects a zone or opens the action frame, and a move drags a picked-up line.

#include <vector>

#include "zone_editor/colours.h"
#include "zone_editor/frame_placement.h"
#include "zone_editor/line_moves.h"
#include "zone_editor/zone_editor.h"

namespace tolvani::zone_editor {

namespace {

constexpr const char* kKeineNeueLinie = "Es kann keine neu Linie erstellt werden!";
constexpr const char* kMittellinie = "Die Mittellinie kann nicht gelöscht werden!";
constexpr const char* kVerbunden =
    "Diese Linie ist mit Aktionen verbunden. Löschen Sie diese, bevor Sie die Linie entfernen!";

bool senkrecht(int direction) { return direction == Links || direction == Rechts; }

// A dropped line: where it lies now and where it was picked up.
struct Abgelegt {
  int direction;
  int linie;
  store::GrenzVerschiebung verschiebung;
};

}  // namespace

std::size_t ZoneEditor::slot(int direction) {
  switch (direction) {
    case Links:
      return 0;
    case Oben:
      return 1;
    case Rechts:
      return 2;
    default:
      return 3;
  }
}

int ZoneEditor::achse(int direction) { return senkrecht(direction) ? 0 : 1; }

void ZoneEditor::LinieZuruecklegen(int d) {
  const int i = AuswahlLinie_[slot(d)];
  ebene()[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)] =
      AltePosition_[static_cast<std::size_t>(achse(d))];
  c.linien(d)[static_cast<std::size_t>(i - 1)].BorderColor = 0;
  AuswahlLinie_[slot(d)] = 0;
  (senkrecht(d) ? SperreWaagrecht_ : SperreSenkrecht_) = false;
  PositionFestlegen(d, i);
}

void ZoneEditor::Pfeil_MouseDown(int direction, int button) {
  if (direction < Links || direction > Unten) return;
  // A picked-up line first goes down somewhere: its actions are re-keyed only by its drop.
  if (AuswahlLinie_ != decltype(AuswahlLinie_){}) return;
  if (c.fraAktion.visible || c.RechteckB.visible) return;
  const auto d = static_cast<Richtung>(direction);
  const auto dd = static_cast<std::size_t>(d);
  const int n = LinienZaehlen(ebene(), d);
  const auto nn = static_cast<std::size_t>(n);
  if (button == kLinkeTaste) {
    const auto neu = NeueLinie(ebene(), d);
    if (!neu) {
      store_.dialogs.message(kKeineNeueLinie);
      return;
    }
    ebene()[nn + 1][dd] = *neu;
    PositionFestlegen(d, n + 1);
    if (!LinienSpeichern()) {
      ebene()[nn + 1][dd] = 0;
      PositionFestlegen(d, n + 1);
      return;
    }
  } else {
    if (n <= 1) {
      store_.dialogs.message(kMittellinie);
      return;
    }
    const std::int32_t p = ebene()[nn][dd];
    bool gelesen = true;
    const bool unbenutzt = store::GrenzeUnbenutzt(store_.dialogs, Ort(), stick_,
                                                  static_cast<std::int16_t>(AktUmschalt_),
                                                  static_cast<std::int16_t>(d), p, &gelesen);
    if (!gelesen) return;
    if (unbenutzt) {
      ebene()[nn][dd] = 0;
      PositionFestlegen(d, n);
    } else {
      store_.dialogs.message(kVerbunden);
    }
    if (!LinienSpeichern()) {
      ebene()[nn][dd] = p;
      PositionFestlegen(d, n);
      return;
    }
  }
  Zeichnen();
}

void ZoneEditor::Form_MouseDown(int button, double x, double y) {
  // A line held at a limit is dropped only where it follows the pointer.
  if (SperreWaagrecht_ || SperreSenkrecht_) return;
  // A picked-up line goes back where it was, unless this press drops it.
  for (int d = 0; d < 4; ++d) {
    const int i = AuswahlLinie_[slot(d)];
    if (i == 0) continue;
    const bool ablegen = button == kLinkeTaste && !c.RechteckB.visible &&
                         LinieGetroffen(ebene()[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)],
                                        senkrecht(d) ? x : y);
    if (!ablegen) LinieZuruecklegen(d);
  }

  if (button == kRechteTaste) {
    if (!c.RechteckB.visible) return;
    mainWindow_.Hide();
    const RahmenPlatz platz = AktionsrahmenPlatzieren(x, y, aktionBreite(), aktionHoehe());
    c.fraAktion.left = platz.links;
    c.fraAktion.top = platz.oben;
    AktionBearbeiten();
    return;
  }

  AuswahlLinie_ = {};
  bool getroffen = false;
  std::vector<Abgelegt> abgelegt;
  if (button == kLinkeTaste && !c.RechteckB.visible) {
    // Every line is tested; near a crossing a press meets a vertical and a horizontal line.
    // Only picked-up lines are red here, and each of them is hit.
    for (int i = 1; i <= 19; ++i)
      for (const int d : {Links, Rechts, Oben, Unten}) {
        const std::int32_t p = ebene()[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)];
        if (!LinieGetroffen(p, senkrecht(d) ? x : y)) continue;
        getroffen = true;
        LinienElement& element = c.linien(d)[static_cast<std::size_t>(i - 1)];
        const auto a = static_cast<std::size_t>(achse(d));
        if (element.BorderColor == kRot) {
          element.BorderColor = 0;
          abgelegt.push_back({d, i, {d, p, AltePosition_[a]}});
        } else {
          element.BorderColor = kRot;
          AuswahlLinie_[slot(d)] = static_cast<std::int16_t>(i);
          AuswahlLinie_[slot(senkrecht(d) ? Links + Rechts - d : Oben + Unten - d)] = 0;
          AltePosition_[a] = p;
        }
      }
  }

  if (button == kLinkeTaste) {
    if (!abgelegt.empty()) {
      std::vector<store::GrenzVerschiebung> verschiebungen;
      for (const Abgelegt& a : abgelegt) verschiebungen.push_back(a.verschiebung);
      if (LinienAblegen(verschiebungen)) {
        Zeichnen();
      } else {
        // Not stored: the lines lie where the database has them, with their actions.
        for (const Abgelegt& a : abgelegt) {
          ebene()[static_cast<std::size_t>(a.linie)][static_cast<std::size_t>(a.direction)] =
              a.verschiebung.alt;
          PositionFestlegen(a.direction, a.linie);
        }
      }
    }
    LeistenFreigeben(c.RechteckB.visible || !abgelegt.empty());
  }

  if (c.fraAktion.visible) {
    c.fraAktion.visible = false;
    AktionSpeichern();
  }
  if (!getroffen) {
    KlickX_ = GanzeEinheit(x);
    KlickY_ = GanzeEinheit(y);
    if (button == kLinkeTaste) BereichFestlegen();
  }
  changed();
}

void ZoneEditor::Form_MouseMove(double x, double y) {
  for (const int d : {Links, Rechts, Oben, Unten}) {
    const int i = AuswahlLinie_[slot(d)];
    if (i == 0) continue;
    const LinienZug zug = LinieZiehen(ebene(), static_cast<Richtung>(d), i, senkrecht(d) ? x : y);
    ebene()[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)] = zug.position;
    (senkrecht(d) ? SperreWaagrecht_ : SperreSenkrecht_) = zug.gesperrt;
    PositionFestlegen(d, i);
  }
}

void ZoneEditor::BereichFestlegen() {
  // Every click switches the selection, wherever it lands.
  c.RechteckB.visible = !c.RechteckB.visible;
  const ZonenTreffer treffer = BereichSuchen(ebene(), KlickX_, KlickY_);
  Bereich_ = treffer.Bereich;
  c.RechteckB.left = treffer.rechteck.left;
  c.RechteckB.width = treffer.rechteck.width;
  c.RechteckB.top = treffer.rechteck.top;
  c.RechteckB.height = treffer.rechteck.height;
  changed();
}

void ZoneEditor::BereichFestlegen2() {
  const auto rechteck =
      live_.BereichFestlegen2(ebene(), GanzeEinheit(c.Punkt.left), GanzeEinheit(c.Punkt.top));
  if (!rechteck) return;
  c.RechteckC.left = rechteck->left;
  c.RechteckC.width = rechteck->width;
  c.RechteckC.top = rechteck->top;
  c.RechteckC.height = rechteck->height;
  changed();
}

}  // namespace tolvani::zone_editor
