#include "plattform/cloud/heim/Rollenvorlagen.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace heim {

namespace {

const QStringList module = {modul::angebote,
                            modul::auftraege,
                            modul::anfragen,
                            modul::bestellungen,
                            modul::lager,
                            modul::lieferanten,
                            modul::artikel,
                            modul::kunden,
                            modul::projekte,
                            modul::rechnungen,
                            modul::wartungsvertraege,
                            modul::personalZeit,
                            modul::personalUrlaub,
                            modul::personalReise,
                            modul::personalEinsatzplan};

const QStringList rechte = {
    recht::ansehen, recht::anlegen, recht::bearbeiten, recht::loeschen, recht::freigeben};

// One letter per module, in the order above: a = all five, l = all but approve,
// b = view and edit, s = view, n = none.
const QHash<QString, QString> &vorlagen()
{
    static const QHash<QString, QString> tabelle = {
        {u"admin"_s, u"aaaaaaaaaaaaaaa"_s},
        {u"geschaeftsfuehrer"_s, u"aaaaaaaaaaaaaaa"_s},
        {u"verkaeufer"_s, u"aassssslbssllls"_s},
        {u"einkaeufer"_s, u"ssaalllsnnnllls"_s},
        {u"buchhalter"_s, u"sssssssssasssas"_s},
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
