/*
 * Holds the forum's lists, the bookmarks and the consent. An accessor such as themen() starts the
 * first load through bereit() and lade() and returns the present state at once; geaendert() tells
 * when that state has changed and is worth reading again. A list already asked for is loaded anew
 * only by its Neu method. Bookmarks and consent are kept in the settings, and the free functions
 * filter posts and convert bookmarks to text and back.
 */
#include "provider/forum/ForumStand.h"

#include "plattform/Einstellungen.h"
#include "plattform/Fortsetzung.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace forum {

QList<ForumThema> unterthemen(const QList<ForumThema> &themen, const QString &oberId)
{
    QList<ForumThema> l;
    for (const ForumThema &t : themen)
        if (!t.istOberthema && t.oberthemaId == oberId)
            l << t;
    return l;
}

QList<ForumBeitrag> gefiltert(const QList<ForumBeitrag> &beitraege,
                              const QList<ForumThema> &themen,
                              const ForumFilter &filter)
{
    QSet<QString> ids;
    // A subtopic outranks the topic. Topic "a" with subtopics "a1" and "a2" gives the ids a, a1
    // and a2; posts without a topic drop out under either filter.
    if (filter.unterthemaId) {
        ids.insert(*filter.unterthemaId);
    } else if (filter.themaId) {
        ids.insert(*filter.themaId);
        for (const ForumThema &t : unterthemen(themen, *filter.themaId))
            ids.insert(t.id);
    }
    const bool suchen = !filter.suche.trimmed().isEmpty();
    const QString nadel = filter.suche.toLower();
    QList<ForumBeitrag> l;
    for (const ForumBeitrag &b : beitraege) {
        if ((filter.themaId || filter.unterthemaId) && !(b.themaId && ids.contains(*b.themaId)))
            continue;
        // Searches the shown name, so the real name of an author who did not agree to show it
        // finds nothing.
        if (suchen && !b.text.toLower().contains(nadel)
            && !angezeigterName(b).toLower().contains(nadel)
            && !b.autorFachgebiet.toLower().contains(nadel))
            continue;
        l << b;
    }
    return l;
}

// Text that is no JSON array gives an empty set, which also covers a first start without the
// setting; elements that are no strings are skipped.
QSet<QString> lesezeichenAus(const QString &text)
{
    QSet<QString> ids;
    const QJsonDocument d = QJsonDocument::fromJson(text.toUtf8());
    if (!d.isArray())
        return ids;
    for (const auto &w : d.array())
        if (w.isString())
            ids.insert(w.toString());
    return ids;
}

QString lesezeichenText(const QSet<QString> &ids)
{
    // A QSet has no fixed order, so sorting makes the same bookmarks always give the same text.
    QStringList sortiert(ids.cbegin(), ids.cend());
    std::sort(sortiert.begin(), sortiert.end());
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(sortiert)).toJson(QJsonDocument::Compact));
}

} // namespace forum

ForumStand::ForumStand(ForumDienst &dienst, Einstellungen &einstellungen, QObject *parent)
    : QObject(parent)
    , m_dienst(dienst)
    , m_einstellungen(einstellungen)
    , m_lesezeichen(forum::lesezeichenAus(
          einstellungen.text(forum::lesezeichenSchluessel).value_or(QString())))
{}

template <typename T, typename Lesen> void ForumStand::lade(ForumZustand<T> &zustand, Lesen lesen)
{
    // Set before anything is asked or emitted: a slot of geaendert() that calls the accessor again
    // would otherwise start another load. It stays set after a failure, so a failed list is not
    // asked for over and over.
    zustand.gelesen = true;
    zustand.laedt = true;
    // The continuation uses this pointer after lade() has returned, so the state must be a member
    // of this object.
    ForumZustand<T> *z = &zustand;
    fortsetzung::wennFertig(lesen(), this, [this, z](const QFuture<ForumListe<T>> &f) {
        z->laedt = false;
        z->liste = fortsetzung::wertOder<ForumListe<T>>(
            f, ForumListe<T> {{}, u"Das Forum ist nicht erreichbar."_s});
        emit geaendert();
    });
    emit geaendert();
}

template <typename T>
const ForumZustand<T> &ForumStand::bereit(ForumZustand<T> &z, void (ForumStand::*neu)())
{
    if (!z.gelesen)
        (this->*neu)();
    return z;
}

const ForumZustand<ForumThema> &ForumStand::themen()
{
    return bereit(m_themen, &ForumStand::themenNeu);
}

const ForumZustand<ForumBeitrag> &ForumStand::beitraege()
{
    return bereit(m_beitraege, &ForumStand::beitraegeNeu);
}

const ForumZustand<BroadcastNachricht> &ForumStand::broadcasts()
{
    return bereit(m_broadcasts, &ForumStand::broadcastsNeu);
}

const ForumZustand<ModeratorEintrag> &ForumStand::moderatoren()
{
    return bereit(m_moderatoren, &ForumStand::moderatorenNeu);
}

void ForumStand::themenNeu()
{
    lade(m_themen, [this] { return m_dienst.themen(); });
}

void ForumStand::beitraegeNeu()
{
    lade(m_beitraege, [this] { return m_dienst.beitraege(); });
}

void ForumStand::broadcastsNeu()
{
    lade(m_broadcasts, [this] { return m_dienst.broadcasts(); });
}

void ForumStand::moderatorenNeu()
{
    lade(m_moderatoren, [this] { return m_dienst.moderatoren(); });
}

void ForumStand::allesNeu()
{
    themenNeu();
    beitraegeNeu();
    broadcastsNeu();
    moderatorenNeu();
}

bool ForumStand::istAdmin() const
{
    return m_dienst.istAdmin(m_dienst.email());
}

// Not const because it may start loading the moderators. Until they have arrived an appointed
// moderator gets false, so ask again after geaendert().
bool ForumStand::darfModerieren()
{
    return ForumDienst::istModerator(
        m_dienst.email(), m_dienst.uid(), istAdmin(), moderatoren().liste.eintraege);
}

void ForumStand::lesezeichenUmschalten(const QString &beitragId)
{
    // remove() returns false when the id was not in the set, which is the case for adding it.
    if (!m_lesezeichen.remove(beitragId))
        m_lesezeichen.insert(beitragId);
    m_einstellungen.setzeText(forum::lesezeichenSchluessel, forum::lesezeichenText(m_lesezeichen));
    emit geaendert();
}

bool ForumStand::hatEingewilligt() const
{
    const QString uid = m_dienst.uid();
    // Consent belongs to the account, so another user on the same installation is asked anew;
    // signed out there is none.
    return !uid.isEmpty() && m_einstellungen.flag(forum::einwilligungPraefix + uid).value_or(false);
}

void ForumStand::einwilligen()
{
    const QString uid = m_dienst.uid();
    if (!uid.isEmpty())
        m_einstellungen.setzeFlag(forum::einwilligungPraefix + uid, true);
}
