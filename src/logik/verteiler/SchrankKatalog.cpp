#include "logik/verteiler/SchrankKatalog.h"

#include "logik/verteiler/ElementTypen.h"

#include <QSet>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace verteiler {

namespace {

using M = FTronicModulTyp;

const std::array<FTronicModul, 6> &katModule()
{
    static const std::array<FTronicModul, 6> tabelle {{
        {M::e216, u"E216"_s, u"3.HZ-Zählerfeld (1 Zähler)"_s, 0},
        {M::e316, u"E316"_s, u"eHZ-Doppelfeld (2 Zähler)"_s, 0},
        {M::e416, u"E416"_s, u"eHZ-Triplefeld (3 Zähler)"_s, 0},
        {M::v17, u"V17"_s, u"Verteilerfeld 7-reihig (ohne APZ)"_s, 7},
        {M::v17apz, u"V17APZ"_s, u"Verteilerfeld 5-reihig + APZ-Anschlussraum"_s, 5},
        {M::kommunikationsfeld, u"KF"_s, u"Kommunikations-/Multimediafeld"_s, 0},
    }};
    return tabelle;
}

// elements that only mark fields take no rail row of their own
bool katIstNurMarker(SchaltschrankElementTyp t)
{
    using T = SchaltschrankElementTyp;
    return t == T::apzFeld || t == T::verteilerFeld || t == T::verteilerFeldOhneApz
        || t == T::medienverteiler || t == T::leerStelle;
}

// rows in use, not the highest row number
int katBenoetigteReihen(const QList<SchaltschrankElement> &elemente)
{
    QSet<int> reihen;
    for (const SchaltschrankElement &e : elemente)
        if (e.reiheIndex >= 0 && !katIstNurMarker(e.typ))
            reihen.insert(e.reiheIndex);
    return static_cast<int>(reihen.size());
}

const FTronicGehaeuse &katWaehleGehaeuse(qsizetype felder)
{
    const QList<FTronicGehaeuse> &liste = fTronicGehaeuseListe();
    const auto it = std::ranges::find_if(
        liste, [felder](const FTronicGehaeuse &g) { return g.felder >= felder; });
    return it != liste.end() ? *it : liste.last();
}

QList<FTronicZubehoer> katZubehoerFuer(const QList<FTronicModul> &module)
{
    const auto anzahl = [&module](std::initializer_list<M> arten) {
        return static_cast<int>(std::ranges::count_if(module, [arten](const FTronicModul &m) {
            return std::ranges::find(arten, m.typ) != arten.end();
        }));
    };
    const int nE = anzahl({M::e316, M::e416});
    const int n3 = anzahl({M::e216});
    const int nV = anzahl({M::v17, M::v17apz});
    const bool apz = anzahl({M::v17apz}) > 0;
    const bool kf = anzahl({M::kommunikationsfeld}) > 0;
    const QString stk = u"Stk"_s;
    const QString set = u"Set"_s;
    const QString proFeld = u"pro Verteilerfeld — typ. Pollmann / Phoenix / Hager"_s;
    QList<FTronicZubehoer> z {
        {u"Sammelschienensystem 5-polig, 40 mm (eHZ-Standard)"_s,
         1,
         stk,
         u"typ. Pollmann / Hager FL / ABB — für SLS + Hauptklemmen"_s,
         u"Sammelschiene 5-polig 40 eHZ"_s},
        {u"Sammelschienen-Isolierung (Isolierhülle 5-polig)"_s,
         1,
         stk,
         u"Berührungsschutz IP2X auf der Sammelschiene"_s,
         u"Sammelschiene Isolierung 5-polig"_s},
        {u"Sammelschienen-Endkappen-Set 5-polig"_s,
         2,
         stk,
         u"links + rechts, fingersicherer Abschluss IP2X"_s,
         u"Sammelschiene Endkappe 5-polig"_s},
        {u"Hauptklemmen 5-polig (fingersicher, plombierbar)"_s,
         1,
         stk,
         u"Hauptanschlussklemmen für Sammelschiene"_s,
         u"Hauptklemme 5-polig fingersicher"_s},
        {u"Beschriftungsstreifen-Set für Schaltschrank"_s,
         1,
         stk,
         u"Stromkreisbeschriftung Pflicht nach DIN VDE 0100-510"_s,
         u"Beschriftungsstreifen Schaltschrank"_s},
        {u"F-Tronic Plombierset (Türschloss / Verplombung)"_s,
         1,
         stk,
         u"Pflicht für versorgerseitig plombierte Bereiche (HAK/Zähler)"_s,
         u"F-TRONIC Plombierset"_s},
    };
    if (nE > 0) {
        z.append({u"F-Tronic eHZ-Verdrahtungssatz (3-phasig, vorverdrahtet)"_s,
                  nE,
                  set,
                  u"Pro eHZ-Feld ein Verdrahtungssatz"_s,
                  u"F-TRONIC eHZ Verdrahtungssatz"_s});
        z.append({u"F-Tronic eHZ-Tragschiene (Adapter-Auflage)"_s,
                  nE,
                  set,
                  {},
                  u"F-TRONIC eHZ Tragschiene"_s});
    }
    if (n3 > 0)
        z.append({u"F-Tronic 3.HZ-Verdrahtungssatz (vorverdrahtet, H07V-K 10 mm²)"_s,
                  n3,
                  set,
                  {},
                  u"F-TRONIC 3.HZ Verdrahtungssatz"_s});
    if (nV > 0) {
        z.append({u"N-Klemmenblock blau (16 mm², 14-polig)"_s,
                  nV,
                  set,
                  proFeld,
                  u"N-Klemmenblock 14-polig blau"_s});
        z.append({u"PE-Klemmenblock grün-gelb (16 mm², 14-polig)"_s,
                  nV,
                  set,
                  proFeld,
                  u"PE-Klemmenblock 14-polig"_s});
        z.append({u"DIN-Tragschiene 35 mm (Reihenmontage)"_s,
                  nV,
                  set,
                  u"Set für alle Reihen des Verteilerfelds"_s,
                  u"DIN Tragschiene 35 mm"_s});
        z.append({u"F-Tronic Reihen-Berührungsschutz (Abdeckblende)"_s,
                  nV,
                  set,
                  u"IP2X-Abdeckung pro Reihe, mit Ausbrüchen"_s,
                  u"F-TRONIC Abdeckblende Reihe"_s});
    }
    if (nE > 0 || n3 > 0)
        z.append({u"SLS-Adapter 3-polig auf Sammelschiene 40 mm"_s,
                  1,
                  stk,
                  u"Übergang vom SLS-Hauptschalter zum 5-pol-Bus"_s,
                  u"SLS Adapter 5-polig 40"_s});
    if (apz) {
        z.append({u"F-Tronic APZ-Anschlussklemmen-Set (5-polig)"_s,
                  1,
                  stk,
                  u"Anschlussraum für intelligente Messsysteme nach VDE-AR-N 4101"_s,
                  u"F-TRONIC APZ Anschlussklemmen"_s});
        z.append({u"F-Tronic APZ-Hutschiene + Befestigung"_s,
                  1,
                  stk,
                  u"für Smart-Meter-Gateway / Zusatzeinheiten im APZ"_s,
                  u"F-TRONIC APZ Hutschiene"_s});
    }
    if (kf) {
        z.append({u"F-Tronic Multimedia-Montageplatte (gelocht)"_s,
                  1,
                  stk,
                  u"Aufnahme für Patch-Panel, Router, Switch (19\" / Hutschiene)"_s,
                  u"F-TRONIC Multimedia Montageplatte"_s});
        z.append({u"Steckdosen-Set 230 V REG (Reiheneinbau)"_s,
                  2,
                  stk,
                  u"für Aktivkomponenten im Multimediafeld"_s,
                  u"Steckdose REG Reiheneinbau"_s});
    }
    return z;
}

} // namespace

const FTronicModul &fTronicModul(FTronicModulTyp typ)
{
    return katModule()[static_cast<std::size_t>(typ)];
}

const QList<FTronicGehaeuse> &fTronicGehaeuseListe()
{
    // there is no three-field housing: ZA113 has four
    static const QList<FTronicGehaeuse> liste {
        {u"ZA111"_s, 1, u"300×1100×210"_s},
        {u"ZA112"_s, 2, u"550×1100×210"_s},
        {u"ZA113"_s, 4, u"800×1100×210"_s},
        {u"ZA115"_s, 5, u"1300×1100×205"_s},
        {u"ZA117"_s, 7, u"1300×1100×205"_s},
    };
    return liste;
}

QString FTronicGehaeuse::anzeigeName() const
{
    return u"F-Tronic "_s + typ + u" — Leergehäuse "_s + QString::number(felder) + u"-feldrig"_s;
}

FTronicZusammenstellung waehleFTronicSchrank(const UnterverteilungInstanz &board)
{
    FTronicZusammenstellung z;
    const std::optional<HakKonfiguration> &k = board.hakKonfiguration;
    if (board.istHakErsatz)
        // the configured meter count does not change the field
        z.module.append(
            fTronicModul(k && k->zaehlerTyp == ZaehlerTyp::dreiPunkt ? M::e216 : M::e316));
    int reihen = katBenoetigteReihen(board.besteckung);
    if (board.istHakErsatz && (!k || k->apzFeld)) {
        z.module.append(fTronicModul(M::v17apz));
        reihen -= fTronicModul(M::v17apz).reihen;
    }
    for (; reihen > 0; reihen -= fTronicModul(M::v17).reihen)
        z.module.append(fTronicModul(M::v17));
    if (std::ranges::any_of(board.besteckung, [](const SchaltschrankElement &e) {
            return e.typ == SchaltschrankElementTyp::medienverteiler;
        }))
        z.module.append(fTronicModul(M::kommunikationsfeld));
    z.gehaeuse = katWaehleGehaeuse(z.module.size());
    if (z.gehaeuse.felder < z.module.size())
        z.warnungen.append(u"Konfiguration benötigt "_s + QString::number(z.module.size())
                           + u" Felder, größtes katalogisiertes Gehäuse hat "_s
                           + QString::number(z.gehaeuse.felder)
                           + u" Felder. Bitte mit Großhändler individuell konfigurieren."_s);
    z.zubehoer = katZubehoerFuer(z.module);
    return z;
}

std::optional<QString> fTronicSuchbegriffFuer(SchaltschrankElementTyp typ)
{
    if (const char *s = info(typ).fTronicSuchbegriff)
        return QString::fromUtf8(s);
    return std::nullopt;
}

QString SchrankStandardArtikel::anzeigeName() const
{
    return hersteller + u' ' + typ;
}

QString SchrankStandardArtikel::datanormSuchbegriff() const
{
    return bestellnummer.isEmpty() ? anzeigeName() : bestellnummer;
}

std::optional<SchrankStandardArtikel> schrankStandardFuer(SchaltschrankElementTyp typ)
{
    const StandardTeil *t = info(typ).standard;
    if (!t)
        return std::nullopt;
    return SchrankStandardArtikel {QString::fromUtf8(t->hersteller),
                                   QString::fromUtf8(t->typ),
                                   QString::fromUtf8(t->bestellnummer),
                                   QString::fromUtf8(t->beschreibung)};
}

} // namespace verteiler
