#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

// Reads the server's document data: the text of a stored `jsonb` value, in the stored form the
// embedded home keeps as well (timestamps as {"$zeit": µs}, non-finite reals as
// {"$real": "NaN"}, keys that begin with "$" escaped by one more). It gives the same map as
// `heim::dekodiere`, read in one pass without building a JSON tree first, and keeps the field
// names it met, so that the documents of one answer share them. One reader per thread.
class PostgresDatenLeser
{
public:
    // Text that is no object gives an empty map. Throws json::LeseFehler for text that is no
    // JSON, nests deeper than json::maxTiefe or holds a number beyond a double.
    [[nodiscard]] CloudMap lies(QByteArrayView text);

    // The field name of a key as stored, made once.
    [[nodiscard]] QString feldname(QByteArrayView schluessel);

private:
    QHash<QByteArray, QString> m_feldnamen;
};
