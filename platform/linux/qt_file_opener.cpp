#include "platform/linux/qt_file_opener.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>
#include <system_error>

namespace tolvani::platform {

QtFileOpener::~QtFileOpener() {
  // A QProcess that is deleted kills its process and waits for it: an opener still running
  // is let go of undeleted, its watch cut.
  for (auto* opener : running_.findChildren<QProcess*>()) {
    if (opener->state() == QProcess::NotRunning) continue;
    opener->disconnect();
    opener->setParent(nullptr);
  }
}

void QtFileOpener::open(const std::string& path, std::function<void()> failed) {
  // A missing file would be handed over all the same, and its opener fail.
  std::error_code ec;
  const QString program = QStandardPaths::findExecutable("xdg-open");
  if (!std::filesystem::is_regular_file(path, ec) || program.isEmpty()) {
    failed();
    return;
  }
  auto* opener = new QProcess(&running_);
  // The opener may start a browser that outlives it: it writes where the program writes
  // and reads nothing, so no pipe of the program's ties it.
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  const auto ended = [opener, failed](bool ok) {
    opener->deleteLater();
    if (!ok) failed();
  };
  QObject::connect(opener, &QProcess::finished, opener, [ended](int code, QProcess::ExitStatus status) {
    ended(status == QProcess::NormalExit && code == 0);
  });
  // Every other error is followed by finished.
  QObject::connect(opener, &QProcess::errorOccurred, opener, [ended](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) ended(false);
  });
  opener->start(program, {QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded)});
}

}  // namespace tolvani::platform
