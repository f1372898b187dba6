#pragma once

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/bereich/BereichsAbgleich.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsStoreBasis.h"
#include "provider/sync/FirmenMirrorSyncHelper.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>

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
            liesSichtbare(*db, art.tabelle, codec, nutzer, ladung);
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

    // Loads on the calling thread through the store's own connection (tests, start-up).
    void ladeJetzt()
    {
        const BereichsNutzer n = nutzer();
        BereichsLadung<T> ladung;
        try {
            liesSichtbare(datenbank(), m_art.tabelle, m_codec, n, ladung);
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
    // unchanged sync writes nothing.
    QFuture<void> synchronisiere()
    {
        const BereichsNutzer n = nutzer();
        if (n.uid.isEmpty())
            return QtFuture::makeReadyFuture();
        FirmenMirrorSyncHelper::Quelle quelle {
            m_art.sammlung, n.firmaId, m_art.firmenSammlung, m_art.tag, n.lizenzSchluessel};
        const BereichsCodec<T> codec = m_codec;
        const auto art = m_art;
        return fortsetzung::wennFertig(
            FirmenMirrorSyncHelper::ladeRemoteEintraege<Fassung<T>>(
                m_dienste.dokumente,
                n.uid,
                quelle,
                this,
                [codec](const json::Json &j) {
                    const auto it = j.find("geloescht");
                    const bool tot = it != j.end() && it->is_boolean() && it->get<bool>();
                    return Fassung<T> {codec.ausJson(j), tot};
                },
                [art](const Fassung<T> &f) { return f.satz.*(art.geaendertAm); },
                [art](const Fassung<T> &f) { return f.satz.*(art.id); }),
            this,
            [this, n](const QHash<QString, Fassung<T>> &remote) {
                (void)inReihe([this, n, remote] { fuehreAbgleichAus(remote, n); });
            });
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

    // Applies a merge; public so that the sync benchmark and tests can run it directly.
    void fuehreAbgleichAus(const QHash<QString, Fassung<T>> &remote, const BereichsNutzer &n)
    {
        QSet<QString> grabsteine;
        QHash<QString, QString> geloeschtAm;
        if (m_art.grabsteine) {
            geloeschtAm = datenbank().grabsteine(m_art.tabelle.tabelle);
            for (auto it = geloeschtAm.cbegin(); it != geloeschtAm.cend(); ++it)
                grabsteine.insert(it.key());
        }
        const Abgleich<T> abgleich =
            bereich::gleicheAb(m_art,
                               m_liste,
                               bereich::aenderungsZeiten(datenbank(), m_art.tabelle),
                               remote,
                               grabsteine,
                               n,
                               jetzt());
        if (!abgleich.lokalSchreiben.isEmpty() || !abgleich.lokalLoeschen.isEmpty()
            || !abgleich.gestempelt.isEmpty())
            speichereAbgleich(abgleich);
        for (const T &satz : abgleich.hochladen)
            schreibeCloud(satz, n);
        for (auto it = geloeschtAm.cbegin(); it != geloeschtAm.cend(); ++it)
            meldeGrabstein(it.key(), it.value(), n);
        if (!abgleich.lokalSchreiben.isEmpty() || !abgleich.lokalLoeschen.isEmpty()
            || !abgleich.gestempelt.isEmpty())
            ladeJetzt();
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

private:
    // Reading the rows is serial; reading the records from them is most of the work, so it runs
    // in batches on the thread pool while the next rows are read, joined in row order.
    static void liesSichtbare(const Datenbank &db,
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

    // A row that cannot be read is skipped with its id, never failing the list.
    static BereichsLadung<T> lies(const BereichsCodec<T> &codec,
                                  const bereich::ZeilenStapel &zeilen)
    {
        BereichsLadung<T> ladung;
        ladung.liste.reserve(zeilen.groesse());
        for (qsizetype i = 0; i < zeilen.groesse(); ++i) {
            try {
                ladung.liste.append(codec.ausStapel(zeilen, i));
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

    void speichereAbgleich(const Abgleich<T> &abgleich)
    {
        QHash<QString, QString> belegt;
        if (m_art.eindeutig)
            belegt = bereich::eindeutigeWerte(datenbank(), m_art.tabelle);
        QList<QVariantList> zeilen;
        for (T satz : abgleich.lokalSchreiben) {
            if (m_art.eindeutig)
                macheEindeutig(satz, belegt);
            zeilen << m_codec.zeile(satz);
        }
        for (const T &satz : abgleich.hochladen)
            if (abgleich.gestempelt.contains(satz.*(m_art.id)))
                zeilen << m_codec.zeile(satz);
        // stapel() is one transaction of its own.
        if (!zeilen.isEmpty())
            datenbank().stapel(bereich::upsertSql(m_art.tabelle), zeilen);
        if (!abgleich.lokalLoeschen.isEmpty())
            datenbank().transaktion([&] {
                for (const QString &id : abgleich.lokalLoeschen)
                    bereich::loesche(datenbank(), m_art.tabelle, id);
            });
    }

    // A pulled record whose unique value another local row holds keeps both rows: the
    // pulled one is stored under a marked value for the user to sort out.
    void macheEindeutig(T &satz, QHash<QString, QString> &belegt)
    {
        QString &wert = satz.*(m_art.eindeutig);
        const QString &id = satz.*(m_art.id);
        if (wert.isEmpty())
            return;
        const auto it = belegt.constFind(wert);
        if (it != belegt.cend() && it.value() != id) {
            const QString basis = wert;
            int n = 2;
            while (belegt.contains(basis + QStringLiteral(" (%1)").arg(n)))
                ++n;
            wert = basis + QStringLiteral(" (%1)").arg(n);
            logbuch::eintrag(m_art.tag,
                             QStringLiteral("Wert ") + basis
                                 + QStringLiteral(" doppelt, gespeichert als ") + wert);
        }
        belegt.insert(wert, id);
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
