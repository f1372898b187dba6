#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The recruiting pipeline's stages in the order the status choice lists them. Any stage may
// follow any other.
enum class BewerberStatus {
    eingegangen,
    screening,
    gespraech,
    probearbeit,
    zusage,
    absage,
    eingestellt,
    zurueckgezogen,
};

// The three lists the applicants page sorts the stages into.
enum class BewerberListe { aktiv, eingestellt, abgesagt };

// Someone who applied to the company; applicants belong to the company, not to an employee.
// Note and the paths of cover letter and CV are kept for the stored form and set by no page.
struct Bewerber
{
    QString id;
    QString lizenzSchluessel;
    QString name;
    QString email;
    QString telefon;
    QString position;
    BewerberStatus status = BewerberStatus::eingegangen;
    QDateTime eingangAm;
    // once set it can be moved but not taken away
    std::optional<QDateTime> naechsterTermin;
    QString quelle;
    QString notiz;
    QString anschreibenPfad;
    QString lebenslaufPfad;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    friend bool operator==(const Bewerber &, const Bewerber &) = default;
};

namespace bewerber {

[[nodiscard]] const QList<BewerberStatus> &stati();
[[nodiscard]] QString name(BewerberStatus status);
[[nodiscard]] QString label(BewerberStatus status);
[[nodiscard]] BewerberListe listeVon(BewerberStatus status);
// the first stage of that name; any other or a missing text reads as `eingegangen`
[[nodiscard]] BewerberStatus statusVon(const QString &text);

// A new applicant: received, created and changed at `jetzt`, no appointment yet.
[[nodiscard]] Bewerber neu(const QString &email,
                           const QString &lizenzSchluessel,
                           const QString &name,
                           const QString &position,
                           const QString &quelle,
                           const QString &telefon,
                           const QDateTime &jetzt);

} // namespace bewerber
