#pragma once

// How BereichsStore<T> reads its table: at once or in rowid ranges on connections of their own.
// Only BereichsStoreInstanz.h includes this.

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/Nachrang.h"
#include "kern/Speicher.h"
#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "plattform/Fortsetzung.h"
#include "plattform/GrosseSeiten.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SatzIdentitaet.h"
#include "plattform/cloud/SchreibStapel.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/bereich/LesePool.h"

#include <QAnyStringView>
#include <QFuture>
#include <QList>
#include <QPointer>
#include <QPromise>
#include <QScopeGuard>
#include <QThreadPool>
#include <QUtf8StringView>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename T>
auto BereichsStore<T>::lade(const BereichsArt<T> &art,
                            const QString &pfad,
                            const BereichsNutzer &nutzer) -> BereichsLadung<T>
{
    BereichsLadung<T> ladung;
    try {
        const auto db = Datenbank::oeffne(pfad, art.schema);
        const BereichsCodec<T> codec(art.tabelle.spaltenNamen());
        liesSichtbare(*db, art, codec, nutzer, ladung);
    } catch (const std::exception &e) {
        ladung.fehler = fehlerText(e);
    }
    return ladung;
}

template <typename T> auto BereichsStore<T>::laden() -> QFuture<void>
{
    if (m_laedt) {
        m_nochmalLaden = true;
        return m_ladeZukunft;
    }
    m_laedt = true;
    m_schlange.halte();
    m_waehrendLaden.clear();
    emit geaendert();
    // The result always arrives through the event loop: Qt 6.4 runs a continuation at once
    // when the work is already done as it is attached, and the load would then end inside
    // this call, before the caller's next step.
    auto versprechen = std::make_shared<QPromise<void>>();
    versprechen->start();
    m_ladeVersprechen = versprechen;
    m_ladeZukunft = versprechen->future();
    const quint64 lauf = ++m_ladeLauf;
    auto lesen = [art = m_art, pfad = datenbank().pfad(), nutzer = nutzer()] {
        return lade(art, pfad, nutzer);
    };
    m_arbeit = m_art.nachrangigLaden ? QtConcurrent::run(nachrang::pool(),
                                                         [lesen] {
                                                             nachrang::eintreten();
                                                             return lesen();
                                                         })
                                     : QtConcurrent::run(&bereich::lesePool(), lesen);
    fortsetzung::wennFertig(
        m_arbeit, this, [this, lauf, versprechen](QFuture<BereichsLadung<T>> fertig) {
            // A load overtaken by a newer one (or by a read on this thread) is not taken: the
            // list it read is older. Its hold on the queue still goes, or every later save
            // would wait behind it for good.
            if (lauf != m_ladeLauf) {
                m_schlange.gibFrei();
                versprechen->finish();
                return;
            }
            const auto ende = qScopeGuard([versprechen] { versprechen->finish(); });
            uebernimm(fertig.result());
        });
    return m_ladeZukunft;
}

template <typename T> auto BereichsStore<T>::ohneDatei() const -> bool
{
    return !datenbank().vorhanden();
}

template <typename T> auto BereichsStore<T>::ladeNachGroesse() -> QFuture<void>
{
    if (ohneDatei()) {
        ladeJetzt();
        return QtFuture::makeReadyFuture();
    }
    // A file not opened here yet is opened and read on a worker: at a start with records in
    // every area, opening each file on the UI thread to look at its size held it for 40 ms.
    if (!datenbank().offen())
        return laden();
    constexpr qint64 sofortBis = 2000;
    // Rows of a file this small decode in about 30 ms: 1,000 orders of twenty lines, under the
    // row count, held the UI thread for 90 ms.
    constexpr qint64 sofortBisBytes = 1 << 20;
    std::optional<std::pair<qint64, qint64>> spanne;
    qint64 bytes = 0;
    try {
        spanne = bereich::rowidSpanne(datenbank(), m_art.tabelle);
        bytes = bereich::dateiBytes(datenbank());
    } catch (const std::exception &) {
        // the load reports what is wrong with the table
    }
    if (!spanne || (spanne->second - spanne->first < sofortBis && bytes < sofortBisBytes)) {
        ladeJetzt();
        return QtFuture::makeReadyFuture();
    }
    return laden();
}

template <typename T> auto BereichsStore<T>::ladeJetzt() -> void
{
    const BereichsNutzer n = nutzer();
    BereichsLadung<T> ladung;
    try {
        // An area nobody has written to yet has no file and no records; the look at its list
        // does not make the file.
        if (!ohneDatei())
            liesSichtbare(datenbank(), m_art, m_codec, n, ladung);
    } catch (const std::exception &e) {
        ladung.fehler = fehlerText(e);
    }
    // A load still running in the background read before this and is overtaken.
    if (m_laedt)
        ++m_ladeLauf;
    m_laedt = true;
    m_schlange.halte();
    uebernimm(ladung);
}

template <typename T>
auto BereichsStore<T>::liesSichtbare(const Datenbank &db,
                                     const BereichsArt<T> &art,
                                     const BereichsCodec<T> &codec,
                                     const BereichsNutzer &n,
                                     BereichsLadung<T> &ladung) -> void
{
    BereichsLadung<T> verteilt;
    bool gelesen = false;
    try {
        gelesen = liesVerteilt(db, art, codec, n, verteilt);
    } catch (const std::exception &) {
        gelesen = false;
    }
    if (gelesen && ladung.liste.isEmpty() && ladung.warnungen.isEmpty()) {
        ladung.liste = std::move(verteilt.liste);
        ladung.warnungen = std::move(verteilt.warnungen);
        return;
    }
    liesNacheinander(db, art.tabelle, codec, n, ladung);
}

template <typename T>
auto BereichsStore<T>::liesNacheinander(const Datenbank &db,
                                        const BereichsTabelle &tabelle,
                                        const BereichsCodec<T> &codec,
                                        const BereichsNutzer &n,
                                        BereichsLadung<T> &ladung) -> void
{
    constexpr qsizetype stapelGroesse = 1000;
    QList<QFuture<BereichsLadung<T>>> teile;
    bereich::ZeilenStapel stapel(stapelGroesse);
    bereich::ladeSichtbar(db, tabelle, n.uid, n.lizenzSchluessel, [&](const ZeilenSicht &z) {
        stapel.nimm(z);
        if (stapel.groesse() == stapelGroesse)
            teile.append(bereich::starteTeil(
                [&codec, zeilen = std::exchange(stapel, bereich::ZeilenStapel(stapelGroesse))] {
                    return lies(codec, zeilen);
                }));
    });
    QList<BereichsLadung<T>> gelesen;
    gelesen.reserve(teile.size() + 1);
    for (QFuture<BereichsLadung<T>> &teil : teile)
        gelesen.append(teil.takeResult());
    gelesen.append(lies(codec, stapel));
    // One allocation for the whole list: growing it batch by batch moved every record
    // again at each step.
    qsizetype anzahl = ladung.liste.size();
    for (const BereichsLadung<T> &l : gelesen)
        anzahl += l.liste.size();
    ladung.liste.reserve(anzahl);
    for (BereichsLadung<T> &l : gelesen) {
        ladung.liste.append(std::move(l.liste));
        ladung.warnungen.append(std::move(l.warnungen));
    }
}

template <typename T>
auto BereichsStore<T>::liesBereich(const QString &pfad,
                                   const BereichsArt<T> &art,
                                   const BereichsCodec<T> &codec,
                                   const BereichsNutzer &n,
                                   qint64 von,
                                   qint64 bis,
                                   const std::vector<std::pair<qint64, qsizetype>> &platz,
                                   T *liste) -> Bereichsteil
{
    Bereichsteil teil;
    const auto db = Datenbank::oeffne(pfad, art.schema);
    const int rowidSpalte = static_cast<int>(codec.spalten().size());
    bereich::ZeilenLeser leser;
    // The range's rows come in rowid order, as `platz` is sorted: the search goes on from the
    // last row's place, and starts again should the engine give an earlier one.
    auto weiter =
        std::lower_bound(platz.cbegin(), platz.cend(), std::pair<qint64, qsizetype>(von, -1));
    // Each row is read where the engine holds it, straight into its place in the list: a copy
    // of the range's cells, and records moved from blocks into the list, cost more than reading
    // the record.
    bereich::ladeSichtbarZwischen(
        *db, art.tabelle, n.uid, n.lizenzSchluessel, von, bis, [&](const ZeilenSicht &z) {
            if (teil.fremd)
                return;
            const qint64 rowid =
                z.art(rowidSpalte) == ZeilenSicht::Art::ganz ? z.ganz(rowidSpalte) : 0;
            if (weiter != platz.cend() && rowid < weiter->first)
                weiter = platz.cbegin();
            weiter =
                std::lower_bound(weiter, platz.cend(), std::pair<qint64, qsizetype>(rowid, -1));
            if (weiter == platz.cend() || weiter->first != rowid) {
                teil.fremd = true;
                return;
            }
            T &ziel = liste[weiter->second];
            try {
                codec.ausZeileIn(z, leser, ziel);
                ++teil.gelesen;
            } catch (const std::exception &e) {
                ziel = T {};
                const QString id = z.art(0) == ZeilenSicht::Art::text
                    ? QString::fromUtf8(z.text(0).data(), static_cast<qsizetype>(z.text(0).size()))
                    : QString();
                teil.warnungen.emplace_back(weiter->second,
                                            id + QStringLiteral(": ") + fehlerText(e));
            }
        });
    return teil;
}

template <typename T>
auto BereichsStore<T>::liesVerteilt(const Datenbank &db,
                                    const BereichsArt<T> &art,
                                    const BereichsCodec<T> &codec,
                                    const BereichsNutzer &n,
                                    BereichsLadung<T> &ladung) -> bool
{
    // Below this many rowids the connections' set-up costs more than they gain. Opening one
    // costs about a millisecond, what a few dozen records cost to read; ranges of 4,000 left a
    // table of 10,000 customers to two threads, and one of 5,000 orders to one.
    constexpr qint64 kleinsterBereich = 500;
    const QString pfad = db.pfad();
    if (pfad.isEmpty() || pfad == QStringLiteral(":memory:"))
        return false;
    const auto spanne = bereich::rowidSpanne(db, art.tabelle);
    if (!spanne)
        return false;
    const qint64 breite = spanne->second - spanne->first + 1;
    const qint64 teile =
        std::min<qint64>(bereich::lesePool().maxThreadCount(), breite / kleinsterBereich);
    if (teile < 2)
        return false;
    const qint64 stand = bereich::datenStand(db);
    // The list's order comes from the engine first, for the rowids alone, so that each range
    // reads its records into their places. A failure anywhere leaves the table to the serial
    // read, which reports its own.
    qint64 zeilen = 0;
    try {
        zeilen = bereich::zeilenAnzahl(db, art.tabelle);
    } catch (const std::exception &) {
        return false;
    }
    // The default records, one per row, are built on the pool meanwhile: a list of 50,000
    // customers took as long to build as the order to sort, most of it in the first touch of
    // its 60 MB, one fault per small page; on huge pages it takes half as long.
    QFuture<QList<T>> vorrat = bereich::starteTeil([zeilen] {
        QList<T> liste;
        liste.reserve(static_cast<qsizetype>(zeilen));
        speicher::grosseSeitenErbitten(liste.data(), static_cast<std::size_t>(zeilen) * sizeof(T));
        liste.resize(static_cast<qsizetype>(zeilen));
        return liste;
    });
    std::vector<qint64> folge;
    try {
        folge = bereich::sichtbareFolge(db, art.tabelle, n.uid, n.lizenzSchluessel);
    } catch (const std::exception &) {
        vorrat.waitForFinished();
        return false;
    }
    std::vector<std::pair<qint64, qsizetype>> nachRowid(folge.size());
    for (std::size_t i = 0; i < folge.size(); ++i)
        nachRowid[i] = {folge[i], static_cast<qsizetype>(i)};
    std::sort(nachRowid.begin(), nachRowid.end());
    if (std::adjacent_find(nachRowid.cbegin(),
                           nachRowid.cend(),
                           [](const auto &a, const auto &b) { return a.first == b.first; })
        != nachRowid.cend())
        return false;
    // Fewer rows are visible than the table holds, or (when another connection wrote since) more.
    QList<T> liste = vorrat.takeResult();
    liste.resize(static_cast<qsizetype>(folge.size()));
    T *plaetze = liste.data();
    const auto lauf =
        [pfad, &art, &codec, n, &nachRowid, plaetze, &spanne, breite, teile](qint64 i) {
            const qint64 von = spanne->first + breite * i / teile;
            const qint64 bis = spanne->first + breite * (i + 1) / teile - 1;
            return liesBereich(pfad, art, codec, n, von, bis, nachRowid, plaetze);
        };
    // The last range is read here: this thread would otherwise only wait, and with as many
    // ranges as the pool has threads one of them waited for this one's.
    QList<QFuture<Bereichsteil>> laeufe;
    for (qint64 i = 0; i + 1 < teile; ++i)
        laeufe.append(bereich::starteTeil([&lauf, i] { return lauf(i); }));
    bool gescheitert = false;
    qsizetype gefunden = 0;
    std::vector<std::pair<qsizetype, QString>> warnungen;
    const auto nimm = [&](Bereichsteil teil) {
        gescheitert = gescheitert || teil.fremd;
        gefunden += teil.gelesen + static_cast<qsizetype>(teil.warnungen.size());
        std::move(teil.warnungen.begin(), teil.warnungen.end(), std::back_inserter(warnungen));
    };
    try {
        nimm(lauf(teile - 1));
    } catch (const std::exception &) {
        gescheitert = true;
    }
    for (QFuture<Bereichsteil> &l : laeufe) {
        try {
            nimm(l.takeResult());
        } catch (const std::exception &) {
            gescheitert = true;
        }
    }
    // Another connection committed meanwhile: the ranges may show different states.
    if (gescheitert || gefunden != static_cast<qsizetype>(folge.size())
        || bereich::datenStand(db) != stand)
        return false;
    if (!warnungen.empty()) {
        // The rows that could not be read leave the list; their warnings keep its order.
        std::sort(warnungen.begin(), warnungen.end(), [](const auto &a, const auto &b) {
            return a.first < b.first;
        });
        qsizetype behalten = 0;
        std::size_t naechste = 0;
        for (qsizetype i = 0; i < liste.size(); ++i) {
            if (naechste < warnungen.size() && warnungen[naechste].first == i) {
                ladung.warnungen.append(std::move(warnungen[naechste].second));
                ++naechste;
                continue;
            }
            if (behalten != i)
                liste[behalten] = std::move(liste[i]);
            ++behalten;
        }
        liste.resize(behalten);
    }
    ladung.liste = std::move(liste);
    return true;
}

template <typename T>
auto BereichsStore<T>::lies(const BereichsCodec<T> &codec, const bereich::ZeilenStapel &zeilen)
    -> BereichsLadung<T>
{
    BereichsLadung<T> ladung;
    ladung.liste.reserve(zeilen.groesse());
    bereich::ZeilenLeser leser;
    for (qsizetype i = 0; i < zeilen.groesse(); ++i) {
        try {
            ladung.liste.append(codec.ausStapel(zeilen, i, leser));
        } catch (const std::exception &e) {
            ladung.warnungen << zeilen.text(i, 0) + QStringLiteral(": ") + fehlerText(e);
        }
    }
    return ladung;
}

template <typename T> auto BereichsStore<T>::uebernimm(const BereichsLadung<T> &ladung) -> void
{
    for (const QString &w : ladung.warnungen)
        logbuch::eintrag(m_art.tag, QStringLiteral("Zeile übersprungen: ") + w);
    m_uebersprungen = static_cast<int>(ladung.warnungen.size());
    m_ladeFehler = ladung.fehler;
    const auto waehrend = std::exchange(m_waehrendLaden, {});
    m_laedt = false;
    if (ladung.fehler.isEmpty()) {
        m_liste = ladung.liste;
        // the workers' buffers of the read and the file's pages are not needed once the list
        // holds the records
        speicher::freiesZurueckgeben();
        // Writes made while the worker read must not be lost to its older picture.
        for (auto it = waehrend.cbegin(); it != waehrend.cend(); ++it) {
            if (it.value())
                setzeInListe(*it.value(), false);
            else
                entferneAusListe(it.key(), false);
        }
    }
    {
        // a listener that fails must not keep the queue held
        const auto frei = qScopeGuard([this] { m_schlange.gibFrei(); });
        emit geaendert();
    }
    if (m_nochmalLaden) {
        m_nochmalLaden = false;
        (void)laden();
    }
}
