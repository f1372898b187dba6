#pragma once

#include "plattform/cloud/Funktionen.h"

#include <QObject>

class HeimAnmeldung;
class HeimArbeiter;

// Callable functions of the cloud home: the answers take the same protocol path as a hosted
// function's, and a call that takes longer than a minute fails as unreachable.
class HeimFunktionen final : public QObject, public Funktionen
{
public:
    HeimFunktionen(HeimArbeiter &arbeiter, const HeimAnmeldung &anmeldung);

    QFuture<json::Json> aufrufen(const QString &name, const json::Json &argumente) override;

private:
    HeimArbeiter &m_arbeiter;
    const HeimAnmeldung &m_anmeldung;
};
