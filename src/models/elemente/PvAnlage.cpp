#include "models/elemente/PvAnlage.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<DachAusrichtung> &namensTabelle(DachAusrichtung)
{
    using D = DachAusrichtung;
    static const NamensTabelle<D> t {
        {D::sued, u"sued"_s},
        {D::suedost, u"suedost"_s},
        {D::ost, u"ost"_s},
        {D::nordost, u"nordost"_s},
        {D::nord, u"nord"_s},
        {D::nordwest, u"nordwest"_s},
        {D::west, u"west"_s},
        {D::suedwest, u"suedwest"_s},
        {D::flach, u"flach"_s},
    };
    return t;
}

double PvAnlage::kwpGesamt() const
{
    qint64 wattPeak = 0;
    for (const auto &platzierung : moduleinheiten)
        wattPeak += platzierung.modul.pNennWp;
    return static_cast<double>(wattPeak) / 1000.0;
}

const json::Schema<PvAnlage> &jsonSchema(const PvAnlage *)
{
    static const json::Schema<PvAnlage> s = [] {
        using A = PvAnlage;
        json::Schema<A> s;
        s.feld("id", &A::id).standardAus(elemente::neueId<A>);
        s.feld("bezeichnung", &A::bezeichnung).nurWennVorhanden();
        s.feld<QList<QPointF>, json::Liste<json::PunktXY>>("dachPolygonM", &A::dachPolygonM);
        s.feld("dachneigungGrad", &A::dachneigungGrad);
        s.feld("ausrichtung", &A::ausrichtung).unbekannt(DachAusrichtung::sued);
        s.feld("moduleinheiten", &A::moduleinheiten).nurWennAnders();
        s.feld("wechselrichter", &A::wechselrichter).nurWennAnders();
        s.feld("speicher", &A::speicher).nurWennVorhanden();
        s.feld("wallboxen", &A::wallboxen).nurWennAnders();
        s.feld("verschattungsFaktor", &A::verschattungsFaktor).nurWennAnders();
        s.feld("eigenverbrauchsAnteil", &A::eigenverbrauchsAnteil).nurWennAnders();
        s.feld("jahresVerbrauchKwh", &A::jahresVerbrauchKwh).nurWennAnders();
        s.extras(&A::extras);
        return s;
    }();
    return s;
}

namespace elemente {

namespace {
struct AusrichtungDaten
{
    QString anzeige;
    double ertrag;
};

AusrichtungDaten daten(DachAusrichtung ausrichtung)
{
    using D = DachAusrichtung;
    switch (ausrichtung) {
    case D::sued:
        return {u"Süd"_s, 1.0};
    case D::suedost:
        return {u"Südost"_s, 0.96};
    case D::ost:
        return {u"Ost"_s, 0.88};
    case D::nordost:
        return {u"Nordost"_s, 0.76};
    case D::nord:
        return {u"Nord"_s, 0.65};
    case D::nordwest:
        return {u"Nordwest"_s, 0.76};
    case D::west:
        return {u"West"_s, 0.88};
    case D::suedwest:
        return {u"Südwest"_s, 0.96};
    case D::flach:
        return {u"Flach"_s, 0.91};
    }
    return {{}, 1.0};
}
} // namespace

QString anzeige(DachAusrichtung ausrichtung)
{
    return daten(ausrichtung).anzeige;
}

double ertragsKorrektur(DachAusrichtung ausrichtung)
{
    return daten(ausrichtung).ertrag;
}

} // namespace elemente
