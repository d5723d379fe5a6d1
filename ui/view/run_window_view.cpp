#include "ui/view/run_window_view.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace tolvani::ui {

namespace {

// The layout is drawn in twips; 15 twips are one pixel.
int px(int twips) { return twips / 15; }
QRect tw(int x, int y, int w, int h) { return {px(x), px(y), px(w), px(h)}; }

// The frame the window height includes beyond its client area.
constexpr int kRahmen = engine::RunWindow::kHoeheKompakt - engine::RunWindow::kClientHoehe;

template <typename W>
W* platziert(W* widget, const QRect& r) {
  widget->setGeometry(r);
  return widget;
}

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

RunWindowView::RunWindowView(engine::RunWindow& runWindow, QWidget* parent)
    : QWidget(parent), rw_(runWindow) {
  using engine::RunWindow;
  setFixedWidth(px(RunWindow::kBreite));

  for (int i = 0; i < 2; ++i) {
    auto* b = platziert(new QPushButton(this), tw(120, 120 + 480 * i, 1215, 375));
    connect(b, &QPushButton::clicked, this, [this, i] { rw_.Command1_Click(i); });
    command1_[static_cast<std::size_t>(i)] = b;
  }
  erg_[2] = platziert(new QLabel(this), tw(120, 1080, 1215, 255));

  // Zone and action read-outs: left stick 0, 1, 3, 4; right stick 5, 6, 7, 8.
  const int links[] = {0, 1, 3, 4};
  const int rechts[] = {5, 6, 7, 8};
  for (int row = 0; row < 4; ++row) {
    erg_[static_cast<std::size_t>(links[row])] =
        platziert(new QLabel(this), tw(1455, 120 + 255 * row, 1320, 255));
    erg_[static_cast<std::size_t>(rechts[row])] =
        platziert(new QLabel(this), tw(2835, 120 + 255 * row, 1320, 255));
  }
  lblUmschalt_ = platziert(new QLabel(this), tw(1455, 1200, 2700, 255));

  auto* frame1 = platziert(new QGroupBox("Ausgabe speziel", this), tw(4215, 60, 1500, 1500));
  const char* optionen[] = {"Standart", "Spezial 1", "Spezial 2"};
  for (int i = 0; i < 3; ++i) {
    auto* o = platziert(new QRadioButton(optionen[i], frame1), tw(120, 300 + 300 * i, 1260, 255));
    connect(o, &QRadioButton::clicked, this, [this, i] { rw_.selectOption(i); });
    option1_[static_cast<std::size_t>(i)] = o;
  }
  label1_ = platziert(new QLabel(frame1), tw(120, 1200, 1260, 255));

  // The test panel, shown when the window is tall.
  auto* text2 = platziert(new QPlainTextEdit(this), tw(120, 2520, 5595, 900));
  text2->setPlainText(
      "Testfenster!\nDrücken Sie mit der linken Maustaste auf das Fenster,\n"
      "und testen Sie die von Ihnen eingebenen Funktionen!");

  platziert(new QLabel("Linker Stick:", this), tw(120, 3510, 2760, 255));
  platziert(new QLabel("Rechter Stick:", this), tw(3000, 3510, 2760, 255));
  struct Achse {
    const char* name;
    int x;
    int bars[3];  // window length, minimum count, tolerance
    int text3;
  };
  const Achse achsen[] = {{"X -Achse", 120, {2, 3, 5}, 0},
                          {"Y-Achse", 1560, {0, 1, 4}, 1},
                          {"X -Achse", 3000, {6, 7, 10}, 2},
                          {"Y -Achse", 4440, {8, 9, 11}, 3}};
  for (const auto& a : achsen) {
    platziert(new QLabel(a.name, this), tw(a.x, 3750, 1380, 255));
    for (int row = 0; row < 3; ++row) {
      const int index = a.bars[row];
      const int y = 4020 + 360 * row;
      auto* bar = platziert(new QScrollBar(Qt::Horizontal, this), tw(a.x, y, 930, 255));
      bar->setRange(RunWindow::filterMinimum(index), RunWindow::filterMaximum(index));
      connect(bar, &QScrollBar::valueChanged, this,
              [this, index](int value) { rw_.setFilterValue(index, value); });
      hScroll1_[static_cast<std::size_t>(index)] = bar;
      label3_[static_cast<std::size_t>(index)] =
          platziert(new QLabel(this), tw(a.x + 950, y, 430, 255));
    }
    auto* box = platziert(new QPlainTextEdit(this), tw(a.x, 5100, 1380, 1400));
    box->setReadOnly(true);
    text3_[static_cast<std::size_t>(a.text3)] = box;
  }

  platziert(new QLabel("Taste:", this), tw(120, 6660, 600, 255));
  hScroll2_ = platziert(new QScrollBar(Qt::Horizontal, this), tw(720, 6660, 3000, 255));
  hScroll2_->setRange(0, RunWindow::kWiederholMaximum);
  connect(hScroll2_, &QScrollBar::valueChanged, this,
          [this](int value) { rw_.setRepeatInterval(value); });
  label4_ = platziert(new QLabel(this), tw(3800, 6660, 600, 255));

  rw_.setListener(this);
  anzeigen();
}

RunWindowView::~RunWindowView() { rw_.setListener(nullptr); }

void RunWindowView::runWindowLoaded() {
  anzeigen();
  show();
}

void RunWindowView::runWindowUnloaded() {
  if (!schliessend_) hide();
}

void RunWindowView::runWindowChanged() {
  // Many changes come in one tick; the window shows them once the tick is done.
  if (anzeigeVorgemerkt_) return;
  anzeigeVorgemerkt_ = true;
  QTimer::singleShot(0, this, [this] {
    anzeigeVorgemerkt_ = false;
    anzeigen();
  });
}

void RunWindowView::closeEvent(QCloseEvent* event) {
  schliessend_ = true;
  rw_.Unload();
  schliessend_ = false;
  event->accept();
}

void RunWindowView::anzeigen() {
  // Qt sets an empty title again on every call, and the view refreshes every tick.
  if (const QString title = text(rw_.Caption); windowTitle() != title) setWindowTitle(title);
  for (std::size_t i = 0; i < 2; ++i) command1_[i]->setText(text(rw_.Command1[i]));
  for (std::size_t i = 0; i < 12; ++i) {
    const QSignalBlocker still(hScroll1_[i]);
    hScroll1_[i]->setValue(rw_.HScroll1[i]);
    label3_[i]->setText(text(rw_.Label3[i]));
  }
  {
    const QSignalBlocker still(hScroll2_);
    hScroll2_->setValue(rw_.HScroll2);
  }
  label4_->setText(text(rw_.Label4));
  for (std::size_t i = 0; i < 4; ++i)
    if (text3_[i]->toPlainText() != text(rw_.Text3[i])) text3_[i]->setPlainText(text(rw_.Text3[i]));
  for (std::size_t i = 0; i < 9; ++i) erg_[i]->setText(text(rw_.Erg[i]));
  lblUmschalt_->setText(text(rw_.lblUmschalt));
  label1_->setText(text(rw_.Label1[0]));
  for (std::size_t i = 0; i < 3; ++i) {
    const QSignalBlocker still(option1_[i]);
    option1_[i]->setAutoExclusive(false);
    option1_[i]->setChecked(rw_.Option1 == static_cast<int>(i));
    option1_[i]->setAutoExclusive(true);
  }
  setFixedHeight(px(rw_.Hoehe - kRahmen));
}

}  // namespace tolvani::ui
