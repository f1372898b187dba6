#include "models/lieferanten/LieferantAktivitaetModel.h"

#include "kern/Id.h"
#include "models/kunden/PartnerProtokoll.h"

LieferantAktivitaetModel
LieferantAktivitaetModel::neu(const QString &beschreibung,
                              const std::optional<QString> &ergebnis,
                              const QString &lieferantId,
                              const std::optional<QString> &naechsteAktion,
                              const std::optional<QDateTime> &naechsteAktionAm,
                              AktivitaetTyp typ,
                              const QDateTime &jetzt)
{
    LieferantAktivitaetModel a;
    a.id = ids::uuid();
    a.lieferantId = lieferantId;
    a.typ = typ;
    a.datum = jetzt;
    a.beschreibung = beschreibung;
    a.ergebnis = ergebnis;
    a.naechsteAktion = naechsteAktion;
    a.naechsteAktionAm = naechsteAktionAm;
    return a;
}

const json::Schema<LieferantAktivitaetModel> &jsonSchema(const LieferantAktivitaetModel *)
{
    static const json::Schema<LieferantAktivitaetModel> s =
        partner::aktivitaetSchema("lieferantId", &LieferantAktivitaetModel::lieferantId);
    return s;
}
