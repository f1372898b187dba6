#include "models/arbeitszeit/Mitarbeitergespraech.h"

#include "kern/EnumTabelle.h"
#include "kern/Id.h"

using namespace Qt::StringLiterals;

namespace gespraech {
namespace {

const EnumTabelle<GespraechsTyp> &tabelle()
{
    using T = GespraechsTyp;
    static const EnumTabelle<T> t {
        {enumWert<T::jahresgespraech>, u"Jahresgespräch"_s},
        {enumWert<T::probezeit>, u"Probezeit-Gespräch"_s},
        {enumWert<T::zwischengespraech>, u"Zwischengespräch"_s},
        {enumWert<T::austrittsgespraech>, u"Austrittsgespräch"_s},
        {enumWert<T::feedback>, u"Feedback-Gespräch"_s},
        {enumWert<T::konflikt>, u"Konfliktgespräch"_s},
        {enumWert<T::sonstiges>, u"Sonstiges"_s},
    };
    return t;
}

} // namespace

const QList<GespraechsTyp> &typen()
{
    static const QList<GespraechsTyp> liste = tabelle().werte();
    return liste;
}

QString name(GespraechsTyp typ)
{
    return tabelle().name(typ);
}

QString label(GespraechsTyp typ)
{
    return tabelle().bezeichnung(typ);
}

GespraechsTyp typVon(const QString &text)
{
    return tabelle().namen().aus(text, GespraechsTyp::sonstiges);
}

Mitarbeitergespraech neu(const QDateTime &datum,
                         const QString &gefuehrtVon,
                         const QString &lizenzSchluessel,
                         const QString &mitarbeiterUid,
                         int slotNr,
                         GespraechsTyp typ,
                         const QDateTime &jetzt)
{
    Mitarbeitergespraech g;
    g.id = ids::uuid();
    g.slotNr = slotNr;
    g.lizenzSchluessel = lizenzSchluessel;
    g.mitarbeiterUid = mitarbeiterUid;
    g.typ = typ;
    g.datum = datum;
    g.gefuehrtVon = gefuehrtVon;
    g.erstelltAm = jetzt;
    g.geaendertAm = jetzt;
    return g;
}

} // namespace gespraech
