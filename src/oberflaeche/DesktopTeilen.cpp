#include "oberflaeche/DesktopTeilen.h"

#include "plattform/UrlOeffner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

DesktopTeilen::DesktopTeilen(UrlOeffner &oeffner)
    : m_oeffner(oeffner)
{}

Teilen::Ausgang
DesktopTeilen::teile(const QString &datei, const QString &betreff, const QString &text)
{
    // Arguments go to the program one by one, never through a shell.
    const QString programm = QStandardPaths::findExecutable(u"xdg-email"_s);
    if (!programm.isEmpty()
        && QProcess::startDetached(
            programm, {u"--subject"_s, betreff, u"--body"_s, text, u"--attach"_s, datei}))
        return Ausgang::unbekannt;
    if (!m_oeffner.oeffne(QUrl::fromLocalFile(datei)))
        return Ausgang::nichtGeoeffnet;
    return Ausgang::unbekannt;
}

void DesktopTeilen::inZwischenablage(const QString &text)
{
    if (QClipboard *ablage = QGuiApplication::clipboard())
        ablage->setText(text);
}
