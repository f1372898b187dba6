#pragma once

#include "logik/elektro/HakRechner.h"
#include "models/elemente/HakKonfiguration.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace elektro {

// What a house-connection card says of one building, computed from the tree alone, so the
// page can tell a card that changed from one that did not.
enum class HakHinweisArt { kombiniert, warnung, pv, grau };

struct HakHinweis
{
    HakHinweisArt art = HakHinweisArt::grau;
    QString text;

    bool operator==(const HakHinweis &) const = default;
};

struct HakUvZeile
{
    QString uvId;
    QString titel;
    QString unterzeile;
    bool istHakErsatz = false;

    bool operator==(const HakUvZeile &) const = default;
};

struct HakKarte
{
    QString gebaeudeId;
    QString titel;
    // a configuration is in force (else the card shows the suggestion)
    bool konfiguriert = false;
    // what a change starts from: the configuration in force, else the suggestion
    HakKonfiguration aktuell;
    // what the card shows
    HakKonfiguration angezeigt;
    std::optional<QString> netzbetreiberName;
    QString nennstromText;
    QString phasenText;
    QString lastText;
    QString pvText;
    QList<HakHinweis> hinweise;
    QString zaehlerTypText;
    QString spdText;
    QString kabelText;
    // only for a building with boards
    QString uvKopfBadge;
    QString uvZeileHak;
    QList<HakUvZeile> uvZeilen;

    bool operator==(const HakKarte &) const = default;
};

// The card of `gebaeude` of `projekt` with its site's suggestion.
[[nodiscard]] HakKarte hakKarte(const ProjektModel &projekt,
                                const GrundstueckModel &grundstueck,
                                const GebaeudeModel &gebaeude,
                                const HakVorschlag &vorschlag);

// The board editor's list: per building its meter cabinet ("__zaehler__:" + id), then its
// boards in floor order without any building's combined board.
[[nodiscard]] QStringList editorUvIds(const ProjektModel &projekt);

inline constexpr QStringView zaehlerKastPraefix = u"__zaehler__:";

// One special consumer of a site's rooms with the targets it may be given.
struct SvZuordnung
{
    QString raumId;
    QString raumName;
    QString verbraucherId;
    QString verbraucherName;
    // none: the meter cabinet
    std::optional<QString> zuweisungId;

    bool operator==(const SvZuordnung &) const = default;
};

struct SvZiel
{
    // none: the meter cabinet
    std::optional<QString> id;
    QString text;

    bool operator==(const SvZiel &) const = default;
};

[[nodiscard]] QList<SvZuordnung> sonderverbraucherZuordnungen(const GrundstueckModel &grundstueck);
// "Zählerschrank" first, then every board of the site
[[nodiscard]] QList<SvZiel> sonderverbraucherZiele(const GrundstueckModel &grundstueck);

// Whether some building's configuration in force names an operator: then the page does not
// ask for one on its first visit.
[[nodiscard]] bool betreiberBekannt(const ProjektModel &projekt);

} // namespace elektro
