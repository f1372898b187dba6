#include "models/belege/BelegKopf.h"

#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr unsigned kopfZeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using KopfOptZeit = json::OptionaleIsoZeit<kopfZeitform>;

} // namespace

const json::Schema<BelegKopf> &jsonSchema(const BelegKopf *)
{
    using K = BelegKopf;
    static const json::Schema<K> s = [] {
        json::Schema<K> s;
        const auto text = [&s](const char *name, QString K::*feld) {
            s.feld(name, feld).sonst({});
        };
        // Older builds wrote flags as 1 and 0.
        const auto flag = [&s](const char *name, bool K::*feld) {
            s.feld<bool, json::FlagEinsOderWahr>(name, feld);
        };
        const auto optZeit = [&s](const char *name, std::optional<QDateTime> K::*feld) {
            s.feld<std::optional<QDateTime>, KopfOptZeit>(name, feld);
        };
        text("kundenname", &K::kundenname);
        text("kundenAdresse", &K::kundenAdresse);
        text("kundenAnsprechpartner", &K::kundenAnsprechpartner);
        text("kundenEmail", &K::kundenEmail);
        text("kundenTelefon", &K::kundenTelefon);
        text("einleitungsText", &K::einleitungsText);
        text("schlussText", &K::schlussText);
        s.feld<double, json::RealTolerant>("mehrwertsteuerProzent", &K::mehrwertsteuerProzent)
            .sonst(19.0);
        flag("kleinunternehmer", &K::kleinunternehmer);
        flag("reverseCharge", &K::reverseCharge);
        text("kundenBestellnummer", &K::kundenBestellnummer);
        optZeit("kundenBestelldatum", &K::kundenBestelldatum);
        text("kommission", &K::kommission);
        text("unsereReferenz", &K::unsereReferenz);
        text("verkaeuferIntern", &K::verkaeuferIntern);
        text("auftragsart", &K::auftragsart);
        optZeit("wunschtermin", &K::wunschtermin);
        optZeit("liefertermin", &K::liefertermin);
        s.feld<qint64, json::GanzzahlTolerant>("zahlungszielTage", &K::zahlungszielTage).sonst(14);
        s.feld<double, json::RealTolerant>("skontoProzent", &K::skontoProzent).sonst(0.0);
        s.feld<qint64, json::GanzzahlTolerant>("skontoTage", &K::skontoTage).sonst(0);
        text("versandArt", &K::versandArt);
        text("incoterms", &K::incoterms);
        flag("rechnungsempfaengerAbweichend", &K::rechnungsempfaengerAbweichend);
        text("rechnungsempfaengerName", &K::rechnungsempfaengerName);
        text("rechnungsempfaengerAdresse", &K::rechnungsempfaengerAdresse);
        text("rechnungsempfaengerAnsprechpartner", &K::rechnungsempfaengerAnsprechpartner);
        text("rechnungsempfaengerEmail", &K::rechnungsempfaengerEmail);
        flag("leistungsempfaengerAbweichend", &K::leistungsempfaengerAbweichend);
        text("leistungsempfaengerName", &K::leistungsempfaengerName);
        text("leistungsempfaengerAdresse", &K::leistungsempfaengerAdresse);
        flag("lieferadresseAbweichend", &K::lieferadresseAbweichend);
        text("lieferadresseName", &K::lieferadresseName);
        text("lieferadresseAdresse", &K::lieferadresseAdresse);
        text("lieferadresseAnsprechpartner", &K::lieferadresseAnsprechpartner);
        text("lieferadresseHinweis", &K::lieferadresseHinweis);
        text("interneNotiz", &K::interneNotiz);
        text("eigentuemerId", &K::eigentuemerId);
        s.feld<QList<QString>, json::TextListeTolerant>("freigegebeneUids", &K::freigegebeneUids);
        s.feld<QList<QString>, json::TextListeTolerant>("vollzugriffUids", &K::vollzugriffUids);
        text("lizenzSchluessel", &K::lizenzSchluessel);
        return s;
    }();
    return s;
}

namespace belegkopf {

std::vector<std::string> schluessel(const char *erster, const char *letzter)
{
    std::vector<std::string> alle;
    for (const json::FeldBeschreibung &f :
         jsonSchema(static_cast<const BelegKopf *>(nullptr)).felder())
        alle.push_back(f.schluessel);
    const auto von = std::find(alle.begin(), alle.end(), erster);
    const auto bis = std::find(von, alle.end(), letzter);
    if (bis == alle.end())
        throw std::logic_error(std::string("belegkopf::schluessel: ") + erster + " … " + letzter);
    return {von, bis + 1};
}

} // namespace belegkopf
