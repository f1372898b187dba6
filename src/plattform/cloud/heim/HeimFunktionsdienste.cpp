#include "plattform/cloud/heim/HeimFunktionsdienste.h"

#include "kern/Id.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SchreibStapel.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/heim/HeimDokumentSpeicher.h"
#include "plattform/cloud/heim/HeimFunktionsTeile.h"
#include "plattform/cloud/heim/HeimKonten.h"
#include "plattform/cloud/heim/Passwort.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"

#include <QSet>

#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The protocol's status names of the codes these functions answer with.
struct StatusForm
{
    const char16_t *code;
    const char *status;
    int http;
};
constexpr StatusForm statusFormen[] = {
    {u"invalid-argument", "INVALID_ARGUMENT", 400},
    {u"unauthenticated", "UNAUTHENTICATED", 401},
    {u"permission-denied", "PERMISSION_DENIED", 403},
    {u"not-found", "NOT_FOUND", 404},
    {u"already-exists", "ALREADY_EXISTS", 409},
    {u"failed-precondition", "FAILED_PRECONDITION", 400},
    {u"aborted", "ABORTED", 409},
    {u"unavailable", "UNAVAILABLE", 503},
};

HeimFunktionsdienste::Antwort fehlerAntwort(const CloudFehler &f)
{
    int http = 500;
    std::string status = "INTERNAL";
    for (const auto &form : statusFormen) {
        if (f.code() == QStringView(form.code)) {
            http = form.http;
            status = form.status;
        }
    }
    json::Json koerper = {
        {"error", {{"status", status}, {"message", json::utf8(f.meldung().value_or(QString()))}}}};
    return {http, json::schreibe(koerper)};
}

CloudWert optionalerText(const json::Json &argumente, const char *schluessel)
{
    const auto it = argumente.find(schluessel);
    if (it == argumente.end() || !it->is_string())
        return {};
    return CloudWert(json::text(it->get<std::string>()));
}

// Twelve characters a user can type, for the first sign-in of a new member.
QString erstesPasswort()
{
    static const QString zeichen = u"abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789"_s;
    QString passwort;
    for (char c : heim::zufallsBytes(12))
        passwort.append(zeichen[static_cast<unsigned char>(c) % zeichen.size()]);
    return passwort;
}

// The member places of a licence made here, and of a company document that names none.
constexpr qint64 standardPlaetze = 50;
constexpr int maxPlaetze = 10000;

QString neuerFirmenSchluessel()
{
    return u"QV-"_s + ids::uuid().remove(u'-').left(16).toUpper();
}

} // namespace

HeimFunktionsdienste::HeimFunktionsdienste(HeimDokumentSpeicher &dokumente,
                                           HeimKonten &konten,
                                           HeimDateiablage &dateien)
    : m_dokumente(dokumente)
    , m_konten(konten)
    , m_dateien(dateien)
{}

HeimFunktionsdienste::Antwort HeimFunktionsdienste::rufe(const QString &name,
                                                         const json::Json &argumente,
                                                         const heim::Aufrufer &wer,
                                                         Zeitstempel jetzt)
{
    try {
        if (!wer.angemeldet())
            heimfunktionen::wirf(u"unauthenticated", u"Nicht angemeldet"_s);
        const json::Json args = argumente.is_object() ? argumente : json::Json::object();
        json::Json ergebnis;
        if (name == u"lizenzUidsAbrufen"_s)
            ergebnis = lizenzUidsAbrufen(args, wer);
        else if (name == u"monteurAnlegen"_s)
            ergebnis = monteurAnlegen(args, wer, jetzt);
        else if (name == u"firmaAnlegen"_s)
            ergebnis = firmaAnlegen(args, wer, jetzt);
        else if (name == u"belegLoeschen"_s)
            ergebnis = belegAktion(args, wer, jetzt, true);
        else if (name == u"belegAnonymisieren"_s)
            ergebnis = belegAktion(args, wer, jetzt, false);
        else if (name == u"personLoeschen"_s)
            ergebnis = personAktion(args, wer, jetzt, true);
        else if (name == u"personAnonymisieren"_s)
            ergebnis = personAktion(args, wer, jetzt, false);
        else if (name == u"accountLoeschen"_s)
            ergebnis = accountLoeschen(args, wer, jetzt);
        else if (name == u"chatGelesen"_s)
            ergebnis = chatGelesen(args, wer, jetzt);
        else if (name == u"chatUngelesen"_s)
            ergebnis = chatUngelesen(args, wer, jetzt);
        else
            heimfunktionen::wirf(u"not-found", u"Unbekannte Funktion: "_s + name);
        return {200, json::schreibe(json::Json {{"result", ergebnis}})};
    } catch (const CloudFehler &f) {
        return fehlerAntwort(f);
    } catch (const std::exception &e) {
        return fehlerAntwort(CloudFehler(u"internal"_s, QString::fromUtf8(e.what())));
    }
}

namespace {

// The messages of the chat `chatId` of the call; a path is no chat id.
QString chatNachrichten(const json::Json &argumente)
{
    const QString chat = heimfunktionen::pflichtText(argumente, "chatId");
    if (chat == u"."_s || chat == u".."_s || chat.contains(u'/') || chat.contains(u'\\'))
        heimfunktionen::wirf(u"invalid-argument", u"Ungültige Chat-ID"_s);
    return sammlungen::chats + u'/' + chat + u"/nachrichten"_s;
}

// The other participant named by the chat id, as the rule of one message is asked for it.
QString chatPartner(const QString &sammlung, const QString &ich)
{
    for (const QString &t : sammlung.section(u'/', 1, 1).split(u'_'))
        if (t != ich)
            return t;
    return {};
}

Abfrage ungeleseneVon(const QString &sammlung, const QString &ich)
{
    return Abfrage::auf(sammlung)
        .wo(u"senderUid"_s, Vergleich::ungleich, ich)
        .wo(u"gelesen"_s, Vergleich::gleich, false);
}

} // namespace

json::Json HeimFunktionsdienste::chatGelesen(const json::Json &argumente,
                                             const heim::Aufrufer &wer,
                                             Zeitstempel jetzt)
{
    const QString sammlung = chatNachrichten(argumente);
    const QString partner = chatPartner(sammlung, wer.uid);
    // The rule of one read mark, for the chat: its answer is the same for every message the
    // caller did not send, and those are all that change below.
    const heim::RegelFall fall {wer,
                                heim::Zugriff::aendern,
                                sammlung + u"/-"_s,
                                CloudMap {{u"senderUid"_s, partner}, {u"gelesen"_s, false}},
                                CloudMap {{u"senderUid"_s, partner}, {u"gelesen"_s, true}},
                                jetzt};
    if (const auto grund = heim::verweigert(fall, m_dokumente.regelQuelle()))
        heimfunktionen::wirf(u"permission-denied", *grund);
    // The home writes every mark as the caller's own write, each checked as any write is.
    QList<Schreibvorgang> marken;
    for (const Dokument &d : m_dokumente.abfragen(wer, ungeleseneVon(sammlung, wer.uid), jetzt))
        marken.append({Schreibvorgang::Art::aktualisieren, d.pfad, {{u"gelesen"_s, true}}});
    if (!marken.isEmpty())
        m_dokumente.schreibe(wer, marken, jetzt);
    return {{"markiert", marken.size()}};
}

json::Json HeimFunktionsdienste::chatUngelesen(const json::Json &argumente,
                                               const heim::Aufrufer &wer,
                                               Zeitstempel jetzt)
{
    const QString sammlung = chatNachrichten(argumente);
    // The read rule of one message, for the chat, as the server decides it; the home's own
    // query below still checks each.
    const heim::RegelFall fall {
        wer,
        heim::Zugriff::lesen,
        sammlung + u"/-"_s,
        CloudMap {{u"senderUid"_s, chatPartner(sammlung, wer.uid)}, {u"gelesen"_s, false}},
        std::nullopt,
        jetzt};
    if (const auto grund = heim::verweigert(fall, m_dokumente.regelQuelle()))
        heimfunktionen::wirf(u"permission-denied", *grund);
    const auto n = m_dokumente.abfragen(wer, ungeleseneVon(sammlung, wer.uid), jetzt).size();
    return {{"ungelesen", n}};
}

json::Json HeimFunktionsdienste::lizenzUidsAbrufen(const json::Json &argumente,
                                                   const heim::Aufrufer &wer)
{
    const QString schluessel = json::textOder(argumente, "lizenzSchluessel");
    json::Json uids = json::Json::array();
    if (schluessel.isEmpty()) {
        uids.push_back(json::utf8(wer.uid));
        return {{"uids", uids}};
    }
    if (!heim::mitgliedschaft::istMitglied(schluessel, wer, m_dokumente.regelQuelle()))
        heimfunktionen::wirf(u"permission-denied", u"Kein Mitglied dieser Firma"_s);
    for (const QString &uid : firmenUids(schluessel))
        uids.push_back(json::utf8(uid));
    return {{"uids", uids}};
}

QStringList HeimFunktionsdienste::firmenUids(const QString &schluessel) const
{
    const auto &quelle = m_dokumente.regelQuelle();
    QStringList liste;
    const auto firma = quelle.dokument(sammlungen::firmenLizenzen + u'/' + schluessel);
    if (firma) {
        const QString inhaber = firma->value(u"eigentuemerUid"_s).textOder();
        if (!inhaber.isEmpty())
            liste.append(inhaber);
    }
    auto eintraege =
        quelle.dokumenteMit(sammlungen::mitgliedsEintraege, u"lizenzSchluessel"_s, schluessel);
    std::sort(eintraege.begin(), eintraege.end(), [](const CloudMap &a, const CloudMap &b) {
        return a.value(u"slotNr"_s).zahl().value_or(0) < b.value(u"slotNr"_s).zahl().value_or(0);
    });
    for (const CloudMap &e : eintraege) {
        const QString status = e.value(u"status"_s).textOder();
        if (status != u"eingeladen"_s && status != u"aktiv"_s)
            continue;
        const auto uid = m_konten.uidVon(e.value(u"email"_s).textOder());
        if (uid && !liste.contains(*uid))
            liste.append(*uid);
    }
    return liste;
}

json::Json HeimFunktionsdienste::monteurAnlegen(const json::Json &argumente,
                                                const heim::Aufrufer &wer,
                                                Zeitstempel jetzt)
{
    const QString schluessel = heimfunktionen::pflichtText(argumente, "lizenzSchluessel");
    const auto &quelle = m_dokumente.regelQuelle();
    if (!heim::mitgliedschaft::istAdmin(schluessel, wer, quelle))
        heimfunktionen::wirf(u"permission-denied", u"Nur Inhaber und Admins legen Mitglieder an"_s);
    const auto firma = quelle.dokument(sammlungen::firmenLizenzen + u'/' + schluessel);
    const double plaetze =
        firma ? firma->value(u"plaetze"_s).zahl().value_or(standardPlaetze) : standardPlaetze;
    // A whole number within the licence's places; anything else is refused before it is
    // converted.
    const auto slot = argumente.find("slotNr");
    const double roh = slot != argumente.end() && slot->is_number()
        ? slot->get<double>()
        : std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(roh) || roh != std::floor(roh) || roh < 1)
        heimfunktionen::wirf(u"invalid-argument", u"Ungültige Mitgliedsnummer"_s);
    if (!(roh <= plaetze))
        heimfunktionen::wirf(u"invalid-argument", u"Die Lizenz hat nur %1 Plätze"_s.arg(plaetze));
    const qint64 slotNr = qint64(roh);
    const QString email = HeimKonten::normaleEmail(heimfunktionen::pflichtText(argumente, "email"));
    const QString rolle = json::textOder(argumente, "rolle", u"monteur"_s);
    const auto rechte = heim::rechteVorlage(rolle);
    if (!rechte)
        heimfunktionen::wirf(u"invalid-argument", u"Unbekannte Rolle: "_s + rolle);
    const QString docId = schluessel + u'_' + QString::number(slotNr);
    const auto belegt = quelle.dokument(sammlungen::mitgliedsEintraege + u'/' + docId);
    if (belegt) {
        const QString status = belegt->value(u"status"_s).textOder();
        if (status == u"eingeladen"_s || status == u"aktiv"_s)
            heimfunktionen::wirf(u"already-exists", u"Dieser Platz ist bereits belegt"_s);
    }
    if (m_konten.uidVon(email))
        heimfunktionen::wirf(u"already-exists", u"Diese E-Mail-Adresse ist bereits registriert."_s);

    const QString vorname = json::textOder(argumente, "vorname").trimmed();
    const QString nachname = json::textOder(argumente, "nachname").trimmed();
    const QString anzeigeName = (vorname + u' ' + nachname).trimmed();
    const QString passwort = erstesPasswort();
    const QString uid = m_konten.kontoAnlegen(email, passwort, anzeigeName, jetzt);

    // A freed place is written anew: nothing of the previous person's data passes to the next
    // one, his address least of all.
    CloudMap eintrag = {
        {u"docId"_s, docId},
        {u"slotNr"_s, slotNr},
        {u"lizenzSchluessel"_s, schluessel},
        {u"email"_s, email},
        {u"status"_s, u"eingeladen"_s},
        {u"eingeladenAm"_s, CloudWert::serverZeit()},
        {u"aktiviertAm"_s, CloudWert()},
        {u"vorname"_s, vorname},
        {u"nachname"_s, nachname},
        {u"qualifikation"_s, optionalerText(argumente, "qualifikation")},
        {u"stundensatzId"_s, optionalerText(argumente, "stundensatzId")},
        {u"rolle"_s, rolle},
        {u"rechte"_s, CloudWert(*rechte)},
        {u"passwortGeaendert"_s, false},
    };
    QList<Schreibvorgang> vorgaenge;
    vorgaenge.append(
        {Schreibvorgang::Art::ersetzen, sammlungen::mitgliedsEintraege + u'/' + docId, eintrag});
    vorgaenge.append({Schreibvorgang::Art::ersetzen,
                      sammlungen::emailZuSlot + u'/' + email,
                      {{u"email"_s, email},
                       {u"lizenzSchluessel"_s, schluessel},
                       {u"slotNr"_s, slotNr},
                       {u"docId"_s, docId}}});
    const QString firmaId = firma ? firma->value(u"firmaId"_s).textOder() : QString();
    const QString firmenName = firma ? firma->value(u"name"_s).textOder() : QString();
    if (!firmaId.isEmpty()) {
        // The membership the member's store trusts first; only the server writes it.
        vorgaenge.append({Schreibvorgang::Art::ersetzen,
                          sammlungen::nutzerFirmen + u'/' + uid,
                          {{u"firmaId"_s, firmaId},
                           {u"firmaName"_s, firmenName},
                           {u"rolle"_s, u"mitarbeiter"_s}}});
        vorgaenge.append(
            {Schreibvorgang::Art::ersetzen,
             sammlungen::firmen + u'/' + firmaId + u'/' + sammlungen::mitglieder + u'/' + uid,
             {{u"id"_s, uid},
              {u"email"_s, email},
              {u"uid"_s, uid},
              {u"name"_s, anzeigeName},
              {u"rolle"_s, u"mitarbeiter"_s},
              {u"hinzugefuegtAm"_s, jetzt.alsDatumZeit().toString(Qt::ISODateWithMs)}}});
    }
    m_dokumente.schreibe(heim::Aufrufer::alsServer(), vorgaenge, jetzt);

    const QString text = u"Guten Tag "_s + (anzeigeName.isEmpty() ? email : anzeigeName)
        + u",\n\nSie wurden"_s + (firmenName.isEmpty() ? QString() : u" von "_s + firmenName)
        + u" zu Quorvane eingeladen.\n\nE-Mail: "_s + email + u"\nErstes Passwort: "_s + passwort
        + u"\n\nBitte legen Sie nach der ersten Anmeldung ein eigenes Passwort fest."_s;
    return {{"einladungBetreff", "Einladung zu Quorvane"}, {"einladungText", json::utf8(text)}};
}

json::Json HeimFunktionsdienste::firmaAnlegen(const json::Json &argumente,
                                              const heim::Aufrufer &wer,
                                              Zeitstempel jetzt)
{
    const QString name = heimfunktionen::pflichtText(argumente, "name");
    const QString branche = json::textOder(argumente, "branche", u"planer"_s);
    if (wer.uid.isEmpty() || wer.email.isEmpty())
        heimfunktionen::wirf(u"failed-precondition", u"Das Konto hat keine E-Mail-Adresse"_s);
    return firmaFuer(wer.uid, wer.email, name, branche, standardPlaetze, jetzt);
}

json::Json HeimFunktionsdienste::firmenlizenzAnlegen(const QString &email,
                                                     const QString &name,
                                                     const QString &branche,
                                                     int plaetze,
                                                     Zeitstempel jetzt)
{
    const QString e = HeimKonten::normaleEmail(email);
    const QString n = name.trimmed();
    const QString b = branche.trimmed().isEmpty() ? u"planer"_s : branche.trimmed();
    if (n.isEmpty())
        heimfunktionen::wirf(u"invalid-argument", u"Der Firmenname fehlt"_s);
    static const QStringList branchen = {u"planer"_s, u"handwerksbetrieb"_s, u"grosshandel"_s};
    if (!branchen.contains(b))
        heimfunktionen::wirf(u"invalid-argument",
                             u"Unbekannte Branche: "_s + b
                                 + u" (planer, handwerksbetrieb oder grosshandel)"_s);
    if (plaetze < 1 || plaetze > maxPlaetze)
        heimfunktionen::wirf(u"invalid-argument", u"Ungültige Zahl von Plätzen"_s);
    const auto uid = m_konten.uidVon(e);
    if (!uid)
        heimfunktionen::wirf(u"user-not-found",
                             u"Kein Konto mit der E-Mail-Adresse "_s + e
                                 + u": der Inhaber registriert sich zuerst"_s);
    if (!m_dokumente.regelQuelle()
             .dokumenteMit(sammlungen::firmenLizenzen, u"kundeEmail"_s, e)
             .isEmpty())
        heimfunktionen::wirf(u"already-exists",
                             u"Das Konto "_s + e + u" gehört schon zu einer Firma"_s);
    return firmaFuer(*uid, e, n, b, plaetze, jetzt);
}

json::Json HeimFunktionsdienste::firmaFuer(const QString &uid,
                                           const QString &email,
                                           const QString &name,
                                           const QString &branche,
                                           qint64 plaetze,
                                           Zeitstempel jetzt)
{
    const auto &quelle = m_dokumente.regelQuelle();
    if (!quelle.dokumenteMit(sammlungen::firmenLizenzen, u"adminEmail"_s, email).isEmpty()
        || quelle.dokument(sammlungen::nutzerFirmen + u'/' + uid))
        heimfunktionen::wirf(u"already-exists", u"Das Konto gehört schon zu einer Firma"_s);
    const QString schluessel = neuerFirmenSchluessel();
    const QString firmaId = ids::uuid();
    const auto konto = m_konten.nutzer(uid);
    const QString anzeigeName = konto && konto->anzeigeName ? *konto->anzeigeName : QString();
    const QList<Schreibvorgang> vorgaenge = {
        {Schreibvorgang::Art::ersetzen,
         sammlungen::firmenLizenzen + u'/' + schluessel,
         {{u"schluessel"_s, schluessel},
          {u"name"_s, name},
          {u"branche"_s, branche},
          {u"adminEmail"_s, email},
          {u"kundeEmail"_s, email},
          {u"eigentuemerUid"_s, uid},
          {u"firmaId"_s, firmaId},
          {u"plaetze"_s, plaetze},
          {u"erstelltAm"_s, CloudWert::serverZeit()}}},
        {Schreibvorgang::Art::ersetzen,
         sammlungen::firmen + u'/' + firmaId,
         {{u"name"_s, name}, {u"lizenzSchluessel"_s, schluessel}, {u"eigentuemerUid"_s, uid}}},
        {Schreibvorgang::Art::ersetzen,
         sammlungen::firmen + u'/' + firmaId + u'/' + sammlungen::mitglieder + u'/' + uid,
         {{u"id"_s, uid},
          {u"email"_s, email},
          {u"uid"_s, uid},
          {u"name"_s, anzeigeName},
          {u"rolle"_s, u"inhaber"_s},
          {u"hinzugefuegtAm"_s, jetzt.alsDatumZeit().toString(Qt::ISODateWithMs)}}},
        {Schreibvorgang::Art::ersetzen,
         sammlungen::nutzerFirmen + u'/' + uid,
         {{u"firmaId"_s, firmaId}, {u"firmaName"_s, name}, {u"rolle"_s, u"inhaber"_s}}},
    };
    m_dokumente.schreibe(heim::Aufrufer::alsServer(), vorgaenge, jetzt);
    return {{"firmaId", json::utf8(firmaId)}, {"lizenzSchluessel", json::utf8(schluessel)}};
}

HeimFunktionsdienste::Pflegender HeimFunktionsdienste::pflegender(const json::Json &argumente,
                                                                  const heim::Aufrufer &wer) const
{
    Pflegender p;
    p.lizenzSchluessel = json::textOder(argumente, "lizenzSchluessel").trimmed();
    if (wer.uid.isEmpty())
        heimfunktionen::wirf(u"permission-denied", u"Nur angemeldete Nutzer pflegen Daten"_s);
    // A user without a company maintains his own data.
    if (p.lizenzSchluessel.isEmpty()) {
        p.uids = {wer.uid};
        p.rolle = u"einzelnutzer"_s;
        return p;
    }
    const auto &quelle = m_dokumente.regelQuelle();
    if (heim::mitgliedschaft::istInhaber(p.lizenzSchluessel, wer, quelle)) {
        p.rolle = u"inhaber"_s;
    } else {
        for (const CloudMap &e :
             quelle.dokumenteMit(sammlungen::mitgliedsEintraege, u"email"_s, wer.email)) {
            const QString status = e.value(u"status"_s).textOder();
            if (e.value(u"lizenzSchluessel"_s).textOder() == p.lizenzSchluessel
                && (status == u"eingeladen"_s || status == u"aktiv"_s))
                p.rolle = e.value(u"rolle"_s).textOder();
        }
        static const QSet<QString> pflegeRollen = {
            u"datenpfleger"_s, u"geschaeftsfuehrer"_s, u"admin"_s};
        if (!pflegeRollen.contains(p.rolle))
            heimfunktionen::wirf(
                u"permission-denied",
                u"Datenpflege ist nur für Datenpfleger, Geschäftsführer und Admin erlaubt"_s);
    }
    const auto firma = quelle.dokument(sammlungen::firmenLizenzen + u'/' + p.lizenzSchluessel);
    p.firmaId = firma ? firma->value(u"firmaId"_s).textOder() : QString();
    p.uids = firmenUids(p.lizenzSchluessel);
    return p;
}
