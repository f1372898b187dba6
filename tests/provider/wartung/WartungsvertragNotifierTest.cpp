#include "provider/wartung/WartungsvertragNotifier.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Belegsammlung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/wartung/KeinRechnungsAussteller.h"
#include "provider/wartung/RechnungsAussteller.h"
#include "provider/wartung/WartungsvertragDefinition.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The invoice area all devices share: numbered invoices kept per period.
class VertragsRechnungen final : public RechnungsAussteller
{
public:
    QFuture<QString> stelleAus(const WartungsPeriode &periode) override
    {
        ausgestellt << periode;
        return QtFuture::makeReadyFuture(u"RE-%1"_s.arg(ausgestellt.size()));
    }
    QFuture<std::optional<QString>> vorhandene(const WartungsPeriode &periode) override
    {
        const qsizetype i = ausgestellt.indexOf(periode);
        return QtFuture::makeReadyFuture(i < 0 ? std::nullopt
                                               : std::optional(u"RE-%1"_s.arg(i + 1)));
    }
    QList<WartungsPeriode> ausgestellt;
};

struct VertragsGeraet
{
    QTemporaryDir tmp;
    TestUhr uhr {QDateTime(QDate(2025, 6, 1), QTime(9, 0))};
    std::unique_ptr<Datenbank> db;
    WartungsvertragNotifier vertraege;

    VertragsGeraet(Dokumente &dokumente, RechnungsAussteller &aussteller)
        : db(Datenbank::oeffne(tmp.filePath(wartungsvertrag::definition().dateiName),
                               wartungsvertrag::definition().bereich.schema))
        , vertraege({*db,
                     dokumente,
                     uhr,
                     [] {
                         return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s};
                     },
                     aussteller})
    {
        vertraege.ladeJetzt();
    }
};

WartungsvertragModel jahresVertrag(const QString &id, const QDateTime &start)
{
    auto v = WartungsvertragModel::neu(
        u"Wartung Notbeleuchtung"_s,
        VertragsIntervall::jaehrlich,
        u"info@huber.de"_s,
        u"Huber GmbH"_s,
        {RechnungPosition::neu(u"Wartungspauschale"_s, 1, u"pauschal"_s, 4990)},
        start);
    v.id = id;
    return v;
}

} // namespace

// Numbers come from the company counter; a working copy taken before an invoice was issued
// cannot rewind the due date, the count or the number when it is saved.
TEST(WartungsvertragNotifier, NummerUndSpeichernOhneZurueckspulen)
{
    ProtokollDokumente dokumente;
    VertragsRechnungen rechnungen;
    VertragsGeraet g(dokumente, rechnungen);
    const auto erst =
        cloudtest::warte(g.vertraege.vertragSpeichern(jahresVertrag(u"V1"_s, g.uhr.jetzt())));
    EXPECT_EQ(erst.nummer, u"WV-2025-0000001"_s);
    EXPECT_EQ(erst.eigentuemerId, u"U1"_s);
    EXPECT_EQ(erst.lizenzSchluessel, u"K1"_s);
    const WartungsvertragModel arbeitskopie = erst;

    EXPECT_EQ(cloudtest::warte(g.vertraege.vertraegePruefenUndGenerieren()), (WartungsLauf {1, 1}));
    const auto weiter = g.vertraege.vertrag(u"V1"_s);
    ASSERT_TRUE(weiter);
    EXPECT_EQ(weiter->naechsteFaelligkeit, QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
    EXPECT_EQ(weiter->generierteRechnungenAnzahl, 1);

    WartungsvertragModel bearbeitet = arbeitskopie;
    bearbeitet.notiz = u"Schlüssel beim Hausmeister"_s;
    bearbeitet.nummer.clear();
    const auto gespeichert = cloudtest::warte(g.vertraege.vertragSpeichern(bearbeitet));
    EXPECT_EQ(gespeichert.notiz, bearbeitet.notiz);
    EXPECT_EQ(gespeichert.nummer, u"WV-2025-0000001"_s);
    EXPECT_EQ(gespeichert.naechsteFaelligkeit, weiter->naechsteFaelligkeit);
    EXPECT_EQ(gespeichert.generierteRechnungenAnzahl, 1);
    EXPECT_EQ(cloudtest::warte(g.vertraege.vertraegePruefenUndGenerieren()), (WartungsLauf {0, 0}));
    EXPECT_EQ(rechnungen.ausgestellt.size(), 1);
}

// Two devices holding the same due contract: one invoice; an overdue monthly contract catches
// up one period per run; a contract without amounts is never invoiced.
TEST(WartungsvertragNotifier, FaelligePeriodenGenauEinmal)
{
    ProtokollDokumente dokumente;
    VertragsRechnungen rechnungen;
    VertragsGeraet a(dokumente, rechnungen), b(dokumente, rechnungen);
    auto monatlich = jahresVertrag(u"V1"_s, QDateTime(QDate(2025, 3, 31), QTime(0, 0)));
    monatlich.intervall = VertragsIntervall::monatlich;
    monatlich.nummer = u"WV-2025-0000007"_s;
    cloudtest::warte(a.vertraege.vertragSpeichern(monatlich));
    cloudtest::warte(b.vertraege.vertragSpeichern(monatlich));
    auto ohneBetrag = jahresVertrag(u"V2"_s, QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    ohneBetrag.vorlagePositionen.front().gesamtInCent = 0;
    cloudtest::warte(a.vertraege.vertragSpeichern(ohneBetrag));

    auto vonA = a.vertraege.vertraegePruefenUndGenerieren();
    auto vonB = b.vertraege.vertraegePruefenUndGenerieren();
    EXPECT_EQ(cloudtest::warte(vonA).erzeugt + cloudtest::warte(vonB).erzeugt, 1);
    EXPECT_EQ(rechnungen.ausgestellt, (QList<WartungsPeriode> {{u"V1"_s, QDate(2025, 3, 31)}}));

    // 31 March + 1 month carries to 1 May; then 1 June is due on 1 June at 09:00.
    const QList<QDate> danach {QDate(2025, 5, 1), QDate(2025, 6, 1), QDate(2025, 7, 1)};
    VertragsGeraet &erster = a.vertraege.vertrag(u"V1"_s)->generierteRechnungenAnzahl == 1 ? a : b;
    // The other device finds the period invoiced and moves its copy on without an invoice.
    VertragsGeraet &zweiter = &erster == &a ? b : a;
    EXPECT_EQ(cloudtest::warte(zweiter.vertraege.vertraegePruefenUndGenerieren()).erzeugt, 0);
    EXPECT_EQ(zweiter.vertraege.vertrag(u"V1"_s)->naechsteFaelligkeit.date(), QDate(2025, 5, 1));
    EXPECT_EQ(rechnungen.ausgestellt.size(), 1);
    for (const QDate &tag : danach) {
        SCOPED_TRACE(tag.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(erster.vertraege.vertrag(u"V1"_s)->naechsteFaelligkeit.date(), tag);
        cloudtest::warte(erster.vertraege.vertraegePruefenUndGenerieren());
    }
    EXPECT_EQ(rechnungen.ausgestellt.size(), 3);
    EXPECT_EQ(cloudtest::warte(a.vertraege.vertraegePruefenUndGenerieren()).erzeugt, 0);
    EXPECT_FALSE(rechnungen.ausgestellt.contains(WartungsPeriode {u"V2"_s, QDate(2025, 1, 1)}));
}

// Only ended contracts may be deleted; the deletion leaves a tombstone.
TEST(WartungsvertragNotifier, LoeschenNurBeendet)
{
    ProtokollDokumente dokumente;
    VertragsRechnungen rechnungen;
    VertragsGeraet g(dokumente, rechnungen);
    auto v = cloudtest::warte(g.vertraege.vertragSpeichern(jahresVertrag(u"V1"_s, g.uhr.jetzt())));
    try {
        cloudtest::warte(g.vertraege.vertragLoeschen(u"V1"_s));
        ADD_FAILURE() << "aktiver Vertrag gelöscht";
    } catch (const Fehler &f) {
        EXPECT_TRUE(
            f.meldung().startsWith(u"Wartungsvertrag WV-2025-0000001 kann nicht gelöscht"_s));
    }
    EXPECT_TRUE(g.vertraege.vertrag(u"V1"_s));
    v.status = VertragsStatus::beendet;
    cloudtest::warte(g.vertraege.vertragSpeichern(v));
    cloudtest::warte(g.vertraege.vertragLoeschen(u"V1"_s));
    EXPECT_FALSE(g.vertraege.vertrag(u"V1"_s));
    EXPECT_TRUE(g.db->grabsteine(u"wartungsvertraege"_s).contains(u"V1"_s));
}

// The contract is a kind of the document frame: its row holds module and retention. Offline
// without a reserved number it is stored without one in its own state, its template lines as
// the page numbered them; a later save draws the number.
TEST(WartungsvertragNotifier, BelegrahmenOhneNummerBleibtDerStatus)
{
    ProtokollDokumente dokumente;
    VertragsRechnungen rechnungen;
    VertragsGeraet g(dokumente, rechnungen);
    const Belegsammlung *zeile = belegsammlung::finde(g.vertraege.belege().art().sammlung);
    ASSERT_TRUE(zeile);
    EXPECT_EQ(zeile->modul, Modul::wartungsvertraege);
    EXPECT_EQ(zeile->aufbewahrungsJahre, 10);

    dokumente.stoerung = [](const QString &) {
        return std::optional(CloudFehler(u"unavailable"_s, u"offline"_s));
    };
    auto v = jahresVertrag(u"V1"_s, g.uhr.jetzt());
    v.status = VertragsStatus::pausiert;
    v.vorlagePositionen.front().positionsNummer = 7;
    const auto ohne = cloudtest::warte(g.vertraege.vertragSpeichern(v));
    EXPECT_EQ(ohne.nummer, QString());
    EXPECT_EQ(ohne.status, VertragsStatus::pausiert);
    EXPECT_EQ(ohne.vorlagePositionen.front().positionsNummer, 7);

    dokumente.stoerung = {};
    const auto mit = cloudtest::warte(g.vertraege.vertragSpeichern(ohne));
    EXPECT_EQ(mit.nummer, u"WV-2025-0000001"_s);
    EXPECT_EQ(g.vertraege.vertrag(u"V1"_s)->nummer, mit.nummer);
}

// Until the invoice area is there a due contract cannot be invoiced: the run counts it as
// failed and the contract keeps the reason until a later run invoices it, so its card can say
// so instead of "0 Rechnungen erzeugt".
TEST(WartungsvertragNotifier, FehlgeschlageneRechnungBleibtSichtbar)
{
    struct SpaeterBereit final : RechnungsAussteller
    {
        QFuture<QString> stelleAus(const WartungsPeriode &periode) override
        {
            return bereit ? rechnungen.stelleAus(periode) : keine.stelleAus(periode);
        }
        QFuture<std::optional<QString>> vorhandene(const WartungsPeriode &periode) override
        {
            return rechnungen.vorhandene(periode);
        }
        bool bereit = false;
        VertragsRechnungen rechnungen;
        KeinRechnungsAussteller keine;
    } aussteller;
    ProtokollDokumente dokumente;
    VertragsGeraet g(dokumente, aussteller);
    cloudtest::warte(g.vertraege.vertragSpeichern(jahresVertrag(u"V1"_s, g.uhr.jetzt())));
    int meldungen = 0;
    QObject::connect(
        &g.vertraege, &WartungsvertragNotifier::geaendert, &g.vertraege, [&] { ++meldungen; });

    EXPECT_EQ(cloudtest::warte(g.vertraege.vertraegePruefenUndGenerieren()),
              (WartungsLauf {1, 0, 1}));
    EXPECT_EQ(g.vertraege.abrechnungsFehler(u"V1"_s),
              u"Rechnungen können noch nicht erstellt werden."_s);
    EXPECT_GE(meldungen, 1);
    EXPECT_EQ(g.vertraege.vertrag(u"V1"_s)->generierteRechnungenAnzahl, 0)
        << "die Periode bleibt fällig";

    aussteller.bereit = true;
    EXPECT_EQ(cloudtest::warte(g.vertraege.vertraegePruefenUndGenerieren()),
              (WartungsLauf {1, 1, 0}));
    EXPECT_EQ(g.vertraege.abrechnungsFehler(u"V1"_s), QString());
}
