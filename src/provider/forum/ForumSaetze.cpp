/*
 * Turns the forum's cloud documents into records and back, and works out what a post or reply
 * shows: the name, the extra line, the reactions, whether it may still be edited. Reading goes
 * through ForumLeser, which takes a default for a missing key and remembers any value of the wrong
 * kind. The readers fetch every field first and ask gut() last, so one bad field drops the whole
 * document; moderatorAus() does without it and always gives a record. The writers use the same
 * keys as the readers but leave out the id, which the readers take as an argument of its own.
 */
#include "provider/forum/ForumSaetze.h"

#include "kern/Datum.h"

using namespace Qt::StringLiterals;

namespace {

// Reads a document's fields with their defaults and notes any value of the wrong kind.
class ForumLeser
{
public:
    // Keeps only a reference, so the map must outlive the reader; the functions below use it as a
    // local while their argument is alive.
    explicit ForumLeser(const CloudMap &m)
        : m_m(m)
    {}

    // Once false it stays false, and it speaks only for the keys read so far, so it has to be
    // asked after the last one.
    [[nodiscard]] bool gut() const { return m_gut; }

    QString text(const QString &k, const QString &vorgabe = {})
    {
        const CloudWert w = m_m.value(k);
        if (w.istNull())
            return vorgabe;
        if (const auto t = w.text())
            return *t;
        m_gut = false;
        return vorgabe;
    }

    // Keeps an absent key (nullopt) apart from a stored empty text, which is a value. A value of
    // the wrong kind comes back as an empty text, but text() has then already marked the document
    // as unreadable.
    std::optional<QString> optText(const QString &k)
    {
        if (m_m.value(k).istNull())
            return std::nullopt;
        return text(k);
    }

    // The default is an argument because the fields differ: a topic without istOberthema is a top
    // topic, while a post without optInBestaetigt has no consent.
    bool flag(const QString &k, bool vorgabe)
    {
        const CloudWert w = m_m.value(k);
        if (w.istNull())
            return vorgabe;
        if (const auto f = w.flag())
            return *f;
        m_gut = false;
        return vorgabe;
    }

    qint64 ganz(const QString &k)
    {
        const CloudWert w = m_m.value(k);
        if (w.istNull())
            return 0;
        if (const auto z = w.zahl())
            return qint64(*z);
        m_gut = false;
        return 0;
    }

    QStringList texte(const CloudWert &w)
    {
        QStringList l;
        if (w.istNull())
            return l;
        if (w.art() != CloudWert::Art::liste) {
            m_gut = false;
            return l;
        }
        // Reading goes on after a bad element, but the mark stays: "a", 7, "b" gives a and b with
        // gut() false, so the record is dropped all the same.
        for (const CloudWert &e : w.liste()) {
            if (const auto t = e.text())
                l << *t;
            else
                m_gut = false;
        }
        return l;
    }

    QStringList texte(const QString &k) { return texte(m_m.value(k)); }

    // Each value goes through texte(), so one wrong element inside any list spoils the whole
    // document. A key whose value is null stays in the map with an empty list.
    QMap<QString, QStringList> listenKarte(const QString &k)
    {
        QMap<QString, QStringList> karte;
        const CloudWert w = m_m.value(k);
        if (w.istNull())
            return karte;
        if (w.art() != CloudWert::Art::map) {
            m_gut = false;
            return karte;
        }
        for (auto it = w.map().cbegin(); it != w.map().cend(); ++it)
            karte.insert(it.key(), texte(it.value()));
        return karte;
    }

    // Text that is no date reads as none; a value of another kind is wrong.
    std::optional<QDateTime> optZeit(const QString &k)
    {
        const CloudWert w = m_m.value(k);
        if (w.istNull())
            return std::nullopt;
        if (const auto z = w.zeit())
            return z->alsDatumZeit();
        if (const auto t = w.text())
            return datum::ausIso(*t);
        m_gut = false;
        return std::nullopt;
    }

    QDateTime zeit(const QString &k, const QDateTime &jetzt) { return optZeit(k).value_or(jetzt); }

private:
    const CloudMap &m_m;
    bool m_gut = true;
};

// Times are written in UTC with their zone, so posts of writers in different zones, and
// before and after a change of daylight saving time, order as they were written.
QString forumZeitText(const QDateTime &t)
{
    // Example: 14:30 at UTC+2 becomes 12:30 and 13:45 at UTC+1 becomes 12:45, which is the true
    // order; the local times would sort the other way round.
    return datum::isoText(t.toUTC());
}

CloudListe forumCloudListe(const QStringList &l)
{
    CloudListe c;
    for (const QString &t : l)
        c.append(CloudWert(t));
    return c;
}

} // namespace

namespace forum {

// These keys are stored in the documents, so changing one cuts off the reactions already saved
// under it. Everything but hilfreich maps to guteTipp, so a further enumerator needs a branch of
// its own.
QString schluessel(ForumReaktion art)
{
    return art == ForumReaktion::hilfreich ? u"hilfreich"_s : u"guteTipp"_s;
}

std::optional<ForumThema> themaAus(const QString &id, const CloudMap &m, const QDateTime &jetzt)
{
    ForumLeser l(m);
    ForumThema t;
    t.id = id;
    t.bezeichnung = l.text(u"bezeichnung"_s);
    t.beschreibung = l.text(u"beschreibung"_s);
    t.istOberthema = l.flag(u"istOberthema"_s, true);
    t.oberthemaId = l.optText(u"oberthemaId"_s);
    t.erstelltVon = l.text(u"erstelltVon"_s);
    t.erstelltAm = l.zeit(u"erstelltAm"_s, jetzt);
    t.sortierung = l.ganz(u"sortierung"_s);
    return l.gut() ? std::optional(t) : std::nullopt;
}

std::optional<ForumBeitrag> beitragAus(const QString &id, const CloudMap &m, const QDateTime &jetzt)
{
    ForumLeser l(m);
    ForumBeitrag b;
    b.id = id;
    b.autorUid = l.text(u"autorUid"_s);
    b.autorName = l.text(u"autorName"_s);
    b.autorEmail = l.text(u"autorEmail"_s);
    b.autorFirma = l.text(u"autorFirma"_s);
    b.autorRolle = l.text(u"autorRolle"_s);
    b.autorFachgebiet = l.text(u"autorFachgebiet"_s);
    b.profilbildUrl = l.optText(u"profilbildUrl"_s);
    b.autorVerifiziert = l.flag(u"autorVerifiziert"_s, false);
    b.text = l.text(u"text"_s);
    b.erstelltAm = l.zeit(u"erstelltAm"_s, jetzt);
    b.bearbeitetAm = l.optZeit(u"bearbeitetAm"_s);
    b.optInBestaetigt = l.flag(u"optInBestaetigt"_s, false);
    b.themaId = l.optText(u"themaId"_s);
    b.bildUrls = l.texte(u"bildUrls"_s);
    b.reaktionen = l.listenKarte(u"reaktionen"_s);
    b.antwortCount = l.ganz(u"antwortCount"_s);
    b.gemeldetVon = l.texte(u"gemeldetVon"_s);
    return l.gut() ? std::optional(b) : std::nullopt;
}

std::optional<ForumAntwort> antwortAus(const QString &id, const CloudMap &m, const QDateTime &jetzt)
{
    ForumLeser l(m);
    ForumAntwort a;
    a.id = id;
    a.beitragId = l.text(u"beitragId"_s);
    a.autorUid = l.text(u"autorUid"_s);
    a.autorName = l.text(u"autorName"_s);
    a.autorEmail = l.text(u"autorEmail"_s);
    a.autorFirma = l.text(u"autorFirma"_s);
    a.profilbildUrl = l.optText(u"profilbildUrl"_s);
    a.autorVerifiziert = l.flag(u"autorVerifiziert"_s, false);
    a.text = l.text(u"text"_s);
    a.erstelltAm = l.zeit(u"erstelltAm"_s, jetzt);
    a.optInBestaetigt = l.flag(u"optInBestaetigt"_s, false);
    a.erwaehnte = l.texte(u"erwaehnte"_s);
    return l.gut() ? std::optional(a) : std::nullopt;
}

std::optional<BroadcastNachricht>
broadcastAus(const QString &id, const CloudMap &m, const QDateTime &jetzt)
{
    ForumLeser l(m);
    BroadcastNachricht n;
    n.id = id;
    // The record's own initial value serves as the default, so a message without a title reads as
    // "Mitteilung" and one without a sender as "Admin".
    n.titel = l.text(u"titel"_s, n.titel);
    n.text = l.text(u"text"_s);
    n.senderName = l.text(u"senderName"_s, n.senderName);
    n.erstelltAm = l.zeit(u"erstelltAm"_s, jetzt);
    return l.gut() ? std::optional(n) : std::nullopt;
}

// Never fails, unlike the other readers: address and name fall back on the document id, which is
// the address the entry is stored under, and an appointment time that is missing or no date
// becomes `jetzt`.
ModeratorEintrag moderatorAus(const QString &id, const CloudMap &m, const QDateTime &jetzt)
{
    ModeratorEintrag e;
    e.email = m.value(u"email"_s).textOder(id);
    e.name = m.value(u"name"_s).textOder(id);
    e.ernanntAm = datum::ausIso(m.value(u"ernanntAm"_s).textOder()).value_or(jetzt);
    e.ernanntVon = m.value(u"ernanntVon"_s).textOder();
    e.uid = m.value(u"uid"_s).textOder();
    return e;
}

CloudMap zuCloud(const ForumThema &t)
{
    CloudMap m {{u"bezeichnung"_s, t.bezeichnung},
                {u"beschreibung"_s, t.beschreibung},
                {u"istOberthema"_s, CloudWert(t.istOberthema)},
                {u"erstelltVon"_s, t.erstelltVon},
                {u"erstelltAm"_s, forumZeitText(t.erstelltAm)},
                {u"sortierung"_s, CloudWert(t.sortierung)}};
    if (t.oberthemaId)
        m.insert(u"oberthemaId"_s, *t.oberthemaId);
    return m;
}

CloudMap zuCloud(const ForumBeitrag &b)
{
    CloudMap reaktionen;
    // listenKarte() reads this shape back: reaction key to list of user ids. A key with an empty
    // list is written too.
    for (auto it = b.reaktionen.cbegin(); it != b.reaktionen.cend(); ++it)
        reaktionen.insert(it.key(), forumCloudListe(it.value()));
    CloudMap m {{u"autorUid"_s, b.autorUid},
                {u"autorName"_s, b.autorName},
                {u"autorEmail"_s, b.autorEmail},
                {u"autorFirma"_s, b.autorFirma},
                {u"autorRolle"_s, b.autorRolle},
                {u"autorFachgebiet"_s, b.autorFachgebiet},
                {u"autorVerifiziert"_s, CloudWert(b.autorVerifiziert)},
                {u"text"_s, b.text},
                {u"erstelltAm"_s, forumZeitText(b.erstelltAm)},
                {u"optInBestaetigt"_s, CloudWert(b.optInBestaetigt)},
                {u"bildUrls"_s, forumCloudListe(b.bildUrls)},
                {u"reaktionen"_s, reaktionen},
                {u"antwortCount"_s, CloudWert(b.antwortCount)},
                {u"gemeldetVon"_s, forumCloudListe(b.gemeldetVon)}};
    // Left out rather than written empty, because optText() would read an empty text back as a
    // value.
    if (b.profilbildUrl)
        m.insert(u"profilbildUrl"_s, *b.profilbildUrl);
    if (b.bearbeitetAm)
        m.insert(u"bearbeitetAm"_s, forumZeitText(*b.bearbeitetAm));
    if (b.themaId)
        m.insert(u"themaId"_s, *b.themaId);
    return m;
}

CloudMap zuCloud(const ForumAntwort &a)
{
    CloudMap m {{u"beitragId"_s, a.beitragId},
                {u"autorUid"_s, a.autorUid},
                {u"autorName"_s, a.autorName},
                {u"autorEmail"_s, a.autorEmail},
                {u"autorFirma"_s, a.autorFirma},
                {u"autorVerifiziert"_s, CloudWert(a.autorVerifiziert)},
                {u"text"_s, a.text},
                {u"erstelltAm"_s, forumZeitText(a.erstelltAm)},
                {u"optInBestaetigt"_s, CloudWert(a.optInBestaetigt)},
                {u"erwaehnte"_s, forumCloudListe(a.erwaehnte)}};
    if (a.profilbildUrl)
        m.insert(u"profilbildUrl"_s, *a.profilbildUrl);
    return m;
}

CloudMap zuCloud(const BroadcastNachricht &n)
{
    return {{u"titel"_s, n.titel},
            {u"text"_s, n.text},
            {u"senderName"_s, n.senderName},
            {u"erstelltAm"_s, forumZeitText(n.erstelltAm)}};
}

CloudMap zuCloud(const ModeratorEintrag &e)
{
    return {{u"email"_s, e.email},
            {u"name"_s, e.name},
            {u"ernanntAm"_s, forumZeitText(e.ernanntAm)},
            {u"ernanntVon"_s, e.ernanntVon},
            {u"uid"_s, e.uid}};
}

QString angezeigterName(bool optInBestaetigt, const QString &autorName)
{
    return optInBestaetigt ? autorName : u"Anonymer Nutzer"_s;
}

QString angezeigterName(const ForumBeitrag &b)
{
    return angezeigterName(b.optInBestaetigt, b.autorName);
}

QString angezeigterName(const ForumAntwort &a)
{
    return angezeigterName(a.optInBestaetigt, a.autorName);
}

QString initiale(const QString &name)
{
    return name.isEmpty() ? u"?"_s : name.left(1).toUpper();
}

QString zusatzinfo(const ForumBeitrag &b)
{
    if (!b.optInBestaetigt)
        return {};
    // The order of the braces is the order shown. With "Elektro", an empty job title and "Muster"
    // the result is "Elektro · Muster", without a doubled separator.
    QStringList teile;
    for (const QString &t : {b.autorFachgebiet, b.autorRolle, b.autorFirma})
        if (!t.isEmpty())
            teile << t;
    return teile.join(u" · "_s);
}

// A post nobody reacted to in this way may lack the key; value() then gives an empty list and the
// count is 0.
int reaktionenAnzahl(const ForumBeitrag &b, ForumReaktion art)
{
    return int(b.reaktionen.value(schluessel(art)).size());
}

bool hatReagiert(const ForumBeitrag &b, const QString &uid, ForumReaktion art)
{
    return b.reaktionen.value(schluessel(art)).contains(uid);
}

// The check for an empty uid keeps a signed-out user from matching a post whose autorUid is
// missing and so reads as empty. The limit is 15 * 60 = 900 seconds: at 899 editing is allowed, at
// 900 it is not.
bool darfBearbeiten(const ForumBeitrag &b, const QString &uid, const QDateTime &jetzt)
{
    return !uid.isEmpty() && b.autorUid == uid && b.erstelltAm.secsTo(jetzt) < bearbeitungsSekunden;
}

} // namespace forum
