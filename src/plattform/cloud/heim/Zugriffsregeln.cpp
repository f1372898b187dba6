#include "plattform/cloud/heim/Zugriffsregeln.h"

#include "plattform/cloud/Sammlungen.h"

#include <QHash>
#include <QSet>

#include <functional>

using namespace Qt::StringLiterals;

namespace heim {

Aufrufer Aufrufer::alsServer()
{
    Aufrufer a;
    a.server = true;
    return a;
}

// ---------------------------------------------------------------------------------------------
// Company membership. The stored shapes this relies on:
//   firmenLizenzen/{K}: `adminEmail` (else `kundeEmail`) and `eigentuemerUid` name the owner
//   mitgliedsEintraege/{K_n}: `lizenzSchluessel`, `email` (lower case), `status`
//                             ("eingeladen" | "aktiv"), `rolle` ("admin", ...)
//   firmen/{F}: `lizenzSchluessel` links the company id to its key
// ---------------------------------------------------------------------------------------------
namespace mitgliedschaft {

namespace {

bool istAktiverStatus(const CloudMap &eintrag)
{
    const QString status = eintrag.value(u"status"_s).textOder();
    return status == u"eingeladen"_s || status == u"aktiv"_s;
}

std::optional<CloudMap>
eigenerEintrag(const QString &schluessel, const Aufrufer &wer, const RegelQuelle &quelle)
{
    if (wer.email.isEmpty())
        return std::nullopt;
    for (const CloudMap &e :
         quelle.dokumenteMit(sammlungen::mitgliedsEintraege, u"email"_s, wer.email))
        if (e.value(u"lizenzSchluessel"_s).textOder() == schluessel && istAktiverStatus(e))
            return e;
    return std::nullopt;
}

} // namespace

bool istInhaber(const QString &schluessel, const Aufrufer &wer, const RegelQuelle &quelle)
{
    if (schluessel.isEmpty() || !wer.angemeldet() || schluessel.contains(u'/'))
        return false;
    const auto firma = quelle.dokument(sammlungen::firmenLizenzen + u'/' + schluessel);
    if (!firma)
        return false;
    if (!wer.uid.isEmpty() && firma->value(u"eigentuemerUid"_s).textOder() == wer.uid)
        return true;
    QString admin = firma->value(u"adminEmail"_s).textOder();
    if (admin.isEmpty())
        admin = firma->value(u"kundeEmail"_s).textOder();
    return !wer.email.isEmpty() && admin.trimmed().toLower() == wer.email;
}

bool istMitglied(const QString &schluessel, const Aufrufer &wer, const RegelQuelle &quelle)
{
    if (wer.server)
        return true;
    if (schluessel.isEmpty() || !wer.angemeldet())
        return false;
    return istInhaber(schluessel, wer, quelle) || eigenerEintrag(schluessel, wer, quelle);
}

bool istAdmin(const QString &schluessel, const Aufrufer &wer, const RegelQuelle &quelle)
{
    if (wer.server)
        return true;
    if (istInhaber(schluessel, wer, quelle))
        return true;
    const auto eintrag = eigenerEintrag(schluessel, wer, quelle);
    return eintrag && eintrag->value(u"rolle"_s).textOder() == u"admin"_s;
}

QString schluesselVonFirma(const QString &firmaId, const RegelQuelle &quelle)
{
    if (firmaId.isEmpty() || firmaId.contains(u'/'))
        return {};
    const auto firma = quelle.dokument(sammlungen::firmen + u'/' + firmaId);
    return firma ? firma->value(u"lizenzSchluessel"_s).textOder() : QString();
}

} // namespace mitgliedschaft

namespace {

using Antwort = std::optional<QString>;
const Antwort erlaubt = std::nullopt;

Antwort nein(const QString &grund)
{
    return grund;
}

QString text(const std::optional<CloudMap> &daten, const QString &feld)
{
    return daten ? daten->value(feld).textOder() : QString();
}

bool listeEnthaelt(const std::optional<CloudMap> &daten, const QString &feld, const QString &uid)
{
    return daten && !uid.isEmpty() && daten->value(feld).liste().contains(CloudWert(uid));
}

// The fields in which two versions of a document differ.
QSet<QString> geaenderteFelder(const std::optional<CloudMap> &a, const std::optional<CloudMap> &b)
{
    QSet<QString> felder;
    const CloudMap x = a.value_or(CloudMap {});
    const CloudMap y = b.value_or(CloudMap {});
    for (auto it = x.cbegin(); it != x.cend(); ++it)
        if (!y.contains(it.key()) || !(y.value(it.key()) == it.value()))
            felder.insert(it.key());
    for (auto it = y.cbegin(); it != y.cend(); ++it)
        if (!x.contains(it.key()))
            felder.insert(it.key());
    return felder;
}

bool nurFelder(const QSet<QString> &geaendert, const QSet<QString> &erlaubteFelder)
{
    return std::all_of(geaendert.cbegin(), geaendert.cend(), [&](const QString &f) {
        return erlaubteFelder.contains(f);
    });
}

// ---------------------------------------------------------------------------------------------
// Area records: owner, read list, full-access list, company key.
// ---------------------------------------------------------------------------------------------

struct BereichsRegel
{
    // Users on the read list may write as well.
    bool leseListeDarfSchreiben = false;
    // Sub-collections written by whoever may read the parent record.
    QSet<QString> unterSammlungenFuerLeser;
};

const QHash<QString, BereichsRegel> &bereiche()
{
    static const QHash<QString, BereichsRegel> tabelle = {
        {sammlungen::projekte, {}},
        {sammlungen::projektMeta, {}},
        {sammlungen::kunden, {}},
        {sammlungen::angebote, {}},
        {sammlungen::auftraege, {}},
        {sammlungen::ausgangsLieferscheine, {}},
        {sammlungen::rechnungen, {false, {sammlungen::mahnungen}}},
        {sammlungen::anfragen, {}},
        {sammlungen::bestellungen, {}},
        {sammlungen::eingangsRechnungen, {}},
        {sammlungen::lieferantAngebote, {}},
        {sammlungen::reklamationen, {}},
        {sammlungen::retouren, {}},
        {sammlungen::wartungsvertraege, {}},
        {sammlungen::lieferanten, {}},
        {sammlungen::appArtikel, {}},
        {sammlungen::lagerArtikel, {}},
        {sammlungen::belegAnhaenge, {}},
        {sammlungen::materialKatalog, {true, {}}},
        {sammlungen::moebelKatalogCustom, {}},
        {sammlungen::sanitaerKatalogCustom, {}},
    };
    return tabelle;
}

const QString eigentuemer = u"eigentuemerId"_s;
const QString leseListe = u"freigegebeneUids"_s;
const QString vollListe = u"vollzugriffUids"_s;

bool darfLesen(const std::optional<CloudMap> &satz, const Aufrufer &wer, const RegelQuelle &quelle)
{
    if (!satz)
        return wer.angemeldet();
    const QString &uid = wer.uid;
    if (!uid.isEmpty()
        && (text(satz, eigentuemer) == uid || listeEnthaelt(satz, leseListe, uid)
            || listeEnthaelt(satz, vollListe, uid)))
        return true;
    return mitgliedschaft::istMitglied(text(satz, u"lizenzSchluessel"_s), wer, quelle);
}

bool darfSchreiben(const std::optional<CloudMap> &satz,
                   const BereichsRegel &art,
                   const Aufrufer &wer)
{
    const QString &uid = wer.uid;
    if (!satz || uid.isEmpty())
        return false;
    return text(satz, eigentuemer) == uid || listeEnthaelt(satz, vollListe, uid)
        || (art.leseListeDarfSchreiben && listeEnthaelt(satz, leseListe, uid));
}

// Accepting an invitation: the one change is the caller's own uid added to one list, and an
// invitation of the record's owner to the caller's e-mail for this record and list exists.
bool istEinladungsAnnahme(const RegelFall &fall, const QString &sammlung, const RegelQuelle &quelle)
{
    const QString &uid = fall.wer.uid;
    if (uid.isEmpty() || fall.wer.email.isEmpty() || !fall.vorher || !fall.nachher)
        return false;
    const QSet<QString> geaendert = geaenderteFelder(fall.vorher, fall.nachher);
    if (geaendert.size() != 1)
        return false;
    const QString liste = *geaendert.cbegin();
    if (liste != leseListe && liste != vollListe)
        return false;
    CloudListe erwartet = fall.vorher->value(liste).liste();
    erwartet.append(CloudWert(uid));
    if (listeEnthaelt(fall.vorher, liste, uid) || fall.nachher->value(liste).liste() != erwartet)
        return false;
    const QString typ = sammlung == sammlungen::projekte ? u"projekt"_s : u"kunde"_s;
    const QString level = liste == vollListe ? u"vollzugriff"_s : u"lesen"_s;
    const QString id = fall.pfad.section(u'/', 1, 1);
    const auto einladungen =
        quelle.dokumenteMit(sammlungen::einladungen, u"empfaengerEmail"_s, fall.wer.email);
    return std::any_of(einladungen.cbegin(), einladungen.cend(), [&](const CloudMap &e) {
        const QString status = e.value(u"status"_s).textOder();
        const bool offen = status == u"ausstehend"_s
            || (status == u"angenommen"_s && e.value(u"empfaengerUid"_s).textOder() == uid);
        return offen && e.value(u"ressourceId"_s).textOder() == id
            && e.value(u"typ"_s).textOder(u"projekt"_s) == typ
            && e.value(u"zugriffsLevel"_s).textOder(u"lesen"_s) == level
            && e.value(u"eingeladenVonUid"_s).textOder() == text(fall.vorher, eigentuemer);
    });
}

Antwort bereichsSatz(const RegelFall &fall, const QString &sammlung, const RegelQuelle &quelle)
{
    const BereichsRegel &art = bereiche()[sammlung];
    const QString &uid = fall.wer.uid;
    switch (fall.zugriff) {
    case Zugriff::lesen:
        return darfLesen(fall.vorher, fall.wer, quelle) ? erlaubt : nein(u"Kein Lesezugriff"_s);
    case Zugriff::anlegen:
        if (uid.isEmpty() || text(fall.nachher, eigentuemer) != uid)
            return nein(u"Ein neuer Datensatz muss den Anlegenden als Eigentümer nennen"_s);
        return erlaubt;
    case Zugriff::aendern: {
        if (!darfSchreiben(fall.vorher, art, fall.wer)) {
            if (istEinladungsAnnahme(fall, sammlung, quelle))
                return erlaubt;
            return nein(u"Nur Eigentümer und Nutzer mit Vollzugriff dürfen schreiben"_s);
        }
        if (text(fall.vorher, eigentuemer) == uid)
            return erlaubt;
        const QSet<QString> geaendert = geaenderteFelder(fall.vorher, fall.nachher);
        if (geaendert.contains(eigentuemer) || geaendert.contains(leseListe)
            || geaendert.contains(vollListe))
            return nein(u"Nur der Eigentümer ändert Eigentümer und Freigaben"_s);
        return erlaubt;
    }
    case Zugriff::loeschen:
        if (!fall.vorher || darfSchreiben(fall.vorher, art, fall.wer))
            return erlaubt;
        return nein(u"Nur Eigentümer und Nutzer mit Vollzugriff dürfen löschen"_s);
    }
    return nein(u"Unbekannter Zugriff"_s);
}

// Documents below an area record follow the record.
Antwort unterSatz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString &sammlung = teile[0];
    const BereichsRegel &art = bereiche()[sammlung];
    const auto eltern = quelle.dokument(teile[0] + u'/' + teile[1]);
    if (!eltern)
        return nein(u"Der übergeordnete Datensatz fehlt"_s);
    const bool lesen = darfLesen(eltern, fall.wer, quelle);
    if (fall.zugriff == Zugriff::lesen || art.unterSammlungenFuerLeser.contains(teile[2]))
        return lesen ? erlaubt : nein(u"Kein Zugriff auf den übergeordneten Datensatz"_s);
    return darfSchreiben(eltern, art, fall.wer)
        ? erlaubt
        : nein(u"Kein Schreibzugriff auf den übergeordneten Datensatz"_s);
}

// The company mirror: firmen/{F}/<area>/{id}. Only members of F; writes also need the write
// right on the record, or on its original when the copy is new.
Antwort spiegelSatz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString schluessel = mitgliedschaft::schluesselVonFirma(teile[1], quelle);
    const bool mitglied = mitgliedschaft::istMitglied(schluessel, fall.wer, quelle);
    const QString &sammlung = teile[2];
    const BereichsRegel &art = bereiche()[sammlung];
    switch (fall.zugriff) {
    case Zugriff::lesen:
        return mitglied || darfLesen(fall.vorher, fall.wer, quelle)
            ? erlaubt
            : nein(u"Kein Mitglied der Firma"_s);
    case Zugriff::anlegen: {
        if (!mitglied)
            return nein(u"Kein Mitglied der Firma"_s);
        if (!fall.wer.uid.isEmpty() && text(fall.nachher, eigentuemer) == fall.wer.uid)
            return erlaubt;
        const auto original = quelle.dokument(sammlung + u'/' + teile[3]);
        return darfSchreiben(original, art, fall.wer)
            ? erlaubt
            : nein(u"Eine neue Firmenkopie braucht Schreibrecht am Datensatz"_s);
    }
    case Zugriff::aendern:
    case Zugriff::loeschen: {
        if (!mitglied)
            return nein(u"Kein Mitglied der Firma"_s);
        RegelFall satzFall = fall;
        satzFall.pfad = sammlung + u'/' + teile[3];
        return bereichsSatz(satzFall, sammlung, quelle);
    }
    }
    return nein(u"Unbekannter Zugriff"_s);
}

// ---------------------------------------------------------------------------------------------
// Companies, member records, invitations.
// ---------------------------------------------------------------------------------------------

Antwort nurServer(const RegelFall &fall)
{
    if (fall.zugriff == Zugriff::lesen)
        return nein(u"Kein Lesezugriff"_s);
    return nein(u"Nur der Server schreibt hier"_s);
}

Antwort firma(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString schluessel = mitgliedschaft::schluesselVonFirma(teile[1], quelle);
    if (teile.size() == 2) {
        // Every signed-in user may look for the company he belongs to.
        if (fall.zugriff == Zugriff::lesen)
            return erlaubt;
        if (fall.zugriff == Zugriff::aendern
            && mitgliedschaft::istInhaber(schluessel, fall.wer, quelle)
            && text(fall.vorher, u"lizenzSchluessel"_s)
                == text(fall.nachher, u"lizenzSchluessel"_s))
            return erlaubt;
        return nein(u"Nur der Inhaber ändert die Firma"_s);
    }
    if (teile.size() == 4 && bereiche().contains(teile[2]))
        return spiegelSatz(fall, teile, quelle);
    if (teile.size() == 4 && teile[2] == sammlungen::mitglieder) {
        const auto &daten = fall.vorher ? fall.vorher : fall.nachher;
        const bool eigener = !fall.wer.email.isEmpty() && text(daten, u"email"_s) == fall.wer.email;
        if (fall.zugriff == Zugriff::lesen)
            return eigener || mitgliedschaft::istMitglied(schluessel, fall.wer, quelle)
                ? erlaubt
                : nein(u"Kein Mitglied der Firma"_s);
        if (mitgliedschaft::istAdmin(schluessel, fall.wer, quelle))
            return erlaubt;
        if (fall.zugriff == Zugriff::aendern && eigener
            && nurFelder(geaenderteFelder(fall.vorher, fall.nachher), {u"uid"_s, u"name"_s})
            && text(fall.nachher, u"uid"_s) == fall.wer.uid)
            return erlaubt;
        return nein(u"Nur Inhaber und Admins ändern die Mitglieder"_s);
    }
    return mitgliedschaft::istMitglied(schluessel, fall.wer, quelle)
        ? erlaubt
        : nein(u"Kein Mitglied der Firma"_s);
}

Antwort firmenLizenz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString &schluessel = teile[1];
    if (teile.size() > 2)
        return mitgliedschaft::istMitglied(schluessel, fall.wer, quelle)
            ? erlaubt
            : nein(u"Kein Mitglied der Firma"_s);
    switch (fall.zugriff) {
    case Zugriff::lesen: {
        const QString kunde = text(fall.vorher, u"kundeEmail"_s).toLower();
        const QString admin = text(fall.vorher, u"adminEmail"_s).toLower();
        const bool eigeneAdresse =
            !fall.wer.email.isEmpty() && (kunde == fall.wer.email || admin == fall.wer.email);
        return eigeneAdresse || !fall.vorher
                || mitgliedschaft::istMitglied(schluessel, fall.wer, quelle)
            ? erlaubt
            : nein(u"Kein Mitglied der Firma"_s);
    }
    case Zugriff::aendern: {
        const QSet<QString> geaendert = geaenderteFelder(fall.vorher, fall.nachher);
        if (mitgliedschaft::istInhaber(schluessel, fall.wer, quelle)
            && !geaendert.contains(u"eigentuemerUid"_s) && !geaendert.contains(u"schluessel"_s))
            return erlaubt;
        return nein(u"Nur der Inhaber ändert die Firma"_s);
    }
    case Zugriff::anlegen:
    case Zugriff::loeschen:
        return nurServer(fall);
    }
    return nein(u"Unbekannter Zugriff"_s);
}

Antwort mitgliedsEintrag(const RegelFall &fall, const RegelQuelle &quelle)
{
    const QString schluessel =
        text(fall.vorher ? fall.vorher : fall.nachher, u"lizenzSchluessel"_s);
    const bool eigener =
        !fall.wer.email.isEmpty() && text(fall.vorher, u"email"_s) == fall.wer.email;
    switch (fall.zugriff) {
    case Zugriff::lesen:
        return !fall.vorher || eigener || mitgliedschaft::istMitglied(schluessel, fall.wer, quelle)
            ? erlaubt
            : nein(u"Kein Mitglied der Firma"_s);
    case Zugriff::aendern: {
        const QSet<QString> geaendert = geaenderteFelder(fall.vorher, fall.nachher);
        if (geaendert.contains(u"lizenzSchluessel"_s) || geaendert.contains(u"slotNr"_s))
            return nein(u"Firma und Platz eines Mitglieds ändern sich nicht"_s);
        if (mitgliedschaft::istAdmin(schluessel, fall.wer, quelle))
            return erlaubt;
        if (!eigener)
            return nein(u"Nur Inhaber und Admins ändern Mitglieder"_s);
        const QString alt = text(fall.vorher, u"status"_s);
        const QString neu = text(fall.nachher, u"status"_s);
        const bool statusErlaubt = alt == neu || (alt == u"eingeladen"_s && neu == u"aktiv"_s);
        if (statusErlaubt
            && nurFelder(geaendert,
                         {u"status"_s,
                          u"aktiviertAm"_s,
                          u"passwortGeaendert"_s,
                          u"stammdatenAenderungsAntrag"_s}))
            return erlaubt;
        return nein(u"Ein Mitglied ändert nur Status, Passwort-Vermerk und Änderungsantrag"_s);
    }
    case Zugriff::anlegen:
    case Zugriff::loeschen:
        return nurServer(fall);
    }
    return nein(u"Unbekannter Zugriff"_s);
}

Antwort emailZuPlatz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString schluessel = text(fall.vorher, u"lizenzSchluessel"_s);
    switch (fall.zugriff) {
    case Zugriff::lesen:
        return teile[1] == fall.wer.email || !fall.vorher
                || mitgliedschaft::istMitglied(schluessel, fall.wer, quelle)
            ? erlaubt
            : nein(u"Kein Mitglied der Firma"_s);
    case Zugriff::loeschen:
        return !fall.vorher || mitgliedschaft::istAdmin(schluessel, fall.wer, quelle)
            ? erlaubt
            : nein(u"Nur Inhaber und Admins entfernen Mitglieder"_s);
    case Zugriff::anlegen:
    case Zugriff::aendern:
        return nurServer(fall);
    }
    return nein(u"Unbekannter Zugriff"_s);
}

Antwort einladung(const RegelFall &fall)
{
    const QString &uid = fall.wer.uid;
    const auto &daten = fall.vorher ? fall.vorher : fall.nachher;
    const bool einladender = !uid.isEmpty() && text(daten, u"eingeladenVonUid"_s) == uid;
    const bool empfaenger =
        !fall.wer.email.isEmpty() && text(daten, u"empfaengerEmail"_s) == fall.wer.email;
    switch (fall.zugriff) {
    case Zugriff::lesen:
        return !fall.vorher || einladender || empfaenger ? erlaubt : nein(u"Fremde Einladung"_s);
    case Zugriff::anlegen:
        return einladender && text(fall.nachher, u"status"_s) == u"ausstehend"_s
            ? erlaubt
            : nein(u"Eine Einladung spricht nur der Einladende aus"_s);
    case Zugriff::aendern: {
        const QSet<QString> geaendert = geaenderteFelder(fall.vorher, fall.nachher);
        if (einladender && !geaendert.contains(u"eingeladenVonUid"_s))
            return erlaubt;
        const QString status = text(fall.nachher, u"status"_s);
        const QString antwortUid = text(fall.nachher, u"empfaengerUid"_s);
        if (empfaenger
            && (status == u"angenommen"_s || status == u"abgelehnt"_s
                || status == text(fall.vorher, u"status"_s))
            && (antwortUid.isEmpty() || antwortUid == uid)
            && nurFelder(geaendert, {u"status"_s, u"beantwortetAm"_s, u"empfaengerUid"_s}))
            return erlaubt;
        return nein(u"Nur der Empfänger beantwortet eine Einladung"_s);
    }
    case Zugriff::loeschen:
        return nein(u"Einladungen werden nicht gelöscht"_s);
    }
    return nein(u"Unbekannter Zugriff"_s);
}

// ---------------------------------------------------------------------------------------------
// Per-user data, locks, presence, shared catalogues, chat, forum.
// ---------------------------------------------------------------------------------------------

Antwort nurEigene(const RegelFall &fall, const QString &besitzer)
{
    return !fall.wer.uid.isEmpty() && fall.wer.uid == besitzer ? erlaubt
                                                               : nein(u"Nur die eigenen Daten"_s);
}

Antwort nutzerDaten(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString &sammlung = teile[0];
    const QString &besitzer = teile[1];
    if (sammlung == sammlungen::nutzer && teile.size() == 2 && fall.zugriff == Zugriff::lesen)
        return fall.wer.angemeldet() ? erlaubt : nein(u"Nicht angemeldet"_s);
    if (sammlung == sammlungen::geteilteAufgaben && fall.zugriff != Zugriff::lesen)
        return fall.wer.angemeldet() ? erlaubt : nein(u"Nicht angemeldet"_s);
    if (sammlung == sammlungen::planerDokus && fall.zugriff == Zugriff::lesen
        && mitgliedschaft::istMitglied(text(fall.vorher, u"lizenzSchluessel"_s), fall.wer, quelle))
        return erlaubt;
    return nurEigene(fall, besitzer);
}

const QSet<QString> uebernahmeFelder = {u"uebernahmeAnforderungVon"_s,
                                        u"uebernahmeAnforderungName"_s,
                                        u"uebernahmeAnforderungZeitpunkt"_s};

bool istAbgelaufen(const std::optional<CloudMap> &sperre, Zeitstempel jetzt)
{
    const auto bis = sperre ? sperre->value(u"heartbeatBis"_s).zeit() : std::nullopt;
    return !bis || *bis < jetzt;
}

// Locks: taken when absent, own or expired; renewed and released by the holder; others only
// ask for a take-over.
Antwort sperre(const RegelFall &fall)
{
    const QString &uid = fall.wer.uid;
    if (uid.isEmpty())
        return nein(u"Nicht angemeldet"_s);
    const QString halter = text(fall.vorher, u"gehaltenVonUid"_s);
    switch (fall.zugriff) {
    case Zugriff::lesen:
        return erlaubt;
    case Zugriff::anlegen:
    case Zugriff::aendern: {
        if (text(fall.nachher, u"gehaltenVonUid"_s) == uid) {
            if (!fall.vorher || halter == uid || istAbgelaufen(fall.vorher, fall.jetzt))
                return erlaubt;
            return nein(u"Die Sperre hält ein anderer"_s);
        }
        const QSet<QString> geaendert = geaenderteFelder(fall.vorher, fall.nachher);
        if (fall.vorher && nurFelder(geaendert, uebernahmeFelder)
            && text(fall.nachher, u"uebernahmeAnforderungVon"_s) == uid)
            return erlaubt;
        return nein(u"Andere stellen nur eine Übernahme-Anfrage"_s);
    }
    case Zugriff::loeschen:
        return !fall.vorher || halter == uid ? erlaubt
                                             : nein(u"Nur der Halter gibt die Sperre frei"_s);
    }
    return nein(u"Unbekannter Zugriff"_s);
}

Antwort praesenz(const RegelFall &fall, const QStringList &teile)
{
    if (fall.zugriff == Zugriff::lesen)
        return fall.wer.angemeldet() ? erlaubt : nein(u"Nicht angemeldet"_s);
    return nurEigene(fall, teile[3]);
}

const QSet<QString> pruefFelder = {u"verifiziert"_s, u"abgelehnt"_s};

Antwort gemeinschaft(const RegelFall &fall)
{
    if (!fall.wer.angemeldet())
        return nein(u"Nicht angemeldet"_s);
    if (fall.zugriff == Zugriff::lesen)
        return erlaubt;
    const QString besitzer = text(fall.vorher ? fall.vorher : fall.nachher, eigentuemer);
    if (besitzer != fall.wer.uid
        || text(fall.nachher, eigentuemer)
            != text(fall.vorher ? fall.vorher : fall.nachher, eigentuemer))
        return nein(u"Nur der Einreicher ändert seine Einreichung"_s);
    if (fall.zugriff == Zugriff::loeschen)
        return erlaubt;
    const QSet<QString> geaendert = geaenderteFelder(fall.vorher, fall.nachher);
    if (geaendert.intersects(pruefFelder))
        return nein(u"Die Prüfung setzt nur der Server"_s);
    return erlaubt;
}

// chats/{minUid_maxUid}/...: the two participants.
Antwort chat(const RegelFall &fall, const QStringList &teile)
{
    const QString &uid = fall.wer.uid;
    const QStringList teilnehmer = teile[1].split(u'_');
    if (uid.isEmpty() || !teilnehmer.contains(uid))
        return nein(u"Nur die Teilnehmer des Chats"_s);
    if (fall.zugriff == Zugriff::anlegen && teile.size() == 4) {
        const QString sender = text(fall.nachher, u"senderUid"_s);
        if (sender != uid)
            return nein(u"Der Absender ist der Anlegende"_s);
    }
    return erlaubt;
}

Antwort forum(const RegelFall &fall, const RegelQuelle &quelle)
{
    const QString &uid = fall.wer.uid;
    if (uid.isEmpty())
        return nein(u"Nicht angemeldet"_s);
    if (fall.zugriff == Zugriff::lesen)
        return erlaubt;
    const auto &daten = fall.vorher ? fall.vorher : fall.nachher;
    const bool autor = text(daten, u"autorUid"_s) == uid;
    if (fall.zugriff == Zugriff::anlegen)
        return text(fall.nachher, u"autorUid"_s) == uid ? erlaubt
                                                        : nein(u"Der Autor ist der Anlegende"_s);
    const bool moderator = !fall.wer.email.isEmpty()
        && quelle.dokument(sammlungen::moderatoren + u'/' + fall.wer.email).has_value();
    if (autor || moderator)
        return erlaubt;
    if (fall.zugriff == Zugriff::aendern
        && nurFelder(geaenderteFelder(fall.vorher, fall.nachher),
                     {u"gemeldetVon"_s, u"reaktionen"_s, u"antwortCount"_s}))
        return erlaubt;
    return nein(u"Nur Autor und Moderatoren ändern den Beitrag"_s);
}

Antwort nurLesenAngemeldet(const RegelFall &fall)
{
    if (fall.zugriff == Zugriff::lesen)
        return fall.wer.angemeldet() ? erlaubt : nein(u"Nicht angemeldet"_s);
    return nurServer(fall);
}

bool istSperrPfad(const QStringList &teile)
{
    if (!teile[0].endsWith(u"_locks"_s))
        return false;
    if (teile.size() == 4 && teile[2] == u"global_lock"_s && teile[3] == u"global"_s)
        return true;
    return teile.size() == 4 && teile[0] == u"projekte_locks"_s && teile[2] == u"etagen"_s;
}

const QSet<QString> &nutzerSammlungen()
{
    static const QSet<QString> s = {sammlungen::nutzer,
                                    sammlungen::leuchten,
                                    sammlungen::aufgaben,
                                    sammlungen::geteilteAufgaben,
                                    sammlungen::aktivitaeten,
                                    sammlungen::crmAenderungen,
                                    sammlungen::planerDokus,
                                    sammlungen::kontakte,
                                    sammlungen::nutzerFirmen};
    return s;
}

Antwort pruefeDokument(const RegelFall &fall, const RegelQuelle &quelle)
{
    const QStringList teile = fall.pfad.split(u'/');
    if (teile.size() < 2 || teile.size() % 2 != 0)
        return nein(u"Kein Dokumentpfad"_s);
    const QString &sammlung = teile[0];
    if (bereiche().contains(sammlung)) {
        if (teile.size() == 2)
            return bereichsSatz(fall, sammlung, quelle);
        return unterSatz(fall, teile, quelle);
    }
    if (sammlung == sammlungen::firmen)
        return firma(fall, teile, quelle);
    if (sammlung == sammlungen::firmenLizenzen)
        return firmenLizenz(fall, teile, quelle);
    if (sammlung == sammlungen::lizenzen)
        return mitgliedschaft::istMitglied(teile[1], fall.wer, quelle)
            ? erlaubt
            : nein(u"Kein Mitglied der Firma"_s);
    if (sammlung == sammlungen::mitgliedsEintraege && teile.size() == 2)
        return mitgliedsEintrag(fall, quelle);
    if (sammlung == sammlungen::emailZuSlot && teile.size() == 2)
        return emailZuPlatz(fall, teile, quelle);
    if (sammlung == sammlungen::einladungen && teile.size() == 2)
        return einladung(fall);
    if (nutzerSammlungen().contains(sammlung))
        return nutzerDaten(fall, teile, quelle);
    if (istSperrPfad(teile))
        return sperre(fall);
    if (sammlung == u"projekte_presence"_s && teile.size() == 4 && teile[2] == sammlungen::nutzer)
        return praesenz(fall, teile);
    if (sammlung.startsWith(u"community_"_s) && teile.size() == 2)
        return gemeinschaft(fall);
    if (sammlung.startsWith(u"global_"_s) || sammlung == sammlungen::moderatoren)
        return nurLesenAngemeldet(fall);
    if (sammlung == u"chats"_s)
        return chat(fall, teile);
    if (sammlung == u"forum"_s || sammlung == u"forumThemen"_s || sammlung == u"broadcasts"_s)
        return forum(fall, quelle);
    if (sammlung == u"dsgvo_audit"_s && fall.zugriff == Zugriff::lesen)
        return mitgliedschaft::istAdmin(text(fall.vorher, u"lizenzSchluessel"_s), fall.wer, quelle)
            ? erlaubt
            : nein(u"Kein Lesezugriff"_s);
    return nein(u"Keine Regel für diesen Pfad"_s);
}

} // namespace

std::optional<QString> verweigert(const RegelFall &fall, const RegelQuelle &quelle)
{
    if (fall.wer.server)
        return std::nullopt;
    if (!fall.wer.angemeldet())
        return u"Nicht angemeldet"_s;
    return pruefeDokument(fall, quelle);
}

std::optional<QString> dateiVerweigert(const Aufrufer &wer,
                                       DateiZugriff zugriff,
                                       const QString &pfad,
                                       const RegelQuelle &quelle)
{
    if (wer.server)
        return std::nullopt;
    const QStringList teile = pfad.split(u'/');
    const QString &wurzel = teile[0];
    static const QSet<QString> oeffentlich = {
        u"leuchten_katalog"_s, u"leuchten_3d_modelle"_s, u"normen_katalog"_s};
    if (oeffentlich.contains(wurzel))
        return zugriff == DateiZugriff::lesen ? erlaubt : nein(u"Nur der Server schreibt hier"_s);
    if (!wer.angemeldet())
        return u"Nicht angemeldet"_s;
    if (teile.size() < 2)
        return u"Keine Regel für diesen Pfad"_s;
    static const QSet<QString> proNutzer = {
        u"users"_s, u"projekte"_s, u"besprechungen"_s, u"ldt"_s};
    if (proNutzer.contains(wurzel))
        return teile[1] == wer.uid ? erlaubt : nein(u"Nur die eigenen Dateien"_s);
    if (wurzel == u"belege"_s) {
        if (teile[1].startsWith(u"u_"_s))
            return teile[1].mid(2) == wer.uid ? erlaubt : nein(u"Nur die eigenen Dateien"_s);
        return mitgliedschaft::istMitglied(teile[1], wer, quelle)
            ? erlaubt
            : nein(u"Kein Mitglied der Firma"_s);
    }
    if (wurzel == u"lizenzen"_s)
        return mitgliedschaft::istMitglied(teile[1], wer, quelle)
            ? erlaubt
            : nein(u"Kein Mitglied der Firma"_s);
    if (wurzel == u"forumBilder"_s || wurzel == u"community_moebel"_s
        || wurzel == u"community_texturen"_s)
        return zugriff == DateiZugriff::loeschen ? nein(u"Nur der Server löscht hier"_s) : erlaubt;
    return u"Keine Regel für diesen Pfad"_s;
}

} // namespace heim
