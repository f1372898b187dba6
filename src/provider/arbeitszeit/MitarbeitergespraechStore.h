#pragma once

#include "models/arbeitszeit/Mitarbeitergespraech.h"
#include "models/arbeitszeit/Zielvereinbarung.h"
#include "models/firma/MitgliedsEintrag.h"
#include "provider/arbeitszeit/HrAbgleich.h"
#include "provider/arbeitszeit/PersonalStore.h"
#include "provider/sync/HrCloudSync.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <type_traits>

// the kind's descriptor, for the frame
[[nodiscard]] PersonalArt<Mitarbeitergespraech>
    personalArt(std::type_identity<Mitarbeitergespraech>);

// The appraisal talks of the company's members and the goals agreed in each. They are HR's:
// only who may approve time records (the owner, or approval in the time clock) sees or changes
// them. The staff frame mirrors, merges and erases the talks; the goals hang on their talk: a
// talk's removal takes its goals with it, in the file in one transaction and in the mirror, and
// a goal from another computer comes in once its talk is here.
class MitarbeitergespraechStore final : public PersonalStore<Mitarbeitergespraech>
{
public:
    explicit MitarbeitergespraechStore(const PersonalGrundlage &grundlage,
                                       QObject *parent = nullptr);

    // The member's talks, latest date first; none for whom may not see them.
    [[nodiscard]] QList<Mitarbeitergespraech> liste(int slotNr) const;
    [[nodiscard]] std::optional<Mitarbeitergespraech> gespraech(const QString &id) const;
    // The goals of a talk, oldest first.
    [[nodiscard]] QList<Zielvereinbarung> ziele(const QString &gespraechId) const;
    [[nodiscard]] bool darfSehen() const { return darfAlle(); }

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

private:
    void leereWeitere() override { m_ziele.clear(); }
    void liesWeitere() override;
    QList<QFuture<QList<Dokument>>> weitereAnfragen(const QString &schluessel) override;
    bool nimmWeitereAuf(const QString &schluessel, const QList<HrWolkenstand> &staende) override;

    HrCloudSync<Zielvereinbarung> m_zielSync;
    HrAbgleich<Zielvereinbarung> m_zielAbgleich;
    QList<Zielvereinbarung> m_ziele;
};
