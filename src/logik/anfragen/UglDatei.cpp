#include "logik/anfragen/UglDatei.h"

#include "kern/Fehler.h"
#include "kern/Zahl.h"
#include "logik/edifact/HandelZahl.h"
#include "models/belege/BestellEinheit.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype satzLaenge = 128;

// CR, LF, TAB as blanks; umlauts, ß and € in ASCII; trimmed.
QString uglNormalisiere(const QString &text)
{
    QString t = text;
    t.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
    static const std::pair<char16_t, const char *> ersatz[] = {{u'ä', "ae"},
                                                               {u'ö', "oe"},
                                                               {u'ü', "ue"},
                                                               {u'Ä', "Ae"},
                                                               {u'Ö', "Oe"},
                                                               {u'Ü', "Ue"},
                                                               {u'ß', "ss"},
                                                               {u'€', "EUR"}};
    for (const auto &[zeichen, ascii] : ersatz)
        t.replace(QChar(zeichen), QString::fromLatin1(ascii));
    return t.trimmed();
}

// One byte per character, a surrogate pair being one character: what widths count.
QByteArray uglAscii(const QString &text)
{
    QByteArray b;
    b.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        const char16_t u = c.unicode();
        b += u >= 0x20 && u <= 0x7E ? static_cast<char>(u) : '?';
    }
    return b;
}

QByteArray uglLinks(const QString &wert, qsizetype breite)
{
    return uglAscii(wert).left(breite).leftJustified(breite, ' ');
}

QByteArray uglRechts(const QString &wert, qsizetype breite)
{
    const QByteArray b = uglAscii(wert);
    return b.size() >= breite ? b.left(breite) : b.rightJustified(breite, ' ');
}

QByteArray uglSatz(QByteArray s)
{
    return s.left(satzLaenge).leftJustified(satzLaenge, ' ');
}

QString uglYyyymmdd(const QDateTime &t)
{
    return t.date().toString(u"yyyyMMdd"_s);
}

// the unit's code in the wholesalers' files, as the unit table keeps it
QString uglEinheitCode(BestellEinheit e)
{
    return QString::fromUtf16(bestelleinheit::eintrag(e).ugl);
}

struct Lieferadresse
{
    QString name, strasse, plz, ort;
};

Lieferadresse uglAusProfil(const std::optional<NutzerprofilModel> &p)
{
    if (!p)
        return {};
    return {p->firma.isEmpty() ? p->name : p->firma, p->strasse, p->plz, p->ort};
}

Lieferadresse uglAdresseDerAnfrage(const AnfrageModel &a, const std::optional<NutzerprofilModel> &p)
{
    if (!a.lieferadresseAbweichend || a.lieferadresseName.isEmpty())
        return uglAusProfil(p);
    Lieferadresse l {a.lieferadresseName, {}, {}, {}};
    QStringList zeilen;
    for (const QString &z : a.lieferadresseAdresse.split(u'\n'))
        if (!z.trimmed().isEmpty())
            zeilen << z;
    l.strasse = zeilen.value(0);
    const QStringList teile = zeilen.value(1).split(u' ');
    l.plz = teile.value(0);
    l.ort = teile.mid(1).join(u' ');
    return l;
}

// The document number's field is ten wide, and the format defines no more than that width: it
// does not say which ten of a longer number to send. The wholesaler quotes this field back to
// find our document, so a longer number keeps its end, where numbers of one year differ
// ("AN-2025-0000123" → "25-0000123"); its first ten ("AN-2025-00") would be the same for a
// thousand documents of the year.
QString uglBelegNummer(const QString &nummer)
{
    const QString n = uglNormalisiere(nummer);
    return n.size() > 10 ? n.right(10) : n;
}

QByteArray uglSatzA(const QString &typ,
                    const QString &nummer,
                    const QDateTime &datum,
                    const QString &kundennummer,
                    const Lieferadresse &l)
{
    return uglSatz("A " + uglAscii(typ) + uglRechts(uglBelegNummer(nummer), 10)
                   + uglAscii(uglYyyymmdd(datum)) + uglLinks(uglNormalisiere(kundennummer), 10)
                   + "EURde" + uglLinks(uglNormalisiere(l.name), 30)
                   + uglLinks(uglNormalisiere(l.strasse), 30) + uglLinks(uglNormalisiere(l.plz), 10)
                   + uglLinks(uglNormalisiere(l.ort), 20));
}

void uglBemerkung(QList<QByteArray> &saetze, const QString &text, int nummer)
{
    if (text.isEmpty())
        return;
    const QByteArray n = uglAscii(uglNormalisiere(text));
    for (qsizetype i = 0; i == 0 || i < n.size(); i += 70)
        saetze << uglSatz("T " + uglRechts(QString::number(nummer), 6) + QByteArray(7, ' ')
                          + n.mid(i, 70).leftJustified(70, ' '));
}

// The notes meant for the supplier as remarks under line `nummer` (0: the head).
template <typename Notizen>
void uglNotizen(QList<QByteArray> &saetze,
                const Notizen &notizen,
                BelegNotizZielgruppe fuer,
                int nummer)
{
    for (const auto &n : notizen)
        if (n.fuer(fuer))
            uglBemerkung(saetze, n.text, nummer);
}

// The position record "B": line number, article number, EAN, unit, quantity, order unit, short
// and long text; an order's carries its price, for which the long text gives up ten places.
template <typename Position>
QByteArray uglSatzB(int nr,
                    const QString &artikel,
                    const Position &p,
                    std::optional<double> preis = std::nullopt)
{
    QByteArray satz = "B " + uglRechts(QString::number(nr), 6)
        + uglLinks(uglNormalisiere(artikel), 14) + uglLinks(uglNormalisiere(p.ean), 13)
        + uglLinks(uglNormalisiere(p.einheit), 15) + uglRechts(handelzahl::fest(p.menge, 3), 12)
        + uglLinks(uglEinheitCode(p.bestellEinheit), 3)
        + uglLinks(uglNormalisiere(p.bezeichnung), 30)
        + uglLinks(uglNormalisiere(p.beschreibung), preis ? 22 : 32);
    if (preis)
        satz += uglRechts(handelzahl::fest(*preis, 2), 10);
    return uglSatz(std::move(satz));
}

QByteArray uglZusammen(const QList<QByteArray> &saetze)
{
    QByteArray b;
    for (qsizetype i = 0; i < saetze.size(); ++i) {
        if (i > 0)
            b += "\r\n";
        b += saetze.at(i);
    }
    return b;
}

QByteArray uglSatz9(int n)
{
    return uglSatz("9 " + uglRechts(QString::number(n), 6));
}

// The lines `anfrageDatei` writes as B records, in order: line n of the list is B number
// (n + 1) × 10. The reader counts the same way.
QList<const AnfragePosition *> uglGeschriebeneZeilen(const AnfrageModel &a)
{
    QList<const AnfragePosition *> zeilen;
    for (const AnfragePosition &p : a.positionen)
        if (p.wirdAngefragt && !p.istLeerSkelett() && !p.istStruktur())
            zeilen << &p;
    return zeilen;
}

} // namespace

namespace ugl {

QString dekodiere(const QByteArray &bytes)
{
    QString t;
    t.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0)
            continue;
        t += b == 0x0A || b == 0x0D || (b >= 0x20 && b <= 0x7E) ? QLatin1Char(c) : QLatin1Char('?');
    }
    return t;
}

QString dateiname(const QString &vorsatz, const QString &nummer)
{
    QString n = nummer;
    for (QChar &c : n)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
              || c == u'_' || c == u'-'))
            c = u'_';
    return vorsatz + n + u".UGL"_s;
}

QByteArray anfrageDatei(const AnfrageModel &a,
                        const LieferantModel &l,
                        const std::optional<NutzerprofilModel> &profil,
                        const std::optional<GrosshandelZugang> &zugang)
{
    const auto strategie = zugang ? zugang->nrStrategie : ArtikelnummerStrategie::ean;
    QList<QByteArray> saetze {
        uglSatzA(u"06"_s, a.nummer, a.erstelltAm, l.kundennummer, uglAdresseDerAnfrage(a, profil))};
    uglNotizen(saetze, a.kopfNotizen, BelegNotizZielgruppe::lieferantAnfrage, 0);
    int n = 0;
    for (const AnfragePosition &p : a.positionen) {
        if (!p.wirdAngefragt || p.istLeerSkelett())
            continue;
        if (p.typ == AnfragePositionsTyp::ueberschrift) {
            uglBemerkung(saetze, u"== "_s + p.bezeichnung + u" =="_s, 0);
            continue;
        }
        // a subtotal carries no article: nothing for the wholesaler to price
        if (p.typ == AnfragePositionsTyp::zwischensumme)
            continue;
        const int nr = ++n * 10;
        const QString artikel =
            strategie == ArtikelnummerStrategie::ean ? QString() : p.lieferantenArtikelnummer;
        saetze << uglSatzB(nr, artikel, p);
        uglNotizen(saetze, p.notizen, BelegNotizZielgruppe::lieferantAnfrage, nr);
        if (p.wunschZielpreisInCent >= 1)
            uglBemerkung(
                saetze,
                u"Zielpreis: "_s
                    + zahl::fest(static_cast<double>(p.wunschZielpreisInCent) / 100, 2, u',')
                    + u" EUR/"_s + p.einheit,
                nr);
    }
    saetze << uglSatz9(n);
    return uglZusammen(saetze);
}

QByteArray bestellungDatei(const BestellungModel &b,
                           const LieferantModel &l,
                           const std::optional<NutzerprofilModel> &profil,
                           const std::optional<GrosshandelZugang> &zugang)
{
    const auto strategie = zugang ? zugang->nrStrategie : ArtikelnummerStrategie::ean;
    QList<QByteArray> saetze {
        uglSatzA(u"07"_s, b.nummer, b.datum, l.kundennummer, uglAusProfil(profil))};
    uglNotizen(saetze, b.kopfNotizen, BelegNotizZielgruppe::lieferantBestellung, 0);
    // the internal note stays in the house; what the supplier should read is a tagged note
    if (!b.kommission.isEmpty())
        uglBemerkung(saetze, u"Kommission: "_s + b.kommission, 0);
    int n = 0;
    for (const BestellPositionModel &p : b.positionen) {
        if (p.storniert)
            continue;
        const int nr = ++n * 10;
        QString artikel;
        if (strategie == ArtikelnummerStrategie::herstellerArtikelnummer)
            artikel = !p.herstellerArtNr.isEmpty() ? p.herstellerArtNr : p.lieferantenArtikelnummer;
        else if (strategie == ArtikelnummerStrategie::haendlerArtikelnummer)
            artikel = !p.lieferantenArtikelnummer.isEmpty() ? p.lieferantenArtikelnummer
                                                            : p.herstellerArtNr;
        const double preis =
            p.istNaturalrabatt ? 0.0 : static_cast<double>(p.ekProEinheitInCent) / 100;
        saetze << uglSatzB(nr, artikel, p, preis);
        uglNotizen(saetze, p.notizen, BelegNotizZielgruppe::lieferantBestellung, nr);
        uglBemerkung(saetze, p.notiz, nr);
    }
    saetze << uglSatz9(n);
    return uglZusammen(saetze);
}

UglImportErgebnis leseAntwort(const AnfrageModel &anfrage, const QByteArray &bytes)
{
    if (bytes.size() > hoechsteBytes)
        throw Fehler(u"Die UGL-Datei ist zu groß (%1 MB) für eine Antwort auf eine Anfrage."_s.arg(
            bytes.size() / (1024 * 1024)));
    UglImportErgebnis e;
    e.anfrage = anfrage;
    e.gesamt = anfrage.anzahlEchterPositionen();

    // EANs and article numbers held by one line only; a key two lines share finds neither
    QHash<QString, qsizetype> nachEan, nachNummer;
    QHash<QString, int> eanAnzahl, nummerAnzahl;
    QHash<qint64, qsizetype> nachZeile;
    const QList<const AnfragePosition *> geschrieben = uglGeschriebeneZeilen(anfrage);
    const auto stelle = [&anfrage](const AnfragePosition *p) {
        return static_cast<qsizetype>(p - anfrage.positionen.constData());
    };
    for (qsizetype i = 0; i < geschrieben.size(); ++i) {
        const AnfragePosition *p = geschrieben.at(i);
        nachZeile.insert((i + 1) * 10, stelle(p));
        if (!p->ean.trimmed().isEmpty()) {
            nachEan.insert(p->ean.trimmed(), stelle(p));
            ++eanAnzahl[p->ean.trimmed()];
        }
        if (!p->lieferantenArtikelnummer.trimmed().isEmpty()) {
            nachNummer.insert(p->lieferantenArtikelnummer.trimmed(), stelle(p));
            ++nummerAnzahl[p->lieferantenArtikelnummer.trimmed()];
        }
    }
    const auto ganz = [](const QString &zeile, qsizetype von, qsizetype bis) -> qint64 {
        if (zeile.size() < bis)
            return 0;
        bool ok = false;
        const qint64 n = zeile.mid(von - 1, bis - von + 1).trimmed().toLongLong(&ok);
        return ok ? n : 0;
    };
    const auto feld = [](const QString &zeile, qsizetype von, qsizetype bis) {
        return zeile.mid(von - 1, bis - von + 1).trimmed();
    };

    struct Aenderung
    {
        std::optional<qint64> cent;
        QString hinweis;
    };
    QHash<qsizetype, Aenderung> aenderungen;
    std::optional<qsizetype> aktuell;
    const auto anhaengen = [&aenderungen](qsizetype zeile, const QString &text) {
        QString &h = aenderungen[zeile].hinweis;
        h = h.isEmpty() ? text : h + u" | "_s + text;
    };
    // the first decimal that is not part of a date such as 01.02.2025
    static const QRegularExpression zahl(u"(?<![\\d.,])(\\d+)[.,](\\d{1,4})(?![\\d])(?![.,]\\d)"_s);

    const QString text = dekodiere(bytes);
    for (const QString &roh : text.split(QRegularExpression(u"\r?\n"_s))) {
        if (roh.trimmed().isEmpty() || roh.size() < 2)
            continue;
        const QString art = roh.left(1).trimmed();
        if (art == u"A"_s) {
            if (roh.size() > 3)
                e.hinweise << u"Antwort-Belegtyp: \"%1\""_s.arg(feld(roh, 3, 4));
        } else if (art == u"B"_s) {
            ++e.zeilenGelesen;
            std::optional<qsizetype> treffer;
            if (roh.size() > 34) {
                const QString ean = feld(roh, 23, 35);
                const QString nummer = feld(roh, 9, 22);
                if (!ean.isEmpty() && eanAnzahl.value(ean) == 1)
                    treffer = nachEan.value(ean);
                else if (!nummer.isEmpty() && nummerAnzahl.value(nummer) == 1)
                    treffer = nachNummer.value(nummer);
                else if (const auto it = nachZeile.constFind(ganz(roh, 3, 8));
                         it != nachZeile.cend())
                    treffer = *it;
            }
            aktuell = treffer;
            if (!treffer)
                ++e.ohneTreffer;
            else
                (void)aenderungen[*treffer];
        } else if (art == u"P"_s) {
            if (!aktuell) {
                e.warnungen << u"P-Satz ohne vorherigen B-Satz-Bezug — verworfen"_s;
                continue;
            }
            const auto m = zahl.match(roh);
            const double euro =
                m.hasMatch() ? handelzahl::lies(m.captured(1) + u'.' + m.captured(2)) : 0.0;
            // a unit price beyond a hundred million euros is a misread field, not a price
            const qint64 cent = euro * 100 < 1e10 ? static_cast<qint64>(std::round(euro * 100)) : 0;
            if (cent < 1) {
                e.warnungen << u"P-Satz ohne gültigen Preis übersprungen"_s;
                continue;
            }
            aenderungen[*aktuell].cent = cent;
            ++e.preiseUebernommen;
        } else if (art == u"T"_s) {
            const QString t = roh.size() > 15 ? roh.mid(15, 71).trimmed() : QString();
            if (t.isEmpty())
                continue;
            const qint64 nr = roh.size() >= 8 ? ganz(roh, 3, 8) : 0;
            if (nr < 1) {
                if (aktuell)
                    anhaengen(*aktuell, t);
                else
                    e.hinweise << u"Kopf-Bemerkung: "_s + t;
            } else if (const auto it = nachZeile.constFind(nr); it != nachZeile.cend()) {
                anhaengen(*it, t);
            } else {
                e.hinweise << u"T-Satz für PosNr %1 ohne passende Position"_s.arg(nr);
            }
        } else if (art == u"9"_s) {
            const qint64 gemeldet = ganz(roh, 3, 8);
            if (gemeldet > 0 && gemeldet != e.preiseUebernommen + e.ohneTreffer)
                e.warnungen << u"Endsatz meldet %1 Positionen, %2+%3 verarbeitet"_s.arg(gemeldet)
                                   .arg(e.preiseUebernommen)
                                   .arg(e.ohneTreffer);
        } else {
            e.hinweise << u"Unbekannte Satzart \"%1\" übersprungen"_s.arg(art);
        }
    }
    for (auto it = aenderungen.cbegin(); it != aenderungen.cend(); ++it) {
        AnfragePosition &p = e.anfrage.positionen[it.key()];
        if (it->cent)
            p.ekProEinheitInCent = *it->cent;
        if (!it->hinweis.isEmpty())
            p.mengenstaffelHinweis = it->hinweis;
    }
    return e;
}

} // namespace ugl
