#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

enum class Qualifikation;

// The texts of the construction-site page that follow a rule: hours, clocks, days and
// quantities.
namespace baustelle {

// 7.0833 → "7:05 h"; a remainder that rounds to 60 minutes counts as the next hour (7.9999 →
// "8:00 h").
[[nodiscard]] QString formatStunden(double stunden);
// The elapsed time of a running stamp: 3909 → "1:05:09"; negative counts as 0.
[[nodiscard]] QString laufzeit(qint64 sekunden);
// "Mo 03.02."
[[nodiscard]] QString tagKurz(const QDate &tag);
// "07:30"
[[nodiscard]] QString uhr(const QTime &zeit);
// "Heute: 1 Termin", else "Diese Woche: 4 Termine".
[[nodiscard]] QString termineTitel(int heute, int woche);
[[nodiscard]] QString qualifikationText(Qualifikation q);
// A quantity as the entry dialog shows it: 2 → "2", 0.75 → "0,75".
[[nodiscard]] QString mengeText(double menge);
// "2,5" → 2.5; nothing for a text that is no finite number above 0.
[[nodiscard]] std::optional<double> leseMenge(const QString &text);

} // namespace baustelle
