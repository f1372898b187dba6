#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/heim/ZugriffsregelnTeile.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// The last gaps: number counters, document kinds, chat messages, presence beats, the
// passwords of wholesaler accesses.
namespace heim::regeln {

// ---------------------------------------------------------------------------------------------
// The last gaps, checked once the family's rule allowed: the company's number counters and
// maintenance reservations follow the right of their document kind, a counter (the user's own
// as well) is never deleted, holds a stand the number can carry and never runs back, and no
// time runs ahead of the cloud's; a document kind's record is deleted only by data maintenance
// (a draft excepted) and never turns back into a draft, and an issued invoice changes only by
// cancellation; a chat message keeps its sender, its text is
// the sender's and its read mark the recipient's; a presence beat carries the cloud's time.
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

// Seven digits: "RE-2026-0000001" up to "RE-2026-9999999".
constexpr qint64 hoechsterStand = 9'999'999;

// A whole number the document number can carry, also when stored as a real ("5.0").
std::optional<qint64> gueltigerStand(const CloudWert &wert)
{
    const auto zahl = wert.zahl();
    if (!zahl || *zahl != std::floor(*zahl) || *zahl < 0 || *zahl > double(hoechsterStand))
        return std::nullopt;
    return qint64(*zahl);
}

// A counter's own rule, whoever's it is: never deleted, a valid stand, never backwards. A stored
// stand that is no number counts as none.
Antwort zaehlerStand(const RegelFall &fall)
{
    if (fall.zugriff == Zugriff::lesen)
        return erlaubt;
    if (fall.zugriff == Zugriff::loeschen)
        return nein(u"Eine Nummernfolge wird nie gelöscht"_s);
    const auto neu = gueltigerStand(fall.nachher->value(u"stand"_s));
    if (!neu)
        return nein(u"Der Stand einer Nummernfolge ist eine ganze Zahl von 0 bis 9999999"_s);
    const auto alt = fall.vorher ? fall.vorher->value(u"stand"_s).zahl() : std::nullopt;
    return wenn(!alt || double(*neu) >= *alt, u"Eine Nummernfolge läuft nie zurück"_s);
}

Antwort firmenZaehlwerk(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    if (fall.zugriff == Zugriff::lesen)
        return erlaubt;
    const QString schluessel = schluesselVonFirma(teile[1], quelle);
    if (teile[2] == u"nummernkreise"_s) {
        if (fall.zugriff == Zugriff::loeschen)
            return zaehlerStand(fall);
        static const QRegularExpression form(u"^nummernkreis_(.*)-[0-9]+$"_s);
        const auto treffer = form.match(teile[3]);
        const QString modulSchluessel =
            treffer.hasMatch() ? nummernModul(treffer.captured(1)) : QString();
        if (modulSchluessel.isEmpty()) {
            if (!istAdmin(schluessel, fall.wer, quelle))
                return nein(u"Unbekannte Nummernfolge: nur Inhaber und Admins"_s);
        } else if (!darf(schluessel, fall.wer, modulSchluessel, recht::anlegen, quelle)) {
            return nein(u"Kein Recht \"%1\" im Modul %2"_s.arg(recht::anlegen, modulSchluessel));
        }
        return zaehlerStand(fall);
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

// A new message goes only to someone whose list holds the sender as accepted: a chat is opened
// by a contact request that the other side accepts, not by knowing a user id or by writing
// one's own request; and never from one he blocked.
Antwort
nachrichtAnKontakt(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    if (fall.zugriff != Zugriff::anlegen)
        return erlaubt;
    QString empfaenger;
    for (const QString &t : teile[1].split(u'_'))
        if (t != fall.wer.uid)
            empfaenger = t;
    const auto eintrag =
        quelle.dokument(sammlungen::kontakte + u'/' + empfaenger + u"/liste/"_s + fall.wer.uid);
    if (!eintrag)
        return nein(u"Nachrichten gehen nur an Kontakte"_s);
    const QString status = text(eintrag, u"status"_s);
    if (status == u"ausstehend"_s)
        return nein(u"Die Kontaktanfrage ist noch nicht angenommen"_s);
    return wenn(status != u"blockiert"_s, u"Der Kontakt ist blockiert"_s);
}

Antwort chatNachricht(const RegelFall &fall)
{
    const QSet<QString> lesemarke = {u"gelesen"_s, u"gelesenAm"_s};
    if (fall.zugriff == Zugriff::anlegen)
        return wenn(!(fall.nachher->value(u"gelesen"_s) == CloudWert(true)),
                    u"Gelesen setzt nur der Empfänger"_s);
    if (fall.zugriff == Zugriff::loeschen)
        return wenn(!fall.wer.uid.isEmpty() && text(fall.vorher, u"senderUid"_s) == fall.wer.uid,
                    u"Eine Nachricht löscht nur ihr Absender"_s);
    if (fall.zugriff != Zugriff::aendern)
        return erlaubt;
    const QSet<QString> geaendert = geaenderteFelder(fall);
    if (geaendert.contains(u"senderUid"_s))
        return nein(u"Der Absender einer Nachricht bleibt"_s);
    if (text(fall.vorher, u"senderUid"_s) == fall.wer.uid)
        return wenn(!geaendert.intersects(lesemarke), u"Gelesen setzt nur der Empfänger"_s);
    return wenn(nurFelder(geaendert, lesemarke), u"Niemand ändert die Nachricht eines anderen"_s);
}

namespace {

// The credit notes booked on an invoice, by their ids.
QSet<QString> gutschriftBuchungen(const std::optional<CloudMap> &rechnung)
{
    QSet<QString> ids;
    if (!rechnung)
        return ids;
    const CloudWert zahlungen = rechnung->value(u"zahlungen"_s);
    if (zahlungen.art() != CloudWert::Art::liste)
        return ids;
    for (const CloudWert &z : zahlungen.liste())
        if (z.art() == CloudWert::Art::map)
            if (const QString id = z.map().value(u"gutschriftId"_s).textOder(); !id.isEmpty())
                ids.insert(id);
    return ids;
}

// A cancellation invoice written for an invoice a credit note is booked on, beside its own
// collection (the user's or the company's copy).
Antwort stornoEinerGutgeschriebenen(const RegelFall &fall, const RegelQuelle &quelle)
{
    const QString storno = u"storno"_s;
    if (!fall.nachher || text(fall.nachher, u"belegArt"_s) != storno
        || (fall.vorher && text(fall.vorher, u"belegArt"_s) == storno))
        return erlaubt;
    const QString original = text(fall.nachher, u"originalRechnungId"_s);
    if (original.isEmpty() || original.contains(u'/'))
        return erlaubt;
    const QString pfad =
        fall.pfad.left(fall.pfad.size() - letztesSegment(fall.pfad).size()) + original;
    return wenn(gutschriftBuchungen(quelle.dokument(pfad)).isEmpty(),
                u"Eine gutgeschriebene Rechnung wird nicht zusätzlich storniert"_s);
}

// A cancellation invoice cancels one invoice that exists beside it, in its own collection: not
// itself, not another cancellation, not a deleted one, and only one of the same company, or
// without a company key one of the same owner. One naming no such invoice would book a negative
// amount against nothing, or against another's books.
Antwort stornoOhneEigeneRechnung(const RegelFall &fall, const RegelQuelle &quelle)
{
    const QString storno = u"storno"_s;
    const QString feld = u"originalRechnungId"_s;
    const CloudWert ja(true);
    if (!fall.nachher || text(fall.nachher, u"belegArt"_s) != storno)
        return erlaubt;
    const CloudWert original = fall.nachher->value(feld);
    if (fall.vorher && text(fall.vorher, u"belegArt"_s) == storno && original.text()
        && fall.vorher->value(feld) == original)
        return erlaubt;
    const QString eigene = letztesSegment(fall.pfad);
    const QString id = original.textOder();
    if (id.isEmpty() || id.contains(u'/') || id == eigene)
        return nein(u"Eine Storno-Rechnung nennt die Rechnung, die sie storniert"_s);
    const auto o = quelle.dokument(fall.pfad.left(fall.pfad.size() - eigene.size()) + id);
    const QString schluessel = text(fall.nachher, u"lizenzSchluessel"_s);
    const bool eigen = o && o->value(u"geloescht"_s) != ja && text(o, u"belegArt"_s) != storno
        && text(o, u"lizenzSchluessel"_s) == schluessel
        && (!schluessel.isEmpty()
            || text(o, u"eigentuemerId"_s) == text(fall.nachher, u"eigentuemerId"_s));
    return wenn(eigen, u"Eine Storno-Rechnung storniert nur eine eigene Rechnung"_s);
}

} // namespace

// An issued invoice (or its company copy) changes only as its cancellation and its bookings do.
// Credit note and cancellation exclude each other: either gives the customer his money back,
// both would give it twice.
Antwort ausgestellteRechnung(const RegelFall &fall)
{
    const QString alt = text(fall.vorher, u"status"_s);
    const QString neu = text(fall.nachher, u"status"_s);
    const QString entwurf = u"entwurf"_s;
    if (alt.isEmpty() || alt == entwurf)
        return erlaubt;
    if (neu.isEmpty() || neu == entwurf)
        return nein(u"Eine ausgestellte Rechnung wird nicht wieder zum Entwurf"_s);
    if (alt == u"storniert"_s && neu != alt)
        return nein(u"Eine stornierte Rechnung bleibt storniert"_s);
    const QString storniert = u"storniert"_s;
    const QSet<QString> vorherGutgeschrieben = gutschriftBuchungen(fall.vorher);
    if (alt != storniert && neu == storniert && !vorherGutgeschrieben.isEmpty())
        return nein(u"Eine gutgeschriebene Rechnung wird nicht zusätzlich storniert"_s);
    if (alt == storniert && !(gutschriftBuchungen(fall.nachher) - vorherGutgeschrieben).isEmpty())
        return nein(u"Eine stornierte Rechnung wird nicht zusätzlich gutgeschrieben"_s);
    const QSet<QString> geaendert = geaenderteFelder(fall);
    for (const QString &feld : belegsammlung::rechnungFesteFelder())
        if (geaendert.contains(feld))
            return nein(u"Eine ausgestellte Rechnung ändert sich nur durch Storno"_s);
    return erlaubt;
}

// An order (or its company copy) deleted on a device leaves a tombstone in its place. Only a draft
// gives way to one, under a company's key only with the right to delete orders; a confirmed order
// is kept for its retention and never turns back into a draft that could then be deleted.
Antwort auftragSatz(const RegelFall &fall, const RegelQuelle &quelle)
{
    const CloudWert ja(true);
    if (!fall.vorher || fall.vorher->value(u"geloescht"_s) == ja)
        return erlaubt;
    const QString entwurf = u"entwurf"_s;
    const QString alt = text(fall.vorher, u"status"_s);
    const bool grabstein = fall.nachher->value(u"geloescht"_s) == ja;
    if (alt.isEmpty() || alt == entwurf) {
        const QString schluessel = text(fall.vorher, lizenzSchluessel);
        if (grabstein && !schluessel.isEmpty() && istMitglied(schluessel, fall.wer, quelle)
            && !darf(schluessel, fall.wer, modul::auftraege, recht::loeschen, quelle))
            return nein(u"Kein Recht \"loeschen\" im Modul "_s + modul::auftraege);
        return erlaubt;
    }
    if (grabstein)
        return nein(u"Ein bestätigter Auftrag wird nicht gelöscht, sondern storniert"_s);
    return wenn(text(fall.nachher, u"status"_s) != entwurf,
                u"Ein bestätigter Auftrag wird nicht wieder zum Entwurf"_s);
}

// Every other kind the same way: only a draft (no state, or "entwurf"; a maintenance contract
// also once ended, as its page allows) gives way to a tombstone, and no record turns back into
// a draft or loses its state, which would make it deletable in a second step.
Antwort aufbewahrterBeleg(const RegelFall &fall, const QString &sammlung)
{
    const CloudWert ja(true);
    if (!fall.vorher || fall.vorher->value(u"geloescht"_s) == ja || !fall.nachher)
        return erlaubt;
    const QString entwurf = u"entwurf"_s;
    const QString alt = text(fall.vorher, u"status"_s);
    const bool warEntwurf = alt.isEmpty() || alt == entwurf;
    if (fall.nachher->value(u"geloescht"_s) == ja)
        return wenn(warEntwurf
                        || (sammlung == sammlungen::wartungsvertraege && alt == u"beendet"_s),
                    u"Belege löscht nur die Datenpflege nach Ablauf der Aufbewahrungsfrist"_s);
    const QString neu = text(fall.nachher, u"status"_s);
    if (!warEntwurf && (neu.isEmpty() || neu == entwurf))
        return nein(u"Ein Beleg wird nicht wieder zum Entwurf"_s);
    // Its retention runs from its date: once booked or sent, a backdated document would fall
    // to the next data maintenance. A contract's start is its term, not a retention date.
    const Belegsammlung *art = belegsammlung::finde(sammlung);
    if (warEntwurf || !art || sammlung == sammlungen::wartungsvertraege)
        return erlaubt;
    return wenn(belegsammlung::belegDatum(*fall.vorher, *art)
                    == belegsammlung::belegDatum(*fall.nachher, *art),
                u"Das Datum eines gebuchten oder versandten Belegs steht fest"_s);
}

// A record of a document kind, or its company copy: deleted only by data maintenance after its
// retention period, which runs as the server, whatever form the write takes.
Antwort belegSatz(const RegelFall &fall, const QString &sammlung, const RegelQuelle &quelle)
{
    if (fall.zugriff == Zugriff::loeschen)
        return nein(u"Belege löscht nur die Datenpflege nach Ablauf der Aufbewahrungsfrist"_s);
    if (sammlung == sammlungen::rechnungen)
        for (const auto regel : {stornoEinerGutgeschriebenen, stornoOhneEigeneRechnung})
            if (const auto grund = regel(fall, quelle))
                return grund;
    if (sammlung == sammlungen::rechnungen && fall.zugriff == Zugriff::aendern)
        return ausgestellteRechnung(fall);
    if (sammlung == sammlungen::auftraege)
        if (const auto grund = auftragSatz(fall, quelle))
            return grund;
    return aufbewahrterBeleg(fall, sammlung);
}

namespace {

// A change time as the company server reads it: an ISO text of a timestamp (a text without
// zone counts as UTC), or the cloud's own time; microseconds since the epoch.
std::optional<qint64> fassungsZeit(const CloudWert &wert)
{
    if (const auto z = wert.zeit())
        return z->mikrosekunden;
    const auto t = wert.text();
    if (!t)
        return std::nullopt;
    static const QRegularExpression form(
        u"^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})"
        "(?::([0-9]{2})(?:\\.([0-9]+))?)?(Z|([+-])([0-9]{2})(?::?([0-9]{2}))?)?$"_s);
    const auto m = form.match(*t);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate tag(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime uhr(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!tag.isValid() || !uhr.isValid())
        return std::nullopt;
    // the fraction to microseconds, rounded as the server rounds it
    const QString bruch = (m.captured(7) + u"0000000"_s).left(7);
    qint64 mikro = QDateTime(tag, uhr, Qt::UTC).toMSecsSinceEpoch() * 1000
        + (bruch.left(6).toLongLong() + (bruch[6] >= u'5' ? 1 : 0));
    if (!m.captured(9).isEmpty()) {
        const qint64 versatzSek =
            m.captured(10).toLongLong() * 3600 + m.captured(11).toLongLong() * 60;
        mikro -= (m.captured(9) == u"-"_s ? -1 : 1) * versatzSek * 1'000'000;
    }
    return mikro;
}

// A task travels whole, sub-items included: an upload of a copy older than the cloud's (a push
// that arrives late, a restored backup, a device whose clock runs behind) would undo another
// device's newer changes. The cloud keeps the newer copy and the writer reads it back. A
// stored copy without a readable time is no measure, nor one stamped beyond the allowance
// (before the cloud refused such times), so that an honest change replaces it; a write that
// drops the time is older. No copy is stamped beyond the allowance ahead of the cloud's time.
Antwort keineAeltereFassung(const RegelFall &fall, const QString &sammlung)
{
    static const QSet<QString> geschuetzt = {sammlungen::todoAufgaben};
    if (fall.zugriff == Zugriff::loeschen || fall.zugriff == Zugriff::lesen
        || !geschuetzt.contains(sammlung) || !fall.nachher)
        return erlaubt;
    const QString feld = u"geaendertAm"_s;
    const qint64 grenze = plusSekunden(fall.jetzt, cloud::aenderungszeitVorlaufSek).mikrosekunden;
    const auto neu = fassungsZeit(fall.nachher->value(feld));
    if (neu && *neu > grenze)
        return nein(cloud::aenderungszeitVoraus);
    if (fall.zugriff != Zugriff::aendern || !fall.vorher)
        return erlaubt;
    const auto bisher = fassungsZeit(fall.vorher->value(feld));
    if (!bisher || *bisher > grenze)
        return erlaubt;
    return wenn(neu && *neu >= *bisher, cloud::neuereFassungVorhanden);
}

// A wholesaler access of the company reaches every member, so its passwords stay in each
// device's key ring: a copy carries "passwort" and "idsPasswort" empty or not at all.
Antwort zugangOhnePasswort(const RegelFall &fall)
{
    if (fall.zugriff != Zugriff::anlegen && fall.zugriff != Zugriff::aendern)
        return erlaubt;
    for (const QString &feld : {u"passwort"_s, u"idsPasswort"_s}) {
        const CloudWert wert = fall.nachher ? fall.nachher->value(feld) : CloudWert();
        const auto text = wert.text();
        if (!wert.istNull() && !(text && text->isEmpty()))
            return nein(u"Passwörter von Großhandelszugängen gehören nicht in die Cloud"_s);
    }
    return erlaubt;
}

} // namespace

Antwort letzteLuecken(const RegelFall &fall, const QStringList &teile, const RegelQuelle &quelle)
{
    if (fall.zugriff != Zugriff::lesen) {
        const QString sammlung = teile.size() == 2                ? teile[0]
            : teile.size() == 4 && teile[0] == sammlungen::firmen ? teile[2]
                                                                  : QString();
        if (!sammlung.isEmpty() && belegsammlung::finde(sammlung))
            if (const auto grund = belegSatz(fall, sammlung, quelle))
                return grund;
        if (const auto grund = keineAeltereFassung(fall, sammlung))
            return grund;
    }
    if (teile.size() != 4)
        return erlaubt;
    if (teile[0] == sammlungen::nutzer && teile[2] == sammlungen::nutzerDaten
        && teile[3].startsWith(u"nummernkreis_"_s))
        return zaehlerStand(fall);
    if (teile[0] == sammlungen::firmen
        && (teile[2] == u"nummernkreise"_s || teile[2] == u"wartungsReservierungen"_s))
        return firmenZaehlwerk(fall, teile, quelle);
    if (teile[0] == sammlungen::firmen && teile[2] == sammlungen::grosshandelZugaenge)
        return zugangOhnePasswort(fall);
    if (teile[0] == sammlungen::chats && teile[2] == u"nachrichten"_s) {
        if (const auto grund = nachrichtAnKontakt(fall, teile, quelle))
            return grund;
        return chatNachricht(fall);
    }
    if (teile[0] == sammlungen::projektePresence && teile[2] == sammlungen::nutzer
        && (fall.zugriff == Zugriff::anlegen || fall.zugriff == Zugriff::aendern)
        && fall.nachher->contains(u"letzteAktivitaet"_s)) {
        const auto zeit = zeitVon(fall.nachher->value(u"letzteAktivitaet"_s));
        return wenn(zeit && *zeit <= plusSekunden(fall.jetzt, praesenzVorlaufSek),
                    u"Anwesenheit trägt die Zeit der Cloud"_s);
    }
    return erlaubt;
}

} // namespace heim::regeln
