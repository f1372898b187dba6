#pragma once

#include "models/belege/BelegNotiz.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace json {
template <typename R> class Schema;
}

// What every customer document says about its customer and terms: addresses and who differs
// from the customer, contact, payment terms, VAT and its exemptions, the customer's order, notes
// and who may see it. Quotes, orders, invoices and maintenance contracts are built on it; each
// stores the keys its layout has always had, in its own order, through the one schema below,
// so a kind that never stored a key (a contract has no delivery address) does not store it now.
struct BelegKopf
{
    QString kundenname;
    // lines separated by a line feed
    QString kundenAdresse;
    QString kundenAnsprechpartner;
    QString kundenEmail;
    QString kundenTelefon;
    QString einleitungsText;
    QString schlussText;
    double mehrwertsteuerProzent = 19.0;
    bool kleinunternehmer = false;
    bool reverseCharge = false;
    QString kundenBestellnummer;
    std::optional<QDateTime> kundenBestelldatum;
    QString kommission;
    QString unsereReferenz;
    QString verkaeuferIntern;
    QString auftragsart;
    std::optional<QDateTime> wunschtermin;
    std::optional<QDateTime> liefertermin;
    qint64 zahlungszielTage = 14;
    double skontoProzent = 0.0;
    qint64 skontoTage = 0;
    QString versandArt;
    QString incoterms;
    bool rechnungsempfaengerAbweichend = false;
    QString rechnungsempfaengerName;
    QString rechnungsempfaengerAdresse;
    QString rechnungsempfaengerAnsprechpartner;
    QString rechnungsempfaengerEmail;
    bool leistungsempfaengerAbweichend = false;
    QString leistungsempfaengerName;
    QString leistungsempfaengerAdresse;
    bool lieferadresseAbweichend = false;
    QString lieferadresseName;
    QString lieferadresseAdresse;
    QString lieferadresseAnsprechpartner;
    QString lieferadresseHinweis;
    // never printed for the customer; a cancellation's reason is appended here
    QString interneNotiz;
    // Each kind reads its older notes' single audience in its own way, so this key's rule
    // stays with the kind (`belegnotiz::listeLesenAls`).
    QList<BelegNotiz> kopfNotizen;
    QString eigentuemerId;
    QList<QString> freigegebeneUids;
    QList<QString> vollzugriffUids;
    QString lizenzSchluessel;

    bool operator==(const BelegKopf &) const = default;
};

// Every key but `kopfNotizen`; kinds place them with `json::Schema::flach`.
const json::Schema<BelegKopf> &jsonSchema(const BelegKopf *);

namespace belegkopf {

// The head's keys from `erster` to `letzter` in the head's order, for `json::Schema::flach`.
[[nodiscard]] std::vector<std::string> schluessel(const char *erster, const char *letzter);

} // namespace belegkopf
