#pragma once
// One Tolvani per X display: any two would read joystick 0 and press every key twice, and
// one letting go of a key would lift it under the other. A start claims the display by
// owning an X selection through a window of a connection it keeps for its life; the X server
// gives the selection up when that connection goes, however the program ends. A later start
// that finds the display held asks the holder to come forward and waits until it has.
//
// The claim is the display's, not a screen's: the screens of one display share its keyboard
// and pointer.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace tolvani::platform {

// What a start says when another program holds the display.
inline constexpr const char* kAlreadyRunning = "Tolvani läuft auf dieser Anzeige schon.";

class DisplayClaim {
 public:
  // Claims the display ($DISPLAY) on a connection of its own: the look for a holder and the
  // claim are one step under a grab of the server, so of two starts at the same moment
  // exactly one holds it. While this one holds it, comeForward runs on the Qt event loop
  // whenever a later start asks, and that start hears back once it returned. Needs the Qt
  // application object. Throws std::runtime_error when the display does not answer.
  explicit DisplayClaim(std::function<void()> comeForward);
  ~DisplayClaim();
  DisplayClaim(const DisplayClaim&) = delete;
  DisplayClaim& operator=(const DisplayClaim&) = delete;

  // Whether this program holds the display.
  bool held() const { return holder_ == window_; }

  // Where another program holds the display: asks it to come forward and returns once it
  // has, once it is gone, or after kAnswerWait, for a holder too busy to answer.
  void callHolder();

 private:
  static constexpr std::chrono::seconds kAnswerWait{2};

  // The requests of later starts: each is answered once comeForward returned.
  void takeRequests();

  struct Disconnect {
    void operator()(xcb_connection_t* connection) const;
  };

  std::function<void()> comeForward_;
  std::unique_ptr<xcb_connection_t, Disconnect> connection_;
  // The selection, and the type of the messages that ask to come forward and answer.
  std::uint32_t selection_ = 0;
  std::uint32_t message_ = 0;
  // This connection's window, which owns the selection when this program holds the display,
  // and the window that owns it.
  std::uint32_t window_ = 0;
  std::uint32_t holder_ = 0;
  std::unique_ptr<QSocketNotifier> requests_;
};

}  // namespace tolvani::platform
