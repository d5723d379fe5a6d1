#include "platform/linux/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tolvani::platform {

bool loadGermanQtTexts(QCoreApplication& app) {
  auto* texte = new QTranslator(&app);
  if (!texte->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete texte;
    return false;
  }
  return QCoreApplication::installTranslator(texte);
}

}  // namespace tolvani::platform
