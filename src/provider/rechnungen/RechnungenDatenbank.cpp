#include "provider/rechnungen/RechnungenDatenbank.h"

#include "models/belege/RechnungModel.h"
#include "provider/bereich/BereichsSpalten.h"

using namespace Qt::StringLiterals;

namespace {

// What the invoice's schema does not say: the change times files were made with without a
// default, and the index the maintenance contracts find their period's invoice by.
bereich::SpaltenWahl rechnungWahl()
{
    bereich::SpaltenWahl w;
    w.definitionen.insert(u"erstelltAm"_s, u"TEXT NOT NULL"_s);
    w.definitionen.insert(u"geaendertAm"_s, u"TEXT NOT NULL"_s);
    w.indizes = {{u"idx_rechnungen_wartung"_s, u"wartungsvertragId, wartungsPeriode"_s}};
    return w;
}

} // namespace

namespace rechnungendb {

const BereichsTabelle &rechnungsTabelle()
{
    // Numbers come from the company's counter, so a unique index may guard them.
    static const BereichsTabelle t {u"rechnungen"_s,
                                    bereich::spaltenVon<RechnungModel>(rechnungWahl()),
                                    u"erstelltAm DESC"_s,
                                    u"nummer"_s};
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s =
        bereich::dateiSchema(rechnungsTabelle(), rechnungWahl(), version);
    return s;
}

} // namespace rechnungendb
