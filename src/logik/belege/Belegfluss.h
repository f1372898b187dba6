#pragma once

#include "logik/belege/BelegArt.h"

#include <QHash>
#include <QList>
#include <QString>

// A document as the flow graph sees it: its kind, id and the values of its reference fields.
struct BelegKnoten
{
    QString art;
    QString id;
    QHash<QString, QString> referenzen;
    bool operator==(const BelegKnoten &) const = default;
};

// The document flow: the documents linked to one document through reference fields, in either
// direction, directly or over others. The edges come from the descriptors' reference fields
// only; a field a descriptor does not name links nothing.
namespace belegfluss {

// Every document connected with `start` (art, id), `start` included, in the order reached.
[[nodiscard]] QList<BelegKnoten> zusammenhang(const QList<BelegArt> &arten,
                                              const QList<BelegKnoten> &belege,
                                              const QString &startArt,
                                              const QString &startId);

} // namespace belegfluss
