#pragma once

#include "plattform/Datenbank.h"
#include "plattform/cloud/heim/HeimDateiablage.h"
#include "plattform/cloud/heim/HeimDokumentSpeicher.h"
#include "plattform/cloud/heim/HeimFunktionsdienste.h"
#include "plattform/cloud/heim/HeimKonten.h"

#include <memory>

// Everything of the cloud home that lives on its worker thread: the database connection and
// the stores that use it. Built by the first task on that thread, and only ever used there.
struct HeimArbeitsplatz
{
    HeimArbeitsplatz(const QString &ordner, int passwortIterationen);

    std::unique_ptr<Datenbank> db;
    HeimDokumentSpeicher dokumente;
    HeimKonten konten;
    HeimDateiablage dateien;
    HeimFunktionsdienste funktionen;
    // the data version seen by the last look for other processes' writes
    qint64 gesehenVersion = -1;
};
