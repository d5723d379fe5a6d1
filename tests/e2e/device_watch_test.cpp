/*
 * Tests the device watch against a named pipe in a temporary folder, where each one-byte write
 * stands for a report from the device. SetUp makes and opens the pipe before each test builds its
 * watch on the same path. Writes then show up as news, closing the pipe leaves the watch with news
 * for good, and a missing path or endless reports stop the watching.
 */
#include "platform/linux/device_watch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace tolvani::platform {
namespace {

// A named pipe stands in for a device node: a write is a report of the device.
class DeviceWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opening for reading and writing at once keeps this end a reader too, so the open does not
    // wait for another side.
    device = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(device, 0);
  }
  void TearDown() override {
    if (device >= 0) ::close(device);
  }
  void report(int reports = 1) {
    for (int i = 0; i < reports; ++i) ASSERT_EQ(::write(device, "x", 1), 1);
  }

  tests::TempFolder folder{"device-watch"};
  std::string path = (folder.path() / "event0").string();
  int device = -1;
};

TEST_F(DeviceWatchTest, NewsOnlyAfterTheDeviceReportedAndEachReportOnce) {
  DeviceWatch watch(path);
  EXPECT_FALSE(watch.anyNews());
  report(3);
  EXPECT_TRUE(watch.anyNews());
  EXPECT_FALSE(watch.anyNews()) << "what was reported was taken once";
  report();
  EXPECT_TRUE(watch.anyNews());
  EXPECT_TRUE(watch.watching());
}

TEST_F(DeviceWatchTest, ADeviceThatGoesAwayIsNewsForGood) {
  DeviceWatch watch(path);
  report();
  ::close(device);
  // Cleared so TearDown does not close the pipe a second time.
  device = -1;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(watch.anyNews());
  EXPECT_FALSE(watch.watching());
}

TEST_F(DeviceWatchTest, ADeviceThatCannotBeOpenedOrStreamsIsNotWatched) {
  DeviceWatch missing((folder.path() / "fehlt").string());
  EXPECT_TRUE(missing.anyNews());
  EXPECT_FALSE(missing.watching());

  DeviceWatch watch(path);
  // The 1000 reports are only a cap; the loop ends as soon as the watch treats the pipe as
  // streaming and stops watching.
  for (int i = 0; i < 1000 && watch.watching(); ++i) {
    report();
    EXPECT_TRUE(watch.anyNews());
  }
  EXPECT_FALSE(watch.watching()) << "news at every look: the device streams";
  EXPECT_TRUE(watch.anyNews());
}

}  // namespace
}  // namespace tolvani::platform
