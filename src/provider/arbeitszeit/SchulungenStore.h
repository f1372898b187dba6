#pragma once

#include "models/arbeitszeit/Schulung.h"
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

// The trainings and certificates of the company's members, and which of them ran out or soon
// will. They are HR's: only who may approve time records (the owner, or approval in the time
// clock) sees or changes them. Each step writes the staff file first and then the company's
// mirror without waiting; a removal takes the mirror's copy away too. Loading takes in what HR
// on other computers added or removed. Refusals and failures of
// the staff file throw Fehler with the message the page shows.
class SchulungenStore final : public QObject
{
    Q_OBJECT

public:
    struct Eingabe
    {
        QDateTime absolviertAm;
        QString anbieter;
        // none: the type's default validity from the completion date
        std::optional<QDateTime> gueltigBis;
        QString titel;
        SchulungsTyp typ = SchulungsTyp::brandschutz;
    };

    SchulungenStore(Datenbank &db,
                    Dokumente &dokumente,
                    const Anmeldung &anmeldung,
                    Mitarbeiterkreis &kreis,
                    Uhr &uhr,
                    QTimeZone zone = QTimeZone::systemTimeZone(),
                    QObject *parent = nullptr);
    ~SchulungenStore() override;

    // The member's trainings, latest completion first; none for whom may not see them.
    [[nodiscard]] QList<Schulung> liste(int slotNr) const;
    // The company's trainings that have expired (however long ago) or run out within 30 days,
    // earliest validity date first; none for whom may not see them.
    [[nodiscard]] QList<Schulung> ablaufende() const;
    [[nodiscard]] const std::optional<QString> &ladeFehler() const { return m_ladeFehler; }
    // the first of the company's member records with this number; none while they load
    [[nodiscard]] std::optional<MitgliedsEintrag> mitglied(int slotNr) const;
    [[nodiscard]] bool darfSehen() const;
    // the clock's time in the store's zone, against which the expiry marks are drawn
    [[nodiscard]] QDateTime jetzt() const;
    [[nodiscard]] const QTimeZone &zone() const { return m_zone; }

    // `mitarbeiterEmail` is the address on the member record, kept with the training.
    Schulung hinzufuegen(int slotNr, const Eingabe &eingabe, const QString &mitarbeiterEmail);
    void entfernen(const QString &id);

    void laden();
    // Takes in the company's copies: the newer change wins, a removal on another computer
    // removes the training here, and what is newer here or never went up goes up again. A
    // failed read changes nothing here.
    QFuture<void> synchronisiere();

signals:
    void geaendert();

private:
    void pruefe() const;
    void ladeLokal();
    void zeileSchreiben(const Schulung &s);

    Datenbank &m_db;
    Mitarbeiterkreis &m_kreis;
    Uhr &m_uhr;
    QTimeZone m_zone;
    HrCloudSync<Schulung> m_sync;
    HrAbgleich<Schulung> m_abgleich;
    QString m_uid;
    QString m_schluessel;
    // whether the user had the HR right when the circle last changed
    bool m_hrRecht = false;
    QList<Schulung> m_alle;
    std::optional<QString> m_ladeFehler;
};
