#include "provider/sync/StorageService.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPromise>
#include <QSaveFile>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

template <typename T> QFuture<T> sofort(T wert)
{
    QPromise<T> p;
    p.start();
    p.addResult(std::move(wert));
    p.finish();
    return p.future();
}

QString textVon(const std::exception &e)
{
    if (const auto *c = dynamic_cast<const CloudFehler *>(&e))
        return c->text();
    return fehlerText(e);
}

} // namespace

StorageService::StorageService(Dateien &dateien, const Anmeldung &anmeldung)
    : m_dateien(dateien)
    , m_anmeldung(anmeldung)
{}

QString StorageService::profilLogoPfad(const QString &uid, const QString &dateiName)
{
    return u"users/"_s + uid + u"/profil/"_s + dateiName;
}

QString StorageService::projektTitelbildPfad(const QString &uid,
                                             const QString &projektId,
                                             const QString &dateiName)
{
    return u"users/"_s + uid + u"/projekte/"_s + projektId + u'/' + dateiName;
}

QString StorageService::besprechungsPfad(const QString &uid,
                                         const QString &projektId,
                                         const QString &dateiName)
{
    return u"users/"_s + uid + u"/besprechungen/"_s + projektId + u'/' + dateiName;
}

QString StorageService::personalaktePfad(const QString &lizenzSchluessel,
                                         int slotNr,
                                         const QString &dokumentId,
                                         const QString &endung)
{
    return u"lizenzen/"_s + lizenzSchluessel + u"/personalakte/"_s + QString::number(slotNr) + u'/'
        + dokumentId + endung;
}

QString StorageService::dateiendung(const QString &pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    const qsizetype punkt = name.lastIndexOf(u'.');
    return punkt < 0 ? QString() : name.mid(punkt).toLower();
}

bool StorageService::istLokalerPfad(const QString &pfad)
{
    return !pfad.startsWith(u"https://"_s) && !pfad.startsWith(u"http://"_s);
}

QFuture<std::optional<QString>> StorageService::hochladen(const QString &lokalerPfad,
                                                          const QString &storagePfad)
{
    QFile datei(lokalerPfad);
    if (!datei.exists() || !datei.open(QIODevice::ReadOnly))
        return sofort<std::optional<QString>>(std::nullopt);
    const QByteArray bytes = datei.readAll();
    const QMimeType typ =
        QMimeDatabase().mimeTypeForFile(lokalerPfad, QMimeDatabase::MatchExtension);
    const QString inhaltstyp = typ.isDefault() ? u"application/octet-stream"_s : typ.name();
    if (!m_anmeldung.nutzer())
        return sofort<std::optional<QString>>(std::nullopt);
    return m_dateien.hochladen(bytes, inhaltstyp, storagePfad)
        .then([storagePfad](const QString &adresse) {
            logbuch::zeile(u"[Storage] ✓ REST-Upload OK: "_s + storagePfad);
            return std::optional<QString>(adresse);
        })
        .onFailed([](const std::exception &e) {
            logbuch::zeile(u"[Storage] ✗ REST-Upload-Fehler: "_s + textVon(e) + u'\n'
                           + stapelVon(e));
            return std::optional<QString>();
        });
}

QFuture<std::optional<QString>> StorageService::hochladenBytes(const QByteArray &bytes,
                                                               const QString &inhaltstyp,
                                                               const QString &storagePfad)
{
    if (!m_anmeldung.nutzer())
        return sofort<std::optional<QString>>(std::nullopt);
    return m_dateien.hochladen(bytes, inhaltstyp, storagePfad)
        .then([](const QString &adresse) { return std::optional<QString>(adresse); })
        .onFailed([](const std::exception &e) {
            logbuch::zeile(u"[Storage] ✗ REST-Upload-Bytes-Fehler: "_s + textVon(e));
            return std::optional<QString>();
        });
}

QFuture<std::optional<QByteArray>> StorageService::herunterladenBytes(const QString &storagePfad)
{
    if (!m_anmeldung.nutzer())
        return sofort<std::optional<QByteArray>>(std::nullopt);
    return m_dateien.herunterladen(storagePfad)
        .then([](const QByteArray &bytes) { return std::optional<QByteArray>(bytes); })
        .onFailed([](const std::exception &e) {
            logbuch::zeile(u"[Storage] ✗ REST-Download-Bytes-Fehler: "_s + textVon(e));
            return std::optional<QByteArray>();
        });
}

QFuture<std::optional<QString>> StorageService::herunterladenViaUrl(const QString &url,
                                                                    const QString &lokalerPfad)
{
    QDir().mkpath(QFileInfo(lokalerPfad).absolutePath());
    return m_dateien.herunterladenViaAdresse(url)
        .then([lokalerPfad](const QByteArray &bytes) {
            QSaveFile datei(lokalerPfad);
            if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size()
                || !datei.commit())
                return std::optional<QString>();
            return std::optional<QString>(lokalerPfad);
        })
        .onFailed([](const std::exception &) { return std::optional<QString>(); });
}

std::optional<QString> StorageService::pfadAusDownloadAdresse(const QString &adresse)
{
    // Read from the text, not through QUrl: the path must stay encoded so that its slashes
    // are told from those of the address, and the backends' hosts differ.
    if (istLokalerPfad(adresse))
        return std::nullopt;
    const qsizetype b = adresse.indexOf(u"/v0/b/"_s);
    const qsizetype o = b < 0 ? -1 : adresse.indexOf(u"/o/"_s, b + 6);
    if (o < 0)
        return std::nullopt;
    const qsizetype ende = adresse.indexOf(u'?', o + 3);
    const QString kodiert = adresse.mid(o + 3, ende < 0 ? -1 : ende - o - 3);
    if (kodiert.isEmpty() || kodiert.contains(u'/'))
        return std::nullopt;
    const QString pfad = QUrl::fromPercentEncoding(kodiert.toUtf8());
    if (pfad.isEmpty() || pfad.startsWith(u'/') || pfad.split(u'/').contains(u".."_s))
        return std::nullopt;
    return pfad;
}

QFuture<void> StorageService::audioLoeschen(const QString &storagePfad)
{
    if (!m_anmeldung.nutzer())
        return sofort<bool>(true).then([](bool) {});
    return m_dateien.loeschen(storagePfad)
        .then([storagePfad] { logbuch::zeile(u"[Storage] ✓ Audio gelöscht: "_s + storagePfad); })
        .onFailed([storagePfad](const std::exception &e) {
            logbuch::zeile(u"[Storage] ✗ Audio nicht gelöscht: "_s + storagePfad + u" – "_s
                           + textVon(e));
        });
}

QFuture<void> StorageService::loeschen(const QString &storagePfad)
{
    if (!m_anmeldung.nutzer())
        return sofort<bool>(true).then([](bool) {});
    return m_dateien.loeschen(storagePfad).onFailed([](const std::exception &) {});
}
