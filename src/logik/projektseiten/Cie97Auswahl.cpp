#include "logik/projektseiten/Cie97Auswahl.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace projektseiten {

LeuchtenWartungsTyp wartungsTypAus(Bauart bauart)
{
    switch (bauart) {
    case Bauart::lichtband:
    case Bauart::ledStripe:
        return LeuchtenWartungsTyp::direktOffen;
    case Bauart::feuchtraumleuchte:
    case Bauart::strassenleuchte:
    case Bauart::pollerleuchte:
    case Bauart::bodeneinbauleuchte:
    case Bauart::lichtstele:
    case Bauart::mastaufsatzleuchte:
    case Bauart::stufenleuchte:
    case Bauart::unterwasserleuchte:
    case Bauart::bodenaufbauStrahler:
        return LeuchtenWartungsTyp::dichtIP6x;
    case Bauart::lichtbandeinsatz:
    case Bauart::ledPanel:
    case Bauart::downlight:
    case Bauart::einbaustrahler:
    case Bauart::hallentiefstrahler:
    case Bauart::lowbay:
    case Bauart::ringleuchte:
    case Bauart::strahler:
    case Bauart::fluter:
    case Bauart::unknown:
        break;
    }
    return LeuchtenWartungsTyp::direktGeschlossen;
}

MassgeblicheLebensdauer massgeblicheLebensdauer(const RaumModel &raum,
                                                const QList<LeuchteModel> &katalog)
{
    MassgeblicheLebensdauer ergebnis;
    if (raum.leuchten.isEmpty())
        return ergebnis;
    QHash<QString, const LeuchteModel *> nachId;
    for (const LeuchteModel &l : katalog)
        nachId.insert(l.id, &l);
    int kleinstes = 999;
    for (const LeuchtenInstanz &platz : raum.leuchten) {
        const LeuchteModel *typ = nachId.value(platz.leuchtenId);
        const int lxx = typ ? typ->lebensdauerLxx : 80;
        if (lxx >= kleinstes)
            continue;
        kleinstes = lxx;
        ergebnis.lxx = lxx;
        ergebnis.lebensdauerStunden = typ ? typ->lebensdauerStunden : 50000;
        ergebnis.typ = typ ? wartungsTypAus(typ->bauart) : LeuchtenWartungsTyp::direktGeschlossen;
    }
    return ergebnis;
}

QString verschmutzungsText(beleuchtung::VerschmutzungsKategorie kategorie)
{
    using beleuchtung::VerschmutzungsKategorie;
    switch (kategorie) {
    case VerschmutzungsKategorie::sehrSauber:
        return u"sehr sauber (Reinraum, klimatisiertes Büro)"_s;
    case VerschmutzungsKategorie::sauber:
        return u"sauber (Büro, Schule, Wohnen)"_s;
    case VerschmutzungsKategorie::normal:
        return u"normal (Verkauf, leichte Werkstatt)"_s;
    case VerschmutzungsKategorie::schmutzig:
        break;
    }
    return u"schmutzig (Industrie, Außen)"_s;
}

QString wartungsTypText(LeuchtenWartungsTyp typ)
{
    switch (typ) {
    case LeuchtenWartungsTyp::direktOffen:
        return u"Direkt, offen"_s;
    case LeuchtenWartungsTyp::direktGeschlossen:
        return u"Direkt, geschlossen (IP2X)"_s;
    case LeuchtenWartungsTyp::dichtIP6x:
        return u"Staubdicht (IP6x)"_s;
    case LeuchtenWartungsTyp::indirekt:
        break;
    }
    return u"Indirekt"_s;
}

} // namespace projektseiten
