#include "provider/zeichnen/PanelReihenfolge.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace panel {

const QStringList &leinwandReihenfolge()
{
    static const QStringList reihenfolge {
        u"brandschutzSymbol"_s,
        u"stripe"_s,
        u"dach"_s,
        u"bemassung"_s,
        u"pfeilLinie"_s,
        // the push-buttons' step on an outlet before the outlet's own content
        u"knxTaster"_s,
        u"wandauslass"_s,
        u"sensor"_s,
        u"moebel"_s,
        u"sanitaer"_s,
        u"treppe"_s,
        u"aufzug"_s,
        u"gelaender"_s,
        u"stuetze"_s,
        u"schornstein"_s,
        u"schacht"_s,
        u"verteilerdose"_s,
        u"unterverteilung"_s,
        u"heizkreisverteiler"_s,
        u"notleuchte"_s,
        u"rettungsweg"_s,
        u"antipanik"_s,
        u"mehrfach"_s,
        u"gruppe"_s,
        u"leuchte"_s,
        u"leuchteAndererEtage"_s,
        u"kabelstrang"_s,
        u"text"_s,
        u"oeffnung"_s,
        u"rettungszeichen"_s,
        u"grundstueck"_s,
        u"gebaeude"_s,
        u"raum"_s,
        u"zone"_s,
    };
    return reihenfolge;
}

QList<Eintrag> geordnet(const QList<Eintrag> &eintraege, const QStringList &reihenfolge)
{
    QList<Eintrag> ergebnis;
    ergebnis.reserve(eintraege.size());
    for (const QString &name : reihenfolge)
        for (const Eintrag &e : eintraege)
            if (e.name == name)
                ergebnis.append(e);
    const QSet<QString> benannt(reihenfolge.cbegin(), reihenfolge.cend());
    for (const Eintrag &e : eintraege)
        if (!benannt.contains(e.name))
            ergebnis.append(e);
    return ergebnis;
}

} // namespace panel
