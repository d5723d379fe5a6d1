#pragma once
// Records every message box and answers from a queue the test fills
// (Yes for a question and Ok for a message once the queue is empty).

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace tolvani::platform::fakes {

class ScriptedDialogs : public DialogService {
 public:
  struct Shown {
    std::string text;
    std::string title;
    Buttons buttons;
    Icon icon;
  };

  Answer show(const std::string& text, const std::string& title, Buttons buttons,
              Icon icon) override {
    shown.push_back({text, title, buttons, icon});
    if (whileShown) whileShown();
    if (!answers.empty()) {
      Answer a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown) out.push_back(s.text);
    return out;
  }

  std::deque<Answer> answers;
  std::vector<Shown> shown;
  // Runs while a box waits for its answer, as whatever the event loop runs meanwhile
  // (timers, a signal's end) does under a real box.
  std::function<void()> whileShown;
};

}  // namespace tolvani::platform::fakes
