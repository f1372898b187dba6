#include "provider/auftraege/AuftraegeDatenbank.h"

#include "models/belege/AuftragModel.h"
#include "provider/bereich/BereichsSpalten.h"

using namespace Qt::StringLiterals;

namespace {

// The look-ups by project (the invoice's newest order), by quote (one live order per quote)
// and by state.
bereich::SpaltenWahl auftragWahl()
{
    bereich::SpaltenWahl w;
    w.definitionen.insert(u"erstelltAm"_s, u"TEXT NOT NULL"_s);
    w.definitionen.insert(u"geaendertAm"_s, u"TEXT NOT NULL"_s);
    w.indizes = {{u"idx_auftraege_projekt"_s, u"projektId"_s},
                 {u"idx_auftraege_angebot"_s, u"referenzAngebotId"_s},
                 {u"idx_auftraege_status"_s, u"status"_s}};
    return w;
}

} // namespace

namespace auftraegedb {

const BereichsTabelle &auftragsTabelle()
{
    // Numbers come from the company's counter, so a unique index may guard them.
    static const BereichsTabelle t {u"auftraege"_s,
                                    bereich::spaltenVon<AuftragModel>(auftragWahl()),
                                    u"erstelltAm DESC"_s,
                                    u"nummer"_s};
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s =
        bereich::dateiSchema(auftragsTabelle(), auftragWahl(), version);
    return s;
}

} // namespace auftraegedb
