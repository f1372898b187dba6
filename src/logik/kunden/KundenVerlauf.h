#pragma once

#include "models/kunden/AktivitaetModel.h"
#include "models/kunden/KundeAenderungModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The customer's timeline: master-data changes and activities, newest first, grouped by day.
namespace kundenverlauf {

enum class Art { stammdaten, aktivitaet };

// One entry points into the lists it was built from, so a long history copies no records.
struct Eintrag
{
    Art art;
    QDateTime zeitpunkt;
    qsizetype index;
};

// A row of the list: a day's heading (index -1) or an entry.
struct Zeile
{
    QDate tag;
    qsizetype eintrag = -1;
};

// Entries of the kind asked for (all without one), newest first; equal times keep changes
// before activities and each list's order.
[[nodiscard]] QList<Eintrag> eintraege(const QList<KundeAenderungModel> &aenderungen,
                                       const QList<AktivitaetModel> &aktivitaeten,
                                       std::optional<Art> filter);
// The entries with a heading before the first entry of each local day.
[[nodiscard]] QList<Zeile> zeilen(const QList<Eintrag> &eintraege);
// "Heute", "Gestern", else "Mittwoch, 05.03.2026".
[[nodiscard]] QString tagesKopf(const QDate &tag, const QDate &heute);
// The text of one entry: "Firma: Alt → Neu" or "Anruf: Rückruf vereinbart".
[[nodiscard]] QString text(const Eintrag &e,
                           const QList<KundeAenderungModel> &aenderungen,
                           const QList<AktivitaetModel> &aktivitaeten);

} // namespace kundenverlauf
