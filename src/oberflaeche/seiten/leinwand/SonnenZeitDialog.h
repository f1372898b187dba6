#pragma once

#include "oberflaeche/design/DialogRahmen.h"

#include <QDate>
#include <QDateTime>

#include <optional>
#include <utility>

class QDateEdit;
class QTimeEdit;

// Date and time of the sun position the daylight is worked out for.
class SonnenZeitDialog : public DialogRahmen
{
public:
    SonnenZeitDialog(const QDateTime &aktuell, QWidget *parent = nullptr);

    // The dates offered around `aktuell`: 1 January of the year before to 31 December of the
    // second year after.
    [[nodiscard]] static std::pair<QDate, QDate> datumsBereich(const QDate &aktuell);
    // After accept: the chosen local time, seconds zero; none when dismissed.
    [[nodiscard]] const std::optional<QDateTime> &ergebnis() const { return m_ergebnis; }

protected:
    std::optional<QString> pruefen() override;

private:
    QDateEdit *m_datum = nullptr;
    QTimeEdit *m_zeit = nullptr;
    std::optional<QDateTime> m_ergebnis;
};
