#include "provider/firma/FirmaDatenbank.h"

#include "plattform/Pfade.h"

using namespace Qt::StringLiterals;

FirmaDatenbank::FirmaDatenbank(const Pfade &pfade)
    : m_pfad(pfade.bereichsDatenbank(u"firma"_s))
{}

FirmaDatenbank::~FirmaDatenbank() = default;

const DatenbankSchema &FirmaDatenbank::schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema s;
        s.version = schemaVersion;
        s.anlegen = [](Datenbank &db) {
            erstelleStundensaetze(db);
            erstelleStempelEintraege(db);
            erstelleMaterialNachtraege(db);
        };
        s.schritte.insert(2, &FirmaDatenbank::erstelleStempelEintraege);
        s.schritte.insert(3, &FirmaDatenbank::erstelleMaterialNachtraege);
        s.schritte.insert(4, &FirmaDatenbank::ergaenzeAbgerechnetSpalten);
        s.schritte.insert(5, &FirmaDatenbank::ergaenzeMonteurEmailSpalte);
        // A deleted hourly rate leaves a tombstone until the cloud has it, so that it does not
        // come back with the next pull.
        s.grabsteinArten.append(u"stundensaetze"_s);
        return s;
    }();
    return s;
}

Datenbank &FirmaDatenbank::firmaDbOeffnen()
{
    if (!m_db)
        m_db = Datenbank::oeffne(m_pfad, schema());
    return *m_db;
}

void FirmaDatenbank::erstelleStundensaetze(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS stundensaetze ("
                  "id TEXT PRIMARY KEY, "
                  "firmen_lizenz_schluessel TEXT NOT NULL, "
                  "qualifikation TEXT NOT NULL, "
                  "bezeichnung TEXT NOT NULL, "
                  "artikel_nummer TEXT NOT NULL, "
                  "einkaufspreis REAL NOT NULL, "
                  "verkaufspreis REAL NOT NULL, "
                  "aktiv INTEGER NOT NULL DEFAULT 1)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_stundensaetze_firma "
                  "ON stundensaetze(firmen_lizenz_schluessel)"_s);
}

void FirmaDatenbank::erstelleStempelEintraege(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS stempel_eintraege ("
                  "id TEXT PRIMARY KEY, "
                  "monteur_uid TEXT NOT NULL, "
                  "monteur_email TEXT NOT NULL DEFAULT '', "
                  "firmen_lizenz_schluessel TEXT NOT NULL, "
                  "projekt_id TEXT, "
                  "projekt_name TEXT NOT NULL DEFAULT '', "
                  "start_iso TEXT NOT NULL, "
                  "ende_iso TEXT, "
                  "stundensatz_id TEXT, "
                  "stundensatz_artikel_nummer TEXT NOT NULL DEFAULT '', "
                  "stundensatz_vk REAL NOT NULL DEFAULT 0, "
                  "qualifikation TEXT, "
                  "notizen TEXT NOT NULL DEFAULT '', "
                  "sync_status TEXT NOT NULL DEFAULT 'pending', "
                  "erstellt_iso TEXT NOT NULL, "
                  "abgerechnet_in_rechnung_id TEXT)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_stempel_monteur "
                  "ON stempel_eintraege(monteur_uid, start_iso)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_stempel_aktiv "
                  "ON stempel_eintraege(monteur_uid, ende_iso)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_stempel_sync "
                  "ON stempel_eintraege(sync_status)"_s);
}

void FirmaDatenbank::erstelleMaterialNachtraege(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS material_nachtraege ("
                  "id TEXT PRIMARY KEY, "
                  "monteur_uid TEXT NOT NULL, "
                  "firmen_lizenz_schluessel TEXT NOT NULL, "
                  "projekt_id TEXT, "
                  "projekt_name TEXT NOT NULL DEFAULT '', "
                  "artikel_nummer TEXT NOT NULL DEFAULT '', "
                  "bezeichnung TEXT NOT NULL, "
                  "menge REAL NOT NULL, "
                  "einheit TEXT NOT NULL DEFAULT 'Stk', "
                  "ean TEXT, "
                  "notizen TEXT NOT NULL DEFAULT '', "
                  "erstellt_iso TEXT NOT NULL, "
                  "sync_status TEXT NOT NULL DEFAULT 'pending', "
                  "abgerechnet_in_rechnung_id TEXT)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_material_monteur "
                  "ON material_nachtraege(monteur_uid, erstellt_iso)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_material_projekt "
                  "ON material_nachtraege(projekt_id)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_material_sync "
                  "ON material_nachtraege(sync_status)"_s);
}

// The tables made by the steps to versions 2 and 3 already have the columns of the later
// steps, so those steps add a column only where it is missing.
void FirmaDatenbank::ergaenzeAbgerechnetSpalten(Datenbank &db)
{
    const Spalte abgerechnet {u"abgerechnet_in_rechnung_id"_s, u"TEXT"_s};
    db.ergaenzeSpalten({u"stempel_eintraege"_s, {abgerechnet}});
    db.ergaenzeSpalten({u"material_nachtraege"_s, {abgerechnet}});
}

void FirmaDatenbank::ergaenzeMonteurEmailSpalte(Datenbank &db)
{
    db.ergaenzeSpalten(
        {u"stempel_eintraege"_s, {{u"monteur_email"_s, u"TEXT NOT NULL DEFAULT ''"_s}}});
}
