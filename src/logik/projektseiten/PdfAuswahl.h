#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the project offers for its report; a section without its data is offered disabled.
struct PdfAuswahlLage
{
    bool hatRaeume = false;
    bool hatElektroplanung = false;
    bool hatBusplanung = false;
    bool hatHak = false;
    bool hatPlanerDoku = false;
    bool hatBesprechungsNotizen = false;
    // a room drawn with its outline: only such floors have plans
    bool hatPlanRaeume = false;
    // cables in the take-off the project page lists, planned or estimated from the devices
    bool hatKabel = false;
};

// One choice of the report's selection dialog.
struct PdfWahl
{
    QString schluessel;
    QString label;
    bool aktiv = true;
    bool gewaehlt = false;
    // shown under a disabled choice
    QString hinweis;
    // a divider goes before it
    bool trennerDavor = false;

    bool operator==(const PdfWahl &) const = default;
};

namespace projektseiten {

// The choices in dialog order with their start values: sections start ticked when their data
// exists, plots start unticked, the plot directory ticked.
[[nodiscard]] QList<PdfWahl> pdfWahlen(const PdfAuswahlLage &lage);

// What a planner chose the last time he made the project's report: the ticks by key, the plots'
// paper size and the report's orientation, kept in the preferences as one list of texts.
struct GemerkteWahl
{
    QHash<QString, bool> wahl;
    std::optional<QString> papierformat;
    std::optional<bool> querformat;

    bool operator==(const GemerkteWahl &) const = default;
};
// "raeume=1", "plotSensor=0", …, "papierformat=A4", "querformat=1"
[[nodiscard]] QStringList alsListe(const GemerkteWahl &g);
// Entries it does not know, and values other than 0 and 1, are passed over.
[[nodiscard]] GemerkteWahl gemerkteWahlAus(const QStringList &liste);
// The choices with the remembered ticks; a choice the project cannot offer now stays unticked.
[[nodiscard]] QList<PdfWahl> mitGemerkter(QList<PdfWahl> wahlen, const GemerkteWahl &g);
// The preference key of a project's last report choice.
[[nodiscard]] QString wahlSchluessel(const QString &projektId);

} // namespace projektseiten
