#include "logik/bericht/RaumSeitenKapitel.h"

#include "logik/bericht/BerichtBausteine.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/ProjektGang.h"
#include "logik/normen/DinNormenDaten.h"

#include <QHash>
#include <QMap>

using namespace Qt::StringLiterals;

namespace bericht {

namespace {

// Limits are whole numbers; a computed 19.04 still rounds to the limit it meets.
constexpr double ugrRundung = 0.05;

BerichtZelle raumUrteil(bool erfuellt)
{
    return erfuellt ? BerichtZelle(u"erfüllt"_s, gutGruen)
                    : BerichtZelle(u"nicht erfüllt"_s, schlechtRot);
}

QString raumLeuchtenName(const QHash<QString, const LeuchteModel *> &katalog, const QString &id)
{
    const LeuchteModel *l = katalog.value(id, nullptr);
    if (!l)
        return u"Unbekannte Leuchte *"_s;
    return (l->hersteller + u" "_s + l->modellName).trimmed();
}

QHash<QString, const LeuchteModel *> raumKatalog(const BerichtKontext &k)
{
    QHash<QString, const LeuchteModel *> katalog;
    for (const LeuchteModel &l : k.katalog)
        katalog.insert(l.id, &l);
    return katalog;
}

pdf::Block raumSeite(const RaumModel &r, const QHash<QString, const LeuchteModel *> &katalog)
{
    QList<pdf::Block> bloecke;
    pdf::TextStil titel;
    titel.groessePt = 11;
    titel.fett = true;
    bloecke.append(pdf::abstand(6));
    bloecke.append(pdf::text(r.bezeichnung, titel));
    const auto norm = DinNormenDaten::aufgabeMitLabel(r.normBereich);
    bloecke.append(hinweis(u"Fläche "_s
                           + zahlText(r.flaeche > 0 ? r.flaeche : r.laengeM * r.breiteM, 1)
                           + u" m² · Raumhöhe "_s + zahlText(r.deckenhoehe, 2) + u" m · Norm: "_s
                           + (norm ? r.normBereich : u"Allgemein"_s)));
    if (!r.emMittelwert) {
        bloecke.append(hinweis(u"Nicht berechnet."_s));
    } else {
        QList<QList<BerichtZelle>> zeilen;
        const double em = *r.emMittelwert;
        const double soll = norm ? double(norm->aufgabe.emSoll) : 0;
        zeilen.append({u"Em (Wartungswert)"_s,
                       zahlText(em, 0) + u" lx"_s,
                       soll > 0 ? zahlText(soll, 0) + u" lx"_s : u"–"_s,
                       soll > 0 ? raumUrteil(em >= soll) : BerichtZelle(u"–"_s)});
        if (r.uniformitaet) {
            const double uoMin = norm ? norm->aufgabe.uoMin : 0;
            zeilen.append(
                {u"U0"_s,
                 zahlText(r.uniformitaet, 2),
                 uoMin > 0 ? zahlText(uoMin, 2) : u"–"_s,
                 uoMin > 0 ? raumUrteil(*r.uniformitaet >= uoMin) : BerichtZelle(u"–"_s)});
        }
        if (const auto ugr = ugrWert(r)) {
            const double grenze = norm ? double(norm->aufgabe.ugrMax) : 0;
            zeilen.append(
                {u"UGR"_s,
                 zahlText(ugr, 1),
                 grenze > 0 ? zahlText(grenze, 0) : u"–"_s,
                 grenze > 0 ? raumUrteil(*ugr <= grenze + ugrRundung) : BerichtZelle(u"–"_s)});
        }
        bloecke.append(tabelle({{u"Größe"_s, {}, pdf::Ausrichtung::links},
                                {u"Ist"_s, 70, pdf::Ausrichtung::rechts},
                                {u"Soll"_s, 70, pdf::Ausrichtung::rechts},
                                {u"Bewertung"_s, 80, pdf::Ausrichtung::links}},
                               zeilen));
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

} // namespace

std::optional<double> ugrWert(const RaumModel &raum)
{
    return raum.ugrBerechnet ? raum.ugrBerechnet : raum.ugr;
}

Kapitel raumseitenKapitel(const BerichtKontext &k)
{
    Kapitel kap;
    kap.titel = u"Räume im Einzelnen"_s;
    kap.fussTitel = u"Räume"_s;
    kap.inhalt.append(kapitelKopf(kap.titel));
    const auto katalog = raumKatalog(k);
    fuerJedeEtage(k.projekt, [&](const GebaeudeModel &b, const EtageModel &e) {
        if (e.raeume.isEmpty())
            return;
        // the contents lists the floors; "Räume" is taken by the result table's chapter
        const QString titel = u"Raumseiten "_s + etagenTitel(b, e);
        kap.unterEintraege.append(titel);
        kap.inhalt.append(abschnittKopf(titel));
        for (const RaumModel &r : e.raeume)
            kap.inhalt.append(raumSeite(r, katalog));
    });
    if (kap.unterEintraege.isEmpty())
        kap.inhalt.append(fehlendeDaten(u"Keine Räume erfasst."_s));
    return kap;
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
        zeilen.append({r.bezeichnung,
                       etagenTitel(b, e),
                       QString::number(r.leuchten.size()),
                       zahlText(mf * 100, 0) + u" %"_s,
                       r.reinigungsintervallMonate > 0
                           ? QString::number(r.reinigungsintervallMonate) + u" Monate"_s
                           : u"–"_s,
                       r.betriebsstundenProJahr > 0
                           ? QString::number(r.betriebsstundenProJahr) + u" h/a"_s
                           : u"–"_s});
    });
    if (zeilen.isEmpty()) {
        kap.inhalt.append(fehlendeDaten(u"Keine Räume mit Leuchten."_s));
        return kap;
    }
    kap.inhalt.append(tabelle({{u"Raum"_s, {}, pdf::Ausrichtung::links},
                               {u"Etage"_s, 110, pdf::Ausrichtung::links},
                               {u"Leuchten"_s, 50, pdf::Ausrichtung::rechts},
                               {u"Wartungsfaktor"_s, 75, pdf::Ausrichtung::rechts},
                               {u"Reinigung"_s, 70, pdf::Ausrichtung::rechts},
                               {u"Betrieb"_s, 60, pdf::Ausrichtung::rechts}},
                              zeilen));
    return kap;
}

bool hatUgrDaten(const BerichtKontext &k)
{
    bool gefunden = false;
    fuerJedenRaum(k.projekt, [&](const GebaeudeModel &, const EtageModel &, const RaumModel &r) {
        gefunden = gefunden || ugrWert(r).has_value();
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
        const auto ugr = ugrWert(r);
        if (!ugr)
            return;
        const auto norm = DinNormenDaten::aufgabeMitLabel(r.normBereich);
        const double grenze = norm ? double(norm->aufgabe.ugrMax) : 0;
        BerichtZelle verdikt(u"–"_s);
        if (grenze > 0) {
            ++bewertet;
            const bool ok = *ugr <= grenze + ugrRundung;
            eingehalten += ok ? 1 : 0;
            verdikt = ok ? BerichtZelle(u"OK"_s, gutGruen)
                         : BerichtZelle(u"überschritten"_s, schlechtRot);
        }
        zeilen.append({r.bezeichnung,
                       etagenTitel(b, e),
                       zahlText(ugr, 1),
                       grenze > 0 ? u"≤ "_s + zahlText(grenze, 0) : u"–"_s,
                       verdikt});
    });
    kap.inhalt.append(
        fliesstext(u"%1 von %2 bewerteten Räumen halten ihren UGR-Grenzwert ein."_s.arg(eingehalten)
                       .arg(bewertet)));
    kap.inhalt.append(pdf::abstand(6));
    kap.inhalt.append(tabelle({{u"Raum"_s, {}, pdf::Ausrichtung::links},
                               {u"Etage"_s, 120, pdf::Ausrichtung::links},
                               {u"UGR"_s, 45, pdf::Ausrichtung::rechts},
                               {u"Grenzwert"_s, 60, pdf::Ausrichtung::rechts},
                               {u"Bewertung"_s, 75, pdf::Ausrichtung::links}},
                              zeilen));
    return kap;
}

} // namespace bericht
