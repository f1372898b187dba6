#pragma once

#include "kern/NamensTabelle.h"
#include "kern/Zeitpunkt.h"
#include "kern/json/Json.h"
#include "kern/json/Rest.h"
#include "models/elemente/PvAnlage.h"
#include "models/elemente/SchaltschrankElement.h"
#include "models/elemente/TrennbauteilSchallschutz.h"
#include "models/elemente/Waermeerzeuger.h"
#include "models/leuchte/Wartungsfaktor.h"
#include "models/projekt/Brandabschnitt.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/PlanungsEnums.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

enum class ProjektStatus {
    inBearbeitung,
    angebotErstellt,
    beauftragt,
    inAusfuehrung,
    abgerechnet,
    abgeschlossen,
    archiviert,
};

[[nodiscard]] const NamensTabelle<ProjektStatus> &namensTabelle(ProjektStatus);
// The status chip: "In Arbeit", "Angebot", ... and its colour as 32-bit ARGB.
[[nodiscard]] QString statusBezeichnung(ProjektStatus status);
[[nodiscard]] quint32 statusFarbe(ProjektStatus status);

// The root of the project tree and the unit of storage: one project is one JSON document.
// Records of other areas are held as their stored JSON until they have their own.
struct ProjektModel
{
    QString id;
    QString name;
    ProjektStatus status = ProjektStatus::inBearbeitung;
    // set only when the project is made
    double wartungsfaktor = standardWartungsfaktor;
    Zeitpunkt erstelltAm;
    // stamped by every change; the sync decides by it which copy wins, to the microsecond
    Zeitpunkt geaendertAm;
    QString strasse;
    QString plz;
    QString ort;
    std::optional<double> breitengrad;
    std::optional<double> laengengrad;
    QString kundennummer;
    QString kundenname;
    QString kundenAnsprechpartner;
    QString kundenEmail;
    QString kundenTelefon;
    QString bearbeiterName;
    QString bearbeiterFirma;
    QString bearbeiterTelefon;
    QString bearbeiterEmail;
    QString notizen;
    std::optional<QString> titelbildPfad;
    std::optional<QString> titelbildStorageUrl;
    std::optional<QDateTime> planungsAbschluss;
    std::optional<QDateTime> angebotsAbgabe;
    std::optional<QDateTime> vergabeDatum;
    // earlier versions kept the topology on the project; it now lives on the buildings
    std::optional<DaliTopologie> daliTopologie;
    std::optional<DaliControllerTyp> daliControllerTyp;
    bool hatZaeherschrank = false;
    QList<SchaltschrankElement> zaehlerKastBesteckung;
    json::Json besprechungsNotizen = json::Json::array();
    QList<GrundstueckModel> grundstuecke;
    QString eigentuemerId;
    QStringList freigegebeneUids;
    QStringList vollzugriffUids;
    QString lizenzSchluessel;
    // an order of an earlier version, until the orders take it over once; never written
    std::optional<json::Json> legacyAuftragSnapshotJson;
    std::optional<QString> ifcGuid;
    json::Json bauteile = json::Json::array();
    std::optional<json::Json> heizlastEinstellungen;
    json::Json planArchiv = json::Json::array();
    QList<PvAnlage> pvAnlagen;
    std::optional<GebaeudeKlasse> gebaeudeKlasse;
    QList<Brandabschnitt> brandabschnitte;
    // the stored name of the sound-insulation level; a name that is no level reads as
    // "din4109Mindest"
    std::optional<QString> schallschutzStufe;
    QList<TrennbauteilSchallschutz> trennbauteileSchallschutz;
    QList<Waermeerzeuger> waermeerzeuger;
    std::optional<json::Json> kfwFoerderung;
    json::Json hydraulischeStaenge = json::Json::array();
    // raised on the cloud side only
    qint64 serverVersion = 0;
    std::optional<QDateTime> letzteServerAktualisierung;
    json::Rest extras;

    bool operator==(const ProjektModel &) const = default;
};

const json::Schema<ProjektModel> &jsonSchema(const ProjektModel *);

// A new project: new id, both time stamps `jetzt`.
[[nodiscard]] ProjektModel neuesProjekt(const QString &name, const Zeitpunkt &jetzt);
// Every change of the project tree ends here: the change time decides sync and save. It always
// moves past the time the project already carries, also when the clock stands at or behind it.
void aenderungStempeln(ProjektModel &projekt, const Zeitpunkt &jetzt);
// "Straße, PLZ Ort" with the parts that are there.
[[nodiscard]] QString adresseKurz(const ProjektModel &projekt);
