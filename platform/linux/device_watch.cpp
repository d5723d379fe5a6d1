#include "platform/linux/device_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>

namespace tolvani::platform {

namespace {

// News at this many looks in a row: the device streams (a pad that sends its reports
// whether or not anything changed), and watching it would only add work.
constexpr int kFloodAfter = 200;

}  // namespace

DeviceWatch::DeviceWatch(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}

DeviceWatch::~DeviceWatch() { giveUp(); }

void DeviceWatch::giveUp() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool DeviceWatch::anyNews() {
  if (fd_ < 0) return true;
  pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
  if (::poll(&p, 1, 0) == 0) {
    inRow_ = 0;
    return false;
  }
  // Gone, broken or readable: news either way; a node that went away stays news.
  if ((p.revents & POLLIN) == 0) {
    giveUp();
    return true;
  }
  // Only drained: the contents are never read, so the buffer is not cleared first.
  std::array<char, 4096> drained;
  while (::read(fd_, drained.data(), drained.size()) > 0) {
  }
  if (++inRow_ >= kFloodAfter) giveUp();
  return true;
}

}  // namespace tolvani::platform
