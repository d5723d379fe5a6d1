#include "ui/view/main_window_view.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ui/view/main_window_layout.h"

namespace tolvani::ui {

namespace L = main_window_layout;

MainWindowView::MainWindowView(MainWindow& mainWindow, QWidget* parent)
    : FormView(mainWindow, parent), mw_(mainWindow) {
  // A fixed dialog border: no resizing, no minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  struct Platz {
    int index;
    TwipsRect rect;
  };
  for (const Platz& p :
       {Platz{2, L::kSchemaNeu}, Platz{3, L::kSchemaLoeschen}, Platz{1, L::kLinkerStick},
        Platz{6, L::kRechterStick}, Platz{0, L::kButtonBearbeiten}, Platz{5, L::kSchemaStarten}}) {
    auto* b = platziert(new QPushButton(this), tw(p.rect));
    const int i = p.index;
    connect(b, &QPushButton::clicked, this, [this, i] {
      mw_.Command1_Click(i);
      // Phase 1 of "Schema neu" ends with the emptied box taking the focus, for the new name.
      if (i == 2 && mw_.c.Command1[2].caption == MainWindowControls::kSchemaSpeichern) combo1_->setFocus();
    });
    command1_[static_cast<std::size_t>(i)] = b;
  }

  label1_ = platziert(new QLabel(this), tw(L::kLabel1));
  combo1_ = platziert(schemaBox(
                          this, [this](const std::string& text) { mw_.typeCombo1(text); },
                          [this](int index) { mw_.pickCombo1(index); },
                          [this] {
                            mw_.Combo1_DropDown();
                            // The list drops down at once, with the names just read.
                            anzeigen();
                          }),
                      tw(L::kSchemaBox));
  command2_ = knopf(L::kHilfe, &MainWindow::Command2_Click);
  label3_ = platziert(new QLabel(this), tw(L::kLabel3));
  label3_->setWordWrap(true);
  label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (int i = 0; i < 2; ++i)
    label2_[static_cast<std::size_t>(i)] =
        platziert(new QLabel(this), tw(L::kLabel2[static_cast<std::size_t>(i)]));
  command4_ = knopf(L::kSchubregler, &MainWindow::Command4_Click);
  command3_ = knopf(L::kAchsenKalibrieren, &MainWindow::Command3_Click);

  anzeigen();
}

QPushButton* MainWindowView::knopf(const TwipsRect& rect, void (MainWindow::*click)()) {
  auto* b = platziert(new QPushButton(this), tw(rect));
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
  setFixedSize(px(L::kBreite), px(c.Hoehe - kRahmenHoehe));
}

}  // namespace tolvani::ui
