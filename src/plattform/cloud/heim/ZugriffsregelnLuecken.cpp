#include "plattform/cloud/heim/ZugriffsregelnTeile.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// The last gaps: number counters, chat messages, presence beats.
namespace heim::regeln {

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

} // namespace heim::regeln
