#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QDateTime>
#include <QString>

#include <optional>

// `ausstehend`: a request from this person not accepted yet; `aktiv`: an established contact
// (also the sender's own view of his request); `blockiert`: the owner keeps this person out.
enum class KontaktStatus { ausstehend, aktiv, blockiert };

// One entry of a user's contact list, kontakte/{owner}/liste/{uid}.
struct KontaktModel
{
    QString uid;
    QString displayName;
    QString email;
    QString firma;
    KontaktStatus status = KontaktStatus::aktiv;
    QDateTime hinzugefuegtAm;
    std::optional<QString> letzteNachricht;
    std::optional<QDateTime> letzteAktivitaet;

    bool operator==(const KontaktModel &) const = default;
};

namespace kontakt {

[[nodiscard]] QString statusName(KontaktStatus s);
// "displayName", "email", "firma", "status", "hinzugefuegtAm", then the previews when set.
[[nodiscard]] CloudMap zuCloud(const KontaktModel &k);
// A missing status reads as `aktiv`, a missing time as `jetzt`; an unknown status or an
// unreadable time reads as none.
[[nodiscard]] std::optional<KontaktModel>
ausCloud(const QString &uid, const CloudMap &daten, const QDateTime &jetzt);

} // namespace kontakt
