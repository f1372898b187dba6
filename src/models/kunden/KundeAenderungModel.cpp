#include "models/kunden/KundeAenderungModel.h"

#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"

const json::Schema<KundeAenderungModel> &jsonSchema(const KundeAenderungModel *)
{
    using A = KundeAenderungModel;
    static const json::Schema<A> s = [] {
        json::Schema<A> s;
        s.feld("id", &A::id);
        s.feld("kundeId", &A::kundeId);
        s.feld<QDateTime, json::IsoZeitForm<json::isoUngueltigBeiFehler | json::isoLokal>>(
            "zeitpunkt", &A::zeitpunkt);
        s.feld("feld", &A::feld);
        s.feld("alterWert", &A::alterWert);
        s.feld("neuerWert", &A::neuerWert);
        s.feld("nutzerUid", &A::nutzerUid);
        s.feld("nutzerName", &A::nutzerName);
        s.extras(&A::extras);
        s.nachLesen([](A &a, const json::Json &, const json::LeseKontext &) {
            if (a.id.isEmpty())
                a.id = ids::uuid();
            if (!a.zeitpunkt.isValid())
                a.zeitpunkt = QDateTime::currentDateTime();
        });
        return s;
    }();
    return s;
}
