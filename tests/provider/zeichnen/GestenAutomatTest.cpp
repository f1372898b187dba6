#include "provider/zeichnen/GestenAutomat.h"

#include "plattform/TestUhr.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

struct ProtokollZiel final : GestenZiel
{
    plan::Ansicht a;
    bool auswahl = true;
    bool sperre = false;
    bool greiftPunkt = false;
    ZugZielErgebnis zugZiel = ZugZielErgebnis::nichts;
    QList<QPointF> taps;
    int langeDruecke = 0;
    int zugZiele = 0;
    int zuege = 0;
    int abgebrochen = 0;
    int abgewaehlt = 0;

    plan::Ansicht ansicht() const override { return a; }
    void setzeAnsicht(const plan::Ansicht &neu) override { a = neu; }
    bool auswahlWerkzeug() const override { return auswahl; }
    bool gesperrt() const override { return sperre; }
    bool langerDruck(QPointF) override
    {
        ++langeDruecke;
        return greiftPunkt;
    }
    ZugZielErgebnis zugZielErkennen(QPointF) override
    {
        ++zugZiele;
        return zugZiel;
    }
    void ziehen(QPointF, bool bewegt) override { zuege += bewegt ? 1 : 0; }
    bool zugBeenden(bool bewegt) override { return bewegt && zugZiel != ZugZielErgebnis::nichts; }
    void abbrechen() override { ++abgebrochen; }
    void tippen(QPointF p) override { taps.append(p); }
    void allesAbwaehlen() override { ++abgewaehlt; }
};

struct Umgebung
{
    ProtokollZiel ziel;
    TestUhr uhr;
    GestenAutomat automat {ziel, uhr};

    // One pointer down, moved by `weg` pixels along x, lifted after `dauerMs`.
    void geste(ZeigerArt art, double weg, int dauerMs = 0, QPointF start = {100, 100})
    {
        automat.zeigerRunter(art, false, start);
        automat.start(start, 1);
        automat.update(start + QPointF(weg, 0), 1, 1);
        uhr.vorspulen(dauerMs);
        automat.ende();
        automat.zeigerHoch(start + QPointF(weg, 0));
    }

    void pinch(QPointF fokus, double skala)
    {
        automat.zeigerRunter(ZeigerArt::beruehrung, false, fokus);
        automat.zeigerRunter(ZeigerArt::beruehrung, false, fokus);
        automat.start(fokus, 2);
        automat.update(fokus, skala, 2);
        automat.ende();
        automat.zeigerHoch(fokus);
        automat.zeigerHoch(fokus);
    }
};

TEST(GestenAutomat, TapToleranzHaengtAmZeiger)
{
    struct Fall
    {
        ZeigerArt art;
        double weg;
        bool tap;
    };
    const Fall faelle[] = {
        {ZeigerArt::maus, 5, true},
        {ZeigerArt::maus, 7, false},
        {ZeigerArt::beruehrung, 29, true},
        {ZeigerArt::beruehrung, 31, false},
    };
    for (const Fall &f : faelle) {
        Umgebung u;
        u.ziel.auswahl = false;
        u.geste(f.art, f.weg);
        EXPECT_EQ(u.ziel.taps.size(), f.tap ? 1 : 0) << f.weg;
    }
}

TEST(GestenAutomat, TapAmStartpunktInZeicheneinheiten)
{
    Umgebung u;
    u.ziel.a = {{10, 20}, 2};
    u.geste(ZeigerArt::maus, 3);
    ASSERT_EQ(u.ziel.taps.size(), 1);
    EXPECT_EQ(u.ziel.taps[0], QPointF(45, 40));
}

TEST(GestenAutomat, PinchHaeltFokusUndBegrenztSkala)
{
    struct Fall
    {
        double vorher;
        double faktor;
        double nachher;
    };
    const Fall faelle[] = {{1, 2, 2}, {40, 2, 50}, {0.06, 0.5, 0.05}};
    for (const Fall &f : faelle) {
        Umgebung u;
        u.ziel.a = {{30, -40}, f.vorher};
        const QPointF fokus(200, 150);
        const QPointF weltVorher = u.ziel.a.zuWelt(fokus);
        u.pinch(fokus, f.faktor);
        EXPECT_DOUBLE_EQ(u.ziel.a.scale, f.nachher);
        const QPointF weltNachher = u.ziel.a.zuWelt(fokus);
        EXPECT_NEAR(weltNachher.x(), weltVorher.x(), 1e-9);
        EXPECT_NEAR(weltNachher.y(), weltVorher.y(), 1e-9);
        EXPECT_TRUE(u.ziel.taps.isEmpty());
    }
}

TEST(GestenAutomat, PinchOhneSkalaVerschiebtNur)
{
    Umgebung u;
    u.ziel.a = {{0, 0}, 3};
    u.automat.zeigerRunter(ZeigerArt::beruehrung, false, {0, 0});
    u.automat.zeigerRunter(ZeigerArt::beruehrung, false, {0, 0});
    u.automat.start({100, 100}, 2);
    u.automat.update({130, 90}, 1, 2);
    EXPECT_EQ(u.ziel.a, (plan::Ansicht {{30, -10}, 3}));
}

TEST(GestenAutomat, TapsNachPinchErst300msSpaeter)
{
    for (const int ms : {299, 301}) {
        Umgebung u;
        u.ziel.auswahl = false;
        u.pinch({50, 50}, 1.5);
        u.uhr.vorspulen(ms);
        u.geste(ZeigerArt::beruehrung, 0);
        EXPECT_EQ(u.ziel.taps.size(), ms > 300 ? 1 : 0) << ms;
    }
}

TEST(GestenAutomat, GesteKurzNachPinchGreiftNichts)
{
    Umgebung u;
    u.ziel.greiftPunkt = true;
    u.ziel.zugZiel = ZugZielErgebnis::gegriffen;
    u.pinch({50, 50}, 1.5);
    u.uhr.vorspulen(100);
    u.geste(ZeigerArt::beruehrung, 0, 150);
    EXPECT_EQ(u.ziel.langeDruecke, 0);
    EXPECT_EQ(u.ziel.zugZiele, 0);
    EXPECT_TRUE(u.ziel.taps.isEmpty());
    EXPECT_EQ(u.automat.zustand(), TouchZustand::navigating);
    u.uhr.vorspulen(300);
    EXPECT_EQ(u.automat.zustand(), TouchZustand::idle);
}

TEST(GestenAutomat, LangerDruckGreiftPunktUndIstKeinTap)
{
    Umgebung u;
    u.ziel.greiftPunkt = true;
    u.automat.zeigerRunter(ZeigerArt::beruehrung, false, {10, 10});
    u.automat.start({10, 10}, 1);
    u.uhr.vorspulen(249);
    EXPECT_EQ(u.ziel.langeDruecke, 0);
    u.uhr.vorspulen(1);
    EXPECT_EQ(u.ziel.langeDruecke, 1);
    EXPECT_EQ(u.automat.zustand(), TouchZustand::editingPoint);
    u.automat.ende();
    EXPECT_TRUE(u.ziel.taps.isEmpty());
    EXPECT_EQ(u.automat.zustand(), TouchZustand::idle);
}

TEST(GestenAutomat, GriffNach80msWirdVomLangenDruckNichtNeuGestartet)
{
    Umgebung u;
    u.ziel.greiftPunkt = true;
    u.ziel.zugZiel = ZugZielErgebnis::gegriffen;
    u.automat.zeigerRunter(ZeigerArt::maus, false, {10, 10});
    u.automat.start({10, 10}, 1);
    u.uhr.vorspulen(300);
    EXPECT_EQ(u.ziel.zugZiele, 1);
    EXPECT_EQ(u.ziel.langeDruecke, 0);
}

TEST(GestenAutomat, ZweiterFingerBrichtZugAbStattIhnZuUebernehmen)
{
    Umgebung u;
    u.ziel.zugZiel = ZugZielErgebnis::gegriffen;
    u.automat.zeigerRunter(ZeigerArt::beruehrung, false, {10, 10});
    u.automat.start({10, 10}, 1);
    u.uhr.vorspulen(80);
    u.automat.update({60, 10}, 1, 1);
    EXPECT_EQ(u.ziel.zuege, 1);
    u.automat.zeigerRunter(ZeigerArt::beruehrung, false, {60, 60});
    u.automat.update({60, 40}, 1.2, 2);
    EXPECT_EQ(u.ziel.abgebrochen, 1);
    u.automat.update({80, 40}, 1.2, 1);
    EXPECT_EQ(u.ziel.zuege, 1);
}

TEST(GestenAutomat, RechtsklickWaehltAbRechtsZiehenVerschiebt)
{
    Umgebung u;
    u.automat.zeigerRunter(ZeigerArt::maus, true, {100, 100});
    u.automat.zeigerHoch({107, 100});
    EXPECT_EQ(u.ziel.abgewaehlt, 1);
    u.automat.zeigerRunter(ZeigerArt::maus, true, {100, 100});
    u.automat.sekundaerBewegt({40, 0});
    u.automat.zeigerHoch({140, 100});
    EXPECT_EQ(u.ziel.abgewaehlt, 1);
    EXPECT_EQ(u.ziel.a.offset, QPointF(40, 0));
    EXPECT_TRUE(u.ziel.taps.isEmpty());
}

TEST(GestenAutomat, GesperrteEtageLaesstNurAuswahlTaps)
{
    for (const bool auswahl : {true, false}) {
        Umgebung u;
        u.ziel.sperre = true;
        u.ziel.auswahl = auswahl;
        u.ziel.zugZiel = ZugZielErgebnis::gegriffen;
        u.geste(ZeigerArt::maus, 0, 100);
        EXPECT_EQ(u.ziel.taps.size(), auswahl ? 1 : 0);
        EXPECT_EQ(u.ziel.zugZiele, 0);
    }
}

TEST(GestenAutomat, ZoomUmCursor)
{
    Umgebung u;
    u.ziel.a = {{0, 0}, 45};
    u.automat.zoomUm({10, 10}, 2);
    EXPECT_DOUBLE_EQ(u.ziel.a.scale, 50);
    EXPECT_NEAR(u.ziel.a.zuWelt({10, 10}).x(), 10.0 / 45, 1e-12);
}

} // namespace
