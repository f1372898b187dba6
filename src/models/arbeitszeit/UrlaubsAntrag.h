#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Kept in the order the request editor offers them.
enum class UrlaubsArt {
    erholung,
    sonderurlaub,
    bildungsurlaub,
    unbezahlt,
    krankheit,
    freizeitausgleich,
};

enum class UrlaubsStatus {
    eingereicht,
    genehmigt,
    abgelehnt,
    zurueckgezogen,
};

// One leave request, or a sick-day entry that HR made (kind `krankheit`, approved at once).
// The employee is named by his user id on his own requests and by his member record's e-mail
// address on sick-day entries; `mitarbeiterEmail` carries the address on both, so that every
// record finds its member record.
struct UrlaubsAntrag
{
    QString id;
    QString mitarbeiterUid;
    QString mitarbeiterEmail;
    QString lizenzSchluessel;
    // "yyyy-MM-dd", both days included
    QString vonDatum;
    QString bisDatum;
    // counted from the dates and the employee's state when stored; decisions keep it
    int arbeitstage = 0;
    UrlaubsArt art = UrlaubsArt::erholung;
    QString bemerkung;
    UrlaubsStatus status = UrlaubsStatus::eingereicht;
    std::optional<QString> genehmigerUid;
    QString genehmigerName;
    std::optional<QDateTime> genehmigtAm;
    QString ablehnungsBegruendung;
    bool synced = false;
    QDateTime eingereichtAm;
    QDateTime geaendertAm;

    friend bool operator==(const UrlaubsAntrag &, const UrlaubsAntrag &) = default;
};

// One employee's leave account of one year.
struct ResturlaubsKonto
{
    QString id;
    QString mitarbeiterUid;
    QString lizenzSchluessel;
    int jahr = 0;
    int anspruchTage = 24;
    double genommenTage = 0;
    double uebertragVorjahr = 0;
    std::optional<QDateTime> uebertragVerfaelltAm;
    QDateTime geaendertAm;

    friend bool operator==(const ResturlaubsKonto &, const ResturlaubsKonto &) = default;
};

struct ResturlaubsSaldo
{
    int anspruchTage = 0;
    double genommenTage = 0;
    double uebertragVorjahr = 0;
    // never below 0
    double restTage = 0;
    // the day the carry-over lapses, when the member's rule has one
    std::optional<QDate> uebertragVerfaelltAm;

    friend bool operator==(const ResturlaubsSaldo &, const ResturlaubsSaldo &) = default;
};

struct KrankheitsBilanz
{
    int krankheitstage = 0;
    // the statutory reintegration procedure is due from 30 days on
    bool bemPflichtig = false;

    friend bool operator==(const KrankheitsBilanz &, const KrankheitsBilanz &) = default;
};

namespace urlaub {

[[nodiscard]] const QList<UrlaubsArt> &alleArten();
[[nodiscard]] QString name(UrlaubsArt art);
[[nodiscard]] QString label(UrlaubsArt art);
// an unknown or missing text reads as `erholung`
[[nodiscard]] UrlaubsArt artVon(const QString &name);
[[nodiscard]] QString name(UrlaubsStatus status);
// "Eingereicht", "Genehmigt", "Abgelehnt", "Zurückgezogen"
[[nodiscard]] QString label(UrlaubsStatus status);
// an unknown or missing text reads as `eingereicht`
[[nodiscard]] UrlaubsStatus statusVon(const QString &name);

} // namespace urlaub
