#include "plattform/cloud/heim/Zugriffsregeln.h"

#include "models/firma/MitgliedsEintrag.h"
#include "plattform/cloud/Belegsammlung.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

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
//                             ("eingeladen" | "aktiv"), `rolle` ("admin", ...), `rechte`
//                             (module → right → flag)
//   firmen/{F}: `lizenzSchluessel` links the company id to its key
//   administratoren/{email}: an administrator of the installation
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
    if (wer.email.isEmpty() || schluessel.isEmpty())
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

bool darf(const QString &schluessel,
          const Aufrufer &wer,
          const QString &modulSchluessel,
          const QString &rechtSchluessel,
          const RegelQuelle &quelle)
{
    if (wer.server || istInhaber(schluessel, wer, quelle))
        return true;
    const auto eintrag = eigenerEintrag(schluessel, wer, quelle);
    if (!eintrag)
        return false;
    if (eintrag->value(u"rolle"_s).textOder() == u"admin"_s)
        return true;
    return eintrag->value(u"rechte"_s)
        .map()
        .value(modulSchluessel)
        .map()
        .value(rechtSchluessel)
        .flag()
        .value_or(false);
}

QString schluesselVonFirma(const QString &firmaId, const RegelQuelle &quelle)
{
    if (firmaId.isEmpty() || firmaId.contains(u'/'))
        return {};
    const auto firma = quelle.dokument(sammlungen::firmen + u'/' + firmaId);
    return firma ? firma->value(u"lizenzSchluessel"_s).textOder() : QString();
}

bool istAdministrator(const Aufrufer &wer, const RegelQuelle &quelle)
{
    if (wer.server)
        return true;
    if (wer.email.isEmpty() || wer.email.contains(u'/'))
        return false;
    return quelle.dokument(sammlungen::administratoren + u'/' + wer.email).has_value();
}

} // namespace mitgliedschaft

namespace {

using namespace mitgliedschaft;
using Antwort = std::optional<QString>;
const Antwort erlaubt = std::nullopt;

Antwort nein(const QString &grund)
{
    return grund;
}

Antwort wenn(bool bedingung, const QString &sonst)
{
    return bedingung ? erlaubt : nein(sonst);
}

const QString eigentuemer = u"eigentuemerId"_s;
const QString leseListe = u"freigegebeneUids"_s;
const QString vollListe = u"vollzugriffUids"_s;
const QString lizenzSchluessel = u"lizenzSchluessel"_s;

QString text(const std::optional<CloudMap> &daten, const QString &feld)
{
    return daten ? daten->value(feld).textOder() : QString();
}

bool listeEnthaelt(const std::optional<CloudMap> &daten, const QString &feld, const QString &uid)
{
    return daten && !uid.isEmpty() && daten->value(feld).liste().contains(CloudWert(uid));
}

// The stored document, else the one the write leaves: what the rule is about.
const std::optional<CloudMap> &daten(const RegelFall &fall)
{
    return fall.vorher ? fall.vorher : fall.nachher;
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

QSet<QString> geaenderteFelder(const RegelFall &fall)
{
    return geaenderteFelder(fall.vorher, fall.nachher);
}

bool nurFelder(const QSet<QString> &geaendert, const QSet<QString> &erlaubteFelder)
{
    return std::all_of(geaendert.cbegin(), geaendert.cend(), [&](const QString &f) {
        return erlaubteFelder.contains(f);
    });
}

// The id segment of a query's stand-in document, and the parent segments of a collection group
// query: an empty segment, which no stored path has, so no look-up finds anything by it.
bool istPlatzhalter(const QString &segment)
{
    return segment.isEmpty();
}

QString letztesSegment(const QString &pfad)
{
    return pfad.section(u'/', -1);
}

// A time as the stores write it: a timestamp, or ISO-8601 text.
std::optional<Zeitstempel> zeitVon(const CloudWert &wert)
{
    if (const auto z = wert.zeit())
        return z;
    if (const auto t = wert.text()) {
        const QDateTime d = QDateTime::fromString(*t, Qt::ISODateWithMs);
        if (d.isValid())
            return Zeitstempel::aus(d);
    }
    return std::nullopt;
}

Zeitstempel plusSekunden(Zeitstempel t, qint64 sekunden)
{
    return {t.mikrosekunden + sekunden * 1'000'000};
}

// The right a kind of access needs in a module of the rights matrix.
QString rechtFuer(Zugriff zugriff)
{
    switch (zugriff) {
    case Zugriff::lesen:
        return recht::ansehen;
    case Zugriff::anlegen:
        return recht::anlegen;
    case Zugriff::aendern:
        return recht::bearbeiten;
    case Zugriff::loeschen:
        return recht::loeschen;
    }
    return recht::ansehen;
}

Antwort nurServer(const RegelFall &fall)
{
    if (fall.zugriff == Zugriff::lesen)
        return nein(u"Kein Lesezugriff"_s);
    return nein(u"Nur der Server schreibt hier"_s);
}

Antwort nurEigene(const RegelFall &fall, const QString &besitzer)
{
    return wenn(!fall.wer.uid.isEmpty() && fall.wer.uid == besitzer, u"Nur die eigenen Daten"_s);
}

// ---------------------------------------------------------------------------------------------
// Area records: owner, read list, full-access list, company key; the company's access follows
// the module rights of the member record.
// ---------------------------------------------------------------------------------------------

struct BereichsRegel
{
    // the module of the rights matrix that the company's access needs; empty: membership
    QString modul;
    // Users on the read list may write as well.
    bool leseListeDarfSchreiben = false;
    // Sub-collections written by whoever may read the parent record.
    QSet<QString> unterSammlungenFuerLeser;
};

BereichsRegel bereich(const QString &modulSchluessel,
                      bool leseListeDarfSchreiben = false,
                      const QSet<QString> &unterSammlungenFuerLeser = {})
{
    return {modulSchluessel, leseListeDarfSchreiben, unterSammlungenFuerLeser};
}

// The business documents are the rows of `belegsammlung::alle()`; the other area records
// follow.
const QHash<QString, BereichsRegel> &bereiche()
{
    static const QHash<QString, BereichsRegel> tabelle = [] {
        QHash<QString, BereichsRegel> t = {
            {sammlungen::projekte, bereich(modul::projekte)},
            {sammlungen::projektMeta, bereich(modul::projekte)},
            {sammlungen::kunden, bereich(modul::kunden)},
            {sammlungen::lieferanten, bereich(modul::lieferanten)},
            {sammlungen::appArtikel, bereich(modul::artikel)},
            {sammlungen::lagerArtikel, bereich(modul::lager)},
            {sammlungen::belegAnhaenge, bereich({})},
            {sammlungen::materialKatalog, bereich(modul::artikel, true)},
            {sammlungen::moebelKatalogCustom, bereich({})},
            {sammlungen::sanitaerKatalogCustom, bereich({})},
        };
        for (const Belegsammlung &art : belegsammlung::alle())
            t.insert(art.sammlung,
                     bereich(belegsammlung::modulSchluessel(art),
                             art.leserDuerfenSchreiben,
                             QSet<QString>(art.unterSammlungenFuerLeser.cbegin(),
                                           art.unterSammlungenFuerLeser.cend())));
        return t;
    }();
    return tabelle;
}

// Access through the company: a member of the key with the module's right.
bool ueberFirma(const QString &schluessel,
                const QString &sammlung,
                const QString &noetig,
                const Aufrufer &wer,
                const RegelQuelle &quelle)
{
    if (!istMitglied(schluessel, wer, quelle))
        return false;
    const QString bereichsModul = bereiche().value(sammlung).modul;
    return bereichsModul.isEmpty() || darf(schluessel, wer, bereichsModul, noetig, quelle);
}

// Read: owner, read list, full-access list, or the company with the module's view right. A
// missing record: every signed-in user.
bool darfLesen(const std::optional<CloudMap> &satz,
               const QString &sammlung,
               const Aufrufer &wer,
               const RegelQuelle &quelle)
{
    if (!satz)
        return wer.angemeldet();
    const QString &uid = wer.uid;
    if (!uid.isEmpty()
        && (text(satz, eigentuemer) == uid || listeEnthaelt(satz, leseListe, uid)
            || listeEnthaelt(satz, vollListe, uid)))
        return true;
    return ueberFirma(text(satz, lizenzSchluessel), sammlung, recht::ansehen, wer, quelle);
}

bool darfSchreiben(const std::optional<CloudMap> &satz,
                   const QString &sammlung,
                   const Aufrufer &wer)
{
    const QString &uid = wer.uid;
    if (!satz || uid.isEmpty())
        return false;
    return text(satz, eigentuemer) == uid || listeEnthaelt(satz, vollListe, uid)
        || (bereiche().value(sammlung).leseListeDarfSchreiben
            && listeEnthaelt(satz, leseListe, uid));
}

// What a written record holds: its own id (so no document passes for another record), a
// company key only of a company the writer belongs to (or the key it had), and for project
// metadata a file in the owner's own folder.
Antwort satzInhalt(const RegelFall &fall,
                   const QString &sammlung,
                   const QString &id,
                   const RegelQuelle &quelle)
{
    if (text(fall.nachher, u"id"_s) != id)
        return nein(u"Die id in den Daten muss die id des Dokuments sein"_s);
    const QString schluessel = text(fall.nachher, lizenzSchluessel);
    if (!schluessel.isEmpty() && schluessel != text(fall.vorher, lizenzSchluessel)
        && !istMitglied(schluessel, fall.wer, quelle))
        return nein(u"Einen Firmenschlüssel tragen nur Mitglieder der Firma ein"_s);
    if (sammlung == sammlungen::projektMeta) {
        const QString datei = text(fall.nachher, u"storagePfad"_s);
        const QString besitzer = text(fall.nachher, eigentuemer);
        const QString ordner = u"projekte/"_s + besitzer + u'/';
        if (!datei.isEmpty()
            && (besitzer.isEmpty() || !datei.startsWith(ordner)
                || datei.mid(ordner.size()).contains(u'/') || !istGueltigerPfad(datei)))
            return nein(u"Die Projektdatei liegt im Ordner des Eigentümers"_s);
    }
    return erlaubt;
}

// Sign-up checks no address, so whoever registers an invited address first would hold it: an
// invitation is for an account that existed when it was made (by the cloud's stamp, never the
// client's `erstelltAm`), or for the one account its inviter confirmed afterwards.
bool einladungGiltFuer(const CloudMap &einladung, const Aufrufer &wer, const RegelQuelle &quelle)
{
    if (wer.uid.isEmpty())
        return false;
    if (einladung.value(sammlungen::einladungBestaetigtFuer).textOder() == wer.uid)
        return true;
    const auto gemacht = zeitVon(einladung.value(sammlungen::einladungCloudErstelltAm));
    const auto konto = quelle.kontoAngelegtAm(wer.uid);
    return gemacht && konto && *konto <= *gemacht;
}

// Accepting an invitation: the one change is the caller's own uid added to one list, and a
// pending invitation of the record's owner to the caller's e-mail for this record and list
// exists. Only a pending one: an answered invitation grants nothing any more, so a user whom
// the owner removed cannot come back with it.
bool istEinladungsAnnahme(const RegelFall &fall, const QString &sammlung, const RegelQuelle &quelle)
{
    const QString &uid = fall.wer.uid;
    if (uid.isEmpty() || fall.wer.email.isEmpty() || !fall.vorher || !fall.nachher)
        return false;
    if (sammlung != sammlungen::projekte && sammlung != sammlungen::kunden)
        return false;
    const QSet<QString> geaendert = geaenderteFelder(fall);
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
    const QString id = letztesSegment(fall.pfad);
    const auto einladungen =
        quelle.dokumenteMit(sammlungen::einladungen, u"empfaengerEmail"_s, fall.wer.email);
    return std::any_of(einladungen.cbegin(), einladungen.cend(), [&](const CloudMap &e) {
        return e.value(u"status"_s).textOder() == u"ausstehend"_s
            && e.value(u"ressourceId"_s).textOder() == id
            && e.value(u"typ"_s).textOder(u"projekt"_s) == typ
            && e.value(u"zugriffsLevel"_s).textOder(u"lesen"_s) == level
            && e.value(u"eingeladenVonUid"_s).textOder() == text(fall.vorher, eigentuemer)
            && einladungGiltFuer(e, fall.wer, quelle);
    });
}

Antwort bereichsSatz(const RegelFall &fall, const QString &sammlung, const RegelQuelle &quelle)
{
    const QString &uid = fall.wer.uid;
    const QString id = letztesSegment(fall.pfad);
    switch (fall.zugriff) {
    case Zugriff::lesen:
        return wenn(darfLesen(fall.vorher, sammlung, fall.wer, quelle), u"Kein Lesezugriff"_s);
    case Zugriff::anlegen:
        if (uid.isEmpty() || text(fall.nachher, eigentuemer) != uid)
            return nein(u"Ein neuer Datensatz muss den Anlegenden als Eigentümer nennen"_s);
        return satzInhalt(fall, sammlung, id, quelle);
    case Zugriff::aendern: {
        if (!darfSchreiben(fall.vorher, sammlung, fall.wer)) {
            if (istEinladungsAnnahme(fall, sammlung, quelle))
                return erlaubt;
            return nein(u"Nur Eigentümer und Nutzer mit Vollzugriff dürfen schreiben"_s);
        }
        if (text(fall.vorher, eigentuemer) != uid) {
            const QSet<QString> geaendert = geaenderteFelder(fall);
            if (geaendert.contains(eigentuemer) || geaendert.contains(leseListe)
                || geaendert.contains(vollListe))
                return nein(u"Nur der Eigentümer ändert Eigentümer und Freigaben"_s);
        }
        return satzInhalt(fall, sammlung, id, quelle);
    }
    case Zugriff::loeschen:
        return wenn(!fall.vorher || darfSchreiben(fall.vorher, sammlung, fall.wer),
                    u"Nur Eigentümer und Nutzer mit Vollzugriff dürfen löschen"_s);
    }
    return nein(u"Unbekannter Zugriff"_s);
}

// Documents below an area record follow the record.
Antwort unterSatz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString &sammlung = teile[0];
    // A project task is read by its creator, also through the query over all task
    // collections.
    if (fall.zugriff == Zugriff::lesen && sammlung == sammlungen::projekte
        && teile[2] == sammlungen::aufgaben && !fall.wer.uid.isEmpty()
        && text(fall.vorher, u"erstelltVonUid"_s) == fall.wer.uid)
        return erlaubt;
    if (istPlatzhalter(teile[1]))
        return nein(u"Der übergeordnete Datensatz fehlt"_s);
    const auto eltern = quelle.dokument(teile[0] + u'/' + teile[1]);
    if (!eltern)
        return nein(u"Der übergeordnete Datensatz fehlt"_s);
    const bool lesen = darfLesen(eltern, sammlung, fall.wer, quelle);
    if (fall.zugriff == Zugriff::lesen
        || bereiche().value(sammlung).unterSammlungenFuerLeser.contains(teile[2]))
        return wenn(lesen, u"Kein Zugriff auf den übergeordneten Datensatz"_s);
    return wenn(darfSchreiben(eltern, sammlung, fall.wer),
                u"Kein Schreibzugriff auf den übergeordneten Datensatz"_s);
}

// The company mirror: firmen/{F}/<area>/{id}. Read by the company with the module's view
// right, or by whoever may read the copy itself. Written only by members of F with the
// module's right, and by the rights of the original record whenever it exists: a copy never
// names another owner than its original.
Antwort spiegelSatz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const Aufrufer &wer = fall.wer;
    const QString schluessel = schluesselVonFirma(teile[1], quelle);
    const QString &sammlung = teile[2];
    const QString &id = teile[3];
    if (fall.zugriff == Zugriff::lesen)
        return wenn(ueberFirma(schluessel, sammlung, recht::ansehen, wer, quelle)
                        || darfLesen(fall.vorher, sammlung, wer, quelle),
                    u"Kein Lesezugriff auf die Firmenkopie"_s);
    if (!istMitglied(schluessel, wer, quelle))
        return nein(u"Kein Mitglied der Firma"_s);
    const QString bereichsModul = bereiche().value(sammlung).modul;
    if (!bereichsModul.isEmpty()
        && !darf(schluessel, wer, bereichsModul, rechtFuer(fall.zugriff), quelle))
        return nein(u"Kein Recht \""_s + rechtFuer(fall.zugriff) + u"\" im Modul "_s
                    + bereichsModul);
    const auto original = istPlatzhalter(id) ? std::nullopt : quelle.dokument(sammlung + u'/' + id);
    // whose write right counts: the original's, else the stored copy's
    const std::optional<CloudMap> &massgeblich = original ? original : fall.vorher;
    if (!massgeblich) {
        if (fall.zugriff == Zugriff::loeschen)
            return erlaubt;
        if (wer.uid.isEmpty() || text(fall.nachher, eigentuemer) != wer.uid)
            return nein(u"Eine neue Firmenkopie nennt den Anlegenden als Eigentümer"_s);
    } else if (!darfSchreiben(massgeblich, sammlung, wer)) {
        return nein(original ? u"Die Firmenkopie braucht Schreibrecht am Datensatz"_s
                             : u"Nur Eigentümer und Nutzer mit Vollzugriff dürfen schreiben"_s);
    }
    if (fall.zugriff == Zugriff::loeschen)
        return erlaubt;
    if (original && text(fall.nachher, eigentuemer) != text(original, eigentuemer))
        return nein(u"Die Firmenkopie nennt den Eigentümer des Datensatzes"_s);
    // Anyone but the owner keeps owner and sharing lists as the copy (or the original) has them.
    if (massgeblich && text(massgeblich, eigentuemer) != wer.uid) {
        const auto &bisher = fall.vorher ? fall.vorher : original;
        for (const QString &feld : {eigentuemer, leseListe, vollListe})
            if (!(fall.nachher->value(feld) == bisher->value(feld)))
                return nein(u"Nur der Eigentümer ändert Eigentümer und Freigaben"_s);
    }
    return satzInhalt(fall, sammlung, id, quelle);
}

// ---------------------------------------------------------------------------------------------
// Companies, member records, invitations. Fields the backend's functions own are never written
// by a client: company key and id, owner, addresses, member places.
// ---------------------------------------------------------------------------------------------

Antwort firma(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const Aufrufer &wer = fall.wer;
    if (teile.size() == 2) {
        // Only members read their company: the document holds the company key.
        switch (fall.zugriff) {
        case Zugriff::lesen:
            return wenn(!fall.vorher
                            || istMitglied(text(fall.vorher, lizenzSchluessel), wer, quelle),
                        u"Nur Mitglieder lesen ihre Firma"_s);
        case Zugriff::aendern:
            if (!istInhaber(text(fall.vorher, lizenzSchluessel), wer, quelle))
                return nein(u"Nur der Inhaber ändert die Firma"_s);
            return wenn(!geaenderteFelder(fall).intersects({lizenzSchluessel, u"eigentuemerUid"_s}),
                        u"Firmenschlüssel und Inhaber setzt nur der Server"_s);
        case Zugriff::anlegen:
        case Zugriff::loeschen:
            return nurServer(fall);
        }
        return nein(u"Unbekannter Zugriff"_s);
    }
    const QString schluessel = schluesselVonFirma(teile[1], quelle);
    if (teile.size() == 4 && bereiche().contains(teile[2]))
        return spiegelSatz(fall, teile, quelle);
    if (teile.size() == 4 && teile[2] == sammlungen::mitglieder) {
        const bool eigener = !wer.email.isEmpty() && text(daten(fall), u"email"_s) == wer.email;
        switch (fall.zugriff) {
        case Zugriff::lesen:
            return wenn(eigener || istMitglied(schluessel, wer, quelle),
                        u"Kein Mitglied der Firma"_s);
        case Zugriff::anlegen:
            return nurServer(fall);
        case Zugriff::aendern: {
            const QSet<QString> geaendert = geaenderteFelder(fall);
            if (geaendert.contains(u"email"_s) || geaendert.contains(u"id"_s))
                return nein(u"Adresse und Kennung eines Mitglieds setzt nur der Server"_s);
            if (istAdmin(schluessel, wer, quelle) && !geaendert.contains(u"uid"_s))
                return erlaubt;
            if (eigener && nurFelder(geaendert, {u"uid"_s, u"name"_s})
                && text(fall.nachher, u"uid"_s) == wer.uid)
                return erlaubt;
            return nein(u"Nur Inhaber und Admins ändern die Mitglieder"_s);
        }
        case Zugriff::loeschen:
            return wenn(istAdmin(schluessel, wer, quelle),
                        u"Nur Inhaber und Admins entfernen Mitglieder"_s);
        }
    }
    return wenn(istMitglied(schluessel, wer, quelle), u"Kein Mitglied der Firma"_s);
}

// The company document's fields that only the backend writes.
const QSet<QString> &firmenServerFelder()
{
    static const QSet<QString> felder = {u"schluessel"_s,
                                         u"firmaId"_s,
                                         u"eigentuemerUid"_s,
                                         u"adminEmail"_s,
                                         u"kundeEmail"_s,
                                         u"plaetze"_s,
                                         u"erstelltAm"_s};
    return felder;
}

Antwort firmenLizenz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const Aufrufer &wer = fall.wer;
    const QString &schluessel = teile[1];
    if (teile.size() > 2) {
        if (teile.size() == 4 && teile[2] == sammlungen::stundensaetze
            && fall.zugriff != Zugriff::lesen)
            return wenn(istAdmin(schluessel, wer, quelle),
                        u"Stundensätze pflegen nur Inhaber und Admins"_s);
        return wenn(istMitglied(schluessel, wer, quelle), u"Kein Mitglied der Firma"_s);
    }
    switch (fall.zugriff) {
    case Zugriff::lesen: {
        const QString kunde = text(fall.vorher, u"kundeEmail"_s).toLower();
        const QString admin = text(fall.vorher, u"adminEmail"_s).toLower();
        const bool eigeneAdresse =
            !wer.email.isEmpty() && (kunde == wer.email || admin == wer.email);
        return wenn(eigeneAdresse || !fall.vorher || istMitglied(schluessel, wer, quelle),
                    u"Kein Mitglied der Firma"_s);
    }
    case Zugriff::aendern:
        if (!istInhaber(schluessel, wer, quelle))
            return nein(u"Nur der Inhaber ändert die Firma"_s);
        return wenn(!geaenderteFelder(fall).intersects(firmenServerFelder()),
                    u"Schlüssel, Inhaber, Adressen und Plätze setzt nur der Server"_s);
    case Zugriff::anlegen:
    case Zugriff::loeschen:
        return nurServer(fall);
    }
    return nein(u"Unbekannter Zugriff"_s);
}

// Staff records lizenzen/{K}/hr_<kind> (and their tombstones) by the module of their kind;
// the staff files proper (applicants, documents, reviews, emergency contacts, trainings,
// goals) also need the HR right, approval in the time clock.
struct HrArt
{
    QString modul;
    bool personal = false;
};

const QHash<QString, HrArt> &hrArten()
{
    static const QHash<QString, HrArt> tabelle = {
        {u"arbeitszeit"_s, {modul::personalZeit}},
        {u"arbeitszeit_buchungen"_s, {modul::personalZeit}},
        {u"arbeitszeit_konto"_s, {modul::personalZeit}},
        {u"stempel_nachtraege"_s, {modul::personalZeit}},
        {u"urlaub"_s, {modul::personalUrlaub}},
        {u"reisen"_s, {modul::personalReise}},
        {u"reise_positionen"_s, {modul::personalReise}},
        {u"dienstwagen"_s, {modul::personalReise}},
        {u"dienstwagen_eintraege"_s, {modul::personalReise}},
        {u"einsatz_termine"_s, {modul::personalEinsatzplan}},
        {u"bewerber"_s, {modul::personalZeit, true}},
        {u"dokumente"_s, {modul::personalZeit, true}},
        {u"gespraeche"_s, {modul::personalZeit, true}},
        {u"notfallkontakte"_s, {modul::personalZeit, true}},
        {u"schulungen"_s, {modul::personalZeit, true}},
        {u"ziele"_s, {modul::personalZeit, true}},
    };
    return tabelle;
}

Antwort personalRecht(const QString &schluessel,
                      const Aufrufer &wer,
                      const HrArt &art,
                      const QString &noetig,
                      const RegelQuelle &quelle)
{
    if (art.personal && !darf(schluessel, wer, modul::personalZeit, recht::freigeben, quelle))
        return nein(u"Personaldaten nur mit dem HR-Recht"_s);
    return wenn(darf(schluessel, wer, art.modul, noetig, quelle),
                u"Kein Recht \""_s + noetig + u"\" im Modul "_s + art.modul);
}

Antwort lizenzBereich(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString &schluessel = teile[1];
    if (teile.size() == 4 && teile[2].startsWith(sammlungen::hrPraefix)) {
        QString art = teile[2].mid(sammlungen::hrPraefix.size());
        const bool grabstein = art.endsWith(u"_tombstones"_s);
        if (grabstein)
            art.chop(QStringView(u"_tombstones").size());
        const auto it = hrArten().constFind(art);
        if (it != hrArten().cend()) {
            // A tombstone records a deletion.
            const QString noetig = grabstein && fall.zugriff != Zugriff::lesen
                ? recht::loeschen
                : rechtFuer(fall.zugriff);
            return personalRecht(schluessel, fall.wer, it.value(), noetig, quelle);
        }
    }
    return wenn(istAdmin(schluessel, fall.wer, quelle), u"Nur Inhaber und Admins"_s);
}

Antwort mitgliedsEintrag(const RegelFall &fall, const RegelQuelle &quelle)
{
    const Aufrufer &wer = fall.wer;
    const QString schluessel = text(daten(fall), lizenzSchluessel);
    const bool eigener = !wer.email.isEmpty() && text(fall.vorher, u"email"_s) == wer.email;
    // A removed member reads the record that notes his removal, so his client knows he holds
    // no rights any more.
    const bool entfernter =
        !wer.email.isEmpty() && listeEnthaelt(fall.vorher, u"letzteEntfernungen"_s, wer.email);
    switch (fall.zugriff) {
    case Zugriff::lesen:
        return wenn(!fall.vorher || eigener || entfernter || istMitglied(schluessel, wer, quelle),
                    u"Kein Mitglied der Firma"_s);
    case Zugriff::aendern: {
        const QSet<QString> geaendert = geaenderteFelder(fall);
        if (geaendert.intersects({lizenzSchluessel, u"slotNr"_s, u"docId"_s}))
            return nein(u"Firma und Platz eines Mitglieds ändern sich nicht"_s);
        // A member is added by the server, with his account; removing him empties the address.
        if (geaendert.contains(u"email"_s) && !text(fall.nachher, u"email"_s).isEmpty())
            return nein(u"Eine Adresse trägt nur der Server ein"_s);
        if (istAdmin(schluessel, wer, quelle))
            return erlaubt;
        if (!eigener)
            return nein(u"Nur Inhaber und Admins ändern Mitglieder"_s);
        const QString alt = text(fall.vorher, u"status"_s);
        const QString neu = text(fall.nachher, u"status"_s);
        const bool statusErlaubt = alt == neu || (alt == u"eingeladen"_s && neu == u"aktiv"_s);
        // A change request names master-data fields only; role and rights are never requested.
        const CloudMap antrag = fall.nachher->value(u"stammdatenAenderungsAntrag"_s).map();
        const bool antragErlaubt =
            std::all_of(antrag.keyBegin(), antrag.keyEnd(), [](const auto &k) {
                return firma::antragsFelder().contains(k);
            });
        return wenn(statusErlaubt && antragErlaubt
                        && nurFelder(geaendert,
                                     {u"status"_s,
                                      u"aktiviertAm"_s,
                                      u"passwortGeaendert"_s,
                                      u"stammdatenAenderungsAntrag"_s}),
                    u"Ein Mitglied ändert nur Status, Passwort-Vermerk und Änderungsantrag"_s);
    }
    case Zugriff::anlegen:
    case Zugriff::loeschen:
        return nurServer(fall);
    }
    return nein(u"Unbekannter Zugriff"_s);
}

Antwort emailZuPlatz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const Aufrufer &wer = fall.wer;
    const QString schluessel = text(fall.vorher, lizenzSchluessel);
    switch (fall.zugriff) {
    case Zugriff::lesen:
        return wenn((!wer.email.isEmpty() && teile[1] == wer.email) || !fall.vorher
                        || istMitglied(schluessel, wer, quelle),
                    u"Kein Mitglied der Firma"_s);
    case Zugriff::loeschen:
        return wenn(!fall.vorher || istAdmin(schluessel, wer, quelle),
                    u"Nur Inhaber und Admins entfernen Mitglieder"_s);
    case Zugriff::anlegen:
    case Zugriff::aendern:
        return nurServer(fall);
    }
    return nein(u"Unbekannter Zugriff"_s);
}

// Inviting to a record is sharing it, and only its owner changes its sharing lists.
Antwort darfEinladen(const std::optional<CloudMap> &einladung,
                     const Aufrufer &wer,
                     const RegelQuelle &quelle)
{
    const QString typ = text(einladung, u"typ"_s);
    const QString sammlung = typ.isEmpty() || typ == u"projekt"_s ? sammlungen::projekte
        : typ == u"kunde"_s                                       ? sammlungen::kunden
                                                                  : QString();
    const QString id = text(einladung, u"ressourceId"_s);
    if (sammlung.isEmpty() || id.isEmpty() || id.contains(u'/'))
        return nein(u"Die Einladung nennt keinen teilbaren Datensatz"_s);
    const auto satz = quelle.dokument(sammlung + u'/' + id);
    return wenn(satz && !wer.uid.isEmpty() && text(satz, eigentuemer) == wer.uid,
                u"Einladen darf nur der Eigentümer des Datensatzes"_s);
}

// Invitations: made pending by the owner of the record; the recipient answers a pending one
// once; afterwards only the inviter changes or deletes it; a revoked one stays revoked.
Antwort einladung(const RegelFall &fall, const RegelQuelle &quelle)
{
    const Aufrufer &wer = fall.wer;
    const bool einladender =
        !wer.uid.isEmpty() && text(daten(fall), u"eingeladenVonUid"_s) == wer.uid;
    const bool empfaenger =
        !wer.email.isEmpty() && text(daten(fall), u"empfaengerEmail"_s) == wer.email;
    switch (fall.zugriff) {
    case Zugriff::lesen:
        return wenn(!fall.vorher || einladender || empfaenger, u"Fremde Einladung"_s);
    case Zugriff::anlegen:
        if (!einladender || text(fall.nachher, u"status"_s) != u"ausstehend"_s)
            return nein(u"Eine offene Einladung spricht nur der Einladende aus"_s);
        return darfEinladen(fall.nachher, wer, quelle);
    case Zugriff::aendern: {
        if (text(fall.vorher, u"status"_s) == u"widerrufen"_s)
            return nein(u"Eine widerrufene Einladung bleibt widerrufen"_s);
        if (einladender) {
            if (text(fall.nachher, u"eingeladenVonUid"_s) != wer.uid)
                return nein(u"Der Einladende bleibt der Einladende"_s);
            return darfEinladen(fall.nachher, wer, quelle);
        }
        const QString status = text(fall.nachher, u"status"_s);
        const QString antwortUid = text(fall.nachher, u"empfaengerUid"_s);
        if (empfaenger && status == u"angenommen"_s && fall.vorher
            && !einladungGiltFuer(*fall.vorher, wer, quelle))
            return nein(u"Diese Einladung muss der Einladende erst bestätigen"_s);
        return wenn(empfaenger && text(fall.vorher, u"status"_s) == u"ausstehend"_s
                        && (status == u"angenommen"_s || status == u"abgelehnt"_s)
                        && (antwortUid.isEmpty() || antwortUid == wer.uid)
                        && nurFelder(geaenderteFelder(fall),
                                     {u"status"_s, u"beantwortetAm"_s, u"empfaengerUid"_s}),
                    u"Der Empfänger beantwortet eine offene Einladung einmal, danach ändert sie "
                    "nur der Einladende"_s);
    }
    case Zugriff::loeschen:
        return wenn(!fall.vorher || einladender, u"Nur der Einladende löscht eine Einladung"_s);
    }
    return nein(u"Unbekannter Zugriff"_s);
}

// ---------------------------------------------------------------------------------------------
// Per-user data, locks, presence, shared catalogues, chat, forum.
// ---------------------------------------------------------------------------------------------

Antwort nutzerDaten(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const Aufrufer &wer = fall.wer;
    const QString &sammlung = teile[0];
    const QString &besitzer = teile[1];
    if (sammlung == sammlungen::nutzer && teile.size() == 2 && fall.zugriff == Zugriff::lesen)
        return erlaubt;
    if (sammlung == sammlungen::aufgaben && teile.size() == 2 && fall.zugriff == Zugriff::lesen
        && !wer.uid.isEmpty() && text(fall.vorher, u"erstelltVonUid"_s) == wer.uid)
        return erlaubt;
    if (sammlung == sammlungen::geteilteAufgaben && teile.size() == 4
        && fall.zugriff != Zugriff::lesen) {
        // Anyone sends a task into a user's inbox; only the owner of the inbox and the
        // task's creator change or remove what lies there.
        if (fall.zugriff == Zugriff::anlegen)
            return erlaubt;
        return wenn(
            (!wer.uid.isEmpty() && besitzer == wer.uid)
                || (!wer.uid.isEmpty() && text(fall.vorher, u"erstelltVonUid"_s) == wer.uid),
            u"Nur der Empfänger und der Ersteller ändern eine geteilte Aufgabe"_s);
    }
    if (sammlung == sammlungen::planerDokus && fall.zugriff == Zugriff::lesen
        && istMitglied(text(fall.vorher, lizenzSchluessel), wer, quelle))
        return erlaubt;
    if (sammlung == sammlungen::nutzerFirmen) {
        // The membership a user's store trusts first: written by the backend, removed by the
        // user or by an admin of the company it names.
        if (teile.size() != 2)
            return nein(u"Keine Regel für diesen Pfad"_s);
        if (fall.zugriff == Zugriff::lesen)
            return nurEigene(fall, besitzer);
        if (fall.zugriff == Zugriff::loeschen)
            return wenn(
                !fall.vorher || besitzer == wer.uid
                    || istAdmin(
                        schluesselVonFirma(text(fall.vorher, u"firmaId"_s), quelle), wer, quelle),
                u"Nur der Nutzer und die Admins seiner Firma entfernen die Mitgliedschaft"_s);
        return nurServer(fall);
    }
    return nurEigene(fall, besitzer);
}

// The record a lock belongs to: {area}_locks/{id}/global_lock/global → {area}/{id}, and the
// project of a floor lock.
const QHash<QString, QString> &sperrBereiche()
{
    static const QHash<QString, QString> tabelle = {
        {u"angebote_locks"_s, sammlungen::angebote},
        {u"lieferant_angebote_locks"_s, sammlungen::lieferantAngebote},
        {u"ausgangslieferscheine_locks"_s, sammlungen::ausgangsLieferscheine},
        {u"eingangsrechnungen_locks"_s, sammlungen::eingangsRechnungen},
        {u"rechnungen_locks"_s, sammlungen::rechnungen},
        {u"retouren_locks"_s, sammlungen::retouren},
        {u"reklamationen_locks"_s, sammlungen::reklamationen},
        {u"bestellungen_locks"_s, sammlungen::bestellungen},
        {u"anfragen_locks"_s, sammlungen::anfragen},
        {u"auftraege_locks"_s, sammlungen::auftraege},
        {sammlungen::projekteLocks, sammlungen::projekte},
    };
    return tabelle;
}

bool istSperrPfad(const QStringList &teile)
{
    if (teile.size() != 4 || !sperrBereiche().contains(teile[0]))
        return false;
    if (teile[2] == u"global_lock"_s && teile[3] == u"global"_s)
        return true;
    return teile[0] == sammlungen::projekteLocks && teile[2] == sammlungen::etagen;
}

const QSet<QString> uebernahmeFelder = {u"uebernahmeAnforderungVon"_s,
                                        u"uebernahmeAnforderungName"_s,
                                        u"uebernahmeAnforderungZeitpunkt"_s};

bool istAbgelaufen(const std::optional<CloudMap> &sperre, Zeitstempel jetzt)
{
    const auto bis = sperre ? zeitVon(sperre->value(u"heartbeatBis"_s)) : std::nullopt;
    return !bis || *bis < jetzt;
}

// Locks: only on records the caller may read; taken when absent, own or expired, and never
// further ahead than a renewal reaches; renewed and released by the holder; others only ask
// for a take-over.
Antwort sperre(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString &uid = fall.wer.uid;
    if (uid.isEmpty())
        return nein(u"Nicht angemeldet"_s);
    const QString halter = text(fall.vorher, u"gehaltenVonUid"_s);
    if (fall.zugriff == Zugriff::loeschen)
        return wenn(!fall.vorher || halter == uid, u"Nur der Halter gibt die Sperre frei"_s);
    const QString bereich = sperrBereiche().value(teile[0]);
    if (istPlatzhalter(teile[1]))
        return nein(u"Eine Sperre gehört zu einem Datensatz"_s);
    if (!darfLesen(quelle.dokument(bereich + u'/' + teile[1]), bereich, fall.wer, quelle))
        return nein(u"Eine Sperre braucht Lesezugriff auf den Datensatz"_s);
    if (fall.zugriff == Zugriff::lesen)
        return erlaubt;
    if (text(fall.nachher, u"gehaltenVonUid"_s) == uid) {
        if (fall.vorher && halter != uid && !istAbgelaufen(fall.vorher, fall.jetzt))
            return nein(u"Die Sperre hält ein anderer"_s);
        const qint64 vorlauf =
            teile[2] == sammlungen::etagen ? sperrVorlaufEtageSek : sperrVorlaufDokumentSek;
        const auto bis =
            fall.nachher ? zeitVon(fall.nachher->value(u"heartbeatBis"_s)) : std::nullopt;
        return wenn(
            bis && *bis <= plusSekunden(fall.jetzt, vorlauf),
            u"Eine Sperre reicht höchstens %1 s über die Zeit der Cloud hinaus"_s.arg(vorlauf));
    }
    return wenn(fall.vorher && nurFelder(geaenderteFelder(fall), uebernahmeFelder)
                    && text(fall.nachher, u"uebernahmeAnforderungVon"_s) == uid,
                u"Andere stellen nur eine Übernahme-Anfrage"_s);
}

// projekte_presence/{pid}/users/{uid}: seen by whoever may read the project, written by the
// user himself.
Antwort praesenz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    if (istPlatzhalter(teile[1]))
        return nein(u"Anwesenheit gehört zu einem Projekt"_s);
    if (!darfLesen(quelle.dokument(sammlungen::projekte + u'/' + teile[1]),
                   sammlungen::projekte,
                   fall.wer,
                   quelle))
        return nein(u"Anwesenheit nur mit Lesezugriff auf das Projekt"_s);
    if (fall.zugriff == Zugriff::lesen)
        return erlaubt;
    return nurEigene(fall, teile[3]);
}

const QSet<QString> pruefFelder = {u"verifiziert"_s, u"abgelehnt"_s};

Antwort gemeinschaft(const RegelFall &fall)
{
    if (fall.zugriff == Zugriff::lesen)
        return erlaubt;
    const QString besitzer = text(daten(fall), eigentuemer);
    if (besitzer != fall.wer.uid || (fall.nachher && text(fall.nachher, eigentuemer) != besitzer))
        return nein(u"Nur der Einreicher ändert seine Einreichung"_s);
    if (fall.zugriff == Zugriff::loeschen)
        return erlaubt;
    return wenn(!geaenderteFelder(fall).intersects(pruefFelder),
                u"Die Prüfung setzt nur der Server"_s);
}

// chats/{minUid_maxUid}/...: the two participants; the chat document is also read by whoever
// its `teilnehmer` list names, so the list of one's chats is a query on that field.
Antwort chat(const RegelFall &fall, const QStringList &teile)
{
    const QString &uid = fall.wer.uid;
    const QStringList teilnehmer = teile[1].split(u'_');
    if (fall.zugriff == Zugriff::lesen && teile.size() == 2
        && listeEnthaelt(fall.vorher, u"teilnehmer"_s, uid))
        return erlaubt;
    if (uid.isEmpty() || !teilnehmer.contains(uid))
        return nein(u"Nur die Teilnehmer des Chats"_s);
    if (fall.zugriff == Zugriff::anlegen && teile.size() == 4
        && text(fall.nachher, u"senderUid"_s) != uid)
        return nein(u"Der Absender ist der Anlegende"_s);
    return erlaubt;
}

// Administrators and the moderators they appoint delete any post and reply.
bool hatModerationsrecht(const Aufrufer &wer, const RegelQuelle &quelle)
{
    if (istAdministrator(wer, quelle))
        return true;
    return !wer.email.isEmpty() && !wer.email.contains(u'/')
        && quelle.dokument(sammlungen::moderatoren + u'/' + wer.email).has_value();
}

bool imBearbeitungsfenster(const std::optional<CloudMap> &beitrag, Zeitstempel jetzt)
{
    const auto seit = beitrag ? zeitVon(beitrag->value(u"erstelltAm"_s)) : std::nullopt;
    return seit && jetzt <= plusSekunden(*seit, forumBearbeitungSek);
}

// A new post or reply: by its author, unverified, written now (so that the edit window
// starts now), with its counters empty.
Antwort neuerBeitrag(const RegelFall &fall)
{
    const CloudMap &neu = *fall.nachher;
    if (fall.wer.uid.isEmpty() || neu.value(u"autorUid"_s).textOder() != fall.wer.uid)
        return nein(u"Der Autor ist der Anlegende"_s);
    if (neu.value(u"autorVerifiziert"_s).flag().value_or(false))
        return nein(u"Die Verifizierung setzt nur der Server"_s);
    const auto erstellt = zeitVon(neu.value(u"erstelltAm"_s));
    if (erstellt && *erstellt > plusSekunden(fall.jetzt, sperrVorlaufDokumentSek))
        return nein(u"Ein Beitrag entsteht jetzt, nicht in der Zukunft"_s);
    if (neu.value(u"antwortCount"_s).zahl().value_or(0) != 0
        || !neu.value(u"gemeldetVon"_s).liste().isEmpty())
        return nein(u"Ein neuer Beitrag hat keine Antworten und keine Meldungen"_s);
    const CloudMap reaktionen = neu.value(u"reaktionen"_s).map();
    for (auto it = reaktionen.cbegin(); it != reaktionen.cend(); ++it)
        if (!it.value().liste().isEmpty())
            return nein(u"Ein neuer Beitrag hat keine Reaktionen"_s);
    return erlaubt;
}

CloudListe ohne(const CloudListe &liste, const QString &uid)
{
    CloudListe rest;
    for (const CloudWert &w : liste)
        if (!(w == CloudWert(uid)))
            rest.append(w);
    return rest;
}

// The list differs from the stored one at most by the caller's own uid, held at most once.
bool nurEigenerEintrag(const CloudWert &alt, const CloudWert &neu, const QString &uid)
{
    const auto art = neu.art();
    if (art != CloudWert::Art::liste && !neu.istNull())
        return false;
    return ohne(neu.liste(), uid) == ohne(alt.liste(), uid)
        && neu.liste().count(CloudWert(uid)) <= 1;
}

// What everyone may change on someone's post: his own entries in the reaction lists, his own
// report (added once, never taken back) and the reply count by one.
Antwort fremdeAenderung(const RegelFall &fall, const QString &feld)
{
    const QString &uid = fall.wer.uid;
    const CloudWert alt = fall.vorher->value(feld);
    const CloudWert neu = fall.nachher->value(feld);
    if (feld == u"reaktionen"_s) {
        if (neu.art() != CloudWert::Art::map)
            return nein(u"Reaktionen sind eine Liste je Art"_s);
        QSet<QString> arten;
        for (auto it = alt.map().cbegin(); it != alt.map().cend(); ++it)
            arten.insert(it.key());
        for (auto it = neu.map().cbegin(); it != neu.map().cend(); ++it)
            arten.insert(it.key());
        for (const QString &art : std::as_const(arten))
            if (!nurEigenerEintrag(alt.map().value(art), neu.map().value(art), uid))
                return nein(u"Jeder ändert nur seine eigene Reaktion"_s);
        return erlaubt;
    }
    if (feld == u"gemeldetVon"_s) {
        const bool warGemeldet = alt.liste().contains(CloudWert(uid));
        return wenn(nurEigenerEintrag(alt, neu, uid)
                        && (!warGemeldet || neu.liste().contains(CloudWert(uid))),
                    u"Jeder meldet nur für sich"_s);
    }
    if (feld == u"antwortCount"_s) {
        const double a = alt.zahl().value_or(0);
        const auto n = neu.zahl();
        return wenn(n && std::abs(*n - a) == 1, u"Die Zahl der Antworten ändert sich um eins"_s);
    }
    return nein(u"Nur der Autor bearbeitet seinen Beitrag"_s);
}

const QSet<QString> beitragsZaehler = {u"reaktionen"_s, u"antwortCount"_s, u"gemeldetVon"_s};
const QSet<QString> beitragsKopf = {u"autorUid"_s, u"erstelltAm"_s, u"autorVerifiziert"_s};

// forum/{id} and forum/{id}/antworten/{id}.
Antwort forumBeitrag(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const bool antwort = teile.size() == 4;
    if (teile.size() != 2 && !(antwort && teile[2] == sammlungen::antworten))
        return nein(u"Keine Regel für diesen Pfad"_s);
    const bool autor = !fall.wer.uid.isEmpty() && text(daten(fall), u"autorUid"_s) == fall.wer.uid;
    switch (fall.zugriff) {
    case Zugriff::lesen:
        return erlaubt;
    case Zugriff::anlegen:
        return neuerBeitrag(fall);
    case Zugriff::loeschen:
        return wenn(!fall.vorher || autor || hatModerationsrecht(fall.wer, quelle),
                    u"Nur der Autor und die Moderatoren löschen einen Beitrag"_s);
    case Zugriff::aendern: {
        const QSet<QString> geaendert = geaenderteFelder(fall);
        if (geaendert.intersects(beitragsKopf))
            return nein(u"Autor, Zeitpunkt und Verifizierung eines Beitrags bleiben"_s);
        bool autorFelder = false;
        for (const QString &feld : geaendert) {
            if (!antwort && beitragsZaehler.contains(feld)) {
                if (const auto grund = fremdeAenderung(fall, feld))
                    return grund;
            } else {
                autorFelder = true;
            }
        }
        if (!autorFelder)
            return erlaubt;
        if (!autor)
            return nein(u"Nur der Autor bearbeitet seinen Beitrag"_s);
        return wenn(imBearbeitungsfenster(fall.vorher, fall.jetzt),
                    u"Beiträge werden nur 15 Minuten lang bearbeitet"_s);
    }
    }
    return nein(u"Unbekannter Zugriff"_s);
}

// forumThemen/{id}: subtopics by every signed-in user, top topics and deletions by
// administrators.
Antwort forumThema(const RegelFall &fall, const RegelQuelle &quelle)
{
    if (fall.zugriff == Zugriff::lesen)
        return erlaubt;
    if (istAdministrator(fall.wer, quelle))
        return erlaubt;
    if (fall.zugriff != Zugriff::anlegen)
        return nein(u"Themen ändern und löschen nur Administratoren"_s);
    const bool unterthema = !text(fall.nachher, u"oberthemaId"_s).isEmpty()
        && !fall.nachher->value(u"istOberthema"_s).flag().value_or(false);
    return wenn(unterthema && text(fall.nachher, u"erstelltVon"_s) == fall.wer.uid,
                u"Oberthemen erstellen nur Administratoren"_s);
}

// broadcasts/{id}, moderatoren/{email}: read by every signed-in user, written by
// administrators.
Antwort nurAdministratorenSchreiben(const RegelFall &fall, const RegelQuelle &quelle)
{
    if (fall.zugriff == Zugriff::lesen)
        return erlaubt;
    return wenn(istAdministrator(fall.wer, quelle), u"Nur Administratoren"_s);
}

bool istGlobalerKatalog(const QString &sammlung)
{
    return sammlung == sammlungen::globalMoebelKatalog
        || sammlung == sammlungen::globalSanitaerKatalog;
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

// The audit log of data maintenance: a company's entries for those who may maintain its data;
// the entries of a user without a company for him alone.
Antwort auditLesen(const RegelFall &fall, const RegelQuelle &quelle)
{
    const QString schluessel = text(fall.vorher, lizenzSchluessel);
    if (schluessel.isEmpty())
        return wenn(!fall.wer.uid.isEmpty() && text(fall.vorher, u"aufruferUid"_s) == fall.wer.uid,
                    u"Kein Lesezugriff"_s);
    if (istAdmin(schluessel, fall.wer, quelle))
        return erlaubt;
    const auto eintrag = eigenerEintrag(schluessel, fall.wer, quelle);
    const QString rolle = eintrag ? eintrag->value(u"rolle"_s).textOder() : QString();
    return wenn(rolle == u"datenpfleger"_s || rolle == u"geschaeftsfuehrer"_s,
                u"Kein Lesezugriff"_s);
}

// What data maintenance left: a deleted record never comes back from a device that still holds
// it, and the personal fields of an anonymised one stay anonymised.
Antwort datenschutzSperre(const RegelFall &fall,
                          const QString &sammlung,
                          const QString &id,
                          const RegelQuelle &quelle)
{
    if (fall.zugriff != Zugriff::anlegen && fall.zugriff != Zugriff::aendern)
        return erlaubt;
    if (!istPlatzhalter(id) && !id.contains(u'/')
        && quelle.dokument(u"dsgvo_geloescht/"_s + sammlung + u"/eintraege/"_s + id))
        return nein(u"Dieser Datensatz wurde im Rahmen der Datenpflege gelöscht"_s);
    if (!fall.vorher || fall.vorher->value(u"anonymisiert"_s).flag() != true)
        return erlaubt;
    const CloudMap nachher = fall.nachher.value_or(CloudMap {});
    for (auto it = fall.vorher->cbegin(); it != fall.vorher->cend(); ++it)
        if (it.value().text() == u"[anonymisiert]"_s && !(nachher.value(it.key()) == it.value()))
            return nein(u"Anonymisierte Angaben bleiben anonymisiert"_s);
    return wenn(nachher.value(u"anonymisiert"_s).flag() == true,
                u"Anonymisierte Angaben bleiben anonymisiert"_s);
}

Antwort pruefeDokument(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString &sammlung = teile[0];
    if (teile.size() == 2 && bereiche().contains(sammlung))
        if (const auto sperre = datenschutzSperre(fall, sammlung, teile[1], quelle))
            return sperre;
    if (teile.size() == 4 && sammlung == sammlungen::firmen && bereiche().contains(teile[2]))
        if (const auto sperre = datenschutzSperre(fall, teile[2], teile[3], quelle))
            return sperre;
    if (bereiche().contains(sammlung)) {
        if (teile.size() == 2)
            return bereichsSatz(fall, sammlung, quelle);
        return unterSatz(fall, teile, quelle);
    }
    if (sammlung == sammlungen::firmen)
        return firma(fall, teile, quelle);
    if (sammlung == sammlungen::firmenLizenzen)
        return firmenLizenz(fall, teile, quelle);
    if (sammlung == sammlungen::lizenzen && teile.size() >= 4)
        return lizenzBereich(fall, teile, quelle);
    if (sammlung == sammlungen::mitgliedsEintraege && teile.size() == 2)
        return mitgliedsEintrag(fall, quelle);
    if (sammlung == sammlungen::emailZuSlot && teile.size() == 2)
        return emailZuPlatz(fall, teile, quelle);
    if (sammlung == sammlungen::einladungen && teile.size() == 2)
        return einladung(fall, quelle);
    if (nutzerSammlungen().contains(sammlung))
        return nutzerDaten(fall, teile, quelle);
    if (istSperrPfad(teile))
        return sperre(fall, teile, quelle);
    if (sammlung == sammlungen::projektePresence && teile.size() == 4
        && teile[2] == sammlungen::nutzer)
        return praesenz(fall, teile, quelle);
    if (sammlung.startsWith(u"community_"_s) && teile.size() == 2)
        return gemeinschaft(fall);
    if (istGlobalerKatalog(sammlung) && teile.size() == 2)
        return fall.zugriff == Zugriff::lesen ? erlaubt : nurServer(fall);
    if (sammlung == sammlungen::chats)
        return chat(fall, teile);
    if (sammlung == sammlungen::forum)
        return forumBeitrag(fall, teile, quelle);
    if (sammlung == sammlungen::forumThemen && teile.size() == 2)
        return forumThema(fall, quelle);
    if ((sammlung == sammlungen::broadcasts || sammlung == sammlungen::moderatoren)
        && teile.size() == 2)
        return nurAdministratorenSchreiben(fall, quelle);
    if (sammlung == sammlungen::administratoren && teile.size() == 2)
        return fall.zugriff == Zugriff::lesen
            ? wenn(!fall.wer.email.isEmpty() && teile[1] == fall.wer.email, u"Kein Lesezugriff"_s)
            : nurServer(fall);
    if (sammlung == sammlungen::dsgvoAudit && teile.size() == 2)
        return fall.zugriff == Zugriff::lesen ? auditLesen(fall, quelle) : nurServer(fall);
    return nein(u"Keine Regel für diesen Pfad"_s);
}

// ---------------------------------------------------------------------------------------------
// The last gaps, checked once the family's rule allowed: the company's number counters and
// maintenance reservations follow the right of their document kind, a counter never runs back
// and no time runs ahead of the cloud's; a chat message keeps its sender, its text is the
// sender's and its read mark the recipient's; a presence beat carries the cloud's time.
// ---------------------------------------------------------------------------------------------

// The module of a number series by its prefix; empty for a prefix no document kind owns.
QString nummernModul(const QString &praefix)
{
    static const QSet<QString> rechnungsArten = {
        u"RE"_s, u"SR"_s, u"GU"_s, u"AZ"_s, u"SL"_s, u"M1"_s, u"M2"_s, u"M3"_s};
    if (rechnungsArten.contains(praefix))
        return modul::rechnungen;
    if (praefix == u"AN"_s)
        return modul::angebote;
    if (praefix == u"AB"_s)
        return modul::auftraege;
    if (praefix == u"WV"_s)
        return modul::wartungsvertraege;
    return {};
}

// Clocks that run ahead get the same allowance as for locks.
constexpr qint64 zeitVorlaufSek = 60 + 120;
// A beat is a server timestamp, so it is never later than the cloud's time.
constexpr qint64 praesenzVorlaufSek = 5;

Antwort firmenZaehlwerk(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    if (fall.zugriff == Zugriff::lesen)
        return erlaubt;
    const QString schluessel = schluesselVonFirma(teile[1], quelle);
    if (teile[2] == u"nummernkreise"_s) {
        static const QRegularExpression form(u"^nummernkreis_(.*)-[0-9]+$"_s);
        const auto treffer = form.match(teile[3]);
        const QString modulSchluessel =
            treffer.hasMatch() ? nummernModul(treffer.captured(1)) : QString();
        if (modulSchluessel.isEmpty())
            return wenn(istAdmin(schluessel, fall.wer, quelle),
                        u"Unbekannte Nummernfolge: nur Inhaber und Admins"_s);
        const QString noetig = fall.zugriff == Zugriff::loeschen ? recht::loeschen : recht::anlegen;
        if (!darf(schluessel, fall.wer, modulSchluessel, noetig, quelle))
            return nein(u"Kein Recht \"%1\" im Modul %2"_s.arg(noetig, modulSchluessel));
        if (fall.zugriff == Zugriff::loeschen)
            return wenn(istAdmin(schluessel, fall.wer, quelle),
                        u"Eine Nummernfolge löschen nur Inhaber und Admins"_s);
        const double alt = fall.vorher ? fall.vorher->value(u"stand"_s).zahl().value_or(0) : 0;
        const auto neu = fall.nachher->value(u"stand"_s).zahl();
        return wenn(neu && *neu >= alt && *neu == std::floor(*neu),
                    u"Eine Nummernfolge läuft nie zurück"_s);
    }
    const QString noetig = fall.zugriff == Zugriff::loeschen ? recht::loeschen : recht::bearbeiten;
    if (!darf(schluessel, fall.wer, modul::wartungsvertraege, noetig, quelle))
        return nein(u"Kein Recht \"%1\" im Modul %2"_s.arg(noetig, modul::wartungsvertraege));
    if (fall.zugriff != Zugriff::loeschen && fall.nachher->contains(u"am"_s)) {
        const auto am = zeitVon(fall.nachher->value(u"am"_s));
        if (!am || *am > plusSekunden(fall.jetzt, zeitVorlaufSek))
            return nein(u"Eine Reservierung trägt die Zeit der Cloud, keine spätere"_s);
    }
    return erlaubt;
}

Antwort chatNachricht(const RegelFall &fall)
{
    const QSet<QString> lesemarke = {u"gelesen"_s, u"gelesenAm"_s};
    if (fall.zugriff == Zugriff::anlegen)
        return wenn(!(fall.nachher->value(u"gelesen"_s) == CloudWert(true)),
                    u"Gelesen setzt nur der Empfänger"_s);
    if (fall.zugriff != Zugriff::aendern)
        return erlaubt;
    const QSet<QString> geaendert = geaenderteFelder(fall);
    if (geaendert.contains(u"senderUid"_s))
        return nein(u"Der Absender einer Nachricht bleibt"_s);
    if (text(fall.vorher, u"senderUid"_s) == fall.wer.uid)
        return wenn(!geaendert.intersects(lesemarke), u"Gelesen setzt nur der Empfänger"_s);
    return wenn(nurFelder(geaendert, lesemarke), u"Niemand ändert die Nachricht eines anderen"_s);
}

Antwort letzteLuecken(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    if (teile.size() != 4)
        return erlaubt;
    if (teile[0] == sammlungen::firmen
        && (teile[2] == u"nummernkreise"_s || teile[2] == u"wartungsReservierungen"_s))
        return firmenZaehlwerk(fall, teile, quelle);
    if (teile[0] == sammlungen::chats && teile[2] == u"nachrichten"_s)
        return chatNachricht(fall);
    if (teile[0] == sammlungen::projektePresence && teile[2] == sammlungen::nutzer
        && (fall.zugriff == Zugriff::anlegen || fall.zugriff == Zugriff::aendern)
        && fall.nachher->contains(u"letzteAktivitaet"_s)) {
        const auto zeit = zeitVon(fall.nachher->value(u"letzteAktivitaet"_s));
        return wenn(zeit && *zeit <= plusSekunden(fall.jetzt, praesenzVorlaufSek),
                    u"Anwesenheit trägt die Zeit der Cloud"_s);
    }
    return erlaubt;
}

// The collections a collection group query can reach, parents as placeholders. Only groups
// that have a rule are asked for; any other group is refused.
const QHash<QString, QStringList> &gruppenVorlagen()
{
    static const QHash<QString, QStringList> tabelle = {
        {sammlungen::mitglieder, {sammlungen::firmen + u"//"_s + sammlungen::mitglieder}},
        {u"items"_s, {sammlungen::leuchten + u"//items"_s, sammlungen::planerDokus + u"//items"_s}},
        {sammlungen::aufgaben,
         {sammlungen::aufgaben, sammlungen::projekte + u"//"_s + sammlungen::aufgaben}},
    };
    return tabelle;
}

// Stand-ins for every document the query can find: what its filters pin down, one stand-in
// per combination of "in" values. Dotted paths and range filters pin nothing.
QList<CloudMap> stellvertreter(const Abfrage &abfrage)
{
    QList<CloudMap> muster = {CloudMap {}};
    for (const Bedingung &b : abfrage.bedingungen) {
        if (b.feld.contains(u'.') || muster.first().contains(b.feld))
            continue;
        switch (b.vergleich) {
        case Vergleich::gleich:
            for (CloudMap &m : muster)
                m.insert(b.feld, b.wert);
            break;
        case Vergleich::enthaelt:
            for (CloudMap &m : muster)
                m.insert(b.feld, CloudListe {b.wert});
            break;
        case Vergleich::in: {
            QList<CloudMap> neu;
            for (const CloudMap &m : std::as_const(muster)) {
                for (const CloudWert &w : b.wert.liste()) {
                    CloudMap k = m;
                    k.insert(b.feld, w);
                    neu.append(k);
                }
            }
            if (!neu.isEmpty())
                muster = neu;
            break;
        }
        default:
            break;
        }
    }
    return muster;
}

} // namespace

std::optional<QString> verweigert(const RegelFall &fall, const RegelQuelle &quelle)
{
    if (fall.wer.server)
        return std::nullopt;
    const QStringList teile = fall.pfad.split(u'/');
    if (teile.size() < 2 || teile.size() % 2 != 0)
        return u"Kein Dokumentpfad"_s;
    // The shared presets load before sign-in.
    if (!fall.wer.angemeldet())
        return fall.zugriff == Zugriff::lesen && teile.size() == 2 && istGlobalerKatalog(teile[0])
            ? erlaubt
            : nein(u"Nicht angemeldet"_s);
    if (const auto grund = pruefeDokument(fall, teile, quelle))
        return grund;
    return letzteLuecken(fall, teile, quelle);
}

bool fehltStattVerweigert(const QString &pfad)
{
    const QStringList teile = pfad.split(u'/');
    return istSperrPfad(teile) || (teile.size() == 2 && teile[0] == sammlungen::emailZuSlot);
}

std::optional<QString> abfrageVerweigert(const Aufrufer &wer,
                                         const Abfrage &abfrage,
                                         const RegelQuelle &quelle,
                                         Zeitstempel jetzt)
{
    if (wer.server)
        return std::nullopt;
    QStringList sammlungen = {abfrage.sammlung};
    if (abfrage.sammlungsGruppe) {
        sammlungen = gruppenVorlagen().value(abfrage.sammlung);
        if (sammlungen.isEmpty())
            return u"Keine Regel für diese Sammlungsgruppe"_s;
    }
    const QList<CloudMap> muster = stellvertreter(abfrage);
    for (const QString &sammlung : std::as_const(sammlungen)) {
        for (const CloudMap &m : muster) {
            const RegelFall fall {wer, Zugriff::lesen, sammlung + u'/', m, std::nullopt, jetzt};
            if (const auto grund = verweigert(fall, quelle))
                return u"Die Abfrage kann Dokumente ohne Lesezugriff treffen: "_s + *grund;
        }
    }
    return std::nullopt;
}

// A project's file lies in its owner's folder, "projekte/{owner}/{id}.json". Whoever may read
// the project's record reads the file too, and whoever may write the record writes it: so a
// shared project travels as its file and no member has to put the whole project into the
// record, which a document store limits in size. Only the owner removes it.
std::optional<QString>
fremdeProjektDatei(const DateiFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString endung = u".json"_s;
    const QString &name = teile[2];
    if (teile.size() != 3 || !name.endsWith(endung) || name.size() == endung.size())
        return u"Nur die eigenen Dateien"_s;
    const QString satzPfad = sammlungen::projekte + u'/' + name.left(name.size() - endung.size());
    if (!istGueltigerPfad(satzPfad))
        return u"Nur die eigenen Dateien"_s;
    const auto satz = quelle.dokument(satzPfad);
    if (!satz || text(satz, eigentuemer) != teile[1])
        return u"Nur die eigenen Dateien"_s;
    switch (fall.zugriff) {
    case DateiZugriff::lesen:
        return wenn(darfLesen(satz, sammlungen::projekte, fall.wer, quelle),
                    u"Kein Lesezugriff auf das Projekt"_s);
    case DateiZugriff::schreiben:
        return wenn(darfSchreiben(satz, sammlungen::projekte, fall.wer),
                    u"Nur Eigentümer und Nutzer mit Vollzugriff dürfen schreiben"_s);
    case DateiZugriff::loeschen:
        break;
    }
    return u"Nur der Eigentümer löscht die Projektdatei"_s;
}

std::optional<QString> dateiVerweigert(const DateiFall &fall, const RegelQuelle &quelle)
{
    const Aufrufer &wer = fall.wer;
    if (wer.server)
        return std::nullopt;
    const QStringList teile = fall.pfad.split(u'/');
    const QString &wurzel = teile[0];
    static const QSet<QString> oeffentlich = {
        u"leuchten_katalog"_s, u"leuchten_3d_modelle"_s, u"normen_katalog"_s};
    if (oeffentlich.contains(wurzel))
        return wenn(fall.zugriff == DateiZugriff::lesen, u"Nur der Server schreibt hier"_s);
    if (!wer.angemeldet())
        return u"Nicht angemeldet"_s;
    if (teile.size() < 2)
        return u"Keine Regel für diesen Pfad"_s;
    static const QSet<QString> proNutzer = {
        u"users"_s, u"projekte"_s, u"besprechungen"_s, u"ldt"_s};
    if (wurzel == u"projekte"_s && teile[1] != wer.uid)
        return fremdeProjektDatei(fall, teile, quelle);
    if (proNutzer.contains(wurzel))
        return wenn(teile[1] == wer.uid, u"Nur die eigenen Dateien"_s);
    if (wurzel == u"belege"_s) {
        if (teile[1].startsWith(u"u_"_s))
            return wenn(teile[1].mid(2) == wer.uid, u"Nur die eigenen Dateien"_s);
        return wenn(istMitglied(teile[1], wer, quelle), u"Kein Mitglied der Firma"_s);
    }
    if (wurzel == sammlungen::lizenzen) {
        if (teile.size() >= 4 && teile[2] == u"personalakte"_s) {
            QString noetig = recht::ansehen;
            if (fall.zugriff == DateiZugriff::schreiben)
                noetig = fall.hochgeladenVon ? recht::bearbeiten : recht::anlegen;
            else if (fall.zugriff == DateiZugriff::loeschen)
                noetig = recht::loeschen;
            return personalRecht(teile[1], wer, {modul::personalZeit, true}, noetig, quelle);
        }
        return wenn(istAdmin(teile[1], wer, quelle), u"Nur Inhaber und Admins"_s);
    }
    if (wurzel == u"forumBilder"_s || wurzel == u"community_moebel"_s
        || wurzel == u"community_texturen"_s || wurzel == u"community_leuchten"_s)
        // Shared folders: everyone reads and adds; a stored file is changed and removed only
        // by whoever uploaded it.
        return wenn(fall.zugriff == DateiZugriff::lesen || !fall.hochgeladenVon
                        || (!wer.uid.isEmpty() && *fall.hochgeladenVon == wer.uid),
                    u"Nur wer die Datei hochgeladen hat, ändert sie"_s);
    return u"Keine Regel für diesen Pfad"_s;
}

} // namespace heim
