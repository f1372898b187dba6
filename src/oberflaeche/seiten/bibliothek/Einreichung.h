#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QDate>
#include <QString>

// What one submission to the community catalogue shows on its card, read from its document.
namespace einreichung {

enum class Status { wartet, freigegeben, abgelehnt };

struct Karte
{
    QString titel;
    Status status = Status::wartet;
    // category and date, those present joined by " · "; empty: no info line
    QString info;
    // the review's reason; empty unless rejected with a reason
    QString grund;
    QString notiz;
};

// Day and month with two digits, then the year: "05.03.2025".
[[nodiscard]] QString formatDatum(const QDate &datum);
[[nodiscard]] Karte karteAus(const CloudMap &daten);
[[nodiscard]] QString statusText(Status status);

} // namespace einreichung
