#include "kern/json/Punkte.h"

using namespace Qt::StringLiterals;

namespace json {

namespace {
double punktZahl(const Json &j, const char *schluessel, const LeseKontext &k)
{
    const auto it = j.find(schluessel);
    const LeseKontext unter = k.feld(schluessel);
    if (it == j.end())
        unter.fehler(u"Pflichtfeld fehlt"_s);
    return Art<double>::lese(*it, unter);
}

double punktZahl(const KnotenObjekt &j, const char *schluessel, const LeseKontext &k)
{
    const Knoten *wert = j.finde(schluessel);
    const LeseKontext unter = k.feld(schluessel);
    if (!wert)
        unter.fehler(u"Pflichtfeld fehlt"_s);
    return Art<double>::lese(*wert, unter);
}
} // namespace

namespace detail {

QPointF
lesePunkt(const Json &j, const LeseKontext &k, const char *schluesselX, const char *schluesselY)
{
    if (!j.is_object())
        falscheArt(j, u"Punkt"_s, k);
    return {punktZahl(j, schluesselX, k), punktZahl(j, schluesselY, k)};
}

QPointF
lesePunkt(const Knoten &j, const LeseKontext &k, const char *schluesselX, const char *schluesselY)
{
    if (j.typ() != Knoten::Typ::objekt)
        falscheArt(j, u"Punkt"_s, k);
    const KnotenObjekt objekt(j);
    return {punktZahl(objekt, schluesselX, k), punktZahl(objekt, schluesselY, k)};
}

Json schreibePunkt(const QPointF &p, const char *schluesselX, const char *schluesselY)
{
    Json j = Json::object();
    j[schluesselX] = Art<double>::schreibe(p.x());
    j[schluesselY] = Art<double>::schreibe(p.y());
    return j;
}

} // namespace detail

template class FeldWert<QPointF, PunktXY>;
template class FeldWert<QPointF, PunktDxDy>;
template class FeldWert<std::optional<QPointF>, Optional<QPointF, PunktXY>>;
template class FeldWert<std::optional<QPointF>, Optional<QPointF, PunktDxDy>>;
template class FeldWert<QList<QPointF>, Liste<PunktXY>>;
template class FeldWert<QList<QPointF>, Liste<PunktDxDy>>;

} // namespace json
