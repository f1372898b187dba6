#pragma once

#include "logik/elektro/HakRechner.h"
#include "models/elemente/HakKonfiguration.h"
#include "models/projekt/GrundstueckModel.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QHash>
#include <QString>

#include <optional>

// How a write of the house-connection page ended, as the page tells the user: a write skipped
// (a newer cloud version, or its node gone meanwhile) is not a success.
enum class SpeicherAusgang { geschrieben, uebersprungen, fehlgeschlagen };

[[nodiscard]] SpeicherAusgang speicherAusgang(const Aenderung &aenderung);

// The suggestion of each site, computed again only when the site or the luminaire powers
// differ from the last call's: the page asks once per building card and redraw, and an
// unchanged site compares in a few steps since it shares its data with the one held.
class HakVorschlagSpeicher
{
public:
    [[nodiscard]] const elektro::HakVorschlag &
    vorschlag(const GrundstueckModel &grundstueck, const elektro::LeuchtenLeistungen &leistungen);
    // how often a suggestion was computed, not taken from the memo
    [[nodiscard]] int berechnungen() const { return m_berechnungen; }

private:
    struct Eintrag
    {
        GrundstueckModel grundstueck;
        elektro::LeuchtenLeistungen leistungen;
        elektro::HakVorschlag vorschlag;
    };
    QHash<QString, Eintrag> m_eintraege;
    int m_berechnungen = 0;
};

// The writes of the house-connection page. Each stores at once and answers how it ended.
class HakOperationen
{
public:
    explicit HakOperationen(ProjektOperationen &rahmen)
        : m_rahmen(rahmen)
    {}

    // On the building's combined board when it has one (its floor's conflict check first,
    // and skipped on a newer cloud version), else on the building. A PV power that is not a
    // finite number is not stored: the project's file could not hold it.
    QFuture<SpeicherAusgang> gebaeudeKonfigurationSpeichern(const QString &projektId,
                                                            const QString &grundstueckId,
                                                            const QString &gebaeudeId,
                                                            HakKonfiguration konfiguration);
    QFuture<SpeicherAusgang> grundstueckKonfigurationSpeichern(const QString &projektId,
                                                               const QString &grundstueckId,
                                                               HakKonfiguration konfiguration);
    // none: the meter cabinet
    QFuture<SpeicherAusgang> sonderverbraucherZuweisen(const QString &projektId,
                                                       const QString &raumId,
                                                       const QString &verbraucherId,
                                                       const std::optional<QString> &ziel);

private:
    ProjektOperationen &m_rahmen;
};
