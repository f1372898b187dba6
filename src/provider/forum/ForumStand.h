#pragma once

#include "provider/forum/ForumDienst.h"

#include <QObject>
#include <QSet>
#include <QString>

class Einstellungen;

// One list the forum pages watch: read when first asked for and again only when a page asks.
template <typename T> struct ForumZustand
{
    bool gelesen = false;
    bool laedt = false;
    ForumListe<T> liste;
};

// What the forum pages see: topics, the newest posts and broadcasts, the moderators, and the
// computer's bookmarks and consents. Nothing listens for live changes; a page that changes
// something reads again the lists it changed.
class ForumStand : public QObject
{
    Q_OBJECT

public:
    ForumStand(ForumDienst &dienst, Einstellungen &einstellungen, QObject *parent = nullptr);

    [[nodiscard]] ForumDienst &dienst() { return m_dienst; }
    [[nodiscard]] const ForumZustand<ForumThema> &themen();
    [[nodiscard]] const ForumZustand<ForumBeitrag> &beitraege();
    [[nodiscard]] const ForumZustand<BroadcastNachricht> &broadcasts();
    [[nodiscard]] const ForumZustand<ModeratorEintrag> &moderatoren();

    void themenNeu();
    void beitraegeNeu();
    void broadcastsNeu();
    void moderatorenNeu();
    // topics, posts and broadcasts
    void allesNeu();

    [[nodiscard]] bool istAdmin() const;
    // Administrators and appointed moderators; while the list loads, only administrators.
    [[nodiscard]] bool darfModerieren();

    [[nodiscard]] const QSet<QString> &lesezeichen() const { return m_lesezeichen; }
    void lesezeichenUmschalten(const QString &beitragId);

    // The consent to show one's name, address and job in the forum: given per account on this
    // computer, so another account signing in here is asked again.
    [[nodiscard]] bool hatEingewilligt() const;
    void einwilligen();

signals:
    void geaendert();

private:
    template <typename T, typename Lesen> void lade(ForumZustand<T> &zustand, Lesen lesen);
    template <typename T>
    const ForumZustand<T> &bereit(ForumZustand<T> &z, void (ForumStand::*neu)());

    ForumDienst &m_dienst;
    Einstellungen &m_einstellungen;
    ForumZustand<ForumThema> m_themen;
    ForumZustand<ForumBeitrag> m_beitraege;
    ForumZustand<BroadcastNachricht> m_broadcasts;
    ForumZustand<ModeratorEintrag> m_moderatoren;
    QSet<QString> m_lesezeichen;
};

namespace forum {

inline const QString lesezeichenSchluessel = QStringLiteral("forum_lesezeichen");
inline const QString einwilligungPraefix = QStringLiteral("forum_opt_in_");

// What the topic view shows: no topic chosen is all posts; a top topic keeps its own posts and
// those of its subtopics, a subtopic its own; then, for a search text that is not blank, the
// posts whose text, shown author name or field of expertise holds it, ignoring case.
struct ForumFilter
{
    std::optional<QString> themaId;
    std::optional<QString> unterthemaId;
    QString suche;
};
[[nodiscard]] QList<ForumBeitrag> gefiltert(const QList<ForumBeitrag> &beitraege,
                                            const QList<ForumThema> &themen,
                                            const ForumFilter &filter);
// The subtopics of a top topic, in the topics' order.
[[nodiscard]] QList<ForumThema> unterthemen(const QList<ForumThema> &themen, const QString &oberId);

// A JSON array of texts; anything else reads as no bookmarks.
[[nodiscard]] QSet<QString> lesezeichenAus(const QString &text);
[[nodiscard]] QString lesezeichenText(const QSet<QString> &ids);

} // namespace forum
