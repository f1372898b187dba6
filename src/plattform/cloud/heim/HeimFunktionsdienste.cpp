#include "plattform/cloud/heim/HeimFunktionsdienste.h"

#include "kern/Id.h"
#include "plattform/cloud/Belegsammlung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/heim/HeimDokumentSpeicher.h"
#include "plattform/cloud/heim/HeimKonten.h"
#include "plattform/cloud/heim/Passwort.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"

#include <QDateTime>
#include <QSet>

#include <cmath>
#include <limits>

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

[[noreturn]] void wirf(const char16_t *code, const QString &meldung)
{
    throw CloudFehler(QString::fromUtf16(code), meldung);
}

QString pflichtText(const json::Json &argumente, const char *schluessel)
{
    const QString wert = json::textOder(argumente, schluessel).trimmed();
    if (wert.isEmpty())
        wirf(u"invalid-argument", u"Argument fehlt: "_s + QString::fromLatin1(schluessel));
    return wert;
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

// ---------------------------------------------------------------------------------------------
// Data maintenance. The retention and the company's users are decided here, never taken from
// the caller: a client that failed to read the company's users must not widen or narrow what
// may be deleted.
// ---------------------------------------------------------------------------------------------

// The retention of a document as its kind's row says; undated documents are kept.
bool fristAbgelaufen(const CloudMap &daten, const Belegsammlung &art, Zeitstempel jetzt)
{
    return belegsammlung::fristAbgelaufen(
        belegsammlung::belegDatum(daten, art), art.aufbewahrungsJahre, jetzt.alsDatumZeit());
}

const QString anonymisiertText = u"[anonymisiert]"_s;
// Later than any time a device writes, so the anonymised copy wins every merge by
// `geaendertAm`.
const QString anonymisiertStand = u"9999-12-31T23:59:59.000"_s;

// Fields that name or reach a person; amounts, numbers, dates and tax rates stay.
const QSet<QString> &belegPersonenFelder()
{
    static const QSet<QString> felder = {
        u"kundeName"_s,
        u"kundenname"_s,
        u"kundenName"_s,
        u"kundenEmail"_s,
        u"kundeEmail"_s,
        u"kundenAdresse"_s,
        u"kundenAnsprechpartner"_s,
        u"kundenTelefon"_s,
        u"kundenMobil"_s,
        u"kundenStrasse"_s,
        u"kundenPlz"_s,
        u"kundenOrt"_s,
        u"lieferantName"_s,
        u"lieferantenname"_s,
        u"lieferantEmail"_s,
        u"lieferantAdresse"_s,
        u"lieferantTelefon"_s,
        u"ansprechpartner"_s,
        u"email"_s,
        u"telefon"_s,
        u"mobil"_s,
        u"fax"_s,
        u"strasse"_s,
        u"adresse"_s,
        u"lieferadresse"_s,
        u"rechnungsadresse"_s,
        u"notiz"_s,
        u"notizen"_s,
        u"bemerkung"_s,
        u"bemerkungen"_s,
        u"vorname"_s,
        u"nachname"_s,
        u"iban"_s,
        u"bic"_s,
        u"kundenBestellnummer"_s,
    };
    return felder;
}

const QSet<QString> &personFelder()
{
    static const QSet<QString> felder = [] {
        QSet<QString> f = belegPersonenFelder();
        f += {u"firma"_s,
              u"name"_s,
              u"webseite"_s,
              u"plz"_s,
              u"ort"_s,
              u"bankName"_s,
              u"umsatzsteuerId"_s,
              u"steuernummer"_s,
              u"geburtstag"_s,
              u"lieferadressen"_s,
              u"besprechungsNotizen"_s,
              u"tags"_s};
        return f;
    }();
    return felder;
}

CloudMap anonymisiert(CloudMap daten, const QSet<QString> &felder)
{
    for (auto it = daten.begin(); it != daten.end(); ++it) {
        if (!felder.contains(it.key()))
            continue;
        if (it.value().art() == CloudWert::Art::liste)
            it.value() = CloudListe {};
        else if (it.value().art() == CloudWert::Art::map)
            it.value() = CloudMap {};
        else if (it.value().text() && !it.value().text()->isEmpty())
            it.value() = anonymisiertText;
    }
    daten.insert(u"anonymisiert"_s, true);
    daten.insert(u"anonymisiertAm"_s, CloudWert::serverZeit());
    daten.insert(u"geaendertAm"_s, anonymisiertStand);
    return daten;
}

// Sub-collections the backend removes with their record.
QStringList unterSammlungen(const QString &typ)
{
    if (typ == sammlungen::rechnungen)
        return {sammlungen::mahnungen};
    return {};
}

} // namespace

HeimFunktionsdienste::HeimFunktionsdienste(HeimDokumentSpeicher &dokumente, HeimKonten &konten)
    : m_dokumente(dokumente)
    , m_konten(konten)
{}

HeimFunktionsdienste::Antwort HeimFunktionsdienste::rufe(const QString &name,
                                                         const json::Json &argumente,
                                                         const heim::Aufrufer &wer,
                                                         Zeitstempel jetzt)
{
    try {
        if (!wer.angemeldet())
            wirf(u"unauthenticated", u"Nicht angemeldet"_s);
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
        else
            wirf(u"not-found", u"Unbekannte Funktion: "_s + name);
        return {200, json::schreibe(json::Json {{"result", ergebnis}})};
    } catch (const CloudFehler &f) {
        return fehlerAntwort(f);
    } catch (const std::exception &e) {
        return fehlerAntwort(CloudFehler(u"internal"_s, QString::fromUtf8(e.what())));
    }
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
        wirf(u"permission-denied", u"Kein Mitglied dieser Firma"_s);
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
    const QString schluessel = pflichtText(argumente, "lizenzSchluessel");
    const auto &quelle = m_dokumente.regelQuelle();
    if (!heim::mitgliedschaft::istAdmin(schluessel, wer, quelle))
        wirf(u"permission-denied", u"Nur Inhaber und Admins legen Mitglieder an"_s);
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
        wirf(u"invalid-argument", u"Ungültige Mitgliedsnummer"_s);
    if (!(roh <= plaetze))
        wirf(u"invalid-argument", u"Die Lizenz hat nur %1 Plätze"_s.arg(plaetze));
    const qint64 slotNr = qint64(roh);
    const QString email = HeimKonten::normaleEmail(pflichtText(argumente, "email"));
    const QString rolle = json::textOder(argumente, "rolle", u"monteur"_s);
    const auto rechte = heim::rechteVorlage(rolle);
    if (!rechte)
        wirf(u"invalid-argument", u"Unbekannte Rolle: "_s + rolle);
    const QString docId = schluessel + u'_' + QString::number(slotNr);
    const auto belegt = quelle.dokument(sammlungen::mitgliedsEintraege + u'/' + docId);
    if (belegt) {
        const QString status = belegt->value(u"status"_s).textOder();
        if (status == u"eingeladen"_s || status == u"aktiv"_s)
            wirf(u"already-exists", u"Dieser Platz ist bereits belegt"_s);
    }
    if (m_konten.uidVon(email))
        wirf(u"already-exists", u"Diese E-Mail-Adresse ist bereits registriert."_s);

    const QString vorname = json::textOder(argumente, "vorname").trimmed();
    const QString nachname = json::textOder(argumente, "nachname").trimmed();
    const QString anzeigeName = (vorname + u' ' + nachname).trimmed();
    const QString passwort = erstesPasswort();
    const QString uid = m_konten.kontoAnlegen(email, passwort, anzeigeName, jetzt);

    // A freed place is written anew: nothing of the previous person's data passes to the next
    // one. Only the note of removed addresses stays, so those people keep no rights.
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
    if (belegt && belegt->contains(u"letzteEntfernungen"_s))
        eintrag.insert(u"letzteEntfernungen"_s, belegt->value(u"letzteEntfernungen"_s));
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

    const QString text = u"Hallo "_s + (anzeigeName.isEmpty() ? email : anzeigeName)
        + u",\n\ndu wurdest"_s + (firmenName.isEmpty() ? QString() : u" von "_s + firmenName)
        + u" zu Quorvane eingeladen.\n\nE-Mail: "_s + email + u"\nErstes Passwort: "_s + passwort
        + u"\n\nBitte lege nach der ersten Anmeldung ein eigenes Passwort fest."_s;
    return {{"einladungBetreff", "Einladung zu Quorvane"}, {"einladungText", json::utf8(text)}};
}

json::Json HeimFunktionsdienste::firmaAnlegen(const json::Json &argumente,
                                              const heim::Aufrufer &wer,
                                              Zeitstempel jetzt)
{
    const QString name = pflichtText(argumente, "name");
    const QString branche = json::textOder(argumente, "branche", u"planer"_s);
    if (wer.uid.isEmpty() || wer.email.isEmpty())
        wirf(u"failed-precondition", u"Das Konto hat keine E-Mail-Adresse"_s);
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
        wirf(u"invalid-argument", u"Der Firmenname fehlt"_s);
    static const QStringList branchen = {u"planer"_s, u"handwerksbetrieb"_s, u"grosshandel"_s};
    if (!branchen.contains(b))
        wirf(u"invalid-argument",
             u"Unbekannte Branche: "_s + b + u" (planer, handwerksbetrieb oder grosshandel)"_s);
    if (plaetze < 1 || plaetze > maxPlaetze)
        wirf(u"invalid-argument", u"Ungültige Zahl von Plätzen"_s);
    const auto uid = m_konten.uidVon(e);
    if (!uid)
        wirf(u"user-not-found",
             u"Kein Konto mit der E-Mail-Adresse "_s + e
                 + u": der Inhaber registriert sich zuerst"_s);
    if (!m_dokumente.regelQuelle()
             .dokumenteMit(sammlungen::firmenLizenzen, u"kundeEmail"_s, e)
             .isEmpty())
        wirf(u"already-exists", u"Das Konto "_s + e + u" gehört schon zu einer Firma"_s);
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
        wirf(u"already-exists", u"Das Konto gehört schon zu einer Firma"_s);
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
        wirf(u"permission-denied", u"Nur angemeldete Nutzer pflegen Daten"_s);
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
            wirf(u"permission-denied",
                 u"Datenpflege ist nur für Datenpfleger, Geschäftsführer und Admin erlaubt"_s);
    }
    const auto firma = quelle.dokument(sammlungen::firmenLizenzen + u'/' + p.lizenzSchluessel);
    p.firmaId = firma ? firma->value(u"firmaId"_s).textOder() : QString();
    p.uids = firmenUids(p.lizenzSchluessel);
    return p;
}

namespace {

// A document of the company: owned by one of its users.
bool gehoertZu(const CloudMap &daten, const QStringList &uids)
{
    const QString besitzer = daten.value(u"eigentuemerId"_s).textOder();
    return !besitzer.isEmpty() && uids.contains(besitzer);
}

CloudMap auditEintrag(const QString &aktion,
                      const QString &schluessel,
                      const heim::Aufrufer &wer,
                      const QString &rolle,
                      const QString &typ,
                      const QString &id,
                      const CloudMap &daten,
                      const QString &begruendung)
{
    CloudMap e = {
        {u"zeitpunkt"_s, CloudWert::serverZeit()},
        {u"lizenzSchluessel"_s, schluessel},
        {u"aktion"_s, aktion},
        {u"aufruferUid"_s, wer.uid},
        {u"aufruferEmail"_s, wer.email},
        {u"aufruferRolle"_s, rolle},
        {u"belegTyp"_s, typ},
        {u"belegId"_s, id},
        {u"begruendung"_s, begruendung},
    };
    QString nummer = daten.value(u"nummer"_s).textOder();
    if (nummer.isEmpty())
        nummer = daten.value(u"belegnummer"_s).textOder();
    if (nummer.isEmpty())
        nummer = daten.value(u"kundennummer"_s).textOder();
    if (!nummer.isEmpty())
        e.insert(u"belegNummer"_s, nummer);
    return e;
}

QString grabsteinPfad(const QString &typ, const QString &id)
{
    return u"dsgvo_geloescht/"_s + typ + u"/eintraege/"_s + id;
}

} // namespace

QList<Dokument> HeimFunktionsdienste::verknuepfteBelege(const QString &personTyp,
                                                        const QString &personId,
                                                        const Pflegender &p,
                                                        Zeitstempel jetzt)
{
    const bool kunde = personTyp == sammlungen::kunden;
    const QString feld = kunde ? u"kundeId"_s : u"lieferantId"_s;
    const QStringList arten = kunde ? QStringList {sammlungen::angebote,
                                                   sammlungen::auftraege,
                                                   sammlungen::ausgangsLieferscheine,
                                                   sammlungen::anfragen,
                                                   sammlungen::wartungsvertraege,
                                                   sammlungen::reklamationen}
                                    : QStringList {sammlungen::bestellungen,
                                                   sammlungen::eingangsRechnungen,
                                                   sammlungen::anfragen,
                                                   sammlungen::lieferantAngebote,
                                                   sammlungen::retouren};
    const heim::Aufrufer server = heim::Aufrufer::alsServer();
    QList<Dokument> belege;
    QSet<QString> gesehen;
    QStringList auftraege;
    const auto nimm = [&](const Dokument &d) {
        if (!gehoertZu(d.daten, p.uids) || gesehen.contains(d.pfad))
            return;
        gesehen.insert(d.pfad);
        belege.append(d);
        if (heim::sammlungVon(d.pfad) == sammlungen::auftraege)
            auftraege.append(d.id);
    };
    for (const QString &art : arten)
        for (const Dokument &d : m_dokumente.abfragen(
                 server, Abfrage::auf(art).wo(feld, Vergleich::gleich, personId), jetzt))
            nimm(d);
    // Invoices hang at the orders; "in" filters take at most 30 values.
    constexpr qsizetype inGrenze = 30;
    for (qsizetype i = 0; kunde && i < auftraege.size(); i += inGrenze) {
        CloudListe teil;
        for (const QString &id : auftraege.mid(i, inGrenze))
            teil.append(id);
        for (const Dokument &d : m_dokumente.abfragen(
                 server,
                 Abfrage::auf(sammlungen::rechnungen).wo(u"auftragId"_s, Vergleich::in, teil),
                 jetzt))
            nimm(d);
    }
    return belege;
}

json::Json HeimFunktionsdienste::belegAktion(const json::Json &argumente,
                                             const heim::Aufrufer &wer,
                                             Zeitstempel jetzt,
                                             bool loeschen)
{
    const Pflegender p = pflegender(argumente, wer);
    const QString typ = pflichtText(argumente, "belegTyp");
    const QString id = pflichtText(argumente, "belegId");
    const QString begruendung = pflichtText(argumente, "begruendung");
    const Belegsammlung *art = belegsammlung::finde(typ);
    const QString pfad = typ + u'/' + id;
    if (!art || !heim::istDokumentPfad(pfad) || pfad.count(u'/') != 1)
        wirf(u"invalid-argument", u"Unbekannter Beleg: "_s + pfad);
    const auto daten = m_dokumente.regelQuelle().dokument(pfad);
    if (!daten || !gehoertZu(*daten, p.uids))
        wirf(u"not-found", u"Beleg nicht gefunden: "_s + pfad);
    if (loeschen && !fristAbgelaufen(*daten, *art, jetzt))
        wirf(u"failed-precondition",
             u"Die Aufbewahrungsfrist läuft noch; der Beleg kann nur anonymisiert werden."_s);
    const QString aktion = loeschen ? u"belegLoeschen"_s : u"belegAnonymisieren"_s;
    QList<Schreibvorgang> vorgaenge;
    const QString schluessel = daten->value(u"lizenzSchluessel"_s).textOder(p.lizenzSchluessel);
    QString firmaId = p.firmaId;
    if (schluessel != p.lizenzSchluessel) {
        const auto firma =
            m_dokumente.regelQuelle().dokument(sammlungen::firmenLizenzen + u'/' + schluessel);
        firmaId = firma ? firma->value(u"firmaId"_s).textOder() : QString();
    }
    const QString spiegel =
        firmaId.isEmpty() ? QString() : sammlungen::firmen + u'/' + firmaId + u'/' + pfad;
    if (loeschen) {
        for (const QString &oben : {pfad, spiegel}) {
            if (oben.isEmpty())
                continue;
            for (const QString &unter : unterSammlungen(typ))
                for (const Dokument &d : m_dokumente.abfragen(
                         heim::Aufrufer::alsServer(), Abfrage::auf(oben + u'/' + unter), jetzt))
                    vorgaenge.append({Schreibvorgang::Art::loeschen, d.pfad, {}});
            vorgaenge.append({Schreibvorgang::Art::loeschen, oben, {}});
        }
        vorgaenge.append(
            {Schreibvorgang::Art::ersetzen,
             grabsteinPfad(typ, id),
             {{u"sammlung"_s, typ}, {u"id"_s, id}, {u"geloeschtAm"_s, CloudWert::serverZeit()}}});
    } else {
        vorgaenge.append(
            {Schreibvorgang::Art::ersetzen, pfad, anonymisiert(*daten, belegPersonenFelder())});
        if (!spiegel.isEmpty()) {
            if (const auto kopie = m_dokumente.regelQuelle().dokument(spiegel))
                vorgaenge.append({Schreibvorgang::Art::ersetzen,
                                  spiegel,
                                  anonymisiert(*kopie, belegPersonenFelder())});
        }
    }
    vorgaenge.append(
        {Schreibvorgang::Art::ersetzen,
         sammlungen::dsgvoAudit + u'/' + ids::uuid(),
         auditEintrag(aktion, p.lizenzSchluessel, wer, p.rolle, typ, id, *daten, begruendung)});
    m_dokumente.schreibe(heim::Aufrufer::alsServer(), vorgaenge, jetzt);
    return {{"ok", true}};
}

json::Json HeimFunktionsdienste::personAktion(const json::Json &argumente,
                                              const heim::Aufrufer &wer,
                                              Zeitstempel jetzt,
                                              bool loeschen)
{
    const Pflegender p = pflegender(argumente, wer);
    const QString personTyp = pflichtText(argumente, "personTyp");
    const QString personId = pflichtText(argumente, "personId");
    const QString begruendung = pflichtText(argumente, "begruendung");
    if (personTyp != sammlungen::kunden && personTyp != sammlungen::lieferanten)
        wirf(u"invalid-argument", u"Unbekannte Personenart: "_s + personTyp);
    const QString personPfad = personTyp + u'/' + personId;
    if (!heim::istDokumentPfad(personPfad) || personPfad.count(u'/') != 1)
        wirf(u"invalid-argument", u"Ungültige Person: "_s + personPfad);
    const auto person = m_dokumente.regelQuelle().dokument(personPfad);
    if (!person || !gehoertZu(*person, p.uids))
        wirf(u"not-found", u"Person nicht gefunden: "_s + personPfad);
    const QList<Dokument> belege = verknuepfteBelege(personTyp, personId, p, jetzt);
    if (loeschen) {
        qsizetype laufend = 0;
        for (const Dokument &d : belege) {
            const Belegsammlung *art = belegsammlung::finde(heim::sammlungVon(d.pfad));
            if (!art || !fristAbgelaufen(d.daten, *art, jetzt))
                ++laufend;
        }
        if (laufend > 0)
            wirf(
                u"failed-precondition",
                u"Für %1 verknüpfte(n) Beleg(e) läuft die Aufbewahrungsfrist noch."_s.arg(laufend));
    }
    const QString aktion = loeschen ? u"personLoeschen"_s : u"personAnonymisieren"_s;
    QList<Schreibvorgang> vorgaenge;
    const auto spiegelVon = [&p](const QString &pfad) {
        return p.firmaId.isEmpty() ? QString()
                                   : sammlungen::firmen + u'/' + p.firmaId + u'/' + pfad;
    };
    const auto behandle = [&](const QString &pfad,
                              const CloudMap &daten,
                              const QSet<QString> &felder) {
        const QString typ = heim::sammlungVon(pfad);
        const QString id = heim::idVon(pfad);
        const QString spiegel = spiegelVon(pfad);
        if (loeschen) {
            for (const QString &oben : {pfad, spiegel}) {
                if (oben.isEmpty())
                    continue;
                for (const QString &unter : unterSammlungen(typ))
                    for (const Dokument &d : m_dokumente.abfragen(
                             heim::Aufrufer::alsServer(), Abfrage::auf(oben + u'/' + unter), jetzt))
                        vorgaenge.append({Schreibvorgang::Art::loeschen, d.pfad, {}});
                vorgaenge.append({Schreibvorgang::Art::loeschen, oben, {}});
            }
            vorgaenge.append({Schreibvorgang::Art::ersetzen,
                              grabsteinPfad(typ, id),
                              {{u"sammlung"_s, typ},
                               {u"id"_s, id},
                               {u"geloeschtAm"_s, CloudWert::serverZeit()}}});
        } else {
            vorgaenge.append({Schreibvorgang::Art::ersetzen, pfad, anonymisiert(daten, felder)});
            if (!spiegel.isEmpty())
                if (const auto kopie = m_dokumente.regelQuelle().dokument(spiegel))
                    vorgaenge.append(
                        {Schreibvorgang::Art::ersetzen, spiegel, anonymisiert(*kopie, felder)});
        }
        vorgaenge.append(
            {Schreibvorgang::Art::ersetzen,
             sammlungen::dsgvoAudit + u'/' + ids::uuid(),
             auditEintrag(aktion, p.lizenzSchluessel, wer, p.rolle, typ, id, daten, begruendung)});
    };
    for (const Dokument &d : belege)
        behandle(d.pfad, d.daten, belegPersonenFelder());
    behandle(personPfad, *person, personFelder());
    m_dokumente.schreibe(heim::Aufrufer::alsServer(), vorgaenge, jetzt);
    return {{"anzahlBelege", qint64(belege.size())}};
}

namespace {

// What the account of a user leaves behind: his own records and their company copies go;
// invoices stay for their retention period, marked; his forum posts stay without his name.
const QStringList &kontoSammlungen()
{
    static const QStringList liste = {sammlungen::projekte,
                                      sammlungen::projektMeta,
                                      sammlungen::kunden,
                                      sammlungen::angebote,
                                      sammlungen::auftraege,
                                      sammlungen::ausgangsLieferscheine,
                                      sammlungen::reklamationen,
                                      sammlungen::anfragen,
                                      sammlungen::lieferantAngebote,
                                      sammlungen::bestellungen,
                                      sammlungen::retouren,
                                      sammlungen::wartungsvertraege,
                                      sammlungen::lieferanten,
                                      sammlungen::appArtikel,
                                      sammlungen::lagerArtikel,
                                      sammlungen::belegAnhaenge};
    return liste;
}

const QStringList &aufbewahrteSammlungen()
{
    static const QStringList liste = {sammlungen::rechnungen, sammlungen::eingangsRechnungen};
    return liste;
}

} // namespace

json::Json HeimFunktionsdienste::accountLoeschen(const json::Json &argumente,
                                                 const heim::Aufrufer &wer,
                                                 Zeitstempel jetzt)
{
    if (wer.uid.isEmpty() || wer.server)
        wirf(u"permission-denied", u"Nur angemeldete Nutzer löschen ihr Konto"_s);
    const auto dry = argumente.find("dryRun");
    const bool nurZaehlen = dry != argumente.end() && dry->is_boolean() && dry->get<bool>();
    const auto &quelle = m_dokumente.regelQuelle();
    const heim::Aufrufer server = heim::Aufrufer::alsServer();
    // A company must not lose its owner by the back door: it is handed over or closed first.
    if (!quelle.dokumenteMit(sammlungen::firmenLizenzen, u"eigentuemerUid"_s, wer.uid).isEmpty()
        || (!wer.email.isEmpty()
            && !quelle.dokumenteMit(sammlungen::firmenLizenzen, u"adminEmail"_s, wer.email)
                    .isEmpty()))
        wirf(u"failed-precondition",
             u"Das Konto ist Inhaber einer Firma. Bitte die Firma zuerst übergeben oder "
             "auflösen."_s);

    const auto mitgliedschaft = quelle.dokument(sammlungen::nutzerFirmen + u'/' + wer.uid);
    const QString firmaId =
        mitgliedschaft ? mitgliedschaft->value(u"firmaId"_s).textOder() : QString();
    const auto spiegelVon = [&firmaId](const QString &pfad) {
        return firmaId.isEmpty() || firmaId.contains(u'/')
            ? QString()
            : sammlungen::firmen + u'/' + firmaId + u'/' + pfad;
    };

    QList<Schreibvorgang> vorgaenge;
    qint64 geloescht = 0;
    qint64 anonym = 0;
    qint64 markiert = 0;
    const auto loesche = [&](const QString &pfad) {
        vorgaenge.append({Schreibvorgang::Art::loeschen, pfad, {}});
        ++geloescht;
    };
    for (const QString &art : kontoSammlungen()) {
        for (const Dokument &d : m_dokumente.abfragen(
                 server,
                 Abfrage::auf(art).wo(u"eigentuemerId"_s, Vergleich::gleich, wer.uid),
                 jetzt)) {
            for (const QString &oben : {d.pfad, spiegelVon(d.pfad)}) {
                if (oben.isEmpty())
                    continue;
                for (const QString &unter : unterSammlungen(art))
                    for (const Dokument &u :
                         m_dokumente.abfragen(server, Abfrage::auf(oben + u'/' + unter), jetzt))
                        vorgaenge.append({Schreibvorgang::Art::loeschen, u.pfad, {}});
                if (oben == d.pfad || quelle.dokument(oben))
                    loesche(oben);
            }
        }
    }
    for (const QString &art : aufbewahrteSammlungen()) {
        for (const Dokument &d : m_dokumente.abfragen(
                 server,
                 Abfrage::auf(art).wo(u"eigentuemerId"_s, Vergleich::gleich, wer.uid),
                 jetzt)) {
            CloudMap daten = anonymisiert(d.daten, belegPersonenFelder());
            daten.insert(u"dsgvoAufbewahrung"_s, true);
            daten.insert(u"dsgvoMarkiertAm"_s, CloudWert::serverZeit());
            vorgaenge.append({Schreibvorgang::Art::ersetzen, d.pfad, daten});
            ++markiert;
        }
    }
    for (const Dokument &d : m_dokumente.abfragen(
             server,
             Abfrage::auf(sammlungen::forum).wo(u"autorUid"_s, Vergleich::gleich, wer.uid),
             jetzt)) {
        CloudMap daten = d.daten;
        daten.insert(u"autorUid"_s, QString());
        daten.insert(u"autorName"_s, u"Gelöschter Nutzer"_s);
        vorgaenge.append({Schreibvorgang::Art::ersetzen, d.pfad, daten});
        ++anonym;
    }
    for (const Dokument &d :
         m_dokumente.abfragen(server,
                              Abfrage::auf(sammlungen::einladungen)
                                  .wo(u"eingeladenVonUid"_s, Vergleich::gleich, wer.uid),
                              jetzt))
        loesche(d.pfad);
    const QString nutzerPfad = sammlungen::nutzer + u'/' + wer.uid;
    for (const Dokument &d : m_dokumente.abfragen(
             server, Abfrage::auf(nutzerPfad + u'/' + sammlungen::nutzerDaten), jetzt))
        loesche(d.pfad);
    if (quelle.dokument(nutzerPfad))
        loesche(nutzerPfad);
    // A member leaves his company as a removal would make him leave it; the company keeps the
    // staff data it must keep.
    if (!wer.email.isEmpty()) {
        for (const CloudMap &e :
             quelle.dokumenteMit(sammlungen::mitgliedsEintraege, u"email"_s, wer.email)) {
            const QString schluessel = e.value(u"lizenzSchluessel"_s).textOder();
            const QString docId = schluessel + u'_'
                + QString::number(qint64(e.value(u"slotNr"_s).zahl().value_or(0)));
            if (schluessel.isEmpty()
                || !heim::istDokumentPfad(sammlungen::mitgliedsEintraege + u'/' + docId))
                continue;
            CloudMap leer = e;
            const CloudMap ersatz = {{u"email"_s, QString()},
                                     {u"status"_s, u"entfernt"_s},
                                     {u"aktiviertAm"_s, CloudWert()},
                                     {u"eingeladenAm"_s, CloudWert()},
                                     {u"vorname"_s, QString()},
                                     {u"nachname"_s, QString()},
                                     {u"rolle"_s, u"eigene"_s},
                                     {u"rechte"_s, CloudMap()}};
            for (auto it = ersatz.cbegin(); it != ersatz.cend(); ++it)
                leer.insert(it.key(), it.value());
            vorgaenge.append({Schreibvorgang::Art::ersetzen,
                              sammlungen::mitgliedsEintraege + u'/' + docId,
                              leer});
        }
        if (quelle.dokument(sammlungen::emailZuSlot + u'/' + wer.email))
            loesche(sammlungen::emailZuSlot + u'/' + wer.email);
    }
    if (!firmaId.isEmpty() && !firmaId.contains(u'/')) {
        const QString mitglied =
            sammlungen::firmen + u'/' + firmaId + u'/' + sammlungen::mitglieder + u'/' + wer.uid;
        if (quelle.dokument(mitglied))
            loesche(mitglied);
    }
    if (mitgliedschaft)
        loesche(sammlungen::nutzerFirmen + u'/' + wer.uid);

    const json::Json zaehler = {
        {"geloescht", geloescht}, {"anonymisiert", anonym}, {"markiert", markiert}};
    if (nurZaehlen)
        return {{"zaehler", zaehler}, {"dryRun", true}};
    vorgaenge.append({Schreibvorgang::Art::ersetzen,
                      sammlungen::dsgvoAudit + u'/' + ids::uuid(),
                      {{u"zeitpunkt"_s, CloudWert::serverZeit()},
                       {u"aktion"_s, u"accountLoeschen"_s},
                       {u"aufruferUid"_s, wer.uid},
                       {u"geloescht"_s, geloescht},
                       {u"anonymisiert"_s, anonym},
                       {u"markiert"_s, markiert}}});
    m_dokumente.schreibe(server, vorgaenge, jetzt);
    m_konten.kontoLoeschen(wer.uid);
    return {{"zaehler", zaehler}};
}
