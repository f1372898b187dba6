#pragma once

#include "models/belege/RechnungModel.h"
#include "models/profil/NutzerprofilModel.h"

#include <QList>

#include <optional>

class Benachrichtiger;
class Einstellungen;
class Uhr;

// The daily look at the open invoices: every invoice that reached the profile's threshold for
// its next dunning level is announced once a day in one desktop notification. It proposes only;
// the letter stays the user's to write on the invoice page.
class MahnEskalation
{
public:
    inline static const QString datumSchluessel =
        QStringLiteral("mahn_eskalation_taeglich_gemeldet_datum");
    inline static const QString listenSchluessel =
        QStringLiteral("mahn_eskalation_taeglich_gemeldet");

    MahnEskalation(Einstellungen &einstellungen, Benachrichtiger &benachrichtiger, Uhr &uhr);

    // True when a notification was shown. The keys are stored also when showing failed.
    bool pruefeUndBenachrichtige(const std::optional<NutzerprofilModel> &profil,
                                 const QList<RechnungModel> &rechnungen);

private:
    Einstellungen &m_einstellungen;
    Benachrichtiger &m_benachrichtiger;
    Uhr &m_uhr;
};
