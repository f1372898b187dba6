// Whole plans against reference pictures we drew ourselves. They catch what the recorded
// geometry cannot: layer order, fills and their opacity, labels placed from their kept pictures,
// the isolux clip and the picture at twice the pixel density. With QV_GOLDBILDER_NEU set the
// references are written anew into tests/daten/plan instead of compared.

#include "hilfen/TestHilfen.h"
#include "logik/plan/PlanMaler.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Antialiasing and blending may round differently on another machine: up to 3 per channel on
// at most 0.2 % of the pixels.
constexpr int goldKanalToleranz = 3;
constexpr double goldPixelAnteil = 0.002;

LeuchtenInstanz leuchteBei(const QString &id, QPointF m, LeuchtenKontext kontext = {})
{
    LeuchtenInstanz l;
    l.id = id;
    l.leuchtenId = u"panel"_s;
    l.position = m;
    l.kontext = kontext;
    return l;
}

LeuchteModel panel()
{
    LeuchteModel l;
    l.id = u"panel"_s;
    l.cAngles = {0, 90, 180, 270, 360};
    l.gAngles = {0, 45, 90};
    for (int i = 0; i < 5; ++i)
        l.candelaMatrix.append({400, i % 2 == 0 ? 380.0 : 160.0, 0});
    return l;
}

// Two rooms with doors, windows, furniture, luminaires (one emergency, one tilted) and the
// illuminance of the larger room.
plan::PlanEingabe buero()
{
    plan::PlanEingabe e;
    e.ansicht = {{60, 60}, 1.3};
    e.raeume = {{u"a"_s, {{0, 0}, {400, 0}, {400, 300}, {0, 300}}, u"Büro"_s},
                {u"b"_s, {{400, 0}, {520, 0}, {520, 300}, {400, 300}}, u"Lager"_s}};
    WandOeffnung tuer;
    tuer.typ = WandOeffnungsTyp::tuer;
    tuer.kanteIndex = 2;
    tuer.positionEntlangM = 2;
    tuer.breiteM = 1.2;
    WandOeffnung fenster;
    fenster.typ = WandOeffnungsTyp::fenster;
    fenster.kanteIndex = 0;
    fenster.positionEntlangM = 4;
    fenster.breiteM = 2;
    e.raumOeffnungen.insert(u"a"_s, {tuer, fenster});
    WandOeffnung durchbruch = tuer;
    durchbruch.typ = WandOeffnungsTyp::durchbruch;
    durchbruch.breiteM = 0.9;
    durchbruch.positionEntlangM = 3;
    e.raumOeffnungen.insert(u"b"_s, {durchbruch});
    MoebelInstanz tisch;
    tisch.id = u"t"_s;
    tisch.positionM = {4, 3};
    tisch.breiteM = 1.6;
    tisch.tiefeM = 0.8;
    tisch.winkelGrad = 15;
    e.moebel = {tisch};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            e.leuchten.append(leuchteBei(u"l%1%2"_s.arg(i).arg(j), {1.5 + 2.5 * i, 1.6 + 2.8 * j}));
    e.leuchten[1].neigungTilt = 40;
    e.leuchten[1].rotationZ = 30;
    e.leuchten.append(leuchteBei(u"n"_s, {9.2, 3}, LeuchtenKontext::notbeleuchtung));
    isolux::LuxRaster r {u"a"_s, {0, 0}, 12.5, 12.5, {}, 500};
    for (int j = 0; j <= 24; ++j) {
        QList<double> zeile;
        for (int k = 0; k <= 32; ++k)
            zeile.append(300 + 260 * std::sin(j * 0.25) * std::cos(k * 0.2 - 1));
        r.werte.append(zeile);
    }
    e.luxGitter = {r};
    return e;
}

struct GoldFall
{
    const char *name;
    std::function<plan::PlanEingabe()> eingabe;
    qreal dpr = 1;
    // logical size; the sharp one shows a quarter of the plan in as many pixels
    QSize groesse {800, 600};
};

QImage male(const plan::PlanEingabe &e, qreal dpr, const QSize &groesse)
{
    QImage bild(groesse * dpr, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(0xFF0E1117);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    plan::PlanMaler maler;
    maler.paint(p, e, QSizeF(groesse));
    return bild;
}

} // namespace

TEST(PlanGoldbild, GanzePlaene)
{
    const GoldFall faelle[] = {
        {"buero", buero},
        {"buero_dpr2", buero, 2, {400, 300}},
        {"footprints_und_auswahl",
         [] {
             plan::PlanEingabe e = buero();
             e.luxGitter.clear();
             e.leuchtenTypen.insert(u"panel"_s, panel());
             e.alleFootprints = true;
             e.ausgewaehlteLeuchteId = u"l00"_s;
             return e;
         }},
        {"kabel",
         [] {
             plan::PlanEingabe e = buero();
             e.luxGitter.clear();
             e.installationsModus = true;
             e.kabelEbeneAktiv = true;
             e.kabelstraenge = {{u"k1"_s,
                                 {{{20, 280}, {20, 60}, {380, 60}}, {{380, 60}, {380, 120}}},
                                 u"DALI Büro"_s,
                                 {1},
                                 {}},
                                {u"k2"_s, {{{420, 20}, {500, 20}, {500, 250}}}, u"KNX"_s, {}, {}}};
             e.ausgewaehlterKabelstrangId = u"k2"_s;
             return e;
         }},
    };
    const bool neu = qEnvironmentVariableIsSet("QV_GOLDBILDER_NEU");
    for (const GoldFall &f : faelle) {
        SCOPED_TRACE(f.name);
        const QImage ist = male(f.eingabe(), f.dpr, f.groesse);
        const QString datei = testDatei(u"plan/%1.png"_s.arg(QString::fromLatin1(f.name)));
        if (neu) {
            QDir().mkpath(QFileInfo(datei).path());
            ASSERT_TRUE(ist.convertToFormat(QImage::Format_RGB32).save(datei));
            continue;
        }
        const QImage soll = QImage(datei).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(soll.isNull()) << datei.toStdString();
        const QImage vergleich = ist.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(vergleich.size(), soll.size());
        qint64 abweichend = 0;
        int groesste = 0;
        for (int y = 0; y < soll.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(vergleich.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(soll.constScanLine(y));
            for (int x = 0; x < soll.width(); ++x) {
                const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])),
                                        std::abs(qGreen(a[x]) - qGreen(b[x])),
                                        std::abs(qBlue(a[x]) - qBlue(b[x]))});
                groesste = std::max(groesste, d);
                if (d > goldKanalToleranz)
                    ++abweichend;
            }
        }
        EXPECT_LE(abweichend, goldPixelAnteil * soll.width() * soll.height())
            << "largest difference " << groesste;
    }
}
