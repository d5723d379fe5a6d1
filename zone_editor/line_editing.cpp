// Lines and zones under the mouse: the arrows add and remove lines, a press picks up or
// drops a line, selects a zone or opens the action frame, and a move drags a picked-up line.

#include <vector>

#include "zone_editor/colours.h"
#include "zone_editor/frame_placement.h"
#include "zone_editor/line_moves.h"
#include "zone_editor/zone_editor.h"

namespace tolvani::zone_editor {

namespace {

constexpr const char* kNoNewLine = "Es kann keine neu Linie erstellt werden!";
constexpr const char* kCentreLine = "Die Mittellinie kann nicht gelöscht werden!";
constexpr const char* kLineHasActions =
    "Diese Linie ist mit Aktionen verbunden. Löschen Sie diese, bevor Sie die Linie entfernen!";

bool vertical(int direction) { return direction == Links || direction == Rechts; }

// A dropped line: where it lies now and where it was picked up.
struct Dropped {
  int direction;
  int line;
  store::LineMove move;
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

int ZoneEditor::axis(int direction) { return vertical(direction) ? 0 : 1; }

void ZoneEditor::putLineBack(int d) {
  const int i = AuswahlLinie_[slot(d)];
  layer()[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)] =
      AltePosition_[static_cast<std::size_t>(axis(d))];
  c.lines(d)[static_cast<std::size_t>(i - 1)].BorderColor = 0;
  AuswahlLinie_[slot(d)] = 0;
  (vertical(d) ? SperreWaagrecht_ : SperreSenkrecht_) = false;
  PositionFestlegen(d, i);
}

void ZoneEditor::Pfeil_MouseDown(int direction, int button) {
  if (direction < Links || direction > Unten) return;
  // A picked-up line first goes down somewhere: its actions are re-keyed only by its drop.
  if (AuswahlLinie_ != decltype(AuswahlLinie_){}) return;
  if (c.fraAktion.visible || c.RechteckB.visible) return;
  const auto d = static_cast<Richtung>(direction);
  const auto dd = static_cast<std::size_t>(d);
  const int n = countLines(layer(), d);
  const auto nn = static_cast<std::size_t>(n);
  if (button == kLeftButton) {
    const auto added = newLine(layer(), d);
    if (!added) {
      store_.dialogs.message(kNoNewLine);
      return;
    }
    layer()[nn + 1][dd] = *added;
    PositionFestlegen(d, n + 1);
    if (!saveLines()) {
      layer()[nn + 1][dd] = 0;
      PositionFestlegen(d, n + 1);
      return;
    }
  } else {
    if (n <= 1) {
      store_.dialogs.message(kCentreLine);
      return;
    }
    const std::int32_t p = layer()[nn][dd];
    bool read = true;
    const bool unused = store::GrenzeUnbenutzt(store_.dialogs, place(), stick_,
                                               static_cast<std::int16_t>(AktUmschalt_),
                                               static_cast<std::int16_t>(d), p, &read);
    if (!read) return;
    if (unused) {
      layer()[nn][dd] = 0;
      PositionFestlegen(d, n);
    } else {
      store_.dialogs.message(kLineHasActions);
    }
    if (!saveLines()) {
      layer()[nn][dd] = p;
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
    const bool drop = button == kLeftButton && !c.RechteckB.visible &&
                         lineHit(layer()[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)],
                                 vertical(d) ? x : y);
    if (!drop) putLineBack(d);
  }

  if (button == kRightButton) {
    if (!c.RechteckB.visible) return;
    mainWindow_.Hide();
    const FramePlace place = placeActionFrame(x, y, actionWidth(), actionHeight());
    c.fraAktion.left = place.left;
    c.fraAktion.top = place.top;
    AktionBearbeiten();
    return;
  }

  AuswahlLinie_ = {};
  bool hit = false;
  std::vector<Dropped> dropped;
  if (button == kLeftButton && !c.RechteckB.visible) {
    // Every line is tested; near a crossing a press meets a vertical and a horizontal line.
    // Only picked-up lines are red here, and each of them is hit.
    for (int i = 1; i <= 19; ++i)
      for (const int d : {Links, Rechts, Oben, Unten}) {
        const std::int32_t p = layer()[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)];
        if (!lineHit(p, vertical(d) ? x : y)) continue;
        hit = true;
        LineElement& element = c.lines(d)[static_cast<std::size_t>(i - 1)];
        const auto a = static_cast<std::size_t>(axis(d));
        if (element.BorderColor == kRed) {
          element.BorderColor = 0;
          dropped.push_back({d, i, {d, p, AltePosition_[a]}});
        } else {
          element.BorderColor = kRed;
          AuswahlLinie_[slot(d)] = static_cast<std::int16_t>(i);
          AuswahlLinie_[slot(vertical(d) ? Links + Rechts - d : Oben + Unten - d)] = 0;
          AltePosition_[a] = p;
        }
      }
  }

  if (button == kLeftButton) {
    if (!dropped.empty()) {
      std::vector<store::LineMove> moves;
      for (const Dropped& a : dropped) moves.push_back(a.move);
      if (dropLines(moves)) {
        Zeichnen();
      } else {
        // Not stored: the lines lie where the database has them, with their actions.
        for (const Dropped& a : dropped) {
          layer()[static_cast<std::size_t>(a.line)][static_cast<std::size_t>(a.direction)] =
              a.move.from;
          PositionFestlegen(a.direction, a.line);
        }
      }
    }
    releasePanels(c.RechteckB.visible || !dropped.empty());
  }

  if (c.fraAktion.visible) {
    c.fraAktion.visible = false;
    AktionSpeichern();
  }
  if (!hit) {
    KlickX_ = wholeUnit(x);
    KlickY_ = wholeUnit(y);
    if (button == kLeftButton) BereichFestlegen();
  }
  changed();
}

void ZoneEditor::Form_MouseMove(double x, double y) {
  for (const int d : {Links, Rechts, Oben, Unten}) {
    const int i = AuswahlLinie_[slot(d)];
    if (i == 0) continue;
    const LineDrag drag = dragLine(layer(), static_cast<Richtung>(d), i, vertical(d) ? x : y);
    layer()[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)] = drag.position;
    (vertical(d) ? SperreWaagrecht_ : SperreSenkrecht_) = drag.locked;
    PositionFestlegen(d, i);
  }
}

void ZoneEditor::BereichFestlegen() {
  // Every click switches the selection, wherever it lands.
  c.RechteckB.visible = !c.RechteckB.visible;
  const ZoneHit hit = findZone(layer(), KlickX_, KlickY_);
  Bereich_ = hit.Bereich;
  c.RechteckB.left = hit.rect.left;
  c.RechteckB.width = hit.rect.width;
  c.RechteckB.top = hit.rect.top;
  c.RechteckB.height = hit.rect.height;
  changed();
}

void ZoneEditor::BereichFestlegen2() {
  const auto rect =
      live_.BereichFestlegen2(layer(), wholeUnit(c.Punkt.left), wholeUnit(c.Punkt.top));
  if (!rect) return;
  c.RechteckC.left = rect->left;
  c.RechteckC.width = rect->width;
  c.RechteckC.top = rect->top;
  c.RechteckC.height = rect->height;
  changed();
}

}  // namespace tolvani::zone_editor
