// Whole plans against reference pictures we drew ourselves. They catch what the recorded
// geometry cannot: layer order, fills and their opacity, labels placed from their kept pictures,
// the isolux clip and the picture at twice the pixel density. With QV_GOLDBILDER_NEU set the
// references are written anew into tests/daten/plan instead of compared.

#include "hilfen/TestHilfen.h"
#include "logik/plan/DinSymbole.h"
#include "logik/plan/PiktogrammCache.h"
#include "logik/plan/PlanMaler.h"
#include "logik/plan/SchnittMaler.h"
#include "plattform/Warten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Antialiasing and blending may round differently on another machine: up to 3 per channel on
// at most 0.2 % of the pixels.
constexpr int goldKanalToleranz = 3;
// The limit scales with the picture: 960 of the 480,000 pixels at 800 by 600, 1400 of the 700,000
// on the 1000 by 700 symbol sheet. Exactly that many still passes.
constexpr double goldPixelAnteil = 0.002;

// Ties each luminaire to the type id "panel". The type itself only reaches the painter when a plan
// also puts it into leuchtenTypen; buero() does not. The position is in metres, while room
// polygons use plan units.
LeuchtenInstanz leuchteBei(const QString &id, QPointF m, LeuchtenKontext kontext = {})
{
    LeuchtenInstanz l;
    l.id = id;
    l.leuchtenId = u"panel"_s;
    l.position = m;
    l.kontext = kontext;
    return l;
}

// One candela row per C angle, one value per G angle, so the loop bound 5 must follow cAngles.
// Rows 0, 2 and 4 hold 380 at 45°, rows 1 and 3 hold 160: the light spreads unevenly, which makes
// a rotation show, and the row for 360° repeats the one for 0°. No length or width is set here.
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
    // All six plans of GanzePlaene start from this one and clear or add parts, so a change here
    // can alter six references.
    plan::PlanEingabe e;
    // Offset, then zoom: a plan point x lands at 60 + 1.3 x. The right wall at 520 comes to 736
    // and the lower one at 300 to 450, inside 800 by 600. At 400 by 300 the picture ends near plan
    // point (261, 184).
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
    // Copied from the door, so it keeps edge index 2; moving the door to another edge moves this
    // opening in room b too.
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
    e.etage.moebel = {tisch};
    // The ids run l00, l01, l10, l11, l20, l21, with the column first. The footprint plan selects
    // "l00" by that pattern.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            e.leuchten.append(leuchteBei(u"l%1%2"_s.arg(i).arg(j), {1.5 + 2.5 * i, 1.6 + 2.8 * j}));
    // Index 1 is l01 at (1.5, 4.4), which holds only while the loop fills the list first and
    // column by column.
    e.leuchten[1].neigungTilt = 40;
    e.leuchten[1].rotationZ = 30;
    e.leuchten.append(leuchteBei(u"n"_s, {9.2, 3}, LeuchtenKontext::notbeleuchtung));
    // 33 by 25 points at a step of 12.5 span 400 by 300, so the grid reaches exactly from wall to
    // wall of room a. Changing the step or a loop bound breaks that fit.
    isolux::LuxRaster r {u"a"_s, {0, 0}, 12.5, 12.5, {}, 500};
    QList<QList<double>> reihen;
    for (int j = 0; j <= 24; ++j) {
        QList<double> zeile;
        // Stays between 40 and 560, so no value turns negative. Row 0 is flat at 300; j = 6, k = 5
        // gives about 559 and j = 19, k = 5 about 40, a peak and a trough inside one room.
        for (int k = 0; k <= 32; ++k)
            zeile.append(300 + 260 * std::sin(j * 0.25) * std::cos(k * 0.2 - 1));
        reihen.append(zeile);
    }
    r.werte = projekt::Gitter(reihen);
    e.luxGitter = {r};
    return e;
}

// Escape routes (one leaving the rooms), an anti-panic area, a selected exit sign, rows, a light
// band with its body and a selected LED strip.
plan::PlanEingabe notbeleuchtung()
{
    plan::PlanEingabe e = buero();
    // Rooms, openings and view stay from buero(); the rest goes so that the emergency lighting is
    // drawn without furniture, general luminaires or lux values.
    e.luxGitter.clear();
    e.etage.moebel.clear();
    e.leuchten.clear();
    // The first line ends at x = 600, past the right wall at 520. The second starts at (200, 150),
    // a point on the first, and so forms a branch.
    e.rettungswege = {
        {u"w"_s, {{{30, 250}, {30, 150}, {470, 150}, {600, 150}}, {{200, 150}, {200, 40}}}}};
    e.antipanikBereiche.insert(u"a"_s, {{60, 20}, {180, 20}, {180, 110}, {60, 110}});
    LeuchtenInstanz zeichen = leuchteBei(u"z"_s, {6, 0}, LeuchtenKontext::rettungszeichen);
    zeichen.erkennungsweiteM = 2;
    e.leuchten.append(zeichen);
    e.auswahl.setze({ElementArt::rettungszeichen, u"z"_s});
    // The shared group id makes the three a band. They stand 1.4 m apart and the module below is
    // 1.2 m long, which leaves 0.2 m between neighbours.
    for (int i = 0; i < 3; ++i) {
        LeuchtenInstanz l = leuchteBei(u"b%1"_s.arg(i), {4.5 + 1.4 * i, 4.6});
        l.lichtbandGruppenId = u"band"_s;
        e.leuchten.append(l);
    }
    // Keeps the id "panel", so the luminaires made by leuchteBei() refer to this type and its
    // measures.
    LeuchteModel modul = panel();
    modul.laengeM = 1.2;
    modul.breiteM = 0.2;
    e.leuchtenTypen.insert(modul.id, modul);
    // The points share the id "s" and belong together through the group id, which is also what the
    // selection names. Their order gives the strip's course: 1.2 m along x, then 1.6 m along y.
    for (const QPointF &p : {QPointF(8.6, 0.6), QPointF(9.8, 0.6), QPointF(9.8, 2.2)}) {
        LeuchtenInstanz s = leuchteBei(u"s"_s, p);
        s.istStripeStuetzstelle = true;
        s.lichtbandGruppenId = u"stripe"_s;
        e.leuchten.append(s);
    }
    e.auswahl.setze({ElementArt::stripe, u"stripe"_s});
    e.leuchtenReihen = {{{40, 270}, {360, 270}}};
    e.notleuchteReihen = {{{430, 40}, {430, 260}}};
    return e;
}

// Installation mode with outlets, a sensor, junction boxes fed from a board, a manifold, and
// the architecture, annotations and handles over it.
plan::PlanEingabe installationUndBauteile()
{
    plan::PlanEingabe e = buero();
    e.luxGitter.clear();
    e.leuchten.clear();
    e.installationsModus = true;
    e.installationsUnterSchritt = 2;
    WandauslassInstanz wa;
    wa.id = u"wa1"_s;
    wa.position = {2, 0};
    wa.nummerLabel = u"WA-12"_s;
    wa.felderOben = {WandauslassFeldTyp::daliTaster};
    // A copy, so whatever is not set again below is shared. Without the reset of nummerLabel both
    // outlets would read WA-12, and the plan would lack an outlet with no number.
    WandauslassInstanz wb = wa;
    wb.id = u"wa2"_s;
    wb.position = {0, 3};
    wb.nummerLabel.reset();
    wb.felderOben = {WandauslassFeldTyp::raumthermostat};
    e.wandauslaesseProRaum.insert(u"a"_s, {wa, wb});
    e.auswahl.setze({ElementArt::wandauslass, u"wa1"_s});
    SensorInstanz s;
    s.id = u"s"_s;
    s.position = {5, 4};
    s.reichweiteM = 5;
    s.protokoll = SensorProtokoll::knx;
    e.sensorenProRaum.insert(u"a"_s, {s});
    UnterverteilungInstanz uv;
    uv.id = u"uv"_s;
    uv.position = {9.6, 5};
    e.etage.unterverteilungen = {uv};
    VerteilerdoseInstanz d1, d2;
    d1.id = u"d1"_s;
    d1.position = {6, 1};
    d2.id = u"d2"_s;
    d2.position = {3, 1.2};
    e.verteilerdosenProRaum.insert(u"a"_s, {d1, d2});
    HeizkreisverteilerInstanz hkv;
    hkv.id = u"h"_s;
    hkv.position = QPointF(9.6, 1);
    e.etage.heizkreisverteiler = {hkv};
    StuetzeInstanz stuetze;
    stuetze.id = u"st"_s;
    stuetze.positionM = {4, 3};
    e.etage.stuetzen = {stuetze};
    e.auswahl.setze({ElementArt::stuetze, u"st"_s});
    e.transformModus = plan::TransformModus::rotate;
    TreppeInstanz treppe;
    treppe.id = u"tr"_s;
    treppe.antrittM = {0.8, 5.2};
    treppe.austrittM = {3.4, 5.2};
    e.etage.treppen = {treppe};
    TextAnnotationInstanz text;
    text.id = u"t"_s;
    text.positionM = {0.4, 0.3};
    text.text = u"Notausgang"_s;
    e.etage.textAnnotationen = {text};
    PfeilLinieInstanz pfeil;
    pfeil.startM = {6.5, 5.2};
    pfeil.endM = {7.8, 4.2};
    pfeil.istPfeil = true;
    pfeil.farbeArgb = 0xFFECF0F1;
    e.pfeilLinien = {pfeil};
    e.bemassungen = {BemassungInstanz::zweiPunkte(u"m"_s, true, {0, 6.4}, {8, 6.4}, 0.4)};
    // The id "a" also belongs to a room; the ElementArt is what makes this the zone.
    e.auswahl.setze({ElementArt::zone, u"a"_s});
    e.zonen = {{u"a"_s, {{10, 10}, {150, 10}, {150, 120}, {10, 120}}, u"Zone"_s}};
    e.auswahl.setze({ElementArt::raum, u"b"_s});
    e.punktZug = ElementRef {ElementArt::raum, u"b"_s, {}, ElementTeil {0, 1}};
    return e;
}

// The name serves as file name under plan/ and as label in a failure, so renaming a case means
// renaming its picture. A new case fails until its reference has been written. The input is a
// function, so each plan is built only when its turn comes.
struct GoldFall
{
    const char *name;
    std::function<plan::PlanEingabe()> eingabe;
    qreal dpr = 1;
    // logical size; the sharp one shows a quarter of the plan in as many pixels
    QSize groesse {800, 600};
};

// The picture has size times dpr pixels: 400 by 300 at 2 gives 800 by 600. The ratio is set before
// the painter opens, so drawing and the size passed to paint() stay in logical units.
QImage male(const plan::PlanEingabe &e, qreal dpr, const QSize &groesse)
{
    QImage bild(groesse * dpr, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels; without the fill the bare ground would differ from run
    // to run.
    bild.fill(0xFF0E1117);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    plan::PlanMaler maler;
    maler.paint(p, e, QSizeF(groesse));
    return bild;
}

// Compares a picture with its reference in tests/daten/plan, or writes it there anew.
void vergleicheMitGold(const char *name, const QImage &ist)
{
    const QString datei = testDatei(u"plan/%1.png"_s.arg(QString::fromLatin1(name)));
    // Being set is enough, even to an empty value. The call then writes and returns, and only a
    // failed save can fail it.
    if (qEnvironmentVariableIsSet("QV_GOLDBILDER_NEU")) {
        QDir().mkpath(QFileInfo(datei).path());
        EXPECT_TRUE(ist.convertToFormat(QImage::Format_RGB32).save(datei));
        return;
    }
    // A PNG may load in another format. Both sides become RGB32, so that a scan line can be read
    // as QRgb below.
    const QImage soll = QImage(datei).convertToFormat(QImage::Format_RGB32);
    const QImage vergleich = ist.convertToFormat(QImage::Format_RGB32);
    // A missing or unreadable file gives a null picture, also after the conversion. The ASSERT
    // leaves only this function, so the remaining plans still run.
    ASSERT_FALSE(soll.isNull()) << datei.toStdString();
    // Must hold before the loop, which takes its bounds from the reference and reads both pictures
    // with them.
    ASSERT_EQ(vergleich.size(), soll.size());
    qint64 abweichend = 0;
    int groesste = 0;
    for (int y = 0; y < soll.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(vergleich.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(soll.constScanLine(y));
        for (int x = 0; x < soll.width(); ++x) {
            // The worst channel decides, not the sum: differences of 0, 4 and 3 give 4 and count
            // as deviating, 3, 3 and 3 give 3 and do not.
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])),
                                    std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            groesste = std::max(groesste, d);
            if (d > goldKanalToleranz)
                ++abweichend;
        }
    }
    // The largest difference in the message helps to tell a faint shift in shade from a shape that
    // moved.
    EXPECT_LE(abweichend, goldPixelAnteil * soll.width() * soll.height())
        << "largest difference " << groesste;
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
             // buero() leaves the type table empty, so the luminaires' type has to be added here.
             e.leuchtenTypen.insert(u"panel"_s, panel());
             e.alleFootprints = true;
             e.auswahl.setze({ElementArt::leuchte, u"l00"_s});
             return e;
         }},
        {"kabel",
         [] {
             plan::PlanEingabe e = buero();
             e.luxGitter.clear();
             e.installationsModus = true;
             e.kabelEbeneAktiv = true;
             // The second line of k1 begins where its first ends, at (380, 60). k2 runs in room b
             // and is the selected one, so one picture shows a strand in both states.
             e.kabelstraenge = {
                 {u"k1"_s,
                  {{{20, 280}, {20, 60}, {380, 60}}, {{380, 60}, {380, 120}}},
                  u"DALI Büro"_s,
                  {1},
                  {},
                  std::nullopt},
                 {u"k2"_s, {{{420, 20}, {500, 20}, {500, 250}}}, u"KNX"_s, {}, {}, std::nullopt}};
             e.auswahl.setze({ElementArt::kabelstrang, u"k2"_s});
             return e;
         }},
        {"notbeleuchtung", notbeleuchtung},
        {"installation_und_bauteile", installationUndBauteile},
    };
    for (const GoldFall &f : faelle) {
        // The checks sit in a shared helper and would all report the same place; the trace adds
        // which plan failed.
        SCOPED_TRACE(f.name);
        vergleicheMitGold(f.name, male(f.eingabe(), f.dpr, f.groesse));
    }
}

TEST(PlanGoldbild, Schnitte)
{
    // a furnished floor with a window, a door, a pendant and a tilted luminaire with its cone
    plan::SchnittEingabe e;
    e.ansicht = {{120, 420}, 1.4};
    e.geometrie.richtung = schnitt::Richtung::sued;
    e.geometrie.raeume = {{u"a"_s, {{0, 0}, {250, 0}, {250, 200}, {0, 200}}},
                          {u"b"_s, {{250, 0}, {400, 0}, {400, 200}, {250, 200}}}};
    e.raumNamen = {{u"a"_s, u"Büro"_s}, {u"b"_s, u"Besprechung"_s}};
    e.geometrie.raumHoeheM = 3.0;
    WandOeffnung fenster;
    fenster.id = u"f"_s;
    fenster.typ = WandOeffnungsTyp::fenster;
    fenster.kanteIndex = 2;
    fenster.positionEntlangM = 1.5;
    fenster.breiteM = 1.6;
    // Takes over edge index 2 from the window; it is a separate opening because it gets its own id
    // and is filed under room b.
    WandOeffnung tuer = fenster;
    tuer.id = u"t"_s;
    tuer.typ = WandOeffnungsTyp::tuer;
    tuer.positionEntlangM = 1.5;
    tuer.breiteM = 1.0;
    e.geometrie.raumOeffnungen = {{u"a"_s, {fenster}}, {u"b"_s, {tuer}}};
    // The third entry is the room under which the opening is filed.
    e.auswahl.setze({ElementArt::oeffnung, u"f"_s, u"a"_s});
    MoebelInstanz schrank;
    schrank.id = u"s"_s;
    schrank.positionM = {2, 1};
    schrank.breiteM = 1.2;
    schrank.tiefeM = 0.6;
    schrank.hoeheM = 1.8;
    schrank.bezeichnung = u"Schrank"_s;
    e.geometrie.moebel = {schrank};
    LeuchtenInstanz pendel = leuchteBei(u"p"_s, {6.5, 2});
    // 0.6 m below the ceiling height of 3.0 m, which leaves room for the suspension.
    pendel.montagehoeheM = 2.4;
    pendel.montageArtInstanz = MontageArt::pendel;
    LeuchtenInstanz geneigt = leuchteBei(u"g"_s, {3, 2});
    geneigt.neigungTilt = 25;
    e.geometrie.leuchten = {
        pendel, geneigt, leuchteBei(u"n"_s, {1, 2}, LeuchtenKontext::notbeleuchtung)};
    e.leuchtenTypen.insert(u"panel"_s, panel());
    e.lichtkegelSichtbar = true;
    // The cupboard's id. This field is separate from auswahl, which holds the window at the same
    // time.
    e.ausgewaehltesObjektId = u"s"_s;
    e.deckeWirdGezogen = true;
    e.werkzeug = plan::Werkzeug::massband;
    e.massbandPunkt1 = QPointF(20, -60);
    e.massbandPunkt2 = QPointF(230, -60);
    QImage bild(QSize(800, 600), QImage::Format_ARGB32_Premultiplied);
    bild.fill(0xFF0E1117);
    {
        // The inner block ends the painter before the picture is converted and compared.
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        plan::SchnittMaler maler;
        maler.paint(p, e, QSizeF(800, 600));
    }
    vergleicheMitGold("schnitt", bild);
}

namespace {

// Every furniture and sanitary kind, the fire-safety signs with their pictures and badges,
// the architecture kinds and the installation symbols, on one sheet.
plan::PlanEingabe symbolBogen(const PiktogrammCache &piktogramme)
{
    plan::PlanEingabe e;
    // Only the address is kept, so the cache must outlive the returned input.
    e.piktogramme = &piktogramme;
    // Counts on custom being the last kind and the values having no gaps; a kind added after it
    // would be left off the sheet.
    const int moebelArten = static_cast<int>(MoebelTyp::custom) + 1;
    for (int i = 0; i < moebelArten; ++i) {
        MoebelInstanz m;
        m.id = u"m%1"_s.arg(i);
        m.typ = static_cast<MoebelTyp>(i);
        // Eleven to a row, by integer division: i = 12 lands at (2.3, 2.3). Four rows hold 44
        // kinds; a fifth at 6.8 m would run into the sanitary row at 7.2 m.
        m.positionM = {0.8 + (i % 11) * 1.5, 0.8 + (i / 11) * 1.5};
        m.breiteM = 1.2;
        m.tiefeM = 0.9;
        e.etage.moebel.append(m);
    }
    for (int i = 0; i <= static_cast<int>(SanitaerTyp::pissoirRinne); ++i) {
        SanitaerInstanz s;
        s.id = u"s%1"_s.arg(i);
        s.typ = static_cast<SanitaerTyp>(i);
        s.positionM = {0.8 + i * 1.3, 7.2};
        s.breiteM = 0.9;
        s.tiefeM = 0.7;
        e.etage.sanitaer.append(s);
    }
    for (int i = 0; i <= static_cast<int>(BrandschutzSymbol::gebotAllgemein); ++i) {
        BrandschutzSymbolInstanz b;
        b.id = u"b%1"_s.arg(i);
        b.symbol = static_cast<BrandschutzSymbol>(i);
        // Fourteen to a row: i = 15 lands at (1.3, 9.2).
        b.positionM = {0.5 + (i % 14) * 0.8, 8.4 + (i / 14) * 0.8};
        b.groesseM = 0.5;
        // Every fifth sign gets a two-digit count, the others 1; number 3 alone is turned, by 90°.
        b.anzahl = i % 5 == 0 ? 12 : 1;
        b.drehungGrad = i == 3 ? 90 : 0;
        e.etage.brandschutzSymbole.append(b);
    }
    TreppeInstanz t;
    t.antrittM = {12, 9};
    t.austrittM = {16, 9};
    t.anzahlSteigungen = 16;
    e.etage.treppen = {t};
    SchornsteinInstanz k;
    k.positionM = {17.2, 7.2};
    k.aussenBreiteM = 0.5;
    k.aussenTiefeM = 0.3;
    k.anzahlZuege = 2;
    k.lichterQuerschnittMm = 200;
    e.etage.schornsteine = {k};
    GelaenderInstanz g;
    g.punkteM = {{12, 10.4}, {16, 10.4}};
    e.etage.gelaender = {g};
    SchachtInstanz sch;
    sch.polygon = {{880, 340}, {940, 340}, {940, 390}, {880, 390}};
    sch.typ = SchachtTyp::lueftung;
    e.etage.schaechte = {sch};
    AufzugInstanz a;
    a.schachtPolygon = {{800, 440}, {870, 440}, {870, 500}, {800, 500}};
    a.tuerKanteIndex = 2;
    e.etage.aufzuege = {a};
    for (int i = 0; i <= static_cast<int>(StuetzenQuerschnitt::rohr); ++i) {
        StuetzeInstanz s;
        s.positionM = {17.8 + (i % 2) * 0.8, 8.2 + (i / 2) * 0.8};
        s.querschnitt = static_cast<StuetzenQuerschnitt>(i);
        s.abmessungXM = 0.4;
        s.abmessungYM = 0.3;
        e.etage.stuetzen.append(s);
    }
    return e;
}

QImage maleBogen(const plan::PlanEingabe &e, double zoom, QRgb grund)
{
    const QSize groesse(1000, 700);
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(grund);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // A copy, so the same input can be painted again at another zoom.
    plan::PlanEingabe mitAnsicht = e;
    mitAnsicht.ansicht = {{20, 20}, zoom};
    plan::PlanMaler maler;
    maler.paint(p, mitAnsicht, QSizeF(groesse));
    // the installation symbols in a row under the sheet, at the plan's zoom
    p.translate(20, 20);
    p.scale(zoom, zoom);
    // 23 to a row, 40 units apart: i = 23 starts the second row at (20, 600). A full row ends at x
    // = 900, which leaves 960 free for the sensor and the board.
    for (int i = 0; i <= static_cast<int>(WandauslassFeldTyp::leer); ++i)
        dinsymbol::zeichneFeldTyp(p,
                                  QPointF(20 + (i % 23) * 40, 560 + (i / 23) * 40),
                                  static_cast<WandauslassFeldTyp>(i),
                                  10,
                                  0);
    dinsymbol::zeichneSensor(p, {960, 560}, SensorTyp::praesenzmelder, SensorProtokoll::dali, 10);
    dinsymbol::zeichneUv(p, {960, 600}, 10);
    return bild;
}

} // namespace

TEST(PlanGoldbild, SymbolBogen)
{
    // Declared before the input that points to it, so it is destroyed after it.
    PiktogrammCache piktogramme(std::make_unique<RessourcenQuelle>());
    const QFuture<void> laden = piktogramme.preload();
    // Loading runs on its own; painting before it ends could leave pictograms out and fail the
    // comparison for the wrong reason.
    ASSERT_TRUE(warten::bis([&] { return laden.isFinished(); }, 60'000));
    // Lets this thread handle what the load has queued for it before geladen() is asked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(piktogramme.geladen());
    const plan::PlanEingabe e = symbolBogen(piktogramme);
    vergleicheMitGold("symbole", maleBogen(e, 1, 0xFF0E1117));
    // at three zooms on a dark and a light ground, for the eye
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty()) {
        // Writes six files such as symbolbogen_dunkel_0.5.png; zoom 1.0 appears as "1". They do
        // not affect the test's result. At 2.5 the picture holds only the upper left 392 by 272
        // units of the sheet.
        QDir().mkpath(ordner);
        for (const double zoom : {0.5, 1.0, 2.5})
            for (const auto &[name, grund] :
                 {std::pair {"dunkel", 0xFF0E1117u}, std::pair {"hell", 0xFFF5F5F5u}})
                maleBogen(e, zoom, grund)
                    .save(QDir(ordner).filePath(
                        u"symbolbogen_%1_%2.png"_s.arg(QString::fromLatin1(name)).arg(zoom)));
    }
}
