#include "logik/bericht/RaumSeitenKapitel.h"

#include "kern/EnumText.h"
#include "logik/beleuchtung/HeatmapRenderer.h"
#include "logik/bericht/BerichtBausteine.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/ProjektGang.h"
#include "logik/leuchten/LeuchtenBeschriftung.h"
#include "logik/plan/Isolux.h"
#include "logik/planung/RaumUrteil.h"
#include "models/elemente/SchaltgruppeModel.h"
#include "models/elemente/SensorInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/projekt/Gitter.h"
#include "models/projekt/ZonenModel.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QPointF>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace bericht {

namespace {

const QColor raumKastenGrund(0xF5, 0xF7, 0xFA);
const QColor raumKastenRand(0xCF, 0xD8, 0xDC);

pdf::Box raumKasten(QList<pdf::Block> inhalt)
{
    pdf::Box b;
    b.inhalt = std::move(inhalt);
    b.innenPt = QMarginsF(6, 4, 6, 4);
    b.fuellung = raumKastenGrund;
    b.rahmen = pdf::Rahmen::ringsum(0.5, raumKastenRand);
    return b;
}

BerichtZelle raumUrteil(const std::optional<bool> &erfuellt)
{
    if (!erfuellt)
        return BerichtZelle(u"–"_s);
    return *erfuellt ? BerichtZelle(u"erfüllt"_s, gutGruen)
                     : BerichtZelle(u"nicht erfüllt"_s, schlechtRot);
}

// The verdict's own words in its colour: the room page says what the project page says.
pdf::Block raumGesamtUrteil(const raumurteil::Urteil &u)
{
    pdf::TextStil stil;
    stil.groessePt = 9.5;
    stil.fett = true;
    if (const auto ok = u.ok())
        stil.farbe = *ok ? gutGruen : schlechtRot;
    else
        stil.farbe = hinweisGrau;
    return pdf::text(raumurteil::text(u), stil);
}

// The picture's scale: the grid's range, widened to the room's Emin and Emax, which are taken
// on the same plane at the figures' own points, so the printed values lie on the scale.
std::optional<std::pair<double, double>> skalaGrenzen(const RaumModel &r)
{
    isolux::LuxRaster raster;
    raster.werte = r.luxGitterDaten ? *r.luxGitterDaten : projekt::Gitter {};
    auto grenzen = isolux::minMax(raster);
    if (!grenzen)
        return std::nullopt;
    if (r.emMinimum && *r.emMinimum > 0)
        grenzen->first = std::min(grenzen->first, *r.emMinimum);
    if (r.emMaximum)
        grenzen->second = std::max(grenzen->second, *r.emMaximum);
    return grenzen;
}

// The room's stored grid in false colours with its isolux lines, in the outline's drawing
// units, encoded once so every setting round embeds the same bytes; none without a current
// grid or where the renderer finds nothing to draw.
std::optional<pdf::Bild>
falschfarbenBild(const RaumModel &r, double pixelProMeter, const raumurteil::Urteil &u)
{
    if (r.ergebnisVeraltet || !r.luxGitterDaten || r.luxGitterDaten->isEmpty()
        || !r.luxGitterOriginXM || !r.luxGitterOriginYM || !r.luxGitterSchrittXM
        || !r.luxGitterSchrittYM)
        return std::nullopt;
    const double f = pixelProMeter > 0 ? pixelProMeter : 50;
    const raumurteil::Pruefung *em = u.pruefung(raumurteil::Groesse::em);
    const isolux::LuxRaster raster {r.id,
                                    QPointF(*r.luxGitterOriginXM * f, *r.luxGitterOriginYM * f),
                                    *r.luxGitterSchrittXM * f,
                                    *r.luxGitterSchrittYM * f,
                                    *r.luxGitterDaten,
                                    em ? em->soll : 0.0};
    const std::optional<QImage> bild = beleuchtung::HeatmapRenderer::render(
        r.leuchten, r.oeffnungen, raster, r.polygon, raster.emSoll, true, skalaGrenzen(r));
    if (!bild)
        return std::nullopt;
    pdf::Bild b;
    b.maxBreitePt = 360;
    b.maxHoehePt = 260;
    b.pixel = bild->size();
    QBuffer puffer(&b.kodiert);
    // zlib's fastest level: a tenth of the default's time on 300 rooms, a few percent larger
    if (!puffer.open(QIODevice::WriteOnly) || !bild->save(&puffer, "PNG", schnellesPng)) {
        b.kodiert.clear();
        b.bild = *bild;
    }
    return b;
}

// Where the room has no current grid: the place of its picture says why it is empty.
pdf::Block ohneFalschfarben()
{
    pdf::Box b = raumKasten({pdf::abstand(20),
                             pdf::text(
                                 u"Heatmap: Noch nicht berechnet"_s,
                                 [] {
                                     pdf::TextStil t;
                                     t.groessePt = tabellenPt;
                                     t.farbe = hinweisGrau;
                                     return t;
                                 }(),
                                 pdf::Ausrichtung::mitte),
                             pdf::abstand(20)});
    return b;
}

// "Falschfarben von 120 lx (blau) bis 600 lx (rot)"
QString skalaText(const RaumModel &r)
{
    const auto grenzen = skalaGrenzen(r);
    if (!grenzen)
        return {};
    return u"Falschfarben von "_s + zahlText(grenzen->first, 0) + u" lx (blau) bis "_s
        + zahlText(grenzen->second, 0) + u" lx (rot)"_s;
}

QString raumProzent(double anteil)
{
    return QString::number(std::lround(anteil * 100)) + u"%"_s;
}

// "Decke: 70%" … "MF: 80%": the reflectances and the maintenance factor the grid was worked
// out with.
pdf::Block reflexionsZeile(const RaumModel &r, double mf)
{
    pdf::Zeile z;
    z.lueckePt = 6;
    for (const auto &[bez, wert] : {std::pair {u"Decke"_s, r.reflexionsgradDecke},
                                    std::pair {u"Wand"_s, r.reflexionsgradWand},
                                    std::pair {u"Boden"_s, r.reflexionsgradBoden},
                                    std::pair {u"MF"_s, mf}}) {
        pdf::Text t;
        pdf::TextStil grau;
        grau.groessePt = tabellenPt;
        grau.farbe = QColor(0x54, 0x6E, 0x7A);
        pdf::TextStil fett = grau;
        fett.fett = true;
        fett.farbe = QColor(0x1A, 0x1F, 0x2E);
        t.laeufe = {{bez + u": "_s, grau}, {raumProzent(wert), fett}};
        z.zellen.append(pdf::Zelle {pdf::Breite::anteilig(), {raumKasten({t})}});
    }
    return z;
}

QString zonenKurz(const QString &name)
{
    if (name.endsWith(u"Arbeitsbereich"_s))
        return u"Sehaufgabe"_s;
    if (name.endsWith(u"Umgebungsbereich"_s))
        return u"Umgebung"_s;
    if (name.endsWith(u"Hintergrundbereich"_s))
        return u"Hintergrund"_s;
    return name;
}

// The evaluation areas with a result, each judged against its own targets.
QList<pdf::Block> zonenAbschnitt(const RaumModel &r)
{
    QList<QList<BerichtZelle>> zeilen;
    for (const ZonenModel &z : r.zusatzZonen) {
        if (!z.emMittelwert || z.name.trimmed().isEmpty())
            continue;
        const bool ok = *z.emMittelwert >= z.emSoll
            && (!z.uniformitaet || *z.uniformitaet >= z.uoMin)
            && (!z.ugrBerechnet || *z.ugrBerechnet <= z.ugrMax);
        zeilen.append({zonenKurz(z.name),
                       zahlText(z.emMittelwert, 0),
                       QString::number(z.emSoll),
                       zahlText(z.uniformitaet, 2),
                       zahlText(z.ugrBerechnet, 0),
                       raumUrteil(ok)});
    }
    if (zeilen.isEmpty())
        return {};
    return {abschnittKopf(u"Bewertungsflächen (DIN EN 12464-1)"_s),
            tabelle({{u"Bereich"_s, {}, pdf::Ausrichtung::links},
                     {u"Em [lx]"_s, 60, pdf::Ausrichtung::rechts},
                     {u"Soll"_s, 50, pdf::Ausrichtung::rechts},
                     {u"Uo"_s, 45, pdf::Ausrichtung::rechts},
                     {u"UGR"_s, 45, pdf::Ausrichtung::rechts},
                     {u"Norm"_s, 80, pdf::Ausrichtung::links}},
                    zeilen)};
}

QString kontextText(LeuchtenKontext k)
{
    static constexpr std::array<QStringView, 3> texte {
        u"Allgemein", u"Notbeleuchtung", u"Rettungszeichen"};
    return enumText<LeuchtenKontext::rettungszeichen>(texte, k, texte.front());
}

// One row per type and use, in the order of first placement: the same type as general and as
// emergency lighting is two rows.
QList<QList<BerichtZelle>> leuchtenZeilen(const RaumModel &r,
                                          const QHash<QString, const LeuchteModel *> &katalog)
{
    QList<std::pair<QString, LeuchtenKontext>> schluessel;
    QList<int> anzahl;
    for (const LeuchtenInstanz &l : r.leuchten) {
        if (l.istStripeStuetzstelle)
            continue;
        const std::pair k {l.leuchtenId, l.kontext};
        const qsizetype i = schluessel.indexOf(k);
        if (i >= 0) {
            ++anzahl[i];
        } else {
            schluessel.append(k);
            anzahl.append(1);
        }
    }
    QList<QList<BerichtZelle>> zeilen;
    for (qsizetype i = 0; i < schluessel.size(); ++i) {
        const LeuchteModel *t = katalog.value(schluessel[i].first, nullptr);
        zeilen.append({QString::number(i + 1),
                       t && !t->hersteller.isEmpty() ? t->hersteller : u"–"_s,
                       t ? t->modellName : schluessel[i].first,
                       QString::number(anzahl[i]),
                       t ? zahlText(t->leistungW, 0) + u" W"_s : u"–"_s,
                       t ? QString::number(t->cctK) + u" K"_s : u"–"_s,
                       t ? QString::number(t->cri) : u"–"_s,
                       t ? leuchtentext::dimmTyp(t->dimmTyp) : u"–"_s,
                       kontextText(schluessel[i].second)});
    }
    return zeilen;
}

QString sensorName(SensorTyp t)
{
    static constexpr std::array<QStringView, 3> namen {
        u"Bewegungsmelder", u"Präsenzmelder", u"KNX-Multisensor"};
    return enumText<SensorTyp::multisensor>(namen, t);
}

// "2× Präsenzmelder", in the order the kinds first appear.
QStringList gezaehlt(const QStringList &namen)
{
    QStringList reihe;
    QList<int> anzahl;
    for (const QString &n : namen) {
        const qsizetype i = reihe.indexOf(n);
        if (i >= 0) {
            ++anzahl[i];
        } else {
            reihe.append(n);
            anzahl.append(1);
        }
    }
    QStringList aus;
    for (qsizetype i = 0; i < reihe.size(); ++i)
        aus.append(QString::number(anzahl[i]) + u"× "_s + reihe[i]);
    return aus;
}

QList<pdf::Block> installationsAbschnitt(const RaumModel &r)
{
    if (r.schaltgruppen.isEmpty() && r.sensoren.isEmpty())
        return {};
    pdf::TextStil titel;
    titel.groessePt = tabellenPt;
    titel.fett = true;
    titel.farbe = QColor(0x54, 0x6E, 0x7A);
    pdf::TextStil zeile;
    zeile.groessePt = tabellenPt;
    zeile.farbe = QColor(0x1A, 0x1F, 0x2E);
    const auto block = [&](const QString &kopf, const QStringList &eintraege) {
        QList<pdf::Block> b {pdf::text(kopf, titel), pdf::abstand(2)};
        for (const QString &e : eintraege)
            b.append(pdf::text(e, zeile));
        return pdf::Zelle {pdf::Breite::anteilig(), b};
    };
    pdf::Zeile z;
    z.lueckePt = 12;
    if (!r.schaltgruppen.isEmpty()) {
        QStringList gruppen;
        for (const SchaltgruppeModel &g : r.schaltgruppen)
            gruppen.append(g.bezeichnung);
        z.zellen.append(block(u"Schaltgruppen"_s, gruppen));
    }
    if (!r.sensoren.isEmpty()) {
        QStringList namen;
        for (const SensorInstanz &s : r.sensoren)
            namen.append(sensorName(s.typ));
        z.zellen.append(block(u"Sensoren"_s, gezaehlt(namen)));
    }
    return {abschnittKopf(u"Installation"_s), z};
}

} // namespace

QHash<QString, const LeuchteModel *> raumKatalog(const BerichtKontext &k)
{
    QHash<QString, const LeuchteModel *> katalog;
    for (const LeuchteModel &l : k.katalog)
        katalog.insert(l.id, &l);
    return katalog;
}

pdf::Block raumSeite(const RaumModel &r,
                     const QHash<QString, const LeuchteModel *> &katalog,
                     double pixelProMeter,
                     bool schnellErfasst)
{
    QList<pdf::Block> bloecke;
    pdf::TextStil titel;
    titel.groessePt = 11;
    titel.fett = true;
    bloecke.append(pdf::abstand(6));
    if (schnellErfasst) {
        // a room without a drawing is told apart at a glance: orange name and its badge
        titel.farbe = tabellenKopfOrange;
        pdf::TextStil marke;
        marke.groessePt = fussPt;
        marke.fett = true;
        marke.farbe = QColor(Qt::white);
        pdf::Box abzeichen;
        abzeichen.inhalt = {pdf::text(schnellerfassungText, marke)};
        abzeichen.innenPt = QMarginsF(6, 2, 6, 2);
        abzeichen.fuellung = tabellenKopfOrange;
        pdf::Zeile kopf;
        kopf.lueckePt = 8;
        kopf.zellen = {pdf::Zelle {pdf::Breite::anteilig(), {pdf::text(r.bezeichnung, titel)}},
                       pdf::Zelle {pdf::Breite::nachInhalt(), {abzeichen}}};
        bloecke.append(kopf);
    } else {
        bloecke.append(pdf::text(r.bezeichnung, titel));
    }
    const raumurteil::Urteil urteil = raumurteil::beurteile(r);
    const double mf = r.wartungsfaktor > 0 ? r.wartungsfaktor : standardWartungsfaktor;
    const QString masse = r.laengeM > 0
        ? zahlText(r.laengeM, 1) + u" × "_s + zahlText(r.breiteM, 1) + u" m · "_s
        : QString();
    bloecke.append(hinweis(
        masse + u"Fläche "_s + zahlText(r.flaeche > 0 ? r.flaeche : r.laengeM * r.breiteM, 1)
        + u" m² · Raumhöhe "_s + zahlText(r.deckenhoehe, 2) + u" m · Norm: "_s
        + (r.normBereich.trimmed().isEmpty() ? u"Keine Sehaufgabe gewählt"_s : r.normBereich)));
    bloecke.append(hinweis(u"Nutzebene "_s + zahlText(r.nutzebeneM, 2) + u" m · Wartungsfaktor "_s
                           + zahlText(mf, 2)));
    if (!r.emMittelwert) {
        bloecke.append(hinweis(u"Nicht berechnet."_s));
        bloecke << pdf::abstand(4) << reflexionsZeile(r, mf) << pdf::abstand(4)
                << ohneFalschfarben();
    } else {
        bloecke.append(raumGesamtUrteil(urteil));
        // the general lighting's specific power, as the energy rating counts it
        double watt = 0;
        for (const LeuchtenInstanz &l : r.leuchten)
            if (l.kontext == LeuchtenKontext::allgemein && !l.istStripeStuetzstelle)
                if (const LeuchteModel *t = katalog.value(l.leuchtenId, nullptr))
                    watt += t->leistungW * l.dimmlevel;
        const double flaeche = r.flaeche > 0 ? r.flaeche : r.laengeM * r.breiteM;
        if (watt > 0 && flaeche > 0) {
            QString text = u"Spezifische Leistung "_s + zahlText(watt / flaeche, 2) + u" W/m²"_s;
            if (*r.emMittelwert > 0)
                text += u" · "_s + zahlText(watt / flaeche / (*r.emMittelwert / 100), 2)
                    + u" W/m²/100 lx"_s;
            bloecke.append(hinweis(text));
        }
        QList<QList<BerichtZelle>> zeilen;
        for (const raumurteil::Zeile &z : raumurteil::zeilen(r, urteil)) {
            QString label = z.label;
            if (z.groesse == raumurteil::Groesse::em)
                label = u"Em (Wartungswert)"_s;
            zeilen.append(
                {label, z.ist, z.soll.isEmpty() ? u"–"_s : z.soll, raumUrteil(z.erfuellt)});
            if (z.groesse == raumurteil::Groesse::em) {
                if (r.emMinimum)
                    zeilen.append({u"Emin"_s, zahlText(r.emMinimum, 0) + u" lx"_s, u"–"_s, u"–"_s});
                if (r.emMaximum)
                    zeilen.append({u"Emax"_s, zahlText(r.emMaximum, 0) + u" lx"_s, u"–"_s, u"–"_s});
            }
        }
        bloecke.append(tabelle({{u"Größe"_s, {}, pdf::Ausrichtung::links},
                                {u"Ist"_s, 70, pdf::Ausrichtung::rechts},
                                {u"Soll"_s, 70, pdf::Ausrichtung::rechts},
                                {u"Bewertung"_s, 80, pdf::Ausrichtung::links}},
                               zeilen));
        if (r.modellingIndex)
            bloecke.append(hinweis(u"Modelling Ēz/Ē: "_s + zahlText(r.modellingIndex, 2)
                                   + u" · empfohlen 0,3–0,6"_s));
        if (r.ergebnisVeraltet)
            bloecke.append(hinweis(u"Die Werte stammen aus einer Berechnung vor der letzten "
                                   u"Änderung des Raums."_s));
        bloecke.append(zonenAbschnitt(r));
        bloecke << pdf::abstand(6) << reflexionsZeile(r, mf);
        if (std::optional<pdf::Bild> bild = falschfarbenBild(r, pixelProMeter, urteil)) {
            bloecke << pdf::abstand(4) << *std::move(bild)
                    << hinweis(u"Isolux-Linien der Beleuchtungsstärke auf der Nutzebene · "_s
                               + skalaText(r));
        } else {
            bloecke << pdf::abstand(4) << ohneFalschfarben();
        }
    }
    if (const QList<QList<BerichtZelle>> zeilen = leuchtenZeilen(r, katalog); !zeilen.isEmpty()) {
        bloecke.append(abschnittKopf(u"Leuchten"_s));
        bloecke.append(tabelle({{u"Nr."_s, 26, pdf::Ausrichtung::rechts},
                                {u"Hersteller"_s, {}, pdf::Ausrichtung::links},
                                {u"Modell"_s, {}, pdf::Ausrichtung::links},
                                {u"Anz."_s, 30, pdf::Ausrichtung::rechts},
                                {u"W"_s, 38, pdf::Ausrichtung::rechts},
                                {u"CCT"_s, 44, pdf::Ausrichtung::rechts},
                                {u"CRI"_s, 30, pdf::Ausrichtung::rechts},
                                {u"Dimm"_s, 62, pdf::Ausrichtung::links},
                                {u"Kontext"_s, 80, pdf::Ausrichtung::links}},
                               zeilen));
    }
    bloecke.append(installationsAbschnitt(r));
    // every room on a page of its own; one longer than a page goes on over the next, so
    // nothing of it is lost
    return pdf::Spalte {{pdf::Seitenumbruch {}, pdf::Zusammenhalten {bloecke}}};
}

bool hatUgrDaten(const BerichtKontext &k)
{
    bool gefunden = false;
    fuerJedenRaum(k.projekt, [&](const GebaeudeModel &, const EtageModel &, const RaumModel &r) {
        gefunden = gefunden || raumurteil::massgeblicherUgr(r).has_value();
    });
    return gefunden;
}

namespace {

// One figure of the statistics box: label above, the count large in its colour.
pdf::Zelle ugrKennzahl(const QString &label, int wert, const QColor &farbe)
{
    pdf::TextStil labelStil;
    labelStil.groessePt = tabellenPt;
    labelStil.farbe = hinweisGrau;
    pdf::TextStil wertStil;
    wertStil.groessePt = 16;
    wertStil.fett = true;
    wertStil.farbe = farbe;
    return pdf::Zelle {pdf::Breite::anteilig(),
                       {pdf::text(label, labelStil, pdf::Ausrichtung::mitte),
                        pdf::abstand(2),
                        pdf::text(QString::number(wert), wertStil, pdf::Ausrichtung::mitte)}};
}

} // namespace

Kapitel ugrKapitel(const BerichtKontext &k)
{
    Kapitel kap;
    kap.titel = u"UGR-Bewertung (DIN EN 12464-1 / CIE 117)"_s;
    kap.fussTitel = u"UGR-Bewertung"_s;
    kap.inhalt.append(kapitelKopf(kap.titel));
    QList<QList<BerichtZelle>> zeilen;
    int erfuellt = 0;
    int verletzt = 0;
    int ohneBewertung = 0;
    // every room is listed, also those without a value, so a missing calculation shows
    fuerJedenRaum(k.projekt, [&](const GebaeudeModel &b, const EtageModel &e, const RaumModel &r) {
        // the verdict is the room's own, as the project page and the room page judge it
        const raumurteil::Urteil u = raumurteil::beurteile(r);
        const raumurteil::Pruefung *p = u.pruefung(raumurteil::Groesse::ugr);
        BerichtZelle verdikt(u"–"_s, hinweisGrau);
        if (p) {
            (p->erfuellt ? erfuellt : verletzt) += 1;
            verdikt = p->erfuellt ? BerichtZelle(u"OK"_s, gutGruen)
                                  : BerichtZelle(u"verletzt"_s, schlechtRot);
        } else {
            ++ohneBewertung;
        }
        zeilen.append({b.bezeichnung,
                       e.bezeichnung,
                       r.bezeichnung,
                       r.normBereich.trimmed().isEmpty() ? u"–"_s : r.normBereich,
                       r.ugr ? zahlText(*r.ugr, 1) : u"–"_s,
                       r.ugrBerechnet ? zahlText(*r.ugrBerechnet, 1) : u"–"_s,
                       u.aufgabe ? QString::number(u.aufgabe->ugrMax) : u"–"_s,
                       verdikt});
    });
    kap.inhalt << pdf::abstand(8)
               << hinweis(u"Bewertung der Direktblendung nach Unified Glare Rating. Soll-Werte "
                          u"gemäß DIN EN 12464-1 (raumtypabhängig). UGR DB = Datenblatt/"
                          u"Tabellenverfahren (CIE 190), UGR ber. = real berechnet (CIE 117, "
                          u"Worst-Case je Raum). Bewertet wird der Tabellenwert; wo eine "
                          u"Leuchte keine UGR-Tabelle hat, der berechnete Wert."_s)
               << pdf::abstand(12);

    pdf::Zeile figuren;
    figuren.zellen = {ugrKennzahl(u"Räume gesamt"_s, int(zeilen.size()), QColor(0, 0, 0)),
                      ugrKennzahl(u"Norm erfüllt"_s, erfuellt, gutGruen),
                      ugrKennzahl(u"Norm verletzt"_s, verletzt, schlechtRot),
                      ugrKennzahl(u"Nicht bewertet"_s, ohneBewertung, hinweisGrau)};
    pdf::Box statistik;
    statistik.inhalt = {std::move(figuren)};
    statistik.innenPt = QMarginsF(8, 8, 8, 8);
    statistik.fuellung = zebraGrau;
    statistik.rahmen = pdf::Rahmen::ringsum(0.5, kopfPetrol);
    statistik.rahmen.eckenRadiusPt = eckenRadiusPt;
    kap.inhalt << std::move(statistik) << pdf::abstand(12);

    kap.inhalt.append(tabelle({{u"Gebäude"_s, 60, pdf::Ausrichtung::links},
                               {u"Etage"_s, 50, pdf::Ausrichtung::links},
                               {u"Raum"_s, {}, pdf::Ausrichtung::links},
                               {u"Norm-Bereich"_s, {}, pdf::Ausrichtung::links},
                               {u"UGR DB"_s, 45, pdf::Ausrichtung::rechts},
                               {u"UGR ber."_s, 45, pdf::Ausrichtung::rechts},
                               {u"Limit"_s, 35, pdf::Ausrichtung::rechts},
                               {u"Norm"_s, 48, pdf::Ausrichtung::links}},
                              zeilen));
    kap.inhalt << pdf::abstand(14)
               << hinweis(u"UGR ≤ Limit = Anforderung erfüllt. UGR > Limit = Direktblendung "
                          u"überschritten — Leuchtenanordnung oder Abschirmung anpassen."_s)
               << pdf::abstand(4)
               << hinweis(u"Räume ohne UGR-Wert wurden noch nicht berechnet oder es liegt keine "
                          u"Norm-Zuordnung vor. „–“ bedeutet: keine Bewertung möglich."_s);
    return kap;
}

} // namespace bericht
