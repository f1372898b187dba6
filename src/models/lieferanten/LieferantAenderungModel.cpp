#include "models/lieferanten/LieferantAenderungModel.h"

#include "kern/Id.h"
#include "models/kunden/PartnerProtokoll.h"

LieferantAenderungModel LieferantAenderungModel::neu(const QString &alterWert,
                                                     const QString &feld,
                                                     const QString &lieferantId,
                                                     const QString &neuerWert,
                                                     const QDateTime &jetzt)
{
    LieferantAenderungModel a;
    a.id = ids::uuid();
    a.lieferantId = lieferantId;
    a.zeitpunkt = jetzt;
    a.feld = feld;
    a.alterWert = alterWert;
    a.neuerWert = neuerWert;
    return a;
}

const json::Schema<LieferantAenderungModel> &jsonSchema(const LieferantAenderungModel *)
{
    static const json::Schema<LieferantAenderungModel> s =
        partner::aenderungSchema("lieferantId", &LieferantAenderungModel::lieferantId);
    return s;
}
