#pragma once

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SatzIdentitaet.h"
#include "plattform/cloud/SchreibStapel.h"
#include "provider/bereich/BereichsAbgleich.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsStoreBasis.h"
#include "provider/sync/FirmenMirrorSyncHelper.h"

#include <QAnyStringView>
#include <QDateTime>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QThreadPool>
#include <QUtf8StringView>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a load brought: the records, and the rows that could not be read.
template <typename T> struct BereichsLadung
{
    QList<T> liste;
    QStringList warnungen;
    QString fehler;
};

// The store of one area's records: the visible list as state, loaded off the UI thread on a
// connection of its own; operations in one serial queue that take change functions and read
// the stored record when they run; every write local first, then the cloud copy and the
// company copy, never awaited; the per-id sync with the cloud.
template <typename T> class BereichsStore : public BereichsStoreBasis
{
public:
    using Aenderung = std::function<void(T &)>;

    struct Dienste
    {
        Datenbank &datenbank;
        Dokumente &dokumente;
        Uhr &uhr;
        // the signed-in user, company key and company id at the moment of asking
        std::function<BereichsNutzer()> nutzer;
    };

    BereichsStore(BereichsArt<T> art, Dienste dienste, QObject *parent = nullptr)
        : BereichsStoreBasis(parent)
        , m_art(std::move(art))
        , m_codec(m_art.tabelle.spaltenNamen())
        , m_dienste(std::move(dienste))
    {}

    // A load still running finishes first; its result is dropped, and whoever waits for the
    // load sees it cancelled.
    ~BereichsStore() override
    {
        m_arbeit.waitForFinished();
        if (m_ladeVersprechen && !m_ladeVersprechen->future().isFinished()) {
            m_ladeVersprechen->future().cancel();
            m_ladeVersprechen->finish();
        }
    }

    [[nodiscard]] const QList<T> &liste() const { return m_liste; }
    [[nodiscard]] const BereichsArt<T> &art() const { return m_art; }
    [[nodiscard]] const BereichsCodec<T> &codec() const { return m_codec; }
    [[nodiscard]] Datenbank &datenbank() const { return m_dienste.datenbank; }
    [[nodiscard]] BereichsNutzer nutzer() const { return m_dienste.nutzer(); }
    [[nodiscard]] QDateTime jetzt() const { return m_dienste.uhr.jetzt(); }

    [[nodiscard]] std::optional<T> finde(const QString &id) const
    {
        for (const T &s : m_liste)
            if (s.*(m_art.id) == id)
                return s;
        return std::nullopt;
    }

    // Reads the visible rows; a row that cannot be read is skipped with a warning and never
    // fails the list. Runs on any thread, on a connection of its own.
    [[nodiscard]] static BereichsLadung<T>
    lade(const BereichsArt<T> &art, const QString &pfad, const BereichsNutzer &nutzer)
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

    // Loads the list in the background; operations wait in the queue until it is there.
    QFuture<void> laden()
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

    // A table of a few rows is read at once, so that the list is there as soon as its area is
    // built; a large one in the background, as the UI thread would wait for it, with operations
    // held in the queue until it is there.
    QFuture<void> ladeNachGroesse()
    {
        constexpr qint64 sofortBis = 2000;
        std::optional<std::pair<qint64, qint64>> spanne;
        try {
            spanne = bereich::rowidSpanne(datenbank(), m_art.tabelle);
        } catch (const std::exception &) {
            // the load reports what is wrong with the table
        }
        if (!spanne || spanne->second - spanne->first < sofortBis) {
            ladeJetzt();
            return QtFuture::makeReadyFuture();
        }
        return laden();
    }

    // Loads on the calling thread through the store's own connection (tests, start-up).
    void ladeJetzt()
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

    // Stores a new record. `pruefe` runs in the queue on the current state and may refuse
    // by throwing Fehler (a number already taken).
    // `danach` runs in the same step once the record is stored.
    QFuture<void> fuegeHinzu(T satz,
                             std::function<void(const T &)> pruefe = {},
                             std::function<void(const T &)> danach = {})
    {
        return m_schlange.einreihen([this, satz = std::move(satz), pruefe, danach]() mutable {
            if (pruefe)
                pruefe(satz);
            pruefeEindeutig(satz);
            bereich::schreibe(datenbank(), m_art.tabelle, m_codec.zeile(satz));
            setzeInListe(satz);
            schreibeCloud(satz);
            if (danach)
                danach(satz);
        });
    }

    // Stores many new records in one step and one transaction, in their order (a restore).
    // `pruefe` and the unique column are checked record by record; the first refusal stores
    // the records before it and fails the operation with it. The cloud copies go in batches.
    // `danach` learns how many were stored: always the first ones of `saetze`.
    QFuture<void> fuegeAlleHinzu(QList<T> saetze,
                                 std::function<void(const T &)> pruefe = {},
                                 std::function<void(qsizetype)> danach = {})
    {
        auto fertig = std::make_shared<fortsetzung::GehaltenesVersprechen<void>>();
        QFuture<void> ergebnis = fertig->versprechen.future();
        (void)m_schlange.einreihen(
            [this, saetze = std::move(saetze), pruefe, danach, fertig]() mutable {
                QHash<QString, QString> belegt;
                if (m_art.eindeutig)
                    belegt = bereich::eindeutigeWerte(datenbank(), m_art.tabelle);
                qsizetype genommen = 0;
                std::exception_ptr abgelehnt;
                for (const T &satz : std::as_const(saetze)) {
                    try {
                        if (pruefe)
                            pruefe(satz);
                        if (m_art.eindeutig) {
                            const QString &wert = satz.*(m_art.eindeutig);
                            const auto it = belegt.constFind(wert);
                            if (!wert.isEmpty() && it != belegt.cend()
                                && it.value() != satz.*(m_art.id))
                                throw Fehler(QStringLiteral("Der Wert ") + wert
                                             + QStringLiteral(" ist bereits vergeben."));
                            if (!wert.isEmpty())
                                belegt.insert(wert, satz.*(m_art.id));
                        }
                    } catch (...) {
                        abgelehnt = std::current_exception();
                        break;
                    }
                    ++genommen;
                }
                // The records taken are the first ones: handed on whole, not copied one by one on
                // this thread (and released here after the step).
                QList<T> angenommen = genommen == saetze.size()
                    ? std::exchange(saetze, {})
                    : std::as_const(saetze).first(genommen);
                saetze = {};
                const auto beenden = [fertig](std::exception_ptr fehler) {
                    if (fehler)
                        fertig->versprechen.setException(fehler);
                    fertig->gehalten = true;
                    fertig->versprechen.finish();
                };
                if (angenommen.isEmpty()) {
                    beenden(abgelehnt);
                    return;
                }
                // The rows, their one transaction, the cloud copies and the list's order are made
                // in a worker on a connection of its own while the queue waits: thousands of
                // records at once (a restore) would hold the UI thread for seconds.
                m_schlange.halte();
                const BereichsNutzer n = nutzer();
                const qsizetype anzahl = angenommen.size();
                auto arbeit = QtConcurrent::run([art = m_art,
                                                 codec = m_codec,
                                                 pfad = datenbank().pfad(),
                                                 angenommen = std::move(angenommen),
                                                 n]() mutable {
                    StapelSchreiben s;
                    try {
                        QList<QVariantList> zeilen;
                        zeilen.reserve(angenommen.size());
                        for (const T &satz : std::as_const(angenommen))
                            zeilen << codec.zeile(satz);
                        const auto db = Datenbank::oeffne(pfad, art.schema);
                        db->stapel(bereich::upsertSql(art.tabelle), zeilen);
                        s.cloud = cloudStapel(art, codec, angenommen, n);
                        for (const T &satz : std::as_const(angenommen))
                            s.ids.insert(satz.*(art.id));
                        if (art.vor)
                            std::stable_sort(angenommen.begin(), angenommen.end(), art.vor);
                        s.sortiert = std::move(angenommen);
                    } catch (const std::exception &e) {
                        s.fehler = fehlerText(e);
                    }
                    return s;
                });
                (void)fortsetzung::wennFertig(
                    arbeit,
                    this,
                    [this, anzahl, danach, abgelehnt, beenden](QFuture<StapelSchreiben> f) {
                        StapelSchreiben s = f.takeResult();
                        if (s.fehler) {
                            m_schlange.gibFrei();
                            beenden(std::make_exception_ptr(Fehler(*s.fehler)));
                            return;
                        }
                        setzeAlleInListe(std::move(s.sortiert), s.ids);
                        sendeCloudStapel(s.cloud);
                        if (danach)
                            danach(anzahl);
                        m_schlange.gibFrei();
                        beenden(abgelehnt);
                    });
            });
        return ergebnis;
    }

    // Changes the record as it is stored when the operation runs, stamps its change time,
    // stores it and mirrors it. `vorher` gets the record before and after, for change logs.
    QFuture<void> aendere(const QString &id,
                          Aenderung aenderung,
                          std::function<void(const T &alt, const T &neu)> vorher = {},
                          const QString &nichtGefunden = {},
                          std::function<void(const T &)> danach = {})
    {
        return m_schlange.einreihen([this, id, aenderung, vorher, nichtGefunden, danach] {
            const T alt = gespeichert(id, nichtGefunden);
            T neu = alt;
            aenderung(neu);
            neu.*(m_art.geaendertAm) = jetzt();
            pruefeEindeutig(neu);
            if (vorher)
                vorher(alt, neu);
            bereich::schreibe(datenbank(), m_art.tabelle, m_codec.zeile(neu));
            setzeInListe(neu);
            schreibeCloud(neu);
            if (danach)
                danach(neu);
        });
    }

    // Stores without stamping and without cloud copy (a field the sync must not carry).
    QFuture<void> speichereNurLokal(const QString &id, Aenderung aenderung)
    {
        return m_schlange.einreihen([this, id, aenderung] {
            T neu = gespeichert(id, {});
            aenderung(neu);
            bereich::schreibe(datenbank(), m_art.tabelle, m_codec.zeile(neu));
            setzeInListe(neu);
        });
    }

    // Deletes the record; with tombstones the next sync deletes the cloud copies.
    QFuture<void> entferne(const QString &id)
    {
        return m_schlange.einreihen([this, id] {
            datenbank().transaktion([&] {
                bereich::loesche(datenbank(), m_art.tabelle, id);
                if (m_art.grabsteine)
                    datenbank().merkeGrabstein(m_art.tabelle.tabelle, id, jetzt());
            });
            entferneAusListe(id);
        });
    }

    // Runs `arbeit` in the queue, after every operation started before it.
    QFuture<void> inReihe(std::function<void()> arbeit)
    {
        return m_schlange.einreihen(std::move(arbeit));
    }

    // The two-way sync: pull and merge per id, store what is newer there, push what is newer
    // here (stamping owner and key), turn tombstones into cloud tombstones. Never fails; an
    // unchanged sync writes nothing. The merge, the decoding, the local writes and the reload
    // run in a worker on a connection of its own while the queue waits, so the UI thread only
    // starts the uploads and takes the new list.
    QFuture<void> synchronisiere()
    {
        const BereichsNutzer n = nutzer();
        if (n.uid.isEmpty())
            return QtFuture::makeReadyFuture();
        FirmenMirrorSyncHelper::Quelle quelle {
            m_art.sammlung, n.firmaId, m_art.firmenSammlung, m_art.tag, n.lizenzSchluessel};
        auto fertig = std::make_shared<fortsetzung::GehaltenesVersprechen<void>>();
        QFuture<void> ergebnis = fertig->versprechen.future();
        (void)fortsetzung::wennFertig(
            FirmenMirrorSyncHelper::ladeAngeboteText(m_dienste.dokumente, n.uid, quelle, this),
            this,
            [this, n, fertig](QFuture<FirmenMirrorSyncHelper::AngeboteText> f) {
                // Taken out of the future, so that the texts are freed by the worker and not by
                // the UI thread when the last copy of the future goes.
                auto angebote = std::make_shared<FirmenMirrorSyncHelper::AngeboteText>();
                if (f.isValid() && f.resultCount() > 0)
                    *angebote = f.takeResult();
                (void)inReihe([this, n, fertig, angebote] {
                    starteAbgleich(std::move(*angebote), n, fertig);
                });
            });
        return ergebnis;
    }

    // Empties the list and the table (another account signs in on this device).
    void leeren()
    {
        (void)m_schlange.einreihen([this] {
            datenbank().ausfuehren(QStringLiteral("DELETE FROM ") + m_art.tabelle.tabelle);
            m_liste.clear();
            emit geaendert();
        });
    }

    // Applies a merge on the calling thread and the store's connection; public so that tests
    // can run it directly.
    void fuehreAbgleichAus(const QHash<QString, Fassung<T>> &remote, const BereichsNutzer &n)
    {
        AbgleichLauf lauf = gleicheAbAuf(datenbank(), m_art, m_codec, m_liste, remote, n, jetzt());
        for (const QString &zeile : std::as_const(lauf.protokoll))
            logbuch::eintrag(m_art.tag, zeile);
        for (const T &satz : std::as_const(lauf.abgleich.hochladen))
            schreibeCloud(satz, n);
        for (auto it = lauf.geloeschtAm.cbegin(); it != lauf.geloeschtAm.cend(); ++it)
            meldeGrabstein(it.key(), it.value(), n);
        if (lauf.geschrieben)
            ladeJetzt();
    }

    // What a merge did in the worker: what to upload and report, and the list read after it.
    struct AbgleichLauf
    {
        Abgleich<T> abgleich;
        QHash<QString, QString> geloeschtAm;
        bool geschrieben = false;
        std::optional<BereichsLadung<T>> ladung;
        QStringList protokoll;
        QString fehler;
    };

    // The cloud copies offered, one per id, as the merge needs them, read from their text: a
    // living copy whose change time is the stored row's own text is not decoded (an unchanged
    // sync decodes nothing); it stands for the row with the row's time (`unveraendert`). Later
    // times win; on equal times the first offered stays. A copy that cannot be read, or names
    // another id than its document, is skipped with a line in `protokoll`; an own copy under
    // another company's key than `lizenzSchluessel` is left out.
    [[nodiscard]] static Fassungen<T>
    fasseZusammen(const BereichsArt<T> &art,
                  const BereichsCodec<T> &codec,
                  const FirmenMirrorSyncHelper::AngeboteText &angebote,
                  const QString &lizenzSchluessel,
                  const QHash<QString, QString> &zeiten,
                  const QHash<QString, QDateTime> &lokaleZeiten,
                  QStringList &protokoll)
    {
        // Each copy is read on the thread pool, in batches with a parser each; what is kept is
        // then decided in the order offered.
        struct Gelesen
        {
            typename Angebot::Art art = Angebot::Art::fremd;
            // small, as there is one per copy: the record only where one was read
            std::unique_ptr<Fassung<T>> fassung;
            QDateTime zeit;
            QString fehler;
        };
        const qsizetype eigene = angebote.eigene.size();
        const qsizetype anzahl = eigene + angebote.weitere.size();
        const auto dokument = [&](qsizetype i) -> const DokumentText & {
            return i < eigene ? angebote.eigene[i] : angebote.weitere[i - eigene];
        };
        std::vector<Gelesen> gelesen(static_cast<std::size_t>(anzahl));
        inStapeln(anzahl, [&](qsizetype anfang, qsizetype ende) {
            json::Dokument band;
            for (qsizetype i = anfang; i < ende; ++i) {
                const DokumentText &d = dokument(i);
                Gelesen &g = gelesen[static_cast<std::size_t>(i)];
                try {
                    Angebot a = liesAngebot(
                        codec, d, i < eigene ? &lizenzSchluessel : nullptr, zeiten, band);
                    if (a.art == Angebot::Art::unveraendert) {
                        const auto l = lokaleZeiten.constFind(d.id);
                        g.zeit = l != lokaleZeiten.cend()
                            ? l.value()
                            : datum::ausIso(zeiten.value(d.id)).value_or(QDateTime());
                    } else if (a.art == Angebot::Art::gelesen) {
                        cloud::pruefeSatzId(d.id, a.fassung->satz.*(art.id));
                        g.fassung = std::make_unique<Fassung<T>>(*std::move(a.fassung));
                    }
                    g.art = a.art;
                } catch (const std::exception &e) {
                    g.art = Angebot::Art::fremd;
                    g.fehler = QStringLiteral("Parse-Fehler doc ") + d.id + QStringLiteral(": ")
                        + fehlerText(e);
                }
            }
        });

        Fassungen<T> ergebnis;
        ergebnis.unveraendert.reserve(anzahl);
        // the time of the copy kept so far for the id, in either form
        const auto bisher = [&](const QString &id) -> const QDateTime * {
            if (const auto g = ergebnis.gelesen.constFind(id); g != ergebnis.gelesen.cend())
                return &(g->satz.*(art.geaendertAm));
            if (const auto u = ergebnis.unveraendert.constFind(id);
                u != ergebnis.unveraendert.cend())
                return &u.value();
            return nullptr;
        };
        for (qsizetype i = 0; i < anzahl; ++i) {
            Gelesen &g = gelesen[static_cast<std::size_t>(i)];
            if (!g.fehler.isEmpty())
                protokoll << g.fehler;
            if (g.art == Angebot::Art::fremd)
                continue;
            if (g.art == Angebot::Art::unveraendert) {
                const QString &id = dokument(i).id;
                const QDateTime *vorher = bisher(id);
                if (vorher && !(g.zeit > *vorher))
                    continue;
                ergebnis.gelesen.remove(id);
                ergebnis.unveraendert.insert(id, g.zeit);
                continue;
            }
            Fassung<T> &f = *g.fassung;
            const QString id = f.satz.*(art.id);
            const QDateTime *vorher = bisher(id);
            if (vorher && !(f.satz.*(art.geaendertAm) > *vorher))
                continue;
            ergebnis.unveraendert.remove(id);
            ergebnis.gelesen.emplace(id, std::move(f));
        }
        return ergebnis;
    }

    // One offered copy as read from its text.
    struct Angebot
    {
        // fremd: an own copy of another company's key; unveraendert: living, with the stored
        // row's change time, not decoded; gelesen: the record read from the text's parsed tape
        // (the tree reader's result and errors)
        enum class Art { fremd, unveraendert, gelesen };
        Art art = Art::gelesen;
        // only when read: no record is made for the others
        std::optional<Fassung<T>> fassung;
    };
    [[nodiscard]] static Angebot liesAngebot(const BereichsCodec<T> &codec,
                                             const DokumentText &d,
                                             const QString *lizenzSchluessel,
                                             const QHash<QString, QString> &zeiten,
                                             json::Dokument &band)
    {
        if (!band.lies(d.text)) {
            // Text the tape parser does not take: the tree, with the tree reader's errors.
            const json::Json j = json::lies(d.text);
            if (lizenzSchluessel) {
                const auto s = j.is_object() ? j.find("lizenzSchluessel") : j.end();
                if (j.is_object() && s != j.end() && s->is_string()
                    && !s->get<std::string>().empty()
                    && json::text(s->get<std::string>()) != *lizenzSchluessel)
                    return {Angebot::Art::fremd, std::nullopt};
            }
            const auto it = j.is_object() ? j.find("geloescht") : j.end();
            return {Angebot::Art::gelesen,
                    Fassung<T> {codec.ausJson(j),
                                j.is_object() && it != j.end() && it->is_boolean()
                                    && it->template get<bool>()}};
        }
        const json::Knoten wurzel = band.wurzel();
        bool tot = false;
        if (wurzel.typ() == json::Knoten::Typ::objekt) {
            // Three members decide before anything is decoded; of a repeated key the last
            // counts, as for the record's reader.
            std::optional<json::Knoten> s, g, zeit;
            json::Knoten::Laeufer l = wurzel.laeufer();
            std::string_view name;
            json::Knoten wert;
            while (l.naechstes(name, wert)) {
                if (name == "geaendertAm")
                    zeit = wert;
                else if (name == "geloescht")
                    g = wert;
                else if (name == "lizenzSchluessel")
                    s = wert;
            }
            if (lizenzSchluessel && s && s->typ() == json::Knoten::Typ::text && !s->text().empty()
                && json::text(std::string(s->text())) != *lizenzSchluessel)
                return {Angebot::Art::fremd, std::nullopt};
            tot = g && g->typ() == json::Knoten::Typ::wahrheitswert && g->wahrheitswert();
            const auto z = zeiten.constFind(d.id);
            if (!tot && zeit && zeit->typ() == json::Knoten::Typ::text && z != zeiten.cend()) {
                const std::string_view t = zeit->text();
                if (QAnyStringView::equal(z.value(),
                                          QUtf8StringView(t.data(), qsizetype(t.size()))))
                    return {Angebot::Art::unveraendert, std::nullopt};
            }
        }
        return {Angebot::Art::gelesen, Fassung<T> {codec.ausKnoten(wurzel), tot}};
    }

    // Merges with the rows of `db` and stores the result there; any thread, with a connection
    // of its own.
    [[nodiscard]] static AbgleichLauf gleicheAbAuf(Datenbank &db,
                                                   const BereichsArt<T> &art,
                                                   const BereichsCodec<T> &codec,
                                                   const QList<T> &lokal,
                                                   const QHash<QString, Fassung<T>> &remote,
                                                   const BereichsNutzer &n,
                                                   const QDateTime &jetzt)
    {
        return gleicheAbAuf(db,
                            art,
                            codec,
                            lokal,
                            Fassungen<T> {remote, {}},
                            n,
                            jetzt,
                            bereich::aenderungsZeiten(db, art.tabelle));
    }
    // `zeiten`: bereich::aenderungsZeiten of `db` as it is now.
    [[nodiscard]] static AbgleichLauf gleicheAbAuf(Datenbank &db,
                                                   const BereichsArt<T> &art,
                                                   const BereichsCodec<T> &codec,
                                                   const QList<T> &lokal,
                                                   const Fassungen<T> &remote,
                                                   const BereichsNutzer &n,
                                                   const QDateTime &jetzt,
                                                   const QHash<QString, QString> &zeiten)
    {
        AbgleichLauf lauf;
        QSet<QString> grabsteine;
        if (art.grabsteine) {
            lauf.geloeschtAm = db.grabsteine(art.tabelle.tabelle);
            for (auto it = lauf.geloeschtAm.cbegin(); it != lauf.geloeschtAm.cend(); ++it)
                grabsteine.insert(it.key());
        }
        lauf.abgleich = bereich::gleicheAb(art, lokal, zeiten, remote, grabsteine, n, jetzt);
        const Abgleich<T> &a = lauf.abgleich;
        lauf.geschrieben =
            !a.lokalSchreiben.isEmpty() || !a.lokalLoeschen.isEmpty() || !a.gestempelt.isEmpty();
        if (lauf.geschrieben)
            speichereAbgleich(db, art, codec, a, lauf.protokoll);
        return lauf;
    }

protected:
    // The record as stored now; throws Fehler when there is none.
    T gespeichert(const QString &id, const QString &nichtGefunden) const
    {
        const auto z = datenbank().eine(
            QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(m_art.tabelle.tabelle), {id});
        if (!z)
            throw Fehler(nichtGefunden.isEmpty()
                             ? QStringLiteral("Datensatz ") + id + QStringLiteral(" nicht gefunden")
                             : nichtGefunden);
        return m_codec.ausZeile(*z);
    }

    void pruefeEindeutig(const T &satz) const
    {
        if (!m_art.eindeutig)
            return;
        if (const auto anderer = bereich::belegtVon(
                datenbank(), m_art.tabelle, satz.*(m_art.eindeutig), satz.*(m_art.id)))
            throw Fehler(QStringLiteral("Der Wert ") + satz.*(m_art.eindeutig)
                         + QStringLiteral(" ist bereits vergeben."));
    }

    // Writes the cloud copy and the company copy; nothing is awaited, a failure is logged.
    void schreibeCloud(const T &satz) { schreibeCloud(satz, nutzer()); }
    void schreibeCloud(const T &satz, const BereichsNutzer &n)
    {
        if (n.uid.isEmpty() || !bereich::darfHochladen(m_art, satz, n.uid))
            return;
        T kopie = satz;
        if ((kopie.*(m_art.eigentuemerId)).isEmpty())
            kopie.*(m_art.eigentuemerId) = n.uid;
        const CloudMap daten = m_codec.cloud(kopie);
        const QString pfad = m_art.sammlung + u'/' + kopie.*(m_art.id);
        const QString tag = m_art.tag;
        auto erst = m_dienste.dokumente.setze(pfad, daten, Schreibart::zusammenfuehren);
        erst.onFailed([pfad, tag](const std::exception &e) {
            firestoreFehlerLoggen(e, QStringLiteral("Upload"), pfad, tag);
        });
        if (!n.firmaId.isEmpty()) {
            const QString spiegel = sammlungen::firmen + u'/' + n.firmaId + u'/'
                + m_art.firmenSammlung + u'/' + kopie.*(m_art.id);
            m_dienste.dokumente.setze(spiegel, daten, Schreibart::zusammenfuehren)
                .onFailed([spiegel, tag](const std::exception &e) {
                    firestoreFehlerLoggen(e, QStringLiteral("Firmen-Kopie"), spiegel, tag);
                });
        }
    }

    // The cloud copies and company copies of many records, in batches; nothing is awaited, a
    // failed batch is logged and its records go up with the next sync.
    void schreibeCloudStapel(const QList<T> &saetze, const BereichsNutzer &n)
    {
        sendeCloudStapel(cloudStapel(m_art, m_codec, saetze, n));
    }

    // What a worker's batch write of many records hands back.
    struct StapelSchreiben
    {
        std::optional<QString> fehler;
        QList<SchreibStapel> cloud;
        QList<T> sortiert;
        QSet<QString> ids;
    };

    // The batches of cloud and company copies of `saetze` the user may upload; any thread.
    [[nodiscard]] static QList<SchreibStapel> cloudStapel(const BereichsArt<T> &art,
                                                          const BereichsCodec<T> &codec,
                                                          const QList<T> &saetze,
                                                          const BereichsNutzer &n)
    {
        QList<SchreibStapel> alle;
        if (n.uid.isEmpty())
            return alle;
        constexpr qsizetype stapelGroesse = 250;
        SchreibStapel stapel;
        qsizetype imStapel = 0;
        for (const T &satz : saetze) {
            if (!bereich::darfHochladen(art, satz, n.uid))
                continue;
            T kopie = satz;
            if ((kopie.*(art.eigentuemerId)).isEmpty())
                kopie.*(art.eigentuemerId) = n.uid;
            const CloudMap daten = codec.cloud(kopie);
            stapel.setze(art.sammlung + u'/' + kopie.*(art.id), daten, Schreibart::zusammenfuehren);
            if (!n.firmaId.isEmpty())
                stapel.setze(sammlungen::firmen + u'/' + n.firmaId + u'/' + art.firmenSammlung
                                 + u'/' + kopie.*(art.id),
                             daten,
                             Schreibart::zusammenfuehren);
            if (++imStapel == stapelGroesse) {
                alle.append(std::move(stapel));
                stapel = SchreibStapel();
                imStapel = 0;
            }
        }
        if (!stapel.istLeer())
            alle.append(std::move(stapel));
        return alle;
    }

    void sendeCloudStapel(const QList<SchreibStapel> &alle)
    {
        const QString tag = m_art.tag;
        for (const SchreibStapel &stapel : alle)
            m_dienste.dokumente.schreibe(stapel).onFailed([tag](const std::exception &e) {
                firestoreFehlerLoggen(e, QStringLiteral("Upload"), QStringLiteral("Stapel"), tag);
            });
    }

private:
    // Many records into the visible list at once, already in the list's order (stably sorted)
    // with their ids: merged once instead of one insertion each, in the order single
    // insertions would have given.
    void setzeAlleInListe(QList<T> sortiert, const QSet<QString> &ids)
    {
        if (sortiert.isEmpty())
            return;
        if (m_laedt)
            for (const T &satz : std::as_const(sortiert))
                m_waehrendLaden.insert(satz.*(m_art.id), std::make_shared<T>(satz));
        m_liste.removeIf([&](const T &s) { return ids.contains(s.*(m_art.id)); });
        const qsizetype alt = m_liste.size();
        if (alt == 0)
            m_liste = std::move(sortiert);
        else
            m_liste.append(std::move(sortiert));
        if (m_art.vor && alt > 0)
            std::inplace_merge(m_liste.begin(), m_liste.begin() + alt, m_liste.end(), m_art.vor);
        emit geaendert();
    }

    // A large table is read in rowid ranges on connections of their own, each range read and
    // decoded on a thread of the pool, and put into the list's order afterwards; a small one, a
    // file in memory, or a read that another connection's commit may have split, row by row.
    static void liesSichtbare(const Datenbank &db,
                              const BereichsArt<T> &art,
                              const BereichsCodec<T> &codec,
                              const BereichsNutzer &n,
                              BereichsLadung<T> &ladung)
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

    // Reading the rows is serial; reading the records from them is most of the work, so it runs
    // in batches on the thread pool while the next rows are read, joined in row order.
    static void liesNacheinander(const Datenbank &db,
                                 const BereichsTabelle &tabelle,
                                 const BereichsCodec<T> &codec,
                                 const BereichsNutzer &n,
                                 BereichsLadung<T> &ladung)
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

    // The records of one rowid range, with the rowid of each and of each row skipped.
    struct Bereichsteil
    {
        BereichsLadung<T> ladung;
        std::vector<qint64> rowids;
        std::vector<qint64> uebersprungen;
    };

    static Bereichsteil liesBereich(const QString &pfad,
                                    const BereichsArt<T> &art,
                                    const BereichsCodec<T> &codec,
                                    const BereichsNutzer &n,
                                    qint64 von,
                                    qint64 bis)
    {
        constexpr qsizetype stapelGroesse = 1000;
        Bereichsteil teil;
        const auto db = Datenbank::oeffne(pfad, art.schema);
        const std::size_t rowidSpalte = static_cast<std::size_t>(codec.spalten().size());
        bereich::ZeilenStapel stapel(stapelGroesse);
        bereich::ZeilenLeser leser;
        const auto lies = [&] {
            for (qsizetype i = 0; i < stapel.groesse(); ++i) {
                const qint64 rowid = stapel.ganz(i, rowidSpalte);
                try {
                    teil.ladung.liste.append(codec.ausStapel(stapel, i, leser));
                    teil.rowids.push_back(rowid);
                } catch (const std::exception &e) {
                    teil.ladung.warnungen
                        << stapel.text(i, 0) + QStringLiteral(": ") + fehlerText(e);
                    teil.uebersprungen.push_back(rowid);
                }
            }
            stapel = bereich::ZeilenStapel(stapelGroesse);
        };
        bereich::ladeSichtbarZwischen(
            *db, art.tabelle, n.uid, n.lizenzSchluessel, von, bis, [&](const ZeilenSicht &z) {
                stapel.nimm(z);
                if (stapel.groesse() == stapelGroesse)
                    lies();
            });
        lies();
        return teil;
    }

    // False when the table is to be read row by row instead. Throws only before any range is
    // started.
    static bool liesVerteilt(const Datenbank &db,
                             const BereichsArt<T> &art,
                             const BereichsCodec<T> &codec,
                             const BereichsNutzer &n,
                             BereichsLadung<T> &ladung)
    {
        // Below this many rowids the connections' set-up costs more than they gain.
        constexpr qint64 kleinsterBereich = 4000;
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
        // Where each range's records go in the list; moving them there (and freeing what is
        // left of them) runs per range on the pool, as it touches every record once more.
        std::vector<std::vector<qsizetype>> ziele(static_cast<std::size_t>(gelesen.size()));
        for (qsizetype t = 0; t < gelesen.size(); ++t)
            ziele[static_cast<std::size_t>(t)].resize(
                static_cast<std::size_t>(gelesen[t].ladung.liste.size()));
        qsizetype anzahl = 0;
        for (const auto &[t, i] : anPlatz) {
            if (i >= 0)
                ziele[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)] = anzahl++;
            else
                ladung.warnungen.append(std::move(gelesen[t].ladung.warnungen[-1 - i]));
        }
        ladung.liste.resize(anzahl);
        T *liste = ladung.liste.data();
        QList<QFuture<void>> verschieben;
        for (qsizetype t = 0; t < gelesen.size(); ++t)
            verschieben.append(QtConcurrent::run(
                [liste, &teil = gelesen[t], &ziel = ziele[static_cast<std::size_t>(t)]] {
                    T *quelle = teil.ladung.liste.data();
                    for (std::size_t i = 0; i < ziel.size(); ++i)
                        liste[ziel[i]] = std::move(quelle[i]);
                    teil.ladung.liste = QList<T>();
                }));
        for (QFuture<void> &v : verschieben)
            v.waitForFinished();
        return true;
    }

    // A row that cannot be read is skipped with its id, never failing the list.
    static BereichsLadung<T> lies(const BereichsCodec<T> &codec,
                                  const bereich::ZeilenStapel &zeilen)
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

    void uebernimm(const BereichsLadung<T> &ladung)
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

    static void speichereAbgleich(Datenbank &db,
                                  const BereichsArt<T> &art,
                                  const BereichsCodec<T> &codec,
                                  const Abgleich<T> &abgleich,
                                  QStringList &protokoll)
    {
        QHash<QString, QString> belegt;
        if (art.eindeutig)
            belegt = bereich::eindeutigeWerte(db, art.tabelle);
        QList<T> saetze;
        saetze.reserve(abgleich.lokalSchreiben.size() + abgleich.gestempelt.size());
        for (T satz : abgleich.lokalSchreiben) {
            if (art.eindeutig)
                macheEindeutig(art, satz, belegt, protokoll);
            saetze << std::move(satz);
        }
        for (const T &satz : abgleich.hochladen)
            if (abgleich.gestempelt.contains(satz.*(art.id)))
                saetze << satz;
        // Writing the rows' values is most of a large pull's work before the engine's; it runs
        // in batches on the thread pool, in the records' order.
        QList<QVariantList> zeilen(saetze.size());
        QVariantList *ziel = zeilen.data();
        inStapeln(saetze.size(), [&](qsizetype anfang, qsizetype ende) {
            for (qsizetype i = anfang; i < ende; ++i)
                ziel[i] = codec.zeile(saetze.at(i));
        });
        // The rows and the deletions of one merge are one transaction: a sync cut short leaves
        // the file as it was.
        db.transaktion([&] {
            if (!zeilen.isEmpty())
                db.stapel(bereich::upsertSql(art.tabelle), zeilen);
            for (const QString &id : abgleich.lokalLoeschen)
                bereich::loesche(db, art.tabelle, id);
        });
    }

    // Runs `teil(anfang, ende)` over [0, anzahl) in batches on the thread pool and waits for
    // every batch; a failure is raised once all have ended, as they use the caller's data.
    template <typename F> static void inStapeln(qsizetype anzahl, const F &teil)
    {
        constexpr qsizetype stapelGroesse = 1000;
        if (anzahl <= stapelGroesse) {
            teil(0, anzahl);
            return;
        }
        QList<QFuture<void>> laeufe;
        for (qsizetype anfang = 0; anfang < anzahl; anfang += stapelGroesse)
            laeufe.append(
                QtConcurrent::run([&teil, anfang, ende = std::min(anfang + stapelGroesse, anzahl)] {
                    teil(anfang, ende);
                }));
        std::exception_ptr fehler;
        for (QFuture<void> &lauf : laeufe) {
            try {
                lauf.waitForFinished();
            } catch (...) {
                if (!fehler)
                    fehler = std::current_exception();
            }
        }
        if (fehler)
            std::rethrow_exception(fehler);
    }

    // A pulled record whose unique value another local row holds keeps both rows: the
    // pulled one is stored under a marked value for the user to sort out.
    static void macheEindeutig(const BereichsArt<T> &art,
                               T &satz,
                               QHash<QString, QString> &belegt,
                               QStringList &protokoll)
    {
        QString &wert = satz.*(art.eindeutig);
        const QString &id = satz.*(art.id);
        if (wert.isEmpty())
            return;
        const auto it = belegt.constFind(wert);
        if (it != belegt.cend() && it.value() != id) {
            const QString basis = wert;
            int n = 2;
            while (belegt.contains(basis + QStringLiteral(" (%1)").arg(n)))
                ++n;
            wert = basis + QStringLiteral(" (%1)").arg(n);
            protokoll << QStringLiteral("Wert ") + basis
                    + QStringLiteral(" doppelt, gespeichert als ") + wert;
        }
        belegt.insert(wert, id);
    }

    // One step of the queue: holds it while the worker merges, stores and reads the list
    // again, then uploads and takes the list on the UI thread.
    void starteAbgleich(FirmenMirrorSyncHelper::AngeboteText angebote,
                        const BereichsNutzer &n,
                        const std::shared_ptr<fortsetzung::GehaltenesVersprechen<void>> &fertig)
    {
        m_schlange.halte();
        auto arbeit = QtConcurrent::run([art = m_art,
                                         codec = m_codec,
                                         pfad = datenbank().pfad(),
                                         lokal = m_liste,
                                         angebote = std::move(angebote),
                                         n,
                                         jetzt = jetzt()]() mutable {
            AbgleichLauf lauf;
            try {
                QHash<QString, QDateTime> lokaleZeiten;
                lokaleZeiten.reserve(lokal.size());
                for (const T &satz : std::as_const(lokal))
                    lokaleZeiten.insert(satz.*(art.id), satz.*(art.geaendertAm));
                const auto db = Datenbank::oeffne(pfad, art.schema);
                // read once: nothing writes to the file between the two uses
                const QHash<QString, QString> zeiten = bereich::aenderungsZeiten(*db, art.tabelle);
                Fassungen<T> remote;
                {
                    // freed here, in the worker
                    const FirmenMirrorSyncHelper::AngeboteText texte = std::move(angebote);
                    remote = fasseZusammen(art,
                                           codec,
                                           texte,
                                           n.lizenzSchluessel,
                                           zeiten,
                                           lokaleZeiten,
                                           lauf.protokoll);
                }
                QStringList gelesen = std::move(lauf.protokoll);
                lauf = gleicheAbAuf(*db, art, codec, lokal, remote, n, jetzt, zeiten);
                gelesen.append(lauf.protokoll);
                lauf.protokoll = std::move(gelesen);
                if (lauf.geschrieben) {
                    BereichsLadung<T> ladung;
                    liesSichtbare(*db, art, codec, n, ladung);
                    lauf.ladung = std::move(ladung);
                }
                // Stored already; freed here rather than on the UI thread.
                lauf.abgleich.lokalSchreiben.clear();
                lauf.abgleich.lokalLoeschen.clear();
            } catch (const std::exception &e) {
                lauf.fehler = fehlerText(e);
            }
            return lauf;
        });
        (void)fortsetzung::wennFertig(arbeit, this, [this, n, fertig](QFuture<AbgleichLauf> f) {
            AbgleichLauf lauf = f.takeResult();
            for (const QString &zeile : std::as_const(lauf.protokoll))
                logbuch::eintrag(m_art.tag, zeile);
            if (!lauf.fehler.isEmpty()) {
                logbuch::eintrag(m_art.tag,
                                 QStringLiteral("Abgleich fehlgeschlagen: ") + lauf.fehler);
            } else {
                // The worker read the list for the user the sync started for. When the account
                // or its company key changed meanwhile, the load that change started may have
                // read the table before the merge wrote to it; the list is read again for the
                // user now signed in instead of showing the earlier user's rows.
                const BereichsNutzer jetzt = nutzer();
                if (jetzt.uid != n.uid || jetzt.lizenzSchluessel != n.lizenzSchluessel)
                    (void)laden();
                else if (lauf.ladung)
                    uebernimmAbgleich(std::move(*lauf.ladung));
                for (const T &satz : std::as_const(lauf.abgleich.hochladen))
                    schreibeCloud(satz, n);
                for (auto it = lauf.geloeschtAm.cbegin(); it != lauf.geloeschtAm.cend(); ++it)
                    meldeGrabstein(it.key(), it.value(), n);
            }
            m_schlange.gibFrei();
            fertig->gehalten = true;
            fertig->versprechen.finish();
        });
    }

    // The list as the worker read it after the merge's writes; nothing else wrote meanwhile,
    // as the queue waited.
    void uebernimmAbgleich(BereichsLadung<T> ladung)
    {
        for (const QString &w : std::as_const(ladung.warnungen))
            logbuch::eintrag(m_art.tag, QStringLiteral("Zeile übersprungen: ") + w);
        m_uebersprungen = static_cast<int>(ladung.warnungen.size());
        m_ladeFehler.clear();
        m_liste = std::move(ladung.liste);
        emit geaendert();
    }

    // The cloud keeps a tombstone instead of nothing, so that every other device deletes its
    // copy at its next sync instead of bringing the record back.
    void meldeGrabstein(const QString &id, const QString &geloeschtAm, const BereichsNutzer &n)
    {
        CloudMap daten;
        daten.insert(QStringLiteral("id"), CloudWert(id));
        daten.insert(QStringLiteral("geloescht"), CloudWert(true));
        daten.insert(QStringLiteral("geaendertAm"), CloudWert(geloeschtAm));
        daten.insert(QStringLiteral("eigentuemerId"), CloudWert(n.uid));
        daten.insert(QStringLiteral("lizenzSchluessel"), CloudWert(n.lizenzSchluessel));
        const QString pfad = m_art.sammlung + u'/' + id;
        QPointer<BereichsStoreBasis> selbst(this);
        Datenbank *db = &datenbank();
        const QString art = m_art.tabelle.tabelle;
        const QString tag = m_art.tag;
        fortsetzung::wennFertig(m_dienste.dokumente.setze(pfad, daten, Schreibart::ersetzen),
                                this,
                                [selbst, db, art, id] {
                                    if (selbst)
                                        db->entferneGrabstein(art, id);
                                })
            .onFailed([pfad, tag](const std::exception &e) {
                firestoreFehlerLoggen(e, QStringLiteral("Delete"), pfad, tag);
            });
        if (!n.firmaId.isEmpty())
            m_dienste.dokumente
                .setze(sammlungen::firmen + u'/' + n.firmaId + u'/' + m_art.firmenSammlung + u'/'
                           + id,
                       daten,
                       Schreibart::ersetzen)
                .onFailed([](const std::exception &) {});
    }

    void setzeInListe(const T &satz, bool melden = true)
    {
        const QString &id = satz.*(m_art.id);
        if (m_laedt)
            m_waehrendLaden.insert(id, std::make_shared<T>(satz));
        entferneAusListe(id, false);
        const auto pos = m_art.vor
            ? std::upper_bound(m_liste.begin(), m_liste.end(), satz, m_art.vor)
            : m_liste.end();
        m_liste.insert(pos, satz);
        if (melden)
            emit geaendert();
    }

    void entferneAusListe(const QString &id, bool melden = true)
    {
        if (m_laedt && melden)
            m_waehrendLaden.insert(id, nullptr);
        for (qsizetype i = 0; i < m_liste.size(); ++i) {
            if (m_liste[i].*(m_art.id) == id) {
                m_liste.removeAt(i);
                break;
            }
        }
        if (melden)
            emit geaendert();
    }

    BereichsArt<T> m_art;
    BereichsCodec<T> m_codec;
    Dienste m_dienste;
    QList<T> m_liste;
    QHash<QString, std::shared_ptr<T>> m_waehrendLaden;
    QFuture<BereichsLadung<T>> m_arbeit;
    // Only the newest load's answer is taken.
    quint64 m_ladeLauf = 0;
    std::shared_ptr<QPromise<void>> m_ladeVersprechen;
    QFuture<void> m_ladeZukunft;
    bool m_nochmalLaden = false;
};
