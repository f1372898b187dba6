#pragma once

#include "kern/NamensTabelle.h"
#include "kern/json/JsonFwd.h"
#include "kern/json/Rest.h"
#include "models/belege/BelegWare.h"
#include "models/belege/BestellEinheit.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct AnfrageModel;

// In the order the status menu lists them; stored under the enumerator's name.
enum class LieferantAngebotStatus { empfangen, angenommen, abgelehnt, abgelaufen, archiviert };

// One quoted line with the supplier's purchase price; taken over from an inquiry's line.
struct LieferantAngebotPosition : BelegWare
{
    QString id;
    qint64 positionsNummer = 0;
    QString herstellerArtNr;
    QString ean;
    QString lieferantenArtikelnummer;
    BestellEinheit bestellEinheit = BestellEinheit::stueck;
    double verpackungsmenge = 1.0;
    QString mengenstaffelHinweis;
    qint64 ekProEinheitInCent = 0;
    QString quellAnfragePositionId;
    QString notiz;
    json::Rest extras;

    bool operator==(const LieferantAngebotPosition &) const = default;
};

// A supplier's quote to us, as a rule the answer to one of our inquiries. The totals are
// entered, never summed from the lines; money in cents.
struct LieferantAngebotModel
{
    QString id;
    // "LA-2026-0000042" from the company counter; empty until one was drawn
    QString nummer;
    QString lieferantenAngebotsnummer;
    QString anfrageId;
    QString anfrageNummer;
    // carried as stored; no step of ours sets them
    QString bestellungId;
    QString bestellungNummer;
    QString lieferantId;
    QString lieferantenname;
    QString lieferantenAdresse;
    QString lieferantenAnsprechpartner;
    QString lieferantenEmail;
    QString lieferantenKundennummer;
    QDateTime angebotsdatum;
    // the list orders by it, newest first
    QDateTime eingangsdatum;
    // the last day the quote holds
    std::optional<QDateTime> gueltigBis;
    std::optional<QDateTime> lieferterminVorschlag;
    qint64 nettoSummeInCent = 0;
    qint64 mwstInCent = 0;
    qint64 bruttoSummeInCent = 0;
    double mehrwertsteuerProzent = 19.0;
    double skontoProzent = 0.0;
    qint64 skontoFristTage = 0;
    QString incoterms;
    QString versandArt;
    QString zahlungsbedingungen;
    LieferantAngebotStatus status = LieferantAngebotStatus::empfangen;
    QList<LieferantAngebotPosition> positionen;
    QString pdfPfad;
    QString xmlPfad;
    QString einleitungsText;
    QString schlussText;
    // a rejection appends its line here
    QString interneNotiz;
    QString projektId;
    QDateTime erstelltAm;
    QDateTime geaendertAm;
    QString eigentuemerId;
    QList<QString> freigegebeneUids;
    QList<QString> vollzugriffUids;
    QString lizenzSchluessel;
    json::Rest extras;

    bool operator==(const LieferantAngebotModel &) const = default;

    // A new quote of a supplier, received `jetzt`.
    [[nodiscard]] static LieferantAngebotModel entwurf(const QString &lieferantId,
                                                       const QDateTime &jetzt);
};

const NamensTabelle<LieferantAngebotStatus> &namensTabelle(LieferantAngebotStatus);
const json::Schema<LieferantAngebotPosition> &jsonSchema(const LieferantAngebotPosition *);
const json::Schema<LieferantAngebotModel> &jsonSchema(const LieferantAngebotModel *);

// "Angenommen → Bestellung"
[[nodiscard]] QString bezeichnung(LieferantAngebotStatus wert);

namespace lieferantangebot {

[[nodiscard]] const QList<LieferantAngebotStatus> &alleStatus();
// Valid through the whole of its last day by the calendar; without one always.
[[nodiscard]] bool istNochGueltig(const LieferantAngebotModel &a, const QDateTime &jetzt);
// Received and expired quotes may be rejected; accepted, rejected and archived ones not.
[[nodiscard]] bool darfAbgelehntWerden(LieferantAngebotStatus s);
// The inquiry's lines as the quote's: new ids, numbered 10, 20, 30, with their source line;
// supplier, project and the link to the inquiry taken over. The totals stay as entered.
void anfrageUebernehmen(LieferantAngebotModel &a, const AnfrageModel &anfrage);
// The head card's summary: "Eingang: 03.03.2026", then what there is of the inquiry, the
// cash discount ("Skonto 2.5 % / 10 Tg") and `incoterms`, each after " · ".
[[nodiscard]] QString kopfZeile(const LieferantAngebotModel &a, const QString &incoterms);

} // namespace lieferantangebot
