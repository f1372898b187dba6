#pragma once

#include <QByteArray>
#include <QString>

class QWidget;
class Teilen;

// Sends a finished document PDF through the user's mail program: the file is put into a
// folder for the hand-over, the customer's address onto the clipboard with a notice, and the
// share function opened with subject and text. Quote, invoice and dunning pages use it.
namespace belegmail {

struct Sendung
{
    QString betreff;
    QString text;
    // without ".pdf"; made safe here
    QString dateiname;
    QString empfaenger;
    QByteArray pdf;
};

// "Angebot 12/3 Küche" → "Angebot_12_3_K_che": only ASCII letters, digits, "_" and "-" stay.
[[nodiscard]] QString sichererName(const QString &name);

// "Sehr geehrte Damen und Herren,\n\nanbei <worum>.\n\nMit freundlichen Grüßen"
[[nodiscard]] QString anschreiben(const QString &worum);

// What a page says when no program took the file: where it lies, to be sent by hand.
[[nodiscard]] QString nichtGeoeffnetText(const QString &pfad);

// True when the share went through or tells nothing; false when the user dismissed it, no
// program took it, the file could not be written or the page is gone. Notices are shown on
// `seite`.
[[nodiscard]] bool
versende(Teilen &teilen, QWidget *seite, const QString &ordner, const Sendung &sendung);

} // namespace belegmail
