#pragma once

#include "logik/anfragen/AnfrageRegeln.h"
#include "logik/anfragen/AnfrageUgl.h"
#include "models/belege/AnfrageModel.h"
#include "models/lieferanten/LieferantModel.h"
#include "models/profil/NutzerprofilModel.h"

#include <QFuture>
#include <QString>

#include <optional>

// The channels a supplier's wholesaler access enables, with the addresses the not yet
// available ones would use.
struct GrosshandelKanaele
{
    anfragen::KanalZugang zugang;
    QString ociUrlVorlage;
    QString idsConnectUrl;
};

// The link to the wholesaler that inquiries use: the access behind a supplier, the UGL file
// written for an inquiry and the supplier's UGL answer read against it. Until that service
// is set up the pages run without one and say so.
class GrosshandelAnbindung
{
public:
    virtual ~GrosshandelAnbindung() = default;
    // none: the supplier has no wholesaler access
    [[nodiscard]] virtual std::optional<GrosshandelKanaele>
    kanaele(const LieferantModel &lieferant) const = 0;
    // the written file's path; a failure carries the German reason
    virtual QFuture<QString> uglSchreiben(const AnfrageModel &anfrage,
                                          const LieferantModel &lieferant,
                                          const std::optional<NutzerprofilModel> &profil) = 0;
    virtual QFuture<UglImportErgebnis> uglLesen(const QString &pfad,
                                                const AnfrageModel &anfrage) = 0;
};

// Where a supplier quote captured from an inquiry is kept; it answers with the new quote's id.
class LieferantAngebotAblage
{
public:
    virtual ~LieferantAngebotAblage() = default;
    virtual QFuture<QString> angebotAnlegen(const LieferantAngebotEntwurf &angebot) = 0;
};
