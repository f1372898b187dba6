#include "models/arbeitszeit/Bewerber.h"

#include "kern/EnumTabelle.h"
#include "kern/Id.h"

using namespace Qt::StringLiterals;

namespace bewerber {
namespace {

// with the list of the applicant page that shows an applicant of the status
const EnumTabelle<BewerberStatus, BewerberListe> &tabelle()
{
    using T = BewerberStatus;
    using L = BewerberListe;
    static const EnumTabelle<T, L> t {
        {enumWert<T::eingegangen>, u"Eingegangen"_s, L::aktiv},
        {enumWert<T::screening>, u"Screening"_s, L::aktiv},
        {enumWert<T::gespraech>, u"Gespräch"_s, L::aktiv},
        {enumWert<T::probearbeit>, u"Probearbeit"_s, L::aktiv},
        {enumWert<T::zusage>, u"Zusage"_s, L::eingestellt},
        {enumWert<T::absage>, u"Absage"_s, L::abgesagt},
        {enumWert<T::eingestellt>, u"Eingestellt"_s, L::eingestellt},
        {enumWert<T::zurueckgezogen>, u"Zurückgezogen"_s, L::abgesagt},
    };
    return t;
}

} // namespace

const QList<BewerberStatus> &stati()
{
    static const QList<BewerberStatus> liste = tabelle().werte();
    return liste;
}

QString name(BewerberStatus status)
{
    return tabelle().name(status);
}

QString label(BewerberStatus status)
{
    return tabelle().bezeichnung(status);
}

BewerberListe listeVon(BewerberStatus status)
{
    return tabelle().daten(status);
}

BewerberStatus statusVon(const QString &text)
{
    return tabelle().namen().aus(text, BewerberStatus::eingegangen);
}

Bewerber neu(const QString &email,
             const QString &lizenzSchluessel,
             const QString &name,
             const QString &position,
             const QString &quelle,
             const QString &telefon,
             const QDateTime &jetzt)
{
    Bewerber b;
    b.id = ids::uuid();
    b.lizenzSchluessel = lizenzSchluessel;
    b.name = name;
    b.email = email;
    b.telefon = telefon;
    b.position = position;
    b.eingangAm = jetzt;
    b.quelle = quelle;
    b.erstelltAm = jetzt;
    b.geaendertAm = jetzt;
    return b;
}

} // namespace bewerber
