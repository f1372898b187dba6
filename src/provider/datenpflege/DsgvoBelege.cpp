#include "provider/datenpflege/DsgvoBelege.h"

#include "kern/Datum.h"

using namespace Qt::StringLiterals;

namespace datenpflege {

namespace {

template <typename B>
DsgvoBeleg auskunftsBeleg(const QString &gruppe,
                          const B &b,
                          const QString &status,
                          std::optional<QString> kundeId)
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
    return {gruppe, b.kundenEmail, b.kundenname, std::move(z), std::move(kundeId)};
}

} // namespace

QList<DsgvoBeleg> belegeFuerAuskunft(const QList<AngebotModel> &angebote,
                                     const QList<AuftragModel> &auftraege,
                                     const QList<RechnungModel> &rechnungen)
{
    QList<DsgvoBeleg> belege;
    belege.reserve(angebote.size() + auftraege.size() + rechnungen.size());
    for (const AngebotModel &a : angebote)
        belege << auskunftsBeleg(
            u"angebote"_s, a, namensTabelle(AngebotStatus {}).name(a.status), a.kundeId);
    for (const AuftragModel &a : auftraege)
        belege << auskunftsBeleg(
            u"auftraege"_s, a, namensTabelle(AuftragStatus {}).name(a.status), a.kundeId);
    for (const RechnungModel &r : rechnungen)
        belege << auskunftsBeleg(
            u"rechnungen"_s, r, namensTabelle(RechnungStatus {}).name(r.status), std::nullopt);
    return belege;
}

} // namespace datenpflege
