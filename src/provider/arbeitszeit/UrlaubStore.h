#pragma once

#include "models/arbeitszeit/UrlaubsAntrag.h"
#include "models/firma/MitgliedsEintrag.h"
#include "provider/arbeitszeit/PersonalStore.h"
#include "provider/sync/HrCloudSync.h"

#include <QDate>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class ArbeitszeitStore;

// Leave requests and sick days of the company on the staff frame, with the signed-in
// employee's remaining leave and its yearly account. A request waits until the cloud accepted
// it; an approver of leave reads back every request of the company, an employee his own.
// Employees change and withdraw only their own submitted requests; approving, rejecting and
// entering sick days need approval in leave.
class UrlaubStore final : public PersonalStore<UrlaubsAntrag>
{
public:
    UrlaubStore(const PersonalGrundlage &grundlage,
                ArbeitszeitStore &arbeitszeit,
                QObject *parent = nullptr);

    // every record this machine holds of the company, newest submission first; only for who
    // may approve leave, else empty
    [[nodiscard]] QList<UrlaubsAntrag> alle() const;
    [[nodiscard]] QList<UrlaubsAntrag> eigene() const;
    // submitted requests waiting for a decision; empty without approval
    [[nodiscard]] QList<UrlaubsAntrag> offene() const;
    // The approved leave and sick records of the company, for the month's evaluation and the
    // payroll: only for who may approve time records or leave, else empty.
    [[nodiscard]] QList<UrlaubsAntrag> genehmigteDerFirma() const;
    // The record, when the signed-in user may see it: his own, or any for an approver.
    [[nodiscard]] std::optional<UrlaubsAntrag> antrag(const QString &id) const;
    [[nodiscard]] bool darfFreigeben() const { return darfAlle(); }

    // The signed-in employee's balance of the current year; all zero when nobody is signed in.
    [[nodiscard]] ResturlaubsSaldo saldo() const;
    [[nodiscard]] KrankheitsBilanz krankheitsBilanz(const QString &kennung) const;
    // The state whose holidays are free for this employee (user id or e-mail address).
    [[nodiscard]] QString bundeslandFuer(const QString &uid, const QString &email) const;
    // The working days a request from `von` to `bis` stores: by the public holidays of its
    // employee's state, the request `antragId`'s employee or, for a new one, the signed-in user.
    [[nodiscard]] int
    arbeitstage(const QDate &von, const QDate &bis, const std::optional<QString> &antragId) const;

    UrlaubsAntrag
    einreichen(UrlaubsArt art, const QString &bemerkung, const QDate &von, const QDate &bis);
    void aktualisieren(const QString &id,
                       UrlaubsArt art,
                       const QString &bemerkung,
                       const QDate &von,
                       const QDate &bis);
    void zurueckziehen(const QString &id);
    void genehmigen(const QString &id, const QString &genehmigerName);
    void ablehnen(const QString &id, const QString &begruendung, const QString &genehmigerName);
    UrlaubsAntrag krankheitEintragen(const QString &name,
                                     const QString &bemerkung,
                                     const QDate &von,
                                     const QDate &bis,
                                     const QString &mitarbeiterEmail);

private:
    static void pruefeDaten(const QDate &von, const QDate &bis);
    void leereWeitere() override { m_konten.clear(); }
    void liesWeitere() override;
    void nachLaden() override;
    void kreisBleibt() override { kontoSichern(); }
    // The signed-in employee's account of this year, made when missing and carrying the rest
    // of last year's account, its entitlement kept to his member record's (else the
    // profile's). Writes only what changed; false when nothing did.
    bool kontoSichern();
    void speichereKonto(const ResturlaubsKonto &k);

    ArbeitszeitStore &m_arbeitszeit;
    HrCloudSync<ResturlaubsKonto> m_kontoSync;
    QList<ResturlaubsKonto> m_konten;
};
