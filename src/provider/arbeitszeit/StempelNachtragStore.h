#pragma once

#include "models/arbeitszeit/StempelNachtrag.h"
#include "models/firma/MitgliedsEintrag.h"
#include "provider/arbeitszeit/PersonalStore.h"

#include <QDate>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

#include <optional>

class ArbeitszeitStore;

// Correction requests of the company: an employee asks for a day he did not clock, an
// approver of time records enters it as a closed day or rejects it with a reason; the staff
// frame mirrors them with their waiting mark and takes in what other devices wrote: an
// approver every request of the company with the withdrawals, an employee his own with their
// decisions. Deciding needs approval in the time clock; an employee sees and withdraws only
// his own waiting requests.
class StempelNachtragStore final : public PersonalStore<StempelNachtrag>
{
public:
    StempelNachtragStore(const PersonalGrundlage &grundlage,
                         ArbeitszeitStore &arbeitszeit,
                         QObject *parent = nullptr);

    // What the signed-in user may see, newest first: every request of the company for an
    // approver, else his own.
    [[nodiscard]] QList<StempelNachtrag> sichtbare() const;
    // his own requests still waiting
    [[nodiscard]] QList<StempelNachtrag> eigeneOffene() const;
    // the waiting requests among `sichtbare`
    [[nodiscard]] QList<StempelNachtrag> offene() const;
    [[nodiscard]] bool darfEntscheiden() const { return darfAlle(); }

    // Why the signed-in user cannot ask for `datum`, or nothing. A day holds one attendance
    // record and an approval never replaces one, so a request beside a waiting one, an approved
    // one or a clocked day could only be refused later or count the hours twice.
    [[nodiscard]] std::optional<QString> hindernis(const QDate &datum) const;
    // `kommen` and `gehen` are wall-clock times of `datum` in the company's zone; refused with
    // `hindernis`.
    StempelNachtrag einreichen(const QString &begruendung,
                               const QDate &datum,
                               const QTime &kommen,
                               const QTime &gehen,
                               const QString &notiz,
                               ArbeitszeitPhaseTyp typ);
    // The id of the created day; none when the request is no longer waiting.
    std::optional<QString> genehmigen(const QString &id, const QString &entscheiderName);
    // false when the request is no longer waiting
    bool ablehnen(const QString &id, const QString &begruendung, const QString &entscheiderName);
    // Withdraws his own waiting request: gone from the file and the mirror, and it stays gone
    // for this run even if an older copy turns up.
    void zurueckziehen(const QString &id);

private:
    ArbeitszeitStore &m_arbeitszeit;
};
