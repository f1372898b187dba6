#pragma once

#include "kern/json/Json.h"
#include "models/belege/WartungsvertragModel.h"
#include "models/kunden/KundeModel.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/cloud/CloudWert.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The data-portability report (GDPR Art. 20) of one customer or one company member, built from
// records the application holds: groups of rows, and the retention duties that keep data from
// being deleted.
struct DsgvoAuskunft
{
    QDateTime stand;
    QString personenbezug;
    // group name → rows (JSON objects), in the order the groups were added
    QList<std::pair<QString, json::Json>> daten;
    QStringList aufbewahrungsfristen;

    // "stand", "personenbezug", "aufbewahrungsfristen", "daten"
    [[nodiscard]] json::Json alsJson() const;
    // indented by two spaces
    [[nodiscard]] QByteArray alsJsonText() const;
};

// Assembles a report: a group with no rows is left out, a group added again keeps its place.
class DsgvoAuskunftSammler
{
public:
    void hinzufuegen(const QString &gruppe, const QList<json::Json> &zeilen);
    void notiz(const QString &text) { m_notizen.append(text); }
    [[nodiscard]] DsgvoAuskunft erstellen(const QString &personenbezug,
                                          const QDateTime &stand) const;

private:
    QList<std::pair<QString, json::Json>> m_gruppen;
    QStringList m_notizen;
};

// A business document as the report needs it; the commercial areas fill one per quote, order,
// invoice and inquiry they hold. `zeile` is the document's row in the report.
struct DsgvoBeleg
{
    // "angebote", "auftraege", "rechnungen", "anfragen"
    QString gruppe;
    QString kundenEmail;
    QString kundenname;
    json::Json zeile;
    // the customer record the document names; where it names one, that alone decides
    std::optional<QString> kundeId = std::nullopt;
    // the state as the document's own page names it ("Angenommen", "Gutgeschrieben"); the row
    // keeps the stored one
    QString zustand = {};
};

namespace datenpflege {

// Local date and time to the millisecond, the microseconds only when there are any, no zone.
[[nodiscard]] QString auskunftIso(const QDateTime &zeit);

// "dsgvo_art20_" + the customer number + "_" + local time to the second with "-" for ":" +
// ".json". Only ASCII letters, digits, "_" and "-" of the number stay; every other character
// becomes "_", so nobody's typing can leave the chosen folder.
[[nodiscard]] QString kundenAuskunftDateiName(const QString &kundennummer, const QDateTime &stand);

// Whether a document is the customer's: where it names its customer record, that alone
// decides; else one of his contacts' mail addresses or exactly his company name (ignoring case).
[[nodiscard]] bool belegGehoertZu(const DsgvoBeleg &beleg, const KundeModel &kunde);

// The customer's master data and contacts, his projects by customer number, and the documents
// and maintenance contracts addressed to one of his contacts' mail addresses or to exactly his
// company name, or, where a document names its customer record, by that record alone. A name
// merely contained in another customer's name links nothing: that
// customer's documents are not his.
[[nodiscard]] DsgvoAuskunft sammleFuerKunde(const KundeModel &kunde,
                                            const QList<ProjektModel> &projekte,
                                            const QList<WartungsvertragModel> &wartungsvertraege,
                                            const QList<DsgvoBeleg> &belege,
                                            const QDateTime &stand);

// One company member's record as the cloud holds it, without licence key, document id, place,
// removal notes and rights.
[[nodiscard]] DsgvoAuskunft
sammleFuerMitarbeiter(const QString &anzeige, const CloudMap &eintrag, const QDateTime &stand);

} // namespace datenpflege
