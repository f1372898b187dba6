#include "oberflaeche/DesktopUrlOeffner.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QString>

#include <cstdio>

namespace {

// The address as Qt's own warnings would name it, and the form that may stand in a log: a shop's
// punch-out address carries the login's password in its query.
QString urlGeheim;
QString urlOffen;
QtMessageHandler urlVorher = nullptr;

void urlOhneLogin(QtMsgType typ, const QMessageLogContext &ort, const QString &text)
{
    const QString sicher = urlGeheim.isEmpty() ? text : QString(text).replace(urlGeheim, urlOffen);
    if (urlVorher) {
        urlVorher(typ, ort, sicher);
        return;
    }
    const QByteArray zeile = qFormatLogMessage(typ, ort, sicher).toLocal8Bit();
    std::fprintf(stderr, "%s\n", zeile.constData());
}

} // namespace

bool DesktopUrlOeffner::oeffne(const QUrl &adresse)
{
    // Qt names the address in full when no program takes it ("Unable to detect a web
    // browser …"); that line must not carry a password into the log
    urlGeheim = adresse.toString();
    urlOffen = adresse.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                   .toString();
    if (adresse.hasQuery())
        urlOffen += QStringLiteral("?…");
    urlVorher = qInstallMessageHandler(urlOhneLogin);
    const bool ok = QDesktopServices::openUrl(adresse);
    qInstallMessageHandler(urlVorher);
    urlVorher = nullptr;
    urlGeheim.clear();
    urlOffen.clear();
    return ok;
}
