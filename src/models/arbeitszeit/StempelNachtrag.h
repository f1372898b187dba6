#pragma once

#include "models/arbeitszeit/ArbeitszeitTag.h"

#include <QDateTime>
#include <QString>

#include <optional>

enum class StempelNachtragStatus {
    eingereicht,
    genehmigt,
    abgelehnt,
};

// An employee's request to enter a day on which he did not clock in. An approver decides it
// once: approval creates the closed attendance day named in `erzeugterTagId`, rejection keeps
// its reason; only a waiting request may be withdrawn.
struct StempelNachtrag
{
    QString id;
    QString mitarbeiterUid;
    // His sign-in address, lower-cased: member records know him only by it, so the review
    // shows his name and the approval finds his hours and state through it.
    QString mitarbeiterEmail;
    QString lizenzSchluessel;
    // "yyyy-MM-dd"
    QString datum;
    // The IANA zone of the requested day's wall-clock times; the created day names it too.
    QString zeitzone;
    QDateTime kommen;
    QDateTime gehen;
    ArbeitszeitPhaseTyp phaseTyp = ArbeitszeitPhaseTyp::buero;
    QString begruendung;
    QString notiz;
    StempelNachtragStatus status = StempelNachtragStatus::eingereicht;
    QString entscheiderUid;
    QString entscheiderName;
    std::optional<QDateTime> entschiedenAm;
    QString ablehnungsBegruendung;
    std::optional<QString> erzeugterTagId;
    bool synced = false;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    [[nodiscard]] qint64 dauerSekunden() const { return kommen.secsTo(gehen); }

    friend bool operator==(const StempelNachtrag &, const StempelNachtrag &) = default;
};

namespace nachtrag {

[[nodiscard]] QString name(StempelNachtragStatus status);
// "Eingereicht", "Genehmigt", "Abgelehnt"
[[nodiscard]] QString anzeige(StempelNachtragStatus status);
// an unknown or missing text reads as `eingereicht`
[[nodiscard]] StempelNachtragStatus statusVon(const QString &text);

} // namespace nachtrag
