#pragma once
// The free area of the screen as a desktop's panels leave it, for the windows of this
// test process: Qt has taken it as its screen's available area once the object is made,
// and the whole screen again once the object is gone.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <optional>

#include "tests/e2e/qt_app.h"
#include "tests/support/work_area.h"

namespace tolvani::e2e {

class FreeArea {
 public:
  explicit FreeArea(const QRect& area) : workArea_(std::in_place, area) {
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::primaryScreen()->availableGeometry() == area; }));
  }
  ~FreeArea() {
    workArea_.reset();
    EXPECT_TRUE(waitUntil([] {
      const QScreen* screen = QGuiApplication::primaryScreen();
      return screen->availableGeometry() == screen->geometry();
    }));
  }
  FreeArea(const FreeArea&) = delete;
  FreeArea& operator=(const FreeArea&) = delete;

 private:
  std::optional<WorkArea> workArea_;
};

}  // namespace tolvani::e2e
