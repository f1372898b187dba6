#include "plattform/DateiGeheimnisspeicher.h"

#include "kern/json/Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

constexpr auto nurBesitzer = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

json::Json ladeAlle(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return json::Json::object();
    try {
        json::Json j = json::lies(f.readAll());
        return j.is_object() ? j : json::Json::object();
    } catch (const std::exception &) {
        return json::Json::object();
    }
}

// Answers later, on the receiver's thread, as a keychain would.
void spaeter(QObject *kontext, std::function<void()> aufruf)
{
    QMetaObject::invokeMethod(
        kontext,
        [ziel = QPointer<QObject>(kontext), aufruf = std::move(aufruf)] {
            if (ziel)
                aufruf();
        },
        Qt::QueuedConnection);
}

} // namespace

DateiGeheimnisspeicher::DateiGeheimnisspeicher(QString dateiPfad)
    : m_pfad(std::move(dateiPfad))
{}

std::optional<QString> DateiGeheimnisspeicher::liesSofort(const QString &schluessel) const
{
    const json::Json alle = ladeAlle(m_pfad);
    const auto it = alle.find(json::utf8(schluessel));
    if (it == alle.end() || !it->is_string())
        return std::nullopt;
    return json::text(it->get<std::string>());
}

QString DateiGeheimnisspeicher::schreibeSofort(const QString &schluessel,
                                               const std::optional<QString> &wert)
{
    json::Json alle = ladeAlle(m_pfad);
    if (wert)
        alle[json::utf8(schluessel)] = json::utf8(*wert);
    else
        alle.erase(json::utf8(schluessel));
    QDir().mkpath(QFileInfo(m_pfad).absolutePath());
    QSaveFile datei(m_pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return u"Geheimnisdatei kann nicht geschrieben werden: "_s + datei.errorString();
    // Restrict before any secret is written into the file.
    datei.setPermissions(nurBesitzer);
    datei.write(json::schreibe(alle));
    if (!datei.commit())
        return u"Geheimnisdatei kann nicht geschrieben werden: "_s + datei.errorString();
    QFile::setPermissions(m_pfad, nurBesitzer);
    return {};
}

void DateiGeheimnisspeicher::lies(const QString &schluessel, QObject *kontext, Antwort antwort)
{
    spaeter(kontext,
            [wert = liesSofort(schluessel), antwort = std::move(antwort)] { antwort(wert, {}); });
}

void DateiGeheimnisspeicher::schreibe(const QString &schluessel,
                                      const QString &wert,
                                      QObject *kontext,
                                      Erledigt erledigt)
{
    const QString fehler = schreibeSofort(schluessel, wert);
    spaeter(kontext,
            [fehler, erledigt = std::move(erledigt)] { erledigt(fehler.isEmpty(), fehler); });
}

void DateiGeheimnisspeicher::entferne(const QString &schluessel,
                                      QObject *kontext,
                                      Erledigt erledigt)
{
    const QString fehler = schreibeSofort(schluessel, std::nullopt);
    spaeter(kontext,
            [fehler, erledigt = std::move(erledigt)] { erledigt(fehler.isEmpty(), fehler); });
}
