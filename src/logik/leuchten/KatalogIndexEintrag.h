#pragma once

#include "kern/json/Json.h"
#include "models/leuchte/LeuchteEnums.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// One luminaire the cloud catalogue offers before it is downloaded: where its EULUMDAT file
// lies, how it is classified and the few figures the lists show. Entries come from the
// catalogue index file or from a verified community document.
struct KatalogIndexEintrag
{
    // the storage path of the EULUMDAT file; "community/" + document id for community entries
    QString pfad;
    QString dateiname;
    // empty for community entries
    QString downloadUrl;
    LeuchteTyp leuchteTyp = LeuchteTyp::normal;
    std::optional<MontageArt> montageArt;
    Bauart bauart = Bauart::unknown;
    DimmTyp dimmTyp = DimmTyp::nein;
    bool kannTunableWhite = false;
    std::optional<RzlBetriebsdauer> betriebsdauer;
    LeuchtenBereich bereich = LeuchtenBereich::innen;
    std::optional<QString> hersteller;
    std::optional<QString> modellName;
    std::optional<double> leistungW;
    std::optional<int> lumenLm;
    std::optional<int> cctK;
    std::optional<QString> modell3dUrl;
    // from the UGR data-sheet index or the community document
    std::optional<double> manuellUgr;
    std::optional<int> lebensdauerLxx;
    std::optional<int> lebensdauerStunden;
    // a luminaire type under this entry's cache id is in the own library
    bool istGecacht = false;

    // "katalog_" + the path with every "/" and "\" as "_": the id a download stores the type
    // under, and the key entries and own types are matched by.
    [[nodiscard]] QString cacheId() const;
    // The file name without a trailing ".ldt" and then "_QV", in any case.
    [[nodiscard]] QString anzeigeName() const;

    // Reads one object of the index's `leuchten` array; throws Fehler when a required key is
    // missing or a key holds a value of another form than the index allows.
    [[nodiscard]] static KatalogIndexEintrag fromJson(const json::Json &objekt);
    // Reads a community document; throws Fehler only for a wrongly formed value outside the
    // enumeration fields, which fall back to their defaults.
    [[nodiscard]] static KatalogIndexEintrag ausCommunityDoc(const QString &dokumentId,
                                                             const json::Json &daten);

    bool operator==(const KatalogIndexEintrag &) const = default;
};

namespace katalog {

inline constexpr char16_t communityPraefix[] = u"community/";

// The rated life of the data sheets: remaining flux in percent after so many hours.
struct Lebensdauer
{
    int lxx = 0;
    int stunden = 0;

    bool operator==(const Lebensdauer &) const = default;
};

// The index files. Each throws Fehler for a body that does not have its form: one bad entry
// fails the whole catalogue index.
[[nodiscard]] QList<KatalogIndexEintrag> parseIndex(const QByteArray &body);
// Values of `ugr_manuell` replace those of `ugr_werte` under the same key.
[[nodiscard]] QHash<QString, double> parseUgrIndex(const QByteArray &body);
// Values that are no object are skipped; a pair is entered only with both numbers.
[[nodiscard]] QHash<QString, Lebensdauer> parseLebensdauerIndex(const QByteArray &body);
[[nodiscard]] QHash<QString, QString> parse3dIndex(const QByteArray &body);

// The article number in an EULUMDAT file name, the key of the UGR and rated-life indexes:
// "ART_3000K_QV.ldt", "ART_QV-anything" and "ART_4000K.ldt" all give "ART".
[[nodiscard]] QString basisArtNr(const QString &dateiname);

} // namespace katalog
