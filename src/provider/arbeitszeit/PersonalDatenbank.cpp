#include "provider/arbeitszeit/PersonalDatenbank.h"

#include "models/arbeitszeit/ArbeitszeitForm.h"

using namespace Qt::StringLiterals;

namespace personaldb {
namespace {

// Trips with their expense items, company cars with their logbooks.
void anlegenReisen(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS geschaeftsreisen ("
                  "id TEXT PRIMARY KEY, "
                  "nummer TEXT NOT NULL UNIQUE, "
                  "mitarbeiter_uid TEXT NOT NULL, "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "zweck TEXT NOT NULL DEFAULT '', "
                  "abfahrts_ort TEXT NOT NULL DEFAULT '', "
                  "ziel_ort TEXT NOT NULL DEFAULT '', "
                  "ziel_land TEXT NOT NULL DEFAULT 'DE', "
                  "von_iso TEXT NOT NULL, "
                  "bis_iso TEXT NOT NULL, "
                  "abfahrts_iso TEXT, "
                  "rueckkehr_iso TEXT, "
                  "kunde_id TEXT, "
                  "kunde_name TEXT NOT NULL DEFAULT '', "
                  "projekt_id TEXT, "
                  "projekt_name TEXT NOT NULL DEFAULT '', "
                  "status TEXT NOT NULL DEFAULT 'entwurf', "
                  "genehmiger_uid TEXT, "
                  "genehmiger_name TEXT NOT NULL DEFAULT '', "
                  "genehmigt_iso TEXT, "
                  "ablehnungs_begruendung TEXT NOT NULL DEFAULT '', "
                  "abgerechnet_iso TEXT, "
                  "eingangs_rechnung_id TEXT, "
                  "bemerkung TEXT NOT NULL DEFAULT '', "
                  "gesamt_betrag_cent INTEGER NOT NULL DEFAULT 0, "
                  "erstattungs_modus TEXT NOT NULL DEFAULT 'bank', "
                  "sync_status TEXT NOT NULL DEFAULT 'pending', "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(
        u"CREATE INDEX IF NOT EXISTS idx_reise_lizenz ON geschaeftsreisen(lizenz_schluessel)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_reise_status ON geschaeftsreisen(status)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_reise_mitarbeiter "
                  "ON geschaeftsreisen(mitarbeiter_uid)"_s);
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS reise_positionen ("
                  "id TEXT PRIMARY KEY, "
                  "reise_id TEXT NOT NULL REFERENCES geschaeftsreisen(id) ON DELETE CASCADE, "
                  "typ TEXT NOT NULL DEFAULT 'sonstiges', "
                  "datum_iso TEXT NOT NULL, "
                  "bezeichnung TEXT NOT NULL DEFAULT '', "
                  "menge REAL NOT NULL DEFAULT 1, "
                  "einheit TEXT NOT NULL DEFAULT 'Stk', "
                  "betrag_cent INTEGER NOT NULL DEFAULT 0, "
                  "beleg_pfad TEXT NOT NULL DEFAULT '', "
                  "beleg_storage_url TEXT NOT NULL DEFAULT '', "
                  "notiz TEXT NOT NULL DEFAULT '', "
                  "kategorie TEXT NOT NULL DEFAULT 'sonstiges', "
                  "mwst_prozent REAL NOT NULL DEFAULT 19, "
                  "datev_konto INTEGER NOT NULL DEFAULT 0, "
                  "bewirtung_anlass TEXT NOT NULL DEFAULT '', "
                  "bewirtung_personen TEXT NOT NULL DEFAULT '', "
                  "bewirtung_ort TEXT NOT NULL DEFAULT '', "
                  "trinkgeld_cent INTEGER NOT NULL DEFAULT 0, "
                  "uebernachtungs_adresse TEXT NOT NULL DEFAULT '', "
                  "bewirtung_anzahl_geschaeftspartner INTEGER NOT NULL DEFAULT 0, "
                  "bewirtung_anzahl_mitarbeiter INTEGER NOT NULL DEFAULT 0, "
                  "inklusive_fruehstueck INTEGER NOT NULL DEFAULT 0, "
                  "inklusive_mittag INTEGER NOT NULL DEFAULT 0, "
                  "inklusive_abend INTEGER NOT NULL DEFAULT 0, "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(
        u"CREATE INDEX IF NOT EXISTS idx_reise_pos_reise ON reise_positionen(reise_id)"_s);
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS dienstwagen ("
                  "id TEXT PRIMARY KEY, "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "kennzeichen TEXT NOT NULL, "
                  "hersteller TEXT NOT NULL DEFAULT '', "
                  "modell TEXT NOT NULL DEFAULT '', "
                  "baujahr INTEGER, "
                  "erstzulassung_iso TEXT, "
                  "fahrgestellnummer TEXT NOT NULL DEFAULT '', "
                  "kraftstoff TEXT NOT NULL DEFAULT 'benzin', "
                  "zugewiesen_slot_nr INTEGER, "
                  "zugewiesen_email TEXT NOT NULL DEFAULT '', "
                  "km_stand_aktuell INTEGER NOT NULL DEFAULT 0, "
                  "tuev_iso TEXT, "
                  "service_iso TEXT, "
                  "service_km INTEGER, "
                  "versicherung_bis_iso TEXT, "
                  "versicherung_anbieter TEXT NOT NULL DEFAULT '', "
                  "notiz TEXT NOT NULL DEFAULT '', "
                  "aktiv INTEGER NOT NULL DEFAULT 1, "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_dw_lizenz ON dienstwagen(lizenz_schluessel)"_s);
    db.ausfuehren(
        u"CREATE INDEX IF NOT EXISTS idx_dw_zugewiesen ON dienstwagen(zugewiesen_slot_nr)"_s);
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS dienstwagen_eintraege ("
                  "id TEXT PRIMARY KEY, "
                  "dienstwagen_id TEXT NOT NULL REFERENCES dienstwagen(id) ON DELETE CASCADE, "
                  "datum_iso TEXT NOT NULL, "
                  "typ TEXT NOT NULL DEFAULT 'sonstiges', "
                  "km_stand INTEGER NOT NULL DEFAULT 0, "
                  "menge REAL, "
                  "kosten_cent INTEGER, "
                  "anlass TEXT NOT NULL DEFAULT '', "
                  "werkstatt TEXT NOT NULL DEFAULT '', "
                  "beleg_pfad TEXT NOT NULL DEFAULT '', "
                  "beleg_storage_url TEXT NOT NULL DEFAULT '', "
                  "notiz TEXT NOT NULL DEFAULT '', "
                  "erstellt_von TEXT NOT NULL DEFAULT '', "
                  "erstellt_iso TEXT NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_dw_eintrag_dw "
                  "ON dienstwagen_eintraege(dienstwagen_id)"_s);
    db.ausfuehren(
        u"CREATE INDEX IF NOT EXISTS idx_dw_eintrag_datum ON dienstwagen_eintraege(datum_iso)"_s);
}

// Leave requests with sick-day entries, and the yearly leave accounts.
void urlaubAnlegen(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS urlaubs_antraege ("
                  "id TEXT PRIMARY KEY, "
                  "mitarbeiter_uid TEXT NOT NULL, "
                  "mitarbeiter_email TEXT NOT NULL DEFAULT '', "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "von_datum TEXT NOT NULL, "
                  "bis_datum TEXT NOT NULL, "
                  "arbeitstage INTEGER NOT NULL DEFAULT 0, "
                  "art TEXT NOT NULL DEFAULT 'erholung', "
                  "bemerkung TEXT NOT NULL DEFAULT '', "
                  "status TEXT NOT NULL DEFAULT 'eingereicht', "
                  "genehmiger_uid TEXT, "
                  "genehmiger_name TEXT NOT NULL DEFAULT '', "
                  "genehmigt_iso TEXT, "
                  "ablehnungs_begruendung TEXT NOT NULL DEFAULT '', "
                  "sync_status TEXT NOT NULL DEFAULT 'pending', "
                  "eingereicht_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(
        u"CREATE INDEX IF NOT EXISTS idx_urlaub_lizenz ON urlaubs_antraege(lizenz_schluessel)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_urlaub_status ON urlaubs_antraege(status)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_urlaub_mitarbeiter "
                  "ON urlaubs_antraege(mitarbeiter_uid)"_s);
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS resturlaubs_konten ("
                  "id TEXT PRIMARY KEY, "
                  "mitarbeiter_uid TEXT NOT NULL, "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "jahr INTEGER NOT NULL, "
                  "anspruch_tage INTEGER NOT NULL DEFAULT 24, "
                  "genommen_tage REAL NOT NULL DEFAULT 0, "
                  "uebertrag_vorjahr REAL NOT NULL DEFAULT 0, "
                  "uebertrag_verfaellt_iso TEXT, "
                  "geaendert_iso TEXT NOT NULL, "
                  "UNIQUE (mitarbeiter_uid, jahr))"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_resturlaub_lizenz "
                  "ON resturlaubs_konten(lizenz_schluessel)"_s);
}

// Correction requests: days an employee forgot to clock, waiting for an approver.
void nachtraegeAnlegen(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS stempel_nachtraege ("
                  "id TEXT PRIMARY KEY, "
                  "mitarbeiter_uid TEXT NOT NULL, "
                  "mitarbeiter_email TEXT NOT NULL DEFAULT '', "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "datum TEXT NOT NULL, "
                  "zeitzone TEXT NOT NULL DEFAULT '', "
                  "kommen_iso TEXT NOT NULL, "
                  "gehen_iso TEXT NOT NULL, "
                  "phase_typ TEXT NOT NULL DEFAULT 'buero', "
                  "begruendung TEXT NOT NULL DEFAULT '', "
                  "notiz TEXT NOT NULL DEFAULT '', "
                  "status TEXT NOT NULL DEFAULT 'eingereicht', "
                  "entscheider_uid TEXT NOT NULL DEFAULT '', "
                  "entscheider_name TEXT NOT NULL DEFAULT '', "
                  "entschieden_iso TEXT, "
                  "ablehnungs_begruendung TEXT NOT NULL DEFAULT '', "
                  "erzeugter_tag_id TEXT, "
                  "sync_status TEXT NOT NULL DEFAULT 'pending', "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_nachtrag_lizenz "
                  "ON stempel_nachtraege(lizenz_schluessel, erstellt_iso)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_nachtrag_mitarbeiter "
                  "ON stempel_nachtraege(mitarbeiter_uid, status)"_s);
}

// Deployment appointments of the company's members.
void termineAnlegen(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS einsatz_termine ("
                  "id TEXT PRIMARY KEY, "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "titel TEXT NOT NULL DEFAULT '', "
                  "ort_text TEXT NOT NULL DEFAULT '', "
                  "beginn_iso TEXT NOT NULL, "
                  "ende_iso TEXT NOT NULL, "
                  "ganztaegig INTEGER NOT NULL DEFAULT 0, "
                  "slot_ids_json TEXT NOT NULL DEFAULT '[]', "
                  "projekt_id TEXT, "
                  "projekt_name TEXT NOT NULL DEFAULT '', "
                  "kunde_id TEXT, "
                  "kunde_name TEXT NOT NULL DEFAULT '', "
                  "todo_ids_json TEXT NOT NULL DEFAULT '[]', "
                  "aufgaben_text TEXT NOT NULL DEFAULT '', "
                  "status TEXT NOT NULL DEFAULT 'geplant', "
                  "farbe_hex TEXT NOT NULL DEFAULT '', "
                  "erstellt_von_uid TEXT NOT NULL DEFAULT '', "
                  "notiz TEXT NOT NULL DEFAULT '', "
                  "sync_status TEXT NOT NULL DEFAULT 'pending', "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_termin_lizenz "
                  "ON einsatz_termine(lizenz_schluessel, beginn_iso)"_s);
}

// Emergency contacts of the company's members, by member number.
void notfallkontakteAnlegen(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS notfallkontakte ("
                  "id TEXT PRIMARY KEY, "
                  "slot_nr INTEGER NOT NULL DEFAULT 0, "
                  "lizenz_schluessel TEXT NOT NULL DEFAULT '', "
                  "mitarbeiter_uid TEXT NOT NULL DEFAULT '', "
                  "name TEXT NOT NULL DEFAULT '', "
                  "beziehung TEXT NOT NULL DEFAULT 'sonstiges', "
                  "telefon TEXT NOT NULL DEFAULT '', "
                  "email TEXT NOT NULL DEFAULT '', "
                  "anschrift TEXT NOT NULL DEFAULT '', "
                  "prioritaet INTEGER NOT NULL DEFAULT 1, "
                  "notiz TEXT NOT NULL DEFAULT '', "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_notfall_lizenz "
                  "ON notfallkontakte(lizenz_schluessel, slot_nr)"_s);
}

// The documents of the members' personnel files, by member number.
void dokumenteAnlegen(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS mitarbeiter_dokumente ("
                  "id TEXT PRIMARY KEY, "
                  "slot_nr INTEGER NOT NULL, "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "mitarbeiter_uid TEXT NOT NULL, "
                  "typ TEXT NOT NULL DEFAULT 'sonstiges', "
                  "titel TEXT NOT NULL DEFAULT '', "
                  "beschreibung TEXT NOT NULL DEFAULT '', "
                  "fuer_mitarbeiter_freigegeben INTEGER NOT NULL DEFAULT 0, "
                  "datei_pfad TEXT NOT NULL DEFAULT '', "
                  "storage_url TEXT NOT NULL DEFAULT '', "
                  "dateiname TEXT NOT NULL DEFAULT '', "
                  "hochgeladen_von TEXT NOT NULL DEFAULT '', "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_dokument_lizenz "
                  "ON mitarbeiter_dokumente(lizenz_schluessel)"_s);
    db.ausfuehren(
        u"CREATE INDEX IF NOT EXISTS idx_dokument_slot ON mitarbeiter_dokumente(slot_nr)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_dokument_mitarbeiter "
                  "ON mitarbeiter_dokumente(mitarbeiter_uid)"_s);
}

// The company's job applicants.
void bewerberAnlegen(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS bewerber ("
                  "id TEXT PRIMARY KEY, "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "name TEXT NOT NULL DEFAULT '', "
                  "email TEXT NOT NULL DEFAULT '', "
                  "telefon TEXT NOT NULL DEFAULT '', "
                  "position TEXT NOT NULL DEFAULT '', "
                  "status TEXT NOT NULL DEFAULT 'eingegangen', "
                  "eingangs_iso TEXT NOT NULL, "
                  "naechster_termin_iso TEXT, "
                  "quelle TEXT NOT NULL DEFAULT '', "
                  "notiz TEXT NOT NULL DEFAULT '', "
                  "anschreiben_pfad TEXT NOT NULL DEFAULT '', "
                  "lebenslauf_pfad TEXT NOT NULL DEFAULT '', "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_bewerber_lizenz "
                  "ON bewerber(lizenz_schluessel, eingangs_iso)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_bewerber_status ON bewerber(status)"_s);
}

// The personnel file's trainings, and the appraisal talks with the goals agreed in them. A
// talk is updated in place once stored, so its goals never go with a replaced row.
void akteAnlegen(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS schulungen ("
                  "id TEXT PRIMARY KEY, "
                  "slot_nr INTEGER NOT NULL, "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "mitarbeiter_uid TEXT NOT NULL, "
                  "typ TEXT NOT NULL DEFAULT 'sonstiges', "
                  "titel TEXT NOT NULL DEFAULT '', "
                  "absolviert_iso TEXT NOT NULL, "
                  "gueltig_bis_iso TEXT, "
                  "zertifikat_dokument_id TEXT, "
                  "anbieter TEXT NOT NULL DEFAULT '', "
                  "notiz TEXT NOT NULL DEFAULT '', "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_schulung_lizenz "
                  "ON schulungen(lizenz_schluessel, slot_nr)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_schulung_gueltig "
                  "ON schulungen(lizenz_schluessel, gueltig_bis_iso)"_s);
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS mitarbeiter_gespraeche ("
                  "id TEXT PRIMARY KEY, "
                  "slot_nr INTEGER NOT NULL, "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "mitarbeiter_uid TEXT NOT NULL, "
                  "typ TEXT NOT NULL DEFAULT 'sonstiges', "
                  "datum_iso TEXT NOT NULL, "
                  "gefuehrt_von TEXT NOT NULL DEFAULT '', "
                  "inhalt TEXT NOT NULL DEFAULT '', "
                  "naechste_runde_iso TEXT, "
                  "fuer_mitarbeiter_sichtbar INTEGER NOT NULL DEFAULT 0, "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_gespraech_lizenz "
                  "ON mitarbeiter_gespraeche(lizenz_schluessel, slot_nr)"_s);
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS mitarbeiter_ziele ("
                  "id TEXT PRIMARY KEY, "
                  "gespraech_id TEXT NOT NULL "
                  "REFERENCES mitarbeiter_gespraeche(id) ON DELETE CASCADE, "
                  "titel TEXT NOT NULL DEFAULT '', "
                  "beschreibung TEXT NOT NULL DEFAULT '', "
                  "faelligkeit_iso TEXT, "
                  "status TEXT NOT NULL DEFAULT 'offen', "
                  "bewertungs_notiz TEXT NOT NULL DEFAULT '', "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL)"_s);
    db.ausfuehren(
        u"CREATE INDEX IF NOT EXISTS idx_ziel_gespraech ON mitarbeiter_ziele(gespraech_id)"_s);
}

void anlegen(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS arbeitszeit_tage ("
                  "id TEXT PRIMARY KEY, "
                  "mitarbeiter_uid TEXT NOT NULL, "
                  "mitarbeiter_email TEXT NOT NULL DEFAULT '', "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "datum TEXT NOT NULL, "
                  "zeitzone TEXT NOT NULL DEFAULT '', "
                  "start_iso TEXT, "
                  "ende_iso TEXT, "
                  "phasen_json TEXT NOT NULL DEFAULT '[]', "
                  "gps_log_json TEXT NOT NULL DEFAULT '[]', "
                  "korrekturen_json TEXT NOT NULL DEFAULT '[]', "
                  "abgeschlossen INTEGER NOT NULL DEFAULT 0, "
                  "notiz TEXT NOT NULL DEFAULT '', "
                  "sync_status TEXT NOT NULL DEFAULT 'pending', "
                  "erstellt_iso TEXT NOT NULL, "
                  "geaendert_iso TEXT NOT NULL, "
                  "UNIQUE (mitarbeiter_uid, datum))"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_arbeitszeit_lizenz "
                  "ON arbeitszeit_tage(lizenz_schluessel, datum)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_arbeitszeit_datum ON arbeitszeit_tage(datum)"_s);
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS arbeitszeit_konten ("
                  "id TEXT PRIMARY KEY, "
                  "mitarbeiter_uid TEXT NOT NULL, "
                  "lizenz_schluessel TEXT NOT NULL, "
                  "saldo_minuten INTEGER NOT NULL DEFAULT 0, "
                  "geaendert_iso TEXT NOT NULL, "
                  "UNIQUE (mitarbeiter_uid, lizenz_schluessel))"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_konto_lizenz "
                  "ON arbeitszeit_konten(lizenz_schluessel)"_s);
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS arbeitszeit_buchungen ("
                  "id TEXT PRIMARY KEY, "
                  "konto_id TEXT NOT NULL REFERENCES arbeitszeit_konten(id) ON DELETE CASCADE, "
                  "datum_iso TEXT NOT NULL, "
                  "differenz_minuten INTEGER NOT NULL, "
                  "anlass TEXT NOT NULL, "
                  "begruendung TEXT NOT NULL DEFAULT '', "
                  "quell_id TEXT, "
                  "durchgefuehrt_von TEXT NOT NULL DEFAULT '', "
                  "erstellt_iso TEXT NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_buchung_konto "
                  "ON arbeitszeit_buchungen(konto_id, anlass, quell_id)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_buchung_datum "
                  "ON arbeitszeit_buchungen(datum_iso)"_s);
    anlegenReisen(db);
    urlaubAnlegen(db);
    nachtraegeAnlegen(db);
    termineAnlegen(db);
    notfallkontakteAnlegen(db);
    dokumenteAnlegen(db);
    akteAnlegen(db);
    bewerberAnlegen(db);
}

} // namespace

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema s;
        s.version = schemaVersion;
        s.anlegen = &anlegen;
        s.schritte.insert(2, &anlegenReisen);
        // Trips and leave came in the same version on two lines of work: a file of version 2
        // holds one or the other, so the next step makes whichever is missing.
        s.schritte.insert(3, [](Datenbank &db) {
            anlegenReisen(db);
            urlaubAnlegen(db);
        });
        s.schritte.insert(4, &nachtraegeAnlegen);
        s.schritte.insert(5, &termineAnlegen);
        s.schritte.insert(6, &notfallkontakteAnlegen);
        s.schritte.insert(7, &dokumenteAnlegen);
        s.schritte.insert(8, &akteAnlegen);
        s.schritte.insert(9, &bewerberAnlegen);
        // deletions of HR's records made here, kept until the cloud holds their tombstones
        s.grabsteinArten = {u"bewerber"_s,
                            u"dokumente"_s,
                            u"einsatz_termine"_s,
                            u"gespraeche"_s,
                            u"notfallkontakte"_s,
                            u"schulungen"_s,
                            u"stempel_nachtraege"_s,
                            u"ziele"_s};
        return s;
    }();
    return s;
}

QString textSpalte(const QVariantMap &zeile, const QString &spalte)
{
    return arbeitszeitform::zelle(zeile, spalte);
}

std::optional<QString> optionalSpalte(const QVariantMap &zeile, const QString &spalte)
{
    const QVariant wert = zeile.value(spalte);
    return wert.isNull() ? std::nullopt : std::optional<QString>(wert.toString());
}

QVariant zeitOderNull(const std::optional<QDateTime> &zeit)
{
    return arbeitszeitform::zeitOderNull(zeit);
}

QList<QVariantMap> sichtbareZeilen(Datenbank &db,
                                   const QString &tabelle,
                                   const QString &uidSpalte,
                                   const QString &uid,
                                   const QString &schluessel,
                                   const QString &ordnung)
{
    const QString wo = schluessel.isEmpty()
        ? u"lizenz_schluessel = '' AND "_s + uidSpalte + u" = ?"_s
        : u"lizenz_schluessel = ?"_s;
    return db.abfrage(u"SELECT * FROM "_s + tabelle + u" WHERE "_s + wo
                          + (ordnung.isEmpty() ? QString() : u" ORDER BY "_s + ordnung),
                      {schluessel.isEmpty() ? uid : schluessel});
}

} // namespace personaldb
