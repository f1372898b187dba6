#include "oberflaeche/seiten/reisen/ReiseTexte.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/reisen/ReiseAbrechnung.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace reisetexte {

QString statusLabel(GeschaeftsreiseStatus s)
{
    switch (s) {
    case GeschaeftsreiseStatus::entwurf:
        return u"Entwurf"_s;
    case GeschaeftsreiseStatus::eingereicht:
        return u"Eingereicht"_s;
    case GeschaeftsreiseStatus::genehmigt:
        return u"Genehmigt"_s;
    case GeschaeftsreiseStatus::abrechnungsbereit:
        return u"Zur Abrechnung"_s;
    case GeschaeftsreiseStatus::abgelehnt:
        return u"Abgelehnt"_s;
    case GeschaeftsreiseStatus::abgerechnet:
        return u"Abgerechnet"_s;
    }
    return {};
}

QString statusZeile(GeschaeftsreiseStatus s)
{
    switch (s) {
    case GeschaeftsreiseStatus::eingereicht:
        return u"Eingereicht — wartet auf Genehmigung"_s;
    case GeschaeftsreiseStatus::abrechnungsbereit:
        return u"Zur DATEV-Abrechnung freigegeben"_s;
    default:
        return statusLabel(s);
    }
}

Ton statusTon(GeschaeftsreiseStatus s)
{
    switch (s) {
    case GeschaeftsreiseStatus::entwurf:
        return Ton::neutral;
    case GeschaeftsreiseStatus::eingereicht:
        return Ton::warnung;
    case GeschaeftsreiseStatus::genehmigt:
    case GeschaeftsreiseStatus::abrechnungsbereit:
        return Ton::erfolg;
    case GeschaeftsreiseStatus::abgelehnt:
        return Ton::fehler;
    case GeschaeftsreiseStatus::abgerechnet:
        return Ton::primaer;
    }
    return Ton::neutral;
}

// On screen with the German decimal comma; the dot form is only for files that ask for it.
QString betrag(qint64 cent)
{
    return geld::formatiere(cent);
}

QString kurzTitel(ReisePositionTyp t)
{
    switch (t) {
    case ReisePositionTyp::verpflegungKlein:
        return u"Verpflegung 14 €"_s;
    case ReisePositionTyp::verpflegungGross:
        return u"Verpflegung 28 €"_s;
    case ReisePositionTyp::kmPauschale:
        return u"KM-Pauschale"_s;
    case ReisePositionTyp::beleg:
        return u"Beleg"_s;
    case ReisePositionTyp::sonstiges:
        return u"Sonstiges"_s;
    }
    return {};
}

QString typLabel(ReisePositionTyp t)
{
    switch (t) {
    case ReisePositionTyp::verpflegungKlein:
        return u"Verpflegungspauschale 14 € (8–24 h Abwesenheit / An-/Abreisetag)"_s;
    case ReisePositionTyp::verpflegungGross:
        return u"Verpflegungspauschale 28 € (mehr als 24 h Abwesenheit)"_s;
    case ReisePositionTyp::kmPauschale:
        return u"KM-Pauschale (PKW)"_s;
    case ReisePositionTyp::beleg:
        return u"Beleg"_s;
    case ReisePositionTyp::sonstiges:
        return u"Sonstiges"_s;
    }
    return {};
}

QString menge(double m)
{
    if (m == std::floor(m))
        return QString::number(static_cast<qint64>(m));
    return zahl::anzeige(m, 1);
}

} // namespace reisetexte
