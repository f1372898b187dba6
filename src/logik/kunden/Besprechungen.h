#pragma once

#include "kern/json/JsonFwd.h"
#include "models/kunden/BesprechungsNotiz.h"
#include "plattform/audio/Transkription.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct KundeModel;

// Meeting notes as the customer and project pages handle them: the list operations every
// owner shares, times within a recording, the speaker assembly after a transcription and the
// minutes text.
namespace besprechungen {

// Appends the note; one with the same id is replaced where it stands, so a save that runs
// twice leaves one note.
[[nodiscard]] QList<json::Json> anhaengen(QList<json::Json> liste, const json::Json &notiz);
// Replaces the note with the same id; a list without it stays as it is (the note was deleted
// while its upload ran).
[[nodiscard]] QList<json::Json> ersetzen(QList<json::Json> liste, const json::Json &notiz);
[[nodiscard]] QList<json::Json> entfernen(QList<json::Json> liste, const QString &id);

// A note's transcript and typed protocol are its body; they live beside the owner's record
// (one hour of transcript is some 20 KiB, and a record has to stay small enough to sync and
// cheap to save). The record keeps the head: every other key plus `inhaltStand`, the version
// of the body it goes with.
inline constexpr const char *inhaltStandSchluessel = "inhaltStand";
// A transcript segment or protocol text in the note itself: a note written by an earlier
// build or one just recorded. Empty lists and texts count as none, as earlier builds write
// every key of a head they read.
[[nodiscard]] bool hatInhalt(const json::Json &notiz);
struct NotizTeile
{
    json::Json kopf;
    // {id, stand, segmente, textInhalt}; none when the note carries no body
    std::optional<json::Json> inhalt;
};
// The head without the body's keys; with a body, both stamped with `stand`.
[[nodiscard]] NotizTeile teile(const json::Json &notiz, const QString &stand);
// The head with the body's keys put back.
[[nodiscard]] json::Json mitInhalt(json::Json kopf, const json::Json &inhalt);
[[nodiscard]] QString inhaltStand(const json::Json &notiz);

// The recorded notes a customer's meetings tab lists, newest first. An element the reader
// refuses stays in the stored list untouched and is only left out here.
[[nodiscard]] QList<BesprechungsNotizenModel> aufgenommene(const QList<json::Json> &liste,
                                                           const QDateTime &jetzt);

// Whole minutes with at least two digits, a colon, the seconds: 3 725 000 ms → "62:05".
[[nodiscard]] QString zeit(qint64 ms);
// "Besprechung 05.03.26" for an empty title.
[[nodiscard]] QString
titelOder(const QString &titel, const QString &praefix, const QDateTime &datum);

// The first three contacts' names, or one empty field for a customer without contacts.
[[nodiscard]] QStringList startTeilnehmer(const KundeModel &kunde);
// The non-empty trimmed names, in order.
[[nodiscard]] QStringList teilnehmerNamen(const QStringList &felder);
// The name field of each recognised speaker: participant i where there is one, else the label.
[[nodiscard]] QStringList namensVorschlaege(const QStringList &labels, const QStringList &namen);

struct Zuordnung
{
    QList<SprecherInfo> sprecher;
    QList<TranskriptSegment> segmente;
};
// Speakers from the labels and their name fields (an empty field keeps the label); a label
// that repeats replaces the earlier speaker in its place; a segment's label missing from the
// list adds a speaker named by it.
[[nodiscard]] Zuordnung ordneZu(const AudioTranskriptionsErgebnis &ergebnis,
                                const QStringList &namensFelder);

// The minutes as plain text: title, date, length, speakers, then the transcript or the typed
// protocol. A segment without a known speaker is "Unbekannt".
[[nodiscard]] QString protokollText(const BesprechungsNotizenModel &notiz);
// "protokoll_20260305_1407.txt"
[[nodiscard]] QString protokollDateiName(const QDateTime &datum);

} // namespace besprechungen

// Texts of the customer page's header and contact dialogs.
namespace kundenkopf {

[[nodiscard]] QString ansprechpartnerAnzahl(qsizetype n);
// "1 Lieferadresse", "0 Lieferadressen", "2 Lieferadressen"
[[nodiscard]] QString lieferadressenAnzahl(qsizetype n);
// Line breaks of a free-text address become " · ".
[[nodiscard]] QString einzeilig(const QString &adresse);
// A legacy full name split at blanks: the first part the first name, the rest the last name.
[[nodiscard]] std::pair<QString, QString> teileName(const QString &name);
// The contact's language: trimmed, lower case, "de" when empty.
[[nodiscard]] QString sprache(const QString &eingabe);

} // namespace kundenkopf
