#pragma once

class QCoreApplication;

// Qt's own texts (file dialogs, standard buttons, context menus of text fields) in German, from
// the translations the system installs with Qt (Debian: qt6-translations-l10n). Whether they
// were found; without them those texts stay English and nothing else changes.
bool ladeQtUebersetzung(QCoreApplication &anwendung);
