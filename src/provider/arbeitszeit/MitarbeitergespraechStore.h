#pragma once

#include "models/arbeitszeit/Mitarbeitergespraech.h"
#include "models/arbeitszeit/Zielvereinbarung.h"
#include "models/firma/MitgliedsEintrag.h"
#include "provider/arbeitszeit/HrAbgleich.h"
#include "provider/sync/HrCloudSync.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>

#include <optional>

class Anmeldung;
class Datenbank;
class Dokumente;
class Mitarbeiterkreis;
class Uhr;

// The appraisal talks of the company's members and the goals agreed in each. They are HR's:
// only who may approve time records (the owner, or approval in the time clock) sees or changes
// them. Each step writes the staff file first and then the company's mirror without waiting;
// a talk's removal takes its goals with it, in the file in one transaction and in the mirror.
// Loading takes in what HR on other computers recorded, changed or removed.
// Refusals and failures of the staff file throw Fehler with the message the page shows.
class MitarbeitergespraechStore final : public QObject
{
    Q_OBJECT

public:
    MitarbeitergespraechStore(Datenbank &db,
                              Dokumente &dokumente,
                              const Anmeldung &anmeldung,
                              Mitarbeiterkreis &kreis,
                              Uhr &uhr,
                              QTimeZone zone = QTimeZone::systemTimeZone(),
                              QObject *parent = nullptr);
    ~MitarbeitergespraechStore() override;

    // The member's talks, latest date first; none for whom may not see them.
    [[nodiscard]] QList<Mitarbeitergespraech> liste(int slotNr) const;
    [[nodiscard]] std::optional<Mitarbeitergespraech> gespraech(const QString &id) const;
    // The goals of a talk, oldest first.
    [[nodiscard]] QList<Zielvereinbarung> ziele(const QString &gespraechId) const;
    [[nodiscard]] const std::optional<QString> &ladeFehler() const { return m_ladeFehler; }
    // the first of the company's member records with this number; none while they load
    [[nodiscard]] std::optional<MitgliedsEintrag> mitglied(int slotNr) const;
    [[nodiscard]] bool darfSehen() const;
    [[nodiscard]] QDateTime jetzt() const;
    [[nodiscard]] const QTimeZone &zone() const { return m_zone; }

    // Recorded by the signed-in user ("Admin" without an e-mail address); `mitarbeiterEmail`
    // is the address on the member record, kept with the talk.
    Mitarbeitergespraech hinzufuegen(int slotNr,
                                     const QDateTime &datum,
                                     GespraechsTyp typ,
                                     const QString &mitarbeiterEmail);
    // Content, follow-up date and release of `gespraech`; everything else stays as stored, and
    // a follow-up date once set is not removed.
    void aktualisieren(const Mitarbeitergespraech &gespraech);
    void entfernen(const QString &id);

    // The title is trimmed and must not be empty.
    Zielvereinbarung zielHinzufuegen(const QString &gespraechId,
                                     const QString &titel,
                                     const QString &beschreibung,
                                     const std::optional<QDateTime> &faelligkeit);
    void zielStatusSetzen(const QString &zielId, ZielStatus status);
    void zielEntfernen(const QString &zielId);

    void laden();
    // Takes in the company's copies of talks, then of goals: the newer change wins, a removal
    // on another computer removes the talk or goal here, and what is newer here or never went
    // up goes up again; a goal comes in once its talk is here. A failed read changes nothing.
    QFuture<void> synchronisiere();

signals:
    void geaendert();

private:
    void pruefe() const;
    void ladeLokal();
    Mitarbeitergespraech *gespeichert(const QString &id);

    Datenbank &m_db;
    Mitarbeiterkreis &m_kreis;
    Uhr &m_uhr;
    QTimeZone m_zone;
    HrCloudSync<Mitarbeitergespraech> m_gespraechSync;
    HrCloudSync<Zielvereinbarung> m_zielSync;
    HrAbgleich<Mitarbeitergespraech> m_gespraechAbgleich;
    HrAbgleich<Zielvereinbarung> m_zielAbgleich;
    QString m_uid;
    QString m_schluessel;
    // whether the user had the HR right when the circle last changed
    bool m_hrRecht = false;
    QList<Mitarbeitergespraech> m_gespraeche;
    QList<Zielvereinbarung> m_ziele;
    std::optional<QString> m_ladeFehler;
};
