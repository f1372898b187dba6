#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

struct Abfrage;
class Anmeldung;
class Dokumente;
class Funktionen;
class StorageService;
class Uhr;

enum class NachrichtTyp { text, bild, audio, projektLink };

// One message of a one-to-one chat, as chats/{chat}/nachrichten/{id} holds it.
struct NachrichtModel
{
    QString id;
    QString senderUid;
    QString senderName;
    NachrichtTyp typ = NachrichtTyp::text;
    std::optional<QString> text;
    // the storage path of the image or voice message
    std::optional<QString> mediaPfad;
    std::optional<QString> projektId;
    std::optional<QString> projektName;
    QDateTime gesendtAm;
    bool gelesen = false;

    bool operator==(const NachrichtModel &) const = default;
};

// A chat of the user as its document in `chats` names it.
struct ChatUebersicht
{
    QString chatId;
    QString partnerUid;
    QString letzteNachricht;
    QDateTime letzteAktivitaet;
    int ungelesen = 0;

    bool operator==(const ChatUebersicht &) const = default;
};

// The one-to-one chat against the cloud: only the two parties read and write a chat (the
// cloud's rule on chats/{a_b}); its files lie in chat_dateien/{a_b}/, which only they read.
// A message goes only to a contact: it carries its preview into both contact lists.
class ChatDienst : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        Dokumente &dokumente;
        // the cloud's function that marks a chat read in one call
        Funktionen &funktionen;
        Anmeldung &anmeldung;
        StorageService &dateien;
        Uhr &uhr;
        // the display name the sender's messages carry
        std::function<QString()> name;
    };

    explicit ChatDienst(Dienste dienste, QObject *parent = nullptr);

    // The two ids sorted and joined by "_": both sides name one chat.
    [[nodiscard]] static QString chatId(const QString &a, const QString &b);
    // "📷 Bild", "🎤 Sprachnachricht", "📁 Projekt: Halle 3" or the text
    [[nodiscard]] static QString vorschau(const NachrichtModel &n);
    [[nodiscard]] QString uid() const;

    // The user's chats, latest activity first, each with its unread count.
    QFuture<QList<ChatUebersicht>> chats();
    // how many messages a chat shows at once, and how many more each look further back brings
    static constexpr int seitenGroesse = 100;

    // The newest 100 messages of the chat with `partnerUid`, oldest first.
    QFuture<QList<NachrichtModel>> nachrichten(const QString &partnerUid);
    // The 100 messages before those shown, oldest first: sent before `vor` (the oldest shown),
    // or at that very instant and not in `gezeigt`.
    QFuture<QList<NachrichtModel>>
    aeltere(const QString &partnerUid, const QDateTime &vor, const QSet<QString> &gezeigt);
    // Unread messages over all chats of the user.
    QFuture<int> ungelesen();
    // The account of an address in the directory; none when none is registered under it.
    QFuture<std::optional<QString>> findeKonto(const QString &email);

    QFuture<void> text(const QString &partnerUid, const QString &text);
    // The file goes up first; the message is sent once it is there.
    QFuture<void> bild(const QString &partnerUid, const QByteArray &jpeg);
    QFuture<void> sprachnachricht(const QString &partnerUid, const QByteArray &m4a);
    QFuture<void>
    projektLink(const QString &partnerUid, const QString &projektId, const QString &name);
    // Marks the partner's unread messages of the chat as read, in one call to the cloud. The
    // chat counts none unread on this device at once (`chats()` says so while the call runs);
    // a call that fails for want of the line is kept and sent again by `lesemarkenNachholen()`.
    QFuture<void> alsGelesen(const QString &partnerUid);
    // whether the chat's marks are set on this device and not yet in the cloud
    [[nodiscard]] bool lesemarkenOffen(const QString &partnerUid) const;
    // Sends the marks the cloud has not taken yet again; the short sync runs it.
    void lesemarkenNachholen();
    QFuture<std::optional<QByteArray>> datei(const NachrichtModel &n);

signals:
    void gesendet(const QString &chatId);
    // the marks of a chat failed again when they were sent once more; they stay set here
    void lesemarkenFehlgeschlagen(const QString &meldung);

private:
    QFuture<void> senden(const QString &partnerUid, NachrichtModel n);
    QFuture<QList<NachrichtModel>> lies(const Abfrage &abfrage, const QSet<QString> &ohne);
    QFuture<void> mitDatei(const QString &partnerUid,
                           NachrichtTyp typ,
                           const QByteArray &bytes,
                           const QString &endung,
                           const QString &mime);

    QFuture<void> markiere(const QString &ich, const QString &chat, bool nachgeholt);
    // The messages of `chat` that `ich` did not send and has not read, as the cloud counts them.
    QFuture<qint64> zaehleUngelesene(const QString &ich, const QString &chat);

    Dienste m_dienste;
    // The read marks of this device: the chats whose call has not succeeded, and for each chat
    // marked the number of its last marking, so that a count asked before it cannot bring
    // back what the user has already seen read.
    QSet<QString> m_markenOffen;
    QHash<QString, quint64> m_markiertAls;
    quint64 m_markierungen = 0;
};
