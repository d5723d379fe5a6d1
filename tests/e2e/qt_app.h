#pragma once
// The one QApplication of the end-to-end test process, and a wait that keeps
// its event loop turning until a condition holds.

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

namespace tolvani::e2e {

// Made on first use and never destroyed: Qt allows one application object per process.
inline QApplication& testApplication() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  static int argc = 1;
  static char name[] = "e2e_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Processes events until condition() holds; false when it did not within cap.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds cap = std::chrono::seconds(5)) {
  testApplication();
  const QDeadlineTimer deadline(cap);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QEventLoop loop;
    QTimer::singleShot(2, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

}  // namespace tolvani::e2e
