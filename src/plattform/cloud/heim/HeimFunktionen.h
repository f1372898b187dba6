#pragma once

#include "plattform/cloud/Funktionen.h"

#include <QObject>

#include <functional>

class HeimAnmeldung;
class HeimArbeiter;

// Callable functions of the cloud home: the answers take the same protocol path as a hosted
// function's, and a call that takes longer than a minute fails as unreachable.
class HeimFunktionen final : public QObject, public Funktionen
{
public:
    // `geschrieben` runs after every call on the interface thread: a function writes through
    // the home's own connection, which the look for other processes' writes does not notice.
    HeimFunktionen(HeimArbeiter &arbeiter,
                   const HeimAnmeldung &anmeldung,
                   std::function<void()> geschrieben = {});

    QFuture<json::Json> aufrufen(const QString &name, const json::Json &argumente) override;

private:
    HeimArbeiter &m_arbeiter;
    const HeimAnmeldung &m_anmeldung;
    std::function<void()> m_geschrieben;
};
