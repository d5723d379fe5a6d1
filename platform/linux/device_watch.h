#pragma once
// Tells whether an input device has something new: a reader of its own on the
// device node, asked without waiting. An event device reports only changes, so a
// pad at rest has nothing new and need not be read; a device that goes away has
// news for good. A device that has news at every look (one that streams its
// reports) is not worth watching: the watch then gives up and always says yes.

#include <string>

namespace tolvani::platform {

class DeviceWatch {
 public:
  // Opens path for reading without blocking; a node that cannot be opened is never
  // watched (anyNews() always true).
  explicit DeviceWatch(const std::string& path);
  ~DeviceWatch();
  DeviceWatch(const DeviceWatch&) = delete;
  DeviceWatch& operator=(const DeviceWatch&) = delete;

  // Whether the device reported anything since the last call. What it reported is
  // read and dropped here, before the caller reads the device itself, so that a
  // report arriving after that is news at the next call.
  bool anyNews();
  // Whether the watch still tells rest from news.
  bool watching() const { return fd_ >= 0; }

 private:
  void giveUp();

  int fd_ = -1;
  int inRow_ = 0;
};

}  // namespace tolvani::platform
