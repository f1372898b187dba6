#include "provider/anfragen/AnfrageListeNotifier.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/anfragen/AnfrageDefinition.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One device with its inquiry file on a shared cloud; `recht` false refuses every write.
struct AnGeraet
{
    QTemporaryDir tmp;
    TestUhr uhr {QDateTime(QDate(2026, 3, 5), QTime(9, 0))};
    std::unique_ptr<Datenbank> db;
    bool recht = true;
    // one right the user lacks while holding the others
    std::optional<Recht> ohne;
    AnfrageListeNotifier anfragen;

    explicit AnGeraet(Dokumente &dokumente)
        : db(Datenbank::oeffne(tmp.filePath(anfrage::definition().dateiName),
                               anfrage::definition().bereich.schema))
        , anfragen({*db,
                    dokumente,
                    uhr,
                    [] {
                        return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s};
                    },
                    [this](Modul m, Recht r) {
                        if (!recht || ohne == r)
                            throw Fehler(u"Keine Berechtigung: Anfragen "_s
                                         + namensTabelle(r).name(r));
                        EXPECT_EQ(m, Modul::anfragen);
                    }})
    {
        anfragen.ladeJetzt();
    }
};

AnfrageModel anNeu(const QString &id)
{
    AnfrageModel a;
    a.id = id;
    a.lieferantId = u"L1"_s;
    a.lieferantenname = u"Elektro Nord"_s;
    a.erstelltAm = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
    for (int i = 0; i < 3; ++i) {
        AnfragePosition p = AnfragePosition::neu(u"Zeile %1"_s.arg(i));
        p.positionsNummer = 5 + i * 40;
        a.positionen << p;
    }
    return a;
}

template <typename T> QString anFehler(QFuture<T> f)
{
    try {
        cloudtest::warte(f);
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return {};
}

} // namespace

// Numbers come from the company counter ("AF", the year, seven digits), lines are numbered
// 10, 20, 30, owner and key stamped; offline an inquiry stays a draft without number, so two
// devices never hand out one twice, and it gets the next free number at its next save.
TEST(AnfrageListeNotifier, NummernVomZaehlerUndOffline)
{
    ProtokollDokumente dokumente;
    AnGeraet a(dokumente), b(dokumente);
    const AnfrageModel erst = cloudtest::warte(a.anfragen.anfrageAnlegen(anNeu(u"A1"_s)));
    EXPECT_EQ(erst.nummer, u"AF-2026-0000001"_s);
    EXPECT_EQ(erst.eigentuemerId, u"U1"_s);
    EXPECT_EQ(erst.lizenzSchluessel, u"K1"_s);
    EXPECT_EQ(erst.positionen[0].positionsNummer, 10);
    EXPECT_EQ(erst.positionen[2].positionsNummer, 30);
    EXPECT_EQ(a.anfragen.liste().first().id, u"A1"_s);
    EXPECT_EQ(cloudtest::warte(b.anfragen.anfrageAnlegen(anNeu(u"B1"_s))).nummer,
              u"AF-2026-0000002"_s);

    dokumente.stoerung = [](const QString &) {
        return std::optional(CloudFehler(u"unavailable"_s, u"offline"_s));
    };
    const AnfrageModel offA = cloudtest::warte(a.anfragen.anfrageAnlegen(anNeu(u"A2"_s)));
    const AnfrageModel offB = cloudtest::warte(b.anfragen.anfrageAnlegen(anNeu(u"B2"_s)));
    EXPECT_TRUE(offA.nummer.isEmpty());
    EXPECT_TRUE(offB.nummer.isEmpty());
    EXPECT_EQ(offA.status, AnfrageStatus::entwurf);

    dokumente.stoerung = {};
    EXPECT_EQ(cloudtest::warte(b.anfragen.anfrageAktualisieren(offB)).nummer, u"AF-2026-0000003"_s);
    EXPECT_EQ(cloudtest::warte(a.anfragen.anfrageAktualisieren(offA)).nummer, u"AF-2026-0000004"_s);
    // a stored number is never replaced
    AnfrageModel anders = *a.anfragen.anfrage(u"A1"_s);
    anders.nummer = u"AF-1999-0000001"_s;
    EXPECT_EQ(cloudtest::warte(a.anfragen.anfrageAktualisieren(anders)).nummer,
              u"AF-2026-0000001"_s);
}

// The page's copy, opened before the inquiry was sent and taken into a quote, winds nothing
// back: its texts and lines are stored, state, links and dates stay the store's. A copy the
// store never held is refused instead of being created and uploaded.
TEST(AnfrageListeNotifier, AlteSeitenkopieSetztNichtsZurueck)
{
    ProtokollDokumente dokumente;
    AnGeraet g(dokumente);
    const AnfrageModel seite = cloudtest::warte(g.anfragen.anfrageAnlegen(anNeu(u"A1"_s)));
    cloudtest::warte(g.anfragen.alsVersendetMarkieren(u"A1"_s));
    cloudtest::warte(g.anfragen.alsAntwortMarkieren(u"A1"_s));
    cloudtest::warte(g.anfragen.alsImAngebotMarkieren(u"A1"_s, u"AN1"_s));

    AnfrageModel alt = seite;
    alt.kommission = u"Halle 3"_s;
    alt.positionen[0].ekProEinheitInCent = 990;
    const AnfrageModel gespeichert = cloudtest::warte(g.anfragen.anfrageAktualisieren(alt));
    EXPECT_EQ(gespeichert.kommission, u"Halle 3"_s);
    EXPECT_EQ(gespeichert.positionen[0].ekProEinheitInCent, 990);
    EXPECT_EQ(gespeichert.status, AnfrageStatus::inAngebotUebernommen);
    EXPECT_EQ(gespeichert.angebotId, u"AN1"_s);
    EXPECT_TRUE(gespeichert.versendetAm);
    EXPECT_TRUE(gespeichert.antwortAm);
    EXPECT_EQ(gespeichert.erstelltAm, seite.erstelltAm);

    EXPECT_EQ(anFehler(g.anfragen.anfrageAktualisieren(anNeu(u"NIE"_s))),
              u"Die Anfrage ist nicht (mehr) gespeichert — Änderungen nicht übernommen."_s);
    EXPECT_FALSE(g.anfragen.anfrage(u"NIE"_s));
}

// Marks move only from the states they follow: a cancelled inquiry never becomes sent from a
// sheet opened earlier, an unknown id changes nothing.
TEST(AnfrageListeNotifier, MarkenNurAusIhrenZustaenden)
{
    ProtokollDokumente dokumente;
    AnGeraet g(dokumente);
    (void)cloudtest::warte(g.anfragen.anfrageAnlegen(anNeu(u"A1"_s)));
    cloudtest::warte(g.anfragen.alsAntwortMarkieren(u"A1"_s));
    EXPECT_EQ(g.anfragen.anfrage(u"A1"_s)->status, AnfrageStatus::entwurf);
    cloudtest::warte(g.anfragen.alsVersendetMarkieren(u"A1"_s));
    EXPECT_EQ(g.anfragen.anfrage(u"A1"_s)->status, AnfrageStatus::versendet);
    EXPECT_EQ(g.anfragen.anfrage(u"A1"_s)->versendetAm, g.uhr.jetzt());
    cloudtest::warte(g.anfragen.anfrageStornieren(u"A1"_s, u"  Projekt gestoppt "_s));
    const auto storniert = g.anfragen.anfrage(u"A1"_s);
    EXPECT_EQ(storniert->status, AnfrageStatus::storniert);
    EXPECT_EQ(storniert->interneNotiz, u"STORNO am 05.03.2026: Projekt gestoppt"_s);
    cloudtest::warte(g.anfragen.alsVersendetMarkieren(u"A1"_s));
    cloudtest::warte(g.anfragen.alsImAngebotMarkieren(u"A1"_s, u"AN9"_s));
    EXPECT_EQ(g.anfragen.anfrage(u"A1"_s)->status, AnfrageStatus::storniert);
    EXPECT_TRUE(g.anfragen.anfrage(u"A1"_s)->angebotId.isEmpty());
    // and a page's save keeps the cancellation's line
    AnfrageModel seite = *storniert;
    seite.interneNotiz = u"anders"_s;
    EXPECT_EQ(cloudtest::warte(g.anfragen.anfrageAktualisieren(seite)).interneNotiz,
              u"STORNO am 05.03.2026: Projekt gestoppt"_s);
    cloudtest::warte(g.anfragen.alsVersendetMarkieren(u"GIBTSNICHT"_s));
    EXPECT_EQ(g.anfragen.liste().size(), 1);
}

// Cancelling needs a reason and a state that can be cancelled; only a draft the list holds is
// deleted, an unknown id (still loading, not visible) never; without the right nothing moves.
TEST(AnfrageListeNotifier, StornoLoeschenUndRechte)
{
    ProtokollDokumente dokumente;
    AnGeraet g(dokumente);
    (void)cloudtest::warte(g.anfragen.anfrageAnlegen(anNeu(u"A1"_s)));
    (void)cloudtest::warte(g.anfragen.anfrageAnlegen(anNeu(u"A2"_s)));
    struct Fall
    {
        const char *name;
        std::function<QFuture<void>()> tun;
        QString meldung;
    };
    const QList<Fall> faelle = {
        {"leerer Grund",
         [&] { return g.anfragen.anfrageStornieren(u"X"_s, u"  "_s); },
         u"Storno-Grund ist Pflicht."_s},
        {"Entwurf stornieren",
         [&] { return g.anfragen.anfrageStornieren(u"A1"_s, u"x"_s); },
         u"Anfrage AF-2026-0000001 kann im Status \"Entwurf\" nicht storniert werden."_s},
        {"unbekannte Id löschen",
         [&] { return g.anfragen.anfrageLoeschen(u"NICHT-GELADEN"_s); },
         u"Anfrage nicht gefunden — es wurde nichts gelöscht."_s},
        {"versendet löschen",
         [&] {
             cloudtest::warte(g.anfragen.alsVersendetMarkieren(u"A2"_s));
             return g.anfragen.anfrageLoeschen(u"A2"_s);
         },
         u"Anfrage AF-2026-0000002 kann nicht gelöscht werden — Aufbewahrungspflicht 6 Jahre als "
         "Geschäftsbrief (§147 AO + §257 HGB)."_s},
        {"versendet zweimal stornieren",
         [&] {
             cloudtest::warte(g.anfragen.anfrageStornieren(u"A2"_s, u"weg"_s));
             return g.anfragen.anfrageStornieren(u"A2"_s, u"nochmal"_s);
         },
         u"Anfrage AF-2026-0000002 kann im Status \"Storniert\" nicht storniert werden."_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(anFehler(f.tun()), f.meldung);
    }

    g.recht = false;
    EXPECT_EQ(anFehler(g.anfragen.anfrageAnlegen(anNeu(u"A3"_s))),
              u"Keine Berechtigung: Anfragen anlegen"_s);
    EXPECT_EQ(anFehler(g.anfragen.anfrageAktualisieren(*g.anfragen.anfrage(u"A1"_s))),
              u"Keine Berechtigung: Anfragen bearbeiten"_s);
    EXPECT_EQ(anFehler(g.anfragen.alsVersendetMarkieren(u"A1"_s)),
              u"Keine Berechtigung: Anfragen bearbeiten"_s);
    EXPECT_EQ(anFehler(g.anfragen.anfrageLoeschen(u"A1"_s)),
              u"Keine Berechtigung: Anfragen loeschen"_s);
    EXPECT_EQ(g.anfragen.anfrage(u"A1"_s)->status, AnfrageStatus::entwurf);

    g.recht = true;
    cloudtest::warte(g.anfragen.anfrageLoeschen(u"A1"_s));
    EXPECT_FALSE(g.anfragen.anfrage(u"A1"_s));
}

// A supplier's answer puts its prices onto the stored lines: with prices the inquiry is
// answered, without it keeps its state and the warnings.
TEST(AnfrageListeNotifier, AntwortUebernehmen)
{
    ProtokollDokumente dokumente;
    AnGeraet g(dokumente);
    AnfrageModel a = cloudtest::warte(g.anfragen.anfrageAnlegen(anNeu(u"A1"_s)));
    cloudtest::warte(g.anfragen.alsVersendetMarkieren(u"A1"_s));
    AnfrageModel antwort = a;
    antwort.uglFehler = u"Pos. 10 Zeile 0: Preis 0 — bleibt offen"_s;
    antwort.uglAntwortPfad = u"/tmp/antwort.ugl"_s;
    cloudtest::warte(g.anfragen.antwortUebernehmen(antwort, 0));
    EXPECT_EQ(g.anfragen.anfrage(u"A1"_s)->status, AnfrageStatus::versendet);
    EXPECT_EQ(g.anfragen.anfrage(u"A1"_s)->uglFehler, antwort.uglFehler);
    antwort.positionen[1].ekProEinheitInCent = 420;
    antwort.uglFehler.clear();
    cloudtest::warte(g.anfragen.antwortUebernehmen(antwort, 1));
    const auto b = g.anfragen.anfrage(u"A1"_s);
    EXPECT_EQ(b->status, AnfrageStatus::antwortErhalten);
    EXPECT_EQ(b->positionen[1].ekProEinheitInCent, 420);
    EXPECT_EQ(b->uglAntwortImportiertAm, g.uhr.jetzt());
}

// The UGL file written is recorded on the stored inquiry, clears an earlier error, and a
// page's save from a copy opened before does not take the record back; without the right to
// edit nothing is recorded.
TEST(AnfrageListeNotifier, UglExportVermerken)
{
    ProtokollDokumente dokumente;
    AnGeraet g(dokumente);
    const AnfrageModel seite = cloudtest::warte(g.anfragen.anfrageAnlegen(anNeu(u"A1"_s)));
    AnfrageModel fehler = seite;
    fehler.uglFehler = u"alter Fehler"_s;
    fehler.uglAntwortPfad = u"/tmp/a.ugl"_s;
    cloudtest::warte(g.anfragen.alsVersendetMarkieren(u"A1"_s));
    cloudtest::warte(g.anfragen.antwortUebernehmen(fehler, 0));
    ASSERT_EQ(g.anfragen.anfrage(u"A1"_s)->uglFehler, u"alter Fehler"_s);

    cloudtest::warte(g.anfragen.uglExportVermerken(u"A1"_s, u"/tmp/Anfrage_X.UGL"_s));
    auto a = g.anfragen.anfrage(u"A1"_s);
    EXPECT_EQ(a->uglExportPfad, u"/tmp/Anfrage_X.UGL"_s);
    EXPECT_EQ(a->uglExportiertAm, g.uhr.jetzt());
    EXPECT_EQ(a->uglFehler, QString());

    AnfrageModel alt = seite;
    alt.kommission = u"Halle 3"_s;
    (void)cloudtest::warte(g.anfragen.anfrageAktualisieren(alt));
    a = g.anfragen.anfrage(u"A1"_s);
    EXPECT_EQ(a->kommission, u"Halle 3"_s);
    EXPECT_EQ(a->uglExportPfad, u"/tmp/Anfrage_X.UGL"_s);

    g.recht = false;
    EXPECT_TRUE(anFehler(g.anfragen.uglExportVermerken(u"A1"_s, u"/tmp/B.UGL"_s))
                    .startsWith(u"Keine Berechtigung"_s));
    EXPECT_EQ(g.anfragen.anfrage(u"A1"_s)->uglExportPfad, u"/tmp/Anfrage_X.UGL"_s);
}

// Cancelling takes back a letter the supplier holds: it needs the right to approve, editing
// alone is not enough.
TEST(AnfrageListeNotifier, StornoVerlangtFreigabe)
{
    ProtokollDokumente dokumente;
    AnGeraet g(dokumente);
    (void)cloudtest::warte(g.anfragen.anfrageAnlegen(anNeu(u"A1"_s)));
    cloudtest::warte(g.anfragen.alsVersendetMarkieren(u"A1"_s));
    g.ohne = Recht::freigeben;
    EXPECT_TRUE(anFehler(g.anfragen.anfrageStornieren(u"A1"_s, u"doppelt"_s))
                    .startsWith(u"Keine Berechtigung"_s));
    EXPECT_EQ(g.anfragen.anfrage(u"A1"_s)->status, AnfrageStatus::versendet);
    g.ohne.reset();
    cloudtest::warte(g.anfragen.anfrageStornieren(u"A1"_s, u"doppelt"_s));
    EXPECT_EQ(g.anfragen.anfrage(u"A1"_s)->status, AnfrageStatus::storniert);
}
