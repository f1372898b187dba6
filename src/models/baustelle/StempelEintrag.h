#pragma once

#include "models/profil/NutzerprofilModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

enum class StempelSyncStatus { pending, synced };

// A fitter's time on one project (or on general work), with the hourly rate it is billed at.
// Recorded on the device in the company database; only finished stamps go to the company's
// cloud collection, where the billing and the personnel cost read them.
struct StempelEintrag
{
    QString id;
    QString monteurUid;
    // trimmed and lower-cased; empty when none is known
    QString monteurEmail;
    QString firmenLizenzSchluessel;
    std::optional<QString> projektId;
    QString projektName;
    QDateTime start;
    // none while the stamp runs
    std::optional<QDateTime> ende;
    std::optional<QString> stundensatzId;
    QString stundensatzArtikelNummer;
    double stundensatzVk = 0;
    std::optional<Qualifikation> qualifikation;
    QString notizen;
    StempelSyncStatus syncStatus = StempelSyncStatus::pending;
    QDateTime erstelltAm;
    std::optional<QString> abgerechnetInRechnungId;

    friend bool operator==(const StempelEintrag &, const StempelEintrag &) = default;
};

namespace stempeleintrag {

// The name the project choice gives work without a project.
inline const QString allgemeineArbeit = QStringLiteral("Allgemeine Arbeit");

// What a new stamp is started with.
struct Beginn
{
    QString firmenLizenzSchluessel;
    QString monteurEmail;
    QString monteurUid;
    std::optional<QString> projektId;
    QString projektName;
    double stundensatzVk = 0;
    std::optional<Qualifikation> qualifikation;
    QString stundensatzArtikelNummer;
    std::optional<QString> stundensatzId;
};

// A running stamp with a new id, started and created at `jetzt`.
[[nodiscard]] StempelEintrag starten(const Beginn &b, const QDateTime &jetzt);

// The row of `stempel_eintraege`, all sixteen columns, absent optional fields as null.
[[nodiscard]] QVariantMap zeile(const StempelEintrag &s);
// Nothing without an id, user, company key, or a readable start or creation time; a present
// end that cannot be read also refuses the row rather than turning it into a running stamp.
[[nodiscard]] std::optional<StempelEintrag> ausZeile(const QVariantMap &zeile);
// The document the uploader writes: the record's fields by their names, optional ones left out
// when absent, the upload state never.
[[nodiscard]] QVariantMap cloudForm(const StempelEintrag &s);

// The end, or `jetzt` while running, minus the start, in whole seconds.
[[nodiscard]] qint64 dauerSekunden(const StempelEintrag &s, const QDateTime &jetzt);
// The summed durations as hours.
[[nodiscard]] double stunden(const QList<StempelEintrag> &liste, const QDateTime &jetzt);
// The stamps that started at or after `grenze`, in list order.
[[nodiscard]] QList<StempelEintrag> abStart(const QList<StempelEintrag> &liste,
                                            const QDateTime &grenze);
// Local midnight of the Monday of the week of `tag`.
[[nodiscard]] QDateTime wochenBeginn(const QDate &tag);
// The first stamp without an end; none when none runs.
[[nodiscard]] std::optional<StempelEintrag> aktiver(const QList<StempelEintrag> &liste);
// Up to five project names for a quick choice, newest first, trimmed; general work and blanks
// left out, names that differ only in letter case once, as the newest stamp spells them.
[[nodiscard]] QStringList letzteProjektNamen(const QList<StempelEintrag> &liste);

} // namespace stempeleintrag
