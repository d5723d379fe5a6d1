#pragma once
// Message boxes, as the store and the engine ask for them: a text, a title,
// buttons and an icon; the answer comes back. The Qt backend shows a modal
// QMessageBox; tests use a scripted service that records what was asked.

#include <string>

namespace tolvani::platform {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Information, Question, Warning, Critical };
enum class Answer { Ok, Yes, No };

class DialogService {
 public:
  virtual ~DialogService() = default;
  // An empty title means the box has no title of its own: the program's title is shown.
  virtual Answer show(const std::string& text, const std::string& title, Buttons buttons,
                      Icon icon) = 0;

  void message(const std::string& text, const std::string& title = {}) {
    show(text, title, Buttons::Ok, Icon::None);
  }
  bool askYesNo(const std::string& text, const std::string& title = {}) {
    return show(text, title, Buttons::YesNo, Icon::Question) == Answer::Yes;
  }
};

// The title a box shows when it has none of its own.
inline constexpr const char* kProgramTitle = "Tolvani";

}  // namespace tolvani::platform
