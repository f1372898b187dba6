#include "oberflaeche/seiten/leinwand/OverlayInhalte.h"

#include "kern/Runden.h"
#include "logik/beleuchtung/LeuchtenAnordnung.h"
#include "logik/plan/Ansicht.h"
#include "models/leuchte/LeuchteModel.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The canvas palette the views share.
constexpr QRgb overlayAkzent = 0xFF00ACC1;
constexpr QRgb overlayPetrol = 0xFF00838F;
constexpr QRgb overlayOrange = 0xFFF39C12;
constexpr QRgb overlayGruen = 0xFF2ECC71;
constexpr QRgb overlayHell = 0xFFECF0F1;
constexpr QRgb overlaySekundaer = 0xFF95A5B5;
constexpr QRgb overlaySchwarz = 0xFF000000;
constexpr QRgb overlayWeiss = 0xFFFFFFFF;

// Shorter than this from the last point there is no segment to measure, drawing units.
constexpr double winkelMindestLaenge = 2;
// Below this a segment has no direction.
constexpr double winkelRichtungsLaenge = 0.001;
// An angle this close to a multiple of 45° counts as caught by it, degrees.
constexpr double winkelRastGrad = 1;
constexpr double winkelRaster = 45;

QRgb overlayAlpha(QRgb farbe, double anteil)
{
    return plan::mitAlpha(farbe, anteil);
}

struct EbenenZeile
{
    ZeichenEbene ebene;
    QString text;
    QString symbol;
    QRgb farbe;
};

const QList<EbenenZeile> &overlayEbenen()
{
    using E = ZeichenEbene;
    static const QList<EbenenZeile> zeilen {
        {E::gelaende, u"Gelände zeichnen"_s, u"terrain"_s, 0xFF2ECC71},
        {E::gebaeude, u"Gebäude zeichnen"_s, u"apartment"_s, 0xFF00838F},
        {E::raum, u"Raum zeichnen"_s, u"meeting_room"_s, 0xFFF39C12},
        {E::zone, u"Zone zeichnen"_s, u"grid_view"_s, 0xFFE74C3C},
        {E::arbeitsplatz, u"Arbeitsplatz"_s, u"desk"_s, 0xFFE74C3C},
        {E::leuchten, u"Leuchten setzen"_s, u"lightbulb"_s, 0xFFF39C12},
        {E::rettungsweg, u"Rettungsweg zeichnen"_s, u"directions_run"_s, 0xFF2ECC71},
        {E::notleuchten, u"Notleuchten setzen"_s, u"emergency"_s, 0xFF2ECC71},
        {E::heatmap, u"Heatmap"_s, u"grain"_s, 0xFF1565C0},
        {E::lvkDraufsicht, u"LVK-Draufsicht"_s, u"wb_twilight"_s, 0xFF00ACC1},
        {E::wandauslass, u"Wandauslass setzen"_s, u"power"_s, 0xFF00838F},
        {E::unterverteilung, u"UV platzieren"_s, u"electrical_services"_s, 0xFF00838F},
        {E::heizkreisverteiler, u"Heizkreisverteiler"_s, u"thermostat"_s, 0xFFE74C3C},
        {E::sensor, u"Sensor setzen"_s, u"sensors"_s, 0xFFE74C3C},
        {E::kabelstrang, u"Kabelstrang zeichnen"_s, u"cable"_s, 0xFF00ACC1},
        {E::hintergrundBild, u"Hintergrund-Bild"_s, u"image"_s, 0xFF27AE60},
    };
    return zeilen;
}

QString schnittHinweis(const QString &seite)
{
    return u"Schnitt von "_s + seite
        + u" – Objekt/Öffnung tippen, vertikal ziehen ändert die Höhe"_s;
}

} // namespace

namespace overlay {

std::optional<PlakettenInhalt> seitenansichtBanner(LeinwandSicht sicht)
{
    QString text;
    switch (sicht) {
    case LeinwandSicht::nordSchnitt:
        text = schnittHinweis(u"Nord"_s);
        break;
    case LeinwandSicht::suedSchnitt:
        text = schnittHinweis(u"Süd"_s);
        break;
    case LeinwandSicht::ostSchnitt:
        text = schnittHinweis(u"Ost"_s);
        break;
    case LeinwandSicht::westSchnitt:
        text = schnittHinweis(u"West"_s);
        break;
    case LeinwandSicht::draufsicht:
    case LeinwandSicht::dreiD:
        return std::nullopt;
    }
    PlakettenInhalt inhalt;
    inhalt.zeilen = {{u"info_outline"_s, text, overlayAkzent, overlayAkzent, 11}};
    inhalt.grund = overlayAlpha(overlayPetrol, 0.15);
    inhalt.rand = overlayAlpha(overlayPetrol, 0.3);
    return inhalt;
}

PlakettenInhalt einzelraumBanner(const QString &raumName)
{
    PlakettenInhalt inhalt;
    inhalt.zeilen = {
        {u"zoom_in"_s, u"Einzelraum: "_s + raumName, overlayOrange, overlayOrange, 11, true}};
    inhalt.aktion = PlakettenZeile {
        u"zoom_out_map"_s, u"Gesamtansicht"_s, overlayOrange, overlayOrange, 11, true};
    inhalt.grund = overlayAlpha(overlayOrange, 0.15);
    inhalt.rand = overlayAlpha(overlayOrange, 0.4);
    return inhalt;
}

PlakettenInhalt ebeneInfo(ZeichenEbene ebene)
{
    const auto &zeilen = overlayEbenen();
    const auto it = std::find_if(
        zeilen.cbegin(), zeilen.cend(), [ebene](const EbenenZeile &z) { return z.ebene == ebene; });
    Q_ASSERT(it != zeilen.cend());
    PlakettenInhalt inhalt;
    inhalt.zeilen = {{it->symbol, it->text, it->farbe, it->farbe, 12, true}};
    inhalt.grund = overlayAlpha(overlaySchwarz, 0.7);
    inhalt.rand = overlayAlpha(it->farbe, 0.4);
    inhalt.radius = 8;
    return inhalt;
}

std::optional<PlakettenInhalt> punkteAnzeige(qsizetype punkte)
{
    if (punkte <= 0)
        return std::nullopt;
    QString text = QString::number(punkte) + u" Punkte"_s;
    // three points make a closed outline possible
    if (punkte >= 3)
        text += u" · ersten Punkt antippen zum Schließen"_s;
    PlakettenInhalt inhalt;
    inhalt.zeilen = {{{}, text, 0, overlayAlpha(overlayHell, 0.6), 10}};
    inhalt.grund = overlayAlpha(overlaySchwarz, 0.6);
    inhalt.rand = overlayAlpha(overlayWeiss, 0.1);
    return inhalt;
}

std::optional<WinkelMessung> winkelMessung(const QPointF &letzterPunkt,
                                           const QPointF &cursorPunkt,
                                           const std::optional<QPointF> &vorletzter)
{
    const QPointF d = cursorPunkt - letzterPunkt;
    const double laenge = std::hypot(d.x(), d.y());
    if (!(laenge >= winkelMindestLaenge))
        return std::nullopt;
    double grad = 0;
    if (!vorletzter) {
        // y grows downwards, so a positive angle turns clockwise on the screen
        grad = qRadiansToDegrees(std::atan2(d.y(), d.x()));
    } else {
        const QPointF a = letzterPunkt - *vorletzter;
        const double laengeA = std::hypot(a.x(), a.y());
        if (laengeA < winkelRichtungsLaenge || laenge < winkelRichtungsLaenge)
            return std::nullopt;
        const double cosinus =
            std::clamp((a.x() * d.x() + a.y() * d.y()) / (laengeA * laenge), -1.0, 1.0);
        grad = qRadiansToDegrees(std::acos(cosinus));
        if (a.x() * d.y() - a.y() * d.x() < 0)
            grad = -grad;
    }
    grad = plan::rundeKaufmaennisch(grad * 10) / 10;
    const double rest = std::fmod(std::abs(grad), winkelRaster);
    return WinkelMessung {laenge / plan::einheitenProMeter,
                          grad,
                          rest < winkelRastGrad || rest > winkelRaster - winkelRastGrad};
}

PlakettenInhalt winkelAnzeige(const WinkelMessung &messung)
{
    const bool r = messung.eingerastet;
    PlakettenInhalt inhalt;
    const QRgb textFarbe = overlayAlpha(overlayHell, 0.85);
    inhalt.zeilen = {
        {u"straighten"_s,
         runden::deutsch(messung.laengeM, 2) + u" m"_s,
         overlaySekundaer,
         textFarbe,
         10,
         false},
        {u"rotate_right"_s,
         runden::deutsch(messung.winkelGrad, 1) + u"°"_s,
         r ? overlayGruen : overlaySekundaer,
         r ? overlayGruen : textFarbe,
         10,
         r},
    };
    inhalt.grund = overlayAlpha(overlaySchwarz, 0.7);
    inhalt.rand = r ? overlayAlpha(overlayGruen, 0.55) : overlayAlpha(overlayWeiss, 0.15);
    return inhalt;
}

QString leuchteTitel(const LeuchteModel &leuchte)
{
    return leuchte.modellName.isEmpty() ? leuchte.hersteller : leuchte.modellName;
}

QString leuchteArt(const LeuchteModel &leuchte)
{
    return beleuchtung::LeuchtenAnordnung::typBezeichnung(leuchte.bauart);
}

QString leuchteMontage(const LeuchteModel &leuchte)
{
    QStringList teile;
    for (const MontageArt art : leuchte.montageArten)
        teile.append(bezeichnung(art));
    return teile.join(u" / "_s);
}

} // namespace overlay
