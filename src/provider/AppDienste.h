#pragma once

class Anmeldung;
class BackupBereich;
class Benachrichtiger;
class Dateien;
class Dokumente;
class Einstellungen;
class Funktionen;
class Geheimnisspeicher;
class SyncRegister;
class Uhr;
struct Pfade;

// The services every area may use, built once by AppKontext and handed to each area by
// reference, and the registers an area enters itself in: its syncs, full-sync module and
// account clearing (`syncs`), its part of a backup (`sicherung`). An area keeps what it uses.
struct AppDienste
{
    const Pfade &pfade;
    Uhr &uhr;
    Einstellungen &einstellungen;
    Geheimnisspeicher &geheimnisse;
    Anmeldung &anmeldung;
    Dokumente &dokumente;
    Dateien &dateien;
    Funktionen &funktionen;
    Benachrichtiger &benachrichtiger;
    SyncRegister &syncs;
    BackupBereich &sicherung;
};
