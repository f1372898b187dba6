#include "provider/lager/LagerDatenbank.h"

#include "models/lager/LagerModel.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/bereich/BereichsSpalten.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

bereich::SpaltenWahl artikelWahl()
{
    return {};
}

bereich::SpaltenWahl buchungenWahl()
{
    bereich::SpaltenWahl w;
    w.indizes = {{u"idx_lager_buchungen_artikel"_s, u"lagerArtikelId, datum"_s}};
    return w;
}

} // namespace

namespace lagerdb {

const BereichsTabelle &artikelTabelle()
{
    static const BereichsTabelle t {u"lager_artikel"_s,
                                    bereich::spaltenVon<LagerArtikelModel>(artikelWahl()),
                                    u"erstelltAm ASC, id ASC"_s,
                                    u"appArtikelId"_s,
                                    false};
    return t;
}

const BereichsTabelle &buchungenTabelle()
{
    static const BereichsTabelle t {u"lager_buchungen"_s,
                                    bereich::spaltenVon<LagerBuchungModel>(buchungenWahl()),
                                    u"datum DESC, erstelltAm DESC, id DESC"_s,
                                    {},
                                    false};
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        const DatenbankSchema a = bereich::dateiSchema(artikelTabelle(), artikelWahl(), version);
        const DatenbankSchema b =
            bereich::dateiSchema(buchungenTabelle(), buchungenWahl(), version);
        DatenbankSchema beide = a;
        beide.anlegen = [a, b](Datenbank &db) {
            a.anlegen(db);
            b.anlegen(db);
        };
        beide.pflichtSpalten << b.pflichtSpalten;
        beide.grabsteinArten << b.grabsteinArten;
        return beide;
    }();
    return s;
}

const BereichsArt<LagerArtikelModel> &artikelArt()
{
    static const BereichsArt<LagerArtikelModel> art = [] {
        using A = LagerArtikelModel;
        BereichsArt<A> a;
        a.tabelle = artikelTabelle();
        a.schema = schema();
        a.sammlung = sammlungen::lagerArtikel;
        a.firmenSammlung = sammlungen::lagerArtikel;
        a.tag = u"LagerSync"_s;
        a.id = &A::id;
        a.geaendertAm = &A::geaendertAm;
        a.eigentuemerId = &A::eigentuemerId;
        a.lizenzSchluessel = &A::lizenzSchluessel;
        a.vollzugriffUids = &A::vollzugriffUids;
        a.eindeutig = &A::appArtikelId;
        a.grabsteine = true;
        a.vor = [](const A &x, const A &y) {
            return std::tie(x.erstelltAm, x.id) < std::tie(y.erstelltAm, y.id);
        };
        return a;
    }();
    return art;
}

const BereichsArt<LagerBuchungModel> &buchungenArt()
{
    static const BereichsArt<LagerBuchungModel> art = [] {
        using B = LagerBuchungModel;
        BereichsArt<B> a;
        a.tabelle = buchungenTabelle();
        a.schema = schema();
        a.sammlung = sammlungen::lagerBuchungen;
        a.firmenSammlung = sammlungen::lagerBuchungen;
        a.tag = u"LagerBuchungSync"_s;
        a.id = &B::id;
        a.geaendertAm = &B::geaendertAm;
        a.eigentuemerId = &B::eigentuemerId;
        a.lizenzSchluessel = &B::lizenzSchluessel;
        a.vollzugriffUids = &B::vollzugriffUids;
        a.grabsteine = true;
        a.vor = [](const B &x, const B &y) {
            return std::tie(x.datum, x.erstelltAm, x.id) > std::tie(y.datum, y.erstelltAm, y.id);
        };
        return a;
    }();
    return art;
}

} // namespace lagerdb
