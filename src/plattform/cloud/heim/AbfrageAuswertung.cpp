#include "plattform/cloud/heim/AbfrageAuswertung.h"

#include "plattform/cloud/CloudFehler.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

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

namespace {

// The places of the documents in the answer's order: by the query's order, then by path;
// documents lacking an order field drop out; then the limit from the front or the end. Sorting
// places moves neither the documents nor their texts.
std::vector<qsizetype> reihenfolge(const QList<Dokument> &dokumente, const Abfrage &abfrage)
{
    std::vector<qsizetype> folge;
    folge.reserve(std::size_t(dokumente.size()));
    for (qsizetype i = 0; i < dokumente.size(); ++i) {
        const bool vollstaendig = std::all_of(
            abfrage.sortierungen.cbegin(), abfrage.sortierungen.cend(), [&](const Sortierung &s) {
                return cloud::feld(dokumente[i].daten, s.feld).has_value();
            });
        if (vollstaendig)
            folge.push_back(i);
    }
    const auto vor = [&](qsizetype ia, qsizetype ib) {
        const Dokument &a = dokumente[ia];
        const Dokument &b = dokumente[ib];
        for (const auto &s : abfrage.sortierungen) {
            const auto c =
                cloud::vergleiche(*cloud::feld(a.daten, s.feld), *cloud::feld(b.daten, s.feld));
            if (c < 0)
                return !s.absteigend;
            if (c > 0)
                return s.absteigend;
        }
        return a.pfad < b.pfad;
    };
    // Documents often come in order already; a stable sort leaves such a run as it is.
    if (!std::is_sorted(folge.begin(), folge.end(), vor))
        std::stable_sort(folge.begin(), folge.end(), vor);
    if (abfrage.grenze && qsizetype(folge.size()) > *abfrage.grenze) {
        const auto grenze = std::size_t(*abfrage.grenze);
        if (abfrage.grenzeVonHinten)
            folge.erase(folge.begin(), folge.end() - std::ptrdiff_t(grenze));
        else
            folge.resize(grenze);
    }
    return folge;
}

} // namespace

QList<Dokument> ordneUndBegrenze(QList<Dokument> dokumente, const Abfrage &abfrage)
{
    const std::vector<qsizetype> folge = reihenfolge(dokumente, abfrage);
    QList<Dokument> ergebnis;
    ergebnis.reserve(qsizetype(folge.size()));
    for (const qsizetype i : folge)
        ergebnis.append(std::move(dokumente[i]));
    return ergebnis;
}

QList<DokumentText>
ordneUndBegrenzeTexte(QList<Dokument> dokumente, QList<QByteArray> texte, const Abfrage &abfrage)
{
    const std::vector<qsizetype> folge = reihenfolge(dokumente, abfrage);
    QList<DokumentText> ergebnis;
    ergebnis.reserve(qsizetype(folge.size()));
    for (const qsizetype i : folge) {
        Dokument &d = dokumente[i];
        ergebnis.append({std::move(d.pfad),
                         std::move(d.id),
                         i < texte.size() ? std::move(texte[i]) : QByteArray()});
    }
    return ergebnis;
}

} // namespace heim
