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
constexpr int kRand = 120;
constexpr int kSpalte = 2535;
constexpr int kRahmenBreite = 3 * kSpalte + 4 * kRand;
constexpr int kBreite = kRahmenBreite + 2 * kRand;
constexpr int kPfadHoehe = 795;
constexpr int kTeilHoehe = 1290;
constexpr int kKnopfHoehe = 420;
// The rows of a source or a target block, from its top, and the blocks' tops.
constexpr int kTeileOben = kPfadHoehe + kRand;
constexpr int kKnoepfeOben = kTeileOben + kTeilHoehe + kRand;
constexpr int kBlockHoehe = kKnoepfeOben + kKnopfHoehe;
constexpr int kQuelle = 300;
constexpr int kZiel = kQuelle + kBlockHoehe + 300;
constexpr int kUrsprungHoehe = kZiel + kBlockHoehe + 180;
constexpr int kHoehe = 60 + kUrsprungHoehe + kRand;

constexpr int spalte(int n) { return kRand + n * (kSpalte + kRand); }

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The part frames by column (left stick, buttons, right stick): source and target.
constexpr std::array<int, 3> kQuellRahmen{0, 2, 1};
constexpr std::array<int, 3> kZielRahmen{3, 5, 4};
// The first and the second command row by column.
constexpr std::array<int, 3> kErsteKnoepfe{C::kKopieren, C::kWechsel, C::kInfo};
constexpr std::array<int, 3> kZweiteKnoepfe{C::kLoeschen, C::kOK, C::kAbbrechen};
constexpr std::array<const char*, 3> kEbenen{"Standart", "Umschalt 1", "Umschalt 2"};

}  // namespace

SchemeDatabaseDialogView::SchemeDatabaseDialogView(SchemeDatabaseDialog& dialog, QWidget* parent)
    : FormView(dialog, parent), dlg_(dialog) {
  // A fixed dialog border.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(px(kBreite), px(kHoehe));
  titelZeigen("Ubersicht für SchemaDatenbank");

  frame1_ = platziert(new QGroupBox(this), tw(kRand, 60, kRahmenBreite, kUrsprungHoehe));

  // Path box i with its "..." sits in Frame2(1 - i), scheme box i in Schema(i).
  for (int i = 0; i < 2; ++i) {
    const int oben = i == 0 ? kQuelle : kZiel;
    auto* pfad =
        platziert(new QGroupBox(frame1_), tw(spalte(0), oben, 2 * kSpalte + kRand, kPfadHoehe));
    frame2_[at(1 - i)] = pfad;
    const int textBreite = 2 * kSpalte + kRand - 3 * kRand - 495;
    text1_[at(i)] = platziert(new QLineEdit(pfad), tw(kRand, 330, textBreite, 330));
    connect(text1_[at(i)], &QLineEdit::textEdited, this,
            [this, i](const QString& t) { dlg_.typeText1(i, t.toStdString()); });
    command2_[at(i)] = platziert(new QPushButton(pfad), tw(2 * kRand + textBreite, 300, 495, 375));
    connect(command2_[at(i)], &QPushButton::clicked, this, [this, i] { dlg_.Command2_Click(i); });

    schema_[at(i)] = platziert(new QGroupBox(frame1_), tw(spalte(2), oben, kSpalte, kPfadHoehe));
    combo1_[at(i)] =
        platziert(schemaBox(
                      schema_[at(i)], [this, i](const std::string& t) { dlg_.typeCombo1(i, t); },
                      [this, i](int entry) { dlg_.pickCombo1(i, entry); }),
                  tw(kRand, 300, kSpalte - 2 * kRand, 375));
  }

  for (int s = 0; s < 3; ++s) {
    auto* quelle =
        platziert(new QGroupBox(frame1_), tw(spalte(s), kQuelle + kTeileOben, kSpalte, kTeilHoehe));
    auto* ziel =
        platziert(new QGroupBox(frame1_), tw(spalte(s), kZiel + kTeileOben, kSpalte, kTeilHoehe));
    frame3_[at(kQuellRahmen[at(s)])] = quelle;
    frame3_[at(kZielRahmen[at(s)])] = ziel;
    for (int e = 0; e < 3; ++e) {
      const int k = 3 * s + e;
      const QRect platz = tw(2 * kRand, 300 + e * 300, kSpalte - 3 * kRand, 285);
      option1_[at(k)] = platziert(new QRadioButton(kEbenen[at(e)], quelle), platz);
      connect(option1_[at(k)], &QRadioButton::clicked, this, [this, k] { dlg_.selectOption1(k); });
      check1_[at(k)] = platziert(new QCheckBox(kEbenen[at(e)], ziel), platz);
      connect(check1_[at(k)], &QCheckBox::clicked, this, [this, k] { dlg_.clickCheck1(k); });
    }
    for (const auto& [reihe, knoepfe] :
         {std::pair{kQuelle, kErsteKnoepfe}, std::pair{kZiel, kZweiteKnoepfe}}) {
      const int index = knoepfe[at(s)];
      auto* b = platziert(new QPushButton(frame1_),
                          tw(spalte(s), reihe + kKnoepfeOben, kSpalte, kKnopfHoehe));
      connect(b, &QPushButton::clicked, this, [this, index] { dlg_.Command1_Click(index); });
      command1_[at(index)] = b;
    }
  }
  fokusZiel(&dialog.c.Command1[C::kInfo], command1_[C::kInfo]);

  anzeigen();
}

void SchemeDatabaseDialogView::formFocus(const void* control) {
  FormView::formFocus(control);
  // Once the preview window is up.
  QTimer::singleShot(0, this, [this] {
    raise();
    activateWindow();
  });
}

void SchemeDatabaseDialogView::anzeigen() {
  const SchemeDatabaseDialogControls& c = dlg_.c;
  zeigen(frame1_, c.Frame1[0]);
  for (std::size_t i = 0; i < 2; ++i) {
    zeigen(frame2_[i], c.Frame2[i]);
    zeigen(schema_[i], c.Schema[i]);
    zeigen(text1_[i], c.Text1[i]);
    zeigen(command2_[i], c.Command2[i]);
    zeigen(combo1_[i], c.Combo1[i]);
  }
  for (std::size_t f = 0; f < frame3_.size(); ++f) zeigen(frame3_[f], c.Frame3[f]);
  zeigen(option1_, c.Option1);
  for (std::size_t k = 0; k < check1_.size(); ++k) zeigen(check1_[k], c.Check1[k]);
  for (std::size_t i = 0; i < command1_.size(); ++i) zeigen(command1_[i], c.Command1[i]);
}

}  // namespace tolvani::ui
