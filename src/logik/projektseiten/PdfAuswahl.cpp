#include "logik/projektseiten/PdfAuswahl.h"

using namespace Qt::StringLiterals;

namespace projektseiten {

QList<PdfWahl> pdfWahlen(const PdfAuswahlLage &lage)
{
    const QString raeume = u"Zuerst Räume zeichnen"_s;
    const QString ePlanung = u"Zuerst E-Planung durchführen"_s;
    const QString plan = u"Zuerst Räume im Plan zeichnen"_s;
    // a section starts as its data allows; a plot starts unticked
    const auto abschnitt = [](QString s,
                              QString label,
                              bool da,
                              QString hinweis,
                              bool trenner = false) {
        return PdfWahl {
            std::move(s), std::move(label), da, da, da ? QString() : std::move(hinweis), trenner};
    };
    const auto plot = [](QString s, QString label, bool da, QString hinweis) {
        return PdfWahl {
            std::move(s), std::move(label), da, false, da ? QString() : std::move(hinweis), false};
    };
    return {
        abschnitt(u"raeume"_s, u"Räume & Lichtberechnung"_s, lage.hatRaeume, raeume, true),
        abschnitt(u"wartungsplan"_s,
                  u"Wartungsplan (DIN EN 12464-1)"_s,
                  lage.hatRaeume,
                  u"Zuerst Räume mit Leuchten anlegen"_s),
        abschnitt(u"energie"_s, u"Energiebewertung (LENI)"_s, lage.hatRaeume, raeume),
        abschnitt(u"stuecklisteLeuchten"_s, u"Stückliste Leuchten"_s, lage.hatRaeume, raeume),
        abschnitt(u"stuecklisteElektro"_s,
                  u"Stückliste Elektro / Steuerung"_s,
                  lage.hatElektroplanung,
                  ePlanung),
        // the cables the project page lists, also before a board is planned
        abschnitt(u"stuecklisteKabel"_s,
                  u"Stückliste Kabel"_s,
                  lage.hatElektroplanung || lage.hatKabel,
                  ePlanung),
        abschnitt(u"kabelwege"_s,
                  u"Kabelwege (Zähler → UV)"_s,
                  lage.hatElektroplanung || lage.hatKabel,
                  u"Leitungsmengen je Etage"_s,
                  true),
        abschnitt(u"daliKnx"_s,
                  u"DALI / KNX Topologiebaum"_s,
                  lage.hatBusplanung,
                  u"Busversorgung und Topologie"_s),
        abschnitt(u"knxAdressplan"_s,
                  u"KNX-Adressplan"_s,
                  lage.hatBusplanung,
                  u"Gruppenadressplan (ETS-Format)"_s),
        abschnitt(u"hak"_s,
                  u"HAK / Zählerplatz-Übersicht"_s,
                  lage.hatHak,
                  u"HAK-Konfiguration und UV-Liste"_s),
        abschnitt(u"kabellaufplan"_s,
                  u"Kabellaufplan (Baum HAK→UV→Raum)"_s,
                  lage.hatHak,
                  u"Stromkreis-Baumdarstellung je Gebäude"_s),
        abschnitt(u"planerDoku"_s,
                  u"Planer-Dokumentation"_s,
                  lage.hatPlanerDoku,
                  u"Noch keine Doku-Einträge erfasst"_s,
                  true),
        abschnitt(u"besprechungsNotizen"_s,
                  u"Besprechungsnotizen / Schnelldoku"_s,
                  lage.hatBesprechungsNotizen,
                  u"Noch keine Notizen vorhanden"_s),
        plot(u"plotBeleuchtung"_s, u"Beleuchtungsplan (Plot)"_s, lage.hatPlanRaeume, plan),
        plot(u"plotElektro"_s,
             u"Elektroinstallationsplan (Plot)"_s,
             lage.hatElektroplanung && lage.hatPlanRaeume,
             lage.hatPlanRaeume ? ePlanung : plan),
        plot(u"plotSensor"_s, u"Sensorplan (Plot)"_s, lage.hatPlanRaeume, plan),
        plot(u"plotFluchtRettung"_s,
             u"Flucht- und Rettungsplan (ASR A2.3)"_s,
             lage.hatPlanRaeume,
             plan),
        plot(u"plotBrandschutz"_s, u"Brandschutzplan (DIN 14095)"_s, lage.hatPlanRaeume, plan),
        plot(u"plotNotleuchten"_s, u"Notleuchtenplan (DIN EN 1838)"_s, lage.hatPlanRaeume, plan),
        PdfWahl {u"plotVerzeichnis"_s, u"Plot-Verzeichnis voranstellen"_s, true, true, {}, false},
    };
}

QStringList alsListe(const GemerkteWahl &g)
{
    QStringList liste;
    QStringList schluessel = g.wahl.keys();
    schluessel.sort();
    for (const QString &k : schluessel)
        liste.append(k + (g.wahl.value(k) ? u"=1"_s : u"=0"_s));
    if (g.papierformat)
        liste.append(u"papierformat="_s + *g.papierformat);
    if (g.querformat)
        liste.append(*g.querformat ? u"querformat=1"_s : u"querformat=0"_s);
    return liste;
}

GemerkteWahl gemerkteWahlAus(const QStringList &liste)
{
    static const QStringList formate {u"A0"_s, u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s};
    QStringList bekannt;
    for (const PdfWahl &w : pdfWahlen({}))
        bekannt.append(w.schluessel);
    GemerkteWahl g;
    for (const QString &eintrag : liste) {
        const qsizetype gleich = eintrag.indexOf(u'=');
        if (gleich < 0)
            continue;
        const QString k = eintrag.left(gleich);
        const QString v = eintrag.mid(gleich + 1);
        if (k == u"papierformat"_s) {
            if (formate.contains(v))
                g.papierformat = v;
        } else if (v != u"0"_s && v != u"1"_s) {
            continue;
        } else if (k == u"querformat"_s) {
            g.querformat = v == u"1"_s;
        } else if (bekannt.contains(k)) {
            g.wahl.insert(k, v == u"1"_s);
        }
    }
    return g;
}

QList<PdfWahl> mitGemerkter(QList<PdfWahl> wahlen, const GemerkteWahl &g)
{
    for (PdfWahl &w : wahlen)
        if (const auto it = g.wahl.constFind(w.schluessel); it != g.wahl.cend())
            w.gewaehlt = w.aktiv && *it;
    return wahlen;
}

QString wahlSchluessel(const QString &projektId)
{
    return u"pdfBericht/wahl/"_s + projektId;
}

} // namespace projektseiten
