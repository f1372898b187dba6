#pragma once

#include "models/belege/EingangsRechnungModel.h"

#include <QList>
#include <QObject>

// The supplier invoices the signed-in user may see, as far as the invoice pages read them.
// Kept apart from the store of incoming invoices so the pages work before and without it.
class EingangsRechnungQuelle : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~EingangsRechnungQuelle() override;

    // Empty while loading or after a failed load.
    [[nodiscard]] virtual QList<EingangsRechnungModel> liste() const = 0;

signals:
    void geaendert();
};
