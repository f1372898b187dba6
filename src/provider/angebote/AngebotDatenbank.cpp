#include "provider/angebote/AngebotDatenbank.h"

#include "models/belege/AngebotModel.h"
#include "provider/bereich/BereichsSpalten.h"

using namespace Qt::StringLiterals;

namespace {

// What the quote's schema does not say: the change times files were made with without a
// default, and the indexes of the look-ups by project, customer and state.
bereich::SpaltenWahl angebotWahl()
{
    bereich::SpaltenWahl w;
    w.definitionen.insert(u"erstelltAm"_s, u"TEXT NOT NULL"_s);
    w.definitionen.insert(u"geaendertAm"_s, u"TEXT NOT NULL"_s);
    w.indizes = {{u"idx_angebote_projekt"_s, u"projektId"_s},
                 {u"idx_angebote_kunde"_s, u"kundeId"_s},
                 {u"idx_angebote_status"_s, u"status"_s}};
    return w;
}

} // namespace

namespace angebotdb {

const BereichsTabelle &angebotsTabelle()
{
    // Numbers come from the company's counter, so a unique index may guard them.
    static const BereichsTabelle t {u"angebote"_s,
                                    bereich::spaltenVon<AngebotModel>(angebotWahl()),
                                    u"erstelltAm DESC"_s,
                                    u"nummer"_s};
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s =
        bereich::dateiSchema(angebotsTabelle(), angebotWahl(), version);
    return s;
}

} // namespace angebotdb
