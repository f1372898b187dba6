#include "logik/planung/RaumUrteil.h"

#include "logik/normen/DinNormenDaten.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace raumurteiltest {

using namespace Qt::StringLiterals;
using raumurteil::Groesse;
using raumurteil::Stand;
using raumurteil::UgrVerfahren;

namespace {

// Writing and reading in an office as EN 12464-1:2021 tabulates it: 500 lx, U₀ 0.60, UGR 19,
// Ra 80, Ēm,wall 150 lx, Ēm,ceiling 100 lx, Ēz 150 lx.
NormAufgabe buero()
{
    NormAufgabe a;
    a.bezeichnung = u"Schreiben"_s;
    a.emSoll = 500;
    a.uoMin = 0.6;
    a.ugrMax = 19;
    a.raMin = 80;
    a.emWandOverride = 150;
    a.emDeckeOverride = 100;
    a.emZylindrischOverride = 150;
    return a;
}

RaumModel berechnet()
{
    RaumModel r;
    r.emMittelwert = 520;
    r.uniformitaet = 0.65;
    r.ugr = 18.6;
    r.ugrBerechnet = 19.6;
    r.raIst = 82;
    r.wandEmMittel = 180;
    r.deckenEmMittel = 170;
    r.zylindrischEm = 200;
    return r;
}

} // namespace

// Each value fails the room on its own, a value equal to its target passes, and the verdict
// names the value it failed on.
TEST(RaumUrteil, JedeGroesseEntscheidet)
{
    const NormAufgabe a = buero();
    ASSERT_EQ(a.emDecke(), 100);
    struct Fall
    {
        const char *name;
        void (*aendere)(RaumModel &);
        std::optional<Groesse> verfehlt;
        qint64 emSoll = 500;
    };
    const Fall faelle[] = {
        {"alles erfüllt", [](RaumModel &) {}, std::nullopt},
        {"Em gleich Soll", [](RaumModel &r) { r.emMittelwert = 500; }, std::nullopt},
        {"Em knapp darunter", [](RaumModel &r) { r.emMittelwert = 499.6; }, Groesse::em},
        {"U0 darunter", [](RaumModel &r) { r.uniformitaet = 0.59; }, Groesse::uo},
        {"UGR gleich Grenze", [](RaumModel &r) { r.ugr = 19.0; }, std::nullopt},
        {"UGR darüber", [](RaumModel &r) { r.ugr = 19.1; }, Groesse::ugr},
        {"Ra darunter", [](RaumModel &r) { r.raIst = 79; }, Groesse::ra},
        {"Wand darunter", [](RaumModel &r) { r.wandEmMittel = 149; }, Groesse::wand},
        {"Decke darunter", [](RaumModel &r) { r.deckenEmMittel = 99; }, Groesse::decke},
        {"Decke gleich Soll", [](RaumModel &r) { r.deckenEmMittel = 100; }, std::nullopt},
        {"Zylindrisch darunter", [](RaumModel &r) { r.zylindrischEm = 140; }, Groesse::zylindrisch},
        {"Em keine Zahl",
         [](RaumModel &r) { r.emMittelwert = std::numeric_limits<double>::quiet_NaN(); },
         Groesse::em},
        {"Em 0 lx bei Soll 0", [](RaumModel &r) { r.emMittelwert = 0; }, Groesse::em, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        RaumModel r = berechnet();
        f.aendere(r);
        NormAufgabe aufgabe = a;
        aufgabe.emSoll = f.emSoll;
        const auto u = raumurteil::beurteile(r, &aufgabe);
        EXPECT_EQ(u.stand, Stand::bewertet);
        EXPECT_EQ(u.ok(), !f.verfehlt.has_value());
        EXPECT_EQ(u.pruefungen.size(), 7);
        for (const auto &p : u.pruefungen)
            EXPECT_EQ(p.erfuellt, !f.verfehlt || p.groesse != *f.verfehlt)
                << raumurteil::label(p.groesse).toStdString();
        // the reason a card shows beside its values: the failing one alone, or nothing
        const QString grund = raumurteil::verfehlt(r, u);
        if (f.verfehlt) {
            EXPECT_TRUE(grund.startsWith(raumurteil::label(*f.verfehlt) + u' '))
                << grund.toStdString();
            EXPECT_FALSE(grund.contains(u';'));
        } else {
            EXPECT_TRUE(grund.isEmpty()) << grund.toStdString();
        }
    }
    // the audit's room: three values met, the ceiling not
    RaumModel decke = berechnet();
    decke.deckenEmMittel = 72;
    NormAufgabe hundert = a;
    hundert.emDeckeOverride = 100;
    EXPECT_EQ(raumurteil::verfehlt(decke, raumurteil::beurteile(decke, &hundert)),
              u"Decke 72 lx, Soll ≥ 100 lx"_s);
}

// The room is judged by the tabular UGR (the value the norm limits); the point value stands in
// only where no type has a UGR table. 18.6 passes 19 although the point value 19.6 would not.
TEST(RaumUrteil, EinUgrMitSeinemVerfahren)
{
    const NormAufgabe a = buero();
    RaumModel r = berechnet();
    auto u = raumurteil::beurteile(r, &a);
    ASSERT_TRUE(u.ugr);
    EXPECT_EQ(*u.ugr, (raumurteil::Ugr {18.6, UgrVerfahren::tabelle}));
    EXPECT_EQ(u.ok(), true);
    EXPECT_EQ(raumurteil::ugrLabel(u.ugr->verfahren), u"UGR (Tabelle)"_s);

    r.ugr.reset();
    u = raumurteil::beurteile(r, &a);
    EXPECT_EQ(*u.ugr, (raumurteil::Ugr {19.6, UgrVerfahren::punkt}));
    EXPECT_EQ(u.ok(), false);
    EXPECT_FALSE(u.pruefung(Groesse::ugr)->erfuellt);

    r.ugrBerechnet.reset();
    u = raumurteil::beurteile(r, &a);
    EXPECT_FALSE(u.ugr);
    EXPECT_EQ(u.pruefung(Groesse::ugr), nullptr) << "a missing value is not judged";
    EXPECT_EQ(u.ok(), true);
}

// Without a mean there is nothing judged; without a task there is nothing to judge by: neither
// is a pass or a failure.
TEST(RaumUrteil, OhneWertOderAufgabeKeinUrteil)
{
    const NormAufgabe a = buero();
    RaumModel r;
    auto u = raumurteil::beurteile(r, &a);
    EXPECT_EQ(u.stand, Stand::nichtBerechnet);
    EXPECT_FALSE(u.ok());
    EXPECT_EQ(raumurteil::text(u), u"Nicht berechnet"_s);

    r = berechnet();
    u = raumurteil::beurteile(r, nullptr);
    EXPECT_EQ(u.stand, Stand::ohneAufgabe);
    EXPECT_FALSE(u.ok());
    EXPECT_TRUE(u.pruefungen.isEmpty());
    EXPECT_EQ(u.ugr->verfahren, UgrVerfahren::tabelle) << "the UGR is still shown";
    EXPECT_EQ(raumurteil::text(u), u"Keine Sehaufgabe gewählt"_s);

    r.normBereich = u"Bürogebäude – Gibt es nicht"_s;
    EXPECT_EQ(raumurteil::beurteile(r).stand, Stand::ohneAufgabe);
}

// The stored text finds its task in the norm table with or without a bracketed lux note.
TEST(RaumUrteil, AufgabeAusDemNormText)
{
    const QString ablage = u"Bürogebäude – Ablage, Kopieren u. Ä."_s;
    for (const QString &text : {ablage, ablage + u" (300 lx)"_s, u"  "_s + ablage + u" "_s}) {
        SCOPED_TRACE(text.toStdString());
        const auto a = raumurteil::aufgabeFuer(text);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->emSoll, 300);
    }
    EXPECT_FALSE(raumurteil::aufgabeFuer({}));
    // A room that names its task alone, as quick planning stored it, is judged by the task when
    // no other area has a task of that name; a name that several areas share leaves it open.
    QHash<QString, QSet<QString>> bereicheJeAufgabe;
    for (const NormEintrag &e : DinNormenDaten::alleAufgaben())
        bereicheJeAufgabe[e.aufgabe.bezeichnung].insert(e.bereich.bezeichnung);
    int eindeutig = 0;
    int geteilt = 0;
    for (const NormEintrag &e : DinNormenDaten::alleAufgaben()) {
        SCOPED_TRACE(e.aufgabe.bezeichnung.toStdString());
        const auto a = raumurteil::aufgabeFuer(e.aufgabe.bezeichnung);
        if (bereicheJeAufgabe.value(e.aufgabe.bezeichnung).size() == 1) {
            ++eindeutig;
            ASSERT_TRUE(a);
            EXPECT_EQ(a->bezeichnung, e.aufgabe.bezeichnung);
        } else if (!DinNormenDaten::aufgabeMitLabel(e.aufgabe.bezeichnung)) {
            ++geteilt;
            EXPECT_FALSE(a);
        }
    }
    EXPECT_GT(eindeutig, 0);
    EXPECT_GT(geteilt, 0);
    RaumModel r = berechnet();
    r.normBereich = ablage + u" (300 lx)"_s;
    const auto u = raumurteil::beurteile(r);
    EXPECT_EQ(u.stand, Stand::bewertet);
    EXPECT_EQ(u.pruefung(Groesse::em)->soll, 300);
}

// A free text without a task of the table but with "(200 lx)" judges the mean alone.
TEST(RaumUrteil, ZielImFreienText)
{
    EXPECT_EQ(raumurteil::zielLuxImText(u"Flur (100lx) und Treppe (150 lx)"_s), 100);
    EXPECT_FALSE(raumurteil::zielLuxImText(u"Lager"_s));
    EXPECT_FALSE(raumurteil::zielLuxImText(u"Lager (0 lx)"_s));
    RaumModel r = berechnet();
    r.normBereich = u"Lager (200 lx)"_s;
    r.emMittelwert = 199.6;
    auto u = raumurteil::beurteile(r);
    EXPECT_EQ(u.stand, Stand::bewertet);
    EXPECT_EQ(u.ok(), false);
    ASSERT_EQ(u.pruefungen.size(), 1);
    EXPECT_FALSE(u.aufgabe);
    r.emMittelwert = 200;
    EXPECT_EQ(raumurteil::beurteile(r).ok(), true);
}

// The rows every place prints: the same texts, the UGR under its method's label, targets and
// results only where judged.
TEST(RaumUrteil, ZeilenWieAngezeigt)
{
    const NormAufgabe a = buero();
    RaumModel r = berechnet();
    r.deckenEmMittel = 92;
    const auto u = raumurteil::beurteile(r, &a);
    using Z = raumurteil::Zeile;
    const QList<Z> erwartet {
        {Groesse::em, u"Em"_s, u"520 lx"_s, u"≥ 500 lx"_s, true},
        {Groesse::uo, u"U₀"_s, u"0,65"_s, u"≥ 0,60"_s, true},
        {Groesse::ugr, u"UGR (Tabelle)"_s, u"18,6"_s, u"≤ 19"_s, true},
        {Groesse::ra, u"Ra"_s, u"82"_s, u"≥ 80"_s, true},
        {Groesse::wand, u"Wand"_s, u"180 lx"_s, u"≥ 150 lx"_s, true},
        {Groesse::decke, u"Decke"_s, u"92 lx"_s, u"≥ 100 lx"_s, false},
        {Groesse::zylindrisch, u"Zylindrisch"_s, u"200 lx"_s, u"≥ 150 lx"_s, true},
    };
    EXPECT_EQ(raumurteil::zeilen(r, u), erwartet);
    EXPECT_EQ(raumurteil::text(u), u"Norm nicht erfüllt"_s);

    r.emMittelwert = std::numeric_limits<double>::quiet_NaN();
    const auto ohne = raumurteil::beurteile(r, nullptr);
    const auto z = raumurteil::zeilen(r, ohne);
    ASSERT_EQ(z.size(), 7);
    EXPECT_EQ(z[0], (Z {Groesse::em, u"Em"_s, u"– lx"_s, {}, std::nullopt}));
    EXPECT_TRUE(std::ranges::none_of(z, [](const Z &e) { return e.erfuellt.has_value(); }));
}

// A task whose table row gives no wall, ceiling or cylindrical target: the room's surface
// values are shown as not tabulated and judged by nothing, so a dim ceiling fails no norm that
// asks nothing of it, and the verdict rests on Em, U₀, UGR and Ra alone. A row that gives one of
// them judges that one.
TEST(RaumUrteil, NichtTabellierteFlaechenBleibenOhneUrteil)
{
    NormAufgabe a = buero();
    a.emWandOverride.reset();
    a.emDeckeOverride.reset();
    a.emZylindrischOverride.reset();
    RaumModel r = berechnet();
    r.wandEmMittel = 5;
    r.deckenEmMittel = 3;
    r.zylindrischEm = 4;
    auto u = raumurteil::beurteile(r, &a);
    EXPECT_EQ(u.ok(), true);
    EXPECT_EQ(u.pruefungen.size(), 4);
    EXPECT_EQ(u.nichtTabelliert,
              (QList<Groesse> {Groesse::wand, Groesse::decke, Groesse::zylindrisch}));
    const auto z = raumurteil::zeilen(r, u);
    ASSERT_EQ(z.size(), 7);
    EXPECT_EQ(z[5],
              (raumurteil::Zeile {
                  Groesse::decke, u"Decke"_s, u"3 lx"_s, u"nicht tabelliert"_s, std::nullopt}));
    EXPECT_TRUE(raumurteil::verfehlt(r, u).isEmpty());

    a.emDeckeOverride = 100;
    u = raumurteil::beurteile(r, &a);
    EXPECT_EQ(u.ok(), false);
    EXPECT_EQ(u.nichtTabelliert, (QList<Groesse> {Groesse::wand, Groesse::zylindrisch}));
    EXPECT_EQ(raumurteil::verfehlt(r, u), u"Decke 3 lx, Soll ≥ 100 lx"_s);
    // a value the room does not hold is neither judged nor listed
    r.wandEmMittel = std::nullopt;
    EXPECT_EQ(raumurteil::beurteile(r, &a).nichtTabelliert, QList<Groesse> {Groesse::zylindrisch});
}

} // namespace raumurteiltest
