#pragma once

#include "models/arbeitszeit/ArbeitszeitKonto.h"
#include "models/arbeitszeit/ArbeitszeitTag.h"
#include "models/firma/MitgliedsEintrag.h"
#include "provider/arbeitszeit/StempelLeser.h"

#include <QFuture>
#include <QObject>
#include <QTimeZone>

#include <functional>
#include <optional>
#include <utility>

class Datenbank;
struct Dokument;
class Dokumente;
class Mitarbeiterkreis;
class SchreibStapel;
class Uhr;

// The signed-in employee's time clock: his attendance days, his working-time account and its
// bookings. Each step writes the staff file first and then the company's mirror without
// waiting; a closed day and its booking are one transaction and one cloud batch, so a crash
// between them can neither lose the booking nor book twice. Refusals throw Fehler with the
// message the page shows.
class ArbeitszeitStore final : public QObject, public StempelLeser
{
    Q_OBJECT

public:
    // `zone`: the company's zone, whose midnight ends a day.
    ArbeitszeitStore(Datenbank &db,
                     Dokumente &dokumente,
                     Mitarbeiterkreis &kreis,
                     Uhr &uhr,
                     QTimeZone zone = QTimeZone::systemTimeZone(),
                     QObject *parent = nullptr);
    ~ArbeitszeitStore() override;

    // newest first
    [[nodiscard]] const QList<ArbeitszeitTag> &tage() const { return m_tage; }
    [[nodiscard]] std::optional<ArbeitszeitTag> heute() const;
    // The day the clock works on: today's, else yesterday's while it is not closed, so a shift
    // across midnight is clocked out, paused and closed as the day it began.
    [[nodiscard]] std::optional<ArbeitszeitTag> aktuell() const;
    [[nodiscard]] QDate heutigesDatum() const;
    [[nodiscard]] const std::optional<ArbeitszeitKonto> &konto() const { return m_konto; }
    // the account's bookings, latest day first
    [[nodiscard]] const QList<KontoBuchung> &buchungen() const { return m_buchungen; }
    [[nodiscard]] const std::optional<QString> &ladeFehler() const { return m_ladeFehler; }
    [[nodiscard]] const QTimeZone &zone() const { return m_zone; }

    std::optional<ArbeitszeitTag> tagVom(const QDate &datum) const override;
    QList<ArbeitszeitTag> tageZwischen(const QDate &von, const QDate &bis) const override;

    // Today's day, begun now when there is none.
    ArbeitszeitTag kommen(ArbeitszeitPhaseTyp typ);
    // Ends the day now with the statutory break; the break's minutes when one was inserted.
    int gehen();
    void phaseWechseln(ArbeitszeitPhaseTyp typ);
    void pauseUmschalten();
    // Closes the last day that ended and is still open, also when it began yesterday (a night
    // shift or a clock-out after midnight), and books its net minutes against the target.
    void tagAbschliessen();
    // The ended, not closed day that closing would take.
    [[nodiscard]] std::optional<ArbeitszeitTag> abzuschliessen() const;
    [[nodiscard]] std::optional<QString> uebernachtAuswaerts() const;
    // Pays out overtime: books minus `minuten` on the own account; only with the right to
    // approve time records.
    void auszahlen(const QString &begruendung, qint64 minuten);
    // Approved time off in lieu: books minus `tage` times the employee's hours per day on his
    // account, dated on the first day, once per request. The hours come from his member
    // record, else from the profile when he is the signed-in user himself, else 8; an
    // approver's own profile never decides another employee's day.
    void freizeitausgleichBuchen(const QString &antragId,
                                 int tage,
                                 const QString &mitarbeiterUid,
                                 const std::optional<MitgliedsEintrag> &mitglied,
                                 const QDate &ersterTag);

    // Whether the staff file holds a day of `mitarbeiterUid` on `datum` ("yyyy-MM-dd"),
    // clocked or entered: a file nobody used yet holds none.
    [[nodiscard]] bool hatTag(const QString &mitarbeiterUid, const QString &datum) const;
    // An approved correction: inserts the closed `tag` and books its net minutes against that
    // day's target on the employee's account, in one transaction with `imSelbenSchritt` (the
    // decision on the request), then mirrors day, account and booking. A day the employee
    // already has is refused, never overwritten. `mitglied` is the employee's member record.
    void tagNachtragen(const ArbeitszeitTag &tag,
                       const std::optional<MitgliedsEintrag> &mitglied,
                       const std::function<void()> &imSelbenSchritt);

    // Every day of the company in the month "yyyy-MM" as this machine holds them, newest first;
    // only for who may approve time records.
    [[nodiscard]] QList<ArbeitszeitTag> firmenTage(const QString &jahrMonat) const;

    void laden();
    // Reads the company's days back from the cloud into the staff file: every employee's for who
    // may approve time records (the month's evaluation and payroll hours read them there), else
    // the employee's own (a day HR entered for him). A copy newer than the row held here wins;
    // a refused or failed read changes nothing.
    QFuture<void> synchronisiere();

signals:
    void geaendert();

private:
    void schreibeTag(const ArbeitszeitTag &tag);
    bool nimmAuf(const QString &schluessel, const QList<Dokument> &kopien, bool alle);
    void ersetze(const ArbeitszeitTag &tag);
    // A changed day: written, put in place of the one held, mirrored, told.
    void uebernimm(const ArbeitszeitTag &tag);
    // A company account's booking goes up with the account's new balance in one batch.
    void spiegleBuchung(const ArbeitszeitKonto &konto,
                        const KontoBuchung &buchung,
                        const QString &mitarbeiterUid);
    void pushe(const ArbeitszeitTag &tag,
               const std::optional<ArbeitszeitKonto> &konto,
               const std::optional<KontoBuchung> &buchung);
    void ladeKonto();
    // Inside the caller's transaction: the account found by its unique pair (made when
    // missing), its balance moved in place and the booking added; nothing when `quellId`
    // was booked already.
    std::optional<std::pair<ArbeitszeitKonto, KontoBuchung>>
    bucheSaldo(const QString &mitarbeiterUid,
               const QString &anlass,
               const QString &begruendung,
               const QDateTime &datum,
               qint64 differenz,
               const std::optional<QString> &quellId,
               const QDateTime &jetzt);
    // Once the cloud accepted it, the day `id` as of `geaendertAm` no longer waits; a day
    // changed again meanwhile keeps waiting for its own upload.
    void sende(const SchreibStapel &stapel,
               const QString &pfad,
               const QString &id = {},
               const QDateTime &geaendertAm = {});
    void markiereHochgeladen(const QString &id, const QDateTime &geaendertAm);
    QString pruefeAngemeldet() const;

    Datenbank &m_db;
    Dokumente &m_dokumente;
    Mitarbeiterkreis &m_kreis;
    Uhr &m_uhr;
    QTimeZone m_zone;
    QString m_uid;
    QList<ArbeitszeitTag> m_tage;
    std::optional<ArbeitszeitKonto> m_konto;
    QList<KontoBuchung> m_buchungen;
    std::optional<QString> m_ladeFehler;
};
