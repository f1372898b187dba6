#include "logik/preislisten/Preislisten.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace preislisten {

namespace {

QString dekodiere(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // a Latin-1 umlaut is no valid UTF-8 sequence; such lists come from older office programs
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

} // namespace

QChar trenner(const QString &zeile)
{
    const qsizetype semikolons = zeile.count(u';');
    const qsizetype kommas = zeile.count(u',');
    const qsizetype tabs = zeile.count(u'\t');
    if (tabs > 0 && tabs >= semikolons && tabs >= kommas)
        return u'\t';
    if (kommas > semikolons)
        return u',';
    return u';';
}

QStringList zerlege(const QString &zeile, QChar trenner)
{
    QStringList zellen;
    QString zelle;
    bool inAnfuehrung = false;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile.at(i);
        if (c == u'"') {
            if (inAnfuehrung && i + 1 < zeile.size() && zeile.at(i + 1) == u'"') {
                zelle += u'"';
                ++i;
            } else {
                inAnfuehrung = !inAnfuehrung;
            }
        } else if (c == trenner && !inAnfuehrung) {
            zellen << zelle.trimmed();
            zelle.clear();
        } else {
            zelle += c;
        }
    }
    zellen << zelle.trimmed();
    return zellen;
}

void zuGross()
{
    throw Fehler(
        u"Die Preisliste hat mehr als %1 Zellen – so große Listen werden nicht gelesen."_s.arg(
            QLocale(QLocale::German).toString(groessteZellenzahl)));
}

Tabelle ausCsv(QByteArray bytes)
{
    static const QRegularExpression zeilenEnde(u"\r\n|\r|\n"_s);
    QStringList zeilen = dekodiere(std::move(bytes)).split(zeilenEnde);
    zeilen.removeIf([](const QString &z) { return z.trimmed().isEmpty(); });
    if (zeilen.isEmpty())
        return {};
    const QChar t = trenner(zeilen.first());
    // counted before a line is split: a line of separators becomes as many empty cells
    qsizetype zellen = 0;
    for (const QString &z : std::as_const(zeilen)) {
        zellen += z.count(t) + 1;
        if (zellen > groessteZellenzahl)
            zuGross();
    }
    Tabelle tabelle;
    tabelle.kopfzeile = zerlege(zeilen.first(), t);
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        tabelle.zeilen << zerlege(zeilen.at(i), t);
    return tabelle;
}

Tabelle ausDatei(const QString &name, const QByteArray &bytes)
{
    const QString klein = name.toLower();
    if (klein.endsWith(u".xlsx"_s))
        return ausXlsx(bytes);
    if (klein.endsWith(u".xls"_s))
        throw Fehler(u"Das alte Excel-Format (.xls) wird nicht gelesen. Bitte die Liste in Excel "
                     "als .xlsx oder CSV speichern."_s);
    return ausCsv(bytes);
}

Zuordnung vorschlag(const QStringList &kopfzeile)
{
    Zuordnung z;
    const std::array<std::pair<int *, QStringList>, 7> felder = {{
        {&z.artikelnr,
         {u"artikelnr"_s,
          u"art-nr"_s,
          u"artnr"_s,
          u"art.nr"_s,
          u"artikelnummer"_s,
          u"bestellnr"_s}},
        {&z.bezeichnung,
         {u"bezeichnung"_s, u"benennung"_s, u"beschreibung"_s, u"name"_s, u"text"_s}},
        {&z.ean, {u"ean"_s, u"gtin"_s, u"barcode"_s}},
        {&z.listenpreis,
         {u"listenpreis"_s, u"lp"_s, u"uvp"_s, u"bruttopreis"_s, u"preis"_s, u"vk"_s}},
        {&z.rabattgruppe, {u"rabattgruppe"_s, u"rabattgr"_s, u"rg"_s, u"rabatt-gr"_s}},
        {&z.einheit, {u"einheit"_s, u"me"_s, u"mengeneinheit"_s, u"verpackung"_s}},
        {&z.hersteller, {u"hersteller"_s, u"marke"_s, u"lieferant"_s, u"fabrikat"_s}},
    }};
    for (const auto &[feld, woerter] : felder)
        for (qsizetype i = 0; i < kopfzeile.size() && *feld < 0; ++i) {
            const QString kopf = kopfzeile.at(i).toLower();
            for (const QString &w : woerter)
                if (kopf.contains(w)) {
                    *feld = static_cast<int>(i);
                    break;
                }
        }
    return z;
}

QString wert(const QStringList &zeile, int index)
{
    if (index < 0 || index >= zeile.size())
        return {};
    return zeile.at(index).trimmed();
}

std::variant<qint64, QString> euroZuCent(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return qint64 {0};
    t.remove(u'€');
    t.removeIf([](QChar c) { return c.isSpace(); });
    // With both marks the later one is the decimal mark and the other groups thousands; the
    // reader takes a comma or a point for the decimals.
    if (t.contains(u',') && t.contains(u'.'))
        t.remove(t.lastIndexOf(u'.') < t.lastIndexOf(u',') ? u'.' : u',');
    const auto cent = geld::liesSkaliert(t, 2);
    if (!cent)
        return u"„%1“ ist kein Betrag"_s.arg(text.trimmed());
    if (*cent < 0)
        return u"„%1“ ist negativ"_s.arg(text.trimmed());
    if (*cent > geld::hoechsterBetragCent)
        return u"„%1“ ist größer als 99.999.999,99 €"_s.arg(text.trimmed());
    return *cent;
}

} // namespace preislisten
