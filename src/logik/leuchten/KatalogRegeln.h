#pragma once

#include "logik/leuchten/KatalogIndexEintrag.h"
#include "logik/leuchten/LeuchtenFilter.h"
#include "models/leuchte/LeuchteModel.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The rules of the cloud luminaire catalogue apart from its downloads: when a cached index is
// fresh, how the extra indexes complete the entries, what a downloaded entry becomes, and
// which entries the luminaire page lists.
namespace katalog {

// The index files in cloud storage and their preference keys (body and download time).
struct IndexDatei
{
    QString pfad;
    QString bodySchluessel;
    QString datumSchluessel;
};
[[nodiscard]] const IndexDatei &katalogIndex();
[[nodiscard]] const IndexDatei &ugrIndex();
[[nodiscard]] const IndexDatei &lebensdauerIndex();
[[nodiscard]] const IndexDatei &modell3dIndex();
// The eight keys in the order the cache is emptied.
[[nodiscard]] QStringList cacheSchluessel();

// The catalogue's public download address of a storage path: the storage service's base
// address, "/o/", the path as one URL component and "?alt=media".
[[nodiscard]] QString storagePfadZuUrl(const QString &pfad);
// The storage path of such an address, only for the public catalogue folders; nothing for
// any other address (which then has to carry its own token).
[[nodiscard]] std::optional<QString> oeffentlicherPfad(const QString &adresse);

// Freshness. The age is counted in whole hours, cut toward zero; the week begins at the most
// recent Sunday midnight (on a Sunday, that day's).
[[nodiscard]] QDateTime letzteSonntagMitternacht(const QDateTime &jetzt);
// Reads a stored download time; nothing for text that is no ISO-8601 time.
[[nodiscard]] std::optional<QDateTime> liesDatum(const std::optional<QString> &text);
[[nodiscard]] bool istWoechentlicheAktualisierungFaellig(const QDateTime &gespeichert,
                                                         const QDateTime &jetzt);
// A cache is fresh under 24 hours; the catalogue index also only within the same week. A
// missing or unreadable date is never fresh.
[[nodiscard]] bool
istFrisch(const std::optional<QDateTime> &gespeichert, const QDateTime &jetzt, bool woechentlich);
[[nodiscard]] bool istRefreshFaellig(const std::optional<QDateTime> &gespeichert,
                                     const QDateTime &jetzt);

// The extra values of the data sheets and 3D models, merged into entries.
struct ZusatzIndizes
{
    QHash<QString, QString> modelle3d;
    QHash<QString, double> ugr;
    QHash<QString, Lebensdauer> lebensdauer;

    [[nodiscard]] bool leer() const
    {
        return modelle3d.isEmpty() && ugr.isEmpty() && lebensdauer.isEmpty();
    }
};
[[nodiscard]] QList<KatalogIndexEintrag> mitZusatzIndizes(QList<KatalogIndexEintrag> eintraege,
                                                          const ZusatzIndizes &zusatz);

// The glare class the data-sheet UGR puts a downloaded type in; nothing above 22.
[[nodiscard]] std::optional<QString> ugrKategorie(std::optional<double> manuellUgr);
// The luminaire type a downloaded catalogue entry becomes, from the type its file gave.
[[nodiscard]] LeuchteModel
alsLeuchte(const KatalogIndexEintrag &eintrag, const LeuchteModel &gelesen, const QDateTime &jetzt);
// A community document completed to the map form of a luminaire type: id, flags and the
// defaults of the keys it lacks. Power, flux and dimming are not made up.
[[nodiscard]] json::Json
communityLeuchtenDaten(const QString &dokumentId, json::Json daten, const QDateTime &jetzt);

// The entries the luminaire page lists under "Katalog": those not in the own library
// (`eigene` unfiltered), passing the search and the chips that apply to catalogue entries.
[[nodiscard]] bool passt(const LeuchtenFilter &filter, const KatalogIndexEintrag &eintrag);
[[nodiscard]] QList<KatalogIndexEintrag> gefiltert(const LeuchtenFilter &filter,
                                                   const QList<KatalogIndexEintrag> &eintraege,
                                                   const QList<LeuchteModel> &eigene);

} // namespace katalog
