#pragma once

#include "plattform/cloud/Abfrage.h"
#include "provider/forum/ForumSaetze.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Anmeldung;
class Dokumente;
class Uhr;

// Who writes a post or reply, as the forum shows him.
struct ForumAutor
{
    QString uid;
    QString name;
    QString email;
    QString firma;
    QString titel;
};

// A list as the forum reads it: the records that could be read, or why none could.
template <typename T> struct ForumListe
{
    QList<T> eintraege;
    QString fehler;
};

// Every read and write of the community forum and its moderators. It checks what the forum
// reserves to administrators (top topics, deleting topics, broadcasts, appointing moderators)
// and the edit window; the cloud's rules check the same and everything else (own post,
// moderator), so a client that skips these checks is refused there. Messages are German
// texts; an empty one means success.
class ForumDienst : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        Dokumente &dokumente;
        Anmeldung &anmeldung;
        Uhr &uhr;
        // the installation's administrator addresses
        std::function<QStringList()> adminAdressen;
    };

    explicit ForumDienst(Dienste dienste, QObject *parent = nullptr);

    [[nodiscard]] QString uid() const;
    [[nodiscard]] QString email() const;
    [[nodiscard]] bool istAdmin(const QString &email) const;
    [[nodiscard]] QDateTime jetzt() const;

    // Signed out, each list is empty at once and nothing is asked. A document that cannot be
    // read is left out and logged; the others still show.
    QFuture<ForumListe<ForumThema>> themen();
    // the 200 newest posts, newest first
    QFuture<ForumListe<ForumBeitrag>> beitraege();
    // oldest first
    QFuture<ForumListe<ForumAntwort>> antworten(const QString &beitragId);
    // the 20 newest, newest first
    QFuture<ForumListe<BroadcastNachricht>> broadcasts();
    QFuture<ForumListe<ModeratorEintrag>> moderatoren();

    QFuture<void> beitragPosten(const ForumAutor &autor,
                                const QString &fachgebiet,
                                const QString &text,
                                const std::optional<QString> &themaId,
                                const QStringList &bildUrls);
    // `optIn`: whether the author agreed to show his name and address.
    QFuture<void> antwortPosten(const QString &beitragId,
                                const ForumAutor &autor,
                                const QString &text,
                                bool optIn);
    // Lowers the count only when the reply was still there.
    QFuture<void> antwortLoeschen(const QString &beitragId, const QString &antwortId);
    QFuture<QString>
    beitragBearbeiten(const QString &beitragId, const QDateTime &erstelltAm, const QString &text);
    // The post and its replies.
    QFuture<void> beitragLoeschen(const QString &beitragId);
    QFuture<void> beitragMelden(const QString &beitragId, const QString &uid);
    QFuture<void> reaktionToggle(const QString &beitragId,
                                 bool hatReagiert,
                                 ForumReaktion art,
                                 const QString &uid);
    QFuture<QString> themaErstellen(const QString &bezeichnung,
                                    const QString &beschreibung,
                                    const QString &email,
                                    const QString &uid,
                                    const std::optional<QString> &oberthemaId);
    QFuture<QString> themaLoeschen(const QString &themaId, const QString &email);
    // Fails with "Keine Admin-Berechtigung." for anyone but an administrator.
    QFuture<void> broadcastSenden(const QString &email,
                                  const QString &senderName,
                                  const QString &text,
                                  const QString &titel);

    // Appoints the account registered under `email`; an address nobody has signed up with
    // cannot be appointed.
    QFuture<QString> ernennen(const QString &handelnd, const QString &email);
    QFuture<QString> entlassen(const QString &handelnd, const QString &email);
    // Administrators, and the accounts appointed by them.
    [[nodiscard]] static bool istModerator(const QString &email,
                                           const QString &uid,
                                           bool admin,
                                           const QList<ModeratorEintrag> &moderatoren);

private:
    template <typename T, typename Lesen>
    QFuture<ForumListe<T>> liste(const Abfrage &abfrage, Lesen lesen);

    Dienste m_dienste;
};
