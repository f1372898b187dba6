#pragma once

#include "kern/json/Json.h"
#include "models/firma/FirmenDokument.h"
#include "models/firma/MitgliedsEintrag.h"
#include "models/firma/Rolle.h"
#include "plattform/cloud/CloudWert.h"

#include <QList>
#include <QString>

#include <optional>

// The member administration's rules as plain functions: who is the owner, which members the
// page lists, the next free member number, the export file name and the mail link.
namespace firmenadmin {

struct Filter
{
    // compared in lower case, not trimmed
    QString suche;
    std::optional<Rolle> rolle;
    // "aktiv" or "eingeladen"
    std::optional<QString> status;

    [[nodiscard]] bool aktiv() const { return !suche.isEmpty() || rolle || status; }
};

// The signed-in address, trimmed and in lower case, is the company's owner address.
[[nodiscard]] bool nutzerIstInhaber(const QString &nutzerEmail, const FirmenDokument &firma);
// A member's card is the owner's: his address equals an owner address, in lower case.
[[nodiscard]] bool karteIstInhaber(const MitgliedsEintrag &eintrag, const FirmenDokument &firma);
// The members the page lists: without removed ones, passing the filter, by member number.
[[nodiscard]] QList<MitgliedsEintrag> gelistet(const QList<MitgliedsEintrag> &alle,
                                               const Filter &filter);
// The smallest place from 1 that no invited or active member holds.
[[nodiscard]] int naechsteSlotNr(const QList<MitgliedsEintrag> &alle);
// "dsgvo_art20_mitarbeiter_" + the address made safe + "_" + time stamp + ".json".
[[nodiscard]] QString exportDateiName(const QString &email, const QDateTime &jetzt);
// What the member dialogs need of an hourly rate.
struct StundensatzKurz
{
    QString id;
    // key of the qualification
    QString qualifikation;
    QString bezeichnung;
    double verkaufspreis = 0;

    bool operator==(const StundensatzKurz &) const = default;
};

// The rates the employee dialog offers: all active ones without a qualification, else those of
// it; a chosen rate of another qualification is kept at the end.
[[nodiscard]] QList<StundensatzKurz> angeboteneSaetze(const QList<StundensatzKurz> &aktive,
                                                      const std::optional<QString> &qualifikation,
                                                      const std::optional<QString> &gewaehlt);
// "Geselle Elektro — 53 €/h": the sale price without decimals, halves away from zero.
[[nodiscard]] QString satzLabel(const StundensatzKurz &satz);
// "AKTIV", "EINGELADEN" or the removed status in capitals.
[[nodiscard]] QString statusLabel(const std::optional<QString> &status);
// The data-portability report of one member: his record without company key, document id,
// number, removal notes and rights, values made plain JSON.
[[nodiscard]] json::Json
mitgliedsBericht(const QString &email, const CloudMap &daten, const QDateTime &stand);
// The number of rows over all groups of a report.
[[nodiscard]] int berichtZeilen(const json::Json &bericht);
// The cloud function's error without its leading "[source/code]" tag.
[[nodiscard]] QString ohneFehlerKennung(const QString &fehler);

} // namespace firmenadmin
