#pragma once

#include "plattform/cloud/Abfrage.h"

#include <QByteArrayView>

#include <functional>

class PostgresVerbindung;

// A limited query ordered first by the send time of chat messages: the server reads the
// messages in that order through an index, so the newest 100 of a long chat cost about 100
// documents. They come in runs a little longer than what the limit still needs, each run
// completed by the messages of its last instant, until the limit is met.
namespace pgsendezeit {

// Whether the query can go this way at all.
[[nodiscard]] bool geeignet(const Abfrage &abfrage);

// Hands each document read to `nimm` (path and the server's text), which tells whether it met
// the query's filters, until the limit is met or nothing is left; the caller orders and cuts
// what it kept. False when the server answers that this query takes the general way: what
// `nimm` was given is then to be forgotten.
[[nodiscard]] bool lies(PostgresVerbindung &db,
                        const Abfrage &abfrage,
                        const std::function<bool(QByteArrayView pfad, QByteArrayView text)> &nimm);

} // namespace pgsendezeit
