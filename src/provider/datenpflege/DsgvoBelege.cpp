#include "provider/datenpflege/DsgvoBelege.h"

#include "kern/Datum.h"
#include "kern/json/Json.h"
#include "logik/belege/Rechnungsbetraege.h"

using namespace Qt::StringLiterals;

namespace datenpflege {

namespace {

template <typename B>
DsgvoBeleg auskunftsBeleg(const QString &gruppe,
                          const B &b,
                          const QString &status,
                          std::optional<QString> kundeId,
                          QString zustand)
{
    json::Json z = json::Json::object();
    z["id"] = json::utf8(b.id);
    z["nummer"] = json::utf8(b.nummer);
    z["status"] = json::utf8(status);
    z["erstelltAm"] = json::utf8(auskunftIso(b.erstelltAm));
    z["kundenname"] = json::utf8(b.kundenname);
    z["kundenAdresse"] = json::utf8(b.kundenAdresse);
    z["kundenAnsprechpartner"] = json::utf8(b.kundenAnsprechpartner);
    z["kundenEmail"] = json::utf8(b.kundenEmail);
    z["kundenTelefon"] = json::utf8(b.kundenTelefon);
    return {
        gruppe, b.kundenEmail, b.kundenname, std::move(z), std::move(kundeId), std::move(zustand)};
}

} // namespace

QList<DsgvoBeleg> belegeFuerAuskunft(const QList<AngebotModel> &angebote,
                                     const QList<AuftragModel> &auftraege,
                                     const QList<RechnungModel> &rechnungen,
                                     const QDateTime &jetzt)
{
    QList<DsgvoBeleg> belege;
    belege.reserve(angebote.size() + auftraege.size() + rechnungen.size());
    for (const AngebotModel &a : angebote)
        belege << auskunftsBeleg(u"angebote"_s,
                                 a,
                                 namensTabelle(AngebotStatus {}).name(a.status),
                                 a.kundeId,
                                 bezeichnung(a.status));
    for (const AuftragModel &a : auftraege)
        belege << auskunftsBeleg(u"auftraege"_s,
                                 a,
                                 namensTabelle(AuftragStatus {}).name(a.status),
                                 a.kundeId,
                                 bezeichnung(a.status));
    for (const RechnungModel &r : rechnungen) {
        // a credit note or a cancellation is named by its kind, not as an invoice; an invoice
        // its credits closed is credited, not paid, one past its due date overdue
        DsgvoBeleg b = auskunftsBeleg(u"rechnungen"_s,
                                      r,
                                      namensTabelle(RechnungStatus {}).name(r.status),
                                      std::nullopt,
                                      rechnungsbetrag::statusText(r, jetzt));
        b.zeile["belegArt"] = json::utf8(namensTabelle(RechnungBelegart {}).name(r.belegArt));
        belege << std::move(b);
    }
    return belege;
}

} // namespace datenpflege
