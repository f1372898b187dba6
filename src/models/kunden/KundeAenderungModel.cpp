#include "models/kunden/KundeAenderungModel.h"

#include "models/kunden/PartnerProtokoll.h"

const json::Schema<KundeAenderungModel> &jsonSchema(const KundeAenderungModel *)
{
    static const json::Schema<KundeAenderungModel> s =
        partner::aenderungSchema("kundeId", &KundeAenderungModel::kundeId);
    return s;
}
