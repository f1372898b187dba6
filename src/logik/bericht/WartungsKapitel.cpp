#include "logik/bericht/WartungsKapitel.h"

#include "kern/Datum.h"
#include "logik/belege/Wartungsplan.h"
#include "logik/bericht/BerichtBausteine.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/ProjektGang.h"
#include "logik/projektseiten/RaumDetail.h"
#include "models/leuchte/LeuchteModel.h"

#include <QColor>
#include <QHash>
#include <QMarginsF>
#include <QString>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace bericht {

namespace {

const QColor wartungDunkel(0x1A, 0x1F, 0x2E);
const QColor wartungGrau(0x54, 0x6E, 0x7A);

pdf::TextStil wartungStil(qreal pt, bool fett, const QColor &farbe)
{
    pdf::TextStil s;
    s.groessePt = pt;
    s.fett = fett;
    s.farbe = farbe;
    return s;
}

QString wartungGanz(double wert)
{
    return QString::number(std::lround(wert));
}

pdf::Block wartungKennzahl(const QString &bezeichnung, const QString &wert)
{
    pdf::Box b;
    b.inhalt = {pdf::text(bezeichnung, wartungStil(fussPt, false, wartungGrau)),
                pdf::abstand(2),
                pdf::text(wert, wartungStil(tabellenPt, true, wartungDunkel))};
    b.innenPt = QMarginsF(6, 6, 6, 6);
    b.fuellung = QColor(0xF5, 0xF7, 0xFA);
    b.rahmen = pdf::Rahmen::ringsum(0.5, QColor(0xCF, 0xD8, 0xDC));
    return b;
}

pdf::Block
wartungNormZeile(const QString &bezeichnung, const QString &wert, const QString &hinweisText)
{
    pdf::Zeile z;
    z.zellen = {pdf::Zelle {pdf::Breite::festPt(175),
                            {pdf::text(bezeichnung, wartungStil(textPt, false, wartungGrau))}},
                pdf::Zelle {pdf::Breite::festPt(75),
                            {pdf::text(wert, wartungStil(textPt, true, kopfPetrol))}},
                pdf::Zelle {pdf::Breite::anteilig(),
                            {pdf::text(hinweisText, wartungStil(tabellenPt, false, wartungGrau))}}};
    return pdf::Spalte {{pdf::abstand(1.5), z, pdf::abstand(1.5)}};
}

QString wartungLux(const std::optional<double> &wert)
{
    return wert ? wartungGanz(*wert) + u" lx"_s : u"–"_s;
}

QList<pdf::Block> wartungRaumPlan(const GebaeudeModel &b,
                                  const EtageModel &e,
                                  const RaumModel &r,
                                  const RaumWartungsplan &plan)
{
    QList<pdf::Block> bl {pdf::Seitenumbruch {},
                          abschnittKopf(u"Wartungsplan – "_s + r.bezeichnung)};
    QString unter = b.bezeichnung + u" – "_s + e.bezeichnung;
    if (!r.normBereich.trimmed().isEmpty())
        unter += u"  |  "_s + r.normBereich;
    bl << hinweis(unter) << pdf::abstand(10);

    pdf::Zeile kennzahlen;
    kennzahlen.lueckePt = 6;
    for (auto &&[bez, wert] :
         {std::pair {u"MF (Verschmutzung)"_s,
                     wartungGanz(plan.wartungsfaktor * 100) + u"%  "_s + plan.verschmutzungsgrad},
          std::pair {u"Lichtstromerhalt"_s, u"L"_s + wartungGanz(plan.lichtstromerhalt * 100)},
          std::pair {u"Betriebsstd./Jahr"_s,
                     QString::number(plan.betriebsstundenProJahr)
                         + (plan.betriebsstundenAuto ? u" (auto)"_s : QString())},
          std::pair {u"Reinigung"_s,
                     u"alle "_s + QString::number(plan.reinigungsintervallMonate) + u" Mon."_s
                         + (plan.reinigungsintervallAuto ? u" (auto)"_s : QString())}})
        kennzahlen.zellen.append(
            pdf::Zelle {pdf::Breite::anteilig(), {wartungKennzahl(bez, wert)}});
    bl << kennzahlen << pdf::abstand(12);

    bl << abschnittKopf(u"Beleuchtungsstärke & Norm-Nachweis"_s)
       << wartungNormZeile(u"Anfangswert (neu, sauber)"_s, wartungLux(plan.emNeuwert), {})
       << wartungNormZeile(u"Wartungswert am Periodenende"_s,
                           wartungLux(plan.emWartungswert),
                           u"inkl. Verschmutzung + LED-Degradation"_s)
       << wartungNormZeile(u"Soll (DIN EN 12464-1)"_s,
                           plan.emSoll ? QString::number(*plan.emSoll) + u" lx"_s : u"–"_s,
                           {})
       << pdf::abstand(4);
    pdf::Text urteil;
    urteil.laeufe = {
        {u"Norm am Periodenende erfüllt:  "_s, wartungStil(textPt, false, wartungDunkel)}};
    if (plan.normErfuellt)
        urteil.laeufe.append(
            {*plan.normErfuellt ? u"OK"_s : u"--"_s,
             wartungStil(textPt, true, *plan.normErfuellt ? gutGruen : schlechtRot)});
    else
        urteil.laeufe.append(
            {u"nicht bewertet (keine Berechnung)"_s, wartungStil(tabellenPt, false, hinweisGrau)});
    bl << urteil << pdf::abstand(12);

    bl << abschnittKopf(u"Leuchten-Lebensdauer"_s);
    if (plan.gruppen.isEmpty()) {
        bl << hinweis(u"Keine Leuchten im Raum."_s);
    } else {
        QList<QList<BerichtZelle>> zeilen;
        for (const WartungsLeuchtenGruppe &g : plan.gruppen)
            zeilen.append({g.name + (g.istAnnahme ? u" *"_s : QString()),
                           QString::number(g.anzahl),
                           u"L"_s + QString::number(g.lxx),
                           zahlText(g.lebensdauerStunden, 0) + u" h"_s,
                           QString::number(plan.betriebsstundenProJahr),
                           u"~"_s + QString::number(g.tauschNachJahren) + u" J."_s});
        bl << tabelle({{u"Leuchte"_s, {}, pdf::Ausrichtung::links},
                       {u"Anz."_s, 32, pdf::Ausrichtung::rechts},
                       {u"Lxx"_s, 38, pdf::Ausrichtung::rechts},
                       {u"Lebensdauer"_s, 75, pdf::Ausrichtung::rechts},
                       {u"h/a"_s, 38, pdf::Ausrichtung::rechts},
                       {u"Tausch"_s, 50, pdf::Ausrichtung::rechts}},
                      zeilen);
        if (plan.tauschIstAnnahme()) {
            pdf::TextStil kursiv = wartungStil(tabellenPt, false, wartungGrau);
            kursiv.kursiv = true;
            bl << pdf::abstand(4)
               << pdf::text(u"* Annahme: keine Hersteller-Lebensdauer hinterlegt (L80 / 50.000 h "
                            u"Standard). Datenblattwerte erhöhen die Genauigkeit des "
                            u"Tauschtermins."_s,
                            kursiv);
        }
    }
    bl << pdf::abstand(12) << abschnittKopf(u"Wartungsschritte"_s);
    QList<QList<BerichtZelle>> schritte;
    for (const Wartungsschritt &s : plan.schritte)
        schritte.append({s.turnus, s.taetigkeit, s.umfang});
    bl << tabelle({{u"Termin"_s, 165, pdf::Ausrichtung::links},
                   {u"Tätigkeit"_s, {}, pdf::Ausrichtung::links},
                   {u"Umfang"_s, {}, pdf::Ausrichtung::links}},
                  schritte);
    bl << pdf::abstand(12)
       << pdf::text(u"Methodik: Wartungsfaktor (Verschmutzung) nach DIN EN 12464-1, Lebensdauer "
                    u"L/B nach CIE 97:2005 / IEC 62717. Betriebsstunden je Nutzung nach DIN V "
                    u"18599-10. Reinigungsintervall aus dem Verschmutzungsgrad abgeleitet."_s,
                    wartungStil(fussPt, false, hinweisGrau));
    return bl;
}

} // namespace

Kapitel wartungKapitel(const BerichtKontext &k)
{
    Kapitel kap;
    kap.titel = u"Wartungsplan"_s;
    kap.fussTitel = kap.titel;
    kap.inhalt.append(kapitelKopf(kap.titel));
    kap.inhalt.append(hinweis(u"Wartungsfaktor nach DIN EN 12464-1; die Reinigung im genannten "
                              u"Abstand hält den Wartungswert der Beleuchtungsstärke."_s));
    QHash<QString, LeuchteModel> katalog;
    for (const LeuchteModel &l : k.katalog)
        katalog.insert(l.id, l);
    QList<QList<BerichtZelle>> zeilen;
    QList<pdf::Block> seiten;
    fuerJedenRaum(k.projekt, [&](const GebaeudeModel &b, const EtageModel &e, const RaumModel &r) {
        if (r.leuchten.isEmpty())
            return;
        // the plan the room's own page in the app shows
        const RaumWartungsplan plan =
            wartungsplan::berechne(r, katalog, projektseiten::wartungsNormen());
        const int monate = plan.reinigungsintervallMonate;
        zeilen.append({r.bezeichnung,
                       etagenTitel(b, e),
                       QString::number(r.leuchten.size()),
                       zahlText(plan.wartungsfaktor * 100, 0) + u" %"_s,
                       monate > 0 ? QString::number(monate) + u" Monate"_s : u"–"_s,
                       // the first cleaning counted from the report's day
                       monate > 0 ? datum::anzeige(k.erstelltAm.date().addMonths(monate)) : u"–"_s,
                       plan.betriebsstundenProJahr > 0
                           ? QString::number(plan.betriebsstundenProJahr) + u" h/a"_s
                           : u"–"_s});
        kap.unterEintraege.append(u"Wartungsplan – "_s + r.bezeichnung);
        seiten.append(wartungRaumPlan(b, e, r, plan));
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
    kap.inhalt.append(seiten);
    return kap;
}

} // namespace bericht
