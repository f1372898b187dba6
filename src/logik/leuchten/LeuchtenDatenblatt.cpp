#include "logik/leuchten/LeuchtenDatenblatt.h"

#include "kern/Runden.h"
#include "logik/leuchten/LeuchtenBeschriftung.h"
#include "models/leuchte/LeuchteModel.h"

using namespace Qt::StringLiterals;

namespace datenblatt {
namespace {

QString blattZahl(double wert, int stellen)
{
    return runden::deutsch(wert, stellen);
}

QString blattMm(double meter)
{
    return blattZahl(meter * 1000, 0);
}

} // namespace

QString isymBeschreibung(int isym)
{
    switch (isym) {
    case 0:
        return u"ISYM 0 – keine Symmetrie"_s;
    case 1:
        return u"ISYM 1 – rotationssymmetrisch"_s;
    case 2:
        return u"ISYM 2 – Spiegelung C0/C180"_s;
    case 3:
        return u"ISYM 3 – Spiegelung C90/C270"_s;
    case 4:
        return u"ISYM 4 – Quadrantsymmetrie"_s;
    default:
        return u"ISYM "_s + QString::number(isym);
    }
}

Datenblatt aus(const LeuchteModel &l)
{
    Datenblatt d;
    d.titel = l.modellName.isEmpty() ? u"Unbekanntes Modell"_s : l.modellName;
    d.hersteller = l.hersteller;
    if (!l.artikelNummer.isEmpty())
        d.artikelZeile = u"Art.-Nr. "_s + l.artikelNummer;

    Sektion elektro {u"Elektrotechnik"_s, {}};
    elektro.zeilen.append({u"Systemleistung"_s, blattZahl(l.leistungW, 1) + u" W"_s});
    elektro.zeilen.append({u"Lichtstrom"_s, blattZahl(l.lichtstromLm, 0) + u" lm"_s});
    elektro.zeilen.append({u"Lichtausbeute"_s, blattZahl(l.effizienzLmW, 1) + u" lm/W"_s});
    // The stored name, as planners compare it with their tender texts.
    elektro.zeilen.append({u"Dimmprofil"_s, leuchtentext::dimmTyp(l.dimmTyp)});
    if (l.bauart == Bauart::lichtbandeinsatz)
        elektro.zeilen.append({u"Schienensystem"_s,
                               l.schienensystem ? leuchtentext::schienensystem(*l.schienensystem)
                                                : u"– nicht gesetzt –"_s});
    d.sektionen.append(elektro);

    Sektion licht {u"Lichttechnik"_s, {}};
    licht.zeilen.append({u"Farbtemperatur"_s, QString::number(l.cctK) + u" K"_s});
    licht.zeilen.append({u"Farbwiedergabe"_s, u"Ra "_s + QString::number(l.cri)});
    licht.zeilen.append({u"LORL"_s, blattZahl(l.lorl * 100, 1) + u" %"_s});
    licht.zeilen.append({u"Wartungsfaktor"_s, blattZahl(l.wartungsfaktor, 2)});
    licht.zeilen.append({u"Lebensdauer"_s,
                         u"L"_s + QString::number(l.lebensdauerLxx) + u" / "_s
                             + blattZahl(l.lebensdauerStunden / 1000.0, 0) + u".000 h"_s});
    d.sektionen.append(licht);

    Sektion geometrie {u"Geometrie"_s, {}};
    if (l.form == LeuchteForm::rund) {
        geometrie.zeilen.append({u"Form"_s, u"Rund (Ø "_s + blattMm(l.durchmesserM) + u" mm)"_s});
    } else {
        geometrie.zeilen.append({u"Form"_s, u"Rechteckig"_s});
        geometrie.zeilen.append({u"Maße (L × B × H)"_s,
                                 blattMm(l.laengeM) + u" × "_s + blattMm(l.breiteM) + u" × "_s
                                     + blattMm(l.hoeheM) + u" mm"_s});
    }
    geometrie.zeilen.append({u"Symmetrie (ISYM)"_s, isymBeschreibung(l.isym)});
    d.sektionen.append(geometrie);

    QString blendung = u"nicht berechnet"_s;
    if (referenzUgr(l))
        blendung = isBapTauglich(l) ? u"UGR < 19  ✓"_s : u"UGR ≥ 19"_s;
    d.sektionen.append({u"UGR-Bewertung"_s, {{u"Blendung"_s, blendung}}});

    if (l.ean || l.listenpreisEur > 0) {
        Sektion handel {u"Handelsdaten"_s, {}};
        if (l.ean)
            handel.zeilen.append({u"EAN"_s, *l.ean});
        if (l.listenpreisEur > 0)
            handel.zeilen.append({u"Listenpreis"_s, blattZahl(l.listenpreisEur, 2) + u" €"_s});
        if (l.preisAbfragedatum)
            handel.zeilen.append(
                {u"Preis vom"_s, l.preisAbfragedatum->date().toString(u"dd.MM.yyyy"_s)});
        d.sektionen.append(handel);
    }
    d.warnungen = l.parserWarnungen;
    return d;
}

} // namespace datenblatt
