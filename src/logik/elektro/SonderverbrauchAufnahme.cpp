#include "logik/elektro/SonderverbrauchAufnahme.h"

#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace sonderverbrauch {

QList<RaumEintrag> alleRaeume(const ProjektModel &projekt)
{
    QList<RaumEintrag> raeume;
    for (const auto &gs : projekt.grundstuecke)
        for (const auto &geb : gs.gebaeude)
            for (const auto &et : geb.etagen)
                for (const auto &r : et.raeume)
                    raeume.append(
                        {et.id,
                         geb.id,
                         gs.id,
                         geb.bezeichnung + u" · "_s + et.bezeichnung + u" · "_s + r.bezeichnung,
                         r});
    return raeume;
}

QList<SonderverbraucherTyp> vorschlaege(const RaumModel &raum,
                                        const QList<SonderverbraucherInstanz> &vorhanden)
{
    using T = SonderverbraucherTyp;
    struct Regel
    {
        QStringList woerter;
        QList<T> typen;
    };
    // Parts of words on purpose: "Waschküche" is a kitchen and a laundry at once, and a
    // "Maschinenkeller" both a cellar and a plant room.
    static const QList<Regel> regeln {
        {{u"küche"_s, u"kueche"_s}, {T::kochfeld, T::backofen, T::geschirrspueler}},
        {{u"bad"_s, u"wc"_s, u"dusch"_s}, {T::warmwasserspeicher}},
        {{u"wasch"_s, u"hauswirtschaft"_s}, {T::waschmaschine, T::trockner}},
        {{u"garage"_s, u"carport"_s, u"keller"_s}, {T::wallbox}},
        {{u"sauna"_s, u"wellness"_s}, {T::sauna}},
        {{u"technik"_s, u"heizung"_s, u"heizraum"_s, u"maschinenkeller"_s}, {T::waermepumpe}},
    };
    const QString bereich = raum.normBereich.toLower();
    QList<T> typen;
    for (const auto &regel : regeln)
        if (std::any_of(regel.woerter.cbegin(), regel.woerter.cend(), [&](const QString &w) {
                return bereich.contains(w);
            }))
            for (const T t : regel.typen)
                if (!typen.contains(t))
                    typen.append(t);
    typen.removeIf([&](T t) {
        return std::any_of(
            vorhanden.cbegin(), vorhanden.cend(), [t](const auto &v) { return v.typ == t; });
    });
    return typen;
}

const QList<SonderverbraucherTyp> &menueReihenfolge()
{
    using T = SonderverbraucherTyp;
    static const QList<T> reihe {T::kochfeld,
                                 T::herdMitBackofen,
                                 T::backofen,
                                 T::geschirrspueler,
                                 T::waschmaschine,
                                 T::trockner,
                                 T::warmwasserspeicher,
                                 T::durchlauferhitzer,
                                 T::wallbox,
                                 T::klimaanlage,
                                 T::sauna,
                                 T::waermepumpe,
                                 T::benutzerdefiniert};
    return reihe;
}

const QList<int> &absicherungsWahl()
{
    static const QList<int> wahl {6, 10, 13, 16, 20, 25, 32};
    return wahl;
}

int angezeigteAbsicherung(int absicherungA)
{
    return absicherungsWahl().contains(absicherungA) ? absicherungA : 16;
}

QString zusammenfassung(const SonderverbraucherInstanz &v)
{
    QString text = QString::number(v.absicherungA) + u" A"_s;
    if (v.drehstrom)
        text += u" · 3-phasig"_s;
    if (v.rcdPflicht)
        text += u" · FI/LS"_s;
    return text;
}

QList<RaumEintrag> raeumeMitVerbrauchern(const ProjektModel &projekt)
{
    QList<RaumEintrag> mit = alleRaeume(projekt);
    mit.removeIf([](const RaumEintrag &e) { return e.raum.sonderverbraucher.isEmpty(); });
    return mit;
}

QString listenText(const SonderverbraucherInstanz &v)
{
    const QString name =
        v.bezeichnung.trimmed().isEmpty() ? elemente::anzeige(v.typ) : v.bezeichnung.trimmed();
    return QString::number(v.anzahl) + u" × "_s + name + u" · "_s + zusammenfassung(v);
}

std::optional<QString> warnung(const SonderverbraucherInstanz &v)
{
    const int minimum = elemente::sonderverbraucherMinAbsicherung(v.typ);
    if (v.absicherungA >= minimum)
        return std::nullopt;
    return u"Empfehlung: mind. %1 A (%2)"_s.arg(minimum).arg(elemente::anzeige(v.typ));
}

QList<RaumEintrag>
geaenderteRaeume(const QList<RaumEintrag> &raeume,
                 const QHash<QString, QList<SonderverbraucherInstanz>> &verbraucher)
{
    QList<RaumEintrag> geaendert;
    for (const auto &e : raeume)
        if (verbraucher.value(e.raum.id) != e.raum.sonderverbraucher)
            geaendert.append(e);
    return geaendert;
}

} // namespace sonderverbrauch
