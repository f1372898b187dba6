#include "provider/rechnungen/RechnungListeNotifier.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Belegsammlung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/kunden/KundenTestHilfen.h"
#include "provider/rechnungen/MahnEskalation.h"
#include "provider/rechnungen/RechnungDefinition.h"
#include "provider/rechnungen/Routenplaner.h"
#include "provider/rechnungen/WartungsRechnungen.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rechnunglistenotifiertest {

using namespace Qt::StringLiterals;

namespace {

struct RechnungsGeraet
{
    QTemporaryDir tmp;
    TestUhr uhr {QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    std::unique_ptr<Datenbank> db;
    RechnungListeNotifier rechnungen;

    explicit RechnungsGeraet(Dokumente &dokumente, std::function<void(Modul, Recht)> verlange = {})
        : db(Datenbank::oeffne(tmp.filePath(rechnung::definition().dateiName),
                               rechnung::definition().bereich.schema))
        , rechnungen({*db,
                      dokumente,
                      uhr,
                      [] {
                          return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s};
                      },
                      std::move(verlange),
                      nullptr})
    {
        cloudtest::warte(rechnungen.laden());
    }

    RechnungModel neueRechnung(qint64 cent = 10000)
    {
        RechnungModel::Entwurf e;
        e.kundenname = u"Huber GmbH"_s;
        e.positionen = {RechnungPosition::neu(u"Montage"_s, 1, u"Stk"_s, cent)};
        return RechnungModel::entwurf(e, uhr.jetzt());
    }

    RechnungModel ausgestellt(qint64 cent = 10000)
    {
        RechnungModel r = neueRechnung(cent);
        r.status = RechnungStatus::erstellt;
        return cloudtest::warte(rechnungen.speichern(r)).beleg;
    }
};

void offline(ProtokollDokumente &d, bool aus)
{
    if (aus)
        d.stoerung = [](const QString &) {
            return std::optional(CloudFehler(u"unavailable"_s, u"offline"_s));
        };
    else
        d.stoerung = {};
}

} // namespace

// Offline an invoice stays a draft without a number; issued later on two devices from the
// company's counter, no two invoices share a number, also after both synced.
TEST(RechnungListeNotifier, ZweiGeraeteOfflineTeilenKeineNummer)
{
    ProtokollDokumente dokumente;
    RechnungsGeraet a(dokumente), b(dokumente);
    offline(dokumente, true);
    RechnungModel ra = a.neueRechnung();
    ra.status = RechnungStatus::erstellt;
    const auto offlineA = cloudtest::warte(a.rechnungen.speichern(ra));
    EXPECT_TRUE(offlineA.ohneNummer);
    EXPECT_TRUE(offlineA.beleg.nummer.isEmpty());
    EXPECT_EQ(offlineA.beleg.status, RechnungStatus::entwurf);
    RechnungModel rb = b.neueRechnung();
    rb.status = RechnungStatus::erstellt;
    EXPECT_TRUE(cloudtest::warte(b.rechnungen.speichern(rb)).beleg.nummer.isEmpty());

    offline(dokumente, false);
    const auto na = cloudtest::warte(a.rechnungen.ausstellen(ra.id)).beleg;
    const auto nb = cloudtest::warte(b.rechnungen.ausstellen(rb.id)).beleg;
    EXPECT_EQ(na.status, RechnungStatus::erstellt);
    EXPECT_TRUE(na.nummer.startsWith(u"RE-2026-"_s));
    EXPECT_NE(na.nummer, nb.nummer);
    // A draft saved while online is still not numbered.
    const auto entwurf = cloudtest::warte(a.rechnungen.speichern(a.neueRechnung())).beleg;
    EXPECT_TRUE(entwurf.nummer.isEmpty());

    cloudtest::warte(a.rechnungen.synchronisiere());
    cloudtest::warte(b.rechnungen.synchronisiere());
    cloudtest::warte(a.rechnungen.synchronisiere());
    cloudtest::warte(a.rechnungen.laden());
    QSet<QString> nummern;
    qsizetype nummeriert = 0;
    for (const RechnungModel &r : a.rechnungen.liste())
        if (!r.nummer.isEmpty()) {
            nummern.insert(r.nummer);
            ++nummeriert;
        }
    EXPECT_EQ(nummeriert, 2);
    EXPECT_EQ(nummern.size(), 2);
}

// A payment booked on one device and a dunning letter written on another both survive the
// sync, on both devices.
TEST(RechnungListeNotifier, ZahlungUndMahnungAufZweiGeraeten)
{
    ProtokollDokumente dokumente;
    RechnungsGeraet a(dokumente), b(dokumente);
    const RechnungModel r = a.ausgestellt();
    cloudtest::warte(a.rechnungen.synchronisiere());
    cloudtest::warte(b.rechnungen.synchronisiere());
    cloudtest::warte(b.rechnungen.laden());
    ASSERT_TRUE(b.rechnungen.rechnung(r.id));

    a.uhr.vorspulen(3600'000);
    cloudtest::warte(a.rechnungen.zahlungErfassen(r.id, {4000, a.uhr.jetzt().date(), false, {}}));
    // a reminder only once the invoice is overdue
    b.uhr.vorspulen(15 * 24 * 3600'000LL);
    const MahnungModel m =
        cloudtest::warte(b.rechnungen.mahnungAnlegen(r.id, 1, b.uhr.jetzt().addDays(7), 500));
    EXPECT_TRUE(m.nummer.startsWith(u"M1-2026-"_s));

    cloudtest::warte(a.rechnungen.synchronisiere());
    cloudtest::warte(b.rechnungen.synchronisiere());
    cloudtest::warte(a.rechnungen.synchronisiere());
    cloudtest::warte(a.rechnungen.laden());
    cloudtest::warte(b.rechnungen.laden());
    for (RechnungsGeraet *g : {&a, &b}) {
        const auto x = g->rechnungen.rechnung(r.id);
        ASSERT_TRUE(x);
        EXPECT_EQ(x->zahlungen.size(), 1);
        EXPECT_EQ(x->mahnungen.size(), 1);
        EXPECT_EQ(x->mahnstufe, 1);
        EXPECT_EQ(x->bezahlterBetragInCent, 4000);
        EXPECT_EQ(x->status, RechnungStatus::teilbezahlt);
    }
    // Nothing new on either side: a further sync changes nothing.
    const auto vorher = a.rechnungen.rechnung(r.id);
    cloudtest::warte(a.rechnungen.synchronisiere());
    EXPECT_EQ(a.rechnungen.rechnung(r.id)->geaendertAm, vorher->geaendertAm);
}

// A newer cloud copy of an issued invoice that rewrote its lines and number and sent it back to
// a draft (a device of an older build, or a copy the rules did not check) does not replace what
// the invoice was issued with; what may still move on an issued invoice is taken.
TEST(RechnungListeNotifier, AbgleichBehaeltDieZeilenEinerAusgestellten)
{
    ProtokollDokumente dokumente;
    RechnungsGeraet a(dokumente), b(dokumente);
    const RechnungModel r = a.ausgestellt(10000);
    cloudtest::warte(a.rechnungen.synchronisiere());
    cloudtest::warte(b.rechnungen.synchronisiere());
    cloudtest::warte(b.rechnungen.laden());
    ASSERT_TRUE(b.rechnungen.rechnung(r.id));

    b.uhr.vorspulen(3600'000);
    cloudtest::warte(b.rechnungen.store().aendere(r.id, [](RechnungModel &x) {
        x.positionen = {RechnungPosition::neu(u"Anderes"_s, 3, u"Stk"_s, 1)};
        x.nummer = u"RE-2026-0000099"_s;
        x.status = RechnungStatus::entwurf;
        x.mahnSperre = true;
    }));
    cloudtest::warte(b.rechnungen.synchronisiere());

    a.uhr.vorspulen(2 * 3600'000);
    cloudtest::warte(a.rechnungen.synchronisiere());
    cloudtest::warte(a.rechnungen.laden());
    const auto x = a.rechnungen.rechnung(r.id);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->positionen, r.positionen);
    EXPECT_EQ(x->nummer, r.nummer);
    EXPECT_EQ(x->status, RechnungStatus::erstellt);
    EXPECT_TRUE(x->mahnSperre);
    // and the cloud copy is put right again
    cloudtest::warte(b.rechnungen.synchronisiere());
    cloudtest::warte(b.rechnungen.laden());
    EXPECT_EQ(b.rechnungen.rechnung(r.id)->positionen, r.positionen);
    EXPECT_EQ(b.rechnungen.rechnung(r.id)->nummer, r.nummer);
}

// What the cloud's rules hold fixed on an issued invoice is written alike by every later write:
// the issuing device's, and another device's that read the invoice from the cloud and booked a
// payment on it. A field that came back different would have the payment refused.
TEST(RechnungListeNotifier, SpaetereSchreibenLassenDieFestenFelderGleich)
{
    ProtokollDokumente dokumente;
    RechnungsGeraet a(dokumente), b(dokumente);
    RechnungModel r = a.neueRechnung(12345);
    r.status = RechnungStatus::erstellt;
    r.faelligAm = a.uhr.jetzt().addDays(14);
    r.leistungsdatumVon = a.uhr.jetzt().addDays(-3);
    r.skontoProzent = 2.5;
    r.mehrwertsteuerProzent = 7.0;
    r = cloudtest::warte(a.rechnungen.speichern(r)).beleg;
    const QString pfad = u"rechnungen/"_s + r.id;
    const auto ausgestellt = dokumente.daten(pfad);
    ASSERT_TRUE(ausgestellt);

    cloudtest::warte(a.rechnungen.synchronisiere());
    cloudtest::warte(b.rechnungen.synchronisiere());
    cloudtest::warte(b.rechnungen.laden());
    b.uhr.vorspulen(3600'000);
    cloudtest::warte(b.rechnungen.zahlungErfassen(r.id, {1000, b.uhr.jetzt().date(), false, {}}));
    const auto vonB = dokumente.daten(pfad);
    a.uhr.vorspulen(7200'000);
    cloudtest::warte(a.rechnungen.synchronisiere());
    cloudtest::warte(a.rechnungen.laden());
    cloudtest::warte(a.rechnungen.alsVersendetMarkieren(r.id));
    const auto vonA = dokumente.daten(pfad);
    for (const auto &spaeter : {vonB, vonA}) {
        ASSERT_TRUE(spaeter);
        EXPECT_EQ(spaeter->value(u"zahlungen"_s).liste().size(), 1);
        for (const QString &feld : belegsammlung::rechnungFesteFelder()) {
            SCOPED_TRACE(feld.toStdString());
            EXPECT_EQ(spaeter->contains(feld), ausgestellt->contains(feld));
            EXPECT_EQ(spaeter->value(feld), ausgestellt->value(feld));
        }
    }
    EXPECT_EQ(vonA->value(u"status"_s), CloudWert(u"teilbezahlt"_s));
    EXPECT_TRUE(vonA->contains(u"versendetAm"_s));
}

// An issued invoice is never rewritten by a later save; a cancelled one is never revived by
// marking it sent; the cancellation invoice reverses the amounts under its own number.
TEST(RechnungListeNotifier, AusgestellteBleibenUndStorno)
{
    ProtokollDokumente dokumente;
    RechnungsGeraet a(dokumente);
    const RechnungModel r = a.ausgestellt(10000);
    RechnungModel aenderung = r;
    aenderung.positionen = {RechnungPosition::neu(u"Anderes"_s, 2, u"Stk"_s, 1)};
    aenderung.interneNotiz = u"Kunde ruft zurück"_s;
    const auto gespeichert = cloudtest::warte(a.rechnungen.speichern(aenderung)).beleg;
    EXPECT_EQ(gespeichert.positionen.front().bezeichnung, u"Montage"_s);
    EXPECT_EQ(gespeichert.interneNotiz, u"Kunde ruft zurück"_s);

    EXPECT_THROW(cloudtest::warte(a.rechnungen.stornieren(r.id, u"  "_s)), Fehler);
    const RechnungModel s = cloudtest::warte(a.rechnungen.stornieren(r.id, u"Doppelt"_s));
    EXPECT_TRUE(s.nummer.startsWith(u"SR-2026-"_s));
    EXPECT_EQ(rechnungsbetrag::brutto(s), -11900);
    EXPECT_EQ(a.rechnungen.rechnung(r.id)->status, RechnungStatus::storniert);
    EXPECT_THROW(cloudtest::warte(a.rechnungen.alsVersendetMarkieren(r.id)), Fehler);
    EXPECT_EQ(a.rechnungen.rechnung(r.id)->status, RechnungStatus::storniert);
    EXPECT_THROW(cloudtest::warte(a.rechnungen.stornieren(r.id, u"Nochmal"_s)), Fehler);
    EXPECT_THROW(cloudtest::warte(a.rechnungen.stornieren(s.id, u"Storno"_s)), Fehler);

    // the cancellation gave everything back; a credit note on top would pay it twice
    RechnungModel::Entwurf kulanz;
    kulanz.positionen = {RechnungPosition::neu(u"Kulanz"_s, 1, u"Stk"_s, -1000)};
    EXPECT_THROW(cloudtest::warte(a.rechnungen.gutschriftErstellen(r.id, kulanz, u"Kulanz"_s)),
                 Fehler);
    const RechnungModel offen = a.ausgestellt(10000);
    const RechnungModel g =
        cloudtest::warte(a.rechnungen.gutschriftErstellen(offen.id, kulanz, u"Kulanz"_s));
    EXPECT_TRUE(g.nummer.startsWith(u"GU-2026-"_s));
    EXPECT_EQ(g.originalRechnungsnummer, offen.nummer);
    EXPECT_EQ(rechnungsbetrag::offen(*a.rechnungen.rechnung(offen.id)), 11900 - 1190);
}

// A cancellation goes up after the invoice it names: both backends refuse one whose invoice is
// not there, so a sync that brings up both (their own uploads failed) sends the invoice first,
// whatever the list's order.
TEST(RechnungListeNotifier, StornoGehtNachSeinerRechnungHoch)
{
    ProtokollDokumente dokumente;
    RechnungsGeraet a(dokumente);
    dokumente.stoerung = [](const QString &zeile) {
        return zeile.startsWith(u"setze "_s) && zeile.contains(u"rechnungen/"_s)
            ? std::optional(CloudFehler(u"unavailable"_s, u"offline"_s))
            : std::nullopt;
    };
    const RechnungModel r = a.ausgestellt(10000);
    a.uhr.vorspulen(60'000);
    const RechnungModel s = cloudtest::warte(a.rechnungen.stornieren(r.id, u"Doppelt"_s));
    EXPECT_FALSE(dokumente.daten(u"rechnungen/"_s + r.id));
    dokumente.stoerung = {};
    const qsizetype vorher = dokumente.protokoll().size();
    cloudtest::warte(a.rechnungen.synchronisiere());
    ASSERT_TRUE(dokumente.daten(u"rechnungen/"_s + s.id));
    // what the sync sent, one record at a time or in batches
    QStringList folge;
    for (const QString &zeile : dokumente.protokoll().mid(vorher))
        if (zeile.startsWith(u"setze "_s))
            folge << zeile.mid(6);
    for (const QStringList &stapel : dokumente.stapel())
        folge << stapel;
    const auto stelle = [&folge](const QString &pfad) { return folge.indexOf(pfad); };
    for (const QString &sammlung : {u"rechnungen/"_s, u"firmen/F1/rechnungen/"_s}) {
        SCOPED_TRACE(sammlung.toStdString());
        ASSERT_GE(stelle(sammlung + r.id), 0);
        EXPECT_LT(stelle(sammlung + r.id), stelle(sammlung + s.id));
    }
}

// A credit note is drafted from the invoice, adjusted and issued like an invoice: the draft has
// no number and books nothing; issuing numbers it, refuses more than the invoice leaves to
// credit and books it on the invoice, whose open amount, cancellation and dunning follow. The
// records are read back as the next start reads them.
TEST(RechnungListeNotifier, GutschriftEntwurfBearbeitenAusstellen)
{
    ProtokollDokumente dokumente;
    RechnungsGeraet a(dokumente);
    const RechnungModel r = a.ausgestellt(10000);
    RechnungModel::Entwurf alles;
    alles.kundenname = r.kundenname;
    alles.positionen = r.positionen;
    EXPECT_THROW(cloudtest::warte(a.rechnungen.gutschriftEntwerfen(r.id, alles, u" "_s)), Fehler);
    const RechnungModel entwurf =
        cloudtest::warte(a.rechnungen.gutschriftEntwerfen(r.id, alles, u"Mängel"_s));
    EXPECT_EQ(entwurf.status, RechnungStatus::entwurf);
    EXPECT_TRUE(entwurf.nummer.isEmpty());
    EXPECT_EQ(rechnungsbetrag::brutto(entwurf), -11900);
    EXPECT_EQ(rechnungsbetrag::offen(*a.rechnungen.rechnung(r.id)), 11900);

    QList<RechnungPosition> haelfte = entwurf.positionen;
    haelfte[0].einzelpreisInCent = -5000;
    haelfte[0].gesamtInCent = -5000;
    cloudtest::warte(a.rechnungen.gutschriftAendern(entwurf.id, haelfte));
    const auto g1 = cloudtest::warte(a.rechnungen.ausstellen(entwurf.id)).beleg;
    EXPECT_TRUE(g1.nummer.startsWith(u"GU-2026-"_s));
    EXPECT_EQ(g1.status, RechnungStatus::erstellt);
    EXPECT_EQ(rechnungsbetrag::offen(*a.rechnungen.rechnung(r.id)), 5950);
    EXPECT_THROW(cloudtest::warte(a.rechnungen.gutschriftAendern(g1.id, haelfte)), Fehler);
    try {
        cloudtest::warte(a.rechnungen.stornieren(r.id, u"Doppelt"_s));
        ADD_FAILURE() << "Storno trotz Gutschrift";
    } catch (const Fehler &e) {
        EXPECT_TRUE(e.meldung().contains(u"gutgeschrieben"_s)) << e.meldung().toStdString();
    }

    // the whole amount again exceeds the rest: refused, the draft stays a draft
    const RechnungModel zweiter =
        cloudtest::warte(a.rechnungen.gutschriftEntwerfen(r.id, alles, u"Rest"_s));
    EXPECT_THROW(cloudtest::warte(a.rechnungen.ausstellen(zweiter.id)), Fehler);
    EXPECT_EQ(a.rechnungen.rechnung(zweiter.id)->status, RechnungStatus::entwurf);
    EXPECT_EQ(rechnungsbetrag::offen(*a.rechnungen.rechnung(r.id)), 5950);
    cloudtest::warte(a.rechnungen.gutschriftAendern(zweiter.id, haelfte));
    cloudtest::warte(a.rechnungen.ausstellen(zweiter.id));
    const RechnungModel ausgeglichen = *a.rechnungen.rechnung(r.id);
    EXPECT_EQ(rechnungsbetrag::offen(ausgeglichen), 0);
    EXPECT_EQ(ausgeglichen.status, RechnungStatus::bezahlt);
    EXPECT_EQ(rechnungsbetrag::statusText(ausgeglichen, a.uhr.jetzt()), u"Gutgeschrieben"_s);
    a.uhr.vorspulen(qint64(40) * 24 * 3600 * 1000);
    EXPECT_FALSE(a.rechnungen.mahnungMoeglich(ausgeglichen));
    EXPECT_THROW(cloudtest::warte(a.rechnungen.gutschriftEntwerfen(r.id, alles, u"Noch"_s)),
                 Fehler);
    // credited in full, it is no more cancelled than when credited in part
    EXPECT_THROW(cloudtest::warte(a.rechnungen.stornieren(r.id, u"Doppelt"_s)), Fehler);
    EXPECT_EQ(a.rechnungen.rechnung(r.id)->status, RechnungStatus::bezahlt);

    // as the next start reads the file
    RechnungListeNotifier neu({*a.db,
                               dokumente,
                               a.uhr,
                               [] {
                                   return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s};
                               },
                               {},
                               nullptr});
    cloudtest::warte(neu.laden());
    EXPECT_EQ(rechnungsbetrag::gutgeschrieben(*neu.rechnung(r.id)), 11900);
    EXPECT_EQ(rechnungsbetrag::brutto(*neu.rechnung(zweiter.id)), -5950);
}

// 432,90 € of 4.070,82 € credited, then the rest as the draft offers it: the rest is drafted
// and issued at 3.637,92 € (its VAT what the invoice has left), so the invoice is settled to
// the cent, and the credit notes read back as the next start reads them keep their VAT.
TEST(RechnungListeNotifier, RestgutschriftGleichtAufDenCentAus)
{
    ProtokollDokumente dokumente;
    RechnungsGeraet a(dokumente);
    RechnungModel r = a.neueRechnung(36378);
    r.positionen << RechnungPosition::neu(u"Montage"_s, 1, u"psch"_s, 305708);
    r.status = RechnungStatus::erstellt;
    r = cloudtest::warte(a.rechnungen.speichern(r)).beleg;
    ASSERT_EQ(rechnungsbetrag::brutto(r), 407082);

    RechnungModel::Entwurf e;
    e.kundenname = r.kundenname;
    e.positionen = r.positionen;
    const RechnungModel erster =
        cloudtest::warte(a.rechnungen.gutschriftEntwerfen(r.id, e, u"Mängel"_s));
    cloudtest::warte(a.rechnungen.gutschriftAendern(erster.id, {erster.positionen[0]}));
    const RechnungModel g1 = cloudtest::warte(a.rechnungen.ausstellen(erster.id)).beleg;
    EXPECT_EQ(rechnungsbetrag::brutto(g1), -43290);

    // the step the page takes: the rest of every line
    const auto bezug = *a.rechnungen.rechnung(r.id);
    e.positionen = rechnungsbuchung::nochGutzuschreiben(bezug, a.rechnungen.liste());
    const RechnungModel rest =
        cloudtest::warte(a.rechnungen.gutschriftEntwerfen(r.id, e, u"Rest"_s));
    EXPECT_EQ(rechnungsbetrag::brutto(rest), -363792);
    const RechnungModel g2 = cloudtest::warte(a.rechnungen.ausstellen(rest.id)).beleg;
    EXPECT_EQ(rechnungsbetrag::mwst(g2), -58084);
    const RechnungModel ausgeglichen = *a.rechnungen.rechnung(r.id);
    EXPECT_EQ(rechnungsbetrag::offen(ausgeglichen), 0);
    a.uhr.vorspulen(qint64(40) * 24 * 3600 * 1000);
    EXPECT_FALSE(a.rechnungen.mahnungMoeglich(ausgeglichen));

    RechnungListeNotifier neu({*a.db,
                               dokumente,
                               a.uhr,
                               [] {
                                   return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s};
                               },
                               {},
                               nullptr});
    cloudtest::warte(neu.laden());
    EXPECT_EQ(rechnungsbetrag::brutto(*neu.rechnung(g2.id)), -363792);
    EXPECT_EQ(rechnungsbetrag::offen(*neu.rechnung(r.id)), 0);
}

// The time clock's cloud copies learn which invoice billed them: a save marks the sources of
// its hours and material lines in one batch, a re-save frees what it no longer bills, a
// cancellation frees all; a source missing in the cloud fails the batch as a whole and the
// invoice stays saved.
TEST(RechnungListeNotifier, AbrechnungsvermerkeImFirmenbestand)
{
    ProtokollDokumente dokumente;
    RechnungsGeraet a(dokumente);
    const QString basis = u"firmenLizenzen/K1/"_s;
    for (const QString &pfad : {u"stempelzeiten/s1"_s,
                                u"stempelzeiten/s2"_s,
                                u"stempelzeiten/s3"_s,
                                u"materialNachtraege/m1"_s})
        dokumente.lege(basis + pfad, {{u"id"_s, pfad.section(u'/', 1)}, {u"stunden"_s, 2}});
    const auto vermerk = [&](const QString &pfad) {
        return dokumente.daten(basis + pfad)
            .value_or(CloudMap {})
            .value(sammlungen::abgerechnetInRechnungId)
            .textOder(u"—"_s);
    };
    const auto regie = [](RechnungPositionsTyp typ, QList<QString> quellen) {
        RechnungPosition p = RechnungPosition::neu(u"Regie"_s, 1, u"h"_s, 6500);
        p.typ = typ;
        p.quellIds = std::move(quellen);
        return p;
    };
    RechnungModel r = a.neueRechnung();
    r.positionen << regie(RechnungPositionsTyp::regieStunden, {u"s1"_s, u"s2"_s})
                 << regie(RechnungPositionsTyp::regieMaterial, {u"m1"_s});
    r = cloudtest::warte(a.rechnungen.speichern(r)).beleg;
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return vermerk(u"materialNachtraege/m1"_s) == r.id; }));
    EXPECT_EQ(vermerk(u"stempelzeiten/s1"_s), r.id);
    EXPECT_EQ(vermerk(u"stempelzeiten/s2"_s), r.id);
    EXPECT_EQ(vermerk(u"stempelzeiten/s3"_s), u"—"_s);

    // one hours record less and another one instead
    r.positionen[1].quellIds = {u"s3"_s};
    r = cloudtest::warte(a.rechnungen.speichern(r)).beleg;
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return vermerk(u"stempelzeiten/s3"_s) == r.id; }));
    EXPECT_TRUE(
        cloudtest::warteBisHoechstens([&] { return vermerk(u"stempelzeiten/s1"_s) == u"—"_s; }));
    EXPECT_EQ(vermerk(u"stempelzeiten/s2"_s), u"—"_s);
    EXPECT_EQ(vermerk(u"materialNachtraege/m1"_s), r.id);

    // a stamp the cloud does not have: nothing of this invoice is marked, the invoice is saved
    RechnungModel zweite = a.neueRechnung();
    zweite.positionen << regie(RechnungPositionsTyp::regieStunden, {u"s2"_s, u"fehlt"_s});
    zweite = cloudtest::warte(a.rechnungen.speichern(zweite)).beleg;
    EXPECT_TRUE(a.rechnungen.rechnung(zweite.id).has_value());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return dokumente.protokoll().filter(u"stapel"_s).size() >= 4;
    })) << dokumente.protokoll().join(u'\n').toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(vermerk(u"stempelzeiten/s2"_s), u"—"_s);

    // issued and cancelled: all its rows are free again
    r = cloudtest::warte(a.rechnungen.ausstellen(r.id)).beleg;
    cloudtest::warte(a.rechnungen.stornieren(r.id, u"Falscher Kunde"_s));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        return vermerk(u"stempelzeiten/s3"_s) == u"—"_s
            && vermerk(u"materialNachtraege/m1"_s) == u"—"_s;
    }));
}

// A reminder is offered, and written, only for an overdue invoice with something open that is
// not blocked; due later today or tomorrow is not overdue yet.
TEST(RechnungListeNotifier, MahnungNurWennUeberfaellig)
{
    struct Fall
    {
        const char *name;
        qint64 faelligInStunden;
        qint64 bezahltCent;
        bool gesperrt;
        bool mahnbar;
    };
    const Fall faelle[] = {
        {"gestern fällig", -24, 0, false, true},
        {"heute fällig, Frist noch nicht verstrichen", 3, 0, false, false},
        {"heute fällig, Frist verstrichen", -3, 0, false, true},
        {"morgen fällig", 24, 0, false, false},
        {"teilbezahlt und überfällig", -24, 4000, false, true},
        {"teilbezahlt, noch nicht fällig", 24, 4000, false, false},
        {"bezahlt", -24, 11900, false, false},
        {"gesperrt", -24, 0, true, false},
        {"ohne Fälligkeit", 0, 0, false, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        ProtokollDokumente dokumente;
        RechnungsGeraet a(dokumente);
        const RechnungModel r = a.ausgestellt(10000);
        cloudtest::warte(a.rechnungen.store().aendere(r.id, [&](RechnungModel &x) {
            x.faelligAm = f.faelligInStunden == 0
                ? std::nullopt
                : std::optional(a.uhr.jetzt().addSecs(f.faelligInStunden * 3600));
        }));
        if (f.bezahltCent > 0)
            cloudtest::warte(a.rechnungen.zahlungErfassen(
                r.id, {f.bezahltCent, a.uhr.jetzt().date(), false, {}}));
        if (f.gesperrt)
            cloudtest::warte(a.rechnungen.mahnSperreSetzen(r.id, true, u"Kulanz"_s));
        const RechnungModel x = *a.rechnungen.rechnung(r.id);
        EXPECT_EQ(a.rechnungen.mahnungMoeglich(x), f.mahnbar);
        const auto mahnung = a.rechnungen.mahnungAnlegen(r.id, 1, a.uhr.jetzt().addDays(7), 0);
        if (f.mahnbar) {
            EXPECT_EQ(cloudtest::warte(mahnung).stufe, 1);
            EXPECT_EQ(a.rechnungen.rechnung(r.id)->mahnstufe, 1);
        } else {
            EXPECT_THROW(cloudtest::warte(mahnung), Fehler);
            EXPECT_TRUE(a.rechnungen.rechnung(r.id)->mahnungen.isEmpty());
        }
    }
    // cancellations and credit notes are never dunned, even with a past date set
    ProtokollDokumente dokumente;
    RechnungsGeraet a(dokumente);
    const RechnungModel r = a.ausgestellt(10000);
    RechnungModel g =
        rechnungsbuchung::gutschrift(r, {}, u"GU-2026-0000001"_s, u"Kulanz"_s, {}, a.uhr.jetzt());
    g.faelligAm = a.uhr.jetzt().addDays(-3);
    EXPECT_FALSE(a.rechnungen.mahnungMoeglich(g));
}

// Each of the user's bookings asks the rights store first: a refusal comes back with its
// notice and leaves the invoice as it was.
TEST(RechnungListeNotifier, AktionenFragenDieRechte)
{
    ProtokollDokumente dokumente;
    QList<Recht> erlaubt;
    QList<Recht> gefragt;
    RechnungsGeraet a(dokumente, [&](Modul modul, Recht recht) {
        EXPECT_EQ(modul, Modul::rechnungen);
        gefragt << recht;
        if (!erlaubt.contains(recht))
            throw Fehler(u"Dafür fehlt Ihnen das Recht."_s);
    });
    erlaubt = {Recht::anlegen};
    const RechnungModel r = a.ausgestellt(10000);
    erlaubt.clear();
    RechnungModel faellig = r;
    faellig.faelligAm = a.uhr.jetzt().addDays(-20);
    cloudtest::warte(a.rechnungen.store().aendere(r.id, [&](RechnungModel &x) { x = faellig; }));
    const RechnungModel vorher = *a.rechnungen.rechnung(r.id);
    RechnungListeNotifier &l = a.rechnungen;
    const QDate heute = a.uhr.jetzt().date();

    const struct
    {
        const char *aktion;
        Recht recht;
        std::function<QFuture<void>()> rufe;
    } faelle[] = {
        {"neuer Entwurf",
         Recht::anlegen,
         [&] { return QFuture<void>(l.speichern(a.neueRechnung())); }},
        {"gespeicherte ändern",
         Recht::bearbeiten,
         [&] {
             RechnungModel geaendert = vorher;
             geaendert.kundenname = u"Andere GmbH"_s;
             return QFuture<void>(l.speichern(geaendert));
         }},
        {"Zahlung",
         Recht::bearbeiten,
         [&] {
             return l.zahlungErfassen(r.id, {5000, heute, false, {}});
         }},
        {"versendet", Recht::bearbeiten, [&] { return l.alsVersendetMarkieren(r.id); }},
        {"Mahnsperre",
         Recht::bearbeiten,
         [&] { return l.mahnSperreSetzen(r.id, true, u"Klärung"_s); }},
        {"ausstellen", Recht::bearbeiten, [&] { return QFuture<void>(l.ausstellen(r.id)); }},
        {"Mahnung",
         Recht::freigeben,
         [&] { return QFuture<void>(l.mahnungAnlegen(r.id, 1, {}, 0)); }},
        {"Storno",
         Recht::freigeben,
         [&] { return QFuture<void>(l.stornieren(r.id, u"Doppelt"_s)); }},
        {"Gutschrift",
         Recht::freigeben,
         [&] { return QFuture<void>(l.gutschriftErstellen(r.id, {}, u"Kulanz"_s)); }},
        {"Gutschrift-Entwurf",
         Recht::freigeben,
         [&] { return QFuture<void>(l.gutschriftEntwerfen(r.id, {}, u"Kulanz"_s)); }},
    };
    for (const auto &f : faelle) {
        gefragt.clear();
        try {
            cloudtest::warte(f.rufe());
            ADD_FAILURE() << f.aktion << " ohne Recht ausgeführt";
        } catch (const Fehler &e) {
            EXPECT_EQ(e.meldung(), u"Dafür fehlt Ihnen das Recht."_s) << f.aktion;
        }
        EXPECT_EQ(gefragt, QList<Recht> {f.recht}) << f.aktion;
        EXPECT_EQ(*a.rechnungen.rechnung(r.id), vorher) << f.aktion;
    }
    EXPECT_EQ(a.rechnungen.liste().size(), 1);

    // the right to create saves a new draft, but changing it afterwards needs the right to edit
    erlaubt = {Recht::anlegen};
    RechnungModel entwurf = cloudtest::warte(l.speichern(a.neueRechnung())).beleg;
    entwurf.kundenname = u"Andere GmbH"_s;
    EXPECT_THROW(cloudtest::warte(l.speichern(entwurf)), Fehler);
    EXPECT_EQ(l.rechnung(entwurf.id)->kundenname, u"Huber GmbH"_s);

    // the right to edit books the payment, but a dunning letter still needs the release
    erlaubt = {Recht::bearbeiten};
    cloudtest::warte(l.zahlungErfassen(r.id, {5000, heute, false, {}}));
    EXPECT_EQ(rechnungsbetrag::bezahlt(*l.rechnung(r.id)), 5000);
    EXPECT_THROW(cloudtest::warte(l.mahnungAnlegen(r.id, 1, {}, 0)), Fehler);
    erlaubt << Recht::freigeben;
    EXPECT_EQ(cloudtest::warte(l.mahnungAnlegen(r.id, 1, {}, 0)).stufe, 1);
}

// A due maintenance period becomes a real invoice with the contract's lines, and the period
// is then found invoiced.
TEST(RechnungListeNotifier, WartungsperiodeWirdRechnung)
{
    ProtokollDokumente dokumente;
    RechnungsGeraet a(dokumente);
    WartungsRechnungen aussteller(a.rechnungen, a.uhr);
    auto v = WartungsvertragModel::neu(u"Notbeleuchtung"_s,
                                       VertragsIntervall::jaehrlich,
                                       u"info@huber.de"_s,
                                       u"Huber GmbH"_s,
                                       {RechnungPosition::neu(u"Prüfung"_s, 1, u"pauschal"_s, 4990),
                                        RechnungPosition::neu(u"Akkus"_s, 3, u"Stk"_s, 1250)},
                                       a.uhr.jetzt());
    v.nummer = u"WV-2026-0000004"_s;
    aussteller.setzeVertragsQuelle(
        [v](const QString &id) { return id == v.id ? std::optional(v) : std::nullopt; });
    const WartungsPeriode periode {v.id, a.uhr.jetzt().date()};
    EXPECT_EQ(cloudtest::warte(aussteller.vorhandene(periode)), std::nullopt);
    const QString id = cloudtest::warte(aussteller.stelleAus(periode));
    const auto r = a.rechnungen.rechnung(id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, RechnungStatus::erstellt);
    EXPECT_TRUE(r->nummer.startsWith(u"RE-2026-"_s));
    ASSERT_EQ(r->positionen.size(), 2);
    EXPECT_EQ(r->positionen[1].quellPositionId, v.vorlagePositionen[1].id);
    EXPECT_EQ(rechnungsbetrag::netto(*r), 4990 + 3750);
    EXPECT_EQ(r->einleitungsText,
              u"Rechnung aus Wartungsvertrag „Notbeleuchtung\" (WV-2026-0000004, jährlich)."_s);
    EXPECT_EQ(cloudtest::warte(aussteller.vorhandene(periode)), std::optional(id));
    v.bezeichnung.clear();
    EXPECT_EQ(WartungsRechnungen::entwurf(v, periode.faelligAm, a.uhr.jetzt()).einleitungsText,
              u"Wiederkehrende Rechnung aus Vertrag WV-2026-0000004."_s);
}

// The day's proposals are announced once; a new one later that day alone; the next day all
// again. Thresholds all off skip the check.
TEST(MahnEskalation, EinmalAmTagGemeldet)
{
    QTemporaryDir tmp;
    Einstellungen einstellungen(tmp.filePath(u"einstellungen.db"_s));
    MerkenderBenachrichtiger melder;
    TestUhr uhr(QDateTime(QDate(2026, 5, 1), QTime(9, 0)));
    MahnEskalation eskalation(einstellungen, melder, uhr);
    NutzerprofilModel profil;
    profil.mahnstufe1NachTagen = 7;
    profil.mahnstufe2NachTagen = 14;
    profil.mahnstufe3NachTagen = 21;
    const auto faellig = [&](const QString &nummer, int tage) {
        RechnungModel::Entwurf e;
        e.positionen = {RechnungPosition::neu(u"x"_s, 1, u"Stk"_s, 1000)};
        RechnungModel r = RechnungModel::entwurf(e, uhr.jetzt().addDays(-tage - 14));
        r.nummer = nummer;
        r.status = RechnungStatus::versendet;
        r.faelligAm = uhr.jetzt().addDays(-tage);
        return r;
    };
    QList<RechnungModel> liste {faellig(u"RE-1"_s, 8), faellig(u"RE-2"_s, 3)};
    EXPECT_TRUE(eskalation.pruefeUndBenachrichtige(profil, liste));
    EXPECT_EQ(melder.gezeigt,
              QList<QString> {u"1 Rechnung mahnreif|RE-1 — Zahlungserinnerung fällig (8 Tage)"_s});
    EXPECT_FALSE(eskalation.pruefeUndBenachrichtige(profil, liste));
    liste << faellig(u"RE-3"_s, 10);
    EXPECT_TRUE(eskalation.pruefeUndBenachrichtige(profil, liste));
    EXPECT_TRUE(melder.gezeigt.last().contains(u"RE-3"_s));
    EXPECT_FALSE(melder.gezeigt.last().contains(u"RE-1"_s));
    uhr.vorspulen(24 * 3600'000LL);
    EXPECT_TRUE(eskalation.pruefeUndBenachrichtige(profil, liste));
    EXPECT_TRUE(melder.gezeigt.last().startsWith(u"2 Rechnungen mahnreif|"_s));
    profil.mahnstufe1NachTagen = profil.mahnstufe2NachTagen = profil.mahnstufe3NachTagen = 0;
    uhr.vorspulen(24 * 3600'000LL);
    EXPECT_FALSE(eskalation.pruefeUndBenachrichtige(profil, liste));
    EXPECT_FALSE(eskalation.pruefeUndBenachrichtige(std::nullopt, liste));
}

namespace {

class FesterRoutenplaner final : public Routenplaner
{
public:
    std::optional<anfahrt::RouteErgebnis> antwort;
    bool scheitern = false;
    QFuture<std::optional<anfahrt::RouteErgebnis>> route(const anfahrt::Ort &,
                                                         const anfahrt::Ort &) override
    {
        if (scheitern)
            return QtFuture::makeExceptionalFuture<std::optional<anfahrt::RouteErgebnis>>(
                std::make_exception_ptr(Fehler(u"Zeitüberschreitung"_s)));
        return QtFuture::makeReadyFuture(antwort);
    }
};

} // namespace

// Without a routing service, when it fails or has no way, the travel line takes the straight
// line; a routed way is taken as it is.
TEST(Anfahrt, RoutingOderLuftlinie)
{
    QObject kontext;
    const anfahrt::Ort start {48.0, 11.0};
    const anfahrt::Ort ziel {49.0, 11.0};
    EXPECT_EQ(cloudtest::warte(anfahrt::routeBerechnen(nullptr, start, ziel, &kontext)).quelle,
              anfahrt::quelleLuftlinie);
    FesterRoutenplaner planer;
    EXPECT_FALSE(cloudtest::warte(anfahrt::routeBerechnen(&planer, start, ziel, &kontext)).exakt);
    planer.scheitern = true;
    EXPECT_EQ(cloudtest::warte(anfahrt::routeBerechnen(&planer, start, ziel, &kontext)).quelle,
              anfahrt::quelleLuftlinie);
    planer.scheitern = false;
    planer.antwort = anfahrt::RouteErgebnis {131.2, 84, true, u"OpenRouteService"_s};
    const auto r = cloudtest::warte(anfahrt::routeBerechnen(&planer, start, ziel, &kontext));
    EXPECT_TRUE(r.exakt);
    EXPECT_EQ(r.kilometer, 131.2);
    EXPECT_EQ(r.fahrzeitMinuten, 84);
}

} // namespace rechnunglistenotifiertest
