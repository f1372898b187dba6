#pragma once

#include <QList>
#include <QString>

#include <optional>

// The built-in catalogues of KNX devices a planner names for a building. Read-only; a building
// stores only the chosen id, or "sonstiges" for a device no catalogue holds, which every lookup
// misses.
namespace knx {

inline const QString sonstigesGeraet = QStringLiteral("sonstiges");

struct KnxDaliGateway
{
    QString id;
    QString hersteller;
    QString modell;
    int daliLinien = 1;
    int evgProLinie = 64;
    bool psuIntegriert = true;
    QString beschreibung;
};

struct KnxSchaltaktor
{
    QString id;
    QString hersteller;
    QString modell;
    int kanaele = 0;
    double nennstromA = 16.0;
    int teBreite = 4;
    QString beschreibung;
};

struct KnxJalousieaktor
{
    QString id;
    QString hersteller;
    QString modell;
    int kanaele = 0;
    double nennstromA = 0;
    int teBreite = 4;
    QString beschreibung;
};

struct KnxPsu
{
    QString id;
    QString hersteller;
    QString modell;
    int stromMa = 0;
    int teBreite = 4;
    bool mitDrossel = true;
    QString beschreibung;
};

struct KnxWetterstation
{
    QString id;
    QString hersteller;
    QString modell;
    bool hatWind = false;
    bool hatRegen = false;
    bool hatHelligkeit = false;
    bool hatTemperatur = false;
    bool hatDaemmerung = false;
    bool hatGps = false;
    QString beschreibung;
};

// each list in display order
[[nodiscard]] const QList<KnxDaliGateway> &gateways();
[[nodiscard]] const QList<KnxSchaltaktor> &schaltaktoren();
[[nodiscard]] const QList<KnxJalousieaktor> &jalousieaktoren();
[[nodiscard]] const QList<KnxPsu> &netzteile();
[[nodiscard]] const QList<KnxWetterstation> &wetterstationen();

// The entry whose id is exactly `id` (case counts, no trimming); none when there is none or the
// id is none.
template <typename T>
[[nodiscard]] std::optional<T> nachId(const QList<T> &katalog, const std::optional<QString> &id)
{
    if (!id)
        return std::nullopt;
    for (const T &eintrag : katalog) {
        if (eintrag.id == *id)
            return eintrag;
    }
    return std::nullopt;
}

} // namespace knx
