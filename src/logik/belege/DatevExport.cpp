#include "logik/belege/DatevExport.h"

#include "kern/EnumText.h"
#include "kern/Geld.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "logik/reisen/ReiseAbrechnung.h"
#include "logik/reisen/ReisePauschalen.h"
#include "models/profil/NutzerprofilModel.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace datev {

namespace {

// The column headings of the booking batch, format version 13, all 125 of them: an import
// whose heading line is shorter than the format's asks the accountant about the file each
// time. This system fills the first fourteen; every line still carries all fields.
const QStringList &spalten()
{
    static const QStringList s = [] {
        QStringList k {u"Umsatz (ohne Soll/Haben-Kz)"_s,
                       u"Soll/Haben-Kennzeichen"_s,
                       u"WKZ Umsatz"_s,
                       u"Kurs"_s,
                       u"Basis-Umsatz"_s,
                       u"WKZ Basis-Umsatz"_s,
                       u"Konto"_s,
                       u"Gegenkonto (ohne BU-Schlüssel)"_s,
                       u"BU-Schlüssel"_s,
                       u"Belegdatum"_s,
                       u"Belegfeld 1"_s,
                       u"Belegfeld 2"_s,
                       u"Skonto"_s,
                       u"Buchungstext"_s,
                       u"Postensperre"_s,
                       u"Diverse Adressnummer"_s,
                       u"Geschäftspartnerbank"_s,
                       u"Sachverhalt"_s,
                       u"Zinssperre"_s,
                       u"Beleglink"_s};
        for (int i = 1; i <= 8; ++i)
            k << u"Beleginfo - Art "_s + QString::number(i)
              << u"Beleginfo - Inhalt "_s + QString::number(i);
        k << u"KOST1 - Kostenstelle"_s << u"KOST2 - Kostenstelle"_s << u"Kost-Menge"_s
          << u"EU-Land u. UStID (Bestimmung)"_s << u"EU-Steuersatz (Bestimmung)"_s
          << u"Abw. Versteuerungsart"_s << u"Sachverhalt L+L"_s << u"Funktionsergänzung L+L"_s
          << u"BU 49 Hauptfunktionstyp"_s << u"BU 49 Hauptfunktionsnummer"_s
          << u"BU 49 Funktionsergänzung"_s;
        for (int i = 1; i <= 20; ++i)
            k << u"Zusatzinformation - Art "_s + QString::number(i)
              << u"Zusatzinformation - Inhalt "_s + QString::number(i);
        k << u"Stück"_s << u"Gewicht"_s << u"Zahlweise"_s << u"Forderungsart"_s
          << u"Veranlagungsjahr"_s << u"Zugeordnete Fälligkeit"_s << u"Skontotyp"_s
          << u"Auftragsnummer"_s << u"Buchungstyp"_s << u"USt-Schlüssel (Anzahlungen)"_s
          << u"EU-Mitgliedstaat (Anzahlungen)"_s << u"Sachverhalt L+L (Anzahlungen)"_s
          << u"EU-Steuersatz (Anzahlungen)"_s << u"Erlöskonto (Anzahlungen)"_s << u"Herkunft-Kz"_s
          << u"Buchungs GUID"_s << u"KOST-Datum"_s << u"SEPA-Mandatsreferenz"_s << u"Skontosperre"_s
          << u"Gesellschaftername"_s << u"Beteiligtennummer"_s << u"Identifikationsnummer"_s
          << u"Zeichnernummer"_s << u"Postensperre bis"_s << u"Bezeichnung SoBil-Sachverhalt"_s
          << u"Kennzeichen SoBil-Buchung"_s << u"Festschreibung"_s << u"Leistungsdatum"_s
          << u"Datum Zuord. Steuerperiode"_s << u"Fälligkeit"_s << u"Generalumkehr (GU)"_s
          << u"Steuersatz"_s << u"Land"_s << u"Abrechnungsreferenz"_s << u"BVV-Position"_s
          << u"EU-Land u. UStID (Ursprung)"_s << u"EU-Steuersatz (Ursprung)"_s
          << u"Abw. Skontokonto"_s;
        return k;
    }();
    return s;
}

// the empty fields after the booking text, up to the last heading
const QString &leereFelder()
{
    static const QString s(spalten().size() - 14, u';');
    return s;
}

QString betrag(qint64 cent)
{
    return geld::formatiereOhneZeichen(cent).remove(u'.');
}

QString tag(const QDate &d)
{
    return d.toString(u"yyyyMMdd"_s);
}

// The document number fields take letters, digits and "$&%*+-/" only; anything else would
// make the import refuse the line, so it is left out.
QString belegfeld(const QString &text, qsizetype laenge)
{
    QString s;
    for (const QChar c : text)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || QStringView(u"$&%*+-/").contains(c))
            s += c;
    return s.left(laenge);
}

// Belegfeld 2 holds 12 characters; a longer number is not cut into another one.
QString belegfeld2(const QString &text)
{
    const QString s = belegfeld(text, 1000);
    return s.size() <= 12 ? s : QString();
}

struct Buchung
{
    bool haben = false;
    qint64 cent = 0;
    qint64 konto = 0;
    qint64 gegenkonto = 0;
    QDate datum;
    QString feld1;
    QString feld2;
    QString text;
    // "9" input tax 19 %, "8" 7 %, empty for an automatic account or none
    QString bu;
};

QString zeile(const Buchung &b)
{
    // the amount is always positive; the side says the direction
    const bool haben = b.cent < 0 ? !b.haben : b.haben;
    return QStringList {betrag(qAbs(b.cent)),
                        textFeld(haben ? u"H"_s : u"S"_s),
                        textFeld(u"EUR"_s),
                        {},
                        {},
                        {},
                        QString::number(b.konto),
                        QString::number(b.gegenkonto),
                        textFeld(b.bu),
                        b.datum.toString(u"ddMM"_s),
                        textFeld(belegfeld(b.feld1, 36)),
                        textFeld(belegfeld2(b.feld2)),
                        {},
                        textFeld(b.text.left(60))}
               .join(u';')
        + leereFelder() + u"\r\n"_s;
}

QString kopf(const Stapel &s, const QDate &von, const QDate &bis)
{
    const auto nummer = [](qint64 n) { return n > 0 ? QString::number(n) : QString(); };
    const QStringList f {
        textFeld(u"EXTF"_s),
        u"700"_s,
        u"21"_s,
        textFeld(u"Buchungsstapel"_s),
        u"13"_s,
        s.erzeugtAm.toString(u"yyyyMMddHHmmsszzz"_s),
        {},
        textFeld(u"RE"_s),
        textFeld({}),
        textFeld({}),
        nummer(s.beraternummer),
        nummer(s.mandantennummer),
        // the fiscal year is the calendar year of the period's start
        tag(QDate(von.year(), 1, 1)),
        QString::number(s.sachkontenlaenge),
        tag(von),
        tag(bis),
        textFeld(s.bezeichnung.left(30)),
        textFeld({}),
        // financial accounting, no purpose given, not locked so the accountant can check first
        u"1"_s,
        u"0"_s,
        u"0"_s,
        textFeld(u"EUR"_s),
        {},
        textFeld({}),
        {},
        {},
        textFeld(u"03"_s),
        {},
        {},
        textFeld({}),
        textFeld({}),
    };
    QStringList koepfe;
    for (const QString &k : spalten())
        koepfe << textFeld(k);
    return f.join(u';') + u"\r\n"_s + koepfe.join(u';') + u"\r\n"_s;
}

QString artText(RechnungBelegart art)
{
    static constexpr std::array<QStringView, 5> texte {
        u"Rechnung", u"Storno", u"Gutschrift", u"Anzahlungsrechnung", u"Schlussrechnung"};
    return enumText<RechnungBelegart::schlussrechnung>(texte, art, {});
}

qint64 erloesKonto(const Konten &k, double satz)
{
    return satz >= 18.5 ? k.erloes19 : satz >= 6.5 ? k.erloes7 : k.steuerfrei;
}

qint64 aufwandKonto(const Konten &k, double satz)
{
    return satz >= 18.5 ? k.wareneingang19
        : satz >= 6.5   ? k.wareneingang7
                        : k.wareneingangSteuerfrei;
}

// from local midnight of the first day to local midnight after the last, by the calendar, so
// a day of 23 or 25 hours is whole
std::pair<QDateTime, QDateTime> zeitraum(const QDate &von, const QDate &bis)
{
    return {QDateTime(von, QTime(0, 0)), QDateTime(bis.addDays(1), QTime(0, 0))};
}

__extension__ using Breit = __int128;

// The Windows-1252 characters outside Latin-1, at 0x80 to 0x9F.
constexpr std::array<char16_t, 32> cp1252Oben {
    u'€', 0,    u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0, u'Ž', 0,
    0,    u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0, u'ž', u'Ÿ'};

} // namespace

Konten kontenAus(const NutzerprofilModel *p)
{
    Konten k;
    if (!p)
        return k;
    k.forderungen = p->datevForderungenKonto;
    k.erloes19 = p->datevErloesKonto19;
    k.erloes7 = p->datevErloesKonto7;
    k.steuerfrei = p->datevErloesKontoSteuerfrei;
    k.reverseCharge = p->datevErloesKontoReverseCharge;
    k.mahngebuehr = p->datevMahngebuehrKonto;
    k.verbindlichkeiten = p->datevVerbindlichkeitenKonto;
    return k;
}

std::optional<QString> stapelProblem(const Stapel &stapel)
{
    const bool berater = stapel.beraternummer >= 1001 && stapel.beraternummer <= 9'999'999;
    const bool mandant = stapel.mandantennummer >= 1 && stapel.mandantennummer <= 99'999;
    if (berater && mandant)
        return std::nullopt;
    QString fehlt = !berater && !mandant ? u"Beraternummer und Mandantennummer fehlen"_s
        : !berater                       ? u"Die Beraternummer fehlt"_s
                                         : u"Die Mandantennummer fehlt"_s;
    if ((!berater && stapel.beraternummer != 0) || (!mandant && stapel.mandantennummer != 0))
        fehlt = u"Beraternummer (1001 bis 9999999) und Mandantennummer (1 bis 99999) sind nicht "
                "gültig"_s;
    return fehlt
        + u" – DATEV liest einen Buchungsstapel ohne sie nicht ein. Bitte unter Einstellungen › "
          "Buchhaltung & Handel › „DATEV / Buchhaltung“ eintragen; es wurde keine Datei "
          "geschrieben."_s;
}

Stapel stapelAus(const NutzerprofilModel *p, const QDateTime &jetzt)
{
    Stapel s;
    s.erzeugtAm = jetzt;
    if (p) {
        s.beraternummer = p->datevBeraterNummer;
        s.mandantennummer = p->datevMandantenNummer;
    }
    return s;
}

QString textFeld(const QString &text)
{
    QString s = text;
    // a line break inside a field would end the record for the import
    for (QChar &c : s)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return u'"' + s.replace(u"\""_s, u"\"\""_s) + u'"';
}

QByteArray windows1252(const QString &text)
{
    QByteArray aus(text.size(), Qt::Uninitialized);
    qsizetype n = 0;
    const QChar *c = text.constData();
    const QChar *ende = c + text.size();
    for (; c != ende; ++c) {
        const char16_t u = c->unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            aus[n++] = char(u);
            continue;
        }
        // a character outside the BMP is one "?", not two
        if (c->isHighSurrogate() && c + 1 != ende && (c + 1)->isLowSurrogate())
            ++c;
        const auto *treffer = std::find(cp1252Oben.begin(), cp1252Oben.end(), u);
        aus[n++] = u >= 0x100 && treffer != cp1252Oben.end()
            ? char(0x80 + (treffer - cp1252Oben.begin()))
            : '?';
    }
    aus.truncate(n);
    return aus;
}

std::optional<QString> zeitraumProblem(const QDate &von, const QDate &bis)
{
    if (von.year() == bis.year())
        return std::nullopt;
    return u"Ein DATEV-Stapel umfasst ein Wirtschaftsjahr: Bitte einen Zeitraum innerhalb eines "
           "Kalenderjahres wählen."_s;
}

QString dateiname(const QDate &von, const QDate &bis)
{
    return u"EXTF_Buchungsstapel_Ausgang_"_s + tag(von) + u'_' + tag(bis) + u".csv"_s;
}

QString eingangsDateiname(const QDate &von, const QDate &bis)
{
    return u"EXTF_Buchungsstapel_Eingang_"_s + tag(von) + u'_' + tag(bis) + u".csv"_s;
}

QByteArray ausgangsJournal(const QList<RechnungModel> &rechnungen,
                           const QDate &von,
                           const QDate &bis,
                           const Konten &konten,
                           const Stapel &stapel)
{
    const auto [anfang, ende] = zeitraum(von, bis);
    QList<const RechnungModel *> auswahl;
    for (const RechnungModel &r : rechnungen)
        if (r.status != RechnungStatus::entwurf && !r.nummer.isEmpty() && r.erstelltAm >= anfang
            && r.erstelltAm < ende)
            auswahl << &r;
    std::stable_sort(auswahl.begin(), auswahl.end(), [](const auto *a, const auto *b) {
        return a->erstelltAm < b->erstelltAm;
    });

    Stapel s = stapel;
    if (s.bezeichnung.isEmpty())
        s.bezeichnung = u"Ausgangsrechnungen"_s;
    QString text = kopf(s, von, bis);
    text.reserve(auswahl.size() * 200);
    for (const RechnungModel *zeiger : std::as_const(auswahl)) {
        const RechnungModel &r = *zeiger;
        Buchung b;
        b.konto = r.kundenDebitorenkonto >= 1 ? r.kundenDebitorenkonto : konten.forderungen;
        // a cancellation and a credit note reduce the receivable, whatever sign their lines carry
        b.haben =
            r.belegArt == RechnungBelegart::storno || r.belegArt == RechnungBelegart::gutschrift;
        b.datum = r.erstelltAm.date();
        b.feld1 = r.nummer;
        b.feld2 = r.referenzAuftragsnummer;
        b.text = artText(r.belegArt) + u' ' + r.kundenname;
        const auto bucheBetrag = [&](qint64 cent, qint64 gegenkonto) {
            if (cent == 0)
                return;
            Buchung z = b;
            // the sign of a cancellation's lines is already in its side
            z.cent = z.haben ? qAbs(cent) : cent;
            z.gegenkonto = gegenkonto;
            text += zeile(z);
        };
        if (r.kleinunternehmer || r.reverseCharge)
            bucheBetrag(rechnungsbetrag::netto(r),
                        r.kleinunternehmer ? konten.steuerfrei : konten.reverseCharge);
        else
            for (const rechnungsbetrag::SteuerTeil &t : rechnungsbetrag::steuerJeSatz(r))
                bucheBetrag(t.netto + t.steuer, erloesKonto(konten, t.satz));
        for (const MahnungModel &m : r.mahnungen) {
            if (m.gebuehrInCent <= 0)
                continue;
            const QString stufe = m.stufe <= 1 ? u"Zahlungserinnerung"_s
                                               : QString::number(m.stufe - 1) + u". Mahnung"_s;
            Buchung g;
            g.cent = m.gebuehrInCent;
            g.konto = b.konto;
            g.gegenkonto = konten.mahngebuehr;
            g.datum = m.datum.date();
            g.feld1 = m.nummer.isEmpty() ? r.nummer : m.nummer;
            g.feld2 = r.nummer;
            g.text = stufe + u" zu "_s + r.nummer;
            text += zeile(g);
        }
    }
    return windows1252(text);
}

QByteArray eingangsJournal(const QList<EingangsRechnungModel> &rechnungen,
                           const QDate &von,
                           const QDate &bis,
                           const Konten &konten,
                           const Stapel &stapel)
{
    const auto [anfang, ende] = zeitraum(von, bis);
    QList<const EingangsRechnungModel *> auswahl;
    for (const EingangsRechnungModel &r : rechnungen)
        if (r.status != EingangsRechnungStatus::entwurf
            && (!r.nummer.isEmpty() || !r.lieferantenRechnungsnummer.isEmpty())
            && r.eingangsdatum >= anfang && r.eingangsdatum < ende)
            auswahl << &r;
    std::stable_sort(auswahl.begin(), auswahl.end(), [](const auto *a, const auto *b) {
        return a->eingangsdatum < b->eingangsdatum;
    });

    Stapel s = stapel;
    if (s.bezeichnung.isEmpty())
        s.bezeichnung = u"Eingangsrechnungen"_s;
    QString text = kopf(s, von, bis);
    text.reserve(auswahl.size() * 200);
    for (const EingangsRechnungModel *zeiger : std::as_const(auswahl)) {
        const EingangsRechnungModel &r = *zeiger;
        Buchung b;
        // without a creditor account of its own the supplier is booked on the collective one,
        // never on the expense account the line debits
        b.gegenkonto = r.lieferantenKreditorenkonto > 0 ? r.lieferantenKreditorenkonto
                                                        : konten.verbindlichkeiten;
        b.datum = r.eingangsdatum.date();
        b.feld1 = r.lieferantenRechnungsnummer.isEmpty() ? r.nummer : r.lieferantenRechnungsnummer;
        b.feld2 = r.bestellungNummer;
        b.text = r.lieferantenname;
        if (!r.bestellungNummer.isEmpty())
            b.text += (b.text.isEmpty() ? QString() : u" · "_s) + r.bestellungNummer;
        // a cancelled invoice books and books back, so the batch holds it whole and nets to 0
        const bool storniert = r.status == EingangsRechnungStatus::storniert;
        const auto buche = [&](qint64 cent, qint64 konto) {
            if (cent == 0)
                return;
            Buchung z = b;
            z.cent = cent;
            z.konto = konto;
            text += zeile(z);
            if (storniert) {
                z.haben = true;
                z.text = (u"Storno "_s + b.text).trimmed();
                text += zeile(z);
            }
        };
        const qint64 aufgeteilt =
            r.netto19InCent + r.mwst19InCent + r.netto7InCent + r.mwst7InCent + r.netto0InCent;
        // the split by rate where the invoice was entered with one and it adds up to the total
        const bool nachSatz = aufgeteilt != 0 && aufgeteilt == r.bruttoSummeInCent;
        const qint64 brutto19 = r.netto19InCent + r.mwst19InCent;
        const qint64 brutto7 = r.netto7InCent + r.mwst7InCent;
        if (nachSatz) {
            buche(brutto19, konten.wareneingang19);
            buche(brutto7, konten.wareneingang7);
            buche(r.netto0InCent, konten.wareneingangSteuerfrei);
        } else {
            buche(r.bruttoSummeInCent, aufwandKonto(konten, r.mehrwertsteuerProzent));
        }
        if (!r.mitSkontoGezahlt || r.skontoBetragInCent <= 0 || storniert)
            continue;
        // the discount account of each rate corrects that rate's input tax, so the discount is
        // shared out as the gross amounts are, the cent left by rounding on the untaxed part
        const auto bucheSkonto = [&](qint64 cent, qint64 konto) {
            if (cent <= 0)
                return;
            Buchung z = b;
            z.haben = true;
            z.cent = cent;
            z.konto = konto;
            z.text = u"Skonto "_s + b.text;
            text += zeile(z);
        };
        const qint64 skonto = r.skontoBetragInCent;
        if (nachSatz) {
            // skonto × teil / gross, half up, exact in cents whatever the amounts
            const auto anteil = [&](qint64 teil) {
                const Breit g = r.bruttoSummeInCent;
                return static_cast<qint64>((Breit(skonto) * teil * 2 + g) / (2 * g));
            };
            const qint64 anteil19 = anteil(brutto19);
            const qint64 anteil7 = anteil(brutto7);
            bucheSkonto(anteil19, konten.skontoErhalten19);
            bucheSkonto(anteil7, konten.skontoErhalten7);
            bucheSkonto(skonto - anteil19 - anteil7, konten.skontoErhaltenSteuerfrei);
        } else {
            const double satz = r.mehrwertsteuerProzent;
            bucheSkonto(skonto,
                        satz >= 18.5      ? konten.skontoErhalten19
                            : satz >= 6.5 ? konten.skontoErhalten7
                                          : konten.skontoErhaltenSteuerfrei);
        }
    }
    return windows1252(text);
}

namespace {

QString steuerschluessel(double satz)
{
    return satz >= 18.5 ? u"9"_s : satz >= 6.5 ? u"8"_s : QString();
}

// cent × zaehler ÷ nenner to the nearest cent, halves away from zero
qint64 gerundet(qint64 cent, qint64 zaehler, qint64 nenner)
{
    const qint64 a = qAbs(cent) * zaehler;
    const qint64 r = (2 * a + nenner) / (2 * nenner);
    return cent < 0 ? -r : r;
}

void reiseZeilen(QString &text, const ReiseBuchung &rb, const Konten &k)
{
    const Geschaeftsreise &r = rb.reise;
    // the cuts abroad follow the rates of the year the trip began
    const std::optional<int> jahr =
        r.vonDatum.isValid() ? std::optional(r.vonDatum.date().year()) : std::nullopt;
    const qint64 gegen = r.erstattungsModus == ReiseErstattungsModus::mitarbeiterVerrechnung
        ? k.reiseVerrechnung
        : k.reiseVerbindlichkeit;
    const reiseabrechnung::Abrechnung abrechnung = reiseabrechnung::berechne(r, rb.positionen);
    // the cut never takes off more than the allowances claimed, as on the statement
    qint64 kuerzungOffen = abrechnung.kuerzungCent;
    for (const ReisePosition &p : abrechnung.sortiert) {
        Buchung b;
        b.konto = reiseposition::effektivesDatevKonto(p);
        b.gegenkonto = gegen;
        b.datum = p.datum.date();
        b.feld1 = r.nummer;
        b.bu = steuerschluessel(reiseabrechnung::steuersatz(p));
        const QString t = u"Reise "_s + r.nummer + u" · "_s
            + reiseposition::anzeigename(p.kategorie) + u" · "_s
            + (p.bezeichnung.isEmpty() ? reiseposition::typName(p.typ) : p.bezeichnung);
        // the field holds 60 characters: a suffix shortens the text before it, so it is kept
        const auto mitZusatz = [&t](const QString &zusatz) {
            return t.left(std::max<qsizetype>(0, 60 - zusatz.size())) + zusatz;
        };
        if (p.kategorie == ReiseKategorie::bewirtung) {
            const qint64 g = p.bewirtungAnzahlGeschaeftspartner;
            const qint64 m = p.bewirtungAnzahlMitarbeiter;
            const bool gemischt = g >= 1 && m > 0;
            const qint64 partner = gemischt ? gerundet(p.betragInCent, g, g + m) : p.betragInCent;
            const qint64 abziehbar = gerundet(partner, 70, 100);
            const QString x = gemischt
                ? u" [GP "_s + QString::number(g) + u"/MA "_s + QString::number(m) + u"]"_s
                : QString();
            b.feld2 = p.bewirtungAnlass;
            const auto buche = [&](qint64 cent, qint64 konto, const QString &zusatz) {
                if (cent == 0)
                    return;
                Buchung z = b;
                z.cent = cent;
                z.konto = konto;
                z.text = mitZusatz(zusatz + x);
                text += zeile(z);
            };
            buche(abziehbar, k.bewirtungAbziehbar, u" (70% abziehbar)"_s);
            buche(partner - abziehbar, k.bewirtungNichtAbziehbar, u" (30% nicht abziehbar)"_s);
            if (gemischt && p.betragInCent - partner > 0)
                buche(p.betragInCent - partner,
                      k.bewirtungMitarbeiter,
                      u" (Mitarbeiter-Anteil 100% absetzbar)"_s);
            continue;
        }
        b.cent = p.betragInCent;
        b.text = t.left(60);
        if (b.cent != 0)
            text += zeile(b);
        const auto kuerze = [&](bool wenn, qint64 cent, const QString &grund) {
            const qint64 betrag = std::min(cent, kuerzungOffen);
            if (!wenn || betrag <= 0)
                return;
            kuerzungOffen -= betrag;
            Buchung z = b;
            z.haben = true;
            z.cent = betrag;
            z.konto = k.verpflegungKuerzung;
            z.bu.clear();
            z.text = grund;
            text += zeile(z);
        };
        kuerze(p.kategorie == ReiseKategorie::uebernachtung && p.inklusiveFruehstueck,
               reisepauschalen::fruehstuecksKuerzungInCent(r.zielLand, jahr, r.zielOrt),
               u"Frühstücks-Kürzung §9 Abs.4a EStG"_s);
        kuerze(p.inklusiveMittag,
               reisepauschalen::mittagOderAbendKuerzungInCent(r.zielLand, jahr, r.zielOrt),
               u"Mittagessen-Kürzung §9 Abs.4a EStG"_s);
        kuerze(p.inklusiveAbend,
               reisepauschalen::mittagOderAbendKuerzungInCent(r.zielLand, jahr, r.zielOrt),
               u"Abendessen-Kürzung §9 Abs.4a EStG"_s);
    }
}

std::pair<QDate, QDate> reiseZeitraum(const QList<ReiseBuchung> &reisen)
{
    QDate von;
    QDate bis;
    for (const ReiseBuchung &rb : reisen)
        for (const ReisePosition &p : rb.positionen) {
            const QDate d = p.datum.date();
            if (!von.isValid() || d < von)
                von = d;
            if (!bis.isValid() || d > bis)
                bis = d;
        }
    return {von, bis};
}

} // namespace

std::optional<QString> reiseZeitraumProblem(const QList<ReiseBuchung> &reisen)
{
    const auto [von, bis] = reiseZeitraum(reisen);
    if (!von.isValid())
        return u"Keine Positionen vorhanden — nichts zu exportieren."_s;
    return zeitraumProblem(von, bis);
}

QByteArray
reiseJournal(const QList<ReiseBuchung> &reisen, const Konten &konten, const Stapel &stapel)
{
    QList<const ReiseBuchung *> folge;
    for (const ReiseBuchung &rb : reisen)
        folge << &rb;
    std::stable_sort(folge.begin(), folge.end(), [](const auto *a, const auto *b) {
        return a->reise.nummer < b->reise.nummer;
    });
    const auto [von, bis] = reiseZeitraum(reisen);
    Stapel s = stapel;
    if (s.bezeichnung.isEmpty())
        s.bezeichnung =
            reisen.size() == 1 ? u"Reise "_s + reisen.first().reise.nummer : u"Reisekosten"_s;
    const QDate heute = s.erzeugtAm.date();
    QString text = kopf(s, von.isValid() ? von : heute, bis.isValid() ? bis : heute);
    for (const ReiseBuchung *rb : std::as_const(folge))
        reiseZeilen(text, *rb, konten);
    return windows1252(text);
}

QString reiseDateiname(const QString &nummer)
{
    // the number may come from another device: nothing in it may lead out of the folder
    QString sicher;
    for (const QChar c : nummer)
        sicher += c.isLetterOrNumber() || c == u'-' || c == u'_' ? c : u'_';
    return u"datev_reise_"_s + sicher + u".csv"_s;
}

QString sammelReiseDateiname(const QDate &tag)
{
    return u"datev_reisekosten_lauf_"_s + tag.toString(u"yyyy-MM-dd"_s) + u".csv"_s;
}

} // namespace datev
