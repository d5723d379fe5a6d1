#pragma once
// Qt's own texts in German: the buttons of message boxes ("Ja", "Nein") and the file
// dialog, so that they speak the language of the windows around them.

class QCoreApplication;

namespace tolvani::platform {

// Loads Qt's German translations from Qt's translations folder into app, for the life
// of app. False when they are not installed (Debian: qt6-translations-l10n); Qt's own
// texts then stay English.
bool loadGermanQtTexts(QCoreApplication& app);

}  // namespace tolvani::platform
