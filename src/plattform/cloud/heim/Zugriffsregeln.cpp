#include "plattform/cloud/heim/Zugriffsregeln.h"

#include "models/firma/MitgliedsEintrag.h"
#include "plattform/cloud/Belegsammlung.h"
#include "plattform/cloud/Bereichsschutz.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"
#include "plattform/cloud/heim/ZugriffsregelnTeile.h"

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

} // namespace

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

using namespace regeln;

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

// A company's members ask the group "items" for the planner documentation carrying the
// company's key. The group also holds every user's luminaire library, which its owner alone
// reads, so asked collection by collection the query was refused as a whole. The group's own
// rule admits what carries the key of a company of the caller; a document of the group that
// the caller may not read by its own rule is still left out of the answer.
bool gruppeDerFirma(const QString &gruppe,
                    const CloudMap &stellvertreter,
                    const Aufrufer &wer,
                    const RegelQuelle &quelle)
{
    if (gruppe != u"items"_s)
        return false;
    const CloudWert schluessel = stellvertreter.value(lizenzSchluessel);
    const auto text = schluessel.text();
    return text && !text->isEmpty() && istMitglied(*text, wer, quelle);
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
    Antwort grund = pruefeDokument(fall, teile, quelle);
    if (istAnhangSatz(teile))
        grund = anhangSatz(fall, teile, quelle, grund);
    if (grund)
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
            if (abfrage.sammlungsGruppe && gruppeDerFirma(abfrage.sammlung, m, wer, quelle))
                continue;
            const RegelFall fall {wer, Zugriff::lesen, sammlung + u'/', m, std::nullopt, jetzt};
            if (const auto grund = verweigert(fall, quelle))
                return u"Die Abfrage kann Dokumente ohne Lesezugriff treffen: "_s + *grund;
        }
    }
    return std::nullopt;
}

std::optional<QStringList> leseRegelFelder(const QString &sammlung)
{
    // A read of a top-level area record passes the data-care lock and the last gaps without a
    // look and is then decided by `darfLesen` alone. A read of its copy in a company's mirror
    // (firmen/{F}/<area>) passes them too and is decided by the company's membership and rights,
    // which the mirror's path names, or else by `darfLesen` on the copy.
    const QStringList teile = sammlung.split(u'/');
    const bool bereich = teile.size() == 1 && bereiche().contains(teile[0]);
    const bool spiegel = teile.size() == 3 && teile[0] == sammlungen::firmen
        && !istPlatzhalter(teile[1]) && bereiche().contains(teile[2]);
    if (!bereich && !spiegel)
        return std::nullopt;
    QStringList felder {eigentuemer, leseListe, vollListe, lizenzSchluessel};
    if (const Bereichsschutz *b = bereichsschutz::finde(teile.last()); b && !b->modulFeld.isEmpty())
        felder.append(b->modulFeld);
    return felder;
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

// A task's files follow the task: read by whoever reads it, changed by whoever may change it;
// before the task has reached the cloud its uploader may store them already.
std::optional<QString>
aufgabenDatei(const DateiFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    static const QSet<QString> ungueltig = {QString(), u"."_s, u".."_s};
    if (teile.size() != 3 || ungueltig.contains(teile[1]) || ungueltig.contains(teile[2]))
        return u"Keine Regel für diesen Pfad"_s;
    const auto satz = quelle.dokument(sammlungen::todoAufgaben + u'/' + teile[1]);
    if (fall.zugriff == DateiZugriff::lesen)
        return wenn(satz && darfLesen(satz, sammlungen::todoAufgaben, fall.wer, quelle),
                    u"Kein Lesezugriff auf die Aufgabe"_s);
    return wenn(!satz || darfSchreiben(satz, sammlungen::todoAufgaben, fall.wer),
                u"Nur Eigentümer und Nutzer mit Vollzugriff ändern die Dateien der Aufgabe"_s);
}

// A receipt of a business trip, users/{traveller}/reise_belege/{trip}/{file}: besides the
// traveller, whoever may approve trips in the company whose staff records hold that trip of his
// uploads it when handing the trip over to accounting, and reads it; once the trip is settled
// nobody but the traveller replaces it, and only the traveller removes it.
std::optional<QString>
fremderReiseBeleg(const DateiFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    static const QString nein = u"Nur die eigenen Dateien"_s;
    static const QSet<QString> ungueltig = {QString(), u"."_s, u".."_s};
    if (teile.size() != 5 || teile[2] != u"reise_belege"_s || fall.zugriff == DateiZugriff::loeschen
        || ungueltig.contains(teile[3]) || ungueltig.contains(teile[4]) || teile[1].isEmpty())
        return nein;
    const Aufrufer &wer = fall.wer;
    // the companies he owns or belongs to; `darf` decides on each
    QSet<QString> firmen;
    for (const CloudMap &f : quelle.dokumenteMit(sammlungen::firmen, u"eigentuemerUid"_s, wer.uid))
        firmen.insert(f.value(u"lizenzSchluessel"_s).textOder());
    if (!wer.email.isEmpty())
        for (const CloudMap &e :
             quelle.dokumenteMit(sammlungen::mitgliedsEintraege, u"email"_s, wer.email))
            firmen.insert(e.value(u"lizenzSchluessel"_s).textOder());
    for (const QString &schluessel : std::as_const(firmen)) {
        if (schluessel.isEmpty() || schluessel.contains(u'/'))
            continue;
        const auto reise = quelle.dokument(sammlungen::lizenzen + u'/' + schluessel + u'/'
                                           + sammlungen::hrPraefix + u"reisen/"_s + teile[3]);
        if (!reise || reise->value(u"mitarbeiterUid"_s).textOder() != teile[1])
            continue;
        if (!darf(schluessel, wer, modul::personalReise, recht::freigeben, quelle))
            continue;
        if (fall.zugriff == DateiZugriff::schreiben
            && reise->value(u"status"_s).textOder() == u"abgerechnet"_s)
            return u"Die Reise ist abgerechnet"_s;
        return std::nullopt;
    }
    return nein;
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
    if (wurzel == u"users"_s && teile[1] != wer.uid)
        return fremderReiseBeleg(fall, teile, quelle);
    if (proNutzer.contains(wurzel))
        return wenn(teile[1] == wer.uid, u"Nur die eigenen Dateien"_s);
    if (wurzel == u"belege"_s) {
        if (teile[1].startsWith(u"u_"_s))
            return wenn(teile[1].mid(2) == wer.uid, u"Nur die eigenen Dateien"_s);
        return anhangDatei(fall, teile, quelle);
    }
    if (wurzel == sammlungen::lizenzen) {
        if (teile.size() >= 4 && teile[2] == u"personalakte"_s) {
            if (fall.zugriff == DateiZugriff::lesen && eigeneAkteDatei(wer, teile, quelle))
                return erlaubt;
            QString noetig = recht::ansehen;
            if (fall.zugriff == DateiZugriff::schreiben)
                noetig = fall.hochgeladenVon ? recht::bearbeiten : recht::anlegen;
            else if (fall.zugriff == DateiZugriff::loeschen)
                noetig = recht::loeschen;
            return personalRecht(teile[1], wer, {modul::personalZeit, true}, noetig, quelle);
        }
        return wenn(istAdmin(teile[1], wer, quelle), u"Nur Inhaber und Admins"_s);
    }
    if (wurzel == sammlungen::aufgabenDateien)
        return aufgabenDatei(fall, teile, quelle);
    if (wurzel == sammlungen::chatDateien)
        // the images and voice messages of a chat: its two parties alone
        return wenn(teile.size() == 3 && !wer.uid.isEmpty()
                        && teile[1].split(u'_').contains(wer.uid),
                    u"Nur die Teilnehmer des Chats"_s);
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
