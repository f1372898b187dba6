#pragma once

#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Belegsammlung.h"
#include "plattform/cloud/Dokumente.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the data maintenance pages, apart from any screen: who may use them, how the
// company's documents are read in chunks and merged, counted, titled and grouped.
namespace datenpflege {

// The cloud store accepts at most this many values in one "in" filter.
constexpr int inGrenze = 30;

// The ids in order, each once, in runs of at most 30; no ids: no run.
[[nodiscard]] QList<QStringList> uidChunks(const QStringList &uids);
// The documents of the runs in the order the runs first delivered, each document once (the
// first occurrence wins).
[[nodiscard]] QList<Dokument> zusammenfuehren(const QList<QList<Dokument>> &laeufe);

struct BelegStats
{
    int gesamt = 0;
    int abgelaufen = 0;
    int aufbewahrt = 0;
    bool operator==(const BelegStats &) const = default;
};
[[nodiscard]] BelegStats
statistik(const QList<Dokument> &dokumente, const Belegsammlung &art, const QDateTime &jetzt);

// "R-2024-001 · Huber GmbH", the name alone, or the document id.
[[nodiscard]] QString anzeigeTitel(const CloudMap &daten, const QString &id);
// The person page's title of a linked document: the number, or the id cut to 8 characters.
[[nodiscard]] QString kurzTitel(const CloudMap &daten, const QString &id);

struct BelegEintrag
{
    QString belegId;
    CloudMap daten;
    std::optional<QDateTime> datum;
};
struct MonatsGruppe
{
    QString schluessel;
    QString titel;
    QList<BelegEintrag> eintraege;
};
// Newest first (undated as 1 January 2000), grouped by "2024-03" in that order; "März 2024",
// "Datum unbekannt".
[[nodiscard]] QList<MonatsGruppe> monatsGruppen(const QList<Dokument> &dokumente,
                                                const Belegsammlung &art);

// Who may open data maintenance.
struct BerechtigungsEingaben
{
    QString email;
    // the company record: still loading or failed
    bool firmaLaedt = false;
    bool hatFirma = false;
    QString inhaberEmail;
    // e-mail and role name of each member record
    QList<std::pair<QString, QString>> mitglieder;
};
[[nodiscard]] bool darfDatenpflegen(const BerechtigungsEingaben &e);

// The audit log: a company's 200 newest entries; without a company the user's own 50.
[[nodiscard]] Abfrage auditAbfrage(const QString &lizenzSchluessel, const QString &uid);
[[nodiscard]] QString auditTitel(const CloudMap &eintrag);
[[nodiscard]] QString auditUntertitel(const CloudMap &eintrag);

} // namespace datenpflege
