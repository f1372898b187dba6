#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

struct KundeModel;

enum class KundenSortierung { nameAufsteigend, zuletzt, bewertung, kontaktFaellig };

namespace kunden {

// The text a search is matched against (`suchtext::vergleichsform`): company, number, every
// contact name joined with one space, the industry label and each tag, separated so that no
// match spans two of them.
[[nodiscard]] QString suchText(const KundeModel &kunde);

// The indexes of the customers shown: active or archived ones, matching the search (not
// trimmed; case, ß/ss and umlauts do not matter), in the chosen order. `suchTexte` are the
// customers' suchText, kept by the caller across keystrokes.
[[nodiscard]] QList<qsizetype> auswahl(const QList<KundeModel> &kunden,
                                       const QList<QString> &suchTexte,
                                       const QString &suche,
                                       bool archivierte,
                                       KundenSortierung sortierung,
                                       const QDateTime &jetzt);

// The number of projects per customer number, lower case; an empty number counts nothing.
[[nodiscard]] int projektAnzahl(const QHash<QString, int> &nachNummer, const QString &nummer);

} // namespace kunden
