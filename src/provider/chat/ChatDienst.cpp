#include "provider/chat/ChatDienst.h"

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SchreibStapel.h"
#include "provider/sync/StorageService.h"

#include <QPromise>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString chatTag = u"Chat"_s;
const QString nachrichtenSammlung = u"nachrichten"_s;

QString typName(NachrichtTyp t)
{
    switch (t) {
    case NachrichtTyp::text:
        return u"text"_s;
    case NachrichtTyp::bild:
        return u"bild"_s;
    case NachrichtTyp::audio:
        return u"audio"_s;
    case NachrichtTyp::projektLink:
        return u"projektLink"_s;
    }
    return u"text"_s;
}

NachrichtTyp typVon(const QString &n)
{
    for (const NachrichtTyp t :
         {NachrichtTyp::text, NachrichtTyp::bild, NachrichtTyp::audio, NachrichtTyp::projektLink})
        if (typName(t) == n)
            return t;
    return NachrichtTyp::text;
}

std::optional<QString> optText(const CloudMap &m, const QString &k)
{
    const CloudWert w = m.value(k);
    if (w.art() != CloudWert::Art::text)
        return std::nullopt;
    return w.textOder();
}

CloudMap zuCloud(const NachrichtModel &n)
{
    CloudMap m {
        {u"senderUid"_s, n.senderUid}, {u"senderName"_s, n.senderName}, {u"typ"_s, typName(n.typ)}};
    if (n.text)
        m.insert(u"text"_s, *n.text);
    if (n.mediaPfad)
        m.insert(u"mediaPfad"_s, *n.mediaPfad);
    if (n.projektId)
        m.insert(u"projektId"_s, *n.projektId);
    if (n.projektName)
        m.insert(u"projektName"_s, *n.projektName);
    // ordered by this text on every device: written in UTC
    m.insert(u"gesendtAm"_s, datum::isoText(n.gesendtAm.toUTC()));
    m.insert(u"gelesen"_s, CloudWert(n.gelesen));
    return m;
}

std::optional<NachrichtModel> ausCloud(const Dokument &d)
{
    NachrichtModel n;
    n.id = d.id;
    n.senderUid = d.daten.value(u"senderUid"_s).textOder();
    const auto zeit = datum::ausIso(d.daten.value(u"gesendtAm"_s).textOder());
    // a message without sender or time is no message of ours; the others still show
    if (n.senderUid.isEmpty() || !zeit)
        return std::nullopt;
    n.gesendtAm = *zeit;
    n.senderName = d.daten.value(u"senderName"_s).textOder();
    n.typ = typVon(d.daten.value(u"typ"_s).textOder());
    n.text = optText(d.daten, u"text"_s);
    n.mediaPfad = optText(d.daten, u"mediaPfad"_s);
    n.projektId = optText(d.daten, u"projektId"_s);
    n.projektName = optText(d.daten, u"projektName"_s);
    n.gelesen = d.daten.value(u"gelesen"_s).flag().value_or(false);
    return n;
}

QFuture<void> chatFehlschlag(const QString &meldung)
{
    return QtFuture::makeExceptionalFuture(std::make_exception_ptr(Fehler(meldung)));
}

} // namespace

ChatDienst::ChatDienst(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{
    // another user's marks are none of this one's to send
    connect(&m_dienste.anmeldung, &Anmeldung::nutzerGeaendert, this, [this] {
        m_markenOffen.clear();
        m_markiertAls.clear();
    });
}

QString ChatDienst::chatId(const QString &a, const QString &b)
{
    return a < b ? a + u'_' + b : b + u'_' + a;
}

QString ChatDienst::vorschau(const NachrichtModel &n)
{
    switch (n.typ) {
    case NachrichtTyp::text:
        return n.text.value_or(QString());
    case NachrichtTyp::bild:
        return u"📷 Bild"_s;
    case NachrichtTyp::audio:
        return u"🎤 Sprachnachricht"_s;
    case NachrichtTyp::projektLink:
        return u"📁 Projekt: "_s + n.projektName.value_or(QString());
    }
    return {};
}

QString ChatDienst::uid() const
{
    const auto n = m_dienste.anmeldung.nutzer();
    return n ? n->uid : QString();
}

QFuture<QList<ChatUebersicht>> ChatDienst::chats()
{
    const QString ich = uid();
    if (ich.isEmpty())
        return QtFuture::makeReadyFuture(QList<ChatUebersicht> {});
    using Liste = QList<ChatUebersicht>;
    auto halt = std::make_shared<fortsetzung::GehaltenesVersprechen<Liste>>();
    QFuture<Liste> ergebnis = halt->versprechen.future();
    const quint64 markiertVorher = m_markierungen;
    const auto fertig = [this, halt, markiertVorher](Liste l) {
        // a chat marked on this device is read, whatever the cloud counted before it took
        // the marks
        for (ChatUebersicht &c : l)
            if (m_markenOffen.contains(c.chatId) || m_markiertAls.value(c.chatId) > markiertVorher)
                c.ungelesen = 0;
        std::sort(l.begin(), l.end(), [](const ChatUebersicht &a, const ChatUebersicht &b) {
            return a.letzteAktivitaet > b.letzteAktivitaet;
        });
        halt->versprechen.addResult(l);
        halt->gehalten = true;
        halt->versprechen.finish();
    };
    fortsetzung::frage(
        this,
        chatTag,
        [this, ich] {
            return m_dienste.dokumente.abfragen(
                Abfrage::auf(sammlungen::chats).wo(u"teilnehmer"_s, Vergleich::enthaelt, ich));
        },
        [this, ich, fertig](const QList<Dokument> &treffer) {
            auto liste = std::make_shared<Liste>();
            for (const Dokument &d : treffer) {
                ChatUebersicht c;
                c.chatId = d.id;
                for (const CloudWert &w : d.daten.value(u"teilnehmer"_s).liste())
                    if (w.textOder() != ich)
                        c.partnerUid = w.textOder();
                c.letzteNachricht = d.daten.value(u"letzteNachricht"_s).textOder();
                c.letzteAktivitaet = datum::ausIso(d.daten.value(u"letzteAktivitaet"_s).textOder())
                                         .value_or(QDateTime());
                *liste << c;
            }
            auto offen = std::make_shared<qsizetype>(liste->size());
            if (*offen == 0) {
                fertig(*liste);
                return;
            }
            // the counts of all chats at once, each in one call that the cloud decides once
            // for the chat instead of for every unread message
            for (qsizetype i = 0; i < liste->size(); ++i) {
                const QString chat = liste->at(i).chatId;
                const auto eintragen = [liste, offen, fertig, i](qint64 n) {
                    (*liste)[i].ungelesen = int(n);
                    if (--*offen == 0)
                        fertig(*liste);
                };
                fortsetzung::frage(
                    this,
                    chatTag,
                    [this, ich, chat] { return zaehleUngelesene(ich, chat); },
                    eintragen,
                    // a count that fails counts 0
                    [eintragen](const QString &) { eintragen(0); });
            }
        },
        [fertig](const QString &f) {
            logbuch::eintrag(chatTag, u"Chats nicht gelesen: "_s + f);
            fertig({});
        });
    return ergebnis;
}

QFuture<qint64> ChatDienst::zaehleUngelesene(const QString &ich, const QString &chat)
{
    const Abfrage einzeln =
        Abfrage::auf(sammlungen::chats + u'/' + chat + u'/' + nachrichtenSammlung)
            .wo(u"senderUid"_s, Vergleich::ungleich, ich)
            .wo(u"gelesen"_s, Vergleich::gleich, false);
    return fortsetzung::wennFertig(
               m_dienste.funktionen.aufrufen(u"chatUngelesen"_s, {{"chatId", json::utf8(chat)}}),
               this,
               [this, einzeln](QFuture<json::Json> f) -> QFuture<qint64> {
                   try {
                       return QtFuture::makeReadyFuture(json::ganzOder(f.result(), "ungelesen", 0));
                   } catch (const CloudFehler &e) {
                       // a cloud from before the call counts the messages themselves
                       if (e.code() != u"not-found"_s)
                           throw;
                   }
                   return m_dienste.dokumente.zaehle(einzeln);
               })
        .unwrap();
}

QFuture<QList<NachrichtModel>> ChatDienst::nachrichten(const QString &partnerUid)
{
    const QString ich = uid();
    if (ich.isEmpty())
        return QtFuture::makeReadyFuture(QList<NachrichtModel> {});
    const QString pfad =
        sammlungen::chats + u'/' + chatId(ich, partnerUid) + u'/' + nachrichtenSammlung;
    return lies(Abfrage::auf(pfad).sortiertNach(u"gesendtAm"_s).letzte(seitenGroesse), {});
}

QFuture<QList<NachrichtModel>>
ChatDienst::aeltere(const QString &partnerUid, const QDateTime &vor, const QSet<QString> &gezeigt)
{
    const QString ich = uid();
    if (ich.isEmpty() || !vor.isValid())
        return QtFuture::makeReadyFuture(QList<NachrichtModel> {});
    const QString pfad =
        sammlungen::chats + u'/' + chatId(ich, partnerUid) + u'/' + nachrichtenSammlung;
    // the instant of the oldest shown is read again: messages of one instant have no order, and
    // those of it not shown yet belong to the page before
    return lies(Abfrage::auf(pfad)
                    .wo(u"gesendtAm"_s, Vergleich::kleinerGleich, datum::isoText(vor.toUTC()))
                    .sortiertNach(u"gesendtAm"_s)
                    .letzte(seitenGroesse + int(gezeigt.size())),
                gezeigt);
}

QFuture<QList<NachrichtModel>> ChatDienst::lies(const Abfrage &abfrage, const QSet<QString> &ohne)
{
    return m_dienste.dokumente.abfragen(abfrage).then([ohne](const QList<Dokument> &docs) {
        QList<NachrichtModel> l;
        for (const Dokument &d : docs) {
            if (ohne.contains(d.id))
                continue;
            if (const auto n = ausCloud(d))
                l << *n;
            else
                logbuch::eintrag(chatTag, u"Nachricht übersprungen: "_s + d.id);
        }
        // at most a page, the newest of it
        if (l.size() > seitenGroesse)
            l.remove(0, l.size() - seitenGroesse);
        return l;
    });
}

QFuture<int> ChatDienst::ungelesen()
{
    return chats().then([](const QList<ChatUebersicht> &l) {
        int n = 0;
        for (const ChatUebersicht &c : l)
            n += c.ungelesen;
        return n;
    });
}

QFuture<std::optional<QString>> ChatDienst::findeKonto(const QString &email)
{
    const QString adresse = email.trimmed().toLower();
    return m_dienste.dokumente
        .abfragen(
            Abfrage::auf(sammlungen::nutzer).wo(u"email"_s, Vergleich::gleich, adresse).begrenzt(1))
        .then([](const QList<Dokument> &t) -> std::optional<QString> {
            if (t.isEmpty())
                return std::nullopt;
            const QString uid = t.first().daten.value(u"uid"_s).textOder(t.first().id);
            return uid.isEmpty() ? std::nullopt : std::optional(uid);
        });
}

QFuture<void> ChatDienst::senden(const QString &partnerUid, NachrichtModel n)
{
    const QString ich = uid();
    if (ich.isEmpty())
        return chatFehlschlag(u"Bitte zuerst anmelden."_s);
    if (partnerUid.isEmpty() || partnerUid == ich)
        return chatFehlschlag(u"Bitte einen Kontakt wählen."_s);
    n.senderUid = ich;
    n.senderName = m_dienste.name ? m_dienste.name() : QString();
    n.gesendtAm = m_dienste.uhr.jetzt();
    n.gelesen = false;
    const QString chat = chatId(ich, partnerUid);
    const QString chatPfad = sammlungen::chats + u'/' + chat;
    const QString nachricht = chatPfad + u'/' + nachrichtenSammlung + u'/' + n.id;
    const CloudMap daten = zuCloud(n);
    const CloudMap vorschauFelder = {{u"letzteNachricht"_s, vorschau(n)},
                                     {u"letzteAktivitaet"_s, datum::isoText(n.gesendtAm.toUTC())}};
    // The previews in both contact lists: updates of entries that must be there, so a message
    // to someone who is no contact stores nothing at all.
    const QStringList eintraege = {sammlungen::kontakte + u'/' + partnerUid + u"/liste/"_s + ich,
                                   sammlungen::kontakte + u'/' + ich + u"/liste/"_s + partnerUid};
    const QDateTime sendezeit = n.gesendtAm;
    const CloudListe teilnehmer {CloudWert(ich), CloudWert(partnerUid)};
    auto schreiben = m_dienste.dokumente.fuehreTransaktionAus([=](Transaktion &t) {
        // A message that arrives after a later one (a slow line, two sending at once) leaves the
        // later one's preview in place: the preview shows the newest message, not the last sent.
        const auto spaeter = [&](const Dokument &d) {
            const auto bisher = datum::ausIso(d.daten.value(u"letzteAktivitaet"_s).textOder());
            return !d.existiert || !bisher || !(*bisher > sendezeit);
        };
        const Dokument chatDok = t.lies(chatPfad);
        QList<Dokument> kontakte;
        for (const QString &e : eintraege)
            kontakte << t.lies(e);
        t.setze(nachricht, daten, Schreibart::ersetzen);
        CloudMap kopf = {{u"teilnehmer"_s, teilnehmer}};
        if (spaeter(chatDok))
            kopf.insert(vorschauFelder);
        t.setze(chatPfad, kopf, Schreibart::zusammenfuehren);
        for (qsizetype i = 0; i < eintraege.size(); ++i)
            if (spaeter(kontakte[i]))
                t.aktualisiere(eintraege[i], vorschauFelder);
    });
    return fortsetzung::wennFertig(schreiben, this, [this, chat](const QFuture<void> &f) {
        QFuture<void>(f).waitForFinished();
        emit gesendet(chat);
    });
}

QFuture<void> ChatDienst::text(const QString &partnerUid, const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QtFuture::makeReadyFuture();
    NachrichtModel n;
    n.id = ids::uuid();
    n.typ = NachrichtTyp::text;
    n.text = t;
    return senden(partnerUid, n);
}

QFuture<void> ChatDienst::mitDatei(const QString &partnerUid,
                                   NachrichtTyp typ,
                                   const QByteArray &bytes,
                                   const QString &endung,
                                   const QString &mime)
{
    const QString ich = uid();
    if (ich.isEmpty())
        return chatFehlschlag(u"Bitte zuerst anmelden."_s);
    NachrichtModel n;
    n.id = ids::uuid();
    n.typ = typ;
    const QString pfad =
        sammlungen::chatDateien + u'/' + chatId(ich, partnerUid) + u'/' + n.id + endung;
    return fortsetzung::wennFertig(
               m_dienste.dateien.hochladenBytes(bytes, mime, pfad),
               this,
               [this, n, pfad, partnerUid](const QFuture<std::optional<QString>> &f) mutable {
                   if (!fortsetzung::wertOder<std::optional<QString>>(f, std::nullopt))
                       return chatFehlschlag(
                           u"Die Datei konnte nicht hochgeladen werden. Bitte erneut senden."_s);
                   n.mediaPfad = pfad;
                   return senden(partnerUid, n);
               })
        .unwrap();
}

QFuture<void> ChatDienst::bild(const QString &partnerUid, const QByteArray &jpeg)
{
    return mitDatei(partnerUid, NachrichtTyp::bild, jpeg, u".jpg"_s, u"image/jpeg"_s);
}

QFuture<void> ChatDienst::sprachnachricht(const QString &partnerUid, const QByteArray &m4a)
{
    return mitDatei(partnerUid, NachrichtTyp::audio, m4a, u".m4a"_s, u"audio/mp4"_s);
}

QFuture<void>
ChatDienst::projektLink(const QString &partnerUid, const QString &projektId, const QString &name)
{
    NachrichtModel n;
    n.id = ids::uuid();
    n.typ = NachrichtTyp::projektLink;
    n.projektId = projektId;
    n.projektName = name;
    return senden(partnerUid, n);
}

QFuture<void> ChatDienst::alsGelesen(const QString &partnerUid)
{
    const QString ich = uid();
    if (ich.isEmpty() || partnerUid.isEmpty())
        return QtFuture::makeReadyFuture();
    const QString chat = chatId(ich, partnerUid);
    m_markenOffen.insert(chat);
    m_markiertAls.insert(chat, ++m_markierungen);
    return markiere(ich, chat, false);
}

bool ChatDienst::lesemarkenOffen(const QString &partnerUid) const
{
    const QString ich = uid();
    return !ich.isEmpty() && m_markenOffen.contains(chatId(ich, partnerUid));
}

void ChatDienst::lesemarkenNachholen()
{
    const QString ich = uid();
    if (ich.isEmpty())
        return;
    for (const QString &chat : QSet<QString>(m_markenOffen))
        (void)markiere(ich, chat, true);
}

QFuture<void> ChatDienst::markiere(const QString &ich, const QString &chat, bool nachgeholt)
{
    // A long unread chat gives many thousand marks: the cloud decides the reader's right once
    // for the chat and sets them all itself, instead of the device fetching each message and
    // writing it back.
    const quint64 markierung = m_markiertAls.value(chat);
    return fortsetzung::wennFertig(
        m_dienste.funktionen.aufrufen(u"chatGelesen"_s, {{"chatId", json::utf8(chat)}}),
        this,
        [this, ich, chat, nachgeholt, markierung](const QFuture<json::Json> &f) {
            try {
                QFuture<json::Json>(f).waitForFinished();
            } catch (const std::exception &e) {
                const auto *cloud = dynamic_cast<const CloudFehler *>(&e);
                // a refusal stays one: the chat counts what the cloud counts
                const bool endgueltig = cloud
                    && (cloud->code() == u"permission-denied"_s
                        || cloud->code() == u"invalid-argument"_s
                        || cloud->code() == u"not-found"_s);
                if (endgueltig && uid() == ich)
                    m_markenOffen.remove(chat);
                logbuch::eintrag(chatTag, u"alsGelesenMarkieren Fehler: "_s + fehlerText(e));
                // the first failure is the line's; one that persists is the user's to know
                if (nachgeholt && !endgueltig)
                    emit lesemarkenFehlgeschlagen(
                        u"Die Lesebestätigungen konnten nicht übertragen werden: "_s
                        + fehlerText(e));
                throw;
            }
            // a later marking of the same chat still waits for its own answer
            if (uid() == ich && m_markiertAls.value(chat) == markierung)
                m_markenOffen.remove(chat);
        });
}

QFuture<std::optional<QByteArray>> ChatDienst::datei(const NachrichtModel &n)
{
    if (!n.mediaPfad)
        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
    return m_dienste.dateien.herunterladenBytes(*n.mediaPfad);
}
