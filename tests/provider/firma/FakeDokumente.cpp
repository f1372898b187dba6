/*
 * Keeps cloud documents in a path-keyed map and answers the store interface from it. Each read,
 * query, count or write builds a protocol line and a closure and passes both to `antworte`, which
 * logs the line at once and then runs the closure or parks it. The map is touched when the closure
 * runs, so a held call sees the documents as they are at release, not as they were when it was
 * made. Errors thrown in a closure reach the caller through the future. Batches and transactions
 * end in an error, and the observation methods return handles that report nothing.
 */
#include "FakeDokumente.h"

#include "kern/json/Schema.h"

#include <QPromise>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Drops the last path segment: "firmen/F2/mitglieder/m7" gives "firmen/F2/mitglieder".
QString sammlungVon(const QString &pfad)
{
    return pfad.section(u'/', 0, -2);
}

// Picks the last but one segment, whatever the parents are: "firmen/F2/mitglieder/m7" gives
// "mitglieder".
QString sammlungsIdVon(const QString &pfad)
{
    return pfad.section(u'/', -2, -2);
}

QString vergleichsZeichen(Vergleich v)
{
    switch (v) {
    case Vergleich::gleich:
        return u"=="_s;
    case Vergleich::ungleich:
        return u"!="_s;
    case Vergleich::kleiner:
        return u"<"_s;
    case Vergleich::kleinerGleich:
        return u"<="_s;
    case Vergleich::groesser:
        return u">"_s;
    case Vergleich::groesserGleich:
        return u">="_s;
    case Vergleich::enthaelt:
        return u" enthält "_s;
    case Vergleich::in:
        return u" in "_s;
    }
    return {};
}

QString alsText(const CloudWert &w)
{
    if (w.art() == CloudWert::Art::liste) {
        QStringList teile;
        for (const CloudWert &e : w.liste())
            teile << alsText(e);
        return u"["_s + teile.join(u',') + u"]"_s;
    }
    if (const auto t = w.text())
        return *t;
    return QString::fromUtf8(json::schreibe(cloud::zuJson(w)));
}

bool erfuellt(const CloudMap &daten, const Bedingung &b)
{
    const auto wert = cloud::feld(daten, b.feld);
    // A missing field fails every comparison, `ungleich` included: a document without "rolle" does
    // not match rolle != "monteur".
    if (!wert)
        return false;
    const auto ordnung = cloud::vergleiche(*wert, b.wert);
    switch (b.vergleich) {
    case Vergleich::gleich:
        return *wert == b.wert;
    case Vergleich::ungleich:
        return !(*wert == b.wert);
    case Vergleich::kleiner:
        return ordnung < 0;
    case Vergleich::kleinerGleich:
        return ordnung <= 0;
    case Vergleich::groesser:
        return ordnung > 0;
    case Vergleich::groesserGleich:
        return ordnung >= 0;
    case Vergleich::enthaelt:
        // Here the document holds the list and the condition the element; `in` below is the
        // reverse.
        return wert->liste().contains(b.wert);
    case Vergleich::in:
        return b.wert.liste().contains(*wert);
    }
    return false;
}

// Handle for an observation that never calls back; callers still get a non-null object to own.
class KeineBeobachtung final : public Beobachtung
{};

} // namespace

void FakeDokumente::lege(const QString &pfad, const CloudMap &daten)
{
    // Replaces the whole document and leaves no protocol line, so test setup does not show up
    // among the calls under test.
    m_dokumente.insert(pfad, daten);
}

std::optional<CloudMap> FakeDokumente::daten(const QString &pfad) const
{
    const auto it = m_dokumente.constFind(pfad);
    if (it == m_dokumente.cend())
        return std::nullopt;
    return *it;
}

void FakeDokumente::freigeben()
{
    // The queue is emptied before the answers run. An answer may trigger a new call, which appends
    // to `m_wartend` while `anhalten` is still set; that call then waits for the next release
    // instead of changing the list being walked.
    const auto wartend = std::exchange(m_wartend, {});
    for (const auto &antwort : wartend)
        antwort();
}

template <typename T>
QFuture<T> FakeDokumente::antworte(const QString &zeile, std::function<T()> berechne)
{
    // Logged before any holding or failing, so the protocol shows the order of the calls and
    // includes those that end in an error.
    m_protokoll << zeile;
    // QPromise can only be moved, while std::function needs a copyable closure, hence the shared
    // pointer.
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> zukunft = promise->future();
    auto antwort = [this, zeile, promise, berechne = std::move(berechne)] {
        try {
            // Asked when the answer runs, not when the call is made: a `stoerung` set while a call
            // is held still makes it fail. A failing call throws before `berechne`, so it changes
            // no document.
            if (stoerung) {
                if (const auto fehler = stoerung(zeile))
                    throw *fehler;
            }
            if constexpr (std::is_void_v<T>)
                berechne();
            else
                promise->addResult(berechne());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        // Needed on both paths; without it the future would never count as finished.
        promise->finish();
    };
    if (anhalten)
        m_wartend.append(antwort);
    else
        antwort();
    return zukunft;
}

QString FakeDokumente::beschreibe(const Abfrage &abfrage)
{
    QString text =
        u"abfrage "_s + (abfrage.sammlungsGruppe ? u"gruppe:"_s : QString()) + abfrage.sammlung;
    for (const Bedingung &b : abfrage.bedingungen)
        text += u' ' + b.feld + vergleichsZeichen(b.vergleich) + alsText(b.wert);
    for (const Sortierung &s : abfrage.sortierungen)
        text += u" sortiert:"_s + s.feld + (s.absteigend ? u"↓"_s : u"↑"_s);
    if (abfrage.grenze)
        text += u" grenze:"_s + QString::number(*abfrage.grenze);
    return text;
}

QList<Dokument> FakeDokumente::treffer(const Abfrage &abfrage) const
{
    QList<Dokument> liste;
    for (auto it = m_dokumente.cbegin(); it != m_dokumente.cend(); ++it) {
        // A group query compares just the collection's own name, so "projekte/P1/mitglieder/x"
        // matches "mitglieder" too; a plain query needs the full parent path.
        const bool inSammlung = abfrage.sammlungsGruppe
            ? sammlungsIdVon(it.key()) == abfrage.sammlung
            : sammlungVon(it.key()) == abfrage.sammlung;
        if (!inSammlung)
            continue;
        if (!std::all_of(abfrage.bedingungen.cbegin(),
                         abfrage.bedingungen.cend(),
                         [&](const Bedingung &b) { return erfuellt(*it, b); }))
            continue;
        // Documents without a sort field drop out of the result. The comparator below relies on
        // this when it dereferences `cloud::feld` unchecked.
        if (!std::all_of(abfrage.sortierungen.cbegin(),
                         abfrage.sortierungen.cend(),
                         [&](const Sortierung &s) { return cloud::feld(*it, s.feld).has_value(); }))
            continue;
        liste.append({it.key(), it.key().section(u'/', -1), true, *it});
    }
    // The map yields documents in path order and the sort is stable, so ties, and queries without
    // any ordering, stay in path order.
    std::stable_sort(liste.begin(), liste.end(), [&](const Dokument &a, const Dokument &b) {
        for (const Sortierung &s : abfrage.sortierungen) {
            const auto c =
                cloud::vergleiche(*cloud::feld(a.daten, s.feld), *cloud::feld(b.daten, s.feld));
            if (c != 0)
                return s.absteigend ? c > 0 : c < 0;
        }
        return false;
    });
    // With five hits and a limit of 2, the front gives hits 1 and 2, the back hits 4 and 5, still
    // in sorted order.
    if (abfrage.grenze && liste.size() > *abfrage.grenze)
        liste = abfrage.grenzeVonHinten ? liste.mid(liste.size() - *abfrage.grenze)
                                        : liste.mid(0, *abfrage.grenze);
    return liste;
}

// Fields not named in `felder` keep their old value. Transforms are resolved for top-level fields;
// a nested map is stored whole and replaces the old one.
CloudMap FakeDokumente::angewendet(CloudMap alt, const CloudMap &felder) const
{
    for (auto it = felder.cbegin(); it != felder.cend(); ++it) {
        const auto transform = it.value().transform();
        if (transform == FeldTransform::serverZeit)
            alt.insert(it.key(), CloudWert(serverZeit));
        else if (transform == FeldTransform::feldLoeschen)
            alt.remove(it.key());
        else
            alt.insert(it.key(), it.value());
    }
    return alt;
}

QFuture<Dokument> FakeDokumente::lies(const QString &pfad, Quelle)
{
    // A missing document is no failure: the answer has its existence flag false and an empty map.
    return antworte<Dokument>(u"lies "_s + pfad, [this, pfad] {
        const auto d = daten(pfad);
        return Dokument {pfad, pfad.section(u'/', -1), d.has_value(), d.value_or(CloudMap {})};
    });
}

QFuture<QList<Dokument>> FakeDokumente::abfragen(const Abfrage &abfrage)
{
    return antworte<QList<Dokument>>(beschreibe(abfrage),
                                     [this, abfrage] { return treffer(abfrage); });
}

QFuture<qint64> FakeDokumente::zaehle(const Abfrage &abfrage)
{
    // Counts the hits after the limit has been applied.
    return antworte<qint64>(u"zaehle "_s + beschreibe(abfrage),
                            [this, abfrage] { return qint64(treffer(abfrage).size()); });
}

QFuture<void> FakeDokumente::setze(const QString &pfad, const CloudMap &daten, Schreibart art)
{
    return antworte<void>(u"setze "_s + pfad, [this, pfad, daten, art] {
        // Without merging, the base is empty and old fields vanish. Merging into a missing path
        // also starts empty, so both ways create the document.
        const CloudMap basis =
            art == Schreibart::zusammenfuehren ? m_dokumente.value(pfad) : CloudMap {};
        m_dokumente.insert(pfad, angewendet(basis, daten));
    });
}

QFuture<void> FakeDokumente::aktualisiere(const QString &pfad, const CloudMap &felder)
{
    return antworte<void>(u"aktualisiere "_s + pfad, [this, pfad, felder] {
        // Unlike `setze`, an update does not create: a missing path ends the future with
        // "not-found".
        if (!m_dokumente.contains(pfad))
            throw CloudFehler(u"not-found"_s, pfad);
        m_dokumente.insert(pfad, angewendet(m_dokumente.value(pfad), felder));
    });
}

QFuture<void> FakeDokumente::loesche(const QString &pfad)
{
    // Removing a path that does not exist succeeds, and documents below the path stay.
    return antworte<void>(u"loesche "_s + pfad, [this, pfad] { m_dokumente.remove(pfad); });
}

QFuture<void> FakeDokumente::schreibe(const SchreibStapel &)
{
    // The call is logged as "stapel" before its future fails, so a test can still see that it was
    // made.
    return antworte<void>(u"stapel"_s, [] { throw CloudFehler(u"unimplemented"_s); });
}

QFuture<void> FakeDokumente::fuehreTransaktionAus(std::function<void(Transaktion &)>)
{
    // The passed function is dropped and never runs.
    return antworte<void>(u"transaktion"_s, [] { throw CloudFehler(u"unimplemented"_s); });
}

std::unique_ptr<Beobachtung>
FakeDokumente::beobachte(const QString &, QObject *, DokumentAntwort, FehlerAntwort)
{
    // Neither callback is kept, and no protocol line is written.
    return std::make_unique<KeineBeobachtung>();
}

std::unique_ptr<Beobachtung>
FakeDokumente::beobachte(const Abfrage &, QObject *, AbfrageAntwort, FehlerAntwort)
{
    return std::make_unique<KeineBeobachtung>();
}

std::unique_ptr<Beobachtung>
FakeDokumente::beobachteSynchron(QObject *, std::function<void()>, FehlerAntwort)
{
    return std::make_unique<KeineBeobachtung>();
}
