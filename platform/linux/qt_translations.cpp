/*
 * Loads qtbase_de from Qt's translations path into a QTranslator parented to app, and installs it.
 * A translator that fails to load is deleted at once.
 */
#include "platform/linux/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tolvani::platform {

bool loadGermanQtTexts(QCoreApplication& app) {
  auto* texts = new QTranslator(&app);
  if (!texts->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete texts;
    return false;
  }
  return QCoreApplication::installTranslator(texts);
}

}  // namespace tolvani::platform
