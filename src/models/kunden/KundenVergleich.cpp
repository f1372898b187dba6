#include "models/kunden/KundenVergleich.h"

#include "models/kunden/KundeModel.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString vergleichBetrag(qint64 cent)
{
    const bool negativ = cent < 0;
    const qint64 betrag = negativ ? -cent : cent;
    return (negativ ? u"-"_s : QString()) + QString::number(betrag / 100) + u'.'
        + QStringLiteral("%1").arg(betrag % 100, 2, 10, QLatin1Char('0')) + u" €"_s;
}

const QList<FeldVergleich<KundeModel>> &kundenFelder()
{
    using K = KundeModel;
    static const QList<FeldVergleich<K>> tabelle {
        {u"Firma"_s, [](const K &k) { return k.firma; }},
        {u"Adresse"_s, [](const K &k) { return k.adresse; }},
        {u"Strasse"_s, [](const K &k) { return k.strasse; }},
        {u"PLZ"_s, [](const K &k) { return k.plz; }},
        {u"Ort"_s, [](const K &k) { return k.ort; }},
        {u"Land"_s, [](const K &k) { return k.landIso; }},
        {u"Webseite"_s, [](const K &k) { return k.webseite; }},
        {u"USt-ID"_s, [](const K &k) { return k.umsatzsteuerId; }},
        {u"Steuernummer"_s, [](const K &k) { return k.steuernummer; }},
        {u"GLN"_s, [](const K &k) { return k.glnNummer; }},
        {u"USt-Status"_s, [](const K &k) { return bezeichnung(k.umsatzsteuerStatus); }},
        {u"Rechtsform"_s, [](const K &k) { return k.rechtsform; }},
        {u"IBAN"_s, [](const K &k) { return k.iban; }},
        {u"BIC"_s, [](const K &k) { return k.bic; }},
        {u"Bank"_s, [](const K &k) { return k.bankName; }},
        {u"HR-Abteilung"_s, [](const K &k) { return k.hrAbteilung; }},
        {u"HR-Nummer"_s, [](const K &k) { return k.hrbNummer; }},
        {u"Lieferungssperre"_s, [](const K &k) { return feldvergleich::flag(k.lieferungssperre); }},
        {u"Mahnsperre"_s, [](const K &k) { return feldvergleich::flag(k.mahnsperre); }},
        {u"Zahlungsziel"_s,
         [](const K &k) { return QString::number(k.zahlungszielTage) + u" Tage"_s; }},
        {u"Branche"_s,
         [](const K &k) {
             return k.branche ? namensTabelle(KundenBranche {}).name(*k.branche) : QString();
         }},
        {u"Bewertung"_s, [](const K &k) { return QString::number(k.bewertung) + u" Sterne"_s; }},
        {u"Tags"_s, [](const K &k) { return QStringList(k.tags).join(u", "_s); }},
        {u"Notizen"_s, [](const K &k) { return feldvergleich::gekuerzt(k.notizen); }},
        {u"Kunde seit"_s, [](const K &k) { return feldvergleich::datum(k.kundenSeit); }},
        {u"Nächster Kontakt"_s,
         [](const K &k) { return feldvergleich::datum(k.naechsterKontakt); }},
        {u"Kreditlimit"_s, [](const K &k) { return vergleichBetrag(k.kreditlimitCent); }},
    };
    return tabelle;
}

const ListenVergleich<json::Json> &notizVergleich()
{
    static const ListenVergleich<json::Json> v {
        u"Besprechungsnotiz"_s,
        [](const json::Json &n) { return besprechung::id(n); },
        [](const json::Json &n) { return besprechung::titel(n); },
        [](const json::Json &n) { return u"+ "_s + besprechung::titel(n); },
    };
    return v;
}

const ListenVergleich<KundenLieferadresse> &lieferadressVergleich()
{
    using L = KundenLieferadresse;
    static const ListenVergleich<L> v {
        u"Lieferadresse"_s,
        [](const L &l) { return l.id; },
        [](const L &l) { return l.anzeigeLabel(); },
        [](const L &n) {
            QString text = u"+ "_s + n.anzeigeLabel();
            const QString zeile = n.adresseFormatiert();
            if (!zeile.isEmpty())
                text += u" ("_s + zeile + u')';
            return text;
        },
        [](const L &a, const L &n) {
            static const QList<std::pair<QString, QString L::*>> textFelder {
                {u"Bezeichnung: "_s, &L::bezeichnung},
                {u"Name: "_s, &L::name},
                {u"Strasse: "_s, &L::strasse},
                {u"PLZ: "_s, &L::plz},
                {u"Ort: "_s, &L::ort},
                {u"Land: "_s, &L::landIso},
                {u"AP: "_s, &L::ansprechpartner},
                {u"Tel: "_s, &L::telefon},
            };
            QStringList teile;
            for (const auto &[label, feld] : textFelder)
                feldvergleich::teil(teile, label, a.*feld, n.*feld);
            if (a.email != n.email)
                teile << u"E-Mail geändert"_s;
            if (a.hinweis != n.hinweis)
                teile << u"Hinweis geändert"_s;
            if (!a.istStandard && n.istStandard)
                teile << u"als Standard markiert"_s;
            if (a.istStandard && !n.istStandard)
                teile << u"Standard-Markierung entfernt"_s;
            return teile;
        },
    };
    return v;
}

} // namespace

namespace kunden {

QList<KundenDifferenz> vergleiche(const KundeModel &neu, const KundeModel &alt)
{
    QList<KundenDifferenz> aus;
    feldvergleich::felder(kundenFelder(), neu, alt, aus);
    feldvergleich::liste(notizVergleich(), neu.besprechungsNotizen, alt.besprechungsNotizen, aus);
    feldvergleich::liste(ansprechpartnerVergleich(), neu.ansprechpartner, alt.ansprechpartner, aus);
    feldvergleich::liste(lieferadressVergleich(), neu.lieferadressen, alt.lieferadressen, aus);
    return aus;
}

const ListenVergleich<AnsprechpartnerModel> &ansprechpartnerVergleich()
{
    using A = AnsprechpartnerModel;
    static const ListenVergleich<A> v {
        u"Ansprechpartner"_s,
        [](const A &a) { return a.id; },
        [](const A &a) { return a.name; },
        [](const A &n) {
            QString text = u"+ "_s + n.name;
            if (!n.rolle.isEmpty())
                text += u" ("_s + n.rolle + u')';
            return text;
        },
        [](const A &a, const A &n) {
            QStringList teile;
            feldvergleich::teil(teile, u"Name: "_s, a.name, n.name);
            feldvergleich::teil(teile, u"Rolle: "_s, a.rolle, n.rolle);
            feldvergleich::teil(teile, u"Tel: "_s, a.telefon, n.telefon);
            if (a.email != n.email)
                teile << u"E-Mail geändert"_s;
            return teile;
        },
    };
    return v;
}

} // namespace kunden
