#pragma once

#include "plattform/cloud/Funktionen.h"

class PostgresArbeiter;

// Callable functions on the company server: SQL functions that run with the server's rights and
// check the caller themselves. A call that runs longer than its time limit is stopped on the
// server, so that nothing of it stays, and fails with "unavailable".
class PostgresFunktionen final : public Funktionen
{
public:
    PostgresFunktionen(PostgresArbeiter &arbeiter, int zeitlimitMs);

    QFuture<json::Json> aufrufen(const QString &name, const json::Json &argumente) override;

private:
    PostgresArbeiter &m_arbeiter;
    int m_zeitlimitMs;
};
