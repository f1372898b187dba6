#include "logik/anfragen/AnfrageRegeln.h"

#include "kern/EnumText.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/NamensTabelle.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace anfragen {

qint64 zwischensumme(const QList<AnfragePosition> &zeilen, const QString &bisId)
{
    qint64 summe = 0;
    for (const AnfragePosition &p : zeilen) {
        if (p.id == bisId)
            return summe;
        if (p.typ == AnfragePositionsTyp::zwischensumme)
            summe = 0;
        else if (p.typ != AnfragePositionsTyp::ueberschrift)
            summe += geld::mal(p.ekProEinheitInCent, p.menge);
    }
    return summe;
}

AnfrageKategorie kategorieAusName(const QString &name)
{
    return namensTabelle(AnfrageKategorie {}).aus(name, AnfrageKategorie::sonstiges);
}

AnfragePosition ausProjektPosition(const AngebotPosition &p)
{
    AnfragePositionsTyp typ = AnfragePositionsTyp::stueckliste;
    switch (p.typ) {
    case AngebotPositionsTyp::ueberschrift:
        typ = AnfragePositionsTyp::ueberschrift;
        break;
    case AngebotPositionsTyp::zwischensumme:
        typ = AnfragePositionsTyp::zwischensumme;
        break;
    case AngebotPositionsTyp::dienstleistung:
        typ = AnfragePositionsTyp::dienstleistung;
        break;
    default:
        break;
    }
    AnfragePosition a = AnfragePosition::neu(
        p.bezeichnung, typ, kategorieAusName(namensTabelle(AngebotKategorie {}).name(p.kategorie)));
    a.beschreibung = p.beschreibung;
    a.menge = p.menge;
    a.einheit = p.einheit;
    a.quellArtikelnummer = p.quellArtikelnummer;
    a.appArtikelId = p.appArtikelId;
    a.ekProEinheitInCent = p.ekProEinheitInCent;
    return a;
}

QList<AnfragePosition> ausProjekt(const QList<AngebotPosition> &zeilen)
{
    QList<AnfragePosition> neu;
    neu.reserve(zeilen.size());
    for (const AngebotPosition &p : zeilen)
        neu << ausProjektPosition(p);
    return neu;
}

AnfragePosition mitKatalogArtikel(AnfragePosition p, const KatalogArtikel &a)
{
    if (const QString voll = a.bezeichnung.trimmed(); !voll.isEmpty())
        p.bezeichnung = voll;
    if (const QString ean = a.ean.trimmed(); !ean.isEmpty())
        p.ean = ean;
    if (const QString nr = a.artikelNummer.trimmed(); !nr.isEmpty())
        p.lieferantenArtikelnummer = nr;
    if (const QString einheit = a.mengenEinheit.trimmed(); !einheit.isEmpty())
        p.einheit = einheit.compare(u"ST"_s, Qt::CaseInsensitive) == 0 ? u"Stk"_s : einheit;
    // a catalogue without a price for it leaves the price asked for as it was
    if (a.preisProStueckInCent >= 1)
        p.ekProEinheitInCent = a.preisProStueckInCent;
    return p;
}

QString emailWahl(const LieferantModel &l)
{
    if (!l.kontaktEmail.trimmed().isEmpty())
        return l.kontaktEmail.trimmed();
    if (const auto a = l.hauptansprechpartner(); a && !a->email.trimmed().isEmpty())
        return a->email.trimmed();
    if (const auto v = l.standardVersandAdresse(); v && !v->email.trimmed().isEmpty())
        return v->email.trimmed();
    return {};
}

QString adresseSchnipsel(const LieferantModel &l)
{
    QStringList zeilen;
    if (!l.name.isEmpty())
        zeilen << l.name;
    if (!l.strasse.isEmpty())
        zeilen << l.strasse;
    QStringList ort;
    if (!l.plz.isEmpty())
        ort << l.plz;
    if (!l.ort.isEmpty())
        ort << l.ort;
    if (!ort.isEmpty())
        zeilen << ort.join(u' ');
    return zeilen.join(u'\n');
}

QList<LieferantModel> sortiert(QList<LieferantModel> lieferanten)
{
    std::stable_sort(lieferanten.begin(),
                     lieferanten.end(),
                     [](const LieferantModel &a, const LieferantModel &b) {
                         if (a.istGrosshandel != b.istGrosshandel)
                             return a.istGrosshandel;
                         return a.name.toLower() < b.name.toLower();
                     });
    return lieferanten;
}

AnfrageModel entwurf(const LieferantModel &l, const QDateTime &jetzt)
{
    AnfrageModel a;
    a.id = ids::uuid();
    a.lieferantId = l.id;
    a.lieferantenname = l.name;
    a.lieferantenAdresse = adresseSchnipsel(l);
    if (const auto h = l.hauptansprechpartner())
        a.lieferantenAnsprechpartner = h->name;
    a.lieferantenEmail = emailWahl(l);
    a.lieferantenKundennummer = l.kundennummer;
    a.erstelltAm = jetzt;
    a.geaendertAm = jetzt;
    a.gueltigBis = QDateTime(jetzt.date().addDays(antwortFristTage), QTime(0, 0));
    return a;
}

AnfragePosition mitTyp(AnfragePosition p, AnfragePositionsTyp typ)
{
    if (typ == AnfragePositionsTyp::manuell || typ == AnfragePositionsTyp::stueckliste) {
        if (p.typ != AnfragePositionsTyp::manuell)
            p.typ = AnfragePositionsTyp::manuell;
        return p;
    }
    if (p.typ == typ)
        return p;
    p.typ = typ;
    if (p.istStruktur()) {
        p.menge = 0;
        p.ekProEinheitInCent = 0;
        p.wunschZielpreisInCent = 0;
    }
    return p;
}

QString kanalLabel(Kanal k)
{
    static constexpr std::array<QStringView, 4> texte {
        u"Manuell (PDF + E-Mail)", u"UGL-Datei", u"OCI Punch-Out", u"IDS Connect"};
    return enumText<Kanal::ids>(texte, k, {});
}

QList<Kanal> aktiveKanaele(const std::optional<KanalZugang> &zugang, bool hatEmail)
{
    QList<Kanal> aktiv;
    if (zugang) {
        if (zugang->ugl)
            aktiv << Kanal::ugl;
        if (zugang->oci)
            aktiv << Kanal::oci;
        if (zugang->ids)
            aktiv << Kanal::ids;
    }
    if (hatEmail || aktiv.isEmpty())
        aktiv << Kanal::manuell;
    const Kanal bevorzugt = zugang ? zugang->bevorzugt.value_or(Kanal::manuell) : Kanal::manuell;
    QList<Kanal> l;
    if (aktiv.contains(bevorzugt))
        l << bevorzugt;
    for (Kanal k : {Kanal::manuell, Kanal::ugl, Kanal::oci, Kanal::ids})
        if (aktiv.contains(k) && !l.contains(k))
            l << k;
    return l;
}

QString nichtVerfuegbar(Kanal k)
{
    return kanalLabel(k)
        + u" ist auf diesem Rechner nicht verfügbar: Die Übertragung an den Händler ist noch "
          "nicht eingerichtet. Bitte die Anfrage als PDF per E-Mail versenden."_s;
}

QList<AnfrageModel> filtere(const QList<AnfrageModel> &liste, const ListenFilter &f)
{
    const QString suche = f.suche.trimmed().toLower();
    const QDateTime ab = f.von ? QDateTime(*f.von, QTime(0, 0)) : QDateTime();
    const QDateTime vor = f.bis ? QDateTime(f.bis->addDays(1), QTime(0, 0)) : QDateTime();
    QList<AnfrageModel> l;
    for (const AnfrageModel &a : liste) {
        if (f.status && a.status != *f.status)
            continue;
        if (!f.nurVon.isEmpty() && a.eigentuemerId != f.nurVon)
            continue;
        if (f.von && !(a.erstelltAm > ab))
            continue;
        if (f.bis && !(a.erstelltAm < vor))
            continue;
        if (!suche.isEmpty() && !a.nummer.toLower().contains(suche)
            && !a.lieferantenname.toLower().contains(suche)
            && !a.kommission.toLower().contains(suche))
            continue;
        l << a;
    }
    return l;
}

QString zeitraumText(const std::optional<QDate> &von, const std::optional<QDate> &bis)
{
    if (!von || !bis)
        return u"Datum"_s;
    return von->toString(u"dd.MM."_s) + u" – "_s + bis->toString(u"dd.MM."_s);
}

AntwortErgebnis antwortAnwenden(AnfrageModel a, const QList<AntwortPreis> &preise)
{
    AntwortErgebnis e;
    for (AnfragePosition &p : a.positionen) {
        if (!p.zaehlt())
            continue;
        for (const AntwortPreis &q : preise) {
            const bool trifft = (!q.ean.isEmpty() && q.ean == p.ean)
                || (!q.lieferantenArtikelnummer.isEmpty()
                    && q.lieferantenArtikelnummer == p.lieferantenArtikelnummer);
            if (!trifft)
                continue;
            if (q.preisInCent > 0) {
                p.ekProEinheitInCent = q.preisInCent;
                ++e.uebernommen;
            } else {
                e.warnungen << u"Pos. "_s + QString::number(p.positionsNummer) + u" "_s
                        + p.bezeichnung + u": Preis 0 — bleibt offen"_s;
            }
            break;
        }
    }
    a.uglFehler = e.warnungen.join(u" | "_s);
    e.anfrage = std::move(a);
    return e;
}

QString betragText(qint64 cent)
{
    return geld::formatiere(cent);
}

QString eingabeBetrag(qint64 cent)
{
    const qint64 betrag = cent < 0 ? -cent : cent;
    return (cent < 0 ? u"-"_s : QString()) + QString::number(betrag / 100) + u','
        + QStringLiteral("%1").arg(betrag % 100, 2, 10, QLatin1Char('0'));
}

QString geschaeftsZeile(const AnfrageModel &a)
{
    QStringList teile;
    if (!a.kommission.isEmpty())
        teile << u"BV "_s + a.kommission;
    if (!a.unsereReferenz.isEmpty())
        teile << u"Ref. "_s + a.unsereReferenz;
    if (a.lieferadresseAbweichend)
        teile << u"abw. Lieferadr."_s;
    if (a.gueltigBis)
        teile << u"gültig bis "_s + a.gueltigBis->date().toString(u"dd.MM.yyyy"_s);
    return teile.isEmpty() ? u"Geschäftsdaten / Termine / Texte"_s : teile.join(u" · "_s);
}

QString kundenZeile(const AnfrageModel &a)
{
    if (a.kundenname.isEmpty())
        return {};
    QStringList teile {u"für "_s + a.kundenname};
    if (!a.kundennummer.isEmpty())
        teile << u"Kundennr. "_s + a.kundennummer;
    if (!a.kundenAnsprechpartner.isEmpty())
        teile << u"z.Hd. "_s + a.kundenAnsprechpartner;
    return teile.join(u" · "_s);
}

} // namespace anfragen
