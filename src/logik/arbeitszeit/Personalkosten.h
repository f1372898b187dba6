#pragma once

#include "models/firma/MitgliedsEintrag.h"

#include <QList>
#include <QString>

// What the company's project hours cost in gross wages: hours from the finished project time
// stamps times each employee's gross hourly wage for payroll, without the employer's share.
namespace personalkosten {

// One finished stamp as the cost needs it.
struct Stempel
{
    QString projektId;
    QString projektName;
    // trimmed and lower-cased when known
    QString monteurEmail;
    QString monteurUid;
    // whole seconds from start to end
    qint64 sekunden = 0;
};

struct Projekt
{
    QString id;
    QString name;
};

// One employee's share of one project.
struct Zeile
{
    QString name;
    // rounded to a tenth, as shown; the cost is reckoned from what is shown
    double stunden = 0;
    // 0 without a stored wage
    qint64 stundenlohnCent = 0;
    qint64 kostenCent = 0;

    friend bool operator==(const Zeile &, const Zeile &) = default;
};

struct Aggregat
{
    // highest cost first; equal costs in the order the persons first stamped
    QList<Zeile> zeilen;
    double stundenGesamt = 0;
    qint64 kostenGesamtCent = 0;
};

// The name a person key is listed under: the member's display name, "Inhaber (…)" for the owner
// without a member record, else the key itself, cut to 8 characters and "…" beyond 32.
[[nodiscard]] QString anzeigeName(const QString &personKey,
                                  const MitgliedsEintrag *mitglied,
                                  const QString &inhaberEmail);

// Each project's aggregate, in the order of `projekte`, in one pass over the stamps. A stamp
// belongs to the listed project its id names; one whose id is empty or names no listed project
// belongs to the first project of its name (blanks at the ends and letter case aside), so no
// stamp is ever counted twice.
[[nodiscard]] QList<Aggregat> jeProjekt(const QList<Stempel> &stempel,
                                        const QList<Projekt> &projekte,
                                        const QList<MitgliedsEintrag> &mitglieder,
                                        const QString &inhaberEmail);

} // namespace personalkosten
