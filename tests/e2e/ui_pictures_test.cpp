// The views' pictures are built into every program that links the views.

#include <gtest/gtest.h>

#include <QPixmap>

#include "tests/e2e/qt_app.h"

namespace tolvani::e2e {
namespace {

TEST(UiPictures, ThePadPictureLoadsFromTheProgramsResources) {
  testApplication();
  const QPixmap pad(":/bilder/pad.png");
  EXPECT_FALSE(pad.isNull());
  EXPECT_EQ(pad.size(), QSize(720, 540));
}

}  // namespace
}  // namespace tolvani::e2e
