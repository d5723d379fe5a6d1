/*
 * Builds the axis-assignment dialog from the places in axis_dialog_layout and mirrors the
 * AxisDialog's controls onto it. The constructor lays out six frames in two rows of three, each
 * with a side box and a direction box whose typing and picking reach the dialog together with the
 * frame's index, and a bar that only shows a value. display, run at the end of construction and
 * again whenever FormView refreshes, copies the form's Auswahl, Richtung and VScroll1 entries for
 * each index into those widgets.
 */
#include "ui/view/axis_dialog_view.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "ui/view/axis_dialog_layout.h"
#include "ui/view/twips.h"

namespace tolvani::ui {

namespace L = axis_dialog_layout;

AxisDialogView::AxisDialogView(AxisDialog& dialog, QWidget* parent)
    : FormView(dialog, parent), dlg_(dialog) {
  showTitle("Achsen zuordnen");
  resize(px(L::kWidth), px(L::kHeight));

  auto* label2 = placed(
      new QLabel("Bitte mit Ihrem Controller die Achsen testen und nach Ihren Bedürfnissen einstellen", this),
      tw(120, 120, L::kWidth - 240, 375));
  label2->setWordWrap(true);

  const char* axes[] = {"X - Achse", "Y - Achse", "Z - Achse", "R - Achse", "U - Achse", "V - Achse"};
  for (int i = 0; i < 6; ++i) {
    const auto a = static_cast<std::size_t>(i);
    // Column is i % 3 and row is i / 3. For i = 4 this gives left = 120 + 1 * 3420 = 3540 and top
    // = 540 + 1 * 1935 = 2475, which is the middle frame of the lower row.
    const int left = 120 + (i % 3) * (L::kFrameWidth + 120);
    const int top = L::kFrameTop + (i / 3) * (L::kAxisFrameHeight + 120);
    auto* frame = placed(new QGroupBox(axes[i], this), tw(left, top, L::kFrameWidth, L::kAxisFrameHeight));
    placed(new QLabel("Stick:", frame), tw(150, 420, 960, 255));
    // Each lambda captures i by value, so the handler always learns which axis frame the box
    // belongs to.
    choice_[a] = placed(schemeBox(
                                frame, [this, i](const std::string& t) { dlg_.typeAuswahl(i, t); },
                                [this, i](int index) { dlg_.pickAuswahl(i, index); }),
                        tw(1110, 360, 1710, 375));
    placed(new QLabel("Richtung", frame), tw(150, 1080, 960, 255));
    direction_[a] =
        placed(schemeBox(
                      frame, [this, i](const std::string& t) { dlg_.typeRichtung(i, t); },
                      [this, i](int index) { dlg_.pickRichtung(i, index); }),
               tw(1110, 1020, 1710, 375));
    vScroll1_[a] = placed(new QScrollBar(Qt::Vertical, frame), tw(2940, 300, 255, 1395));
    // The bar shows the axis; it takes no input.
    vScroll1_[a]->setFocusPolicy(Qt::NoFocus);
    // With mouse events passing through, a click or drag cannot move the value; only display sets
    // it.
    vScroll1_[a]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  auto* label3 = placed(new QLabel(
                               "Bitte immer nur 2 mal den Stick Links mit den Richtungen Links/Rechts-Oben/Unten "
                               "Bitte immer nur 2 mal den Stick Rechts mit den Richtungen  (siehe oben)        "
                               "              Bitte immer beide Schubvarianten einstellen",
                               this),
                        tw(120, 4440, L::kWidth - 240, 735));
  label3->setWordWrap(true);

  auto* apply = placed(new QPushButton("Übernehmen", this), tw(L::kApply));
  auto* cancel = placed(new QPushButton("Abbrechen", this), tw(L::kCancel));
  // Both buttons go through one handler, told apart by index: 0 for Übernehmen and 1 for
  // Abbrechen.
  connect(apply, &QPushButton::clicked, this, [this] { dlg_.Command1_Click(0); });
  connect(cancel, &QPushButton::clicked, this, [this] { dlg_.Command1_Click(1); });

  // This fills the widgets from the form before the view is first shown, rather than waiting for
  // the next refresh.
  display();
}

void AxisDialogView::display() {
  const AxisDialogControls& c = dlg_.c;
  // All six indices follow the construction order X, Y, Z, R, U, V.
  for (std::size_t i = 0; i < 6; ++i) {
    show(choice_[i], c.Auswahl[i]);
    show(direction_[i], c.Richtung[i]);
    show(vScroll1_[i], c.VScroll1[i]);
  }
}

}  // namespace tolvani::ui
