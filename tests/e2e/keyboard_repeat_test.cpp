// Two holders of the master keyboard's repeat controls on one X server, one taking them over
// from the other: each lets go only of what it still holds, whatever it has heard.

#include "platform/linux/keyboard_repeat.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/e2e/repeat_expectations.h"
#include "tests/e2e/x_test_client.h"

// Last: its macros (None) break gtest's headers.
#include <X11/Xlib.h>

namespace tolvani::platform {
namespace {

using e2e::XTestClient;

struct Closer {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using Connection = std::unique_ptr<Display, Closer>;

Connection connect() { return Connection(XOpenDisplay(nullptr)); }

RunRepeat repeatingAt(int ms) {
  RunRepeat run;
  run.intervalMs = ms;
  return run;
}

TEST(KeyboardRepeatHolders, OneThatWasTakenOverLetsGoOfNothing) {
  XTestClient client;
  e2e::DesktopRepeat desktop(client);
  const XTestClient::Repeat kDesktop{true, 250, 30};
  desktop.set(kDesktop);
  const Connection watcher = connect();
  const Atom name = XInternAtom(watcher.get(), kRepeatRecordName, False);
  const auto master = [&] { return client.keyboardRepeat(XTestClient::kCoreKeyboard); };

  const Connection first = connect();
  const Connection second = connect();
  ASSERT_TRUE(first && second);
  KeyboardRepeat a(first.get());
  KeyboardRepeat b(second.get());
  a.set(repeatingAt(100));
  EXPECT_EQ(master(), (XTestClient::Repeat{true, 100, 100}));
  b.set(repeatingAt(200));
  EXPECT_EQ(master(), (XTestClient::Repeat{true, 200, 200}));
  EXPECT_EQ(XGetSelectionOwner(watcher.get(), name), b.owner());

  // The first lets go without having heard that the second took over: the second's stay.
  a.set({});
  EXPECT_EQ(master(), (XTestClient::Repeat{true, 200, 200}));
  EXPECT_EQ(client.keyboardRepeat(XTestClient::kXTestKeyboard), (XTestClient::Repeat{true, 200, 200}));
  EXPECT_EQ(XGetSelectionOwner(watcher.get(), name), b.owner());

  // The second gives the desktop's back, which it learned from the first's record.
  b.set({});
  EXPECT_EQ(master(), kDesktop);
  EXPECT_EQ(client.keyboardRepeat(XTestClient::kXTestKeyboard), kDesktop);
  EXPECT_EQ(client.keyboardRepeat(XTestClient::kRealKeyboard), kDesktop);
  EXPECT_EQ(XGetSelectionOwner(watcher.get(), name), 0u);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(watcher.get(), DefaultRootWindow(watcher.get()), name, 0, 1, False, AnyPropertyType,
                     &type, &format, &count, &rest, &data);
  if (data != nullptr) XFree(data);
  EXPECT_EQ(type, 0u) << "the record was left on the server";
}

}  // namespace
}  // namespace tolvani::platform
