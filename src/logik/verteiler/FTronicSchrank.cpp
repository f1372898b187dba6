#include "logik/verteiler/FTronicSchrank.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace verteiler {

namespace {

using FtTyp = SchaltschrankElementTyp;

bool ftNurMarker(FtTyp t)
{
    return t == FtTyp::apzFeld || t == FtTyp::verteilerFeld || t == FtTyp::verteilerFeldOhneApz
        || t == FtTyp::medienverteiler || t == FtTyp::leerStelle;
}

FTronicZubehoer ftZubehoer(const QString &bezeichnung,
                           int menge,
                           const QString &einheit,
                           const QString &hinweis,
                           const QString &suchbegriff)
{
    return {bezeichnung, menge, einheit, hinweis, suchbegriff};
}

QList<FTronicZubehoer> ftZubehoerFuer(const QList<FTronicModul> &module)
{
    const auto anzahl = [&module](std::initializer_list<FTronicModulTyp> typen) {
        return static_cast<int>(std::ranges::count_if(module, [&typen](const FTronicModul &m) {
            return std::ranges::find(typen, m.typ) != typen.end();
        }));
    };
    const int nE = anzahl({FTronicModulTyp::e316, FTronicModulTyp::e416});
    const int n3 = anzahl({FTronicModulTyp::e216});
    const int nV = anzahl({FTronicModulTyp::v17, FTronicModulTyp::v17apz});
    const bool apz = anzahl({FTronicModulTyp::v17apz}) > 0;
    const bool kf = anzahl({FTronicModulTyp::kommunikationsfeld}) > 0;
    const QString proFeld = u"pro Verteilerfeld — typ. Pollmann / Phoenix / Hager"_s;

    QList<FTronicZubehoer> z {
        ftZubehoer(u"Sammelschienensystem 5-polig, 40 mm (eHZ-Standard)"_s,
                   1,
                   u"Stk"_s,
                   u"typ. Pollmann / Hager FL / ABB — für SLS + Hauptklemmen"_s,
                   u"Sammelschiene 5-polig 40 eHZ"_s),
        ftZubehoer(u"Sammelschienen-Isolierung (Isolierhülle 5-polig)"_s,
                   1,
                   u"Stk"_s,
                   u"Berührungsschutz IP2X auf der Sammelschiene"_s,
                   u"Sammelschiene Isolierung 5-polig"_s),
        ftZubehoer(u"Sammelschienen-Endkappen-Set 5-polig"_s,
                   2,
                   u"Stk"_s,
                   u"links + rechts, fingersicherer Abschluss IP2X"_s,
                   u"Sammelschiene Endkappe 5-polig"_s),
        ftZubehoer(u"Hauptklemmen 5-polig (fingersicher, plombierbar)"_s,
                   1,
                   u"Stk"_s,
                   u"Hauptanschlussklemmen für Sammelschiene"_s,
                   u"Hauptklemme 5-polig fingersicher"_s),
        ftZubehoer(u"Beschriftungsstreifen-Set für Schaltschrank"_s,
                   1,
                   u"Stk"_s,
                   u"Stromkreisbeschriftung Pflicht nach DIN VDE 0100-510"_s,
                   u"Beschriftungsstreifen Schaltschrank"_s),
        ftZubehoer(u"F-Tronic Plombierset (Türschloss / Verplombung)"_s,
                   1,
                   u"Stk"_s,
                   u"Pflicht für versorgerseitig plombierte Bereiche (HAK/Zähler)"_s,
                   u"F-TRONIC Plombierset"_s),
    };
    if (nE > 0) {
        z << ftZubehoer(u"F-Tronic eHZ-Verdrahtungssatz (3-phasig, vorverdrahtet)"_s,
                        nE,
                        u"Set"_s,
                        u"Pro eHZ-Feld ein Verdrahtungssatz"_s,
                        u"F-TRONIC eHZ Verdrahtungssatz"_s);
        z << ftZubehoer(u"F-Tronic eHZ-Tragschiene (Adapter-Auflage)"_s,
                        nE,
                        u"Set"_s,
                        {},
                        u"F-TRONIC eHZ Tragschiene"_s);
    }
    if (n3 > 0)
        z << ftZubehoer(u"F-Tronic 3.HZ-Verdrahtungssatz (vorverdrahtet, H07V-K 10 mm²)"_s,
                        n3,
                        u"Set"_s,
                        {},
                        u"F-TRONIC 3.HZ Verdrahtungssatz"_s);
    if (nV > 0) {
        z << ftZubehoer(u"N-Klemmenblock blau (16 mm², 14-polig)"_s,
                        nV,
                        u"Set"_s,
                        proFeld,
                        u"N-Klemmenblock 14-polig blau"_s);
        z << ftZubehoer(u"PE-Klemmenblock grün-gelb (16 mm², 14-polig)"_s,
                        nV,
                        u"Set"_s,
                        proFeld,
                        u"PE-Klemmenblock 14-polig"_s);
        z << ftZubehoer(u"DIN-Tragschiene 35 mm (Reihenmontage)"_s,
                        nV,
                        u"Set"_s,
                        u"Set für alle Reihen des Verteilerfelds"_s,
                        u"DIN Tragschiene 35 mm"_s);
        z << ftZubehoer(u"F-Tronic Reihen-Berührungsschutz (Abdeckblende)"_s,
                        nV,
                        u"Set"_s,
                        u"IP2X-Abdeckung pro Reihe, mit Ausbrüchen"_s,
                        u"F-TRONIC Abdeckblende Reihe"_s);
    }
    if (nE > 0 || n3 > 0)
        z << ftZubehoer(u"SLS-Adapter 3-polig auf Sammelschiene 40 mm"_s,
                        1,
                        u"Stk"_s,
                        u"Übergang vom SLS-Hauptschalter zum 5-pol-Bus"_s,
                        u"SLS Adapter 5-polig 40"_s);
    if (apz) {
        z << ftZubehoer(u"F-Tronic APZ-Anschlussklemmen-Set (5-polig)"_s,
                        1,
                        u"Stk"_s,
                        u"Anschlussraum für intelligente Messsysteme nach VDE-AR-N 4101"_s,
                        u"F-TRONIC APZ Anschlussklemmen"_s);
        z << ftZubehoer(u"F-Tronic APZ-Hutschiene + Befestigung"_s,
                        1,
                        u"Stk"_s,
                        u"für Smart-Meter-Gateway / Zusatzeinheiten im APZ"_s,
                        u"F-TRONIC APZ Hutschiene"_s);
    }
    if (kf) {
        z << ftZubehoer(u"F-Tronic Multimedia-Montageplatte (gelocht)"_s,
                        1,
                        u"Stk"_s,
                        u"Aufnahme für Patch-Panel, Router, Switch (19\" / Hutschiene)"_s,
                        u"F-TRONIC Multimedia Montageplatte"_s);
        z << ftZubehoer(u"Steckdosen-Set 230 V REG (Reiheneinbau)"_s,
                        2,
                        u"Stk"_s,
                        u"für Aktivkomponenten im Multimediafeld"_s,
                        u"Steckdose REG Reiheneinbau"_s);
    }
    return z;
}

} // namespace

QString FTronicGehaeuse::anzeigeName() const
{
    return u"F-Tronic "_s + typ + u" — Leergehäuse "_s + QString::number(felder) + u"-feldrig"_s;
}

const FTronicModul &fTronicModul(FTronicModulTyp typ)
{
    static const QList<FTronicModul> module {
        {FTronicModulTyp::e216, u"E216"_s, u"3.HZ-Zählerfeld (1 Zähler)"_s, 0},
        {FTronicModulTyp::e316, u"E316"_s, u"eHZ-Doppelfeld (2 Zähler)"_s, 0},
        {FTronicModulTyp::e416, u"E416"_s, u"eHZ-Triplefeld (3 Zähler)"_s, 0},
        {FTronicModulTyp::v17, u"V17"_s, u"Verteilerfeld 7-reihig (ohne APZ)"_s, 7},
        {FTronicModulTyp::v17apz, u"V17APZ"_s, u"Verteilerfeld 5-reihig + APZ-Anschlussraum"_s, 5},
        {FTronicModulTyp::kommunikationsfeld, u"KF"_s, u"Kommunikations-/Multimediafeld"_s, 0},
    };
    return module[static_cast<int>(typ)];
}

const QList<FTronicGehaeuse> &fTronicGehaeuse()
{
    // there is no three-field housing
    static const QList<FTronicGehaeuse> liste {
        {u"ZA111"_s, 1, u"300×1100×210"_s},
        {u"ZA112"_s, 2, u"550×1100×210"_s},
        {u"ZA113"_s, 4, u"800×1100×210"_s},
        {u"ZA115"_s, 5, u"1300×1100×205"_s},
        {u"ZA117"_s, 7, u"1300×1100×205"_s},
    };
    return liste;
}

int fTronicBenoetigteReihen(const QList<SchaltschrankElement> &elemente)
{
    QSet<int> reihen;
    for (const SchaltschrankElement &e : elemente)
        if (e.reiheIndex >= 0 && !ftNurMarker(e.typ))
            reihen.insert(e.reiheIndex);
    return static_cast<int>(reihen.size());
}

FTronicZusammenstellung waehleFTronicSchrank(const UnterverteilungInstanz &uv)
{
    FTronicZusammenstellung z;
    const std::optional<HakKonfiguration> &hak = uv.hakKonfiguration;
    if (uv.istHakErsatz)
        z.module << fTronicModul(hak && hak->zaehlerTyp == ZaehlerTyp::dreiPunkt
                                     ? FTronicModulTyp::e216
                                     : FTronicModulTyp::e316);
    int reihen = fTronicBenoetigteReihen(uv.besteckung);
    if (uv.istHakErsatz && (!hak || hak->apzFeld)) {
        z.module << fTronicModul(FTronicModulTyp::v17apz);
        reihen -= fTronicModul(FTronicModulTyp::v17apz).reihen;
    }
    while (reihen > 0) {
        z.module << fTronicModul(FTronicModulTyp::v17);
        reihen -= fTronicModul(FTronicModulTyp::v17).reihen;
    }
    if (std::ranges::any_of(uv.besteckung, [](const SchaltschrankElement &e) {
            return e.typ == FtTyp::medienverteiler;
        }))
        z.module << fTronicModul(FTronicModulTyp::kommunikationsfeld);
    const int felder = static_cast<int>(z.module.size());
    const QList<FTronicGehaeuse> &gehaeuse = fTronicGehaeuse();
    const auto passend = std::ranges::find_if(
        gehaeuse, [felder](const FTronicGehaeuse &g) { return g.felder >= felder; });
    z.gehaeuse = passend != gehaeuse.end() ? *passend : gehaeuse.last();
    if (z.gehaeuse.felder < felder)
        z.warnungen << u"Konfiguration benötigt "_s + QString::number(felder)
                + u" Felder, größtes katalogisiertes Gehäuse hat "_s
                + QString::number(z.gehaeuse.felder)
                + u" Felder. Bitte mit Großhändler individuell konfigurieren."_s;
    z.zubehoer = ftZubehoerFuer(z.module);
    return z;
}

std::optional<QString> fTronicSuchbegriffFuer(SchaltschrankElementTyp typ)
{
    switch (typ) {
    case FtTyp::sls35:
        return u"F-TRONIC SLS 35"_s;
    case FtTyp::sls50:
        return u"F-TRONIC SLS 50"_s;
    case FtTyp::sls63:
        return u"F-TRONIC SLS 63"_s;
    case FtTyp::sls80:
        return u"F-TRONIC SLS 80"_s;
    case FtTyp::sls100:
        return u"F-TRONIC SLS 100"_s;
    case FtTyp::spd2pol:
        return u"F-TRONIC SPD 2-polig"_s;
    case FtTyp::spd3pol:
        return u"F-TRONIC SPD 3-polig"_s;
    case FtTyp::ussTyp1:
        return u"F-TRONIC ÜSS Typ 1"_s;
    case FtTyp::ussTyp2:
        return u"F-TRONIC ÜSS Typ 2"_s;
    case FtTyp::ussTyp1und2:
        return u"F-TRONIC ÜSS Typ 1+2"_s;
    case FtTyp::zaehlerPlatz:
        return u"F-TRONIC eHZ-Zählerplatz"_s;
    case FtTyp::zaehlerPlatz3P:
        return u"F-TRONIC 3-Punkt-Zählerplatz"_s;
    case FtTyp::zweirichtungsZaehler:
        return u"F-TRONIC Zweirichtungszähler-Platz"_s;
    case FtTyp::naSchutz:
        return u"F-TRONIC NA-Schutz"_s;
    case FtTyp::apzFeld:
        return u"F-TRONIC APZ-Feld"_s;
    default:
        return std::nullopt;
    }
}

} // namespace verteiler
