#include "plattform/cloud/Bereichsschutz.h"
#include "plattform/cloud/heim/ZugriffsregelnTeile.h"

#include <QSet>

using namespace Qt::StringLiterals;

// A document's attachments follow the document's kind: the record (beleg_anhaenge/{id} and its
// company copy) and the file (belege/{key}/{belegTyp}/{belegId}/{file}) are read with the
// kind's module right to view, added and changed with the right to edit and removed with the
// right to delete, as the attachments page asks before it offers each. The area rule of the
// collection decides everything else: owner, sharing, company key, data-care lock.
namespace heim::regeln {

namespace {

const QString belegTyp = u"belegTyp"_s;
const QString belegId = u"belegId"_s;

QString modulDes(const std::optional<CloudMap> &satz)
{
    const Belegsammlung *art = bereichsschutz::anhangBeleg(text(satz, belegTyp));
    return art ? belegsammlung::modulSchluessel(*art) : QString();
}

bool istGrab(const std::optional<CloudMap> &satz)
{
    return satz && satz->value(u"geloescht"_s) == CloudWert(true);
}

bool liestSelbst(const std::optional<CloudMap> &satz, const QString &uid)
{
    return !uid.isEmpty()
        && (text(satz, eigentuemer) == uid || listeEnthaelt(satz, leseListe, uid)
            || listeEnthaelt(satz, vollListe, uid));
}

// The area rule's refusals for a writer who neither owns the record nor is on its full-access
// list: for an attachment the company's right stands in for them.
const QSet<QString> &fremdesSchreiben()
{
    static const QSet<QString> texte = {
        u"Nur Eigentümer und Nutzer mit Vollzugriff dürfen schreiben"_s,
        u"Nur Eigentümer und Nutzer mit Vollzugriff dürfen löschen"_s,
        u"Die Firmenkopie braucht Schreibrecht am Datensatz"_s,
    };
    return texte;
}

// What only the record's owner changes: whose it is, with whom it is shared (the first five,
// which a tombstone keeps as well), where it belongs and where its file lies.
const QStringList &festeAnhangFelder()
{
    static const QStringList felder = {u"id"_s,
                                       eigentuemer,
                                       leseListe,
                                       vollListe,
                                       lizenzSchluessel,
                                       belegTyp,
                                       belegId,
                                       u"storagePfad"_s,
                                       u"hochgeladenVonUid"_s};
    return felder;
}

} // namespace

bool istAnhangSatz(const QStringList &teile)
{
    return (teile.size() == 2 && teile[0] == sammlungen::belegAnhaenge)
        || (teile.size() == 4 && teile[0] == sammlungen::firmen
            && teile[2] == sammlungen::belegAnhaenge);
}

Antwort anhangSatz(const RegelFall &fall,
                   const QStringList &teile,
                   const RegelQuelle &quelle,
                   const Antwort &rahmen)
{
    const Aufrufer &wer = fall.wer;
    const bool spiegel = teile.size() == 4;
    const std::optional<CloudMap> &satz = fall.vorher ? fall.vorher : fall.nachher;
    if (!satz)
        return rahmen;
    if (fall.zugriff == Zugriff::lesen && liestSelbst(satz, wer.uid))
        return rahmen;
    // A tombstone names no kind: it takes the stored record's, and one over nothing or a write
    // over one is the area rule's alone.
    const bool grabDanach = istGrab(fall.nachher);
    const bool grabVorher = istGrab(fall.vorher);
    const std::optional<CloudMap> &art = grabDanach ? fall.vorher : satz;
    if (!art || (grabVorher && fall.zugriff != Zugriff::lesen))
        return rahmen;
    const QString unbekannt = u"Unbekannte Belegart des Anhangs"_s;
    if ((fall.vorher && modulDes(fall.vorher).isEmpty())
        || (fall.nachher && !grabDanach && modulDes(fall.nachher).isEmpty()))
        return nein(unbekannt);
    if (fall.vorher && fall.nachher && !grabDanach
        && (text(fall.vorher, belegTyp) != text(fall.nachher, belegTyp)
            || text(fall.vorher, belegId) != text(fall.nachher, belegId)))
        return nein(u"Ein Anhang bleibt bei seinem Beleg"_s);
    const QString schluessel =
        spiegel ? schluesselVonFirma(teile[1], quelle) : text(satz, lizenzSchluessel);
    if (schluessel.isEmpty() || !istMitglied(schluessel, wer, quelle))
        return rahmen;
    const QString modul = modulDes(art);
    QString noetig = recht::ansehen;
    if (fall.zugriff == Zugriff::anlegen)
        noetig = recht::bearbeiten;
    else if (fall.zugriff == Zugriff::aendern)
        noetig = wirdGrabstein(fall) ? recht::loeschen : recht::bearbeiten;
    else if (fall.zugriff == Zugriff::loeschen)
        noetig = recht::loeschen;
    if (!darf(schluessel, wer, modul, noetig, quelle))
        return nein(u"Kein Recht \""_s + noetig + u"\" im Modul "_s + modul);
    if (fall.zugriff == Zugriff::lesen || !rahmen || !fremdesSchreiben().contains(*rahmen))
        return rahmen;
    // A colleague's attachment: the company's right to edit or delete stands in for the
    // record's owner, for a member who has joined, and leaves the record where it belongs.
    if (!schreibtFuerFirma(schluessel, wer, quelle) || text(satz, lizenzSchluessel) != schluessel)
        return rahmen;
    if (fall.nachher) {
        const std::optional<CloudMap> bisher = fall.vorher
            ? fall.vorher
            : quelle.dokument(sammlungen::belegAnhaenge + u'/' + teile.last());
        if (!bisher)
            return rahmen;
        // a tombstone keeps whose it was and with whom it was shared
        const QStringList &felder = festeAnhangFelder();
        for (const QString &feld : grabDanach ? felder.mid(0, 5) : felder)
            if (!(fall.nachher->value(feld) == bisher->value(feld)))
                return nein(u"Nur der Eigentümer ändert Eigentümer, Freigaben und Ablage des "
                            "Anhangs"_s);
    }
    return erlaubt;
}

Antwort anhangDatei(const DateiFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    const QString &schluessel = teile[1];
    if (!istMitglied(schluessel, fall.wer, quelle))
        return nein(u"Kein Mitglied der Firma"_s);
    const Belegsammlung *art = teile.size() == 5 ? bereichsschutz::anhangBeleg(teile[2]) : nullptr;
    if (!art)
        return nein(u"Unbekannte Belegart des Anhangs"_s);
    QString noetig = recht::ansehen;
    if (fall.zugriff == DateiZugriff::schreiben)
        noetig = recht::bearbeiten;
    else if (fall.zugriff == DateiZugriff::loeschen)
        noetig = recht::loeschen;
    const QString modul = belegsammlung::modulSchluessel(*art);
    return wenn(darf(schluessel, fall.wer, modul, noetig, quelle),
                u"Kein Recht \""_s + noetig + u"\" im Modul "_s + modul);
}

} // namespace heim::regeln
