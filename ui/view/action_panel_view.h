#pragma once
// An action frame on screen, as the stick zone editors and the throttle dialog show it:
// the kinds in a column, one property frame per kind over one another, and in the
// frames of mouse movement, mouse button and key the shared controls of
// ActionPanel. Each window passes the places of its layout and its handlers,
// fills the frames of its other kinds itself and wires what it does differently
// (focus, number checks, clicks on the key box) on the widgets given here.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/form.h"
#include "ui/action_panel.h"
#include "ui/view/action_panel_layout.h"
#include "ui/view/twips.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace tolvani::ui {

// The user's picks, ticks and typing, each to the window's form.
struct ActionPanelHandlers {
  std::function<void(int)> Option1, Option2, optMaus, optEig;
  std::function<void(int)> Check1;  // 0 or 1
  std::function<void(int, const std::string&)> txtSchritt, txtZeit;
  std::function<void(const std::string&)> txtScrollPlus, txtScrollMinus;
  // A key pressed or released in the key box, as a virtual-key code; a window takes one.
  std::function<void(std::uint16_t)> txtTasteKeyDown, txtTasteKeyUp;
};

// Whether the value boxes take only digits as typed, or any text for the form to check.
enum class BoxInput { Digits, AnyText };

class ActionPanelView {
 public:
  // The captions of the kinds, by index; a window offers the first kinds of them.
  static constexpr std::array<const char*, 6> kKinds = {"Mausbewegung",     "Maustaste drücken",
                                                        "Tastatur drücken", "Leerfeld",
                                                        "Sperrfeld",        "Absolute Position"};

  // Builds the widgets into the action frame action.
  ActionPanelView(QWidget* action, std::size_t kinds, const ActionPanelLayout& layout,
                  const ActionPanelHandlers& handlers, BoxInput input, const QString& keyTip);

  // Shows the window's kinds and property frames and the shared controls.
  void display(std::span<const platform::OptionButton> Option1,
               std::span<const platform::Frame> Frame1, const ActionPanel& c) const;

  std::vector<QRadioButton*> Option1;
  std::vector<QGroupBox*> Frame1;
  std::array<QRadioButton*, 4> Option2{};
  std::array<QLineEdit*, 2> txtSchritt{};
  std::array<QRadioButton*, 5> optMaus{};
  QLineEdit* txtScrollPlus = nullptr;
  QLineEdit* txtScrollMinus = nullptr;
  std::array<QRadioButton*, 2> optEig{};
  QLineEdit* txtTaste = nullptr;
  std::array<QLineEdit*, 2> txtZeit{};
  QCheckBox* Check1 = nullptr;
};

}  // namespace tolvani::ui
