#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct AnsprechpartnerModel;
struct KundeModel;

// A notification due now: title and text.
struct Erinnerung
{
    QString titel;
    QString text;

    bool operator==(const Erinnerung &) const = default;
};

namespace kunden {

// The follow-up of a customer: shown when its next contact lies later on the current day.
[[nodiscard]] std::optional<Erinnerung> wiedervorlage(const KundeModel &kunde,
                                                      const QDateTime &jetzt);
// The birthday of a contact: shown from two days before the birthday's 08:00 until then
// (at most one whole day between now and the next birthday at 08:00).
[[nodiscard]] std::optional<Erinnerung> geburtstag(const AnsprechpartnerModel &kontakt,
                                                   const QDateTime &jetzt);
// Birthdays of every contact in list order, then the follow-up.
[[nodiscard]] QList<Erinnerung> erinnerungen(const KundeModel &kunde, const QDateTime &jetzt);

} // namespace kunden
