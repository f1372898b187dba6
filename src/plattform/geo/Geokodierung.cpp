#include "plattform/geo/Geokodierung.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/Uhr.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The shortest decimal form that reads back to the same number, with a point.
QString geoZahl(double wert)
{
    return QString::number(wert, 'g', QLocale::FloatingPointShortest);
}

QString ersterText(const json::Json &objekt, std::initializer_list<const char *> schluessel)
{
    for (const char *s : schluessel) {
        const auto it = objekt.find(s);
        if (it == objekt.end() || it->is_null())
            continue;
        if (!it->is_string())
            throw Fehler(u"Unerwartete Antwort des Adressdienstes."_s);
        return json::text(it->get<std::string>());
    }
    return {};
}

json::Json geoAntwort(QNetworkReply *antwort)
{
    try {
        return json::lies(antwort->readAll());
    } catch (const std::exception &) {
        throw Fehler(u"Unlesbare Antwort des Adressdienstes."_s);
    }
}

// A network failure in German; a time-out says so.
QString netzFehler(QNetworkReply *antwort)
{
    if (antwort->error() == QNetworkReply::OperationCanceledError
        || antwort->error() == QNetworkReply::TimeoutError)
        return u"Der Adressdienst hat nicht rechtzeitig geantwortet."_s;
    return u"Adressdienst nicht erreichbar: "_s + antwort->errorString();
}

std::optional<AdressTreffer> ersterTreffer(const json::Json &liste)
{
    if (!liste.is_array() || liste.empty() || !liste[0].is_object())
        return std::nullopt;
    const json::Json &e = liste[0];
    const json::Json adresse =
        e.contains("address") && e["address"].is_object() ? e["address"] : json::Json::object();
    AdressTreffer t;
    t.plz = ersterText(adresse, {"postcode"}).trimmed();
    t.ort = ersterText(adresse, {"city", "town", "village", "municipality", "county"}).trimmed();
    const QString lat = ersterText(e, {"lat"}).trimmed();
    const QString lon = ersterText(e, {"lon"}).trimmed();
    bool okLat = false;
    bool okLon = false;
    const double b = lat.toDouble(&okLat);
    const double l = lon.toDouble(&okLon);
    if (okLat && okLon)
        t.position = GeoPosition {b, l};
    return t;
}

// Settles `versprechen` with what `auswerten` reads from the HTTP status and the reply once the
// service has answered; no reply (an invalid address), a network failure and a Fehler from
// `auswerten` fail it with their text.
template <typename T, typename Auswerten>
void beantworte(QObject *kontext,
                QNetworkReply *antwort,
                const std::shared_ptr<QPromise<T>> &versprechen,
                Auswerten auswerten)
{
    const auto scheitern = [versprechen](const QString &grund) {
        versprechen->setException(std::make_exception_ptr(Fehler(grund)));
        versprechen->finish();
    };
    if (!antwort) {
        scheitern(u"Die Adresse des Adressdienstes ist ungültig."_s);
        return;
    }
    QObject::connect(antwort, &QNetworkReply::finished, kontext, [=] {
        antwort->deleteLater();
        const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0) {
            scheitern(netzFehler(antwort));
            return;
        }
        try {
            versprechen->addResult(auswerten(status, antwort));
            versprechen->finish();
        } catch (const Fehler &f) {
            scheitern(f.meldung());
        }
    });
}

} // namespace

QString GpsAdresseErgebnis::strasseKomplett() const
{
    return hausnummer.isEmpty() ? strasse : strasse + u' ' + hausnummer;
}

Geokodierung::Geokodierung(QNetworkAccessManager &netz,
                           Uhr &uhr,
                           GeoEinstellungen einstellungen,
                           QObject *parent)
    : QObject(parent)
    , m_netz(netz)
    , m_uhr(uhr)
    , m_einstellungen(std::move(einstellungen))
{}

Geokodierung::~Geokodierung() = default;

QNetworkReply *
Geokodierung::hole(const QString &pfadUndAbfrage, const QByteArray &agent, int fristMs)
{
    // The base comes from the settings: only http(s) is asked, and the text of the request is
    // percent-encoded by the callers, so it cannot leave the service's path.
    const QUrl adresse(m_einstellungen.basisAdresse + pfadUndAbfrage, QUrl::StrictMode);
    if (!adresse.isValid() || (adresse.scheme() != u"https"_s && adresse.scheme() != u"http"_s))
        return nullptr;
    QNetworkRequest anfrage(adresse);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, agent);
    anfrage.setTransferTimeout(fristMs);
    return m_netz.get(anfrage);
}

QFuture<GpsAdresseErgebnis> Geokodierung::adresseVonKoordinaten(double breitengrad,
                                                                double laengengrad)
{
    auto versprechen = std::make_shared<QPromise<GpsAdresseErgebnis>>();
    versprechen->start();
    const QString pfad = u"/reverse?format=json&lat="_s + geoZahl(breitengrad) + u"&lon="_s
        + geoZahl(laengengrad) + u"&addressdetails=1"_s;
    const QByteArray agent =
        QByteArray(userAgent) + " (" + m_einstellungen.kontaktEmail.toUtf8() + ')';
    const qint64 jetzt = m_uhr.monotonMs();
    const qint64 warten = m_letzteReverseMs
        ? std::max<qint64>(0, reverseAbstandMs - (jetzt - *m_letzteReverseMs))
        : 0;
    const auto senden = [this, versprechen, pfad, agent, breitengrad, laengengrad] {
        m_letzteReverseMs = m_uhr.monotonMs();
        beantworte(
            this,
            hole(pfad, agent, reverseFristMs),
            versprechen,
            [breitengrad, laengengrad](int status, QNetworkReply *antwort) {
                if (status != 200)
                    throw Fehler(u"Adresse konnte nicht ermittelt werden (HTTP %1)."_s.arg(status));
                const json::Json wurzel = geoAntwort(antwort);
                if (!wurzel.is_object())
                    throw Fehler(u"Unlesbare Antwort des Adressdienstes."_s);
                const json::Json adresse =
                    wurzel.contains("address") && wurzel["address"].is_object()
                    ? wurzel["address"]
                    : json::Json::object();
                GpsAdresseErgebnis e;
                e.breitengrad = breitengrad;
                e.laengengrad = laengengrad;
                e.strasse = ersterText(adresse, {"road", "pedestrian", "footway", "cycleway"});
                e.hausnummer = ersterText(adresse, {"house_number"});
                e.plz = ersterText(adresse, {"postcode"});
                e.ort = ersterText(adresse, {"city", "town", "village", "municipality", "county"});
                return e;
            });
    };
    if (warten == 0) {
        senden();
    } else {
        // Calls that start during the wait are not queued behind it: each waits from the time
        // recorded when it was called.
        const quint64 nr = ++m_weckerNr;
        m_wecker.insert(nr, m_uhr.einmal(static_cast<int>(warten), [this, senden, nr] {
            senden();
            // not from inside its own call
            QMetaObject::invokeMethod(
                this, [this, nr] { m_wecker.remove(nr); }, Qt::QueuedConnection);
        }));
    }
    return versprechen->future();
}

QFuture<std::optional<AdressTreffer>> Geokodierung::suche(const QString &text)
{
    auto versprechen = std::make_shared<QPromise<std::optional<AdressTreffer>>>();
    versprechen->start();
    const QString pfad = u"/search?format=json&addressdetails=1&limit=1&countrycodes=de,at,ch&q="_s
        + QString::fromLatin1(QUrl::toPercentEncoding(text));
    beantworte(this,
               hole(pfad, QByteArray(userAgent), sucheFristMs),
               versprechen,
               [](int status, QNetworkReply *antwort) {
                   return status == 200 ? ersterTreffer(geoAntwort(antwort)) : std::nullopt;
               });
    return versprechen->future();
}
