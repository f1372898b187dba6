#pragma once

#include "kern/NamensTabelle.h"
#include "kern/json/LeseKontext.h"
#include "kern/json/Rest.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What an invitation shares.
enum class EinladungTyp {
    // also what a stored key that names no kind reads as
    projekt,
    kunde,
};

// The access an accepted invitation grants.
enum class ZugriffsLevel {
    // also what a stored key that names no level reads as
    lesen,
    vollzugriff,
};

enum class EinladungStatus {
    // also what a stored key that names no state reads as
    ausstehend,
    angenommen,
    abgelehnt,
};

[[nodiscard]] const NamensTabelle<EinladungTyp> &namensTabelle(EinladungTyp);
[[nodiscard]] const NamensTabelle<ZugriffsLevel> &namensTabelle(ZugriffsLevel);
[[nodiscard]] const NamensTabelle<EinladungStatus> &namensTabelle(EinladungStatus);

// An invitation to one shared project or customer, stored as "einladungen/<id>". Times are the
// local clock's, held in local time and written with their zone; none is set by the cloud.
struct EinladungModel
{
    // the document id
    QString id;
    EinladungTyp typ = EinladungTyp::projekt;
    QString ressourceId;
    QString ressourceName;
    QString eingeladenVonUid;
    QString eingeladenVonName;
    // lower case
    QString eingeladenVonEmail;
    // trimmed, lower case
    QString empfaengerEmail;
    std::optional<QString> empfaengerUid;
    ZugriffsLevel zugriffsLevel = ZugriffsLevel::lesen;
    EinladungStatus status = EinladungStatus::ausstehend;
    // nothing only when the stored text was missing or no date; readers then take their time
    std::optional<QDateTime> erstelltAm;
    std::optional<QDateTime> beantwortetAm;
    json::Rest extras;

    bool operator==(const EinladungModel &) const = default;
};

[[nodiscard]] const json::Schema<EinladungModel> &jsonSchema(const EinladungModel *);

namespace firma {

// The shared record's collection: "projekte" or "kunden".
[[nodiscard]] QString sammlungVon(EinladungTyp typ);
// "Projekt" or "Kunden", as the invitation dialog's title begins.
[[nodiscard]] QString titelWort(EinladungTyp typ);

} // namespace firma
