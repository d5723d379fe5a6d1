// Started where no X display answers (no DISPLAY at all, or one whose server is gone, as in
// an SSH session without X forwarding or a terminal left over from an ended session), the
// installed program says so in one line and ends with status 1 at once: before its guardian
// or Qt start, which would say other things first and abort.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/program_driver.h"

namespace tolvani::e2e {
namespace {

using namespace std::chrono_literals;

// A display name no server answers on.
std::string silentDisplay() {
  for (int number = 900;; ++number) {
    const std::string name = ":" + std::to_string(number);
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool still = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (still) return name;
  }
}

struct NoDisplay {
  const char* caseName;
  bool named;  // DISPLAY names a display no server answers on, or is not set
};

void PrintTo(const NoDisplay& noDisplay, std::ostream* out) { *out << noDisplay.caseName; }

class StartWithoutDisplay : public ::testing::TestWithParam<NoDisplay> {};

TEST_P(StartWithoutDisplay, SaysSoInOneLineAndEndsWithStatusOne) {
  const std::optional<std::string> display =
      GetParam().named ? std::optional(silentDisplay()) : std::nullopt;
  ProgramDriver program({}, {display ? "DISPLAY=" + *display : "DISPLAY"});
  EXPECT_EQ(program.end(2s), 1) << program.log();
  EXPECT_EQ(program.log(), "Tolvani: Keine X-Anzeige erreichbar (DISPLAY=\"" + display.value_or("") +
                                      "\"); Tolvani läuft nur in einer X11-Desktopsitzung.\n");
}

INSTANTIATE_TEST_SUITE_P(Displays, StartWithoutDisplay,
                         ::testing::Values(NoDisplay{"Unset", false}, NoDisplay{"NobodyAnswers", true}),
                         [](const auto& param) { return std::string(param.param.caseName); });

}  // namespace
}  // namespace tolvani::e2e
