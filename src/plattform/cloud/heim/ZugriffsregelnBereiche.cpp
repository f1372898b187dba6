#include "plattform/cloud/Bereichsschutz.h"
#include "plattform/cloud/heim/ZugriffsregelnTeile.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Area records: owner, read list, full-access list, company key; the company mirror.
namespace heim::regeln {

// ---------------------------------------------------------------------------------------------
// Area records: owner, read list, full-access list, company key; the company's access follows
// the module rights of the member record.
// ---------------------------------------------------------------------------------------------

BereichsRegel bereich(const QString &modulSchluessel,
                      bool leseListeDarfSchreiben,
                      const QSet<QString> &unterSammlungenFuerLeser)
{
    return {modulSchluessel, leseListeDarfSchreiben, unterSammlungenFuerLeser, false};
}

// The rows of `bereichsschutz::alle()`, which the clients read as well.
const QHash<QString, BereichsRegel> &bereiche()
{
    static const QHash<QString, BereichsRegel> tabelle = [] {
        QHash<QString, BereichsRegel> t;
        for (const Bereichsschutz &b : bereichsschutz::alle()) {
            BereichsRegel r = bereich(bereichsschutz::modulSchluessel(b),
                                      b.leseListeDarfSchreiben,
                                      QSet<QString>(b.unterSammlungenFuerLeser.cbegin(),
                                                    b.unterSammlungenFuerLeser.cend()));
            r.schreibenMitModulrecht = b.schreibenMitModulrecht;
            r.firmaLiest = b.firmaLiest;
            t.insert(b.sammlung, r);
        }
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
    const BereichsRegel &regel = bereiche().value(sammlung);
    if (!regel.firmaLiest && noetig == recht::ansehen)
        return false;
    if (!istMitglied(schluessel, wer, quelle))
        return false;
    return regel.modul.isEmpty() || darf(schluessel, wer, regel.modul, noetig, quelle);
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

// The company's owner, or a member who has joined: the member record whose rights count is the
// one whose state says so, so an invitation left open beside it grants nothing.
bool schreibtFuerFirma(const QString &schluessel, const Aufrufer &wer, const RegelQuelle &quelle)
{
    if (wer.uid.isEmpty())
        return false;
    if (istInhaber(schluessel, wer, quelle))
        return true;
    const auto eintrag = eigenerEintrag(schluessel, wer, quelle);
    return eintrag && eintrag->value(u"status"_s).textOder() == u"aktiv"_s;
}

// A record of the company's books is the company's: besides its owner and the full-access list,
// the company's owner or an active member (not one merely invited) of the company whose key it
// carries writes it with the module's right `noetig` of the rights matrix. Only the owner
// changes owner and sharing lists, and the key stays; the callers check both for everyone but
// the owner.
bool firmaSchreibt(const std::optional<CloudMap> &satz,
                   const QString &sammlung,
                   const QString &noetig,
                   const Aufrufer &wer,
                   const RegelQuelle &quelle)
{
    const BereichsRegel &regel = bereiche().value(sammlung);
    const QString schluessel = text(satz, lizenzSchluessel);
    if (!satz || wer.uid.isEmpty() || !regel.schreibenMitModulrecht || regel.modul.isEmpty()
        || schluessel.isEmpty())
        return false;
    return schreibtFuerFirma(schluessel, wer, quelle)
        && darf(schluessel, wer, regel.modul, noetig, quelle);
}

// A change that turns a living record into its tombstone.
bool wirdGrabstein(const RegelFall &fall)
{
    const CloudWert ja(true);
    return fall.nachher && fall.nachher->value(u"geloescht"_s) == ja
        && !(fall.vorher && fall.vorher->value(u"geloescht"_s) == ja);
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
    // The company's books (each document kind's row says whether it is one) and the articles:
    // a member enters or changes one under the company's key only with the right of the rights
    // matrix, not merely as the record's owner, and replaces it by its tombstone only with the
    // right to delete. Such a record keeps its company's key: without it, it would leave the
    // company's queries, and the next change would need no right at all.
    const BereichsRegel &regel = bereiche().value(sammlung);
    const QString buchModul = regel.modul;
    const QString alterSchluessel = text(fall.vorher, lizenzSchluessel);
    if (regel.schreibenMitModulrecht && !alterSchluessel.isEmpty() && schluessel != alterSchluessel)
        return nein(u"Ein Datensatz der Firma behält ihren Firmenschlüssel"_s);
    const QString noetig = wirdGrabstein(fall) ? recht::loeschen : rechtFuer(fall.zugriff);
    if (!schluessel.isEmpty() && regel.schreibenMitModulrecht
        && istMitglied(schluessel, fall.wer, quelle)
        && !darf(schluessel, fall.wer, buchModul, noetig, quelle))
        return nein(u"Kein Recht \""_s + noetig + u"\" im Modul "_s + buchModul);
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
        const QString noetig = wirdGrabstein(fall) ? recht::loeschen : recht::bearbeiten;
        if (!darfSchreiben(fall.vorher, sammlung, fall.wer)
            && !firmaSchreibt(fall.vorher, sammlung, noetig, fall.wer, quelle)) {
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
    case Zugriff::loeschen: {
        if (!fall.vorher)
            return erlaubt;
        if (!darfSchreiben(fall.vorher, sammlung, fall.wer)
            && !firmaSchreibt(fall.vorher, sammlung, recht::loeschen, fall.wer, quelle))
            return nein(u"Nur Eigentümer und Nutzer mit Vollzugriff dürfen löschen"_s);
        // Under the company's key, a record of its books goes only with the module's right to
        // delete, as its tombstone does.
        const BereichsRegel &regel = bereiche().value(sammlung);
        const QString schluessel = text(fall.vorher, lizenzSchluessel);
        if (!schluessel.isEmpty() && regel.schreibenMitModulrecht
            && istMitglied(schluessel, fall.wer, quelle)
            && !darf(schluessel, fall.wer, regel.modul, recht::loeschen, quelle))
            return nein(u"Kein Recht \"loeschen\" im Modul "_s + regel.modul);
        return erlaubt;
    }
    }
    return nein(u"Unbekannter Zugriff"_s);
}

bool istPartnerJournal(const QString &unterSammlung)
{
    return unterSammlung == sammlungen::besprechungen || unterSammlung == sammlungen::aktivitaeten
        || unterSammlung == sammlungen::aenderungen;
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
    // What is stored below one of the company's books is part of it: whoever may change the
    // record writes, changes and deletes it, so a member with the module's right to change
    // writes the meeting transcripts of the owner's customer as he changes the customer.
    if (!darfSchreiben(eltern, sammlung, fall.wer)
        && !firmaSchreibt(eltern, sammlung, recht::bearbeiten, fall.wer, quelle))
        return nein(u"Kein Schreibzugriff auf den übergeordneten Datensatz"_s);
    // A meeting's transcript, a supplier's activities and change log are part of the partner
    // they are stored below: under the company's key they are written, changed and deleted only
    // with the right to change that partner, also by the partner's owner.
    const BereichsRegel &regel = bereiche().value(sammlung);
    const QString schluessel = text(eltern, lizenzSchluessel);
    if (istPartnerJournal(teile[2]) && !schluessel.isEmpty() && regel.schreibenMitModulrecht
        && istMitglied(schluessel, fall.wer, quelle)
        && !darf(schluessel, fall.wer, regel.modul, recht::bearbeiten, quelle))
        return nein(u"Kein Recht \"bearbeiten\" im Modul "_s + regel.modul);
    return erlaubt;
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
    } else if (!darfSchreiben(massgeblich, sammlung, wer)
               && !(text(massgeblich, lizenzSchluessel) == schluessel
                    && firmaSchreibt(massgeblich,
                                     sammlung,
                                     fall.zugriff == Zugriff::loeschen || wirdGrabstein(fall)
                                         ? recht::loeschen
                                         : recht::bearbeiten,
                                     wer,
                                     quelle))) {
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

// Documents below a company copy (firmen/{F}/<area>/{id}/<sub>/{x}): the company's members
// with the area module's right, to view for reading and to change for writing, as the copy
// itself; membership alone is not enough, and a member merely invited writes none.
Antwort spiegelUnterSatz(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString schluessel = schluesselVonFirma(teile[1], quelle);
    if (!istMitglied(schluessel, fall.wer, quelle))
        return nein(u"Kein Mitglied der Firma"_s);
    if (fall.zugriff != Zugriff::lesen && !fall.wer.server
        && !schreibtFuerFirma(schluessel, fall.wer, quelle))
        return nein(u"Erst nach der Anmeldung schreibt ein Mitglied für die Firma"_s);
    const QString bereichsModul = bereiche().value(teile[2]).modul;
    const QString noetig = fall.zugriff == Zugriff::lesen ? recht::ansehen : recht::bearbeiten;
    if (!bereichsModul.isEmpty() && !darf(schluessel, fall.wer, bereichsModul, noetig, quelle))
        return nein(u"Kein Recht \""_s + noetig + u"\" im Modul "_s + bereichsModul);
    return erlaubt;
}

} // namespace heim::regeln
