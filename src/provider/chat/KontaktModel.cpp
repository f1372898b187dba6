#include "provider/chat/KontaktModel.h"

#include "kern/Datum.h"

using namespace Qt::StringLiterals;

namespace kontakt {

QString statusName(KontaktStatus s)
{
    switch (s) {
    case KontaktStatus::ausstehend:
        return u"ausstehend"_s;
    case KontaktStatus::aktiv:
        return u"aktiv"_s;
    case KontaktStatus::blockiert:
        return u"blockiert"_s;
    }
    return u"aktiv"_s;
}

CloudMap zuCloud(const KontaktModel &k)
{
    CloudMap m {{u"displayName"_s, k.displayName},
                {u"email"_s, k.email},
                {u"firma"_s, k.firma},
                {u"status"_s, statusName(k.status)},
                {u"hinzugefuegtAm"_s, datum::isoText(k.hinzugefuegtAm)}};
    if (k.letzteNachricht)
        m.insert(u"letzteNachricht"_s, *k.letzteNachricht);
    if (k.letzteAktivitaet)
        m.insert(u"letzteAktivitaet"_s, datum::isoText(*k.letzteAktivitaet));
    return m;
}

std::optional<KontaktModel>
ausCloud(const QString &uid, const CloudMap &daten, const QDateTime &jetzt)
{
    KontaktModel k;
    k.uid = uid;
    k.displayName = daten.value(u"displayName"_s).textOder();
    k.email = daten.value(u"email"_s).textOder();
    k.firma = daten.value(u"firma"_s).textOder();
    if (daten.contains(u"status"_s)) {
        const QString s = daten.value(u"status"_s).textOder();
        bool bekannt = false;
        for (const KontaktStatus x :
             {KontaktStatus::ausstehend, KontaktStatus::aktiv, KontaktStatus::blockiert})
            if (statusName(x) == s) {
                k.status = x;
                bekannt = true;
            }
        if (!bekannt)
            return std::nullopt;
    }
    k.hinzugefuegtAm = jetzt;
    if (daten.contains(u"hinzugefuegtAm"_s)) {
        const auto am = datum::ausIso(daten.value(u"hinzugefuegtAm"_s).textOder());
        if (!am)
            return std::nullopt;
        k.hinzugefuegtAm = *am;
    }
    if (daten.value(u"letzteNachricht"_s).art() == CloudWert::Art::text)
        k.letzteNachricht = daten.value(u"letzteNachricht"_s).textOder();
    const CloudWert aktivitaet = daten.value(u"letzteAktivitaet"_s);
    if (!aktivitaet.istNull()) {
        const auto am = datum::ausIso(aktivitaet.textOder());
        if (!am)
            return std::nullopt;
        k.letzteAktivitaet = *am;
    }
    return k;
}

} // namespace kontakt
