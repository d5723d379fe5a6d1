#pragma once
// The installed program with the test pad, a scheme whose pad buttons and d-pad hold keys
// and a mouse button, an X client that records what arrives, and the X server asked what
// it holds down.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/program_e2e.h"

namespace tolvani::e2e {

using tests::TestPadState;

inline constexpr std::uint8_t kHatUp = 1;  // SDL_HAT_UP

inline TestPadState buttons(std::initializer_list<int> down, std::uint8_t hat = 0) {
  TestPadState pad;
  for (const int k : down) pad.buttons[static_cast<std::size_t>(k)] = 1;
  pad.hat = hat;
  return pad;
}

inline std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class HeldInputEndToEnd : public ProgramEndToEnd {
 protected:
  static constexpr const char* kScheme = "Halten";

  // The scheme: pad button 0 types "a", button 1 is the left mouse button, the d-pad's
  // up row types "w"; the repeat interval as stored.
  void createScheme(int repeatRate) {
    ASSERT_TRUE(mainWindow::createScheme(*program, mainWindow, kScheme)) << program->log();
    set("tblTastatur", "btn1", "1,65,0-0-0");
    set("tblTastatur", "btn2", "5,0,0-0-0");
    set("tblSteuerKreuz", "KreuzOben", "1,87,0-0-0");
    set("Sensible", "Wiederholrate", repeatRate);
  }

  // A column of the scheme's row, the row made when it is missing.
  void set(const std::string& table, const std::string& column, const platform::Value& value) {
    auto db = database();
    auto row = db.select(table, {{"Schemaname", kScheme}});
    if (row.eof()) {
      db.insert(table, {{"Schemaname", kScheme}, {column, value}});
    } else {
      row.set(column, value);
      row.update();
    }
  }

  std::int64_t saved(const std::string& table, const std::string& column) {
    return database().select(table, {{"Schemaname", kScheme}}).get(column).toInt();
  }

  // The scheme started in a fresh program; the first one is the fixture's.
  void freshlyStarted(int repeatRate) {
    if (starts_++ > 0) {
      ASSERT_NO_FATAL_FAILURE(ProgramEndToEnd::SetUp());
    }
    ASSERT_NO_FATAL_FAILURE(createScheme(repeatRate));
    ASSERT_NO_FATAL_FAILURE(startRun());
  }

  bool nothingDown() const { return client.keysDown().empty() && client.buttonsDown().empty(); }

  // The scheme started in a fresh program with the repeat interval stored beyond its scroll
  // bar's range, so that the stop has the bar's value to write, and pad button 0 held: "a"
  // is down. guardian: the program's guardian.
  void startHoldingA(pid_t& guardian) {
    ASSERT_NO_FATAL_FAILURE(freshlyStarted(9999));
    program->pad(buttons({0}));
    ASSERT_TRUE(wait([&] { return isDown(XK_a); }));
    guardian = program->guardian();
    ASSERT_GT(guardian, 0);
  }

  // Another program's connection that holds the scheme database locked while it lives.
  platform::Database lockedElsewhere() {
    auto other = database();
    other.execute("BEGIN EXCLUSIVE");
    return other;
  }

  // The lines of the program's output that hold text.
  std::vector<std::string> logLines(const std::string& text) const {
    std::vector<std::string> out;
    std::istringstream log(program->log());
    for (std::string line; std::getline(log, line);)
      if (line.find(text) != std::string::npos) out.push_back(line);
    return out;
  }

  // A kill ends the program without a word: its guardian lets go of what it held.
  void killLeavesNothingDown() {
    program->signal(SIGKILL);
    EXPECT_TRUE(wait([&] { return nothingDown(); }, std::chrono::seconds(1)))
        << "keys " << client.keysDown().size() << ", buttons " << client.buttonsDown().size();
    EXPECT_EQ(program->signalEnd(), SIGKILL);
  }

 private:
  int starts_ = 0;
};

}  // namespace tolvani::e2e
