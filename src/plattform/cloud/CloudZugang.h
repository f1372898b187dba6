#pragma once

#include "plattform/cloud/CloudStart.h"

class Anmeldung;
class Dateien;
class Dokumente;
class Funktionen;

// One cloud: its four services and how it starts. The embedded cloud home is the default; the
// company server (PostgreSQL) is the other implementation of the same services.
class CloudZugang : public CloudStarter
{
public:
    // Stops delivering and waits for the work in flight; work asked for later fails.
    virtual void beenden() = 0;
    [[nodiscard]] virtual Anmeldung &anmeldung() = 0;
    [[nodiscard]] virtual Dokumente &dokumente() = 0;
    [[nodiscard]] virtual Dateien &dateien() = 0;
    [[nodiscard]] virtual Funktionen &funktionen() = 0;
};
