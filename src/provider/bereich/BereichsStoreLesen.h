#pragma once

// How BereichsStore<T> reads its table: at once or in rowid ranges on connections of their own.
// Only BereichsStoreInstanz.h includes this.

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SatzIdentitaet.h"
#include "plattform/cloud/SchreibStapel.h"
#include "provider/bereich/BereichsStore.h"

#include <QAnyStringView>
#include <QFuture>
#include <QList>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QUtf8StringView>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    m_arbeit = QtConcurrent::run([art = m_art, pfad = datenbank().pfad(), nutzer = nutzer()] {
        return lade(art, pfad, nutzer);
    });
    fortsetzung::wennFertig(
        m_arbeit, this, [this, lauf, versprechen](QFuture<BereichsLadung<T>> fertig) {
            if (lauf != m_ladeLauf)
                return;
            uebernimm(fertig.result());
            versprechen->finish();
        });
    return m_ladeZukunft;
}

template <typename T> auto BereichsStore<T>::ladeNachGroesse() -> QFuture<void>
{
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
        liesSichtbare(datenbank(), m_art, m_codec, n, ladung);
    } catch (const std::exception &e) {
        ladung.fehler = fehlerText(e);
    }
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
            teile.append(QtConcurrent::run(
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
                                   qint64 bis) -> Bereichsteil
{
    Bereichsteil teil;
    const auto db = Datenbank::oeffne(pfad, art.schema);
    const int rowidSpalte = static_cast<int>(codec.spalten().size());
    bereich::ZeilenLeser leser;
    // Each row is read where the engine holds it: a copy of the range's cells first cost more
    // (in moving and freeing them) than reading the record.
    bereich::ladeSichtbarZwischen(
        *db, art.tabelle, n.uid, n.lizenzSchluessel, von, bis, [&](const ZeilenSicht &z) {
            const qint64 rowid =
                z.art(rowidSpalte) == ZeilenSicht::Art::ganz ? z.ganz(rowidSpalte) : 0;
            try {
                if (teil.bloecke.empty()
                    || teil.bloecke.back().size() == Bereichsteil::blockGroesse) {
                    teil.bloecke.emplace_back();
                    teil.bloecke.back().reserve(Bereichsteil::blockGroesse);
                }
                // Read where the record stays: returning it and appending it moved every
                // record once more.
                QList<T> &block = teil.bloecke.back();
                block.emplaceBack();
                try {
                    codec.ausZeileIn(z, leser, block.last());
                } catch (...) {
                    block.removeLast();
                    throw;
                }
                teil.rowids.push_back(rowid);
            } catch (const std::exception &e) {
                const QString id = z.art(0) == ZeilenSicht::Art::text
                    ? QString::fromUtf8(z.text(0).data(), static_cast<qsizetype>(z.text(0).size()))
                    : QString();
                teil.ladung.warnungen << id + QStringLiteral(": ") + fehlerText(e);
                teil.uebersprungen.push_back(rowid);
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
    const qint64 teile = std::min<qint64>(QThreadPool::globalInstance()->maxThreadCount(),
                                          breite / kleinsterBereich);
    if (teile < 2)
        return false;
    const qint64 stand = bereich::datenStand(db);
    QList<QFuture<Bereichsteil>> laeufe;
    for (qint64 i = 0; i < teile; ++i) {
        const qint64 von = spanne->first + breite * i / teile;
        const qint64 bis = spanne->first + breite * (i + 1) / teile - 1;
        laeufe.append(QtConcurrent::run([pfad, &art, &codec, n, von, bis] {
            return liesBereich(pfad, art, codec, n, von, bis);
        }));
    }
    // The list's order comes from the engine, for the rowids alone, while the ranges are read.
    // A failure anywhere leaves the table to the serial read, which reports its own.
    std::vector<qint64> folge;
    bool gescheitert = false;
    try {
        folge = bereich::sichtbareFolge(db, art.tabelle, n.uid, n.lizenzSchluessel);
    } catch (const std::exception &) {
        gescheitert = true;
    }
    QList<Bereichsteil> gelesen;
    for (QFuture<Bereichsteil> &lauf : laeufe) {
        try {
            gelesen.append(lauf.takeResult());
        } catch (const std::exception &) {
            gescheitert = true;
        }
    }
    // Another connection committed meanwhile: the ranges may show different states.
    if (gescheitert || bereich::datenStand(db) != stand)
        return false;

    // Each row's place in the list: the ranges are in rowid order, and so is `nachRowid`.
    std::vector<std::pair<qint64, qsizetype>> nachRowid(folge.size());
    for (std::size_t i = 0; i < folge.size(); ++i)
        nachRowid[i] = {folge[i], static_cast<qsizetype>(i)};
    std::sort(nachRowid.begin(), nachRowid.end());
    // per place: the range and the index of its record (or, below zero, of its warning)
    std::vector<std::pair<qsizetype, qsizetype>> anPlatz(folge.size(), {-1, 0});
    const auto platz = [&](qint64 rowid) -> qsizetype {
        const auto it = std::lower_bound(
            nachRowid.cbegin(), nachRowid.cend(), std::pair<qint64, qsizetype>(rowid, -1));
        return it != nachRowid.cend() && it->first == rowid ? it->second : -1;
    };
    std::size_t gefunden = 0;
    for (qsizetype t = 0; t < gelesen.size(); ++t) {
        const Bereichsteil &teil = gelesen[t];
        for (std::size_t i = 0; i < teil.rowids.size(); ++i) {
            const qsizetype p = platz(teil.rowids[i]);
            if (p < 0 || anPlatz[static_cast<std::size_t>(p)].first >= 0)
                return false;
            anPlatz[static_cast<std::size_t>(p)] = {t, static_cast<qsizetype>(i)};
            ++gefunden;
        }
        for (std::size_t i = 0; i < teil.uebersprungen.size(); ++i) {
            const qsizetype p = platz(teil.uebersprungen[i]);
            if (p < 0 || anPlatz[static_cast<std::size_t>(p)].first >= 0)
                return false;
            anPlatz[static_cast<std::size_t>(p)] = {t, -1 - static_cast<qsizetype>(i)};
            ++gefunden;
        }
    }
    if (gefunden != folge.size())
        return false;
    // Each record is moved once, into its place in the list, which is built in its order: a
    // list of default records first, assigned in parallel, built and freed every record once
    // more (a customer allocates its default roles).
    qsizetype anzahl = 0;
    for (const Bereichsteil &teil : gelesen)
        anzahl += static_cast<qsizetype>(teil.rowids.size());
    ladung.liste.reserve(anzahl);
    constexpr auto block = static_cast<std::size_t>(Bereichsteil::blockGroesse);
    for (const auto &[t, i] : anPlatz) {
        if (i >= 0) {
            const auto stelle = static_cast<std::size_t>(i);
            ladung.liste.append(
                std::move(gelesen[t].bloecke[stelle / block][qsizetype(stelle % block)]));
        } else {
            ladung.warnungen.append(std::move(gelesen[t].ladung.warnungen[-1 - i]));
        }
    }
    // What is left of the ranges' records is freed on the pool, per range.
    QList<QFuture<void>> freigeben;
    for (qsizetype t = 0; t < gelesen.size(); ++t)
        freigeben.append(QtConcurrent::run([&teil = gelesen[t]] { teil.bloecke.clear(); }));
    for (QFuture<void> &f : freigeben)
        f.waitForFinished();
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
        // Writes made while the worker read must not be lost to its older picture.
        for (auto it = waehrend.cbegin(); it != waehrend.cend(); ++it) {
            if (it.value())
                setzeInListe(*it.value(), false);
            else
                entferneAusListe(it.key(), false);
        }
    }
    emit geaendert();
    m_schlange.gibFrei();
    if (m_nochmalLaden) {
        m_nochmalLaden = false;
        (void)laden();
    }
}
