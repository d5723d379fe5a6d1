#pragma once
// The base of every window on screen: a thin view over a form of our form toolkit.
// It shows the form's controls whenever the form says they changed (once per turn
// of the event loop, however many changes came), follows the form's visibility and
// enabled state, and hands the close box to the form's unload. Widgets are set
// under a signal blocker and never read back as input to the logic: the user's
// actions go to the form's handlers.
//
// A view has the size its window was designed at. Where the free area of the screen
// (less the panels and a title bar) is smaller than that, the view goes into a window of
// its own that fits the free area and scrolls the view in it, so every control stays
// within reach; where it fits, the view itself is the window, as designed.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/form.h"
#include "ui/view/twips.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;

namespace tolvani::ui {

class FormView : public QWidget, public platform::FormListener {
 public:
  explicit FormView(platform::Form& form, QWidget* parent = nullptr);
  ~FormView() override;

  void formLoaded() override;
  void formUnloaded() override;
  void formChanged() override;
  void formHidden() override;
  void formFocus(const void* control) override;

  // Widget setters, each under a signal blocker; pieces that several views share use them too.
  static void show(QLabel* label, const platform::Label& control);
  static void show(QAbstractButton* button, const platform::CommandButton& control);
  static void show(QAbstractButton* box, const platform::CheckBox& control);
  static void show(QScrollBar* bar, const platform::ScrollBar& control);
  static void show(QLineEdit* box, const platform::TextBox& control);
  static void show(QPlainTextEdit* box, const platform::TextBox& control);
  static void show(std::span<QRadioButton* const> options, std::span<const platform::OptionButton> group);
  static void show(QWidget* frame, const platform::Frame& control);
  static void show(QGroupBox* frame, const platform::Frame& control);
  static void show(QComboBox* box, const platform::ComboBox& control);
  static void show(QListWidget* list, const platform::ListBox& control);
  // Builds into options one option button per caption, each at its place in parent; a
  // click on option i calls click(i).
  static void addOptions(QWidget* parent, std::span<QRadioButton*> options,
                         std::span<const char* const> captions, std::span<const TwipsRect> places,
                         const std::function<void(int)>& click);

 protected:
  // Shows the form's controls on the widgets. The view's constructor calls it once
  // its widgets exist.
  virtual void display() = 0;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

  // A combo box as the windows use it: an editable text that never adds what is typed
  // to the list and completes nothing. typed gets every change of text by the user,
  // picked every entry the user picks from the list, and opening, when given, runs before
  // the list drops down, which then shows the entries the box has after it.
  static QComboBox* schemeBox(QWidget* parent, std::function<void(const std::string&)> typed,
                              std::function<void(int)> picked, std::function<void()> opening = {});
  // A window title, set only when it changes (Qt redraws the title bar on every call); an
  // empty one leaves the title bar empty.
  void showTitle(const std::string& title);
  // The widget that shows control, for the form's focus requests.
  void focusTarget(const void* control, QWidget* widget);
  // Runs lost after widget lost the focus to another widget of this window by the user's
  // doing: not when the window itself loses it (a message box opens, another window is
  // clicked), and not when the form moved the focus, so two boxes never pass it to and fro.
  void onFocusLoss(QWidget* widget, std::function<void()> lost);
  // Scrolls widget, a child of the view, into sight where the view scrolls in its window.
  void scrollTo(QWidget* widget);

 private:
  class ScrollWindow;

  void refresh();
  // Sizes the window to the free area of its screen where the view does not fit there.
  void fitScreen();
  // The close box: the form unloads, and the window goes as it closes.
  void unloadOnClose();

  platform::Form& form_;
  bool pending_ = false;
  bool closing_ = false;
  std::map<const void*, QWidget*> focusTargets_;
  const void* focusWanted_ = nullptr;
  bool focusSet_ = false;
  // The window that holds the view once it did not fit its screen.
  std::unique_ptr<ScrollWindow> scrollWindow_;
};

}  // namespace tolvani::ui
