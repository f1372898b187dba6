#pragma once

#include "kern/NamensTabelle.h"
#include "kern/json/JsonFwd.h"
#include "kern/json/Rest.h"
#include "models/belege/BelegKopf.h"
#include "models/belege/BelegNotiz.h"
#include "models/belege/BelegWare.h"
#include "models/belege/Verkaufsbeleg.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

enum class AngebotStatus { entwurf, versendet, angenommen, abgelehnt, storniert, archiviert };
// `ueberschrift` and `zwischensumme` carry no amount: a heading, and the place where the
// pages show the running sum.
enum class AngebotPositionsTyp {
    stueckliste,
    manuell,
    dienstleistung,
    ueberschrift,
    zwischensumme
};
enum class AngebotKategorie {
    leuchten,
    notbeleuchtung,
    schaltstellen,
    wandauslaesse,
    sensoren,
    steuerung,
    verteiler,
    kabel,
    sonderverbraucher,
    service,
    sonstiges,
};

// The one line type of every priced article list (quotes, orders taken from quotes, bills of
// materials). Prices in cents; quantity, markup and packing quantity as typed decimals.
struct AngebotPosition : BelegWare
{
    QString id;
    AngebotPositionsTyp typ = AngebotPositionsTyp::stueckliste;
    AngebotKategorie kategorie = AngebotKategorie::sonstiges;
    qint64 positionsNummer = 0;
    qint64 ekProEinheitInCent = 0;
    double aufschlagProzent = 0.0;
    // a sale price typed by hand; replaces the calculated one, also when it is 0
    std::optional<qint64> vkProEinheitInCentOverride;
    QString notiz;
    QList<BelegNotiz> notizen;
    // once per line, not per unit
    qint64 portoFrachtInCent = 0;
    QString quellArtikelnummer;
    QString bevorzugterZugangId;
    QString lieferantId;
    // the order unit's name ("stueck", "meter", …)
    QString bestellEinheit = QStringLiteral("stueck");
    double verpackungsmenge = 1.0;
    json::Rest extras;

    bool operator==(const AngebotPosition &) const = default;

    // A new line with a new id. A heading has quantity 0 and no unit.
    [[nodiscard]] static AngebotPosition
    neu(const QString &bezeichnung,
        AngebotKategorie kategorie,
        double menge,
        AngebotPositionsTyp typ = AngebotPositionsTyp::stueckliste);
    [[nodiscard]] static AngebotPosition ueberschrift(const QString &text);

    [[nodiscard]] bool traegtBetrag() const
    {
        return typ != AngebotPositionsTyp::ueberschrift
            && typ != AngebotPositionsTyp::zwischensumme;
    }
    // the override, else 0 without a purchase price, else purchase price plus markup
    [[nodiscard]] qint64 vkProEinheitInCent() const;
    // sale price times quantity, rounded, plus freight
    [[nodiscard]] qint64 gesamtSummeInCent() const;
    // whole order units: 25 m in packs of 10 are 3
    [[nodiscard]] qint64 bestellMenge() const;
    // the empty row kept ready for quick entry: no text, no article, no source number, no price
    [[nodiscard]] bool istLeerSkelett() const;
    // a priced line with neither an own article nor a purchase price yet
    [[nodiscard]] bool ohneZuordnung() const
    {
        return traegtBetrag() && ohneArtikel() && ekProEinheitInCent == 0;
    }
    // That row as the page puts it there, a new id aside.
    [[nodiscard]] static AngebotPosition leer();
    // The empty row with nothing typed into it, neither quantity, unit, price, freight nor
    // note: it is no line of the quote and is not stored. A row the user typed into stays.
    [[nodiscard]] bool istUnberuehrt() const;
};

// A customer quote: header, positions in document order, notes with audience tags. Dates are
// local times; the number reads "AN-2026-0000042".
struct AngebotModel : Verkaufsbeleg<AngebotPosition>
{
    std::optional<QDateTime> versendetAm;
    std::optional<QDateTime> gueltigBis;
    AngebotStatus status = AngebotStatus::entwurf;
    QString sapAngebotsnummer;

    bool operator==(const AngebotModel &) const = default;

    // A new, unnumbered draft valid for four weeks from `jetzt`.
    [[nodiscard]] static AngebotModel
    entwurf(bool kleinunternehmer, bool reverseCharge, const QDateTime &jetzt);
};

const NamensTabelle<AngebotStatus> &namensTabelle(AngebotStatus);
const NamensTabelle<AngebotPositionsTyp> &namensTabelle(AngebotPositionsTyp);
const NamensTabelle<AngebotKategorie> &namensTabelle(AngebotKategorie);
const json::Schema<AngebotPosition> &jsonSchema(const AngebotPosition *);
const json::Schema<AngebotModel> &jsonSchema(const AngebotModel *);

// "Entwurf", "Angenommen"
[[nodiscard]] QString bezeichnung(AngebotStatus wert);

namespace angebot {

// How long a new quote is valid.
inline constexpr int gueltigkeitTage = 28;

[[nodiscard]] const QList<AngebotStatus> &alleStatus();

} // namespace angebot
