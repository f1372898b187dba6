#include "logik/bericht/NotbeleuchtungKapitel.h"

#include "logik/bericht/BerichtBausteine.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/planung/ErgebnisStatus.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>

using namespace Qt::StringLiterals;

namespace bericht {

namespace {

constexpr double wegZielLx = 1.0;
constexpr double antipanikZielLx = 0.5;

struct Bestand
{
    int notleuchten = 0;
    int rettungszeichen = 0;
    int wege = 0;
    int antipanik = 0;
};

Bestand zaehle(const ProjektModel &p)
{
    Bestand b;
    for (const auto &g : p.grundstuecke)
        for (const auto &geb : g.gebaeude)
            for (const auto &e : geb.etagen) {
                b.wege += int(e.rettungswege.size());
                for (const RaumModel &r : e.raeume) {
                    b.antipanik += r.hatAntipanikBereich;
                    for (const LeuchtenInstanz &l : r.leuchten) {
                        b.notleuchten += l.kontext == LeuchtenKontext::notbeleuchtung;
                        b.rettungszeichen += l.kontext == LeuchtenKontext::rettungszeichen;
                    }
                }
            }
    return b;
}

BerichtZelle urteilZelle(const ergebnisstatus::NotlichtUrteil &u)
{
    using ergebnisstatus::Status;
    switch (u.gesamt) {
    case Status::erfuellt:
        return {u"erfüllt"_s, gutGruen};
    case Status::verfehlt: {
        QStringList gruende;
        if (u.status == Status::verfehlt)
            gruende << u"Emin"_s;
        if (u.gleichmaessigkeit == Status::verfehlt)
            gruende << u"Emax:Emin"_s;
        return {u"nicht erfüllt (%1)"_s.arg(gruende.join(u", "_s)), schlechtRot};
    }
    case Status::ohneWert:
    case Status::info:
        break;
    }
    return {u"nicht berechnet"_s, hinweisGrau};
}

QList<BerichtZelle> zeile(const QString &etage,
                          const QString &bereich,
                          std::optional<double> emin,
                          std::optional<double> emax,
                          std::optional<double> em,
                          double ziel)
{
    const ergebnisstatus::NotlichtUrteil u =
        ergebnisstatus::urteileNotlicht({em, emin, emax, ziel});
    QString verhaeltnis = u"–"_s;
    if (u.verhaeltnis)
        verhaeltnis = zahlText(*u.verhaeltnis, 1) + u" : 1"_s;
    else if (u.gleichmaessigkeit == ergebnisstatus::Status::verfehlt)
        // a point without light beside a lit one
        verhaeltnis = u"∞"_s;
    return {etage,
            bereich,
            u"≥ "_s + zahlText(ziel, ziel == wegZielLx ? 0 : 1) + u" lx"_s,
            zahlText(emin, 2),
            zahlText(emax, 2),
            verhaeltnis,
            urteilZelle(u)};
}

// One row per emergency luminaire and exit sign, numbered through the project in the walk's
// order: what an inspection checks off piece by piece.
pdf::Block inventar(const BerichtKontext &k)
{
    QHash<QString, QString> typen;
    for (const LeuchteModel &l : k.katalog)
        typen.insert(l.id, (l.hersteller + u" "_s + l.modellName).trimmed());
    QList<QList<BerichtZelle>> zeilen;
    int notleuchten = 0;
    int zeichen = 0;
    for (const auto &g : k.projekt.grundstuecke)
        for (const auto &geb : g.gebaeude)
            for (const auto &e : geb.etagen) {
                QHash<QString, QString> wege;
                for (const RettungswegModel &w : e.rettungswege)
                    wege.insert(w.id, w.bezeichnung);
                for (const RaumModel &r : e.raeume)
                    for (const LeuchtenInstanz &l : r.leuchten) {
                        const bool notleuchte = l.kontext == LeuchtenKontext::notbeleuchtung;
                        if (!notleuchte && l.kontext != LeuchtenKontext::rettungszeichen)
                            continue;
                        const QString nr = notleuchte
                            ? u"NL-%1"_s.arg(++notleuchten, 2, 10, QChar(u'0'))
                            : u"RZ-%1"_s.arg(++zeichen, 2, 10, QChar(u'0'));
                        const QString weg =
                            l.rettungswegId ? wege.value(*l.rettungswegId).trimmed() : QString();
                        zeilen.append(
                            {nr,
                             e.bezeichnung,
                             r.bezeichnung,
                             notleuchte ? u"Notleuchte"_s : u"Rettungszeichen"_s,
                             typen.value(l.leuchtenId, u"Unbekannte Leuchte"_s),
                             weg.isEmpty() ? u"–"_s : weg,
                             l.montagehoeheM > 0 ? zahlText(l.montagehoeheM, 2) + u" m"_s : u"–"_s,
                             notleuchte ? u"–"_s : zahlText(l.erkennungsweiteM, 0) + u" m"_s});
                    }
            }
    return tabelle({{u"Nr."_s, 40, pdf::Ausrichtung::links},
                    {u"Etage"_s, 50, pdf::Ausrichtung::links},
                    {u"Raum"_s, {}, pdf::Ausrichtung::links},
                    {u"Art"_s, 75, pdf::Ausrichtung::links},
                    {u"Leuchte"_s, {}, pdf::Ausrichtung::links},
                    {u"Rettungsweg"_s, 70, pdf::Ausrichtung::links},
                    {u"Höhe"_s, 40, pdf::Ausrichtung::rechts},
                    {u"Erkennung"_s, 50, pdf::Ausrichtung::rechts}},
                   zeilen);
}

} // namespace

bool hatNotbeleuchtung(const BerichtKontext &kontext)
{
    const Bestand b = zaehle(kontext.projekt);
    return b.notleuchten + b.rettungszeichen + b.wege + b.antipanik > 0;
}

Kapitel notbeleuchtungKapitel(const BerichtKontext &kontext)
{
    Kapitel k;
    k.titel = notbeleuchtungTitel;
    k.fussTitel = u"Notbeleuchtung"_s;
    k.inhalt.append(kapitelKopf(k.titel));
    k.inhalt.append(hinweis(
        u"Inventar der Sicherheitsbeleuchtung gemäß DIN EN 1838 und DIN VDE V 0108-100. Die "
        u"Anlage muss innerhalb 15 s nach Netzausfall mindestens 50 % der geforderten "
        u"Beleuchtungsstärke erreichen, innerhalb 60 s 100 %."_s));
    k.inhalt.append(pdf::abstand(8));
    const Bestand b = zaehle(kontext.projekt);
    k.inhalt.append(
        fliesstext(u"Notleuchten gesamt: %1 · Rettungszeichen gesamt: %2"_s.arg(b.notleuchten)
                       .arg(b.rettungszeichen)));
    if (b.wege + b.antipanik == 0 && b.notleuchten + b.rettungszeichen == 0) {
        k.inhalt.append(pdf::abstand(8));
        k.inhalt.append(fehlendeDaten(
            u"Keine Sicherheitsbeleuchtung erfasst. Prüfen Sie ob die Gebäudeart eine "
            u"Sicherheitsbeleuchtung fordert (ArbStättV, DIN EN 1838, MBO §14)."_s));
        return k;
    }
    if (b.notleuchten + b.rettungszeichen > 0) {
        const QString bestand = u"Leuchteninventar"_s;
        k.unterEintraege.append(bestand);
        k.inhalt << abschnittKopf(bestand) << inventar(kontext);
    }
    if (b.wege + b.antipanik == 0)
        return k;

    const QString abschnitt = u"Rettungswege und Antipanik-Bereiche"_s;
    k.unterEintraege.append(abschnitt);
    k.inhalt.append(abschnittKopf(abschnitt));
    QList<QList<BerichtZelle>> zeilen;
    for (const auto &g : kontext.projekt.grundstuecke)
        for (const auto &geb : g.gebaeude)
            for (const auto &e : geb.etagen) {
                for (const RettungswegModel &w : e.rettungswege)
                    zeilen.append(
                        zeile(e.bezeichnung,
                              w.bezeichnung.trimmed().isEmpty() ? u"Rettungsweg"_s : w.bezeichnung,
                              w.emMinimum,
                              w.emMaximum,
                              w.emMittelwert,
                              wegZielLx));
                for (const RaumModel &r : e.raeume) {
                    if (!r.hatAntipanikBereich)
                        continue;
                    const projektseiten::AntipanikWerte werte = kontext.antipanik.value(r.id);
                    zeilen.append(zeile(e.bezeichnung,
                                        u"Antipanik-Bereich · "_s + r.bezeichnung,
                                        werte.emin,
                                        werte.emax,
                                        werte.em,
                                        antipanikZielLx));
                }
            }
    k.inhalt.append(tabelle({{u"Etage"_s, 60, pdf::Ausrichtung::links},
                             {u"Bereich"_s, {}, pdf::Ausrichtung::links},
                             {u"Soll"_s, 45, pdf::Ausrichtung::links},
                             {u"Emin lx"_s, 45, pdf::Ausrichtung::rechts},
                             {u"Emax lx"_s, 45, pdf::Ausrichtung::rechts},
                             {u"Emax:Emin"_s, 55, pdf::Ausrichtung::rechts},
                             {u"Urteil"_s, 110, pdf::Ausrichtung::links}},
                            zeilen));
    k.inhalt.append(pdf::abstand(12));
    k.inhalt.append(hinweis(u"Anforderungen DIN EN 1838: Antipanik-Bereiche ≥ 0,5 lx "
                            u"(Bodenniveau), Rettungswege ≥ 1,0 lx in Mitte; Gleichmäßigkeit "
                            u"Emax:Emin ≤ 40:1 entlang der Mittellinie."_s));
    return k;
}

} // namespace bericht
