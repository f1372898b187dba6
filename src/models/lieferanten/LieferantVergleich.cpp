#include "models/lieferanten/LieferantVergleich.h"

#include "models/kunden/KundenVergleich.h"
#include "models/lieferanten/LieferantModel.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Purchase amounts are stored as euros; the log writes them with a decimal point.
QString lieferantBetrag(double euro)
{
    return QString::number(euro, 'f', 2) + u" €"_s;
}

QString lieferantTage(qint64 tage)
{
    return QString::number(tage) + u" Tage"_s;
}

const QList<FeldVergleich<LieferantModel>> &lieferantFelder()
{
    using L = LieferantModel;
    static const QList<FeldVergleich<L>> tabelle {
        {u"Name"_s, [](const L &l) { return l.name; }},
        {u"Kundennr. b. Lieferant"_s, [](const L &l) { return l.kundennummer; }},
        {u"Webseite"_s, [](const L &l) { return l.webseite; }},
        {u"Adresse (Freitext)"_s, [](const L &l) { return l.adresseFreitext; }},
        {u"Straße"_s, [](const L &l) { return l.strasse; }},
        {u"PLZ"_s, [](const L &l) { return l.plz; }},
        {u"Ort"_s, [](const L &l) { return l.ort; }},
        {u"Land"_s, [](const L &l) { return l.landIso; }},
        {u"USt-ID"_s, [](const L &l) { return l.umsatzsteuerId; }},
        {u"Steuernummer"_s, [](const L &l) { return l.steuernummer; }},
        {u"GLN"_s, [](const L &l) { return l.glnNummer; }},
        {u"ILN"_s, [](const L &l) { return l.ilnNummer; }},
        {u"USt-Status"_s, [](const L &l) { return bezeichnung(l.umsatzsteuerStatus); }},
        {u"Rechtsform"_s, [](const L &l) { return l.rechtsform; }},
        {u"IBAN"_s, [](const L &l) { return l.iban; }},
        {u"BIC"_s, [](const L &l) { return l.bic; }},
        {u"Bank"_s, [](const L &l) { return l.bankName; }},
        {u"HR-Abteilung"_s, [](const L &l) { return l.hrAbteilung; }},
        {u"HR-Nummer"_s, [](const L &l) { return l.hrbNummer; }},
        {u"Bestellsperre"_s, [](const L &l) { return feldvergleich::flag(l.bestellsperre); }},
        {u"Zahlungssperre"_s, [](const L &l) { return feldvergleich::flag(l.zahlungssperre); }},
        {u"Wareneingangssperre"_s,
         [](const L &l) { return feldvergleich::flag(l.wareneingangssperre); }},
        {u"Zahlungsziel Einkauf"_s,
         [](const L &l) { return lieferantTage(l.zahlungszielTageEinkauf); }},
        {u"Lieferzeit"_s, [](const L &l) { return lieferantTage(l.lieferzeitTageStandard); }},
        {u"Mindestbestellwert"_s, [](const L &l) { return lieferantBetrag(l.mindestbestellwert); }},
        {u"Frachtfrei ab"_s, [](const L &l) { return lieferantBetrag(l.frachtfreiAbWert); }},
        {u"Zahlungsbedingung"_s, [](const L &l) { return l.zahlungsbedingungEinkauf; }},
        {u"Zahlungsart"_s, [](const L &l) { return bezeichnung(l.zahlungsart); }},
        {u"Branche"_s,
         [](const L &l) {
             return l.branche ? namensTabelle(LieferantenBranche {}).name(*l.branche) : QString();
         }},
        {u"Bewertung"_s, [](const L &l) { return QString::number(l.bewertung) + u" Sterne"_s; }},
        {u"Tags"_s, [](const L &l) { return QStringList(l.tags).join(u", "_s); }},
        {u"Großhandel"_s, [](const L &l) { return feldvergleich::flag(l.istGrosshandel); }},
        {u"Notizen"_s, [](const L &l) { return feldvergleich::gekuerzt(l.notizen); }},
        {u"Lieferant seit"_s, [](const L &l) { return feldvergleich::datum(l.lieferantSeit); }},
        {u"Nächster Kontakt"_s,
         [](const L &l) { return feldvergleich::datum(l.naechsterKontakt); }},
    };
    return tabelle;
}

QString versandName(const LieferantenVersandAdresse &a)
{
    for (const QString *t : {&a.bezeichnung, &a.ort, &a.strasse})
        if (!t->isEmpty())
            return *t;
    return u"Versandadresse"_s;
}

const ListenVergleich<LieferantenVersandAdresse> &versandVergleich()
{
    using V = LieferantenVersandAdresse;
    static const ListenVergleich<V> v {
        u"Versandadresse"_s,
        [](const V &a) { return a.id; },
        versandName,
        [](const V &n) {
            QString text = u"+ "_s + versandName(n);
            const QString zeile = n.adresseFormatiert();
            if (!zeile.isEmpty())
                text += u" ("_s + zeile + u')';
            return text;
        },
        [](const V &a, const V &n) {
            QStringList teile;
            if (a.bezeichnung != n.bezeichnung)
                teile << u"Bezeichnung geändert"_s;
            feldvergleich::teil(teile, u"Strasse: "_s, a.strasse, n.strasse);
            feldvergleich::teil(teile, u"PLZ: "_s, a.plz, n.plz);
            feldvergleich::teil(teile, u"Ort: "_s, a.ort, n.ort);
            if (a.istStandard != n.istStandard)
                teile << (n.istStandard ? u"als Standard markiert"_s
                                        : u"Standard-Markierung entfernt"_s);
            return teile;
        },
    };
    return v;
}

} // namespace

namespace lieferanten {

QList<FeldDifferenz> vergleiche(const LieferantModel &neu, const LieferantModel &alt)
{
    QList<FeldDifferenz> aus;
    feldvergleich::felder(lieferantFelder(), neu, alt, aus);
    feldvergleich::liste(
        kunden::ansprechpartnerVergleich(), neu.ansprechpartner, alt.ansprechpartner, aus);
    feldvergleich::liste(versandVergleich(), neu.versandAdressen, alt.versandAdressen, aus);
    return aus;
}

} // namespace lieferanten
