/*
 * Builds the run window's widgets and wires the Command1 buttons, the option buttons and the
 * scroll bars to the RunWindow's handlers; display then pushes rw_.c into every widget. The twelve
 * filter bars, their value labels and the four report boxes are placed by stick axis. Each of them
 * is filed at the index that store::filterBarIndex and kFilterBars give, so the widget arrays line
 * up with the form's HScroll1, Label3 and Text3 arrays. The width is fixed once here; the height
 * is set on each display from the form's Height.
 */
#include "ui/view/run_window_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "store/filter_bars.h"
#include "ui/view/run_window_layout.h"
#include "ui/view/twips.h"

namespace tolvani::ui {

using engine::RunWindowControls;

RunWindowView::RunWindowView(engine::RunWindow& runWindow, QWidget* parent)
    : FormView(runWindow, parent), rw_(runWindow) {
  setFixedWidth(px(RunWindowControls::kWidth));

  // The two Command1 buttons stand one over the other, at the run_window_layout column places.
  for (int i = 0; i < 2; ++i) {
    auto* b = placed(new QPushButton(this),
                     tw(run_window_layout::kCommand1[static_cast<std::size_t>(i)]));
    connect(b, &QPushButton::clicked, this, [this, i] { rw_.Command1_Click(i); });
    command1_[static_cast<std::size_t>(i)] = b;
  }
  // Erg(2) stands alone under the buttons. The other eight read-outs are placed in the loop below.
  erg_[2] = placed(new QLabel(this), tw(120, 1080, 1215, 255));

  // Zone and action read-outs: left stick 0, 1, 3, 4; right stick 5, 6, 7, 8.
  const int left[] = {0, 1, 3, 4};
  // Row r takes left[r] at x 1455 and right[r] at x 2835, at y 120 + 255·r. For example, row 2
  // places Erg(3) and Erg(7) at y 630.
  const int right[] = {5, 6, 7, 8};
  for (int row = 0; row < 4; ++row) {
    erg_[static_cast<std::size_t>(left[row])] =
        placed(new QLabel(this), tw(1455, 120 + 255 * row, 1320, 255));
    erg_[static_cast<std::size_t>(right[row])] =
        placed(new QLabel(this), tw(2835, 120 + 255 * row, 1320, 255));
  }
  lblUmschalt_ = placed(new QLabel(this), tw(1455, 1200, 2700, 255));

  // The radio buttons and Label1 are children of the group box, so their rectangles are measured
  // from the frame's corner and not from the window's.
  auto* frame1 = placed(new QGroupBox("Ausgabe speziel", this), tw(4215, 60, 1500, 1500));
  const char* options[] = {"Standart", "Spezial 1", "Spezial 2"};
  for (int i = 0; i < 3; ++i) {
    auto* o = placed(new QRadioButton(options[i], frame1), tw(120, 300 + 300 * i, 1260, 255));
    connect(o, &QRadioButton::clicked, this, [this, i] { rw_.selectOption1(i); });
    option1_[static_cast<std::size_t>(i)] = o;
  }
  label1_ = placed(new QLabel(frame1), tw(120, 1200, 1260, 255));

  // The test panel, shown when the window is tall.
  auto* text2 = placed(new QPlainTextEdit(this), tw(120, 2520, 5595, 900));
  // The test text is set once. No member keeps this box, so display never changes it.
  text2->setPlainText(
      "Testfenster!\nDrücken Sie mit der linken Maustaste auf das Fenster,\n"
      "und testen Sie die von Ihnen eingebenen Funktionen!");

  placed(new QLabel("Linker Stick:", this), tw(120, 3510, 2760, 255));
  placed(new QLabel("Rechter Stick:", this), tw(3000, 3510, 2760, 255));
  // One column per stick axis: its name, its three bars with their values, its report.
  struct Column {
    const char* name;
    int x;
    store::Axis axis;
  };
  const Column columns[] = {{"X -Achse", 120, store::Axis::lx},
                            {"Y-Achse", 1560, store::Axis::ly},
                            {"X -Achse", 3000, store::Axis::rx},
                            {"Y -Achse", 4440, store::Axis::ry}};
  using store::FilterRole;
  // Each axis gets three bars, at y 4020, 4380 and 4740, stepping 360. Its report box goes below
  // them, at 5100.
  for (const auto& s : columns) {
    placed(new QLabel(s.name, this), tw(s.x, 3750, 1380, 255));
    int y = 4020;
    for (const FilterRole role : {FilterRole::WindowLength, FilterRole::MinCount, FilterRole::Tolerance}) {
      // The slot comes from the axis and the role, not from the loop's order, so it matches the
      // form's HScroll1 and Label3 numbering.
      const int index = store::filterBarIndex(s.axis, role);
      const auto i = static_cast<std::size_t>(index);
      auto* bar = placed(new QScrollBar(Qt::Horizontal, this), tw(s.x, y, 930, 255));
      // The setters block signals, so only a move by the user reaches setFilterValue.
      connect(bar, &QScrollBar::valueChanged, this, [this, index](int value) { rw_.setFilterValue(index, value); });
      hScroll1_[i] = bar;
      // The value label sits 20 twips to the right of the bar's 930-wide body.
      label3_[i] = placed(new QLabel(this), tw(s.x + 950, y, 430, 255));
      y += 360;
    }
    auto* box = placed(new QPlainTextEdit(this), tw(s.x, 5100, 1380, 1400));
    box->setReadOnly(true);
    // The report box is filed under the report index of the axis's WindowLength bar in
    // kFilterBars, so it lines up with c.Text3.
    text3_[static_cast<std::size_t>(
        store::kFilterBars[static_cast<std::size_t>(store::filterBarIndex(s.axis, FilterRole::WindowLength))]
            .report)] = box;
  }

  placed(new QLabel("Taste:", this), tw(120, 6660, 600, 255));
  hScroll2_ = placed(new QScrollBar(Qt::Horizontal, this), tw(720, 6660, 3000, 255));
  connect(hScroll2_, &QScrollBar::valueChanged, this, [this](int value) { rw_.setRepeatInterval(value); });
  label4_ = placed(new QLabel(this), tw(3800, 6660, 600, 255));

  display();
}

void RunWindowView::display() {
  const RunWindowControls& c = rw_.c;
  // The list of held keys, which is empty after a pause.
  showTitle(c.Caption);
  for (std::size_t i = 0; i < 2; ++i) show(command1_[i], c.Command1[i]);
  // Twelve bars: four axes, three roles each.
  for (std::size_t i = 0; i < 12; ++i) {
    show(hScroll1_[i], c.HScroll1[i]);
    show(label3_[i], c.Label3[i]);
  }
  show(hScroll2_, c.HScroll2);
  show(label4_, c.Label4);
  for (std::size_t i = 0; i < 4; ++i) show(text3_[i], c.Text3[i]);
  for (std::size_t i = 0; i < 9; ++i) show(erg_[i], c.Erg[i]);
  show(lblUmschalt_, c.lblUmschalt);
  show(label1_, c.Label1[0]);
  show(option1_, c.Option1);
  // The height follows c.Height, so the form can show or hide the test panel below y 2520 by
  // changing its height.
  setFixedHeight(px(c.Height - kFrameHeight));
}

}  // namespace tolvani::ui
