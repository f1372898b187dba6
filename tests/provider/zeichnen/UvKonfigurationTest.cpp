#include "provider/zeichnen/UvKonfiguration.h"

#include "models/projekt/RaumModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

SonderverbraucherInstanz verbraucher(int anzahl, bool rcd)
{
    SonderverbraucherInstanz v;
    v.anzahl = anzahl;
    v.rcdPflicht = rcd;
    return v;
}

RaumModel uvRaum(QList<SonderverbraucherInstanz> sv,
                 std::optional<QString> uv = {},
                 std::optional<SteuerungsTyp> steuerung = {})
{
    RaumModel r;
    r.sonderverbraucher = std::move(sv);
    r.zustaendigeUvId = std::move(uv);
    r.steuerungsTyp = steuerung;
    return r;
}

UnterverteilungInstanz uvMitId(const QString &id)
{
    UnterverteilungInstanz uv;
    uv.id = id;
    return uv;
}

} // namespace

TEST(UvKonfiguration, ZaehltSchutzorganeAusDenVersorgtenRaeumen)
{
    struct Fall
    {
        const char *name;
        QList<SonderverbraucherInstanz> sv;
        int fi, ls;
    };
    const QList<Fall> faelle {
        {"keine", {}, 2, 0},
        {"eine mit RCD", {verbraucher(1, true)}, 2, 1},
        {"drei mit RCD", {verbraucher(1, true), verbraucher(1, true), verbraucher(1, true)}, 4, 3},
        {"Summe 5 mit RCD", {verbraucher(2, true), verbraucher(3, true)}, 6, 5},
        {"ohne RCD", {verbraucher(3, false), verbraucher(1, false)}, 2, 4},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EtageModel etage;
        etage.raeume = {uvRaum(f.sv)};
        UvKonfigEingabe e;
        e.etage = etage;
        const UvKonfigZustand z(e);
        EXPECT_EQ(z.angezeigt().anzahlFiSchutzschalter, f.fi);
        EXPECT_EQ(z.angezeigt().anzahlLsSchalter, f.ls);
        EXPECT_EQ(z.angezeigt().anzahlReihenklemmen, f.ls);
    }

    // a new board without a floor
    const UvKonfigErgebnis neu = UvKonfigZustand(UvKonfigEingabe {}).ergebnis();
    EXPECT_EQ(neu.montageArt, UvMontageArt::unterputz);
    EXPECT_EQ(neu.konfiguration.anzahlFiSchutzschalter, 2);
    EXPECT_EQ(neu.konfiguration.anzahlLsSchalter, 0);
    EXPECT_FALSE(neu.konfiguration.daliNetzteil || neu.konfiguration.knxNetzteil
                 || neu.konfiguration.daliKnxGateway);
    EXPECT_FALSE(neu.istHakErsatz);
    EXPECT_FALSE(neu.hakKonfiguration);
}

// Two boards on one floor: each counts the rooms assigned to it, a room assigned to none is
// counted by neither, and the board's own consumers are its own.
TEST(UvKonfiguration, ZweiVerteilungenZaehlenKeinenRaumDoppelt)
{
    EtageModel etage;
    etage.unterverteilungen = {uvMitId(u"a"_s), uvMitId(u"b"_s)};
    etage.raeume = {uvRaum({verbraucher(3, true)}, u"a"_s, SteuerungsTyp::knx),
                    uvRaum({verbraucher(1, false)}, u"b"_s, SteuerungsTyp::daliMitKnxGateway),
                    uvRaum({verbraucher(5, true)})};
    UvKonfigEingabe a;
    a.uvId = u"a"_s;
    a.etage = etage;
    UvKonfigEingabe b = a;
    b.uvId = u"b"_s;
    b.eigeneSonderverbraucher = {verbraucher(1, true)};

    const auto ka = UvKonfigZustand(a).angezeigt();
    EXPECT_EQ(ka.anzahlFiSchutzschalter, 4);
    EXPECT_EQ(ka.anzahlLsSchalter, 3);
    EXPECT_TRUE(ka.knxNetzteil);
    EXPECT_FALSE(ka.daliNetzteil || ka.daliKnxGateway);
    const auto kb = UvKonfigZustand(b).angezeigt();
    EXPECT_EQ(kb.anzahlFiSchutzschalter, 2);
    EXPECT_EQ(kb.anzahlLsSchalter, 2);
    EXPECT_TRUE(kb.daliNetzteil && kb.knxNetzteil && kb.daliKnxGateway);

    // with one board the unassigned room is its own
    etage.unterverteilungen = {uvMitId(u"a"_s)};
    a.etage = etage;
    EXPECT_EQ(UvKonfigZustand(a).angezeigt().anzahlLsSchalter, 8);
}

// Changing only the mounting of a stored board keeps its counts; the calculated ones replace
// them only when the user takes them.
TEST(UvKonfiguration, GespeicherteZahlenBleibenBisZurUebernahme)
{
    UnterverteilungKonfiguration gespeichert;
    gespeichert.hlakGroesse = 35;
    UvKonfigEingabe e;
    e.uvId = u"a"_s;
    e.konfiguration = gespeichert;
    e.nutzungstyp = GebaeudeNutzungstyp::buero;
    EtageModel etage;
    etage.unterverteilungen = {uvMitId(u"a"_s)};
    etage.raeume = {uvRaum({verbraucher(1, true)})};
    e.etage = etage;

    UvKonfigZustand z(e);
    z.waehleMontage(UvMontageArt::aufputz);
    EXPECT_TRUE(z.weichtAb());
    UvKonfigErgebnis r = z.ergebnis();
    EXPECT_EQ(r.montageArt, UvMontageArt::aufputz);
    EXPECT_EQ(r.konfiguration, gespeichert);
    EXPECT_EQ(r.konfiguration.anzahlLsSchalter, 12);

    z.berechneteUebernehmen();
    EXPECT_FALSE(z.weichtAb());
    r = z.ergebnis();
    EXPECT_EQ(r.konfiguration.anzahlLsSchalter, 1);
    EXPECT_EQ(r.konfiguration.anzahlFiSchutzschalter, 2);
    // the feed size of a stored board is its own, whatever the building's use
    EXPECT_EQ(r.konfiguration.hlakGroesse, 35);

    UvKonfigEingabe neu;
    for (const auto &[typ, hlak] :
         {std::pair {std::optional(GebaeudeNutzungstyp::buero), std::optional(63)},
          std::pair {std::optional(GebaeudeNutzungstyp::efh), std::optional<int>()},
          std::pair {std::optional<GebaeudeNutzungstyp>(), std::optional<int>()}}) {
        neu.nutzungstyp = typ;
        EXPECT_EQ(UvKonfigZustand(neu).ergebnis().konfiguration.hlakGroesse, hlak);
    }
}

TEST(UvKonfiguration, NurEinHakJeGebaeude)
{
    HakKonfiguration hak;
    UvKonfigEingabe e;
    e.hakErlaubt = false;
    e.hakKonfiguration = hak;
    UvKonfigZustand gesperrt(e);
    EXPECT_FALSE(gesperrt.hakWaehlbar());
    gesperrt.hakUmschalten();
    EXPECT_FALSE(gesperrt.ergebnis().istHakErsatz);

    // a board that already is the box may stop being one; its box settings go with the flag
    e.istHakErsatz = true;
    UvKonfigZustand hakUv(e);
    EXPECT_TRUE(hakUv.hakWaehlbar());
    EXPECT_EQ(hakUv.ergebnis().hakKonfiguration, hak);
    hakUv.hakUmschalten();
    EXPECT_FALSE(hakUv.ergebnis().istHakErsatz);
    EXPECT_FALSE(hakUv.ergebnis().hakKonfiguration);
    hakUv.hakUmschalten();
    EXPECT_EQ(hakUv.ergebnis().hakKonfiguration, hak);
}
