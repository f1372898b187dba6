#include "logik/belege/BelegflussArten.h"

#include "plattform/cloud/Sammlungen.h"

using namespace Qt::StringLiterals;

namespace {

BelegArt flussArt(const QString &art,
                  const QString &sammlung,
                  const QString &route,
                  BelegDarstellung darstellung,
                  QList<BelegReferenz> referenzen,
                  QList<BelegStatus> status = {})
{
    BelegArt a;
    a.art = art;
    a.sammlung = sammlung;
    a.route = route;
    a.darstellung = std::move(darstellung);
    a.referenzen = std::move(referenzen);
    a.status = std::move(status);
    return a;
}

} // namespace

namespace belegfluss {

const QList<BelegArt> &arten()
{
    static const QList<BelegArt> liste = [] {
        QList<BelegArt> l;
        BelegArt angebot = flussArt(u"angebot"_s,
                                    sammlungen::angebote,
                                    u"/angebot/:id"_s,
                                    {u"Angebot"_s, u"description"_s, 0xFFF39C12},
                                    {});
        angebot.projektKopf = true;
        angebot.listenRoute = u"/angebote"_s;
        l << angebot;
        BelegArt auftrag = flussArt(u"auftrag"_s,
                                    sammlungen::auftraege,
                                    u"/auftrag/:id"_s,
                                    {u"Auftrag"_s, u"assignment_turned_in"_s, 0xFF00838F},
                                    {{u"referenzAngebotId"_s, u"angebot"_s}});
        auftrag.projektKopf = true;
        auftrag.listenRoute = u"/auftraege"_s;
        l << auftrag;
        BelegArt bestellung = flussArt(u"bestellung"_s,
                                       sammlungen::bestellungen,
                                       u"/bestellung/:id"_s,
                                       {u"Bestellung"_s, u"shopping_cart"_s, 0xFF2ECC71},
                                       {{u"auftragId"_s, u"auftrag"_s}},
                                       {{u"entwurf"_s, u"Entwurf"_s},
                                        {u"bestellt"_s, u"Bestellt"_s},
                                        {u"bestaetigt"_s, u"Bestätigt"_s},
                                        {u"teilgeliefert"_s, u"Teilgeliefert"_s},
                                        {u"geliefert"_s, u"Geliefert"_s},
                                        {u"storniert"_s, u"Storniert"_s},
                                        {u"archiviert"_s, u"Archiviert"_s}});
        bestellung.projektKopf = true;
        bestellung.listenRoute = u"/bestellungen"_s;
        l << bestellung;
        BelegArt rechnung = flussArt(u"rechnung"_s,
                                     sammlungen::rechnungen,
                                     u"/rechnung/:id"_s,
                                     {u"Ausg.-Rechnung"_s, u"outbox"_s, 0xFF2ECC71},
                                     {{u"auftragId"_s, u"auftrag"_s},
                                      {u"originalRechnungId"_s, u"rechnung"_s},
                                      {u"wartungsvertragId"_s, u"wartungsvertrag"_s}});
        rechnung.varianten = {
            {u"rechnung"_s, {u"Ausg.-Rechnung"_s, u"outbox"_s, 0xFF2ECC71}},
            {u"storno"_s, {u"Storno-Rechnung"_s, u"cancel"_s, 0xFFE74C3C}},
            {u"gutschrift"_s, {u"Gutschrift"_s, u"receipt_long"_s, 0xFFF39C12}},
            {u"anzahlung"_s, {u"Anzahlung"_s, u"payments"_s, 0xFF00838F}},
            {u"schlussrechnung"_s, {u"Schlussrechnung"_s, u"task_alt"_s, 0xFF2ECC71}},
        };
        rechnung.projektKopf = true;
        rechnung.listenRoute = u"/rechnungen"_s;
        l << rechnung;
        BelegArt anfrage =
            flussArt(u"anfrage"_s,
                     sammlungen::anfragen,
                     u"/anfrage/:id"_s,
                     {u"Anfrage"_s, u"help_outline"_s, 0xFF00ACC1},
                     {{u"angebotId"_s, u"angebot"_s}, {u"bestellungId"_s, u"bestellung"_s}});
        anfrage.projektKopf = true;
        anfrage.listenRoute = u"/anfragen"_s;
        l << anfrage;
        l << flussArt(u"lieferantangebot"_s,
                      sammlungen::lieferantAngebote,
                      u"/lieferant-angebot/:id"_s,
                      {u"Lief.-Angebot"_s, u"request_quote"_s, 0xFF00838F},
                      {{u"anfrageId"_s, u"anfrage"_s}, {u"bestellungId"_s, u"bestellung"_s}},
                      {{u"empfangen"_s, u"Empfangen"_s},
                       {u"angenommen"_s, u"Angenommen → Bestellung"_s},
                       {u"abgelehnt"_s, u"Abgelehnt"_s},
                       {u"abgelaufen"_s, u"Abgelaufen"_s},
                       {u"archiviert"_s, u"Archiviert"_s}});
        l.last().listenRoute = u"/lieferant-angebote"_s;
        l << flussArt(u"eingangsrechnung"_s,
                      sammlungen::eingangsRechnungen,
                      u"/eingangsrechnung/:id"_s,
                      {u"Eingangsrechnung"_s, u"move_to_inbox"_s, 0xFFF39C12},
                      {{u"bestellungId"_s, u"bestellung"_s}},
                      {{u"entwurf"_s, u"Entwurf"_s},
                       {u"erfasst"_s, u"Erfasst"_s},
                       {u"freigegeben"_s, u"Zur Zahlung freigegeben"_s},
                       {u"teilbezahlt"_s, u"Teilbezahlt"_s},
                       {u"bezahlt"_s, u"Bezahlt"_s},
                       {u"mitSkonto"_s, u"Bezahlt mit Skonto"_s},
                       {u"mahnstufe1"_s, u"Mahnung Stufe 1"_s},
                       {u"mahnstufe2"_s, u"Mahnung Stufe 2"_s},
                       {u"mahnstufe3"_s, u"Mahnung Stufe 3"_s},
                       {u"storniert"_s, u"Storniert"_s}});
        l.last().listenRoute = u"/eingangsrechnungen"_s;
        l << flussArt(u"ausgangslieferschein"_s,
                      sammlungen::ausgangsLieferscheine,
                      u"/ausgangslieferschein/:id"_s,
                      {u"Ausg.-Lieferschein"_s, u"local_shipping"_s, 0xFF00ACC1},
                      {{u"auftragId"_s, u"auftrag"_s},
                       {u"bestellungId"_s, u"bestellung"_s},
                       {u"rechnungId"_s, u"rechnung"_s}},
                      {{u"entwurf"_s, u"Entwurf"_s},
                       {u"kommissioniert"_s, u"Kommissioniert"_s},
                       {u"versendet"_s, u"Versendet"_s},
                       {u"zugestellt"_s, u"Zugestellt"_s},
                       {u"storniert"_s, u"Storniert"_s}});
        l.last().listenRoute = u"/ausgangslieferscheine"_s;
        l << flussArt(u"reklamation"_s,
                      sammlungen::reklamationen,
                      u"/reklamation/:id"_s,
                      {u"Reklamation"_s, u"report_problem"_s, 0xFFE74C3C},
                      {{u"bezugAuftragId"_s, u"auftrag"_s},
                       {u"bezugLieferscheinId"_s, u"ausgangslieferschein"_s},
                       {u"bezugRechnungId"_s, u"rechnung"_s}},
                      {{u"eingegangen"_s, u"Eingegangen"_s},
                       {u"inBearbeitung"_s, u"In Bearbeitung"_s},
                       {u"erledigt"_s, u"Erledigt"_s},
                       {u"abgelehnt"_s, u"Abgelehnt"_s},
                       {u"archiviert"_s, u"Archiviert"_s}});
        l.last().listenRoute = u"/reklamationen"_s;
        l << flussArt(u"retoure"_s,
                      sammlungen::retouren,
                      u"/retoure/:id"_s,
                      {u"Retoure"_s, u"assignment_return"_s, 0xFFE74C3C},
                      {{u"bezugBestellungId"_s, u"bestellung"_s},
                       {u"bezugReklamationId"_s, u"reklamation"_s}},
                      {{u"entwurf"_s, u"Entwurf"_s},
                       {u"versendet"_s, u"Versendet"_s},
                       {u"akzeptiert"_s, u"Akzeptiert"_s},
                       {u"abgelehnt"_s, u"Abgelehnt"_s},
                       {u"gutschriftErhalten"_s, u"Gutschrift erhalten"_s},
                       {u"erledigt"_s, u"Erledigt"_s},
                       {u"archiviert"_s, u"Archiviert"_s}});
        l.last().listenRoute = u"/retouren"_s;
        // a contract is linked through the invoices of its periods
        l << flussArt(u"wartungsvertrag"_s,
                      sammlungen::wartungsvertraege,
                      u"/wartungsvertrag/:id"_s,
                      {u"Wartungsvertrag"_s, u"handyman"_s, 0xFF8E44AD},
                      {},
                      {{u"aktiv"_s, u"Aktiv"_s},
                       {u"pausiert"_s, u"Pausiert"_s},
                       {u"beendet"_s, u"Beendet"_s}});
        l.last().listenRoute = u"/wartungsvertraege"_s;
        BelegArt reise = flussArt(u"reise"_s,
                                  QString(),
                                  u"/reise/:id"_s,
                                  {u"Geschäftsreise"_s, u"flight_takeoff"_s, 0xFF00ACC1},
                                  {});
        reise.imGraph = false;
        reise.listenRoute = u"/reisen"_s;
        l << reise;
        return l;
    }();
    return liste;
}

} // namespace belegfluss
