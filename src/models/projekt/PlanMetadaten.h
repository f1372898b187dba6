#pragma once

#include "kern/json/JsonFwd.h"
#include "models/projekt/RevisionsEintrag.h"

#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

// What a plot sheet is: number, title, kind, scale, paper and its title block. The project's
// plan archive keeps these records; the report's sheets make them on the fly for each sheet.
namespace plandaten {

enum class PlanArt {
    lageplan,
    uebersichtsplan,
    genehmigungsplan,
    werkplan,
    detailplan,
    schnittplan,
    ansichtsplan,
    elektroplan,
    beleuchtungsplan,
    sensorplan,
    kabelplan,
    rettungsweg,
    bemassungsplan,
    fluchtRettung,
    brandschutz,
    notleuchten,
};

// largest first, as a planner reads them
enum class PlanMassstab {
    m_1_5000,
    m_1_1000,
    m_1_500,
    m_1_200,
    m_1_100,
    m_1_50,
    m_1_20,
    m_1_10,
    m_1_5,
    m_1_1
};

enum class NormPapierformat { a0, a1, a2, a3, a4 };

enum class PapierOrientierung { hochkant, quer };

// "Elektroplan"
[[nodiscard]] QString bezeichnung(PlanArt art);
// "1:100"
[[nodiscard]] QString bezeichnung(PlanMassstab massstab);
// "A3"
[[nodiscard]] QString bezeichnung(NormPapierformat format);
// "h" or "q"
[[nodiscard]] QString kurzzeichen(PapierOrientierung orientierung);
[[nodiscard]] int nenner(PlanMassstab massstab);
// The scale whose denominator is `nenner`, if there is one.
[[nodiscard]] std::optional<PlanMassstab> massstabMitNenner(int nenner);
// ISO 216, portrait: A3 is 297 × 420
[[nodiscard]] QSizeF hochkantMm(NormPapierformat format);

// Stored names: "elektroplan", "m_1_100", "a3", "quer".
[[nodiscard]] QString name(PlanArt art);
[[nodiscard]] QString name(PlanMassstab massstab);
[[nodiscard]] QString name(NormPapierformat format);
[[nodiscard]] QString name(PapierOrientierung orientierung);
// A name no value has falls back to werkplan, 1:100, A3 and landscape.
[[nodiscard]] PlanArt planArtAus(const QString &name);
[[nodiscard]] PlanMassstab massstabAus(const QString &name);
[[nodiscard]] NormPapierformat papierformatAus(const QString &name);
[[nodiscard]] PapierOrientierung orientierungAus(const QString &name);

// The title block's texts; the empty text is a value not given.
struct Plankopf
{
    QString bauherr {};
    QString bauvorhaben {};
    QString adresse {};
    QString planungsbuero {};
    QString planungsbueroAnschrift {};

    // only the texts that are not empty
    [[nodiscard]] json::Json toJson() const;
    // an absent key is the empty text; a value that is not text throws json::LeseFehler
    [[nodiscard]] static Plankopf fromJson(const json::Json &objekt);

    bool operator==(const Plankopf &) const = default;
};

// What a new record may be given; the rest takes these defaults.
struct PlanOptionen
{
    // a new random id when empty
    QString id {};
    PlanMassstab massstab = PlanMassstab::m_1_100;
    // now when not valid
    QDateTime erstAusgabe {};
    // oldest first
    QList<RevisionsEintrag> revisionen {};
    std::optional<QString> vorgaengerPlanId {};
    std::optional<QString> pdfPfad {};
};

class PlanMetadaten
{
public:
    // Throws Fehler for a revision without a valid date: the record could not be read back.
    PlanMetadaten(PlanArt art,
                  QString planNr,
                  QString titel,
                  NormPapierformat papierformat,
                  PapierOrientierung orientierung,
                  Plankopf plankopf,
                  std::optional<QString> etageId,
                  std::optional<QString> gebaeudeId,
                  PlanOptionen optionen = {});

    [[nodiscard]] const QString &id() const { return m_id; }
    [[nodiscard]] const QString &planNr() const { return m_planNr; }
    [[nodiscard]] const QString &titel() const { return m_titel; }
    [[nodiscard]] PlanArt art() const { return m_art; }
    [[nodiscard]] PlanMassstab massstab() const { return m_massstab; }
    [[nodiscard]] NormPapierformat papierformat() const { return m_papierformat; }
    [[nodiscard]] PapierOrientierung orientierung() const { return m_orientierung; }
    [[nodiscard]] const QDateTime &erstAusgabe() const { return m_erstAusgabe; }
    [[nodiscard]] const QList<RevisionsEintrag> &revisionen() const { return m_revisionen; }
    [[nodiscard]] const Plankopf &plankopf() const { return m_plankopf; }
    [[nodiscard]] const std::optional<QString> &etageId() const { return m_etageId; }
    [[nodiscard]] const std::optional<QString> &gebaeudeId() const { return m_gebaeudeId; }
    [[nodiscard]] const std::optional<QString> &vorgaengerPlanId() const
    {
        return m_vorgaengerPlanId;
    }
    [[nodiscard]] const std::optional<QString> &pdfPfad() const { return m_pdfPfad; }

    // the last revision's index in list order, "—" without one
    [[nodiscard]] QString aktuellerIndex() const;
    // the last revision's date in list order, the first issue without one
    [[nodiscard]] QDateTime aktuellesDatum() const;
    // the page in mm, turned for landscape
    [[nodiscard]] QSizeF blattMm() const;

    [[nodiscard]] json::Json toJson() const;
    // Throws json::LeseFehler when "planNr", "titel" or "erstAusgabe" is missing or no text,
    // the date is no ISO date-time, or a revision or the title block cannot be read. Names of
    // kinds, scales and sizes that match nothing fall back instead.
    [[nodiscard]] static PlanMetadaten fromJson(const json::Json &objekt);

    bool operator==(const PlanMetadaten &) const = default;

private:
    QString m_id;
    QString m_planNr;
    QString m_titel;
    PlanArt m_art;
    PlanMassstab m_massstab;
    NormPapierformat m_papierformat;
    PapierOrientierung m_orientierung;
    QDateTime m_erstAusgabe;
    QList<RevisionsEintrag> m_revisionen;
    Plankopf m_plankopf;
    std::optional<QString> m_etageId;
    std::optional<QString> m_gebaeudeId;
    std::optional<QString> m_vorgaengerPlanId;
    std::optional<QString> m_pdfPfad;
};

// dd.MM.yyyy, as every sheet, the directory and the archive print a date
[[nodiscard]] QString datumFormatiert(const QDateTime &zeit);

} // namespace plandaten
