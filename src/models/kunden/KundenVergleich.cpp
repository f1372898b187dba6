#include "models/kunden/KundenVergleich.h"

#include "models/kunden/KundeModel.h"

#include <QStringList>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int notizAnzeigeLaenge = 80;
const QString pfeil = u" \u2192 "_s;
const QString minus = u"\u2212 "_s;

QString vergleichDatum(const std::optional<QDateTime> &d)
{
    return d ? d->toString(u"dd.MM.yyyy"_s) : u"-"_s;
}

QString vergleichFlag(bool b)
{
    return b ? u"true"_s : u"false"_s;
}

QString vergleichNotiz(const QString &n)
{
    return n.size() > notizAnzeigeLaenge ? n.left(notizAnzeigeLaenge) + u"…"_s : n;
}

QString vergleichBetrag(qint64 cent)
{
    const bool negativ = cent < 0;
    const qint64 betrag = negativ ? -cent : cent;
    return (negativ ? u"-"_s : QString()) + QString::number(betrag / 100) + u'.'
        + QStringLiteral("%1").arg(betrag % 100, 2, 10, QLatin1Char('0')) + u" €"_s;
}

struct FeldVergleich
{
    QString feld;
    std::function<QString(const KundeModel &)> text;
};

const QList<FeldVergleich> &felder()
{
    using K = KundeModel;
    static const QList<FeldVergleich> tabelle {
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
        {u"Lieferungssperre"_s, [](const K &k) { return vergleichFlag(k.lieferungssperre); }},
        {u"Mahnsperre"_s, [](const K &k) { return vergleichFlag(k.mahnsperre); }},
        {u"Zahlungsziel"_s,
         [](const K &k) { return QString::number(k.zahlungszielTage) + u" Tage"_s; }},
        {u"Branche"_s,
         [](const K &k) {
             return k.branche ? namensTabelle(KundenBranche {}).name(*k.branche) : QString();
         }},
        {u"Bewertung"_s, [](const K &k) { return QString::number(k.bewertung) + u" Sterne"_s; }},
        {u"Tags"_s, [](const K &k) { return QStringList(k.tags).join(u", "_s); }},
        {u"Notizen"_s, [](const K &k) { return vergleichNotiz(k.notizen); }},
        {u"Kunde seit"_s, [](const K &k) { return vergleichDatum(k.kundenSeit); }},
        {u"Nächster Kontakt"_s, [](const K &k) { return vergleichDatum(k.naechsterKontakt); }},
        {u"Kreditlimit"_s, [](const K &k) { return vergleichBetrag(k.kreditlimitCent); }},
    };
    return tabelle;
}

template <typename T, typename F> const T *mitId(const QList<T> &liste, const QString &id, F idVon)
{
    for (const T &e : liste)
        if (idVon(e) == id)
            return &e;
    return nullptr;
}

void vergleicheNotizen(const KundeModel &neu, const KundeModel &alt, QList<KundenDifferenz> &aus)
{
    const auto idVon = [](const json::Json &n) { return besprechung::id(n); };
    for (const auto &n : neu.besprechungsNotizen)
        if (!mitId(alt.besprechungsNotizen, idVon(n), idVon))
            aus.append({QString(), u"Besprechungsnotiz"_s, u"+ "_s + besprechung::titel(n)});
    for (const auto &n : alt.besprechungsNotizen)
        if (!mitId(neu.besprechungsNotizen, idVon(n), idVon))
            aus.append({minus + besprechung::titel(n), u"Besprechungsnotiz"_s, u"entfernt"_s});
}

void vergleicheKontakte(const KundeModel &neu, const KundeModel &alt, QList<KundenDifferenz> &aus)
{
    const auto idVon = [](const AnsprechpartnerModel &a) { return a.id; };
    for (const auto &n : neu.ansprechpartner) {
        const auto *a = mitId(alt.ansprechpartner, n.id, idVon);
        if (!a) {
            QString text = u"+ "_s + n.name;
            if (!n.rolle.isEmpty())
                text += u" ("_s + n.rolle + u')';
            aus.append({QString(), u"Ansprechpartner"_s, text});
            continue;
        }
        QStringList teile;
        if (a->name != n.name)
            teile << u"Name: "_s + a->name + pfeil + n.name;
        if (a->rolle != n.rolle)
            teile << u"Rolle: "_s + a->rolle + pfeil + n.rolle;
        if (a->telefon != n.telefon)
            teile << u"Tel: "_s + a->telefon + pfeil + n.telefon;
        if (a->email != n.email)
            teile << u"E-Mail geändert"_s;
        if (!teile.isEmpty())
            aus.append({QString(), u"Ansprechpartner "_s + n.name, teile.join(u", "_s)});
    }
    for (const auto &a : alt.ansprechpartner)
        if (!mitId(neu.ansprechpartner, a.id, idVon))
            aus.append({minus + a.name, u"Ansprechpartner"_s, u"entfernt"_s});
}

void vergleicheAdressen(const KundeModel &neu, const KundeModel &alt, QList<KundenDifferenz> &aus)
{
    using L = KundenLieferadresse;
    const auto idVon = [](const L &l) { return l.id; };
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
    for (const auto &n : neu.lieferadressen) {
        const L *a = mitId(alt.lieferadressen, n.id, idVon);
        if (!a) {
            QString text = u"+ "_s + n.anzeigeLabel();
            const QString zeile = n.adresseFormatiert();
            if (!zeile.isEmpty())
                text += u" ("_s + zeile + u')';
            aus.append({QString(), u"Lieferadresse"_s, text});
            continue;
        }
        QStringList teile;
        for (const auto &[label, feld] : textFelder)
            if (a->*feld != n.*feld)
                teile << label + a->*feld + pfeil + n.*feld;
        if (a->email != n.email)
            teile << u"E-Mail geändert"_s;
        if (a->hinweis != n.hinweis)
            teile << u"Hinweis geändert"_s;
        if (!a->istStandard && n.istStandard)
            teile << u"als Standard markiert"_s;
        if (a->istStandard && !n.istStandard)
            teile << u"Standard-Markierung entfernt"_s;
        if (!teile.isEmpty())
            aus.append({QString(), u"Lieferadresse "_s + n.anzeigeLabel(), teile.join(u", "_s)});
    }
    for (const auto &a : alt.lieferadressen)
        if (!mitId(neu.lieferadressen, a.id, idVon))
            aus.append({minus + a.anzeigeLabel(), u"Lieferadresse"_s, u"entfernt"_s});
}

} // namespace

namespace kunden {

QList<KundenDifferenz> vergleiche(const KundeModel &neu, const KundeModel &alt)
{
    QList<KundenDifferenz> aus;
    for (const FeldVergleich &f : felder()) {
        const QString a = f.text(alt);
        const QString n = f.text(neu);
        if (a != n)
            aus.append({a, f.feld, n});
    }
    vergleicheNotizen(neu, alt, aus);
    vergleicheKontakte(neu, alt, aus);
    vergleicheAdressen(neu, alt, aus);
    return aus;
}

} // namespace kunden
