#pragma once

#include "kern/json/Schema.h"
#include "models/firma/MitgliedsEintrag.h"
#include "plattform/cloud/CloudWert.h"

#include <QCoreApplication>

// Lets the stores' chained cloud answers arrive: each step of a chain is one round of events.
inline void abarbeiten()
{
    for (int i = 0; i < 40; ++i)
        QCoreApplication::processEvents();
}

// A member record's document data as the cloud holds it.
inline CloudMap alsDokument(const MitgliedsEintrag &eintrag)
{
    return cloud::mapAusJson(json::schreibe(eintrag));
}
