#pragma once

// How BereichsStore<T> merges with the cloud copies: decoding, merging, storing, tombstones.
// Only BereichsStoreInstanz.h includes this.

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/Speicher.h"
#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "models/firma/Modul.h"
#include "models/firma/RechteMatrix.h"
#include "models/firma/RechteSet.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Bereichsschutz.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SatzIdentitaet.h"
#include "plattform/cloud/SchreibStapel.h"
#include "provider/bereich/BereichsStore.h"

#include <QAnyStringView>
#include <QFuture>
#include <QList>
#include <QPromise>
#include <QScopeGuard>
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

template <typename T> auto BereichsStore<T>::synchronisiere() -> QFuture<void>
{
    const BereichsNutzer n = nutzer();
    if (n.uid.isEmpty())
        return QtFuture::makeReadyFuture();
    // A member without the view right of the area's module would be refused the company's
    // records; his rights are read anew each round, so a right given to him brings them whole
    // with the next one.
    const auto siehtModul = [&](Modul m) {
        return !n.rechte || firma::rechteIn(*n.rechte, m).ansehen;
    };
    const bool firmaLesbar = bereichsschutz::firmaLesbar(m_art.sammlung, siehtModul);
    FirmenMirrorSyncHelper::Quelle quelle {m_art.sammlung,
                                           n.firmaId,
                                           m_art.firmenSammlung,
                                           m_art.tag,
                                           n.lizenzSchluessel,
                                           firmaLesbar};
    if (const Bereichsschutz *b = bereichsschutz::finde(m_art.sammlung);
        b && !b->modulFeld.isEmpty()) {
        quelle.firmenFeld = b->modulFeld;
        quelle.firmenWerte = bereichsschutz::firmaLesbareWerte(m_art.sammlung, siehtModul);
    }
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
            (void)inReihe(
                [this, n, fertig, angebote] { starteAbgleich(std::move(*angebote), n, fertig); });
        });
    return ergebnis;
}

template <typename T>
auto BereichsStore<T>::fuehreAbgleichAus(const QHash<QString, Fassung<T>> &remote,
                                         const BereichsNutzer &n) -> void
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

template <typename T>
auto BereichsStore<T>::fasseZusammen(const BereichsArt<T> &art,
                                     const BereichsCodec<T> &codec,
                                     const FirmenMirrorSyncHelper::AngeboteText &angebote,
                                     const QString &lizenzSchluessel,
                                     const QHash<QString, QString> &zeiten,
                                     const QHash<QString, QDateTime> &lokaleZeiten,
                                     QStringList &protokoll) -> Fassungen<T>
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
    const std::vector<qsizetype> folgende = gleichZeitigeKopien(angebote, zeiten);
    // the copies read first: all but those that wait behind an earlier copy of the same time
    std::vector<qsizetype> zuLesen;
    {
        std::vector<char> wartet(static_cast<std::size_t>(anzahl), 0);
        for (const qsizetype naechste : folgende)
            if (naechste >= 0)
                wartet[static_cast<std::size_t>(naechste)] = 1;
        for (qsizetype i = 0; i < anzahl; ++i)
            if (!wartet[static_cast<std::size_t>(i)])
                zuLesen.push_back(i);
    }
    const auto lies = [&](const std::vector<qsizetype> &welche) {
        inStapeln(qsizetype(welche.size()), [&](qsizetype anfang, qsizetype ende) {
            json::Dokument band;
            for (qsizetype k = anfang; k < ende; ++k) {
                const qsizetype i = welche[static_cast<std::size_t>(k)];
                const DokumentText &d = dokument(i);
                Gelesen &g = gelesen[static_cast<std::size_t>(i)];
                try {
                    Angebot a = liesAngebot(
                        art, codec, d, i < eigene ? &lizenzSchluessel : nullptr, zeiten, band);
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
    };
    // A copy of the same time as an earlier one is kept only when every earlier one failed to
    // read, so it is read only then; otherwise it stays unread, as it would lose anyway.
    for (std::vector<qsizetype> runde = std::move(zuLesen); !runde.empty();) {
        lies(runde);
        std::vector<qsizetype> naechste;
        for (const qsizetype i : runde) {
            const qsizetype n = folgende[static_cast<std::size_t>(i)];
            if (n >= 0 && gelesen[static_cast<std::size_t>(i)].art == Angebot::Art::fremd)
                naechste.push_back(n);
        }
        runde = std::move(naechste);
    }

    Fassungen<T> ergebnis;
    ergebnis.unveraendert.reserve(anzahl);
    // the time of the copy kept so far for the id, in either form
    const auto bisher = [&](const QString &id) -> const QDateTime * {
        if (const auto g = ergebnis.gelesen.constFind(id); g != ergebnis.gelesen.cend())
            return &(g->satz.*(art.geaendertAm));
        if (const auto u = ergebnis.unveraendert.constFind(id); u != ergebnis.unveraendert.cend())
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

template <typename T>
auto BereichsStore<T>::gleichZeitigeKopien(const FirmenMirrorSyncHelper::AngeboteText &angebote,
                                           const QHash<QString, QString> &zeiten)
    -> std::vector<qsizetype>
{
    // A company member is offered each record up to three times: owned, under the company key
    // and in the company's mirror, mostly with one change time. Where every copy of a record
    // not stored yet names the same valid time, the copies form a chain in the order offered.
    const qsizetype eigene = angebote.eigene.size();
    const qsizetype anzahl = eigene + angebote.weitere.size();
    const auto dokument = [&](qsizetype i) -> const DokumentText & {
        return i < eigene ? angebote.eigene[i] : angebote.weitere[i - eigene];
    };
    std::vector<qsizetype> folgende(static_cast<std::size_t>(anzahl), -1);
    // a record offered once forms no chain, and its text is not parsed for one
    QHash<QString, int> kopien;
    kopien.reserve(anzahl);
    for (qsizetype i = 0; i < anzahl; ++i)
        ++kopien[dokument(i).id];
    if (kopien.size() == anzahl)
        return folgende;
    std::vector<QString> zeit(static_cast<std::size_t>(anzahl));
    inStapeln(anzahl, [&](qsizetype anfang, qsizetype ende) {
        json::Dokument band;
        for (qsizetype i = anfang; i < ende; ++i) {
            const DokumentText &d = dokument(i);
            if (kopien.value(d.id) < 2 || zeiten.contains(d.id) || !band.lies(d.text))
                continue;
            const json::Knoten wurzel = band.wurzel();
            if (wurzel.typ() != json::Knoten::Typ::objekt)
                continue;
            // of a repeated key the last counts, as for the record's reader
            std::optional<json::Knoten> z;
            json::Knoten::Laeufer l = wurzel.laeufer();
            std::string_view name;
            json::Knoten wert;
            while (l.naechstes(name, wert))
                if (name == "geaendertAm")
                    z = wert;
            if (!z || z->typ() != json::Knoten::Typ::text)
                continue;
            const std::string_view t = z->text();
            QString text = QString::fromUtf8(t.data(), qsizetype(t.size()));
            if (datum::ausIso(text))
                zeit[static_cast<std::size_t>(i)] = std::move(text);
        }
    });
    // per record: its last copy so far, or -2 once a copy has no such time
    QHash<QString, qsizetype> letzte;
    letzte.reserve(anzahl);
    for (qsizetype i = 0; i < anzahl; ++i) {
        const QString &z = zeit[static_cast<std::size_t>(i)];
        auto it = letzte.find(dokument(i).id);
        if (it == letzte.end()) {
            letzte.insert(dokument(i).id, z.isEmpty() ? -2 : i);
            continue;
        }
        if (*it == -2)
            continue;
        if (z.isEmpty() || z != zeit[static_cast<std::size_t>(*it)]) {
            *it = -2;
            continue;
        }
        folgende[static_cast<std::size_t>(*it)] = i;
        *it = i;
    }
    // a record whose copies disagree is read copy by copy, as before
    for (qsizetype i = 0; i < anzahl; ++i)
        if (letzte.value(dokument(i).id) == -2)
            folgende[static_cast<std::size_t>(i)] = -1;
    return folgende;
}

template <typename T>
auto BereichsStore<T>::liesAngebot(const BereichsArt<T> &art,
                                   const BereichsCodec<T> &codec,
                                   const DokumentText &d,
                                   const QString *lizenzSchluessel,
                                   const QHash<QString, QString> &zeiten,
                                   json::Dokument &band) -> Angebot
{
    // A tombstone carries its id and deletion time and nothing a kind's reader requires; the
    // merge reads no more of it, so it is not decoded, or a kind with required fields would
    // skip it and upload the deleted record again.
    const auto grabstein = [&](const std::string &zeitText) -> std::optional<Angebot> {
        const auto zeit = datum::ausIso(QString::fromStdString(zeitText));
        if (!zeit)
            return std::nullopt;
        T satz {};
        satz.*(art.id) = d.id;
        satz.*(art.geaendertAm) = *zeit;
        return Angebot {Angebot::Art::gelesen, Fassung<T> {std::move(satz), true}};
    };
    if (!band.lies(d.text)) {
        // Text the tape parser does not take: the tree, with the tree reader's errors.
        const json::Json j = json::lies(d.text);
        if (lizenzSchluessel) {
            const auto s = j.is_object() ? j.find("lizenzSchluessel") : j.end();
            if (j.is_object() && s != j.end() && s->is_string() && !s->get<std::string>().empty()
                && json::text(s->get<std::string>()) != *lizenzSchluessel)
                return {Angebot::Art::fremd, std::nullopt};
        }
        const auto it = j.is_object() ? j.find("geloescht") : j.end();
        const auto zt = j.is_object() ? j.find("geaendertAm") : j.end();
        if (it != j.end() && it->is_boolean() && it->template get<bool>() && zt != j.end()
            && zt->is_string())
            if (auto a = grabstein(zt->template get<std::string>()))
                return std::move(*a);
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
        if (tot && zeit && zeit->typ() == json::Knoten::Typ::text)
            if (auto a = grabstein(std::string(zeit->text())))
                return std::move(*a);
        const auto z = zeiten.constFind(d.id);
        if (!tot && zeit && zeit->typ() == json::Knoten::Typ::text && z != zeiten.cend()) {
            const std::string_view t = zeit->text();
            if (QAnyStringView::equal(z.value(), QUtf8StringView(t.data(), qsizetype(t.size()))))
                return {Angebot::Art::unveraendert, std::nullopt};
        }
    }
    return {Angebot::Art::gelesen, Fassung<T> {codec.ausKnoten(wurzel), tot}};
}

template <typename T>
auto BereichsStore<T>::gleicheAbAuf(Datenbank &db,
                                    const BereichsArt<T> &art,
                                    const BereichsCodec<T> &codec,
                                    const QList<T> &lokal,
                                    const QHash<QString, Fassung<T>> &remote,
                                    const BereichsNutzer &n,
                                    const QDateTime &jetzt) -> AbgleichLauf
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

template <typename T>
auto BereichsStore<T>::gleicheAbAuf(Datenbank &db,
                                    const BereichsArt<T> &art,
                                    const BereichsCodec<T> &codec,
                                    const QList<T> &lokal,
                                    const Fassungen<T> &remote,
                                    const BereichsNutzer &n,
                                    const QDateTime &jetzt,
                                    const QHash<QString, QString> &zeiten) -> AbgleichLauf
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
        lauf.gespeichert = speichereAbgleich(db, art, codec, a, lauf.protokoll);
    return lauf;
}

template <typename T>
auto BereichsStore<T>::speichereAbgleich(Datenbank &db,
                                         const BereichsArt<T> &art,
                                         const BereichsCodec<T> &codec,
                                         const Abgleich<T> &abgleich,
                                         QStringList &protokoll) -> QList<T>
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
    // Writing the rows' values is most of a large pull's work besides the engine's: they are
    // built in batches on the thread pool while the engine stores the batches before them, and
    // each batch is freed once stored.
    constexpr qsizetype stapelGroesse = 500;
    QList<QVariantList> zeilen(saetze.size());
    QVariantList *ziel = zeilen.data();
    const T *quelle = saetze.constData();
    std::vector<QFuture<void>> stapel;
    for (qsizetype anfang = 0; anfang < saetze.size(); anfang += stapelGroesse)
        stapel.push_back(QtConcurrent::run(
            [&codec, ziel, quelle, anfang, ende = std::min(anfang + stapelGroesse, saetze.size())] {
                for (qsizetype i = anfang; i < ende; ++i)
                    ziel[i] = codec.zeile(quelle[i]);
            }));
    // The batches write into `zeilen`: none may outlive it, also when one failed.
    const auto alleFertig = qScopeGuard([&stapel] {
        for (QFuture<void> &f : stapel) {
            try {
                f.waitForFinished();
            } catch (...) {}
        }
    });
    // The rows and the deletions of one merge are one transaction: a sync cut short leaves
    // the file as it was.
    db.transaktion([&] {
        const QString sql = bereich::upsertSql(art.tabelle);
        for (std::size_t k = 0; k < stapel.size(); ++k) {
            stapel[k].waitForFinished();
            const qsizetype anfang = qsizetype(k) * stapelGroesse;
            const qsizetype anzahl = std::min(stapelGroesse, zeilen.size() - anfang);
            db.stapel(sql, zeilen.mid(anfang, anzahl));
            for (qsizetype i = anfang; i < anfang + anzahl; ++i)
                ziel[i] = {};
        }
        for (const QString &id : abgleich.lokalLoeschen)
            bereich::loesche(db, art.tabelle, id);
    });
    return saetze;
}

template <typename T>
auto BereichsStore<T>::listeNachAbgleich(const Datenbank &db,
                                         const BereichsArt<T> &art,
                                         const BereichsCodec<T> &codec,
                                         const QList<T> &lokal,
                                         AbgleichLauf &lauf,
                                         const QHash<QString, QString> &zeiten,
                                         const BereichsNutzer &n) -> std::optional<QList<T>>
{
    // per id the place of its record: in `lauf.gespeichert` (moved from there), or below zero
    // in `lokal` (copied)
    QHash<QString, qsizetype> nachId;
    nachId.reserve(lokal.size() + lauf.gespeichert.size());
    for (qsizetype i = 0; i < lokal.size(); ++i) {
        const T &satz = lokal.at(i);
        const QString &id = satz.*(art.id);
        // The list was read before; a row another writer changed since must be read again.
        const auto zeit = zeiten.constFind(id);
        if (zeit == zeiten.cend() || datum::ausIso(zeit.value()) != satz.*(art.geaendertAm))
            continue;
        nachId.insert(id, -1 - i);
    }
    for (const QString &id : std::as_const(lauf.abgleich.lokalLoeschen))
        nachId.remove(id);
    for (qsizetype i = 0; i < lauf.gespeichert.size(); ++i) {
        const T &satz = lauf.gespeichert.at(i);
        if (codec.zeileHaeltWenigerAls(satz))
            return std::nullopt;
        nachId.insert(satz.*(art.id), i);
    }
    const QStringList folge = bereich::sichtbareIds(db, art.tabelle, n.uid, n.lizenzSchluessel);
    std::vector<qsizetype> plaetze;
    plaetze.reserve(static_cast<std::size_t>(folge.size()));
    for (const QString &id : folge) {
        const auto it = nachId.constFind(id);
        if (it == nachId.cend())
            return std::nullopt;
        plaetze.push_back(it.value());
    }
    QList<T> liste;
    liste.reserve(folge.size());
    T *gespeichert = lauf.gespeichert.data();
    for (const qsizetype p : plaetze) {
        if (p >= 0)
            liste.append(std::move(gespeichert[p]));
        else
            liste.append(lokal.at(-1 - p));
    }
    return liste;
}

template <typename T>
template <typename F>
auto BereichsStore<T>::inStapeln(qsizetype anzahl, const F &teil) -> void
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

template <typename T>
auto BereichsStore<T>::macheEindeutig(const BereichsArt<T> &art,
                                      T &satz,
                                      QHash<QString, QString> &belegt,
                                      QStringList &protokoll) -> void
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
        protokoll << QStringLiteral("Wert ") + basis + QStringLiteral(" doppelt, gespeichert als ")
                + wert;
    }
    belegt.insert(wert, id);
}

template <typename T>
auto BereichsStore<T>::starteAbgleich(
    FirmenMirrorSyncHelper::AngeboteText angebote,
    const BereichsNutzer &n,
    const std::shared_ptr<fortsetzung::GehaltenesVersprechen<void>> &fertig) -> void
{
    // A kind nobody has written on this device and of which the cloud holds nothing for the
    // user: nothing to merge, and its file is not made for it. A file the worker made here was
    // opened at every later start on the UI thread, which made its tables there.
    if (ohneDatei() && m_liste.isEmpty() && angebote.eigene.isEmpty()
        && angebote.weitere.isEmpty()) {
        fertig->gehalten = true;
        fertig->versprechen.finish();
        return;
    }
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
            const qint64 stand = bereich::datenStand(*db);
            // read once: nothing writes to the file between the two uses
            const QHash<QString, QString> zeiten = bereich::aenderungsZeiten(*db, art.tabelle);
            Fassungen<T> remote;
            {
                // freed here, in the worker
                const FirmenMirrorSyncHelper::AngeboteText texte = std::move(angebote);
                remote = fasseZusammen(
                    art, codec, texte, n.lizenzSchluessel, zeiten, lokaleZeiten, lauf.protokoll);
            }
            QStringList gelesen = std::move(lauf.protokoll);
            // A large pull is one long transaction on this connection of its own: its pages
            // stay in memory until the commit instead of going to the journal early and again
            // with each later change, and the commit leaves the journal to a checkpoint after
            // the list is handed over, not to one the user waits for.
            const bool gross = remote.gelesen.size() > 1000;
            if (gross) {
                db->ausfuehren(QStringLiteral("PRAGMA cache_size = -131072"));
                db->ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
            }
            lauf = gleicheAbAuf(*db, art, codec, lokal, remote, n, jetzt, zeiten);
            gelesen.append(lauf.protokoll);
            lauf.protokoll = std::move(gelesen);
            if (lauf.geschrieben) {
                BereichsLadung<T> ladung;
                // Another connection's commit since the merge began may have changed rows
                // the merge did not write: then only a full read shows the file.
                std::optional<QList<T>> liste;
                if (bereich::datenStand(*db) == stand)
                    liste = listeNachAbgleich(*db, art, codec, lokal, lauf, zeiten, n);
                if (liste)
                    ladung.liste = std::move(*liste);
                else
                    liesSichtbare(*db, art, codec, n, ladung);
                lauf.ladung = std::move(ladung);
            }
            if (gross && lauf.geschrieben)
                (void)QtConcurrent::run([pfad, schema = art.schema] {
                    // Failing, the journal is checkpointed by the file's next commit.
                    try {
                        Datenbank::oeffne(pfad, schema)
                            ->ausfuehren(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
                    } catch (const std::exception &) {}
                });
            // Stored already; freed here rather than on the UI thread. Assigned empty, not
            // cleared: clear() keeps the block, and a pull's is tens of megabytes, whose
            // unmapping held the UI thread.
            lauf.abgleich.lokalSchreiben = {};
            lauf.abgleich.lokalLoeschen = {};
            lauf.gespeichert = {};
        } catch (const std::exception &e) {
            lauf.fehler = fehlerText(e);
        }
        return lauf;
    });
    (void)fortsetzung::wennFertig(arbeit, this, [this, n, fertig](QFuture<AbgleichLauf> f) {
        // Whatever fails below (a listener of the new list, an upload's start), the queue goes
        // free and the sync ends: a save behind it would otherwise wait for good.
        const auto ende = qScopeGuard([this, fertig] {
            m_schlange.gibFrei();
            fertig->gehalten = true;
            fertig->versprechen.finish();
        });
        AbgleichLauf lauf = f.takeResult();
        for (const QString &zeile : std::as_const(lauf.protokoll))
            logbuch::eintrag(m_art.tag, zeile);
        if (!lauf.fehler.isEmpty()) {
            logbuch::eintrag(m_art.tag, QStringLiteral("Abgleich fehlgeschlagen: ") + lauf.fehler);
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
            // A pull onto a new device read every copy the cloud holds and wrote it here: what
            // its workers freed and the pages of both files read stayed resident, several
            // times the list they left.
            if (lauf.geschrieben)
                speicher::freiesZurueckgeben();
            for (const T &satz : std::as_const(lauf.abgleich.hochladen))
                schreibeCloud(satz, n);
            for (auto it = lauf.geloeschtAm.cbegin(); it != lauf.geloeschtAm.cend(); ++it)
                meldeGrabstein(it.key(), it.value(), n);
        }
    });
}

template <typename T> auto BereichsStore<T>::uebernimmAbgleich(BereichsLadung<T> ladung) -> void
{
    for (const QString &w : std::as_const(ladung.warnungen))
        logbuch::eintrag(m_art.tag, QStringLiteral("Zeile übersprungen: ") + w);
    m_uebersprungen = static_cast<int>(ladung.warnungen.size());
    m_ladeFehler.clear();
    m_liste = std::move(ladung.liste);
    emit geaendert();
}

template <typename T>
auto BereichsStore<T>::meldeGrabstein(const QString &id,
                                      const QString &geloeschtAm,
                                      const BereichsNutzer &n) -> void
{
    CloudMap daten;
    daten.insert(QStringLiteral("id"), CloudWert(id));
    daten.insert(QStringLiteral("geloescht"), CloudWert(true));
    // a time an earlier build kept without zone goes up with it, as the cloud's rule reads it
    const auto zeit = datum::ausIso(geloeschtAm);
    daten.insert(QStringLiteral("geaendertAm"),
                 CloudWert(zeit ? datum::isoText(zeit->toUTC()) : geloeschtAm));
    daten.insert(QStringLiteral("eigentuemerId"), CloudWert(n.uid));
    daten.insert(QStringLiteral("lizenzSchluessel"), CloudWert(n.lizenzSchluessel));
    const QString pfad = m_art.sammlung + u'/' + id;
    const QString tag = m_art.tag;
    // A tombstone from a member with full access, not the owner, is refused as it names him as
    // owner without the sharing lists, which only the owner changes: it goes again with owner
    // and lists as the cloud holds them. The owner's own deletion costs no read.
    QFuture<void> schreiben =
        fortsetzung::wennFertig(
            m_dienste.dokumente.setze(pfad, daten, Schreibart::ersetzen),
            this,
            [this, pfad, daten](const QFuture<void> &erster) mutable -> QFuture<void> {
                try {
                    QFuture<void>(erster).waitForFinished();
                    return QtFuture::makeReadyFuture();
                } catch (const std::exception &e) {
                    if (cloud::istNeuereFassungVorhanden(e))
                        return erster;
                }
                return fortsetzung::wennFertig(
                           m_dienste.dokumente.lies(pfad),
                           this,
                           [this, pfad, daten](const Dokument &bisher) mutable {
                               if (bisher.existiert)
                                   for (const auto &feld : {QStringLiteral("eigentuemerId"),
                                                            QStringLiteral("freigegebeneUids"),
                                                            QStringLiteral("vollzugriffUids")})
                                       if (bisher.daten.contains(feld))
                                           daten.insert(feld, bisher.daten.value(feld));
                               return m_dienste.dokumente.setze(pfad, daten, Schreibart::ersetzen);
                           })
                    .unwrap();
            })
            .unwrap();
    (void)fortsetzung::wennFertig(schreiben, this, [this, id, pfad, tag](const QFuture<void> &f) {
        try {
            QFuture<void>(f).waitForFinished();
        } catch (const std::exception &e) {
            firestoreFehlerLoggen(e, QStringLiteral("Delete"), pfad, tag);
            // Any other failure keeps the tombstone for the next sync
            // to send again.
            if (!cloud::istNeuereFassungVorhanden(e))
                return;
            // The cloud holds a change made after the deletion. The
            // deletion gives way as an older change does: sent again
            // it would be refused at every sync, and the record would
            // be gone here while it lives on everywhere else.
            datenbank().entferneGrabstein(m_art.tabelle.tabelle, id);
            m_veraltet.insert(id, QDateTime());
            holeNeuereFassungen({});
            emit loeschenZurueckgenommen(id);
            return;
        }
        datenbank().entferneGrabstein(m_art.tabelle.tabelle, id);
        emit loeschenAngenommen(id);
    });
    if (!n.firmaId.isEmpty())
        m_dienste.dokumente
            .setze(sammlungen::firmen + u'/' + n.firmaId + u'/' + m_art.firmenSammlung + u'/' + id,
                   daten,
                   Schreibart::ersetzen)
            .onFailed([](const std::exception &) {});
}
