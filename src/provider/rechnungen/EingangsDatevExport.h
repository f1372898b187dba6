#pragma once

#include "models/belege/EingangsRechnungModel.h"

#include <QDate>
#include <QList>
#include <QString>

// Writes the accountant's booking batch of incoming invoices for a period and answers with the
// file's path; throws Fehler with the notice when it cannot. The writer of the accounting
// formats sits behind this, so the list page does not know the format.
class EingangsDatevExport
{
public:
    virtual ~EingangsDatevExport() = default;
    [[nodiscard]] virtual QString exportiere(const QList<EingangsRechnungModel> &rechnungen,
                                             const QDate &von,
                                             const QDate &bis) = 0;
};
