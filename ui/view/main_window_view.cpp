/*
 * Builds the main window's widgets at the layout's twips places, ties each click, the scheme box's
 * typing, picking and drop-down to the MainWindow handlers, and then shows the MainWindow's
 * control state on them. display reads mw_.c and pushes each control into its widget through
 * FormView's setters. It ends by fixing the window's size, with the height taken from the form's
 * Height, so a new height in the form resizes the window at the next display.
 */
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

  // Pairs a Command1 index with its rectangle; the list names six of the seven indices, and index
  // 4 is left out, so its slot stays null.
  struct Place {
    int index;
    TwipsRect rect;
  };
  for (const Place& p :
       {Place{2, L::kNewScheme}, Place{3, L::kDeleteScheme}, Place{1, L::kLeftStick},
        Place{6, L::kRightStick}, Place{0, L::kEditButton}, Place{5, L::kStartScheme}}) {
    auto* b = placed(new QPushButton(this), tw(p.rect));
    // Copied per button so that each lambda calls Command1_Click with its own index.
    const int i = p.index;
    connect(b, &QPushButton::clicked, this, [this, i] {
      mw_.Command1_Click(i);
      // Phase 1 of "Schema neu" ends with the emptied box taking the focus, for the new name.
      if (i == 2 && mw_.c.Command1[2].caption == MainWindowControls::kSaveScheme) combo1_->setFocus();
    });
    // Stored by Command1 index rather than by loop order, so display can pair command1_[i] with
    // c.Command1[i].
    command1_[static_cast<std::size_t>(i)] = b;
  }

  label1_ = placed(new QLabel(this), tw(L::kLabel1));
  combo1_ = placed(schemeBox(
                          this, [this](const std::string& text) { mw_.typeCombo1(text); },
                          [this](int index) { mw_.pickCombo1(index); },
                          [this] {
                            mw_.Combo1_DropDown();
                            // The list drops down at once, with the names just read.
                            display();
                          }),
                      tw(L::kSchemeBox));
  // Buttons whose click takes no index go through button(), which binds a MainWindow member
  // function.
  command2_ = button(L::kHelp, &MainWindow::Command2_Click);
  label3_ = placed(new QLabel(this), tw(L::kLabel3));
  label3_->setWordWrap(true);
  label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (int i = 0; i < 2; ++i)
    label2_[static_cast<std::size_t>(i)] =
        placed(new QLabel(this), tw(L::kLabel2[static_cast<std::size_t>(i)]));
  command4_ = button(L::kThrottle, &MainWindow::Command4_Click);
  command3_ = button(L::kCalibrateAxes, &MainWindow::Command3_Click);

  display();
}

// Makes a push button at rect whose click calls the given member function on mw_.
QPushButton* MainWindowView::button(const TwipsRect& rect, void (MainWindow::*click)()) {
  auto* b = placed(new QPushButton(this), tw(rect));
  connect(b, &QPushButton::clicked, this, [this, click] { (mw_.*click)(); });
  return b;
}

void MainWindowView::display() {
  const MainWindowControls& c = mw_.c;
  showTitle("Tolvani");
  // The null slot of index 4 is skipped, since it has no widget.
  for (std::size_t i = 0; i < command1_.size(); ++i)
    if (command1_[i] != nullptr) show(command1_[i], c.Command1[i]);
  show(label1_, c.Label1[0]);
  show(combo1_, c.Combo1);
  show(command2_, c.Command2);
  show(label3_, c.Label3);
  for (std::size_t i = 0; i < 2; ++i) show(label2_[i], c.Label2[i]);
  show(command3_, c.Command3);
  show(command4_, c.Command4);
  // The width is the layout's kWidth. The height follows c.Height less kFrameHeight, both in twips
  // before px converts them.
  setFixedSize(px(L::kWidth), px(c.Height - kFrameHeight));
}

}  // namespace tolvani::ui
