#pragma once

#include "logik/arbeitszeit/Monat.h"
#include "models/arbeitszeit/UrlaubsAntrag.h"
#include "models/firma/MitgliedsEintrag.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The month's hours for the payroll accountant: one line per employee and DATEV LODAS wage
// type, ";" between fields, UTF-8 with byte-order mark, LF after every line.
namespace lodas {

struct Zeile
{
    QString personalnummer;
    // four digits: "0100" work, "0110" training, "0150" leave, "0200" sickness
    QString lohnart;
    double stunden = 0;
    // this system passes hours only; the payroll computes the pay
    double stundensatz = 0;
    double gesamtbetrag = 0;
    QString notiz;

    // "1001";"0100";120,00;0,00;0,00;"Büro (auto)"
    [[nodiscard]] QString toCsv() const;
};

// What the month adds to the hours: whole days away, each worth the employee's daily hours.
struct Abwesenheit
{
    double krankTage = 0;
    double urlaubsTage = 0;
};

// One employee's lines: one per kind of work in the month's order, then sickness and leave as
// days × `stundenProTag` (8 when that is not above 0).
[[nodiscard]] QList<Zeile> zeilenFuerMitarbeiter(const monat::Aggregat &monat,
                                                 const Abwesenheit &abwesenheit,
                                                 const QString &personalnummer,
                                                 double stundenProTag);

// What a month's payroll file is made of.
struct MonatsEingabe
{
    int jahr = 0;
    int monat = 0;
    // the company's active members; empty without a company
    QList<MitgliedsEintrag> aktive;
    // the company's days of the month and its approved leave and sick records
    QList<ArbeitszeitTag> tage;
    QList<UrlaubsAntrag> antraege;
    // without members: the signed-in user's own records, with his state; the sick days HR
    // entered for him carry his address, not his id
    QString eigeneUid;
    QString eigeneEmail;
    QString eigenesLand;
    QDateTime jetzt;
};

// The lines of every active member, each found by his address on the days and records and
// exported under his own personnel number (else his member number, four digits) with his own
// hours per day; a member away all month gets his absences all the same. Absences count by the
// working days of his state that fall in the month. Unpaid leave earns no hours and time off in
// lieu is paid from the working-time account, so neither is sent as leave.
[[nodiscard]] QList<Zeile> monatsZeilen(const MonatsEingabe &e);

[[nodiscard]] QByteArray csv(const QList<Zeile> &zeilen);

// "lodas_2026-03.csv"
[[nodiscard]] QString dateiname(int jahr, int monat);

} // namespace lodas
