#pragma once
// The key mode, the digit that a button entry's Option, a zone's key action and a throttle
// field's key carry alike.

namespace tolvani::store {

enum KeyMode : int {
  kReal,          // "Real": the key is down as long as its control holds it
  kPressRelease,  // down for the hold time, and again after a pause when it repeats
};

}  // namespace tolvani::store
