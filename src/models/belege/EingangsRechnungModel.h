#pragma once

#include "kern/NamensTabelle.h"
#include "kern/json/JsonFwd.h"
#include "kern/json/Rest.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// In the order menus list them; stored under the enumerator's name.
enum class EingangsRechnungStatus {
    entwurf,
    erfasst,
    freigegeben,
    teilbezahlt,
    bezahlt,
    mitSkonto,
    mahnstufe1,
    mahnstufe2,
    mahnstufe3,
    storniert
};

// An invoice a supplier sent us: one head without lines. Amounts in cents; an empty text is
// "not set". The payment, dunning and approval fields move only through their own steps.
struct EingangsRechnungModel
{
    QString id;
    // "ER-2026-0000042" from the company counter; empty until one was drawn
    QString nummer;
    QString lieferantenRechnungsnummer;
    // the supplier record; a business trip's hand-over stores "mitarbeiter:<uid>"
    QString lieferantId;
    QString lieferantenname;
    QString lieferantenAdresse;
    QString lieferantenKundennummer;
    QString lieferantenUstId;
    // 0: none
    qint64 lieferantenKreditorenkonto = 0;
    QString bestellungId;
    QString bestellungNummer;
    QList<QString> bestellLieferungIds;
    QString projektId;
    QDateTime rechnungsdatum;
    // the accounting export selects and orders by it
    QDateTime eingangsdatum;
    // none: the invoice date
    std::optional<QDateTime> leistungsdatum;
    std::optional<QDateTime> faelligAm;
    // the last day of the cash-discount period, at its start
    std::optional<QDateTime> skontoFristAm;
    qint64 nettoSummeInCent = 0;
    qint64 mwstInCent = 0;
    qint64 bruttoSummeInCent = 0;
    double mehrwertsteuerProzent = 19.0;
    qint64 netto19InCent = 0;
    qint64 mwst19InCent = 0;
    qint64 netto7InCent = 0;
    qint64 mwst7InCent = 0;
    qint64 netto0InCent = 0;
    // 0: no cash discount
    double skontoProzent = 0.0;
    qint64 skontoFristTage = 0;
    qint64 skontoBetragInCent = 0;
    EingangsRechnungStatus status = EingangsRechnungStatus::entwurf;
    std::optional<QDateTime> bezahltAm;
    qint64 bezahlterBetragInCent = 0;
    bool mitSkontoGezahlt = false;
    // the dunning level the supplier has reached; 0 when none
    qint64 mahnstufeLieferant = 0;
    std::optional<QDateTime> letzteMahnungAm;
    QString pdfPfad;
    QString xmlPfad;
    // a cancellation appends its line here
    QString interneNotiz;
    QString mahnSperreGrund;
    bool mahnSperre = false;
    QDateTime erstelltAm;
    QDateTime geaendertAm;
    QString erfasstVon;
    QString freigegebenVon;
    std::optional<QDateTime> freigegebenAm;
    QString eigentuemerId;
    QString lizenzSchluessel;
    QList<QString> freigegebeneUids;
    QList<QString> vollzugriffUids;
    json::Rest extras;

    bool operator==(const EingangsRechnungModel &) const = default;

    // A new draft for a supplier (empty: not chosen yet), dated `jetzt`.
    [[nodiscard]] static EingangsRechnungModel entwurf(const QString &lieferantId,
                                                       const QDateTime &jetzt);
};

const NamensTabelle<EingangsRechnungStatus> &namensTabelle(EingangsRechnungStatus);
const json::Schema<EingangsRechnungModel> &jsonSchema(const EingangsRechnungModel *);

// "Zur Zahlung freigegeben", "Bezahlt mit Skonto"
[[nodiscard]] QString bezeichnung(EingangsRechnungStatus wert);

namespace eingangsrechnung {

[[nodiscard]] const QList<EingangsRechnungStatus> &alleStatus();
// Still to be paid by us: every state but paid, paid with discount and cancelled.
[[nodiscard]] bool istOffen(EingangsRechnungStatus s);
// Paid or cancelled: what the books hold stays; only the note may change.
[[nodiscard]] bool istAbgeschlossen(EingangsRechnungStatus s);

} // namespace eingangsrechnung
