#include "provider/belege/BereichsBelegfluss.h"

#include "kern/EnumTabelle.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "models/belege/AnfrageModel.h"
#include "models/belege/AngebotModel.h"
#include "models/belege/AuftragModel.h"
#include "models/belege/AusgangsLieferscheinModel.h"
#include "models/belege/BestellungModel.h"
#include "models/belege/EingangsRechnungModel.h"
#include "models/belege/LieferantAngebotModel.h"
#include "models/belege/RechnungModel.h"
#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"
#include "models/belege/WartungsvertragModel.h"

using namespace Qt::StringLiterals;

QList<BelegKnoten> BereichsBelegfluss::belege() const
{
    QList<BelegKnoten> alle;
    for (const Liste &liste : m_listen)
        alle += liste();
    return alle;
}

namespace belegflussknoten {

BelegKnoten aus(const AnfrageModel &a)
{
    BelegKnoten k {
        u"anfrage"_s, a.id, {{u"angebotId"_s, a.angebotId}, {u"bestellungId"_s, a.bestellungId}}};
    k.nummer = a.nummer;
    k.partner = a.lieferantenname;
    k.datum = a.geaendertAm;
    // the label, as for a quote: the kind has no state table of its own to turn a name into one
    k.status = belegTabelle(AnfrageStatus {}).bezeichnung(a.status);
    k.betragInCent = a.nettoSummeInCent();
    k.projektId = a.projektId.value_or(QString());
    return k;
}

BelegKnoten aus(const LieferantAngebotModel &a)
{
    BelegKnoten k {u"lieferantangebot"_s,
                   a.id,
                   {{u"anfrageId"_s, a.anfrageId}, {u"bestellungId"_s, a.bestellungId}}};
    k.nummer = a.nummer;
    k.partner = a.lieferantenname;
    k.datum = a.eingangsdatum;
    k.status = namensTabelle(LieferantAngebotStatus {}).name(a.status);
    k.betragInCent = a.bruttoSummeInCent;
    k.projektId = a.projektId;
    return k;
}

BelegKnoten aus(const BestellungModel &b)
{
    BelegKnoten k {u"bestellung"_s, b.id, {{u"auftragId"_s, b.auftragId}}};
    k.nummer = b.nummer;
    k.partner = b.lieferantenname;
    k.datum = b.datum;
    k.status = namensTabelle(BestellungStatus {}).name(b.status);
    k.betragInCent = b.nettoSummeInCent();
    k.projektId = b.projektId.value_or(QString());
    return k;
}

BelegKnoten aus(const EingangsRechnungModel &r)
{
    BelegKnoten k {u"eingangsrechnung"_s, r.id, {{u"bestellungId"_s, r.bestellungId}}};
    // a draft without our number yet is known by the supplier's
    k.nummer = r.nummer.isEmpty() ? r.lieferantenRechnungsnummer : r.nummer;
    k.partner = r.lieferantenname;
    k.datum = r.eingangsdatum;
    k.status = namensTabelle(EingangsRechnungStatus {}).name(r.status);
    k.betragInCent = r.bruttoSummeInCent;
    k.projektId = r.projektId;
    return k;
}

BelegKnoten aus(const AngebotModel &a)
{
    BelegKnoten k {u"angebot"_s, a.id, {}};
    k.nummer = a.nummer;
    k.partner = a.kundenname;
    k.datum = a.geaendertAm;
    k.status = bezeichnung(a.status);
    k.betragInCent = a.bruttoSummeInCent();
    k.projektId = a.projektId.value_or(QString());
    return k;
}

BelegKnoten aus(const AuftragModel &a)
{
    BelegKnoten k {u"auftrag"_s, a.id, {{u"referenzAngebotId"_s, a.referenzAngebotId}}};
    k.nummer = a.nummer;
    k.partner = a.kundenname;
    k.datum = a.stand();
    k.status = bezeichnung(a.status);
    k.betragInCent = a.bruttoSummeInCent();
    k.projektId = a.projektId.value_or(QString());
    return k;
}

BelegKnoten aus(const AusgangsLieferscheinModel &l)
{
    BelegKnoten k {u"ausgangslieferschein"_s,
                   l.id,
                   {{u"auftragId"_s, l.auftragId},
                    {u"bestellungId"_s, l.bestellungId},
                    {u"rechnungId"_s, l.rechnungId}}};
    k.nummer = l.nummer;
    k.partner = l.kundenname;
    k.datum = l.lieferdatum;
    k.status = namensTabelle(AusgangsLieferscheinStatus {}).name(l.status);
    k.projektId = l.projektId;
    return k;
}

BelegKnoten aus(const ReklamationModel &r)
{
    BelegKnoten k {u"reklamation"_s,
                   r.id,
                   {{u"bezugAuftragId"_s, r.bezugAuftragId},
                    {u"bezugLieferscheinId"_s, r.bezugLieferscheinId},
                    {u"bezugRechnungId"_s, r.bezugRechnungId}}};
    k.nummer = r.nummer;
    k.partner = r.kundenname;
    k.datum = r.eingegangenAm.value_or(r.erstelltAm);
    k.status = namensTabelle(ReklamationStatus {}).name(r.status);
    k.betragInCent = r.gesamtGutschriftInCent();
    k.projektId = r.projektId.value_or(QString());
    return k;
}

BelegKnoten aus(const RetoureModel &r)
{
    BelegKnoten k {u"retoure"_s,
                   r.id,
                   {{u"bezugBestellungId"_s, r.bezugBestellungId},
                    {u"bezugReklamationId"_s, r.bezugReklamationId}}};
    k.nummer = r.nummer;
    k.partner = r.lieferantenname;
    k.datum = r.erstelltAm;
    k.status = namensTabelle(RetoureStatus {}).name(r.status);
    k.betragInCent = r.gesamtGutschriftInCent();
    k.projektId = r.projektId.value_or(QString());
    return k;
}

BelegKnoten aus(const RechnungModel &r)
{
    BelegKnoten k {u"rechnung"_s,
                   r.id,
                   {{u"auftragId"_s, r.auftragId},
                    {u"originalRechnungId"_s, r.originalRechnungId},
                    {u"wartungsvertragId"_s, r.wartungsvertragId}}};
    k.nummer = r.nummer;
    k.partner = r.kundenname;
    k.datum = r.versendetAm.value_or(r.erstelltAm);
    k.status = bezeichnung(r.status);
    k.betragInCent = rechnungsbetrag::brutto(r);
    k.projektId = r.projektId;
    k.variante = namensTabelle(RechnungBelegart {}).name(r.belegArt);
    return k;
}

BelegKnoten aus(const WartungsvertragModel &v)
{
    BelegKnoten k {u"wartungsvertrag"_s, v.id, {}};
    k.nummer = v.nummer;
    k.partner = v.kundenname;
    k.datum = v.geaendertAm;
    k.status = bezeichnung(v.status);
    k.betragInCent = v.nettoSummeInCent();
    k.projektId = v.projektId;
    return k;
}

} // namespace belegflussknoten
