#pragma once

#include "logik/belege/Belegfluss.h"

#include <QHash>
#include <QList>
#include <QObject>

// Where the document flow reads the documents of every commercial area: each area that keeps
// documents adds its list in the form of the flow, its kind one of belegfluss::arten().
class BelegflussQuelle : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual QList<BelegKnoten> belege() const = 0;

signals:
    // A document was added, changed or removed.
    void geaendert();
};
