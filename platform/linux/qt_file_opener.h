#pragma once
// Files opened by the desktop's opener, xdg-open, started with the file's URL as its one
// argument (no shell is involved) and watched until it ends, so that its failure is seen.

#include <QObject>

#include "platform/file_opener.h"

namespace tolvani::platform {

class QtFileOpener : public FileOpener {
 public:
  QtFileOpener() = default;
  // The program's end, which waits for no opener: one still running is left to itself and
  // no longer watched, so its failure brings no box; it says so itself on the stderr it
  // shares with the program. Ending it would gain nothing: in its generic mode xdg-open
  // waits for the browser it started, which is showing the page and would outlive it, and
  // in the desktops' modes it only hands the page over and ends, so ending it could lose
  // the page.
  ~QtFileOpener() override;
  QtFileOpener(const QtFileOpener&) = delete;
  QtFileOpener& operator=(const QtFileOpener&) = delete;

  void open(const std::string& path, std::function<void()> failed) override;

 private:
  // The parent of the openers still running.
  QObject running_;
};

}  // namespace tolvani::platform
