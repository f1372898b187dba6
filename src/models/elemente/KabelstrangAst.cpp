#include "models/elemente/KabelstrangAst.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<KabelVerlegungsart> &namensTabelle(KabelVerlegungsart)
{
    using V = KabelVerlegungsart;
    static const NamensTabelle<V> t {
        {V::putz, u"putz"_s},
        {V::decke, u"decke"_s},
        {V::kabelkanal, u"kabelkanal"_s},
        {V::bruestungskanal, u"bruestungskanal"_s},
        {V::bodenkanal, u"bodenkanal"_s},
        {V::kabelpritschen, u"kabelpritschen"_s},
        {V::leerrohr, u"leerrohr"_s},
    };
    return t;
}

const NamensTabelle<LeerrohrDurchmesser> &namensTabelle(LeerrohrDurchmesser)
{
    using L = LeerrohrDurchmesser;
    static const NamensTabelle<L> t {
        {L::m20, u"m20"_s},
        {L::m25, u"m25"_s},
        {L::m32, u"m32"_s},
        {L::m40, u"m40"_s},
    };
    return t;
}

const NamensTabelle<KabelkanalGroesse> &namensTabelle(KabelkanalGroesse)
{
    using K = KabelkanalGroesse;
    static const NamensTabelle<K> t {
        {K::k25x25, u"k25x25"_s},
        {K::k40x25, u"k40x25"_s},
        {K::k60x40, u"k60x40"_s},
        {K::k60x60, u"k60x60"_s},
        {K::k100x60, u"k100x60"_s},
        {K::k150x60, u"k150x60"_s},
    };
    return t;
}

const NamensTabelle<KabelpritscheBreite> &namensTabelle(KabelpritscheBreite)
{
    using B = KabelpritscheBreite;
    static const NamensTabelle<B> t {
        {B::b60, u"b60"_s},
        {B::b100, u"b100"_s},
        {B::b150, u"b150"_s},
        {B::b200, u"b200"_s},
        {B::b300, u"b300"_s},
        {B::b400, u"b400"_s},
        {B::b600, u"b600"_s},
    };
    return t;
}

const json::Schema<KabelstrangAst> &jsonSchema(const KabelstrangAst *)
{
    static const json::Schema<KabelstrangAst> s = [] {
        using A = KabelstrangAst;
        json::Schema<A> s;
        s.feld("id", &A::id).standardAus(elemente::neueId<A>);
        s.feld<QList<QPointF>, json::Liste<json::PunktDxDy>>("punkte", &A::punkte).pflicht();
        s.feld("verlegungsart", &A::verlegungsart).unbekannt(std::nullopt).nurWennVorhanden();
        // Older branches marked a duct on the ceiling with a flag instead of a laying method.
        s.eigen({"kabelkanalAnDecke"},
                [](A &a, const json::Json &o, const json::LeseKontext &) {
                    const auto art = o.find("verlegungsart");
                    const auto flag = o.find("kabelkanalAnDecke");
                    if ((art == o.end() || art->is_null()) && flag != o.end() && *flag == true)
                        a.verlegungsart = KabelVerlegungsart::decke;
                },
                {});
        s.feld("leerrohrDurchmesser", &A::leerrohrDurchmesser)
            .unbekannt(std::nullopt)
            .nurWennVorhanden();
        s.feld("kabelkanalGroesse", &A::kabelkanalGroesse)
            .unbekannt(std::nullopt)
            .nurWennVorhanden();
        s.feld("kabelpritscheBreite", &A::kabelpritscheBreite)
            .unbekannt(std::nullopt)
            .nurWennVorhanden();
        s.feld("startObjektId", &A::startObjektId).nurWennVorhanden();
        s.feld("endObjektId", &A::endObjektId).nurWennVorhanden();
        s.feld("abgangVonWaId", &A::abgangVonWaId).nurWennVorhanden();
        s.feld("istEintrittsAst", &A::istEintrittsAst).nurWennAnders();
        s.feld("istWandDurchbruch", &A::istWandDurchbruch).nurWennAnders();
        s.extras(&A::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(KabelVerlegungsart art)
{
    switch (art) {
    case KabelVerlegungsart::putz:
        return u"Unter Putz"_s;
    case KabelVerlegungsart::decke:
        return u"In Decke"_s;
    case KabelVerlegungsart::kabelkanal:
        return u"Kabelkanal"_s;
    case KabelVerlegungsart::bruestungskanal:
        return u"Brüstungskanal"_s;
    case KabelVerlegungsart::bodenkanal:
        return u"Bodenkanal"_s;
    case KabelVerlegungsart::kabelpritschen:
        return u"Kabelpritschen"_s;
    case KabelVerlegungsart::leerrohr:
        return u"Leerrohr"_s;
    }
    return {};
}

} // namespace elemente
