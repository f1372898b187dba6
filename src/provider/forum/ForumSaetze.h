#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The community forum's records as the cloud's documents hold them: topics (top topics and
// their subtopics side by side in forumThemen), posts in forum, replies in
// forum/{post}/antworten and administrators' messages in broadcasts. Every reader is tolerant of
// missing keys and takes their defaults, but a key holding a value of the wrong kind makes the
// document unreadable: the caller decides what an unreadable document does to its list.

enum class ForumReaktion { hilfreich, guteTipp };

struct ForumThema
{
    QString id;
    QString bezeichnung;
    QString beschreibung;
    bool istOberthema = true;
    std::optional<QString> oberthemaId;
    QString erstelltVon;
    QDateTime erstelltAm;
    qint64 sortierung = 0;

    bool operator==(const ForumThema &) const = default;
};

struct ForumBeitrag
{
    QString id;
    QString autorUid;
    QString autorName;
    QString autorEmail;
    QString autorFirma;
    QString autorRolle;
    QString autorFachgebiet;
    std::optional<QString> profilbildUrl;
    bool autorVerifiziert = false;
    QString text;
    QDateTime erstelltAm;
    std::optional<QDateTime> bearbeitetAm;
    bool optInBestaetigt = false;
    std::optional<QString> themaId;
    QStringList bildUrls;
    // per reaction key, the user ids that reacted so
    QMap<QString, QStringList> reaktionen;
    qint64 antwortCount = 0;
    QStringList gemeldetVon;

    bool operator==(const ForumBeitrag &) const = default;
};

struct ForumAntwort
{
    QString id;
    QString beitragId;
    QString autorUid;
    QString autorName;
    QString autorEmail;
    QString autorFirma;
    std::optional<QString> profilbildUrl;
    bool autorVerifiziert = false;
    QString text;
    QDateTime erstelltAm;
    bool optInBestaetigt = false;
    QStringList erwaehnte;

    bool operator==(const ForumAntwort &) const = default;
};

struct BroadcastNachricht
{
    QString id;
    QString titel = QStringLiteral("Mitteilung");
    QString text;
    QString senderName = QStringLiteral("Admin");
    QDateTime erstelltAm;

    bool operator==(const BroadcastNachricht &) const = default;
};

// One appointed moderator, stored under the address trimmed and lower-cased. `uid` is the
// account the address belonged to when it was appointed: the cloud grants the right to that
// account only, so whoever signs up later with an appointed address is no moderator.
struct ModeratorEintrag
{
    QString email;
    QString name;
    QDateTime ernanntAm;
    QString ernanntVon;
    QString uid;

    bool operator==(const ModeratorEintrag &) const = default;
};

namespace forum {

[[nodiscard]] QString schluessel(ForumReaktion art);

// `jetzt` stands in for a missing or unreadable creation time.
[[nodiscard]] std::optional<ForumThema>
themaAus(const QString &id, const CloudMap &m, const QDateTime &jetzt);
[[nodiscard]] std::optional<ForumBeitrag>
beitragAus(const QString &id, const CloudMap &m, const QDateTime &jetzt);
[[nodiscard]] std::optional<ForumAntwort>
antwortAus(const QString &id, const CloudMap &m, const QDateTime &jetzt);
[[nodiscard]] std::optional<BroadcastNachricht>
broadcastAus(const QString &id, const CloudMap &m, const QDateTime &jetzt);
[[nodiscard]] ModeratorEintrag
moderatorAus(const QString &id, const CloudMap &m, const QDateTime &jetzt);

// Every field but the id; optional fields without a value are left out.
[[nodiscard]] CloudMap zuCloud(const ForumThema &t);
[[nodiscard]] CloudMap zuCloud(const ForumBeitrag &b);
[[nodiscard]] CloudMap zuCloud(const ForumAntwort &a);
[[nodiscard]] CloudMap zuCloud(const BroadcastNachricht &n);
[[nodiscard]] CloudMap zuCloud(const ModeratorEintrag &e);

// The author as others see him: his name only when he agreed to show it.
[[nodiscard]] QString angezeigterName(bool optInBestaetigt, const QString &autorName);
[[nodiscard]] QString angezeigterName(const ForumBeitrag &b);
[[nodiscard]] QString angezeigterName(const ForumAntwort &a);
// The first letter of the shown name in upper case, "?" for an empty name.
[[nodiscard]] QString initiale(const QString &name);
// Field of expertise, job title and company, those not empty, joined by " · "; nothing
// without consent.
[[nodiscard]] QString zusatzinfo(const ForumBeitrag &b);
[[nodiscard]] int reaktionenAnzahl(const ForumBeitrag &b, ForumReaktion art);
[[nodiscard]] bool hatReagiert(const ForumBeitrag &b, const QString &uid, ForumReaktion art);
// The author, for strictly less than 15 minutes after posting.
[[nodiscard]] bool
darfBearbeiten(const ForumBeitrag &b, const QString &uid, const QDateTime &jetzt);

inline constexpr qint64 bearbeitungsSekunden = 15 * 60;

} // namespace forum
