#pragma once

#include "kern/NamensTabelle.h"
#include "kern/json/JsonFwd.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

enum class GeschaeftsreiseStatus {
    entwurf,
    eingereicht,
    genehmigt,
    abrechnungsbereit,
    abgelehnt,
    abgerechnet,
};

enum class ReiseErstattungsModus {
    bank,
    mitarbeiterVerrechnung,
};

enum class GeschaeftsreiseSyncStatus {
    pending,
    synced,
};

[[nodiscard]] const NamensTabelle<GeschaeftsreiseStatus> &namensTabelle(GeschaeftsreiseStatus);
[[nodiscard]] const NamensTabelle<ReiseErstattungsModus> &namensTabelle(ReiseErstattungsModus);

// One business trip of a company member; its expense items are records of their own.
struct Geschaeftsreise
{
    QString id;
    QString nummer;
    QString mitarbeiterUid;
    QString lizenzSchluessel;
    QString zweck;
    QString abfahrtsOrt;
    QString zielOrt;
    QString zielLand = QStringLiteral("DE");
    QDateTime vonDatum;
    QDateTime bisDatum;
    std::optional<QDateTime> abfahrtsZeit;
    std::optional<QDateTime> rueckkehrZeit;
    std::optional<QString> kundeId;
    QString kundeName;
    std::optional<QString> projektId;
    QString projektName;
    GeschaeftsreiseStatus status = GeschaeftsreiseStatus::entwurf;
    std::optional<QString> genehmigerUid;
    QString genehmigerName;
    std::optional<QDateTime> genehmigtAm;
    QString ablehnungsBegruendung;
    std::optional<QDateTime> abgerechnetAm;
    std::optional<QString> eingangsRechnungId;
    QString bemerkung;
    qint64 gesamtBetragInCent = 0;
    ReiseErstattungsModus erstattungsModus = ReiseErstattungsModus::bank;
    GeschaeftsreiseSyncStatus syncStatus = GeschaeftsreiseSyncStatus::pending;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    friend bool operator==(const Geschaeftsreise &, const Geschaeftsreise &) = default;
};

namespace reise {

// A new draft with a fresh id, created and changed at `jetzt`.
[[nodiscard]] Geschaeftsreise entwurf(const QDateTime &von,
                                      const QDateTime &bis,
                                      const QString &zweck,
                                      const QString &nummer,
                                      const QString &mitarbeiterUid,
                                      const QString &lizenzSchluessel,
                                      const QDateTime &jetzt);

// The row of `geschaeftsreisen`.
[[nodiscard]] QVariantMap zeile(const Geschaeftsreise &r);
// Nothing when the id or one of the required dates does not read.
[[nodiscard]] std::optional<Geschaeftsreise> ausZeile(const QVariantMap &zeile);
// The cloud document; optional fields only when set, no sync status.
[[nodiscard]] json::Json alsJson(const Geschaeftsreise &r);
// The trip from its cloud document; nothing when ausZeile would refuse its fields.
[[nodiscard]] std::optional<Geschaeftsreise> ausJson(const json::Json &dokument);

[[nodiscard]] QString statusName(GeschaeftsreiseStatus s);
[[nodiscard]] GeschaeftsreiseStatus statusAus(const QString &text);

} // namespace reise
