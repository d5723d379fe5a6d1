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
  explicit OwnXServer(const std::vector<std::string>& arguments = {"-screen", "0", "1024x768x24"}) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe for Xvfb");
    std::vector<std::string> words = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char chars = 0;
    while (pid_ > 0 && poll(&wait, 1, 10000) == 1 && read(fds[0], &chars, 1) == 1 && chars != '\n')
      number += chars;
    close(fds[0]);
    if (number.empty()) {
      crash();
      throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + number;
  }
  ~OwnXServer() { crash(); }
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  // The display name, for $DISPLAY or XOpenDisplay.
  const std::string& name() const { return name_; }
  // The server goes away at once, as a crashed one does.
  void crash() {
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
