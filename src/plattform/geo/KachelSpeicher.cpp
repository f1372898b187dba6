#include "plattform/geo/KachelSpeicher.h"

#include "plattform/Uhr.h"
#include "plattform/geo/WebMercator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// After a clean-up the folder holds at most this share of its limit, so that not every new
// tile triggers another one.
constexpr double kachelFuellstandNachAufraeumen = 0.9;

bool gueltigeKachel(const KachelNr &nr)
{
    const int seite = 1 << std::clamp(nr.z, 0, webmercator::maxServerZoom);
    return nr.z >= 0 && nr.z <= webmercator::maxServerZoom && nr.x >= 0 && nr.x < seite && nr.y >= 0
        && nr.y < seite;
}

} // namespace

KachelSpeicher::KachelSpeicher(QNetworkAccessManager &netz,
                               Uhr &uhr,
                               KachelEinstellungen einstellungen,
                               QObject *parent)
    : QObject(parent)
    , m_netz(netz)
    , m_uhr(uhr)
    , m_einstellungen(std::move(einstellungen))
{
    QDir().mkpath(m_einstellungen.ordner);
    QDirIterator it(
        m_einstellungen.ordner, {u"*.png"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        m_bytes += it.fileInfo().size();
    }
}

QString KachelSpeicher::datei(const KachelNr &nr) const
{
    return u"%1/%2/%3/%4.png"_s.arg(m_einstellungen.ordner).arg(nr.z).arg(nr.x).arg(nr.y);
}

std::optional<QByteArray> KachelSpeicher::ausCache(const KachelNr &nr)
{
    QFile f(datei(nr));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray daten = f.readAll();
    f.close();
    // the use decides which tiles stay when the folder is full
    f.setFileTime(m_uhr.jetzt(), QFileDevice::FileModificationTime);
    return daten;
}

void KachelSpeicher::anfordern(const KachelNr &nr)
{
    if (!gueltigeKachel(nr) || m_unterwegs.contains(nr) || QFileInfo::exists(datei(nr)))
        return;
    const QUrl adresse(
        u"%1/%2/%3/%4.png"_s.arg(m_einstellungen.serverAdresse).arg(nr.z).arg(nr.x).arg(nr.y),
        QUrl::StrictMode);
    if (!adresse.isValid() || (adresse.scheme() != u"https"_s && adresse.scheme() != u"http"_s))
        return;
    QNetworkRequest anfrage(adresse);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, m_einstellungen.userAgent.toUtf8());
    anfrage.setTransferTimeout(fristMs);
    m_unterwegs.insert(nr);
    ++m_gesendet;
    QNetworkReply *antwort = m_netz.get(anfrage);
    connect(antwort, &QNetworkReply::finished, this, [this, antwort, nr] {
        antwort->deleteLater();
        m_unterwegs.remove(nr);
        const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0) {
            setzeOffline(true);
            return;
        }
        setzeOffline(false);
        const QByteArray daten = antwort->readAll();
        if (status != 200 || daten.isEmpty())
            return;
        speichern(nr, daten);
        emit geladen(nr);
    });
}

void KachelSpeicher::speichern(const KachelNr &nr, const QByteArray &daten)
{
    const QString pfad = datei(nr);
    QDir().mkpath(QFileInfo(pfad).path());
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size() || !f.commit())
        return;
    QFile gespeichert(pfad);
    if (gespeichert.open(QIODevice::ReadWrite))
        gespeichert.setFileTime(m_uhr.jetzt(), QFileDevice::FileModificationTime);
    m_bytes += daten.size();
    if (m_bytes > m_einstellungen.maxBytes)
        aufraeumen();
}

void KachelSpeicher::aufraeumen()
{
    QList<QFileInfo> dateien;
    QDirIterator it(
        m_einstellungen.ordner, {u"*.png"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        dateien.append(it.fileInfo());
    }
    std::sort(dateien.begin(), dateien.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() < b.lastModified();
    });
    qint64 summe = 0;
    for (const QFileInfo &d : std::as_const(dateien))
        summe += d.size();
    const auto ziel = static_cast<qint64>(static_cast<double>(m_einstellungen.maxBytes)
                                          * kachelFuellstandNachAufraeumen);
    for (const QFileInfo &d : std::as_const(dateien)) {
        if (summe <= ziel)
            break;
        if (QFile::remove(d.filePath()))
            summe -= d.size();
    }
    m_bytes = summe;
}

void KachelSpeicher::setzeOffline(bool offline)
{
    if (m_offline == offline)
        return;
    m_offline = offline;
    emit offlineGeaendert(offline);
}
