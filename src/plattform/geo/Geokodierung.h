#pragma once

#include "plattform/geo/GeoPosition.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class Uhr;
class Wecker;

// Where the geocoding service is and who asks it.
struct GeoEinstellungen
{
    // scheme and host, without a trailing "/"
    QString basisAdresse;
    // named in the User-Agent of reverse look-ups, as public services ask of their users
    QString kontaktEmail;

    bool operator==(const GeoEinstellungen &) const = default;
};

// The postal address of a coordinate.
struct GpsAdresseErgebnis
{
    double breitengrad = 0.0;
    double laengengrad = 0.0;
    QString strasse;
    QString hausnummer;
    QString plz;
    QString ort;

    // street and, when there is one, a blank and the house number
    [[nodiscard]] QString strasseKomplett() const;

    bool operator==(const GpsAdresseErgebnis &) const = default;
};

// Address search and reverse look-up over HTTP GET with JSON answers. Every request has a time
// limit; reverse look-ups leave at least a second apart, as public services demand. Failures
// fail the future with Fehler and a German text.
class Geokodierung : public QObject
{
public:
    static constexpr int reverseFristMs = 10000;
    static constexpr int sucheFristMs = 8000;
    static constexpr int reverseAbstandMs = 1000;
    static constexpr auto userAgent = "Quorvane/1.0";

    Geokodierung(QNetworkAccessManager &netz,
                 Uhr &uhr,
                 GeoEinstellungen einstellungen,
                 QObject *parent = nullptr);
    ~Geokodierung() override;

    [[nodiscard]] QFuture<GpsAdresseErgebnis> adresseVonKoordinaten(double breitengrad,
                                                                    double laengengrad);
    // Nothing when the service knows no such address.
    [[nodiscard]] QFuture<std::optional<AdressTreffer>> suche(const QString &text);

private:
    [[nodiscard]] QNetworkReply *
    hole(const QString &pfadUndAbfrage, const QByteArray &agent, int fristMs);

    QNetworkAccessManager &m_netz;
    Uhr &m_uhr;
    GeoEinstellungen m_einstellungen;
    std::optional<qint64> m_letzteReverseMs;
    quint64 m_weckerNr = 0;
    QHash<quint64, std::shared_ptr<Wecker>> m_wecker;
};
