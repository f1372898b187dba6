#include "plattform/cloud/heim/AbfrageAuswertung.h"

#include "plattform/cloud/CloudFehler.h"

#include <QHash>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace heim {

namespace {

// Range filters only compare values of the same kind; numbers of both kinds compare.
bool gleicheArt(const CloudWert &a, const CloudWert &b)
{
    if (a.istZahl() && b.istZahl())
        return true;
    return a.art() == b.art();
}

bool erfuellt(const CloudMap &daten, const Bedingung &b)
{
    const auto wert = cloud::feld(daten, b.feld);
    if (!wert)
        return false;
    switch (b.vergleich) {
    case Vergleich::gleich:
        return *wert == b.wert;
    case Vergleich::ungleich:
        return !wert->istNull() && !(*wert == b.wert);
    case Vergleich::kleiner:
        return gleicheArt(*wert, b.wert) && cloud::vergleiche(*wert, b.wert) < 0;
    case Vergleich::kleinerGleich:
        return gleicheArt(*wert, b.wert) && cloud::vergleiche(*wert, b.wert) <= 0;
    case Vergleich::groesser:
        return gleicheArt(*wert, b.wert) && cloud::vergleiche(*wert, b.wert) > 0;
    case Vergleich::groesserGleich:
        return gleicheArt(*wert, b.wert) && cloud::vergleiche(*wert, b.wert) >= 0;
    case Vergleich::enthaelt:
        return wert->art() == CloudWert::Art::liste && wert->liste().contains(b.wert);
    case Vergleich::in:
        return b.wert.liste().contains(*wert);
    }
    return false;
}

} // namespace

void pruefeAbfrage(const Abfrage &abfrage)
{
    // Every further "in" filter multiplies the work by its values.
    if (std::count_if(abfrage.bedingungen.cbegin(),
                      abfrage.bedingungen.cend(),
                      [](const auto &b) { return b.vergleich == Vergleich::in; })
        > 1)
        throw CloudFehler(u"invalid-argument"_s,
                          u"Eine Abfrage darf höchstens einen \"in\"-Filter enthalten"_s);
    for (const auto &b : abfrage.bedingungen) {
        if (b.feld.isEmpty())
            throw CloudFehler(u"invalid-argument"_s, u"Abfrage ohne Feldnamen"_s);
        if (b.vergleich == Vergleich::in
            && (b.wert.art() != CloudWert::Art::liste || b.wert.liste().isEmpty()
                || b.wert.liste().size() > maxInWerte))
            throw CloudFehler(u"invalid-argument"_s, u"Ein \"in\"-Filter braucht 1 bis 30 Werte"_s);
        if (b.wert.transform())
            throw CloudFehler(u"invalid-argument"_s, u"Feld-Transformation in einer Abfrage"_s);
    }
    if (abfrage.grenze && *abfrage.grenze < 0)
        throw CloudFehler(u"invalid-argument"_s, u"Negative Grenze"_s);
    if (abfrage.grenzeVonHinten && abfrage.sortierungen.isEmpty())
        throw CloudFehler(u"invalid-argument"_s, u"Die letzten N brauchen eine Sortierung"_s);
}

bool passt(const CloudMap &daten, const Abfrage &abfrage)
{
    return std::all_of(abfrage.bedingungen.cbegin(),
                       abfrage.bedingungen.cend(),
                       [&](const Bedingung &b) { return erfuellt(daten, b); });
}

QList<Dokument> ordneUndBegrenze(QList<Dokument> dokumente, const Abfrage &abfrage)
{
    if (!abfrage.sortierungen.isEmpty()) {
        dokumente.removeIf([&](const Dokument &d) {
            return std::any_of(abfrage.sortierungen.cbegin(),
                               abfrage.sortierungen.cend(),
                               [&](const Sortierung &s) { return !cloud::feld(d.daten, s.feld); });
        });
    }
    std::stable_sort(dokumente.begin(), dokumente.end(), [&](const Dokument &a, const Dokument &b) {
        for (const auto &s : abfrage.sortierungen) {
            const auto c =
                cloud::vergleiche(*cloud::feld(a.daten, s.feld), *cloud::feld(b.daten, s.feld));
            if (c < 0)
                return !s.absteigend;
            if (c > 0)
                return s.absteigend;
        }
        return a.pfad < b.pfad;
    });
    if (abfrage.grenze && dokumente.size() > *abfrage.grenze) {
        if (abfrage.grenzeVonHinten)
            dokumente = dokumente.mid(dokumente.size() - *abfrage.grenze);
        else
            dokumente.resize(*abfrage.grenze);
    }
    return dokumente;
}

QList<DokumentText>
ordneUndBegrenzeTexte(QList<Dokument> dokumente, QList<QByteArray> texte, const Abfrage &abfrage)
{
    QHash<QString, QByteArray> textNachPfad;
    textNachPfad.reserve(dokumente.size());
    for (qsizetype i = 0; i < dokumente.size() && i < texte.size(); ++i)
        textNachPfad.insert(dokumente[i].pfad, std::exchange(texte[i], {}));
    texte = {};
    const QList<Dokument> geordnet = ordneUndBegrenze(std::move(dokumente), abfrage);
    QList<DokumentText> ergebnis;
    ergebnis.reserve(geordnet.size());
    for (const Dokument &d : geordnet)
        ergebnis.append({d.pfad, d.id, textNachPfad.take(d.pfad)});
    return ergebnis;
}

} // namespace heim
