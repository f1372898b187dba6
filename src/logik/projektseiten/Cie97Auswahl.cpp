#include "logik/projektseiten/Cie97Auswahl.h"

#include "kern/EnumText.h"

#include <QHash>
#include <QStringView>

#include <array>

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
    static constexpr std::array<QStringView, 4> texte {
        u"sehr sauber (Reinraum, klimatisiertes Büro)",
        u"sauber (Büro, Schule, Wohnen)",
        u"normal (Verkauf, leichte Werkstatt)",
        u"schmutzig (Industrie, Außen)",
    };
    return enumText<beleuchtung::VerschmutzungsKategorie::schmutzig>(texte, kategorie);
}

QString wartungsTypText(LeuchtenWartungsTyp typ)
{
    static constexpr std::array<QStringView, 4> texte {
        u"Direkt, offen",
        u"Direkt, geschlossen (IP2X)",
        u"Staubdicht (IP6x)",
        u"Indirekt",
    };
    return enumText<LeuchtenWartungsTyp::indirekt>(texte, typ);
}

} // namespace projektseiten
