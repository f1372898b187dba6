#include "provider/zeichnen/KabelVerlegungsWahl.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

enum class Abschnitt { leerrohr, kanal, pritsche, keiner };

Abschnitt abschnitt(KabelVerlegungsart art)
{
    switch (art) {
    case KabelVerlegungsart::putz:
    case KabelVerlegungsart::decke:
        return Abschnitt::leerrohr;
    case KabelVerlegungsart::kabelkanal:
    case KabelVerlegungsart::bruestungskanal:
    case KabelVerlegungsart::bodenkanal:
        return Abschnitt::kanal;
    case KabelVerlegungsart::kabelpritschen:
        return Abschnitt::pritsche;
    case KabelVerlegungsart::leerrohr:
        break;
    }
    return Abschnitt::keiner;
}

QString leerrohrLabel(LeerrohrDurchmesser d)
{
    static const std::array<QString, 4> t {u"M20"_s, u"M25"_s, u"M32"_s, u"M40"_s};
    return t.at(std::size_t(d));
}

QString kanalLabel(KabelkanalGroesse k)
{
    static const std::array<QString, 6> t {
        u"25×25"_s, u"40×25"_s, u"60×40"_s, u"60×60"_s, u"100×60"_s, u"150×60"_s};
    return t.at(std::size_t(k));
}

QString pritscheLabel(KabelpritscheBreite b)
{
    static const std::array<QString, 7> t {
        u"60 mm"_s, u"100 mm"_s, u"150 mm"_s, u"200 mm"_s, u"300 mm"_s, u"400 mm"_s, u"600 mm"_s};
    return t.at(std::size_t(b));
}

} // namespace

KabelVerlegungsWahl KabelVerlegungsWahl::aus(std::optional<KabelVerlegungsart> art,
                                             std::optional<LeerrohrDurchmesser> leerrohr,
                                             std::optional<KabelkanalGroesse> kanal,
                                             std::optional<KabelpritscheBreite> pritsche)
{
    KabelVerlegungsWahl w;
    w.art = art.value_or(w.art);
    w.leerrohr = leerrohr.value_or(w.leerrohr);
    w.kanal = kanal.value_or(w.kanal);
    w.pritsche = pritsche.value_or(w.pritsche);
    return w;
}

KabelVerlegungsWahl::Ergebnis KabelVerlegungsWahl::ergebnis() const
{
    Ergebnis e;
    e.art = art;
    switch (abschnitt(art)) {
    case Abschnitt::leerrohr:
        e.leerrohr = leerrohr;
        break;
    case Abschnitt::kanal:
        e.kanal = kanal;
        break;
    case Abschnitt::pritsche:
        e.pritsche = pritsche;
        break;
    case Abschnitt::keiner:
        break;
    }
    return e;
}

namespace kabelverlegung {

QString artLabel(KabelVerlegungsart art)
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
        return u"Kabelpritsche"_s;
    case KabelVerlegungsart::leerrohr:
        return u"Leerrohr"_s;
    }
    return {};
}

QString groesseLabel(const KabelstrangAst &ast)
{
    if (!ast.verlegungsart)
        return {};
    switch (abschnitt(*ast.verlegungsart)) {
    case Abschnitt::leerrohr:
    case Abschnitt::keiner:
        // a conduit's diameter belongs to it as to flush laying
        return ast.leerrohrDurchmesser ? u' ' + leerrohrLabel(*ast.leerrohrDurchmesser) : QString();
    case Abschnitt::kanal:
        return ast.kabelkanalGroesse ? u' ' + kanalLabel(*ast.kabelkanalGroesse) : QString();
    case Abschnitt::pritsche:
        return ast.kabelpritscheBreite ? u' ' + pritscheLabel(*ast.kabelpritscheBreite) : QString();
    }
    return {};
}

} // namespace kabelverlegung
