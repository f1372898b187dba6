#pragma once

#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// What the project page's building tree and the parts below it show, as plain values: the
// levels' subtitles, which nodes start open, the rooms captured on the go and the accent areas
// that the tree does not list in place, and the digest of the quick-access tiles.
namespace projektseiten {

// "2 Gebäude"
[[nodiscard]] QString grundstueckUntertitel(const GrundstueckModel &grundstueck);
// "Büro  ·  1 Etage"; without a use type only the floors
[[nodiscard]] QString gebaeudeUntertitel(const GebaeudeModel &gebaeude);
// "3.0 m  ·  2 Räume": the rooms the tree lists, not those captured on the go
[[nodiscard]] QString etageUntertitel(const EtageModel &etage);
[[nodiscard]] QList<RaumModel> gelisteteRaeume(const EtageModel &etage);

// The nodes open when the tree is first shown: sites with buildings, buildings with floors and
// floors with rooms (captured ones count). Above `raeumeOffenBis` rooms in all, the floors start
// closed: thousands of room rows would hold up the page.
[[nodiscard]] QSet<QString> baumStartOffen(const ProjektModel &projekt, qsizetype raeumeOffenBis);

struct SchnellerfassterRaum
{
    QString etageId;
    QString gebId;
    QString gsId;
    RaumModel raum;
    QList<RettungswegModel> rettungswege;
};
struct AkzentEintrag
{
    QString bezeichnung;
    QString raumBezeichnung;

    bool operator==(const AkzentEintrag &) const = default;
};
[[nodiscard]] QList<SchnellerfassterRaum> schnellerfassteRaeume(const ProjektModel &projekt);
// in stored order of the rooms and of each room's areas; a blank name reads "Akzentfläche"
[[nodiscard]] QList<AkzentEintrag> akzentEintraege(const ProjektModel &projekt);

// One line of the bill-of-materials tile: a luminaire type and how often the project places it.
struct KachelLeuchte
{
    QString leuchtenId;
    QString bezeichnung;
    int anzahl = 0;

    bool operator==(const KachelLeuchte &) const = default;
};
// General luminaires by type in order of first appearance; a light band counts once, emergency
// luminaires and exit signs not at all. A type the library lacks is named by the start of its id.
[[nodiscard]] QList<KachelLeuchte> stuecklistenDigest(const ProjektModel &projekt,
                                                      const QHash<QString, LeuchteModel> &katalog);

// The energy tile's class colour: green for A and B, orange for C and D, red for the rest.
enum class KlassenTon { gut, mittel, schlecht };
[[nodiscard]] KlassenTon energieklassenTon(const QString &klasse);

} // namespace projektseiten
