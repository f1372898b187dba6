#pragma once

#include "plattform/cloud/Funktionen.h"

class PostgresArbeiter;

// Callable functions on the company server: SQL functions that run with the server's rights and
// check the caller themselves.
class PostgresFunktionen final : public Funktionen
{
public:
    explicit PostgresFunktionen(PostgresArbeiter &arbeiter);

    QFuture<json::Json> aufrufen(const QString &name, const json::Json &argumente) override;

private:
    PostgresArbeiter &m_arbeiter;
};
