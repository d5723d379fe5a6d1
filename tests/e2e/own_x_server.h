#pragma once
// An Xvfb of the test's own, apart from the display the test runs on: for a server
// that must go away under the program, or one laid out with monitors of its own. The server chooses its display number and writes it to a pipe (-displayfd).

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace tolvani::e2e {

class OwnXServer {
 public:
  // Starts Xvfb with the given further arguments (a screen, extensions left out) and waits
  // until it accepts connections; throws std::runtime_error when it does not start.
  explicit OwnXServer(const std::vector<std::string>& argumente = {"-screen", "0", "1024x768x24"}) {
    int rohr[2];
    if (pipe(rohr) != 0) throw std::runtime_error("no pipe for Xvfb");
    std::vector<std::string> worte = {"Xvfb", "-displayfd", std::to_string(rohr[1]), "-nolisten", "tcp"};
    worte.insert(worte.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (std::string& w : worte) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, rohr[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(rohr[1]);
    // The server writes its display number once it accepts connections.
    std::string nummer;
    pollfd warten{rohr[0], POLLIN, 0};
    char zeichen = 0;
    while (pid_ > 0 && poll(&warten, 1, 10000) == 1 && read(rohr[0], &zeichen, 1) == 1 && zeichen != '\n')
      nummer += zeichen;
    close(rohr[0]);
    if (nummer.empty()) {
      beenden();
      throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + nummer;
  }
  ~OwnXServer() { beenden(); }
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  // The display name, for $DISPLAY or XOpenDisplay.
  const std::string& name() const { return name_; }
  // The server goes away at once, as a crashed one does.
  void beenden() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace tolvani::e2e
