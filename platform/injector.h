#pragma once
// Keyboard and mouse events sent to whatever window has the input focus.

#include <cstdint>

namespace tolvani::platform {

// One key event: the virtual-key code, its set-1 scan code, the direction and
// whether the key goes out as an extended key.
struct KeyEvent {
  std::uint16_t vk = 0;
  std::uint16_t scan = 0;
  bool up = false;
  bool extended = false;
  bool operator==(const KeyEvent&) const = default;
};

// Mouse event flags; an event may combine several, as the engine builds them.
namespace mouse {
inline constexpr std::uint32_t Move = 0x0001;
inline constexpr std::uint32_t LeftDown = 0x0002;
inline constexpr std::uint32_t LeftUp = 0x0004;
inline constexpr std::uint32_t RightDown = 0x0008;
inline constexpr std::uint32_t RightUp = 0x0010;
inline constexpr std::uint32_t MiddleDown = 0x0020;
inline constexpr std::uint32_t MiddleUp = 0x0040;
inline constexpr std::uint32_t Wheel = 0x0800;
inline constexpr std::uint32_t Absolute = 0x8000;
// One wheel detent.
inline constexpr std::int32_t WheelDelta = 120;
}  // namespace mouse

// One mouse event: a relative move (dx, dy), or with Absolute a position in
// 0..65535 on both axes of the primary screen; data is the signed wheel amount.
struct MouseEvent {
  std::uint32_t flags = 0;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  std::int32_t data = 0;
  bool operator==(const MouseEvent&) const = default;
};

// Rules every injector keeps; the X server imposes them and the engine relies on them:
// - A key goes down at its key-down and up at its key-up. A key-down of a key that is down,
//   or a key-up of one that is up, changes nothing: the server would drop a second
//   key-down. Virtual keys that reach one key of the keyboard ("Umschalt" and "Umschalt
//   links") hold it together: it goes up when the last of them lets go.
// - A held key repeats only when the engine says so, and then as a keyboard's held keys do:
//   the key pressed last repeats, modifiers do not, and every program sees the repeat as it
//   sees a keyboard's (one with detectable auto-repeat as presses only); the engine sends no
//   repeats of its own. Every other key, and every other program's, repeats as the desktop
//   has it.
// - What goes down stays down until its key-up or button-up, even beyond the end of the
//   program: the engine lets go of everything whenever a run pauses or ends.
class Injector {
 public:
  virtual ~Injector() = default;
  virtual void key(const KeyEvent& event) = 0;
  virtual void mouse(const MouseEvent& event) = 0;
  // The key vk repeats every ms milliseconds while it is held, its first repeat ms after its
  // key-down; 0: it does not repeat (any more). Said before its key-down, for that key-down.
  // Said while it is held, as a keyboard's repeat allows, which begins only as its key goes
  // down: 0 ends the repeat at once, another interval counts from the next repeat, and a key
  // that went down without a repeat gets none until it goes down again. Its key-up ends what
  // was said.
  virtual void repeat(std::uint16_t vk, int ms) = 0;
  // Returns once everything sent so far has reached its goal: what a stop let go of is up
  // for the window that has the focus before anything else the program does (a window that
  // goes, the focus that moves with it) can come first.
  virtual void settle() = 0;
};

}  // namespace tolvani::platform
