#include "plattform/cloud/heim/Rollenvorlagen.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace heim {

namespace {

const QStringList module = {u"angebote"_s,
                            u"auftraege"_s,
                            u"anfragen"_s,
                            u"bestellungen"_s,
                            u"lager"_s,
                            u"lieferanten"_s,
                            u"artikel"_s,
                            u"kunden"_s,
                            u"projekte"_s,
                            u"rechnungen"_s,
                            u"wartungsvertraege"_s,
                            u"personalZeit"_s,
                            u"personalUrlaub"_s,
                            u"personalReise"_s,
                            u"personalEinsatzplan"_s};

const QStringList rechte = {
    u"ansehen"_s, u"anlegen"_s, u"bearbeiten"_s, u"loeschen"_s, u"freigeben"_s};

// One letter per module, in the order above: a = all five, l = all but approve,
// b = view and edit, s = view, n = none.
const QHash<QString, QString> &vorlagen()
{
    static const QHash<QString, QString> tabelle = {
        {u"admin"_s, u"aaaaaaaaaaaaaaa"_s},
        {u"geschaeftsfuehrer"_s, u"aaaaaaaaaaaaaaa"_s},
        {u"verkaeufer"_s, u"aassssslbssllls"_s},
        {u"einkaeufer"_s, u"ssaalllsnnnllls"_s},
        {u"buchhalter"_s, u"sssssssssassass"_s},
        {u"planer"_s, u"bsnnsssslnnllll"_s},
        {u"monteur"_s, u"nbnnsnsnsnnllls"_s},
        {u"lagerist"_s, u"nssalsbnnnnllls"_s},
        {u"datenpfleger"_s, u"ssssssssssssnnn"_s},
    };
    return tabelle;
}

CloudMap satz(QChar art)
{
    const int anzahl = art == u'a' ? 5 : art == u'l' ? 4 : art == u's' ? 1 : 0;
    CloudMap m;
    for (int i = 0; i < rechte.size(); ++i) {
        bool an = i < anzahl;
        if (art == u'b')
            an = i == 0 || i == 2;
        m.insert(rechte[i], CloudWert(an));
    }
    return m;
}

} // namespace

std::optional<CloudMap> rechteVorlage(const QString &rolle)
{
    if (rolle == u"eigene"_s)
        return CloudMap {};
    const auto it = vorlagen().constFind(rolle);
    if (it == vorlagen().cend())
        return std::nullopt;
    CloudMap matrix;
    for (int i = 0; i < module.size(); ++i)
        matrix.insert(module[i], CloudWert(satz(it.value()[i])));
    return matrix;
}

} // namespace heim
