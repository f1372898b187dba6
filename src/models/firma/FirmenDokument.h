#pragma once

#include "kern/NamensTabelle.h"
#include "kern/json/LeseKontext.h"
#include "kern/json/Rest.h"

#include <QString>

// The company's trade.
enum class FirmenBranche {
    handwerksbetrieb,
    grosshandel,
    // planning office; also any trade this build does not know
    planer,
};

[[nodiscard]] const NamensTabelle<FirmenBranche> &namensTabelle(FirmenBranche);

// The cloud document "firmenLizenzen/<company key>" that describes a company.
struct FirmenDokument
{
    // company key; the document id when the field is missing
    QString schluessel;
    FirmenBranche branche = FirmenBranche::planer;
    // the owner's e-mail; `kundeEmail` when missing
    QString adminEmail;
    // e-mail of the account the company was set up for
    QString kundeEmail;
    json::Rest extras;

    bool operator==(const FirmenDokument &) const = default;
};

[[nodiscard]] const json::Schema<FirmenDokument> &jsonSchema(const FirmenDokument *);

namespace firma {

// Reads the data of the document `dokumentId`, filling the defaults that come from it.
[[nodiscard]] FirmenDokument firmenDokumentAus(const QString &dokumentId,
                                               const json::Json &daten,
                                               const json::LeseKontext &k = {});

} // namespace firma
