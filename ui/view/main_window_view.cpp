#include "ui/view/main_window_view.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ui/view/twips.h"

namespace tolvani::ui {

namespace {

// The client area's width and its two columns, in twips.
constexpr int kBreite = 5400;
constexpr int kRand = 120;
constexpr int kVoll = kBreite - 2 * kRand;
constexpr int kSpalte = (kVoll - kRand) / 2;
constexpr int kRechts = kRand + kSpalte + kRand;
constexpr int kKnopfHoehe = 375;

}  // namespace

MainWindowView::MainWindowView(MainWindow& mainWindow, QWidget* parent)
    : FormView(mainWindow, parent), mw_(mainWindow) {
  // A fixed dialog border: no resizing, no minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  struct Platz {
    int index;
    int left;
    int top;
    int width;
    int height;
  };
  for (const Platz& p : {Platz{2, kRand, 480, kSpalte, kKnopfHoehe}, Platz{3, kRechts, 480, kSpalte, kKnopfHoehe},
                         Platz{1, kRand, 2700, kSpalte, kKnopfHoehe}, Platz{6, kRechts, 2700, kSpalte, kKnopfHoehe},
                         Platz{0, kRand, 3660, kSpalte, kKnopfHoehe}, Platz{5, kRand, 4320, kVoll, 495}}) {
    auto* b = platziert(new QPushButton(this), tw(p.left, p.top, p.width, p.height));
    const int i = p.index;
    connect(b, &QPushButton::clicked, this, [this, i] {
      mw_.Command1_Click(i);
      // Phase 1 of "Schema neu" ends with the emptied box taking the focus, for the new name.
      if (i == 2 && mw_.c.Command1[2].caption == MainWindowControls::kSchemaSpeichern) combo1_->setFocus();
    });
    command1_[static_cast<std::size_t>(i)] = b;
  }

  label1_ = platziert(new QLabel(this), tw(kRand, 1050, kVoll, 255));
  combo1_ = platziert(
      schemaBox(this, [this](const std::string& text) { mw_.typeInBox(text); },
                [this](int index) { mw_.pickFromBox(index); }),
      tw(kRand, 1320, kVoll, 345));
  command2_ = knopf(kRand, 1710, 1095, &MainWindow::Command2_Click);
  label3_ = platziert(new QLabel(this), tw(1335, 1710, kBreite - 1335 - kRand, 540));
  label3_->setWordWrap(true);
  label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (int i = 0; i < 2; ++i)
    label2_[static_cast<std::size_t>(i)] = platziert(new QLabel(this), tw(i == 0 ? kRand : kRechts, 2400, kSpalte, 255));
  command4_ = knopf(kRand, 3240, kVoll, &MainWindow::Command4_Click);
  command3_ = knopf(kRechts, 3660, kSpalte, &MainWindow::Command3_Click);

  anzeigen();
}

QPushButton* MainWindowView::knopf(int left, int top, int width, void (MainWindow::*click)()) {
  auto* b = platziert(new QPushButton(this), tw(left, top, width, kKnopfHoehe));
  connect(b, &QPushButton::clicked, this, [this, click] { (mw_.*click)(); });
  return b;
}

void MainWindowView::anzeigen() {
  const MainWindowControls& c = mw_.c;
  titelZeigen("Tolvani");
  for (std::size_t i = 0; i < command1_.size(); ++i)
    if (command1_[i] != nullptr) zeigen(command1_[i], c.Command1[i]);
  zeigen(label1_, c.Label1[0]);
  zeigen(combo1_, c.Combo1);
  zeigen(command2_, c.Command2);
  zeigen(label3_, c.Label3);
  for (std::size_t i = 0; i < 2; ++i) zeigen(label2_[i], c.Label2[i]);
  zeigen(command3_, c.Command3);
  zeigen(command4_, c.Command4);
  setFixedSize(px(kBreite), px(c.Hoehe - kRahmenHoehe));
}

}  // namespace tolvani::ui
