#include "provider/kunden/KundenSuche.h"

#include "kern/SuchText.h"
#include "models/kunden/KundeModel.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace kunden {

QString suchText(const KundeModel &kunde)
{
    // U+0001 separates the parts: no search text a user types contains it.
    const QChar trenner(0x0001);
    QStringList namen;
    for (const auto &a : kunde.ansprechpartner)
        namen << a.name;
    QString text = kunde.firma + trenner + kunde.kundennummer + trenner + namen.join(u' ');
    if (kunde.branche)
        text += trenner + bezeichnung(*kunde.branche);
    for (const QString &tag : kunde.tags)
        text += trenner + tag;
    return suchtext::vergleichsform(text);
}

QList<qsizetype> auswahl(const QList<KundeModel> &kunden,
                         const QList<QString> &suchTexte,
                         const QString &suche,
                         bool archivierte,
                         KundenSortierung sortierung,
                         const QDateTime &jetzt)
{
    QList<qsizetype> treffer;
    treffer.reserve(kunden.size());
    const auto begriff = suchtext::Begriff::aus(suche);
    for (qsizetype i = 0; i < kunden.size(); ++i) {
        if (kunden[i].archiviert != archivierte)
            continue;
        if (!begriff.leer() && !begriff.in(suchTexte.value(i)))
            continue;
        treffer << i;
    }
    // Each key once per customer, not once per comparison: a local time's instant costs a look-up
    // under Qt's time-zone lock, and a sort of 50,000 compares nearly a million times.
    const auto nach = [&](auto schluessel) {
        using Schluessel = decltype(schluessel(kunden.first()));
        std::vector<std::pair<Schluessel, qsizetype>> paare;
        paare.reserve(std::size_t(treffer.size()));
        for (const qsizetype i : std::as_const(treffer))
            paare.emplace_back(schluessel(kunden[i]), i);
        std::stable_sort(paare.begin(), paare.end(), [](const auto &a, const auto &b) {
            return a.first < b.first;
        });
        for (std::size_t i = 0; i < paare.size(); ++i)
            treffer[qsizetype(i)] = paare[i].second;
    };
    switch (sortierung) {
    case KundenSortierung::nameAufsteigend:
        // Code unit order: capitals before small letters, umlauts after both.
        nach([](const KundeModel &k) { return k.firma; });
        break;
    case KundenSortierung::zuletzt:
        nach([](const KundeModel &k) { return -k.geaendertAm.toMSecsSinceEpoch(); });
        break;
    case KundenSortierung::bewertung:
        nach([](const KundeModel &k) { return -k.bewertung; });
        break;
    case KundenSortierung::kontaktFaellig:
        nach([&](const KundeModel &k) {
            const bool faellig = k.kontaktUeberfaellig(jetzt);
            const qint64 wann = k.naechsterKontakt ? k.naechsterKontakt->toMSecsSinceEpoch()
                                                   : std::numeric_limits<qint64>::max();
            return std::pair(faellig ? 0 : 1, wann);
        });
        break;
    }
    return treffer;
}

int projektAnzahl(const QHash<QString, int> &nachNummer, const QString &nummer)
{
    // A customer without number is linked to no project, not to every project without one.
    if (nummer.isEmpty())
        return 0;
    return nachNummer.value(nummer.toLower());
}

} // namespace kunden
