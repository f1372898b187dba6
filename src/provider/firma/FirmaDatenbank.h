#pragma once

#include "plattform/Datenbank.h"

#include <QString>

#include <memory>

struct Pfade;

// The company database "torvalumen_firma.db" in the documents folder: hourly rates, the
// fitters' time stamps and the material they record on site, each row with its company key.
// The stores of those rows share the one open database.
class FirmaDatenbank
{
public:
    static constexpr int schemaVersion = 5;

    explicit FirmaDatenbank(const Pfade &pfade);
    ~FirmaDatenbank();

    [[nodiscard]] static const DatenbankSchema &schema();

    // Opens, creates or upgrades the file on the first call and returns the same database on
    // every later one. Throws Fehler when that fails; nothing is kept then, and the next call
    // tries again.
    [[nodiscard]] Datenbank &firmaDbOeffnen();

private:
    static void erstelleStundensaetze(Datenbank &db);
    static void erstelleStempelEintraege(Datenbank &db);
    static void erstelleMaterialNachtraege(Datenbank &db);
    static void ergaenzeAbgerechnetSpalten(Datenbank &db);
    static void ergaenzeMonteurEmailSpalte(Datenbank &db);

    QString m_pfad;
    std::unique_ptr<Datenbank> m_db;
};
