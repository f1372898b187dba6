#pragma once

#include "models/profil/NutzerprofilModel.h"
#include "plattform/cloud/Dokumente.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// Data portability and the data-protection notice: the export package of a person with the
// company's linked documents, written owner-only; the notice text and its hand-over to the
// mail program.
namespace datenpflege {

// A cloud value as JSON: timestamps as local ISO-8601 text, lists and maps element by element.
[[nodiscard]] json::Json normalisiert(const CloudWert &wert);

// "dsgvoArtikel", "stand", "personTyp", "personId", "person", "belege" (kind → documents, each
// with its "docId" first); kinds without documents are left out.
[[nodiscard]] json::Json exportPaket(const QString &personTyp,
                                     const QString &personId,
                                     const std::optional<CloudMap> &person,
                                     const QList<Dokument> &belege,
                                     const QDateTime &stand);
[[nodiscard]] int gesamtBelegAnzahl(const json::Json &paket);
// The file name of a package: "dsgvo_art20_kunden_2026-01-15T09-00-00.json". The person's id
// stays out of it: it is chosen by whoever made the record and must not reach a path.
[[nodiscard]] QString exportDateiName(const QString &personTyp, const QDateTime &stand);
// Writes `inhalt` readable by its owner only, whole or not at all; throws Fehler.
void schreibePrivat(const QString &pfad, const QByteArray &inhalt);

[[nodiscard]] QString baueDsgvoMustertext(const std::optional<NutzerprofilModel> &profil);
inline const QString dsgvoBetreff =
    QStringLiteral("Information zur Datenverarbeitung gemäß Art. 13 DSGVO");
// The mailto address for the mail program; none when the recipient is no plain address, so
// that nothing typed into it can add headers or recipients.
[[nodiscard]] std::optional<QUrl>
mailtoAdresse(const QString &empfaenger, const QString &betreff, const QString &text);

} // namespace datenpflege
