#pragma once

#include "plattform/cloud/CloudStart.h"

class Anmeldung;
class Dateien;
class Dokumente;
class Funktionen;

// One cloud: its four services and how it starts. The embedded cloud home is the default;
// a hosted cloud would be another implementation of the same services.
class CloudZugang : public CloudStarter
{
public:
    [[nodiscard]] virtual Anmeldung &anmeldung() = 0;
    [[nodiscard]] virtual Dokumente &dokumente() = 0;
    [[nodiscard]] virtual Dateien &dateien() = 0;
    [[nodiscard]] virtual Funktionen &funktionen() = 0;
};
