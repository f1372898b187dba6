#include "provider/forum/ForumDienst.h"

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Log.h"
#include "models/firma/Email.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SchreibStapel.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString forumTag = u"Forum"_s;

QString forumBeitragPfad(const QString &id)
{
    return sammlungen::forum + u'/' + id;
}

QString forumAntwortenPfad(const QString &beitragId)
{
    return forumBeitragPfad(beitragId) + u'/' + sammlungen::antworten;
}

QString forumModeratorPfad(const QString &email)
{
    return sammlungen::moderatoren + u'/' + email;
}

template <typename T> QFuture<T> forumFertig(T wert)
{
    return QtFuture::makeReadyFuture(std::move(wert));
}

QString forumKeineAdminBerechtigung()
{
    return u"Keine Admin-Berechtigung."_s;
}

} // namespace

ForumDienst::ForumDienst(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{}

QString ForumDienst::uid() const
{
    const auto n = m_dienste.anmeldung.nutzer();
    return n ? n->uid : QString();
}

QString ForumDienst::email() const
{
    const auto n = m_dienste.anmeldung.nutzer();
    return n ? n->email.value_or(QString()) : QString();
}

bool ForumDienst::istAdmin(const QString &email) const
{
    return firma::istAdminEmail(
        email, m_dienste.adminAdressen ? m_dienste.adminAdressen() : QStringList());
}

QDateTime ForumDienst::jetzt() const
{
    return m_dienste.uhr.jetzt();
}

template <typename T, typename Lesen>
QFuture<ForumListe<T>> ForumDienst::liste(const Abfrage &abfrage, Lesen lesen)
{
    if (uid().isEmpty())
        return forumFertig(ForumListe<T> {});
    const QDateTime zeit = jetzt();
    auto halt = std::make_shared<fortsetzung::GehaltenesVersprechen<ForumListe<T>>>();
    QFuture<ForumListe<T>> ergebnis = halt->versprechen.future();
    const auto melde = [halt](ForumListe<T> l) {
        halt->versprechen.addResult(std::move(l));
        halt->gehalten = true;
        halt->versprechen.finish();
    };
    fortsetzung::frage(
        this,
        forumTag,
        [this, abfrage] { return m_dienste.dokumente.abfragen(abfrage); },
        [melde, lesen, zeit](const QList<Dokument> &docs) {
            ForumListe<T> l;
            for (const Dokument &d : docs) {
                if (const std::optional<T> satz = lesen(d.id, d.daten, zeit))
                    l.eintraege << *satz;
                else
                    logbuch::eintrag(forumTag, u"Dokument nicht lesbar: "_s + d.pfad);
            }
            melde(std::move(l));
        },
        [melde](const QString &f) {
            logbuch::eintrag(forumTag, u"Forum nicht gelesen: "_s + f);
            melde({{}, f});
        });
    return ergebnis;
}

QFuture<ForumListe<ForumThema>> ForumDienst::themen()
{
    return liste<ForumThema>(Abfrage::auf(sammlungen::forumThemen).sortiertNach(u"sortierung"_s),
                             forum::themaAus);
}

QFuture<ForumListe<ForumBeitrag>> ForumDienst::beitraege()
{
    return liste<ForumBeitrag>(
        Abfrage::auf(sammlungen::forum).sortiertNach(u"erstelltAm"_s, true).begrenzt(200),
        forum::beitragAus);
}

QFuture<ForumListe<ForumAntwort>> ForumDienst::antworten(const QString &beitragId)
{
    return liste<ForumAntwort>(
        Abfrage::auf(forumAntwortenPfad(beitragId)).sortiertNach(u"erstelltAm"_s),
        forum::antwortAus);
}

QFuture<ForumListe<BroadcastNachricht>> ForumDienst::broadcasts()
{
    return liste<BroadcastNachricht>(
        Abfrage::auf(sammlungen::broadcasts).sortiertNach(u"erstelltAm"_s, true).begrenzt(20),
        forum::broadcastAus);
}

QFuture<ForumListe<ModeratorEintrag>> ForumDienst::moderatoren()
{
    return liste<ModeratorEintrag>(Abfrage::auf(sammlungen::moderatoren),
                                   [](const QString &id, const CloudMap &m, const QDateTime &zeit) {
                                       return std::optional(forum::moderatorAus(id, m, zeit));
                                   });
}

QFuture<void> ForumDienst::beitragPosten(const ForumAutor &autor,
                                         const QString &fachgebiet,
                                         const QString &text,
                                         const std::optional<QString> &themaId,
                                         const QStringList &bildUrls)
{
    ForumBeitrag b;
    b.id = ids::uuid();
    b.autorUid = autor.uid;
    b.autorName = autor.name;
    b.autorEmail = autor.email;
    b.autorFirma = autor.firma;
    b.autorRolle = autor.titel;
    b.autorFachgebiet = fachgebiet;
    b.text = text.trimmed();
    b.erstelltAm = jetzt();
    b.optInBestaetigt = true;
    b.themaId = themaId;
    b.bildUrls = bildUrls;
    return m_dienste.dokumente.setze(
        forumBeitragPfad(b.id), forum::zuCloud(b), Schreibart::ersetzen);
}

QFuture<void> ForumDienst::antwortPosten(const QString &beitragId,
                                         const ForumAutor &autor,
                                         const QString &text,
                                         bool optIn)
{
    ForumAntwort a;
    a.id = ids::uuid();
    a.beitragId = beitragId;
    a.autorUid = autor.uid;
    a.autorName = autor.name;
    a.autorEmail = autor.email;
    a.autorFirma = autor.firma;
    a.text = text.trimmed();
    a.erstelltAm = jetzt();
    // a reply shows its author only when he agreed to it, as a post does
    a.optInBestaetigt = optIn;
    SchreibStapel stapel;
    stapel.setze(
        forumAntwortenPfad(beitragId) + u'/' + a.id, forum::zuCloud(a), Schreibart::ersetzen);
    stapel.aktualisiere(forumBeitragPfad(beitragId),
                        {{u"antwortCount"_s, CloudWert::erhoehen(CloudWert(1))}});
    return m_dienste.dokumente.schreibe(stapel);
}

QFuture<void> ForumDienst::antwortLoeschen(const QString &beitragId, const QString &antwortId)
{
    const QString pfad = forumAntwortenPfad(beitragId) + u'/' + antwortId;
    const QString beitrag = forumBeitragPfad(beitragId);
    // A reply already gone (a second tap, another moderator) must not lower the count again.
    return m_dienste.dokumente
        .transaktion<bool>([pfad, beitrag](Transaktion &t) {
            if (!t.lies(pfad).existiert)
                return false;
            t.loesche(pfad);
            t.aktualisiere(beitrag, {{u"antwortCount"_s, CloudWert::erhoehen(CloudWert(-1))}});
            return true;
        })
        .then([](bool) {});
}

QFuture<QString> ForumDienst::beitragBearbeiten(const QString &beitragId,
                                                const QDateTime &erstelltAm,
                                                const QString &text)
{
    const QDateTime zeit = jetzt();
    if (erstelltAm.secsTo(zeit) > forum::bearbeitungsSekunden)
        return forumFertig(u"Beiträge können nur innerhalb von 15 Minuten bearbeitet werden."_s);
    return m_dienste.dokumente
        .aktualisiere(
            forumBeitragPfad(beitragId),
            {{u"text"_s, text.trimmed()}, {u"bearbeitetAm"_s, datum::isoText(zeit.toUTC())}})
        .then([] { return QString(); });
}

QFuture<void> ForumDienst::beitragLoeschen(const QString &beitragId)
{
    const QString pfad = forumBeitragPfad(beitragId);
    const QString unter = forumAntwortenPfad(beitragId);
    Dokumente *dok = &m_dienste.dokumente;
    // The replies go with their post: left behind they could not be reached or removed.
    return fortsetzung::wennFertig(dok->abfragen(Abfrage::auf(unter)),
                                   this,
                                   [dok, pfad, unter](const QList<Dokument> &antworten) {
                                       SchreibStapel stapel;
                                       for (const Dokument &d : antworten)
                                           stapel.loesche(unter + u'/' + d.id);
                                       stapel.loesche(pfad);
                                       return dok->schreibe(stapel);
                                   })
        .unwrap();
}

QFuture<void> ForumDienst::beitragMelden(const QString &beitragId, const QString &uid)
{
    return m_dienste.dokumente.aktualisiere(
        forumBeitragPfad(beitragId),
        {{u"gemeldetVon"_s, CloudWert::arrayVereinigung({CloudWert(uid)})}});
}

QFuture<void> ForumDienst::reaktionToggle(const QString &beitragId,
                                          bool hatReagiert,
                                          ForumReaktion art,
                                          const QString &uid)
{
    const CloudListe wer {CloudWert(uid)};
    return m_dienste.dokumente.aktualisiere(
        forumBeitragPfad(beitragId),
        {{u"reaktionen."_s + forum::schluessel(art),
          hatReagiert ? CloudWert::arrayEntfernen(wer) : CloudWert::arrayVereinigung(wer)}});
}

QFuture<QString> ForumDienst::themaErstellen(const QString &bezeichnung,
                                             const QString &beschreibung,
                                             const QString &email,
                                             const QString &uid,
                                             const std::optional<QString> &oberthemaId)
{
    if (!oberthemaId && !istAdmin(email))
        return forumFertig(u"Oberthemen dürfen nur von Admins erstellt werden."_s);
    if (bezeichnung.trimmed().isEmpty())
        return forumFertig(u"Bezeichnung darf nicht leer sein."_s);
    ForumThema t;
    t.id = ids::uuid();
    t.bezeichnung = bezeichnung.trimmed();
    t.beschreibung = beschreibung.trimmed();
    t.istOberthema = !oberthemaId;
    t.oberthemaId = oberthemaId;
    t.erstelltVon = uid;
    t.erstelltAm = jetzt();
    return m_dienste.dokumente
        .setze(sammlungen::forumThemen + u'/' + t.id, forum::zuCloud(t), Schreibart::ersetzen)
        .then([] { return QString(); });
}

QFuture<QString> ForumDienst::themaLoeschen(const QString &themaId, const QString &email)
{
    if (!istAdmin(email))
        return forumFertig(forumKeineAdminBerechtigung());
    return m_dienste.dokumente.loesche(sammlungen::forumThemen + u'/' + themaId).then([] {
        return QString();
    });
}

QFuture<void> ForumDienst::broadcastSenden(const QString &email,
                                           const QString &senderName,
                                           const QString &text,
                                           const QString &titel)
{
    if (!istAdmin(email))
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(Fehler(forumKeineAdminBerechtigung())));
    BroadcastNachricht n;
    n.titel = titel;
    n.text = text;
    n.senderName = senderName;
    n.erstelltAm = jetzt();
    return m_dienste.dokumente.setze(
        sammlungen::broadcasts + u'/' + ids::uuid(), forum::zuCloud(n), Schreibart::ersetzen);
}

QFuture<QString> ForumDienst::ernennen(const QString &handelnd, const QString &email)
{
    if (!istAdmin(handelnd))
        return forumFertig(forumKeineAdminBerechtigung());
    const QString adresse = firma::normalisiereEmail(email);
    if (adresse.isEmpty())
        return forumFertig(u"E-Mail darf nicht leer sein."_s);
    if (adresse.contains(u'/'))
        return forumFertig(u"Bitte eine gültige E-Mail-Adresse eingeben."_s);
    Dokumente *dok = &m_dienste.dokumente;
    const QDateTime zeit = jetzt();
    return fortsetzung::wennFertig(
               dok->lies(forumModeratorPfad(adresse)),
               this,
               [this, dok, adresse, handelnd, zeit](const Dokument &d) -> QFuture<QString> {
                   if (d.existiert)
                       return forumFertig(u"Dieser Nutzer ist bereits Moderator."_s);
                   const Abfrage konto = Abfrage::auf(sammlungen::nutzer)
                                             .wo(u"email"_s, Vergleich::gleich, adresse)
                                             .begrenzt(1);
                   return fortsetzung::wennFertig(
                              dok->abfragen(konto),
                              this,
                              [dok, adresse, handelnd, zeit](const QList<Dokument> &t) {
                                  const QString uid = t.isEmpty()
                                      ? QString()
                                      : t.first().daten.value(u"uid"_s).textOder(t.first().id);
                                  if (uid.isEmpty())
                                      return forumFertig(
                                          u"Unter dieser E-Mail-Adresse ist noch niemand "
                                          "registriert."_s);
                                  const ModeratorEintrag e {adresse, adresse, zeit, handelnd, uid};
                                  return dok
                                      ->setze(forumModeratorPfad(adresse),
                                              forum::zuCloud(e),
                                              Schreibart::ersetzen)
                                      .then([] { return QString(); });
                              })
                       .unwrap();
               })
        .unwrap();
}

QFuture<QString> ForumDienst::entlassen(const QString &handelnd, const QString &email)
{
    if (!istAdmin(handelnd))
        return forumFertig(forumKeineAdminBerechtigung());
    const QString adresse = firma::normalisiereEmail(email);
    if (adresse.isEmpty() || adresse.contains(u'/'))
        return forumFertig(QString());
    return m_dienste.dokumente.loesche(forumModeratorPfad(adresse)).then([] { return QString(); });
}

bool ForumDienst::istModerator(const QString &email,
                               const QString &uid,
                               bool admin,
                               const QList<ModeratorEintrag> &moderatoren)
{
    if (admin)
        return true;
    const QString adresse = firma::normalisiereEmail(email);
    if (adresse.isEmpty() || uid.isEmpty())
        return false;
    for (const ModeratorEintrag &e : moderatoren)
        if (firma::normalisiereEmail(e.email) == adresse && e.uid == uid)
            return true;
    return false;
}
