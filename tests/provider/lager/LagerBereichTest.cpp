#include "provider/lager/LagerBereich.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Id.h"
#include "logik/lager/Bestand.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "provider/AppKontext.h"
#include "provider/ZweiGeraete.h"
#include "provider/bereich/BereichsAbgleich.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/LagerDatenbank.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lagerbereich {

class LagerZweiGeraete : public zweigeraete::Geraete
{
protected:
};

LagerBuchungsWunsch wunsch(const QString &artikelId, LagerBuchungTyp typ, double menge)
{
    LagerBuchungsWunsch w;
    w.lagerArtikelId = artikelId;
    w.typ = typ;
    w.menge = menge;
    return w;
}

bool darfBuchen(const AppKontext &k)
{
    return k.firma().rechte().darf(Modul::lager, Recht::anlegen)
        && k.firma().rechte().darf(Modul::lager, Recht::bearbeiten);
}

} // namespace lagerbereich

using lagerbereich::darfBuchen;
using lagerbereich::LagerZweiGeraete;
using lagerbereich::wunsch;

INSTANTIATE_TEST_SUITE_P(Backends, LagerZweiGeraete, zweigeraete::backends(), zweigeraete::name);

// A stock of 10; one device books a receipt of 5, the other an exit of 3 before either has
// synced. A stored total would end at 15 or 7 by whichever copy came last; folded from the
// bookings both devices end at 12 and list the starting count and both movements.
TEST_P(LagerZweiGeraete, GleichzeitigeBuchungenZaehlenBeide)
{
    auto a = geraet(u"a"_s);
    auto b = geraet(u"b"_s);
    cloudtest::warte(a->anmeldung().registrieren(u"lager@licht.de"_s, u"geheim123"_s));
    cloudtest::warte(b->anmeldung().anmelden(u"lager@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !a->lager().laedt() && !b->lager().laedt() && darfBuchen(*a) && darfBuchen(*b);
    }));

    NeuerLagerArtikel neu;
    neu.appArtikelId = u"QV-00001"_s;
    neu.anfangsbestand = 10;
    const LagerArtikelModel artikel = cloudtest::warte(a->lager().artikelAnlegen(neu));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return a->lager().bestand(artikel.id) == 10; }));
    cloudtest::warte(a->lager().synchronisiere());
    cloudtest::warte(b->lager().synchronisiere());
    ASSERT_EQ(b->lager().artikel().size(), 1);
    EXPECT_EQ(b->lager().bestand(artikel.id), 10);

    (void)cloudtest::warte(a->lager().buche(wunsch(artikel.id, LagerBuchungTyp::zugang, 5)));
    (void)cloudtest::warte(b->lager().buche(wunsch(artikel.id, LagerBuchungTyp::abgang, 3)));
    EXPECT_EQ(a->lager().bestand(artikel.id), 15);
    EXPECT_EQ(b->lager().bestand(artikel.id), 7);

    cloudtest::warte(a->lager().synchronisiere());
    cloudtest::warte(b->lager().synchronisiere());
    cloudtest::warte(a->lager().synchronisiere());
    for (AppKontext *k : {a.get(), b.get()}) {
        EXPECT_EQ(k->lager().bestand(artikel.id), 12);
        QList<LagerBuchungTyp> typen;
        for (const LagerBuchungModel &buchung : k->lager().buchungsSeite(artikel.id, 0, 10))
            typen << buchung.typ;
        std::sort(typen.begin(), typen.end());
        EXPECT_EQ(typen,
                  (QList<LagerBuchungTyp> {LagerBuchungTyp::zugang,
                                           LagerBuchungTyp::abgang,
                                           LagerBuchungTyp::inventur}));
    }
}

// A booking whose stock article the file does not hold fails with a message and stores
// nothing; a receipt or exit of 0 is refused, a count of 0 (an empty shelf) is booked.
TEST_P(LagerZweiGeraete, BuchungOhneArtikelScheitertSichtbar)
{
    auto a = geraet(u"a"_s);
    cloudtest::warte(a->anmeldung().registrieren(u"lager@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return !a->lager().laedt() && darfBuchen(*a); }));

    try {
        (void)cloudtest::warte(a->lager().buche(wunsch(u"fehlt"_s, LagerBuchungTyp::zugang, 2)));
        ADD_FAILURE() << "die Buchung ohne Artikel ist durchgegangen";
    } catch (const Fehler &f) {
        EXPECT_TRUE(f.meldung().contains(u"nicht gespeichert"_s)) << f.meldung().toStdString();
    }
    EXPECT_TRUE(a->lager().buchungen().isEmpty());

    NeuerLagerArtikel neu;
    neu.appArtikelId = u"QV-00002"_s;
    neu.anfangsbestand = 4;
    const LagerArtikelModel artikel = cloudtest::warte(a->lager().artikelAnlegen(neu));
    EXPECT_THROW(
        (void)cloudtest::warte(a->lager().buche(wunsch(artikel.id, LagerBuchungTyp::abgang, 0))),
        Fehler);
    (void)cloudtest::warte(a->lager().buche(wunsch(artikel.id, LagerBuchungTyp::inventur, 0)));
    EXPECT_EQ(a->lager().bestand(artikel.id), 0);
    EXPECT_EQ(a->lager().buchungsAnzahl(artikel.id), 2);

    // one stock article per own article
    try {
        (void)cloudtest::warte(a->lager().artikelAnlegen(neu));
        ADD_FAILURE() << "ein zweiter Lagerartikel für denselben Artikel";
    } catch (const Fehler &f) {
        EXPECT_EQ(f.meldung(), u"Dieser Artikel ist bereits im Lager."_s);
    }
    EXPECT_EQ(a->lager().artikel().size(), 1);
}

// Both devices take the same own article into stock before either has synced, one through
// the stock page, the other through a goods receipt, and each books a receipt on its own
// stock article. The two stock articles are one: after syncing both devices show one article
// holding both receipts, not one article with the other device's receipt gone.
TEST_P(LagerZweiGeraete, ZweiGeraeteLegenDenselbenArtikelAnOhneBuchungsverlust)
{
    auto a = geraet(u"a"_s);
    auto b = geraet(u"b"_s);
    cloudtest::warte(a->anmeldung().registrieren(u"lager@licht.de"_s, u"geheim123"_s));
    cloudtest::warte(b->anmeldung().anmelden(u"lager@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !a->lager().laedt() && !b->lager().laedt() && darfBuchen(*a) && darfBuchen(*b);
    }));

    NeuerLagerArtikel neu;
    neu.appArtikelId = u"QV-00003"_s;
    const LagerArtikelModel aufA = cloudtest::warte(a->lager().artikelAnlegen(neu));
    const QString aufB = cloudtest::warte(b->lager().lagerArtikelFuer(neu.appArtikelId, {}));
    (void)cloudtest::warte(a->lager().buche(wunsch(aufA.id, LagerBuchungTyp::zugang, 5)));
    (void)cloudtest::warte(b->lager().buche(wunsch(aufB, LagerBuchungTyp::zugang, 3)));

    cloudtest::warte(a->lager().synchronisiere());
    cloudtest::warte(b->lager().synchronisiere());
    cloudtest::warte(a->lager().synchronisiere());
    for (AppKontext *k : {a.get(), b.get()}) {
        ASSERT_EQ(k->lager().artikel().size(), 1);
        const QString id = k->lager().artikel().constFirst().id;
        EXPECT_EQ(k->lager().bestand(id), 8);
        EXPECT_EQ(k->lager().buchungsAnzahl(id), 2);
    }
}

// 25,000 bookings of three articles, as a sync brings them from other devices: a list this
// large is folded in a worker. Once the area no longer loads, each article's stock and count
// are those of its bookings in the list, and its pages are the list's, also past the few the
// cards keep at hand; a booking made then counts once folded.
TEST_P(LagerZweiGeraete, GrosseListeGefaltetWieIhreBuchungen)
{
    auto a = geraet(u"a"_s);
    cloudtest::warte(a->anmeldung().registrieren(u"lager@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return !a->lager().laedt() && darfBuchen(*a); }));
    QStringList artikel;
    for (int i = 0; i < 3; ++i) {
        NeuerLagerArtikel neu;
        neu.appArtikelId = u"QV-0000%1"_s.arg(i + 1);
        artikel << cloudtest::warte(a->lager().artikelAnlegen(neu)).id;
    }
    const auto &art = lagerdb::buchungenArt();
    const BereichsCodec<LagerBuchungModel> codec(art.tabelle.spaltenNamen());
    const QDateTime start(QDate(2026, 1, 5), QTime(7, 0));
    QList<QVariantList> zeilen;
    for (int i = 0; i < 25'000; ++i) {
        LagerBuchungModel b;
        b.id = ids::uuid();
        b.lagerArtikelId = artikel[i % 3];
        b.typ = i % 101 == 0 ? LagerBuchungTyp::inventur
            : i % 7 == 0     ? LagerBuchungTyp::abgang
                             : LagerBuchungTyp::zugang;
        b.menge = 1 + i % 5;
        // two bookings each minute: the order of equal times decides as well
        b.datum = start.addSecs(qint64(i / 2) * 60);
        b.erstelltAm = b.datum;
        b.geaendertAm = b.datum;
        b.eigentuemerId = a->lager().buchungenStore().nutzer().uid;
        zeilen << codec.zeile(b);
    }
    a->lager().datenbank().stapel(bereich::upsertSql(art.tabelle), zeilen);
    (void)a->lager().buchungenStore().laden();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !a->lager().laedt(); }));
    ASSERT_EQ(a->lager().buchungen().size(), 25'000);

    const auto ids = [](const QList<LagerBuchungModel> &l) {
        QStringList r;
        for (const LagerBuchungModel &b : l)
            r << b.id;
        return r;
    };
    for (const QString &id : artikel) {
        SCOPED_TRACE(id.toStdString());
        QList<LagerBuchungModel> eigene;
        for (const LagerBuchungModel &b : a->lager().buchungen())
            if (b.lagerArtikelId == id)
                eigene << b;
        EXPECT_DOUBLE_EQ(a->lager().bestand(id), lager::bestand(eigene));
        EXPECT_EQ(a->lager().buchungsAnzahl(id), eigene.size());
        for (const auto &[ab, anzahl] :
             {std::pair<qsizetype, qsizetype> {0, 5}, {18, 5}, {40, 10}, {eigene.size() - 2, 5}})
            EXPECT_EQ(ids(a->lager().buchungsSeite(id, ab, anzahl)), ids(eigene.mid(ab, anzahl)))
                << ab;
    }

    const double vorher = a->lager().bestand(artikel[0]);
    (void)cloudtest::warte(a->lager().buche(wunsch(artikel[0], LagerBuchungTyp::zugang, 7)));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !a->lager().laedt(); }));
    EXPECT_DOUBLE_EQ(a->lager().bestand(artikel[0]), vorher + 7);
    EXPECT_EQ(a->lager().buchungsAnzahl(artikel[0]), 25'000 / 3 + 2);
}
