#pragma once

#include "models/arbeitszeit/EinsatzTermin.h"
#include "provider/arbeitszeit/PersonalStore.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The company's deployment appointments, by start, on the staff frame; they are written up
// only. Creating, changing and deleting need the right to create in the deployment plan; an
// assigned member confirms his own appointment.
class EinsatzTermineStore final : public PersonalStore<EinsatzTermin>
{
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

    explicit EinsatzTermineStore(const PersonalGrundlage &grundlage, QObject *parent = nullptr);

    // every appointment, cancelled ones included, by start
    [[nodiscard]] const QList<EinsatzTermin> &liste() const { return m_alle; }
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

private:
};
