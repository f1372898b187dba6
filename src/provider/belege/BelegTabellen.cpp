#include "models/belege/RechnungModel.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/anfragen/AnfrageDefinition.h"
#include "provider/anfragen/LieferantAngebotDefinition.h"
#include "provider/angebote/AngebotDefinition.h"
#include "provider/auftraege/AuftragDefinition.h"
#include "provider/belege/BelegDefinition.h"
#include "provider/rechnungen/EingangsRechnungDefinition.h"
#include "provider/rechnungen/RechnungDefinition.h"
#include "provider/reklamationen/ReklamationDefinition.h"

#include <QList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

template <typename Z> const Z &belegDateiZeile(const QList<Z> &tabelle, const QString &fluss)
{
    for (const Z &z : tabelle)
        if (z.fluss == fluss)
            return z;
    throw std::logic_error("Belegart ohne Datei: " + fluss.toStdString());
}

} // namespace

namespace belegdefinition {

const EigeneTabelle &eigeneTabelle(const QString &fluss)
{
    static const QList<EigeneTabelle> tabelle {
        {u"torvalumen_anfragen.db"_s,
         u"anfragen"_s,
         {{u"idx_anfragen_projekt"_s, u"projektId"_s},
          {u"idx_anfragen_lieferant"_s, u"lieferantId"_s},
          {u"idx_anfragen_status"_s, u"status"_s}},
         sammlungen::anfragen,
         u"AnfrageSync"_s,
         u"anfrage"_s,
         u"AF"_s,
         u"storniert"_s,
         anfrage::dateiVersion},
        // the look-ups by project, customer and state
        {u"torvalumen_angebote.db"_s,
         u"angebote"_s,
         {{u"idx_angebote_projekt"_s, u"projektId"_s},
          {u"idx_angebote_kunde"_s, u"kundeId"_s},
          {u"idx_angebote_status"_s, u"status"_s}},
         sammlungen::angebote,
         u"AngebotSync"_s,
         u"angebot"_s,
         u"AN"_s,
         u"storniert"_s,
         angebot::dateiVersion},
        // the look-ups by project (the invoice's newest order), by quote (one live order per
        // quote) and by state
        {u"torvalumen_auftraege.db"_s,
         u"auftraege"_s,
         {{u"idx_auftraege_projekt"_s, u"projektId"_s},
          {u"idx_auftraege_angebot"_s, u"referenzAngebotId"_s},
          {u"idx_auftraege_status"_s, u"status"_s}},
         sammlungen::auftraege,
         u"AuftragSync"_s,
         u"auftrag"_s,
         u"AB"_s,
         u"storniert"_s,
         auftrag::dateiVersion},
        // the index the maintenance contracts find their period's invoice by; only a credit
        // note that evens out its VAT carries `mwstAusgleich`, every other row leaves it empty
        {u"torvalumen_rechnungen.db"_s,
         u"rechnungen"_s,
         {{u"idx_rechnungen_wartung"_s, u"wartungsvertragId, wartungsPeriode"_s}},
         sammlungen::rechnungen,
         u"RechnungSync"_s,
         u"rechnung"_s,
         rechnung::praefix(RechnungBelegart::rechnung),
         {},
         rechnung::dateiVersion,
         {{u"mwstAusgleich"_s, u"TEXT"_s}}},
        {u"torvalumen_reklamationen.db"_s,
         u"reklamationen"_s,
         {{u"idx_reklamationen_kunde"_s, u"kundeId"_s},
          {u"idx_reklamationen_projekt"_s, u"projektId"_s},
          {u"idx_reklamationen_status"_s, u"status"_s},
          {u"idx_reklamationen_bezugAuftrag"_s, u"bezugAuftragId"_s},
          {u"idx_reklamationen_bezugRechnung"_s, u"bezugRechnungId"_s}},
         sammlungen::reklamationen,
         u"ReklamationSync"_s,
         u"reklamation"_s,
         u"REK"_s,
         {},
         reklamation::dateiVersion},
        {u"torvalumen_retouren.db"_s,
         u"retouren"_s,
         {{u"idx_retouren_lieferant"_s, u"lieferantId"_s},
          {u"idx_retouren_projekt"_s, u"projektId"_s},
          {u"idx_retouren_status"_s, u"status"_s},
          {u"idx_retouren_bezugBestellung"_s, u"bezugBestellungId"_s}},
         sammlungen::retouren,
         u"RetoureSync"_s,
         u"retoure"_s,
         u"RET"_s,
         {},
         retoure::dateiVersion},
    };
    return belegDateiZeile(tabelle, fluss);
}

const LieferantenTabelle &lieferantenTabelle(const QString &fluss)
{
    static const QList<LieferantenTabelle> tabelle {
        {u"torvalumen_lieferant_angebote.db"_s,
         u"lieferant_angebote"_s,
         u"angebotsdatum"_s,
         u"eingangsdatum"_s,
         {{u"idx_lieferant_angebote_lieferant"_s, u"lieferantId"_s},
          {u"idx_lieferant_angebote_anfrage"_s, u"anfrageId"_s},
          {u"idx_lieferant_angebote_status"_s, u"status"_s}},
         sammlungen::lieferantAngebote,
         u"LieferantAngebotSync"_s,
         u"lieferantangebot"_s,
         u"LA"_s,
         lieferantangebot::dateiVersion},
        {u"torvalumen_eingangsrechnungen.db"_s,
         u"eingangs_rechnungen"_s,
         u"rechnungsdatum"_s,
         u"rechnungsdatum"_s,
         {{u"idx_eingangs_rechnungen_lieferant"_s, u"lieferantId"_s},
          {u"idx_eingangs_rechnungen_bestellung"_s, u"bestellungId"_s},
          {u"idx_eingangs_rechnungen_status"_s, u"status"_s},
          {u"idx_eingangs_rechnungen_skontofrist"_s, u"skontoFristAm"_s}},
         sammlungen::eingangsRechnungen,
         u"EingangsRechnungSync"_s,
         u"eingangsrechnung"_s,
         u"ER"_s,
         eingangsrechnung::dateiVersion},
    };
    return belegDateiZeile(tabelle, fluss);
}

} // namespace belegdefinition
