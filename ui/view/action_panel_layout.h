#pragma once
// Where an action frame's controls stand, in twips: each window that shows one gives its
// places in its layout header, its view builds from them and the end-to-end steps aim at them.

#include <array>

#include "ui/view/twips.h"

namespace tolvani::ui {

// Places in twips: Option1 and Frame1 in the action frame, the others in the property
// frame of their kind.
struct ActionPanelLayout {
  // Option1(0) and the step down to each next kind; all property frames at Frame1.
  TwipsRect Option1;
  int Option1Step = 0;
  TwipsRect Frame1;
  // Mouse movement: the directions; txtSchritt(0) "Geschwindigkeit" and (1) "Schrittlänge".
  std::array<TwipsRect, 4> Option2;
  std::array<TwipsRect, 2> txtSchrittLabel, txtSchritt;
  // Mouse button: the options; the wheel steps, each beside a "Scrollsprung".
  std::array<TwipsRect, 5> optMaus;
  std::array<TwipsRect, 2> wheelStepLabel;
  TwipsRect txtScrollPlus, txtScrollMinus;
  // Key: the modes, the key box, the hold time (0) and repeat time (1) between "Zeit:" and
  // "mSek", the repeat box.
  std::array<TwipsRect, 2> optEig;
  TwipsRect txtTaste;
  std::array<TwipsRect, 2> timeLabel, txtZeit, msLabel;
  TwipsRect Check1;
};

}  // namespace tolvani::ui
