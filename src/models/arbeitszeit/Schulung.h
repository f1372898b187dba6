#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

// The order of the type choice. `gerust` is spelled as stored files and mirrors hold it.
enum class SchulungsTyp {
    brandschutz,
    ersteHilfe,
    dsgvo,
    arbeitssicherheit,
    elektrofachkraft,
    ladungssicherung,
    hubsteiger,
    gerust,
    sonstiges,
};

// One training or certificate of an employee. A validity date lies at the local midnight of
// its day, so the training counts as expired from the start of that day.
struct Schulung
{
    QString id;
    int slotNr = 0;
    QString lizenzSchluessel;
    // the employee's e-mail address on his member record when the training was entered
    QString mitarbeiterUid;
    SchulungsTyp typ = SchulungsTyp::sonstiges;
    QString titel;
    QDateTime absolviertAm;
    // none: never expires
    std::optional<QDateTime> gueltigBis;
    // Nothing here sets it; a stored value is read and written back as it was.
    std::optional<QString> zertifikatDokumentId;
    QString anbieter;
    QString notiz;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    friend bool operator==(const Schulung &, const Schulung &) = default;
};

namespace schulung {

// "läuft bald ab": within this span before the validity date, a fixed 30 times 24 hours
inline constexpr qint64 baldAblaufendSekunden = 30 * 24 * 3600;

[[nodiscard]] const QList<SchulungsTyp> &typen();
[[nodiscard]] QString name(SchulungsTyp typ);
[[nodiscard]] QString label(SchulungsTyp typ);
// none for `sonstiges`
[[nodiscard]] std::optional<int> standardMonate(SchulungsTyp typ);
// an unknown or missing text reads as `sonstiges`
[[nodiscard]] SchulungsTyp typVon(const QString &text);

// The type's default validity after a completion: the local midnight of the completion's day
// number in the month that many months later, a day the month lacks carrying into the next
// (29 February and 12 months give 1 March). None for a type without a default.
[[nodiscard]] std::optional<QDateTime>
standardGueltigkeit(SchulungsTyp typ, const QDateTime &absolviertAm, const QTimeZone &zone);

// A new training: without a validity date the type's default, without a title its label.
[[nodiscard]] Schulung neu(const QDateTime &absolviertAm,
                           const QString &anbieter,
                           const std::optional<QDateTime> &gueltigBis,
                           const QString &lizenzSchluessel,
                           const QString &mitarbeiterUid,
                           int slotNr,
                           const QString &titel,
                           SchulungsTyp typ,
                           const QDateTime &jetzt,
                           const QTimeZone &zone);

[[nodiscard]] bool istAbgelaufen(const Schulung &s, const QDateTime &jetzt);
[[nodiscard]] bool laeuftBaldAb(const Schulung &s, const QDateTime &jetzt);

} // namespace schulung
