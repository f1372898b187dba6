// Symbols blitted from their kept pictures against the same symbols drawn directly: a picture
// stands for a symbol at most 1/16 px from its place, so only antialiased edges may differ, and
// a picture must never cut a symbol off.

#include "logik/plan/SymbolStempel.h"

#include "logik/plan/BauelementMaler.h"
#include "logik/plan/InstallationsMaler.h"
#include "logik/plan/LeuchtenSymbolPainter.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/PlanMaler.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/projekt/WandauslassInstanz.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A busy floor at odd places and angles: labelled luminaires (one selected, some emergency),
// furniture of every kind, outlets with texts, fire-safety signs of every kind with counts.
plan::PlanEingabe gemischteEtage(const plan::Ansicht &ansicht, bool aufAchteln)
{
    plan::PlanEingabe e;
    e.ansicht = ansicht;
    // at 0.5 px per unit, whole metres and multiples of 5 mm from a whole offset put every
    // origin on an eighth of a pixel
    const auto ort = [aufAchteln](double x, double y) {
        return aufAchteln ? QPointF(std::round(x * 200) / 200, std::round(y * 200) / 200)
                          : QPointF(x, y);
    };
    e.installationsModus = true;
    e.leuchtenLabels = true;
    for (int i = 0; i < 60; ++i) {
        LeuchtenInstanz l;
        l.id = u"l%1"_s.arg(i);
        l.position = ort(0.37 + (i % 10) * 1.173, 0.41 + (i / 10) * 1.379);
        l.rotationZ = i % 3 == 0 ? 33.5 : (i % 3 == 1 ? 90 : 0);
        if (i % 7 == 0)
            l.kontext = LeuchtenKontext::notbeleuchtung;
        e.leuchten.append(l);
    }
    const int arten = static_cast<int>(MoebelTyp::custom) + 1;
    for (int i = 0; i < arten; ++i) {
        MoebelInstanz m;
        m.id = u"m%1"_s.arg(i);
        m.typ = static_cast<MoebelTyp>(i);
        m.positionM = ort(0.9 + (i % 8) * 1.61, 9.3 + (i / 8) * 1.47);
        m.breiteM = 1.2 + 0.1 * (i % 3);
        m.tiefeM = 0.8;
        m.winkelGrad = (i * 37) % 360;
        e.etage.moebel.append(m);
    }
    QList<WandauslassInstanz> auslaesse;
    for (int i = 0; i < 24; ++i) {
        WandauslassInstanz w;
        w.id = u"w%1"_s.arg(i);
        w.raumId = u"r"_s;
        w.nummerLabel = u"WA-%1"_s.arg(i % 5);
        if (i % 3 == 0)
            w.felderOben = {WandauslassFeldTyp::wechselschalter};
        w.position = ort(0.5 + (i % 12) * 1.03, 16.2 + (i / 12) * 1.31);
        auslaesse.append(w);
    }
    e.wandauslaesseProRaum.insert(u"r"_s, auslaesse);
    for (int i = 0; i < 27; ++i) {
        auto z = BrandschutzSymbolInstanz::neu(ort(0.6 + (i % 9) * 1.37, 19.1 + (i / 9) * 1.21),
                                               static_cast<BrandschutzSymbol>(i));
        z.id = u"s%1"_s.arg(i);
        z.anzahl = i % 3 + 1;
        z.drehungGrad = (i * 29) % 360;
        e.etage.brandschutzSymbole.append(z);
    }
    return e;
}

plan::LeuchtenSymbolDaten daten(const LeuchtenInstanz &l, int i)
{
    plan::LeuchtenSymbolDaten d;
    d.laengeM = i % 4 == 0 ? 1.2 : 0.6;
    d.breiteM = i % 5 == 0 ? 0 : 0.6;
    d.durchmesserM = i % 9 == 0 ? 0.25 : 0;
    d.isym = i % 5;
    d.ausgewaehlt = i == 11;
    d.kennzeichnung = l.kontext == LeuchtenKontext::notbeleuchtung;
    d.labels = true;
    d.artikelNummer = u"PL-625-840"_s;
    d.hersteller = i % 2 == 0 ? std::optional(u"Lichtwerk"_s) : std::nullopt;
    return d;
}

// The floor's luminaires, furniture and outlets, through `stempel` or, without it, directly.
QImage male(const plan::PlanEingabe &e, qreal dpr, plan::StempelSpeicher *stempel)
{
    QImage bild(QSize(640, 560) * dpr, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(0xFF0E1117);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(e.ansicht.offset);
    p.scale(e.ansicht.scale, e.ansicht.scale);
    for (qsizetype i = 0; i < e.leuchten.size(); ++i) {
        const LeuchtenInstanz &l = e.leuchten[i];
        const plan::LeuchtenSymbolDaten d = daten(l, static_cast<int>(i));
        const auto zeichne = [&](QPainter &z) {
            plan::LeuchtenSymbolPainter::zeichneInstanz(z, e.ansicht, l, d);
        };
        if (stempel)
            stempel->zeichne(p,
                             plan::LeuchtenSymbolPainter::stempelSchluessel(l, d),
                             l.position * plan::einheitenProMeter,
                             plan::LeuchtenSymbolPainter::huelle(e.ansicht, l, d),
                             zeichne);
        else
            zeichne(p);
    }
    plan::zeichneMoebelUndSanitaer(p, e, stempel);
    plan::zeichneWandauslaesse(p, e, stempel);
    plan::zeichneBrandschutzSymbole(p, e, stempel);
    return bild;
}

struct Abweichung
{
    int groesste = 0;
    // pixels more than 3 levels off in a channel, and more than 48
    double ueber3 = 0;
    double ueber48 = 0;
};

Abweichung vergleiche(const QImage &a, const QImage &b)
{
    Abweichung w;
    qint64 n3 = 0, n48 = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *za = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *zb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(za[x]) - qRed(zb[x])),
                                    std::abs(qGreen(za[x]) - qGreen(zb[x])),
                                    std::abs(qBlue(za[x]) - qBlue(zb[x]))});
            w.groesste = std::max(w.groesste, d);
            n3 += d > 3;
            n48 += d > 48;
        }
    }
    const double alle = static_cast<double>(a.width()) * a.height();
    w.ueber3 = static_cast<double>(n3) / alle;
    w.ueber48 = static_cast<double>(n48) / alle;
    return w;
}

} // namespace

TEST(SymbolStempel, WieDirektGezeichnet)
{
    struct Fall
    {
        plan::Ansicht ansicht;
        qreal dpr;
        bool aufAchteln;
    };
    const Fall faelle[] {
        {{{40, 40}, 0.5}, 1, true},
        {{{40, 40}, 0.5}, 2, true},
        {{{17.37, 9.81}, 0.5}, 1, false},
        {{{17.37, 9.81}, 0.83}, 1, false},
        {{{17.37, 9.81}, 1.37}, 1, false},
        {{{17.37, 9.81}, 0.61}, 2, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "scale " << f.ansicht.scale << " dpr " << f.dpr
                                        << (f.aufAchteln ? " on eighths" : ""));
        const plan::PlanEingabe e = gemischteEtage(f.ansicht, f.aufAchteln);
        plan::StempelSpeicher stempel;
        const QImage direkt = male(e, f.dpr, nullptr);
        const QImage gestempelt = male(e, f.dpr, &stempel);
        EXPECT_GT(stempel.bildZeichnungen(), 0);
        const Abweichung w = vergleiche(direkt, gestempelt);
        if (f.aufAchteln) {
            // on its own step the picture is the symbol: blending rounds by a level or two, a
            // label centred exactly on half a pixel may snap either way, and a cut-off or
            // misplaced symbol would show as whole strokes
            EXPECT_LE(w.ueber3, 0.002) << "largest difference " << w.groesste;
            EXPECT_LE(w.ueber48, 0.0001) << "largest difference " << w.groesste;
        } else {
            // up to 1/16 px off: antialiased edges shift by a few levels, and a label that lies
            // near half a pixel may snap to the neighbouring one (measured: 2.2-4.4 % of the
            // pixels over 3 levels, 0.2-0.6 % over 48)
            EXPECT_LE(w.ueber3, 0.06) << "largest difference " << w.groesste;
            EXPECT_LE(w.ueber48, 0.01) << "largest difference " << w.groesste;
        }
    }
}

TEST(SymbolStempel, GleicheSymboleTeilenIhrBild)
{
    // 18.75 px apart: the origins take four places within a pixel on each axis
    plan::PlanEingabe e;
    e.ansicht = {{40, 40}, 0.5};
    plan::StempelSpeicher stempel;
    const auto male = [&] {
        QImage bild(960, 720, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::black);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(e.ansicht.offset);
        p.scale(e.ansicht.scale, e.ansicht.scale);
        for (int j = 0; j < 20; ++j)
            for (int k = 0; k < 20; ++k) {
                LeuchtenInstanz l;
                l.position = {0.4 + k * 0.75, 0.4 + j * 0.75};
                l.rotationZ = (j + k) % 2 == 0 ? 90 : 0;
                plan::LeuchtenSymbolDaten d;
                d.laengeM = d.breiteM = 0.6;
                d.isym = 4;
                stempel.zeichne(p,
                                plan::LeuchtenSymbolPainter::stempelSchluessel(l, d),
                                l.position * plan::einheitenProMeter,
                                plan::LeuchtenSymbolPainter::huelle(e.ansicht, l, d),
                                [&](QPainter &z) {
                                    plan::LeuchtenSymbolPainter::zeichneInstanz(z, e.ansicht, l, d);
                                });
            }
    };
    male();
    // 400 luminaires, two turns, 4 × 4 places in the pixel
    EXPECT_LE(stempel.bildZeichnungen(), 32);
    const int erste = stempel.bildZeichnungen();
    male();
    EXPECT_EQ(stempel.bildZeichnungen(), erste);
    // another zoom keeps none of the pictures
    e.ansicht.scale = 0.55;
    male();
    EXPECT_GT(stempel.bildZeichnungen(), erste);
    EXPECT_EQ(stempel.anzahl(), stempel.bildZeichnungen() - erste);
}

TEST(SymbolStempel, OhneRasterflaecheDirektGezeichnet)
{
    plan::StempelSpeicher stempel;
    int direkt = 0;
    const auto zeichne = [&](QPainter &z) {
        ++direkt;
        z.drawRect(QRectF(-5, -5, 10, 10));
    };
    plan::StempelSchluessel k("test");
    {
        // a plan sheet wants vectors
        QPicture bild;
        QPainter p(&bild);
        stempel.zeichne(p, k, {20, 20}, {-6, -6, 12, 12}, zeichne);
    }
    QImage bild(100, 100, QImage::Format_ARGB32_Premultiplied);
    {
        // a turned view or a see-through painter cannot take a blitted picture
        QPainter p(&bild);
        p.rotate(30);
        stempel.zeichne(p, k, {20, 20}, {-6, -6, 12, 12}, zeichne);
        p.resetTransform();
        p.setOpacity(0.5);
        stempel.zeichne(p, k, {20, 20}, {-6, -6, 12, 12}, zeichne);
    }
    EXPECT_EQ(direkt, 3);
    EXPECT_EQ(stempel.bildZeichnungen(), 0);
    {
        QPainter p(&bild);
        stempel.zeichne(p, k, {20, 20}, {-6, -6, 12, 12}, zeichne);
        stempel.zeichne(p, k, {40, 20}, {-6, -6, 12, 12}, zeichne);
    }
    EXPECT_EQ(direkt, 4);
    EXPECT_EQ(stempel.bildZeichnungen(), 1);
}

TEST(SymbolStempel, AusserhalbDerSichtWederGebautNochGezeichnet)
{
    plan::StempelSpeicher stempel;
    stempel.setzeSichtbar(QRectF(0, 0, 100, 100));
    int gezeichnet = 0;
    const auto zeichne = [&](QPainter &z) {
        ++gezeichnet;
        z.fillRect(QRectF(-5, -5, 10, 10), Qt::white);
    };
    QImage bild(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    p.scale(2, 2);
    // at 2 px per unit the hull of ±6 reaches 12 px beyond the origin; a key each, so no
    // picture serves another
    double nummer = 0;
    const auto zeichneBei = [&](const QPointF &ort) {
        plan::StempelSchluessel k("test");
        k << ++nummer;
        stempel.zeichne(p, k, ort, {-6, -6, 12, 12}, zeichne);
    };
    for (const QPointF ort : {QPointF(-7, 20), QPointF(20, 57), QPointF(-5.5, 20), QPointF(56, 56)})
        zeichneBei(ort);
    // the two whose hulls reach in
    EXPECT_EQ(stempel.bildZeichnungen(), 2);
    EXPECT_EQ(gezeichnet, 2);
    // without a known view, everything is drawn
    stempel.setzeSichtbar(std::nullopt);
    zeichneBei({-40, 20});
    EXPECT_EQ(gezeichnet, 3);
}
