#pragma once

#include "kern/EnumTabelle.h"
#include "kern/json/JsonFwd.h"
#include "kern/json/Rest.h"
#include "models/belege/BelegAufzaehlung.h"
#include "models/belege/BelegKopf.h"
#include "models/belege/BelegNotiz.h"
#include "models/belege/BelegWare.h"
#include "models/belege/BestellEinheit.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

enum class AnfrageStatus {
    entwurf,
    versendet,
    antwortErhalten,
    inAngebotUebernommen,
    inBestellungUebernommen,
    inLieferantAngebotUebernommen,
    storniert,
    archiviert,
};
enum class AnfragePositionsTyp {
    stueckliste,
    manuell,
    dienstleistung,
    ueberschrift,
    zwischensumme
};
// The trade a line belongs to; a quote made from inquiries takes its markup by it.
enum class AnfrageKategorie {
    leuchten,
    notbeleuchtung,
    schaltstellen,
    wandauslaesse,
    sensoren,
    steuerung,
    verteiler,
    kabel,
    sonderverbraucher,
    sonstiges,
};

// A note on an inquiry or one of its lines; printed on the papers its tags name.
using AnfrageNotiz = BelegNotiz;

// One line of a supplier inquiry. A price of 0 or less is still open; a line the inquiry does
// not ask for stays on it but counts nowhere.
struct AnfragePosition : BelegWare
{
    QString id;
    AnfragePositionsTyp typ = AnfragePositionsTyp::stueckliste;
    AnfrageKategorie kategorie = AnfrageKategorie::sonstiges;
    qint64 positionsNummer = 0;
    QString quellArtikelnummer;
    QString ean;
    QString lieferantenArtikelnummer;
    BestellEinheit bestellEinheit = BestellEinheit::stueck;
    double verpackungsmenge = 1.0;
    QString mengenstaffelHinweis;
    qint64 ekProEinheitInCent = 0;
    qint64 wunschZielpreisInCent = 0;
    QList<AnfrageNotiz> notizen;
    bool wirdAngefragt = true;
    json::Rest extras;

    bool operator==(const AnfragePosition &) const = default;

    // A new line with a fresh id, asked for.
    [[nodiscard]] static AnfragePosition
    neu(const QString &bezeichnung,
        AnfragePositionsTyp typ = AnfragePositionsTyp::stueckliste,
        AnfrageKategorie kategorie = AnfrageKategorie::sonstiges);

    [[nodiscard]] bool istStruktur() const
    {
        return typ == AnfragePositionsTyp::ueberschrift
            || typ == AnfragePositionsTyp::zwischensumme;
    }
    // the blank row an editable inquiry ends with: nothing typed, nothing linked
    [[nodiscard]] bool istLeerSkelett() const;
    // a line that is asked for and counts: no heading, subtotal or blank row
    [[nodiscard]] bool zaehlt() const
    {
        return !istStruktur() && !istLeerSkelett() && wirdAngefragt;
    }
};

// A request to one supplier for prices and delivery terms of a list of lines, usually a
// project's bill of materials. The supplier fields are copied when the inquiry is made and
// stay as they were then.
struct AnfrageModel : BelegKopf
{
    QString id;
    // "AF-2026-0000042"; empty until the company counter gave one
    QString nummer;
    std::optional<QString> projektId;
    QString lieferantId;
    QString lieferantenname;
    QString lieferantenAdresse;
    QString lieferantenAnsprechpartner;
    QString lieferantenEmail;
    QString lieferantenKundennummer;
    QDateTime erstelltAm;
    QDateTime geaendertAm;
    std::optional<QDateTime> versendetAm;
    std::optional<QDateTime> antwortAm;
    std::optional<QDateTime> gueltigBis;
    AnfrageStatus status = AnfrageStatus::entwurf;
    QList<AnfragePosition> positionen;
    QString uglExportPfad;
    std::optional<QDateTime> uglExportiertAm;
    QString uglAntwortPfad;
    std::optional<QDateTime> uglAntwortImportiertAm;
    QString uglFehler;
    QString angebotId;
    QString bestellungId;
    QString lieferantAngebotId;
    QString kundeId;
    QString kundennummer;
    json::Rest extras;

    bool operator==(const AnfrageModel &) const = default;

    // Sum of price × quantity over the lines that count, in cents.
    [[nodiscard]] qint64 nettoSummeInCent() const;
    // lines that count and still have no price
    [[nodiscard]] int anzahlOffenerPreise() const;
    // lines that are neither heading, subtotal nor the blank row
    [[nodiscard]] int anzahlEchterPositionen() const;
};

// "Entwurf", "Antwort erhalten", "Im Angebot"
const EnumTabelle<AnfrageStatus> &belegTabelle(AnfrageStatus);
const EnumTabelle<AnfragePositionsTyp> &belegTabelle(AnfragePositionsTyp);
const EnumTabelle<AnfrageKategorie> &belegTabelle(AnfrageKategorie);
const json::Schema<AnfragePosition> &jsonSchema(const AnfragePosition *);
const json::Schema<AnfrageModel> &jsonSchema(const AnfrageModel *);

namespace anfrage {

// Nothing but the editable states may still be changed on the page; a draft also in its head.
[[nodiscard]] bool istBearbeitbar(AnfrageStatus s);

} // namespace anfrage
