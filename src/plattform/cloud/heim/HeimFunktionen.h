#pragma once

#include "plattform/cloud/Funktionen.h"

#include <QObject>

class CloudHeim;

// Callable functions of the cloud home: the answers take the same protocol path as a hosted
// function's, and a call that takes longer than a minute fails as unreachable.
class HeimFunktionen final : public QObject, public Funktionen
{
public:
    explicit HeimFunktionen(CloudHeim &heim);

    QFuture<json::Json> aufrufen(const QString &name, const json::Json &argumente) override;

private:
    CloudHeim &m_heim;
};
