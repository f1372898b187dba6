#pragma once

#include "models/arbeitszeit/EinsatzTermin.h"
#include "provider/sync/HrCloudSync.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <optional>

class Anmeldung;
class Datenbank;
class Dokumente;
class Mitarbeiterkreis;
class Uhr;

// The company's deployment appointments, by start. Each step writes the staff file first and
// then the company's mirror without waiting. Creating, changing and deleting need the right to
// create in the deployment plan; an assigned member confirms his own appointment. Refusals
// throw Fehler with the message the page shows.
class EinsatzTermineStore final : public QObject
{
    Q_OBJECT

public:
    struct Eingabe
    {
        QString titel;
        QString ortText;
        QDateTime beginn;
        QDateTime ende;
        bool ganztaegig = false;
        QList<int> slotIds;
        std::optional<QString> projektId;
        QString projektName;
        QString aufgabenText;
        QString notiz;
    };

    EinsatzTermineStore(Datenbank &db,
                        Dokumente &dokumente,
                        const Anmeldung &anmeldung,
                        Mitarbeiterkreis &kreis,
                        Uhr &uhr,
                        QTimeZone zone = QTimeZone::systemTimeZone(),
                        QObject *parent = nullptr);
    ~EinsatzTermineStore() override;

    // every appointment, cancelled ones included, by start
    [[nodiscard]] const QList<EinsatzTermin> &liste() const { return m_liste; }
    [[nodiscard]] const std::optional<QString> &ladeFehler() const { return m_ladeFehler; }
    [[nodiscard]] const QTimeZone &zone() const { return m_zone; }
    [[nodiscard]] QDateTime jetzt() const;
    // The derived lists leave cancelled appointments out and keep the order by start.
    [[nodiscard]] QList<EinsatzTermin> imZeitraum(const TerminZeitraum &zeitraum) const;
    [[nodiscard]] QList<EinsatzTermin> fuerSlot(int slotNr) const;
    [[nodiscard]] QList<EinsatzTermin> heuteFuerSlot(int slotNr) const;
    // the owner, or a member with the right to create in the deployment plan
    [[nodiscard]] bool darfPlanen() const;
    // the signed-in member's number; none for the owner and while his record loads
    [[nodiscard]] std::optional<int> eigenerSlot() const;

    EinsatzTermin anlegen(const Eingabe &eingabe);
    // `termin` as changed by the editor: its id, creator, customer, tasks and colour stay as
    // stored.
    void aktualisieren(const EinsatzTermin &termin);
    void loeschen(const QString &id);
    // The assigned member, or a planner, confirms a planned appointment.
    void bestaetigen(const QString &id);

    void laden();

signals:
    void geaendert();

private:
    void pruefePlanen() const;
    void schreibe(const EinsatzTermin &t);
    void sortiere();

    Datenbank &m_db;
    Mitarbeiterkreis &m_kreis;
    Uhr &m_uhr;
    QTimeZone m_zone;
    HrCloudSync<EinsatzTermin> m_sync;
    QString m_uid;
    QString m_schluessel;
    QList<EinsatzTermin> m_liste;
    QSet<QString> m_geloescht;
    std::optional<QString> m_ladeFehler;
};
