#pragma once

#include "models/arbeitszeit/StempelNachtrag.h"
#include "models/firma/MitgliedsEintrag.h"
#include "provider/sync/HrCloudSync.h"

#include <QDate>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <optional>

class Anmeldung;
class ArbeitszeitStore;
class Datenbank;
class Dokumente;
class Mitarbeiterkreis;
class Uhr;

// Correction requests of the company: an employee asks for a day he did not clock, an
// approver of time records enters it as a closed day or rejects it with a reason. Each step
// writes the staff file first and then the company's mirror without waiting. Deciding needs
// approval in the time clock; an employee sees and withdraws only his own waiting requests.
// Refusals throw Fehler with the message the page shows.
class StempelNachtragStore final : public QObject
{
    Q_OBJECT

public:
    StempelNachtragStore(Datenbank &db,
                         Dokumente &dokumente,
                         const Anmeldung &anmeldung,
                         Mitarbeiterkreis &kreis,
                         ArbeitszeitStore &arbeitszeit,
                         Uhr &uhr,
                         QTimeZone zone = QTimeZone::systemTimeZone(),
                         QObject *parent = nullptr);
    ~StempelNachtragStore() override;

    // What the signed-in user may see, newest first: every request of the company for an
    // approver, else his own.
    [[nodiscard]] QList<StempelNachtrag> sichtbare() const;
    // his own requests still waiting
    [[nodiscard]] QList<StempelNachtrag> eigeneOffene() const;
    // the waiting requests among `sichtbare`
    [[nodiscard]] QList<StempelNachtrag> offene() const;
    [[nodiscard]] bool darfEntscheiden() const;
    [[nodiscard]] const std::optional<QString> &ladeFehler() const { return m_ladeFehler; }
    [[nodiscard]] const QTimeZone &zone() const { return m_zone; }
    [[nodiscard]] QDate heute() const;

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

    void laden();
    // Takes in what other devices wrote: an approver every request of the company with the
    // withdrawals, an employee his own with their decisions. The newer change of a request
    // wins; what is newer here, or not in the cloud yet, goes up again. A failed read changes
    // nothing here.
    QFuture<void> synchronisiere();

signals:
    void geaendert();

private:
    QString pruefeAngemeldet() const;
    [[nodiscard]] std::optional<MitgliedsEintrag> mitgliedFuer(const StempelNachtrag &a) const;
    [[nodiscard]] StempelNachtrag *finde(const QString &id);
    // the row, then the mirror without waiting
    void schreibe(const StempelNachtrag &a);
    void zeileSchreiben(const StempelNachtrag &a);
    void sortiere();
    // true when a row changed
    // Writes the request up; once the cloud accepted it as it is now, it no longer waits.
    void hochladen(const StempelNachtrag &a, const QString &schluessel);
    void markiereHochgeladen(const QString &id, const QDateTime &geaendertAm);
    bool nimmAuf(const QString &schluessel,
                 const QList<Dokument> &kopien,
                 const QSet<QString> &graeber,
                 bool alle);

    Datenbank &m_db;
    Mitarbeiterkreis &m_kreis;
    ArbeitszeitStore &m_arbeitszeit;
    Uhr &m_uhr;
    QTimeZone m_zone;
    HrCloudSync<StempelNachtrag> m_sync;
    QString m_uid;
    QString m_schluessel;
    QList<StempelNachtrag> m_liste;
    QSet<QString> m_zurueckgezogen;
    std::optional<QString> m_ladeFehler;
};
