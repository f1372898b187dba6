#include "models/arbeitszeit/Notfallkontakt.h"

#include "kern/EnumTabelle.h"
#include "kern/Id.h"

using namespace Qt::StringLiterals;

namespace notfall {
namespace {

const EnumTabelle<NotfallBeziehung> &tabelle()
{
    using T = NotfallBeziehung;
    static const EnumTabelle<T> t {
        {enumWert<T::ehepartner>, u"Ehepartner/in"_s},
        {enumWert<T::partner>, u"Partner/in"_s},
        {enumWert<T::eltern>, u"Eltern"_s},
        {enumWert<T::kind>, u"Kind"_s},
        {enumWert<T::geschwister>, u"Geschwister"_s},
        {enumWert<T::freund>, u"Freund/in"_s},
        {enumWert<T::verwandter>, u"Verwandte/r"_s},
        {enumWert<T::nachbar>, u"Nachbar/in"_s},
        {enumWert<T::sonstiges>, u"Sonstiges"_s},
    };
    return t;
}

} // namespace

const QList<NotfallBeziehung> &beziehungen()
{
    static const QList<NotfallBeziehung> liste = tabelle().werte();
    return liste;
}

QString name(NotfallBeziehung beziehung)
{
    return tabelle().name(beziehung);
}

QString label(NotfallBeziehung beziehung)
{
    return tabelle().bezeichnung(beziehung);
}

NotfallBeziehung beziehungVon(const QString &text)
{
    return tabelle().namen().aus(text, NotfallBeziehung::sonstiges);
}

Notfallkontakt neu(NotfallBeziehung beziehung,
                   const QString &email,
                   const QString &lizenzSchluessel,
                   const QString &mitarbeiterUid,
                   const QString &name,
                   int prioritaet,
                   int slotNr,
                   const QString &telefon,
                   const QDateTime &jetzt)
{
    Notfallkontakt k;
    k.id = ids::uuid();
    k.slotNr = slotNr;
    k.lizenzSchluessel = lizenzSchluessel;
    k.mitarbeiterUid = mitarbeiterUid;
    k.name = name;
    k.beziehung = beziehung;
    k.telefon = telefon;
    k.email = email;
    k.prioritaet = prioritaet;
    k.erstelltAm = jetzt;
    k.geaendertAm = jetzt;
    return k;
}

} // namespace notfall
