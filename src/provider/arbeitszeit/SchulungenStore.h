#pragma once

#include "models/arbeitszeit/Schulung.h"
#include "provider/arbeitszeit/PersonalStore.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <type_traits>

// the kind's descriptor, for the frame
[[nodiscard]] PersonalArt<Schulung> personalArt(std::type_identity<Schulung>);

// The trainings and certificates of the company's members, and which of them ran out or soon
// will. They are HR's: only who may approve time records (the owner, or approval in the time
// clock) sees or changes them; the staff frame mirrors, merges and erases them.
class SchulungenStore final : public SchlichterPersonalStore<Schulung>
{
public:
    using SchlichterPersonalStore::SchlichterPersonalStore;

    struct Eingabe
    {
        QDateTime absolviertAm;
        QString anbieter;
        // none: the type's default validity from the completion date
        std::optional<QDateTime> gueltigBis;
        QString titel;
        SchulungsTyp typ = SchulungsTyp::brandschutz;
    };

    // The member's trainings, latest completion first; none for whom may not see them.
    [[nodiscard]] QList<Schulung> liste(int slotNr) const;
    // The company's trainings that have expired (however long ago) or run out within 30 days,
    // earliest validity date first; none for whom may not see them.
    [[nodiscard]] QList<Schulung> ablaufende() const;
    [[nodiscard]] bool darfSehen() const { return darfAlle(); }

    // `mitarbeiterEmail` is the address on the member record, kept with the training.
    Schulung hinzufuegen(int slotNr, const Eingabe &eingabe, const QString &mitarbeiterEmail);
    void entfernen(const QString &id);
};
