#include "logik/pdf/BelegKopfDaten.h"

#include "models/belege/BelegKopf.h"

namespace pdf {

namespace {

std::optional<QDate> kopfTag(const std::optional<QDateTime> &zeit)
{
    return zeit ? std::optional<QDate>(zeit->date()) : std::nullopt;
}

} // namespace

BelegKopfDaten kopfDatenAus(const BelegKopf &a)
{
    BelegKopfDaten k;
    k.kundenname = a.kundenname;
    k.kundenAdresse = a.kundenAdresse;
    k.kundenAnsprechpartner = a.kundenAnsprechpartner;
    k.rechnungsempfaengerAbweichend = a.rechnungsempfaengerAbweichend;
    k.rechnungsempfaengerName = a.rechnungsempfaengerName;
    k.rechnungsempfaengerAdresse = a.rechnungsempfaengerAdresse;
    k.rechnungsempfaengerAnsprechpartner = a.rechnungsempfaengerAnsprechpartner;
    k.leistungsempfaengerAbweichend = a.leistungsempfaengerAbweichend;
    k.leistungsempfaengerName = a.leistungsempfaengerName;
    k.leistungsempfaengerAdresse = a.leistungsempfaengerAdresse;
    k.lieferadresseAbweichend = a.lieferadresseAbweichend;
    k.lieferadresseName = a.lieferadresseName;
    k.lieferadresseAdresse = a.lieferadresseAdresse;
    k.lieferadresseAnsprechpartner = a.lieferadresseAnsprechpartner;
    k.lieferadresseHinweis = a.lieferadresseHinweis;
    k.kundenBestellnummer = a.kundenBestellnummer;
    k.kundenBestelldatum = kopfTag(a.kundenBestelldatum);
    k.kommission = a.kommission;
    k.unsereReferenz = a.unsereReferenz;
    k.wunschtermin = kopfTag(a.wunschtermin);
    k.liefertermin = kopfTag(a.liefertermin);
    k.zahlungszielTage = static_cast<int>(a.zahlungszielTage);
    k.skontoProzent = a.skontoProzent;
    k.skontoTage = static_cast<int>(a.skontoTage);
    k.versandArt = a.versandArt;
    k.incoterms = a.incoterms;
    k.einleitungsText = a.einleitungsText;
    k.schlussText = a.schlussText;
    return k;
}

} // namespace pdf
