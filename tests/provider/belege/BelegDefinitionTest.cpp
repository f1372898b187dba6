// Every document kind's definition against what the frame relies on: its row of the cloud's
// document kinds, a prefix of its own, a kind the document flow knows (or one kept out of its
// graph), a file whose table guards the number with a unique index, and a save that numbers
// the positions 10, 20, 30 and draws the kind's number.
#include "provider/belege/BelegDefinition.h"

#include "hilfen/TestHilfen.h"
#include "logik/belege/BelegflussArten.h"
#include "logik/belege/Folgebelege.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Belegsammlung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/anfragen/AnfrageDefinition.h"
#include "provider/anfragen/LieferantAngebotDefinition.h"
#include "provider/angebote/AngebotDefinition.h"
#include "provider/auftraege/AuftragDefinition.h"
#include "provider/belege/Nummernkreis.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/lager/BestellungDefinition.h"
#include "provider/lager/LieferscheinDefinition.h"
#include "provider/rechnungen/EingangsRechnungDefinition.h"
#include "provider/rechnungen/RechnungDefinition.h"
#include "provider/reklamationen/ReklamationDefinition.h"
#include "provider/wartung/WartungsvertragDefinition.h"

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace belegdefinitiontest {

const QDateTime montag {QDate(2026, 3, 2), QTime(9, 0)};

// what the save left: the document's number and position numbers, and the file's indexes
struct Gespeichert
{
    QString nummer;
    QList<qint64> positionen;
    QStringList eindeutigeIndizes;
};

struct Pruefling
{
    QString name;
    BelegArt art;
    BereichsTabelle tabelle;
    QString dateiName;
    // saves a new document with three positions in a new file
    std::function<Gespeichert()> speichere;
};

template <typename T, typename P>
Pruefling pruefling(const QString &name,
                    const BelegDefinition<T, P> &d,
                    std::function<T()> neu,
                    std::function<void(T &, int)> position)
{
    return {name, d.art, d.bereich.tabelle, d.dateiName, [&d, neu, position] {
                QTemporaryDir tmp;
                TestUhr uhr {montag};
                ProtokollDokumente dokumente;
                const auto db = Datenbank::oeffne(tmp.filePath(d.dateiName), d.bereich.schema);
                const std::function<BereichsNutzer()> nutzer = [] {
                    return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s};
                };
                BereichsStore<T> store(d.bereich, {*db, dokumente, uhr, nutzer});
                store.ladeJetzt();
                Nummernkreis nummern({*db, dokumente, uhr, nutzer});
                const auto belege = belegdefinition::store(d, store, nummern);
                T beleg = neu();
                for (int i = 0; i < 3; ++i)
                    position(beleg, i);
                const T gespeichert = cloudtest::warte(belege->speichern(beleg)).beleg;
                QList<qint64> nummern3;
                if (d.felder.positionen)
                    for (const P &p : gespeichert.*(d.felder.positionen))
                        nummern3 << p.*(d.felder.positionsNummer);
                QStringList indizes;
                for (const QVariantMap &z :
                     db->abfrage(u"SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                                 "tbl_name = ? AND sql LIKE 'CREATE UNIQUE%'"_s,
                                 {d.bereich.tabelle.tabelle}))
                    indizes << z.value(u"sql"_s).toString();
                return Gespeichert {gespeichert.*(d.felder.nummer), nummern3, indizes};
            }};
}

QList<Pruefling> prueflinge()
{
    return {
        pruefling<AngebotModel, AngebotPosition>(
            u"Angebot"_s,
            angebot::definition(),
            [] { return AngebotModel::entwurf(false, false, montag); },
            [](AngebotModel &a, int i) {
                a.positionen << AngebotPosition::neu(
                    u"Zeile %1"_s.arg(i), AngebotKategorie::kabel, 1.0);
            }),
        pruefling<AuftragModel, AuftragPosition>(
            u"Auftrag"_s,
            auftrag::definition(),
            [] {
                AuftragModel a;
                a.id = u"O1"_s;
                a.erstelltAm = montag;
                a.status = AuftragStatus::bestaetigt;
                return a;
            },
            [](AuftragModel &a, int i) {
                AuftragPosition p;
                p.id = u"p%1"_s.arg(i);
                a.positionen << p;
            }),
        pruefling<RechnungModel, RechnungPosition>(
            u"Rechnung"_s,
            rechnung::definition(),
            [] {
                RechnungModel r;
                r.id = u"R1"_s;
                r.erstelltAm = montag;
                r.status = RechnungStatus::erstellt;
                return r;
            },
            [](RechnungModel &r, int i) {
                RechnungPosition p;
                p.id = u"p%1"_s.arg(i);
                r.positionen << p;
            }),
        pruefling<AusgangsLieferscheinModel, AusgangsLieferscheinPosition>(
            u"Lieferschein"_s,
            lieferschein::definition(),
            [] {
                AusgangsLieferscheinModel l;
                l.id = u"L1"_s;
                l.lieferdatum = montag;
                l.erstelltAm = montag;
                return l;
            },
            [](AusgangsLieferscheinModel &l, int i) {
                AusgangsLieferscheinPosition p;
                p.id = u"p%1"_s.arg(i);
                l.positionen << p;
            }),
        pruefling<BestellungModel, BestellPositionModel>(
            u"Bestellung"_s,
            bestellung::definition(),
            [] { return BestellungModel::entwurf(u"L1"_s, u"Elektro Nord"_s, montag); },
            [](BestellungModel &b, int i) {
                b.positionen << BestellPositionModel::neu(u"Zeile %1"_s.arg(i), 1);
            }),
        pruefling<AnfrageModel, AnfragePosition>(
            u"Anfrage"_s,
            anfrage::definition(),
            [] {
                AnfrageModel a;
                a.id = u"AF1"_s;
                a.erstelltAm = montag;
                return a;
            },
            [](AnfrageModel &a, int i) {
                a.positionen << AnfragePosition::neu(u"Zeile %1"_s.arg(i));
            }),
        // a head without lines
        pruefling<EingangsRechnungModel, EingangsRechnungOhnePosition>(
            u"Eingangsrechnung"_s,
            eingangsrechnung::definition(),
            [] { return EingangsRechnungModel::entwurf(u"L1"_s, montag); },
            [](EingangsRechnungModel &, int) {}),
        // lines numbered by the inquiry they came from
        pruefling<LieferantAngebotModel, LieferantAngebotPosition>(
            u"Lieferant-Angebot"_s,
            lieferantangebot::definition(),
            [] { return LieferantAngebotModel::entwurf(u"L1"_s, montag); },
            [](LieferantAngebotModel &, int) {}),
        // lines numbered by the page, the highest plus 10
        pruefling<ReklamationModel, ReklamationPosition>(
            u"Reklamation"_s,
            reklamation::definition(),
            [] {
                ReklamationModel r;
                r.id = u"REK1"_s;
                r.erstelltAm = montag;
                return r;
            },
            [](ReklamationModel &, int) {}),
        pruefling<RetoureModel, RetourePosition>(
            u"Retoure"_s,
            retoure::definition(),
            [] {
                RetoureModel r;
                r.id = u"RET1"_s;
                r.erstelltAm = montag;
                return r;
            },
            [](RetoureModel &, int) {}),
        pruefling<WartungsvertragModel, RechnungPosition>(
            u"Wartungsvertrag"_s,
            wartungsvertrag::definition(),
            [] {
                return WartungsvertragModel::neu(
                    u"Prüfung"_s, VertragsIntervall::jaehrlich, {}, u"Praxis Roth"_s, {}, montag);
            },
            [](WartungsvertragModel &v, int i) {
                RechnungPosition p;
                p.id = u"p%1"_s.arg(i);
                p.positionsNummer = i + 1;
                v.vorlagePositionen << p;
            }),
    };
}

TEST(BelegDefinition, JedeArtErfuelltDasRezept)
{
    QSet<QString> praefixe;
    QSet<QString> dateien;
    for (const Pruefling &p : prueflinge()) {
        SCOPED_TRACE(p.name.toStdString());
        EXPECT_NE(belegsammlung::finde(p.art.sammlung), nullptr);
        EXPECT_FALSE(p.art.praefix.isEmpty());
        EXPECT_FALSE(praefixe.contains(p.art.praefix));
        praefixe.insert(p.art.praefix);
        // kinds may share a file (the stock file holds delivery notes and purchase orders),
        // never a table
        const QString tabelle = p.dateiName + u'/' + p.tabelle.tabelle;
        EXPECT_FALSE(dateien.contains(tabelle));
        dateien.insert(tabelle);
        bool imFluss = false;
        for (const BelegArt &a : belegfluss::arten())
            imFluss = imFluss || a.art == p.art.art;
        EXPECT_TRUE(imFluss || !p.art.imGraph);
        EXPECT_EQ(p.tabelle.eindeutig, u"nummer"_s);

        const Gespeichert g = p.speichere();
        EXPECT_TRUE(g.nummer.startsWith(p.art.praefix + u"-2026-"_s)) << g.nummer.toStdString();
        ASSERT_EQ(g.eindeutigeIndizes.size(), 1);
        EXPECT_TRUE(g.eindeutigeIndizes.front().contains(u"nummer"_s));
        // a contract's template lines keep the numbers its page gave them
        const QList<qint64> erwartet = p.name == u"Wartungsvertrag"_s
                || p.name == u"Eingangsrechnung"_s || p.name == u"Lieferant-Angebot"_s
                || p.name == u"Reklamation"_s || p.name == u"Retoure"_s
            ? QList<qint64> {}
            : QList<qint64> {10, 20, 30};
        EXPECT_EQ(g.positionen, erwartet);
    }
}

// A kind the flow knows and the cloud stores is walked above: one added to the flow without a
// definition here fails, instead of going unchecked.
TEST(BelegDefinition, JedeGespeicherteArtDesFlussesHatIhreDefinition)
{
    QSet<QString> geprueft;
    for (const Pruefling &p : prueflinge())
        geprueft << p.art.art;
    for (const BelegArt &a : belegfluss::arten()) {
        SCOPED_TRACE(a.art.toStdString());
        // trips are staff records with a store of their own
        if (!a.sammlung.isEmpty()) {
            EXPECT_TRUE(geprueft.contains(a.art));
        }
    }
}

// Every follow-up step joins two kinds of the flow through a reference one of them keeps, so
// the flow graph shows the document made.
TEST(BelegDefinition, FolgeschritteVerbindenArtenDesFlusses)
{
    QSet<QString> schluessel;
    for (const Folgeschritt &s : folgebelege::alle()) {
        SCOPED_TRACE(s.schluessel.toStdString());
        EXPECT_FALSE(schluessel.contains(s.schluessel));
        schluessel.insert(s.schluessel);
        EXPECT_FALSE(s.knopf.isEmpty());
        EXPECT_FALSE(s.symbol.isEmpty());
        const BelegArt von = belegdefinition::flussArt(s.von);
        const BelegArt nach = belegdefinition::flussArt(s.nach);
        const BelegArt &traeger = s.referenzBeimZiel ? nach : von;
        const QString ziel = s.referenzBeimZiel ? s.von : s.nach;
        EXPECT_TRUE(traeger.referenzen.contains(BelegReferenz {s.referenz, ziel}))
            << traeger.art.toStdString() << "." << s.referenz.toStdString();
        EXPECT_EQ(&folgebelege::schritt(s.schluessel), &s);
    }
    // every kind of the recipe has its page to start its steps from
    for (const Pruefling &p : prueflinge())
        EXPECT_FALSE(p.art.route.isEmpty()) << p.name.toStdString();
    EXPECT_THROW((void)folgebelege::schritt(u"angebotZuLieferschein"_s), std::logic_error);
}

// The flow's kinds are found by their key; a key it does not know is no kind.
TEST(BelegDefinition, FlussArtNachSchluessel)
{
    EXPECT_EQ(belegdefinition::flussArt(u"auftrag"_s).art, u"auftrag"_s);
    EXPECT_THROW((void)belegdefinition::flussArt(u"lieferschien"_s), std::logic_error);
}

// A supplier's document laid over its stored copy by a save: when it was made, whom it is
// shared with and its owner stay as stored, whatever the page's copy says, and so does what
// only the kind's own steps move (the order a quote became, the payment of an invoice).
template <typename T, typename P>
T gespeichertUeber(const BelegDefinition<T, P> &d, T neu, const T &gespeichert)
{
    d.behalten(neu, gespeichert);
    return neu;
}

template <typename T> void teile(T &b, const QString &eigentuemer, const QDateTime &erstellt)
{
    b.eigentuemerId = eigentuemer;
    b.lizenzSchluessel = u"K-"_s + eigentuemer;
    b.freigegebeneUids = {u"lesend-"_s + eigentuemer};
    b.vollzugriffUids = {u"voll-"_s + eigentuemer};
    b.erstelltAm = erstellt;
}

TEST(BelegDefinition, LieferantenBelegBehaeltFreigabenUndEigenes)
{
    const QDateTime spaeter = montag.addDays(3);
    {
        LieferantAngebotModel alt = LieferantAngebotModel::entwurf(u"L1"_s, montag);
        teile(alt, u"chef"_s, montag);
        alt.bestellungId = u"B1"_s;
        alt.bestellungNummer = u"BE-2026-0000001"_s;
        LieferantAngebotModel neu = alt;
        teile(neu, QString(), spaeter);
        neu.lizenzSchluessel.clear();
        neu.freigegebeneUids.clear();
        neu.vollzugriffUids = {u"fremd"_s};
        neu.bestellungId.clear();
        neu.lieferantenname = u"Elektro Nord"_s;
        const LieferantAngebotModel g = gespeichertUeber(lieferantangebot::definition(), neu, alt);
        EXPECT_EQ(g.erstelltAm, montag);
        EXPECT_EQ(g.eigentuemerId, u"chef"_s);
        EXPECT_EQ(g.lizenzSchluessel, u"K-chef"_s);
        EXPECT_EQ(g.freigegebeneUids, alt.freigegebeneUids);
        EXPECT_EQ(g.vollzugriffUids, alt.vollzugriffUids);
        EXPECT_EQ(g.bestellungId, u"B1"_s);
        EXPECT_EQ(g.lieferantenname, u"Elektro Nord"_s);
    }
    {
        EingangsRechnungModel alt = EingangsRechnungModel::entwurf(u"L1"_s, montag);
        teile(alt, u"chef"_s, montag);
        alt.status = EingangsRechnungStatus::erfasst;
        alt.mahnstufeLieferant = 2;
        EingangsRechnungModel neu = alt;
        teile(neu, u"andere"_s, spaeter);
        neu.mahnstufeLieferant = 0;
        neu.lieferantenname = u"Elektro Nord"_s;
        const EingangsRechnungModel g = gespeichertUeber(eingangsrechnung::definition(), neu, alt);
        EXPECT_EQ(g.erstelltAm, montag);
        // an owner the page's copy names stays the page's
        EXPECT_EQ(g.eigentuemerId, u"andere"_s);
        EXPECT_EQ(g.freigegebeneUids, alt.freigegebeneUids);
        EXPECT_EQ(g.vollzugriffUids, alt.vollzugriffUids);
        EXPECT_EQ(g.mahnstufeLieferant, 2);
        EXPECT_EQ(g.lieferantenname, u"Elektro Nord"_s);
    }
}

} // namespace belegdefinitiontest
