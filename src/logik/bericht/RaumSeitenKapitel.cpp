#include "logik/bericht/RaumSeitenKapitel.h"

#include "kern/Datum.h"
#include "logik/beleuchtung/HeatmapRenderer.h"
#include "logik/bericht/BerichtBausteine.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/ProjektGang.h"
#include "logik/plan/Isolux.h"
#include "logik/planung/RaumUrteil.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QMarginsF>
#include <QPointF>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace bericht {

namespace {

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

QString raumLeuchtenName(const QHash<QString, const LeuchteModel *> &katalog, const QString &id)
{
    const LeuchteModel *l = katalog.value(id, nullptr);
    if (!l)
        return u"Unbekannte Leuchte *"_s;
    return (l->hersteller + u" "_s + l->modellName).trimmed();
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
        r.leuchten, r.oeffnungen, raster, r.polygon, raster.emSoll, true);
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

// "Falschfarben von 120 lx (blau) bis 600 lx (rot)"
QString skalaText(const QList<QList<double>> &gitter)
{
    isolux::LuxRaster r;
    r.werte = gitter;
    const auto grenzen = isolux::minMax(r);
    if (!grenzen)
        return {};
    return u"Falschfarben von "_s + zahlText(grenzen->first, 0) + u" lx (blau) bis "_s
        + zahlText(grenzen->second, 0) + u" lx (rot)"_s;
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
    bloecke.append(hinweis(
        u"Fläche "_s + zahlText(r.flaeche > 0 ? r.flaeche : r.laengeM * r.breiteM, 1)
        + u" m² · Raumhöhe "_s + zahlText(r.deckenhoehe, 2) + u" m · Norm: "_s
        + (r.normBereich.trimmed().isEmpty() ? u"Keine Sehaufgabe gewählt"_s : r.normBereich)));
    bloecke.append(hinweis(u"Nutzebene "_s + zahlText(r.nutzebeneM, 2) + u" m · Wartungsfaktor "_s
                           + zahlText(mf, 2)));
    if (!r.emMittelwert) {
        bloecke.append(hinweis(u"Nicht berechnet."_s));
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
        if (r.ergebnisVeraltet)
            bloecke.append(hinweis(u"Die Werte stammen aus einer Berechnung vor der letzten "
                                   u"Änderung des Raums."_s));
        if (std::optional<pdf::Bild> bild = falschfarbenBild(r, pixelProMeter, urteil)) {
            bloecke << pdf::abstand(4) << *std::move(bild)
                    << hinweis(u"Isolux-Linien der Beleuchtungsstärke auf der Nutzebene · "_s
                               + skalaText(*r.luxGitterDaten));
        }
    }
    QMap<QString, int> anzahl;
    for (const LeuchtenInstanz &l : r.leuchten)
        if (!l.istStripeStuetzstelle)
            ++anzahl[l.leuchtenId];
    if (!anzahl.isEmpty()) {
        QList<QList<BerichtZelle>> zeilen;
        for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
            const LeuchteModel *l = katalog.value(it.key(), nullptr);
            zeilen.append({raumLeuchtenName(katalog, it.key()),
                           QString::number(it.value()),
                           l ? zahlText(l->leistungW * it.value(), 1) + u" W"_s : u"–"_s});
        }
        bloecke.append(pdf::abstand(4));
        bloecke.append(tabelle({{u"Leuchte"_s, {}, pdf::Ausrichtung::links},
                                {u"Anzahl"_s, 50, pdf::Ausrichtung::rechts},
                                {u"Leistung"_s, 70, pdf::Ausrichtung::rechts}},
                               zeilen));
    }
    // a room stays on one page unless it alone is longer than one
    return pdf::Zusammenhalten {bloecke};
}

Kapitel wartungKapitel(const BerichtKontext &k)
{
    Kapitel kap;
    kap.titel = u"Wartungsplan"_s;
    kap.fussTitel = kap.titel;
    kap.inhalt.append(kapitelKopf(kap.titel));
    kap.inhalt.append(hinweis(u"Wartungsfaktor nach DIN EN 12464-1; die Reinigung im genannten "
                              u"Abstand hält den Wartungswert der Beleuchtungsstärke."_s));
    QList<QList<BerichtZelle>> zeilen;
    fuerJedenRaum(k.projekt, [&](const GebaeudeModel &b, const EtageModel &e, const RaumModel &r) {
        if (r.leuchten.isEmpty())
            return;
        const double mf = r.wartungsfaktor > 0 ? r.wartungsfaktor : k.projekt.wartungsfaktor;
        zeilen.append(
            {r.bezeichnung,
             etagenTitel(b, e),
             QString::number(r.leuchten.size()),
             zahlText(mf * 100, 0) + u" %"_s,
             r.reinigungsintervallMonate > 0
                 ? QString::number(r.reinigungsintervallMonate) + u" Monate"_s
                 : u"–"_s,
             // the first cleaning counted from the report's day
             r.reinigungsintervallMonate > 0
                 ? datum::anzeige(k.erstelltAm.date().addMonths(r.reinigungsintervallMonate))
                 : u"–"_s,
             r.betriebsstundenProJahr > 0 ? QString::number(r.betriebsstundenProJahr) + u" h/a"_s
                                          : u"–"_s});
    });
    if (zeilen.isEmpty()) {
        kap.inhalt.append(fehlendeDaten(u"Keine Räume mit Leuchten."_s));
        return kap;
    }
    kap.inhalt.append(tabelle({{u"Raum"_s, {}, pdf::Ausrichtung::links},
                               {u"Etage"_s, 95, pdf::Ausrichtung::links},
                               {u"Leuchten"_s, 45, pdf::Ausrichtung::rechts},
                               {u"Wartungsfaktor"_s, 75, pdf::Ausrichtung::rechts},
                               {u"Reinigung"_s, 65, pdf::Ausrichtung::rechts},
                               {u"Nächste"_s, 60, pdf::Ausrichtung::rechts},
                               {u"Betrieb"_s, 60, pdf::Ausrichtung::rechts}},
                              zeilen));
    return kap;
}

bool hatUgrDaten(const BerichtKontext &k)
{
    bool gefunden = false;
    fuerJedenRaum(k.projekt, [&](const GebaeudeModel &, const EtageModel &, const RaumModel &r) {
        gefunden = gefunden || raumurteil::massgeblicherUgr(r).has_value();
    });
    return gefunden;
}

Kapitel ugrKapitel(const BerichtKontext &k)
{
    Kapitel kap;
    kap.titel = u"Blendungsbewertung (UGR)"_s;
    kap.fussTitel = u"UGR"_s;
    kap.inhalt.append(kapitelKopf(kap.titel));
    QList<QList<BerichtZelle>> zeilen;
    int eingehalten = 0;
    int bewertet = 0;
    fuerJedenRaum(k.projekt, [&](const GebaeudeModel &b, const EtageModel &e, const RaumModel &r) {
        const raumurteil::Urteil u = raumurteil::beurteile(r);
        if (!u.ugr)
            return;
        const raumurteil::Pruefung *p = u.pruefung(raumurteil::Groesse::ugr);
        BerichtZelle verdikt(u"–"_s);
        if (p) {
            ++bewertet;
            eingehalten += p->erfuellt ? 1 : 0;
            verdikt = p->erfuellt ? BerichtZelle(u"OK"_s, gutGruen)
                                  : BerichtZelle(u"überschritten"_s, schlechtRot);
        }
        zeilen.append({r.bezeichnung,
                       etagenTitel(b, e),
                       zahlText(u.ugr->wert, 1),
                       raumurteil::verfahrenText(u.ugr->verfahren),
                       p ? u"≤ "_s + zahlText(p->soll, 0) : u"–"_s,
                       verdikt});
    });
    kap.inhalt.append(
        fliesstext(u"%1 von %2 bewerteten Räumen halten ihren UGR-Grenzwert ein. Maßgeblich ist "
                   u"der UGR nach dem Tabellenverfahren (CIE 117) aus den UGR-Tabellen der "
                   u"Leuchten; wo eine Leuchte keine Tabelle hat, steht der Punktwert der "
                   u"Berechnung."_s.arg(eingehalten)
                       .arg(bewertet)));
    kap.inhalt.append(pdf::abstand(6));
    kap.inhalt.append(tabelle({{u"Raum"_s, {}, pdf::Ausrichtung::links},
                               {u"Etage"_s, 110, pdf::Ausrichtung::links},
                               {u"UGR"_s, 40, pdf::Ausrichtung::rechts},
                               {u"Verfahren"_s, 85, pdf::Ausrichtung::links},
                               {u"Grenzwert"_s, 55, pdf::Ausrichtung::rechts},
                               {u"Bewertung"_s, 70, pdf::Ausrichtung::links}},
                              zeilen));
    return kap;
}

} // namespace bericht
