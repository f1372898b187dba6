#pragma once

#include "models/arbeitszeit/MitarbeiterDokument.h"
#include "models/firma/MitgliedsEintrag.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What HR sees of an employee's personnel file at a glance: which documents it must and should
// hold, and in which order its types are grouped.
namespace personalakte {

struct PflichtCheck
{
    QString bezeichnung;
    bool erfuellt = false;
    // false: recommended only
    bool pflicht = false;
    QString hinweis;

    friend bool operator==(const PflichtCheck &, const PflichtCheck &) = default;
};

enum class Vollstaendigkeit { unvollstaendig, empfehlungenOffen, vollstaendig };

// A payslip older than this many whole days is no current one; the check asks for one only once
// the employee has been there longer.
inline constexpr qint64 lohnbelegTage = 60;

// The contract, the tax information and, after the first two months, a current payslip.
[[nodiscard]] QList<PflichtCheck> pflichtDokumente(const MitgliedsEintrag &mitglied,
                                                   const QList<MitarbeiterDokument> &dokumente,
                                                   const QDateTime &jetzt);
[[nodiscard]] Vollstaendigkeit bewerte(const QList<PflichtCheck> &checks);

// Contract, payslips, certificates, trainings, sick notes, car agreements, the rest.
[[nodiscard]] const QList<DokumentTyp> &gruppenReihenfolge();
// Payslips and sick notes come every month; they are divided by year.
[[nodiscard]] bool nachJahren(DokumentTyp typ);
// "1 Dokument", "2 Dokumente"
[[nodiscard]] QString anzahlText(qsizetype anzahl);

} // namespace personalakte
