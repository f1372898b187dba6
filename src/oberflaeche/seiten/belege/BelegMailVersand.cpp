#include "oberflaeche/seiten/belege/BelegMailVersand.h"

#include "oberflaeche/design/Hinweise.h"
#include "plattform/BelegAblage.h"
#include "plattform/Teilen.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace belegmail {

QString sichererName(const QString &name)
{
    QString sicher = name;
    for (QChar &c : sicher) {
        const char16_t u = c.unicode();
        const bool erlaubt = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')
            || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
        if (!erlaubt)
            c = u'_';
    }
    return sicher;
}

QString nichtGeoeffnetText(const QString &pfad)
{
    return u"Kein Mail-Programm und kein PDF-Betrachter gefunden — das PDF liegt unter "_s + pfad
        + u" und kann von dort versendet werden."_s;
}

QString anschreiben(const QString &worum)
{
    return u"Sehr geehrte Damen und Herren,\n\nanbei "_s + worum
        + u".\n\nMit freundlichen Grüßen"_s;
}

bool versende(Teilen &teilen, QWidget *seite, const QString &ordner, const Sendung &sendung)
{
    const QPointer<QWidget> ort(seite);
    // The file stays for the mail program; the next send of the same name replaces it.
    const belegablage::Abgelegt abgelegt =
        belegablage::lege(ordner, sichererName(sendung.dateiname), sendung.pdf);
    if (abgelegt.pfad.isEmpty()) {
        if (ort)
            Hinweisleiste::zeigeIn(ort,
                                   u"PDF konnte nicht abgelegt werden: "_s + abgelegt.fehler,
                                   Hinweisleiste::Art::fehler);
        return false;
    }
    const QString &pfad = abgelegt.pfad;
    const QString empfaenger = sendung.empfaenger.trimmed();
    if (!empfaenger.isEmpty()) {
        teilen.inZwischenablage(empfaenger);
        if (!ort)
            return false;
        Hinweisleiste::zeigeIn(ort,
                               u"Empfänger „"_s + empfaenger
                                   + u"\" in Zwischenablage — im Mail-Client einfügen."_s,
                               Hinweisleiste::Art::info);
    } else {
        if (!ort)
            return false;
        Hinweisleiste::zeigeIn(
            ort,
            u"Keine Empfänger-E-Mail hinterlegt — Adresse im Mail-Client eintragen."_s,
            Hinweisleiste::Art::info,
            4000);
    }
    const Teilen::Ausgang ausgang = teilen.teile(pfad, sendung.betreff, sendung.text);
    if (ausgang == Teilen::Ausgang::nichtGeoeffnet && ort)
        Hinweisleiste::zeigeIn(ort, nichtGeoeffnetText(pfad), Hinweisleiste::Art::fehler);
    return ort && ausgang != Teilen::Ausgang::abgelehnt
        && ausgang != Teilen::Ausgang::nichtGeoeffnet;
}

} // namespace belegmail
