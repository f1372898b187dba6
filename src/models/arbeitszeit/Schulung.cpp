#include "models/arbeitszeit/Schulung.h"

#include "kern/EnumTabelle.h"
#include "kern/Id.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace schulung {
namespace {

// with the months a certificate of the kind stays valid, 0 where it has no validity date
const EnumTabelle<SchulungsTyp, int> &tabelle()
{
    using T = SchulungsTyp;
    static const EnumTabelle<T, int> t {
        {enumWert<T::brandschutz>, u"Brandschutz"_s, 24},
        {enumWert<T::ersteHilfe>, u"Erste Hilfe"_s, 24},
        {enumWert<T::dsgvo>, u"DSGVO"_s, 24},
        {enumWert<T::arbeitssicherheit>, u"Arbeitssicherheit"_s, 12},
        {enumWert<T::elektrofachkraft>, u"Elektrofachkraft"_s, 12},
        {enumWert<T::ladungssicherung>, u"Ladungssicherung"_s, 60},
        {enumWert<T::hubsteiger>, u"Hubsteiger / Hubarbeitsbühne"_s, 12},
        {enumWert<T::gerust>, u"Gerüstbau"_s, 12},
        {enumWert<T::sonstiges>, u"Sonstige Schulung"_s, 0},
    };
    return t;
}

} // namespace

const QList<SchulungsTyp> &typen()
{
    static const QList<SchulungsTyp> liste = tabelle().werte();
    return liste;
}

QString name(SchulungsTyp typ)
{
    return tabelle().name(typ);
}

QString label(SchulungsTyp typ)
{
    return tabelle().bezeichnung(typ);
}

std::optional<int> standardMonate(SchulungsTyp typ)
{
    const int m = tabelle().daten(typ);
    return m > 0 ? std::optional<int>(m) : std::nullopt;
}

SchulungsTyp typVon(const QString &text)
{
    return tabelle().namen().aus(text, SchulungsTyp::sonstiges);
}

std::optional<QDateTime>
standardGueltigkeit(SchulungsTyp typ, const QDateTime &absolviertAm, const QTimeZone &zone)
{
    const auto monate = standardMonate(typ);
    if (!monate)
        return std::nullopt;
    const QDate tag = absolviertAm.toTimeZone(zone).date();
    // from the first of the target month on by the day number, so a missing day carries over
    // instead of being clamped to the month's last as QDate::addMonths does
    const QDate ziel = QDate(tag.year(), tag.month(), 1).addMonths(*monate).addDays(tag.day() - 1);
    return QDateTime(ziel, QTime(0, 0), zone);
}

Schulung neu(const QDateTime &absolviertAm,
             const QString &anbieter,
             const std::optional<QDateTime> &gueltigBis,
             const QString &lizenzSchluessel,
             const QString &mitarbeiterUid,
             int slotNr,
             const QString &titel,
             SchulungsTyp typ,
             const QDateTime &jetzt,
             const QTimeZone &zone)
{
    Schulung s;
    s.id = ids::uuid();
    s.slotNr = slotNr;
    s.lizenzSchluessel = lizenzSchluessel;
    s.mitarbeiterUid = mitarbeiterUid;
    s.typ = typ;
    s.titel = titel.isEmpty() ? label(typ) : titel;
    s.absolviertAm = absolviertAm;
    s.gueltigBis = gueltigBis ? gueltigBis : standardGueltigkeit(typ, absolviertAm, zone);
    s.anbieter = anbieter;
    s.erstelltAm = jetzt;
    s.geaendertAm = jetzt;
    return s;
}

bool istAbgelaufen(const Schulung &s, const QDateTime &jetzt)
{
    return s.gueltigBis && *s.gueltigBis < jetzt;
}

bool laeuftBaldAb(const Schulung &s, const QDateTime &jetzt)
{
    return s.gueltigBis && !istAbgelaufen(s, jetzt)
        && *s.gueltigBis < jetzt.addSecs(baldAblaufendSekunden);
}

} // namespace schulung
