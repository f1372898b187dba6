#include "provider/backup/BackupCloudService.h"

#include "kern/EnumTabelle.h"
#include "plattform/Einstellungen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Geheimnisspeicher.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

const NamensTabelle<BackupCloudZiel> &namensTabelle(BackupCloudZiel)
{
    using T = BackupCloudZiel;
    static const EnumTabelle<T> t {
        {enumWert<T::keine>},
        {enumWert<T::webdav>},
    };
    return t.namen();
}

namespace {

const QString schluesselTyp = u"backup_cloud_typ"_s;
const QString schluesselUrl = u"backup_cloud_url"_s;
const QString schluesselBenutzer = u"backup_cloud_benutzer"_s;
const QString schluesselPasswort = u"backup_cloud_passwort"_s;
const QString schluesselUnterordner = u"backup_cloud_unterordner"_s;
const QString schluesselAuto = u"backup_cloud_auto_upload"_s;

QByteArray basicAuth(const BackupCloudKonfig &k)
{
    return "Basic " + (k.benutzer + u':' + k.passwort).toUtf8().toBase64();
}

// The password travels with every request: only over TLS, or to this machine.
bool verschluesseltOderLokal(const QUrl &url)
{
    if (url.scheme() == u"https"_s)
        return true;
    const QString host = url.host();
    return url.scheme() == u"http"_s
        && (host == u"localhost"_s || host == u"127.0.0.1"_s || host == u"::1"_s);
}

struct HttpErgebnis
{
    std::optional<int> status;
    bool zeitUeberschritten = false;
    QString fehler;
};

} // namespace

bool BackupCloudKonfig::istAktiv() const
{
    return typ == BackupCloudZiel::webdav && !url.isEmpty() && !benutzer.isEmpty()
        && !passwort.isEmpty();
}

bool BackupCloudKonfig::adresseSicher() const
{
    const QUrl adresse(url.trimmed());
    return adresse.isValid() && verschluesseltOderLokal(adresse);
}

QString BackupCloudKonfig::ordnerUrl() const
{
    QString basis = url.trimmed();
    if (!basis.endsWith(u'/'))
        basis += u'/';
    QString unter = unterordner.trimmed();
    if (unter.startsWith(u'/'))
        unter.remove(0, 1);
    if (!unter.isEmpty() && !unter.endsWith(u'/'))
        unter += u'/';
    return basis + unter;
}

BackupCloudService::BackupCloudService(Einstellungen &einstellungen,
                                       Geheimnisspeicher &geheimnisse,
                                       QObject *parent)
    : QObject(parent)
    , m_einstellungen(einstellungen)
    , m_geheimnisse(geheimnisse)
{}

QFuture<BackupCloudKonfig> BackupCloudService::ladeKonfig()
{
    BackupCloudKonfig k;
    k.typ = m_einstellungen.text(schluesselTyp) == u"webdav"_s ? BackupCloudZiel::webdav
                                                               : BackupCloudZiel::keine;
    k.url = m_einstellungen.text(schluesselUrl).value_or(QString());
    k.benutzer = m_einstellungen.text(schluesselBenutzer).value_or(QString());
    k.unterordner = m_einstellungen.text(schluesselUnterordner).value_or(QString());
    k.autoUpload = m_einstellungen.flag(schluesselAuto).value_or(false);
    auto versprechen = std::make_shared<QPromise<BackupCloudKonfig>>();
    versprechen->start();
    m_geheimnisse.lies(schluesselPasswort,
                       this,
                       [versprechen, k](std::optional<QString> wert, const QString &) mutable {
                           k.passwort = wert.value_or(QString());
                           versprechen->addResult(k);
                           versprechen->finish();
                       });
    return versprechen->future();
}

QFuture<void> BackupCloudService::speichereKonfig(const BackupCloudKonfig &konfig)
{
    m_einstellungen.setzeText(schluesselTyp, namensTabelle(konfig.typ).name(konfig.typ));
    m_einstellungen.setzeText(schluesselUrl, konfig.url);
    m_einstellungen.setzeText(schluesselBenutzer, konfig.benutzer);
    m_einstellungen.setzeText(schluesselUnterordner, konfig.unterordner);
    m_einstellungen.setzeFlag(schluesselAuto, konfig.autoUpload);
    auto versprechen = std::make_shared<QPromise<void>>();
    versprechen->start();
    m_geheimnisse.schreibe(
        schluesselPasswort, konfig.passwort, this, [versprechen](bool ok, const QString &fehler) {
            if (!ok)
                versprechen->setException(
                    std::make_exception_ptr(std::runtime_error(fehler.toStdString())));
            versprechen->finish();
        });
    return versprechen->future();
}

QFuture<void> BackupCloudService::deaktiviere()
{
    for (const QString &s :
         {schluesselTyp, schluesselUrl, schluesselBenutzer, schluesselUnterordner, schluesselAuto})
        m_einstellungen.entferne(s);
    auto versprechen = std::make_shared<QPromise<void>>();
    versprechen->start();
    m_geheimnisse.entferne(
        schluesselPasswort, this, [versprechen](bool, const QString &) { versprechen->finish(); });
    return versprechen->future();
}

namespace {

// Sends one request and answers with its status, or why none came. `koerper` is read by the
// request and goes with it.
QFuture<HttpErgebnis> senden(QNetworkAccessManager &netz,
                             QNetworkRequest anfrage,
                             const QByteArray &methode,
                             QIODevice *koerper,
                             int fristMs)
{
    anfrage.setTransferTimeout(fristMs);
    QNetworkReply *antwort = netz.sendCustomRequest(anfrage, methode, koerper);
    if (koerper)
        koerper->setParent(antwort);
    auto versprechen = std::make_shared<QPromise<HttpErgebnis>>();
    versprechen->start();
    QObject::connect(antwort, &QNetworkReply::finished, antwort, [antwort, versprechen] {
        HttpErgebnis e;
        const QVariant status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid())
            e.status = status.toInt();
        e.zeitUeberschritten = !e.status
            && (antwort->error() == QNetworkReply::OperationCanceledError
                || antwort->error() == QNetworkReply::TimeoutError);
        e.fehler = antwort->errorString();
        versprechen->addResult(e);
        versprechen->finish();
        antwort->deleteLater();
    });
    return versprechen->future();
}

BackupCloudErgebnis misslungen(const QString &text, std::optional<int> status = std::nullopt)
{
    return {false, text, status, std::nullopt};
}

} // namespace

QFuture<BackupCloudErgebnis> BackupCloudService::testeVerbindung(const BackupCloudKonfig &konfig)
{
    if (!konfig.istAktiv())
        return QtFuture::makeReadyFuture(
            misslungen(u"Konfiguration unvollständig (URL, Benutzer, Passwort)."_s));
    const QString ordner = konfig.ordnerUrl();
    const QUrl url(ordner);
    if (!url.isValid() || !verschluesseltOderLokal(url))
        return QtFuture::makeReadyFuture(misslungen(
            u"Verbindungs-Fehler: Nur verschlüsselte Adressen (https://) sind erlaubt."_s));
    QNetworkRequest anfrage(url);
    anfrage.setRawHeader("Authorization", basicAuth(konfig));
    anfrage.setRawHeader("Depth", "0");
    anfrage.setRawHeader("Content-Type", "application/xml; charset=utf-8");
    auto *koerper = new QBuffer();
    koerper->setData(
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<d:propfind xmlns:d="DAV:"><d:prop><d:resourcetype/></d:prop></d:propfind>)");
    koerper->open(QIODevice::ReadOnly);
    return senden(m_netz, anfrage, "PROPFIND", koerper, testFristMs)
        .then([ordner](const HttpErgebnis &h) {
            if (!h.status)
                return misslungen(h.zeitUeberschritten ? u"Zeitüberschreitung (12 s)."_s
                                                       : u"Netzwerk-Fehler: "_s + h.fehler);
            const int s = *h.status;
            if (s == 200 || s == 207)
                return BackupCloudErgebnis {true, std::nullopt, s, ordner};
            if (s == 404)
                return BackupCloudErgebnis {true,
                                            std::nullopt,
                                            s,
                                            ordner
                                                + u" (Ordner wird beim ersten Upload erstellt)"_s};
            if (s == 401 || s == 403)
                return misslungen(u"Login abgelehnt (HTTP %1) — Benutzer/Passwort prüfen."_s.arg(s),
                                  s);
            return misslungen(u"Unerwartete Antwort: HTTP %1"_s.arg(s), s);
        });
}

QFuture<BackupCloudErgebnis> BackupCloudService::ladeHoch(const BackupCloudKonfig &konfig,
                                                          const QString &datei)
{
    if (!konfig.istAktiv())
        return QtFuture::makeReadyFuture(misslungen(u"Cloud-Backup nicht konfiguriert."_s));
    if (!QFileInfo(datei).isFile())
        return QtFuture::makeReadyFuture(misslungen(u"Lokale Datei nicht gefunden: "_s + datei));
    const QString ordner = konfig.ordnerUrl();
    const QUrl ordnerUrl(ordner);
    if (!ordnerUrl.isValid() || !verschluesseltOderLokal(ordnerUrl))
        return QtFuture::makeReadyFuture(misslungen(
            u"Upload fehlgeschlagen: Nur verschlüsselte Adressen (https://) sind erlaubt."_s));
    const QUrl ziel = ordnerUrl.resolved(
        QUrl(QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(datei).fileName()))));
    const QByteArray auth = basicAuth(konfig);
    const auto hochladen = [this, ziel, auth, datei]() -> QFuture<BackupCloudErgebnis> {
        auto *quelle = new QFile(datei);
        if (!quelle->open(QIODevice::ReadOnly)) {
            delete quelle;
            return QtFuture::makeReadyFuture(
                misslungen(u"Lokale Datei nicht gefunden: "_s + datei));
        }
        QNetworkRequest anfrage(ziel);
        anfrage.setRawHeader("Authorization", auth);
        anfrage.setRawHeader("Content-Type", "application/octet-stream");
        anfrage.setHeader(QNetworkRequest::ContentLengthHeader, quelle->size());
        return senden(m_netz, anfrage, "PUT", quelle, uploadFristMs)
            .then([ziel](const HttpErgebnis &h) {
                if (!h.status)
                    return misslungen(h.zeitUeberschritten ? u"Upload-Zeitüberschreitung (5 min)."_s
                                                           : u"Netzwerk-Fehler: "_s + h.fehler);
                const int s = *h.status;
                if (s == 200 || s == 201 || s == 204)
                    return BackupCloudErgebnis {true, std::nullopt, s, ziel.toString()};
                if (s == 401 || s == 403)
                    return misslungen(u"Login abgelehnt (HTTP %1)."_s.arg(s), s);
                if (s == 409)
                    return misslungen(
                        u"Zielordner existiert nicht (HTTP 409). Prüfe den Unterordner-Pfad."_s, s);
                if (s == 507)
                    return misslungen(u"Kein Speicherplatz auf dem Server (HTTP 507)."_s, s);
                return misslungen(u"Upload abgelehnt: HTTP %1"_s.arg(s), s);
            });
    };
    if (konfig.unterordner.trimmed().isEmpty())
        return hochladen();
    // An existing folder answers with an error status; the upload tells what matters. A
    // missing parent answers 409: then every level is made from the top, as MKCOL makes one
    // level only.
    const auto ordnerMachen = [this, auth](const QUrl &url) {
        QNetworkRequest anfrage(url);
        anfrage.setRawHeader("Authorization", auth);
        return senden(m_netz, anfrage, "MKCOL", nullptr, ordnerFristMs);
    };
    const QUrl basis =
        QUrl(BackupCloudKonfig {konfig.typ, konfig.url, {}, {}, {}, false}.ordnerUrl());
    return fortsetzung::wennFertig(
               ordnerMachen(ordnerUrl),
               this,
               [this, ordnerMachen, basis, ordnerUrl, hochladen](
                   const HttpErgebnis &h) -> QFuture<BackupCloudErgebnis> {
                   if (h.status != 409)
                       return hochladen();
                   QList<QUrl> ebenen;
                   QString pfad;
                   const QStringList teile = ordnerUrl.toString()
                                                 .mid(basis.toString().size())
                                                 .split(u'/', Qt::SkipEmptyParts);
                   for (const QString &teil : teile) {
                       pfad += teil + u'/';
                       ebenen.append(basis.resolved(QUrl(pfad)));
                   }
                   auto kette = QtFuture::makeReadyFuture();
                   for (const QUrl &ebene : std::as_const(ebenen))
                       kette = fortsetzung::wennFertig(kette, this, [ordnerMachen, ebene] {
                                   return ordnerMachen(ebene).then([](const HttpErgebnis &) {});
                               }).unwrap();
                   return fortsetzung::wennFertig(kette, this, [hochladen] { return hochladen(); })
                       .unwrap();
               })
        .unwrap();
}

BackupService::KopieAblage BackupCloudService::alsKopieAblage()
{
    return [this](const QString &pfad) {
        return fortsetzung::wennFertig(
                   ladeKonfig(),
                   this,
                   [this, pfad](
                       const BackupCloudKonfig &k) -> QFuture<std::optional<BackupCloudErgebnis>> {
                       if (!k.istAktiv() || !k.autoUpload)
                           return QtFuture::makeReadyFuture(std::optional<BackupCloudErgebnis>());
                       return ladeHoch(k, pfad).then(
                           [](const BackupCloudErgebnis &e) { return std::optional(e); });
                   })
            .unwrap();
    };
}
