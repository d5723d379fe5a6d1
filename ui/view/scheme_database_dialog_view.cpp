/*
 * Lays out the scheme database dialog: a source block and a target block inside the frame
 * "Ursprungsschema", each made of a path box with a "..." button, a scheme box, three part frames
 * of layer choices and a row of commands. Every widget is filed by the form's own control index,
 * so display can pair each array slot with the matching entry in dlg_.c. User edits, picks and
 * clicks go to the dialog's handlers. formFocus adds a raise and an activation of the window on
 * the next turn of the event loop.
 */
#include "ui/view/scheme_database_dialog_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "ui/view/twips.h"

namespace tolvani::ui {

namespace {

using C = SchemeDatabaseDialogControls;

// Three columns inside the frame "Ursprungsschema", six rows: source path and scheme, source
// parts, first commands, target path and scheme, target parts, second commands.
constexpr int kMargin = 120;
// With a 2535 column and 120 margins, the frame is 3·2535 + 4·120 = 8085 wide and the window 8325.
constexpr int kColumn = 2535;
constexpr int kFrameWidth = 3 * kColumn + 4 * kMargin;
constexpr int kWidth = kFrameWidth + 2 * kMargin;
constexpr int kPathHeight = 795;
constexpr int kPartHeight = 1290;
constexpr int kButtonHeight = 420;
// The rows of a source or a target block, from its top, and the blocks' tops.
constexpr int kPartsTop = kPathHeight + kMargin;
// Buttons start 915 + 1290 + 120 = 2325 below a block's top, so a block is 2745 high. The target
// block's top is then 300 + 2745 + 300 = 3345, the frame's height is 6270, and the window's height
// is 6450.
constexpr int kButtonsTop = kPartsTop + kPartHeight + kMargin;
constexpr int kBlockHeight = kButtonsTop + kButtonHeight;
constexpr int kSource = 300;
constexpr int kTarget = kSource + kBlockHeight + 300;
constexpr int kSourceHeight = kTarget + kBlockHeight + 180;
constexpr int kHeight = 60 + kSourceHeight + kMargin;

// The left edge of column n: 120, 2775 and 5430 for n = 0, 1, 2.
constexpr int column(int n) { return kMargin + n * (kColumn + kMargin); }

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The part frames by column (left stick, buttons, right stick): source and target.
constexpr std::array<int, 3> kSourceFrames{0, 2, 1};
constexpr std::array<int, 3> kTargetFrames{3, 5, 4};
// The first and the second command row by column.
constexpr std::array<int, 3> kFirstButtons{C::kCopy, C::kSwap, C::kInfo};
constexpr std::array<int, 3> kSecondButtons{C::kDelete, C::kOK, C::kCancel};
constexpr std::array<const char*, 3> kLayers{"Standart", "Umschalt 1", "Umschalt 2"};

}  // namespace

SchemeDatabaseDialogView::SchemeDatabaseDialogView(SchemeDatabaseDialog& dialog, QWidget* parent)
    : FormView(dialog, parent), dlg_(dialog) {
  // A fixed dialog border.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The size is fixed from the constants, not from the form's Height.
  setFixedSize(px(kWidth), px(kHeight));
  showTitle("Ubersicht für SchemaDatenbank");

  frame1_ = placed(new QGroupBox(this), tw(kMargin, 60, kFrameWidth, kSourceHeight));

  // Path box i with its "..." sits in Frame2(1 - i), scheme box i in Schema(i).
  for (int i = 0; i < 2; ++i) {
    const int top = i == 0 ? kSource : kTarget;
    auto* path =
        placed(new QGroupBox(frame1_), tw(column(0), top, 2 * kColumn + kMargin, kPathHeight));
    // The numbering is crossed: the source path, i = 0, is Frame2(1), and the target path is
    // Frame2(0).
    frame2_[at(1 - i)] = path;
    // 5190 − 360 − 495 = 4335. The "..." button then sits at 4575 and ends at 5070, which leaves a
    // 120 margin inside the frame.
    const int textWidth = 2 * kColumn + kMargin - 3 * kMargin - 495;
    text1_[at(i)] = placed(new QLineEdit(path), tw(kMargin, 330, textWidth, 330));
    // textEdited fires only for the user's edits, not for setText, so the form's own updates never
    // come back as typing.
    connect(text1_[at(i)], &QLineEdit::textEdited, this,
            [this, i](const QString& t) { dlg_.typeText1(i, t.toStdString()); });
    command2_[at(i)] = placed(new QPushButton(path), tw(2 * kMargin + textWidth, 300, 495, 375));
    connect(command2_[at(i)], &QPushButton::clicked, this, [this, i] { dlg_.Command2_Click(i); });

    // The scheme box sits in column 2, level with its path frame.
    scheme_[at(i)] = placed(new QGroupBox(frame1_), tw(column(2), top, kColumn, kPathHeight));
    combo1_[at(i)] =
        placed(schemeBox(
                      scheme_[at(i)], [this, i](const std::string& t) { dlg_.typeCombo1(i, t); },
                      [this, i](int entry) { dlg_.pickCombo1(i, entry); }),
               tw(kMargin, 300, kColumn - 2 * kMargin, 375));
  }

  for (int s = 0; s < 3; ++s) {
    auto* source =
        placed(new QGroupBox(frame1_), tw(column(s), kSource + kPartsTop, kColumn, kPartHeight));
    auto* target =
        placed(new QGroupBox(frame1_), tw(column(s), kTarget + kPartsTop, kColumn, kPartHeight));
    frame3_[at(kSourceFrames[at(s)])] = source;
    frame3_[at(kTargetFrames[at(s)])] = target;
    for (int e = 0; e < 3; ++e) {
      // Options and checks are numbered by column, then layer: column 1, layer 2 gives k = 5.
      const int k = 3 * s + e;
      const QRect place = tw(2 * kMargin, 300 + e * 300, kColumn - 3 * kMargin, 285);
      // The radio buttons share one source frame, so Qt's auto-exclusion lets only one layer per
      // frame be picked. The check boxes in the target frame allow any number.
      option1_[at(k)] = placed(new QRadioButton(kLayers[at(e)], source), place);
      connect(option1_[at(k)], &QRadioButton::clicked, this, [this, k] { dlg_.selectOption1(k); });
      check1_[at(k)] = placed(new QCheckBox(kLayers[at(e)], target), place);
      connect(check1_[at(k)], &QCheckBox::clicked, this, [this, k] { dlg_.clickCheck1(k); });
    }
    // The source block's command row holds Copy, Swap and Info; the target block's row holds
    // Delete, OK and Cancel. Each button is filed under its Command1 index.
    for (const auto& [row, buttons] :
         {std::pair{kSource, kFirstButtons}, std::pair{kTarget, kSecondButtons}}) {
      const int index = buttons[at(s)];
      auto* b = placed(new QPushButton(frame1_),
                       tw(column(s), row + kButtonsTop, kColumn, kButtonHeight));
      connect(b, &QPushButton::clicked, this, [this, index] { dlg_.Command1_Click(index); });
      command1_[at(index)] = b;
    }
  }
  // A focus request for Command1(kInfo) lands on its button.
  focusTarget(&dialog.c.Command1[C::kInfo], command1_[C::kInfo]);

  display();
}

// The base class moves the focus first. The zero-delay timer then brings the dialog to the front
// once the events already queued have been handled.
void SchemeDatabaseDialogView::formFocus(const void* control) {
  FormView::formFocus(control);
  // Once the preview window is up.
  QTimer::singleShot(0, this, [this] {
    raise();
    activateWindow();
  });
}

// Every part frame, option, check and command is pushed from dlg_.c, so the form alone decides
// what is enabled, checked or captioned.
void SchemeDatabaseDialogView::display() {
  const SchemeDatabaseDialogControls& c = dlg_.c;
  show(frame1_, c.Frame1[0]);
  for (std::size_t i = 0; i < 2; ++i) {
    show(frame2_[i], c.Frame2[i]);
    show(scheme_[i], c.Schema[i]);
    show(text1_[i], c.Text1[i]);
    show(command2_[i], c.Command2[i]);
    show(combo1_[i], c.Combo1[i]);
  }
  for (std::size_t f = 0; f < frame3_.size(); ++f) show(frame3_[f], c.Frame3[f]);
  show(option1_, c.Option1);
  for (std::size_t k = 0; k < check1_.size(); ++k) show(check1_[k], c.Check1[k]);
  for (std::size_t i = 0; i < command1_.size(); ++i) show(command1_[i], c.Command1[i]);
}

}  // namespace tolvani::ui
