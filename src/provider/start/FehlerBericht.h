#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// An error report of the help page. Nothing here sends anything: the report goes to the user's
// mail program or into a file, and the page says which of the two happened.
struct FehlerBericht
{
    QString kategorie;
    QString beschreibung;
    // the signed-in user's address; empty when he has none
    QString email;
    QDateTime zeit;
};

namespace fehlerbericht {

[[nodiscard]] QStringList kategorien();
[[nodiscard]] QString alsText(const FehlerBericht &bericht);
// A mail to `an` with subject and body encoded as query values, so a description cannot add
// recipients or headers of its own.
[[nodiscard]] QUrl alsMail(const FehlerBericht &bericht, const QString &an);
// Writes the report as a text file into `ordner`; the file's path, or nothing when it could
// not be written.
[[nodiscard]] std::optional<QString> speichere(const FehlerBericht &bericht, const QString &ordner);

} // namespace fehlerbericht
